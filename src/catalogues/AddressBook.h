#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace catalogues {

struct AddressBookEntry {
    QString label; // trimmed
    qint16 recordNo = 0;
};

// The third parties filed under `categoryKey` (compared exactly with the
// trimmed stored key), not deleted, in record order from 1 to the counter.
std::vector<AddressBookEntry> thirdPartiesOfCategory(QStringView categoryKey);

// Every record of an address-book file (third parties, storage places,
// laboratories) not deleted, whatever its category, in record order from 1
// to its counter.
std::vector<AddressBookEntry> liveAddressBookEntries(QStringView file, QStringView counter);

} // namespace catalogues
