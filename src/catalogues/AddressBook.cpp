#include "catalogues/AddressBook.h"

#include "basic/Trim.h"
#include "catalogues/AddressBookRecord.h"
#include "storage/CountFile.h"
#include "storage/DeletionMark.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace catalogues {

namespace {

// The live third parties, from record 1 to the counter, that `keep` takes.
template <typename Keep>
std::vector<AddressBookEntry> liveThirdParties(Keep keep)
{
    using R = AddressBookRecord;
    std::vector<AddressBookEntry> entries;
    const qint32 count = storage::readCount(subpath::ThirdPartyCounter);
    for (storage::RecordReader reader(subpath::ThirdParties, R::SlotLength);
         reader.slot() < count && reader.next();) {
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
    return liveThirdParties([categoryKey](const storage::Record &record) {
        return basic::trimSpaces(record.get(AddressBookRecord::CategoryKey)) == categoryKey;
    });
}

std::vector<AddressBookEntry> allThirdParties()
{
    return liveThirdParties([](const storage::Record &) { return true; });
}

} // namespace catalogues
