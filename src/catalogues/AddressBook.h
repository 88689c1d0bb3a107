#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace catalogues {

struct AddressBookEntry {
    QString label; // trimmed
    qint16 recordNo = 0;
};

// How far a list reads the address book: to its counter, or to the last
// whole record of the file whatever the counter holds (the record screens'
// prescribers: with no counter file they still list every third party).
enum class ReadTo { Counter, FileEnd };

// The third parties filed under `categoryKey` (compared exactly with the
// trimmed stored key), not deleted, in record order from 1 to the counter
// or the file's end.
std::vector<AddressBookEntry> thirdPartiesOfCategory(QStringView categoryKey, ReadTo readTo = ReadTo::Counter);
// Every third party not deleted, whatever its category, in record order.
std::vector<AddressBookEntry> allThirdParties();
// Every slot of the third-party file, from 1 to its end whatever the
// counter holds, in slot order: a deleted third party gives its "@@@".
std::vector<AddressBookEntry> everyThirdPartySlot();
// The same for any address-book file (third parties, storage places,
// laboratories) and its counter.
std::vector<AddressBookEntry> liveAddresses(QStringView records, QStringView counter);

} // namespace catalogues
