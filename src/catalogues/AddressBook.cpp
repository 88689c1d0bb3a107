/*
 * Reads address-book files from the first slot on and returns label and record number pairs in
 * file order. The lists without deleted records all pass through liveRecords(), which takes its
 * limit from the counter or the file and its choice from a predicate; everyThirdPartySlot() walks
 * the file itself, because it must keep the deleted ones.
 */
#include "catalogues/AddressBook.h"

#include "basic/Trim.h"
#include "catalogues/AddressBookRecord.h"
#include "storage/CountFile.h"
#include "storage/DeletionMark.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <limits>

namespace catalogues {

namespace {

using R = AddressBookRecord;

// The live records, from record 1 to the counter or the file's end, that
// `keep` takes.
template <typename Keep>
std::vector<AddressBookEntry> liveRecords(QStringView records, QStringView counter, ReadTo readTo, Keep keep)
{
    std::vector<AddressBookEntry> entries;
    const qint32 count = readTo == ReadTo::Counter ? storage::readCount(counter) : std::numeric_limits<qint32>::max();
    // The limit is tested before next(), so no record beyond the counter is read. With
    // ReadTo::FileEnd the limit is the largest qint32 and next() ends the loop.
    for (storage::RecordReader reader(records, R::SlotLength);
         reader.slot() < count && reader.next();) {
        const storage::Record &record = reader.record();
        const QString label = record.get(R::Label);
        if (!storage::hasThirdPartyDeletionMark(label) && keep(record))
            entries.push_back({basic::trimSpaces(label), record.get(R::RecordNo)});
    }
    return entries;
}

} // namespace

std::vector<AddressBookEntry> thirdPartiesOfCategory(QStringView categoryKey, ReadTo readTo)
{
    const auto filed = [categoryKey](const storage::Record &record) {
        // Only the stored key is trimmed: a categoryKey passed with blanks around it matches
        // nothing.
        return basic::trimSpaces(record.get(AddressBookRecord::CategoryKey)) == categoryKey;
    };
    return liveRecords(storage::subpath::ThirdParties, storage::subpath::ThirdPartyCounter, readTo, filed);
}

std::vector<AddressBookEntry> allThirdParties()
{
    return liveAddresses(storage::subpath::ThirdParties, storage::subpath::ThirdPartyCounter);
}

std::vector<AddressBookEntry> everyThirdPartySlot()
{
    std::vector<AddressBookEntry> entries;
    // The number comes from the record's own field, not from the slot's position.
    for (storage::RecordReader reader(storage::subpath::ThirdParties, R::SlotLength); reader.next();)
        entries.push_back({reader.record().trimmed(R::Label), reader.record().get(R::RecordNo)});
    return entries;
}

std::vector<AddressBookEntry> liveAddresses(QStringView records, QStringView counter)
{
    return liveRecords(records, counter, ReadTo::Counter, [](const storage::Record &) { return true; });
}

} // namespace catalogues
