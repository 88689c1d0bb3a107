/*
 * Reads and writes the files of 90-byte records behind the pick lists. Reading counts the whole
 * records, passes each one to judge and keeps those the rule takes, with their slot numbers.
 * Writing goes the other way: the item builders fill complete records, and rewritePickList joins
 * them into one block of bytes that replaces the file in a single step.
 */
#include "catalogues/PickListFile.h"

#include "basic/Trim.h"
#include "catalogues/FieldContent.h"
#include "catalogues/PickListItem.h"
#include "storage/DamagedFile.h"
#include "storage/DataPath.h"
#include "storage/DeletionMark.h"
#include "storage/FileWrite.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/StoredText.h"


#include <algorithm>
#include <limits>

namespace catalogues {

namespace {

enum class Take { Item, Skip, Stop };

Take judge(const PickListEntry &entry, PickListRule rule, QStringView familyLetter)
{
    switch (rule) {
    case PickListRule::StopBelowZero:
        // Stop differs from Skip in that later records are lost to the list too: labels "12",
        // "-5", "20" give only "12".
        return endsStoppedList(entry.label) ? Take::Stop : Take::Item;
    case PickListRule::WholeFile:
        return Take::Item;
    case PickListRule::LiveItems:
        return neverWritten(entry.label) || storage::hasDeletionMark(entry.label) ? Take::Skip
                                                                                  : Take::Item;
    case PickListRule::FamilyItems:
        // The deletion mark has to be tested as well, because a deleted record has a blank Tag and
        // would otherwise match an empty family letter.
        return basic::trimSpaces(entry.tag) == familyLetter
                       && !storage::hasDeletionMark(entry.label)
                   ? Take::Item
                   : Take::Skip;
    }
    return Take::Skip;
}

} // namespace

std::vector<PickListEntry> readPickList(QStringView subPath, PickListRule rule,
                                        QStringView familyLetter)
{
    std::vector<PickListEntry> entries;
    const int records = wholeRecordCount(subPath);
    // More items than any list holds: a damaged file, not read whole.
    if (records > storage::MaxListItems) {
        storage::refuseAsDamaged(storage::dataPath(subPath));
        return entries;
    }
    // The slot is tested before next() so that a partial record at the end is not read: a file of
    // 200 bytes holds 200 / 90 = 2 whole records, and the last 20 bytes are left alone.
    for (storage::RecordReader reader(subPath, PickListItem::SlotLength);
         reader.slot() < records && reader.next();) {
        PickListEntry entry{reader.record().get(PickListItem::Label),
                            reader.record().get(PickListItem::Tag), reader.slot()};
        const Take take = judge(entry, rule, familyLetter);
        if (take == Take::Stop)
            break;
        if (take == Take::Item)
            entries.push_back(std::move(entry));
    }
    return entries;
}

QStringList readPickListLabels(QStringView subPath, PickListRule rule, QStringView familyLetter)
{
    QStringList labels;
    for (const PickListEntry &entry : readPickList(subPath, rule, familyLetter))
        labels.append(basic::trimSpaces(entry.label));
    return labels;
}

bool endsStoppedList(QStringView label)
{
    // An empty label counts as an end too, and testing for it first keeps front() from being
    // called on an empty view.
    return label.isEmpty() || label.front().unicode() < u'0';
}

QString familyLetter(QStringView familyWord)
{
    return familyWord.left(1).toString();
}

std::vector<ListedItem> listedItems(std::vector<PickListEntry> entries)
{
    std::vector<ListedItem> items;
    items.reserve(entries.size());
    for (PickListEntry &entry : entries)
        items.push_back({std::move(entry.label), entry.slot});
    return items;
}

int wholeRecordCount(QStringView subPath)
{
    return storage::fileExists(subPath)
               ? static_cast<int>(storage::RecordFile(subPath, PickListItem::SlotLength).size() / PickListItem::SlotLength)
               : 0;
}

bool ensurePickListFile(QStringView subPath)
{
    // Returning here keeps an existing list from being replaced by an empty file.
    if (storage::fileExists(subPath))
        return true;
    return storage::save([subPath] { return storage::replaceFile(storage::dataPath(subPath), {}); });
}

storage::Record rewrittenItem(QStringView label, int slot, std::optional<QStringView> tag)
{
    // The six fields cover all 90 bytes (40 + 4 + 2 + 40 + 2 + 2), so setting each of them leaves
    // no byte of the record to chance.
    storage::Record record(PickListItem::SlotLength);
    record.set(PickListItem::Label, label);
    record.fill(PickListItem::Code, '\0');
    // A slot above 32767 does not fit this field; rewritePickList refuses a list that long before
    // anything is written.
    record.set(PickListItem::Number, static_cast<qint16>(slot));
    record.fill(PickListItem::Detail, ' ');
    record.set(PickListItem::Reserved, qint16(0));
    if (tag)
        record.set(PickListItem::Tag, *tag);
    else
        record.fill(PickListItem::Tag, '\0');
    return record;
}

storage::Record taggedItem(QStringView label, QStringView tag)
{
    storage::Record record(PickListItem::SlotLength);
    record.set(PickListItem::Label, label);
    record.fill(PickListItem::Code, ' ');
    record.set(PickListItem::Number, qint16(0));
    record.fill(PickListItem::Detail, ' ');
    record.set(PickListItem::Reserved, qint16(0));
    record.set(PickListItem::Tag, tag);
    return record;
}

storage::Record deletedItem()
{
    return taggedItem(storage::DeletionMark, u"");
}

bool rewritePickList(QStringView subPath, int firstSlot,
                     const std::vector<storage::Record> &records)
{
    // Three records from slot 2 end at 2 - 1 + 3 = 4. With no records the last slot is 0, so the
    // limit is met and the file becomes empty whatever firstSlot is. One record that mayWrite
    // refuses stops the whole rewrite.
    const qint64 lastSlot = records.empty() ? 0 : firstSlot - 1 + qint64(records.size());
    if (firstSlot < 1 || lastSlot > std::numeric_limits<qint16>::max()
        || !std::all_of(records.begin(), records.end(), storage::mayWrite))
        return false;
    QByteArray bytes;
    if (!records.empty()) {
        bytes.reserve(lastSlot * PickListItem::SlotLength);
        // The zero bytes keep the first record at its own slot: with firstSlot 2 they fill 90
        // bytes, with firstSlot 1 none.
        bytes.fill('\0', (firstSlot - 1) * PickListItem::SlotLength);
        for (const storage::Record &record : records)
            bytes += record.bytes();
    }
    return storage::save([&] { return storage::replaceFile(storage::dataPath(subPath), bytes); });
}

} // namespace catalogues
