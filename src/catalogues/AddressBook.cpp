#include "catalogues/AddressBook.h"

#include "basic/Trim.h"
#include "catalogues/AddressBookRecord.h"
#include "storage/CountFile.h"
#include "storage/DeletionMark.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace catalogues {

std::vector<AddressBookEntry> thirdPartiesOfCategory(QStringView categoryKey)
{
    using R = AddressBookRecord;
    std::vector<AddressBookEntry> entries;
    const qint32 count = storage::readCount(subpath::ThirdPartyCounter);
    for (storage::RecordReader reader(subpath::ThirdParties, R::SlotLength);
         reader.slot() < count && reader.next();) {
        const storage::Record &record = reader.record();
        const QString label = record.get(R::Label);
        if (storage::hasThirdPartyDeletionMark(label)
            || basic::trimSpaces(record.get(R::CategoryKey)) != categoryKey)
            continue;
        entries.push_back({basic::trimSpaces(label), record.get(R::RecordNo)});
    }
    return entries;
}

} // namespace catalogues
