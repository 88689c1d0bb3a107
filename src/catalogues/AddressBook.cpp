#include "catalogues/AddressBook.h"

#include "basic/Trim.h"
#include "catalogues/AddressBookRecord.h"
#include "storage/CountFile.h"
#include "storage/DeletionMark.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace catalogues {

namespace {

using R = AddressBookRecord;

template <typename Keep>
std::vector<AddressBookEntry> liveEntries(QStringView file, QStringView counter, Keep keep)
{
    std::vector<AddressBookEntry> entries;
    const qint32 count = storage::readCount(counter);
    for (storage::RecordReader reader(file, R::SlotLength); reader.slot() < count && reader.next();) {
        const storage::Record &record = reader.record();
        const QString label = record.get(R::Label);
        if (!storage::hasThirdPartyDeletionMark(label) && keep(record))
            entries.push_back({basic::trimSpaces(label), record.get(R::RecordNo)});
    }
    return entries;
}

} // namespace

std::vector<AddressBookEntry> thirdPartiesOfCategory(QStringView categoryKey)
{
    return liveEntries(subpath::ThirdParties, subpath::ThirdPartyCounter,
                       [categoryKey](const storage::Record &record) {
                           return basic::trimSpaces(record.get(R::CategoryKey)) == categoryKey;
                       });
}

std::vector<AddressBookEntry> liveAddressBookEntries(QStringView file, QStringView counter)
{
    return liveEntries(file, counter, [](const storage::Record &) { return true; });
}

} // namespace catalogues
