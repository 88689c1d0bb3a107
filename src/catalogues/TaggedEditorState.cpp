/*
 * Keeps a displayed list and its file in step, record by record. open sets the caption and the
 * family filter, and readList then fills the list and finds the next free slot. The mode decides
 * what a confirmed entry does: Idle adds it, Insert places it before the selected item and Modify
 * asks first. Each change is written before the list is touched, so the two agree when a write
 * fails.
 */
#include "catalogues/TaggedEditorState.h"

#include "app/EntryKeys.h"
#include "basic/Trim.h"
#include "catalogues/PickListItem.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"

namespace catalogues {

namespace {

bool writeRecord(QStringView file, int slot, const storage::Record &record)
{
    // Opening the file belongs to the action handed to save, together with the write itself.
    return storage::save([&] { return storage::RecordFile(file, PickListItem::SlotLength).write(slot, record); });
}

} // namespace

TaggedEditorState::TaggedEditorState(const PickListEditorMember &member, SortsBefore sortsBefore)
    : m_member(member),
      m_list(member.order == ListOrder::Sorted ? std::move(sortsBefore) : SortsBefore())
{
}

void TaggedEditorState::open(QStringView familyWord)
{
    m_caption = m_member.caption.toString();
    if (m_member.captionAddsFamily)
        m_caption += familyWord;
    // Set before readList, which filters by it. Later reloads keep this family even if the current
    // family word has changed since.
    m_listedFamily = familyLetter(familyWord);
    ensurePickListFile(m_member.file);
    readList();
}

void TaggedEditorState::readList()
{
    m_list.load(listedItems(readPickList(m_member.file, m_member.readingRule, m_listedFamily)));
    // Counts the records of the file, not the items listed: with 7 records of which 5 are shown,
    // the next add goes to slot 8.
    m_nextFreeSlot = wholeRecordCount(m_member.file) + 1;
    endEntry();
}

void TaggedEditorState::setEntry(const QString &text)
{
    m_entry = text.left(m_member.entryLimit);
}

void TaggedEditorState::select(int row)
{
    m_list.select(row);
}

void TaggedEditorState::pressOnList()
{
    if (!m_list.selectedItem())
        return;
    // Pressing on an item also abandons a modification in progress, as the entry and the mode are
    // both replaced.
    m_entry.clear();
    m_mode = EntryMode::Insert;
}

void TaggedEditorState::doubleClick()
{
    if (const ListedItem *item = m_list.selectedItem()) {
        m_entry = basic::trimSpaces(item->text);
        m_mode = EntryMode::Modify;
    }
}

EntryOutcome TaggedEditorState::confirmEntry(QStringView familyWord)
{
    if (basic::trimSpaces(m_entry).isEmpty())
        return EntryOutcome::EmptyLabel;
    // Leaves before the duplicate test, so an item can be confirmed under its own label.
    if (m_mode == EntryMode::Modify)
        return EntryOutcome::AskModification;
    if (m_list.containsLabel(m_entry)) {
        m_entry.clear();
        return EntryOutcome::DuplicateLabel;
    }
    if (!writeRecord(m_member.file, m_nextFreeSlot, taggedItem(m_entry, familyLetter(familyWord))))
        return EntryOutcome::WriteFailed;
    // The slot advances only after a successful write: an item written at 8 keeps 8 and the next
    // add gets 9, while a failed add tries 8 again.
    ListedItem item{m_entry, m_nextFreeSlot++};
    // An inserted item is also written at the end of the file; only its place in the list differs.
    if (m_mode == EntryMode::Insert)
        m_list.insertBeforeSelected(std::move(item));
    else
        m_list.add(std::move(item));
    if (m_member.reloadsAfterAdd)
        readList();
    else
        endEntry();
    return EntryOutcome::Done;
}

EntryOutcome TaggedEditorState::answerModification(bool yes, QStringView familyWord)
{
    if (!yes)
        return EntryOutcome::Done;
    if (const ListedItem *item = m_list.selectedItem()) {
        // The record is read back first so that fields other than the label and the tag keep their
        // values.
        storage::Record record = storage::RecordFile(m_member.file, PickListItem::SlotLength).read(item->slot);
        record.set(PickListItem::Label, m_entry);
        record.set(PickListItem::Tag, familyLetter(familyWord));
        if (!writeRecord(m_member.file, item->slot, record))
            return EntryOutcome::WriteFailed;
        m_list.renameSelected(m_entry);
    }
    endEntry();
    return EntryOutcome::Done;
}

bool TaggedEditorState::deleteKey(int keyCode)
{
    // Only a press on an item sets Insert, so the key does nothing when idle or while a
    // modification is pending.
    return app::isDeletionKey(keyCode) && m_mode == EntryMode::Insert;
}

bool TaggedEditorState::answerDeletion(bool yes)
{
    if (yes) {
        if (const ListedItem *item = m_list.selectedItem()) {
            // The slot is overwritten, not removed, so the slots held by the other items stay
            // valid.
            if (!writeRecord(m_member.file, item->slot, deletedItem()))
                return false;
            m_list.removeSelected();
            m_entry.clear();
        }
    }
    // Reached for both answers; a "No" ends the insertion but keeps any text typed.
    m_mode = EntryMode::Idle;
    m_list.clearSelection();
    return true;
}

bool TaggedEditorState::rewrite(QStringView familyWord) const
{
    const QString tag = familyLetter(familyWord);
    std::vector<storage::Record> records;
    records.reserve(items().size());
    // The first item gets number 2 and each following one the next, all with the same tag. The
    // slots held by the list items are not updated, so the list must be read again before further
    // edits.
    for (const ListedItem &item : items())
        records.push_back(rewrittenItem(item.text, static_cast<int>(records.size()) + 2, tag));
    return rewritePickList(m_member.file, 2, records);
}

void TaggedEditorState::endEntry()
{
    m_entry.clear();
    m_mode = EntryMode::Idle;
    m_list.clearSelection();
}

} // namespace catalogues
