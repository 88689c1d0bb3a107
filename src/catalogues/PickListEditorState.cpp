/*
 * Keeps the edited list in memory, with an entry mode that decides what confirming does: Modify
 * asks before renaming the selected item, Insert puts the entry before it, and otherwise the entry
 * is simply added. The screen reports presses and typing, and passes back the answer to each
 * question raised here. A finished entry or an answered deletion returns the mode to Idle.
 */
#include "catalogues/PickListEditorState.h"

#include "app/EntryKeys.h"
#include "basic/Trim.h"

namespace catalogues {

// The member is kept by reference and must outlive this object. A FileOrder member ignores the
// ordering passed in.
PickListEditorState::PickListEditorState(const PickListEditorMember &member,
                                         SortsBefore sortsBefore)
    : m_member(member),
      m_list(member.order == ListOrder::Sorted ? std::move(sortsBefore) : SortsBefore())
{
}

void PickListEditorState::open()
{
    ensurePickListFile(m_member.file);
    m_list.load(listedItems(readPickList(m_member.file, m_member.readingRule)));
    m_entry.clear();
    m_mode = EntryMode::Idle;
}

void PickListEditorState::setEntry(const QString &text)
{
    m_entry = text.left(m_member.entryLimit);
}

void PickListEditorState::select(int row)
{
    m_list.select(row);
}

void PickListEditorState::pressOnList()
{
    m_entry.clear();
    m_mode = EntryMode::Insert;
}

void PickListEditorState::doubleClick()
{
    if (const ListedItem *item = m_list.selectedItem()) {
        m_entry = basic::trimSpaces(item->text);
        m_mode = EntryMode::Modify;
    }
}

// A list read up to its first label below "0" would lose such a label and
// every later item at the next opening: leading blanks go, and a label still
// beginning below "0" is refused.
QString PickListEditorState::labelToStore() const
{
    return m_member.readingRule == PickListRule::StopBelowZero ? basic::trimLeadingSpaces(m_entry)
                                                               : m_entry;
}

EntryOutcome PickListEditorState::confirmEntry()
{
    // This test comes first because endsStoppedList is also true for an empty label, so a blank
    // entry would be reported as LabelBelowZero.
    if (basic::trimSpaces(m_entry).isEmpty())
        return EntryOutcome::EmptyLabel;
    // Under this rule " 12" is stored as "12", but " -5" becomes "-5" and is refused, as "-" comes
    // before "0".
    if (m_member.readingRule == PickListRule::StopBelowZero && endsStoppedList(labelToStore()))
        return EntryOutcome::LabelBelowZero;
    // Entry, mode and selection stay as they are, because answerModification still needs them.
    if (m_mode == EntryMode::Modify)
        return EntryOutcome::AskModification;
    if (m_list.containsLabel(m_entry)) {
        m_entry.clear();
        return EntryOutcome::DuplicateLabel;
    }
    if (m_mode == EntryMode::Insert)
        m_list.insertBeforeSelected({labelToStore()});
    else
        m_list.add({labelToStore()});
    endEntry();
    return EntryOutcome::Done;
}

void PickListEditorState::answerModification(bool yes)
{
    if (yes)
        m_list.renameSelected(labelToStore());
    endEntry();
}

bool PickListEditorState::deleteKey(int keyCode)
{
    // Insert is set by a press on the list, so after a double-click the delete keys ask nothing.
    return app::isDeletionKey(keyCode) && m_mode == EntryMode::Insert;
}

void PickListEditorState::answerDeletion(bool yes)
{
    if (yes)
        m_list.removeSelected();
    m_mode = EntryMode::Idle;
    m_list.clearSelection();
}

bool PickListEditorState::save() const
{
    std::vector<storage::Record> records;
    records.reserve(items().size());
    for (const ListedItem &item : items()) {
        // Slots are numbered afresh from 1: removing the second of three items leaves slots 1 and
        // 2.
        const int slot = static_cast<int>(records.size()) + 1;
        records.push_back(m_member.tag == WrittenTag::X ? rewrittenItem(item.text, slot, u"X")
                                                        : rewrittenItem(item.text, slot, {}));
    }
    return rewritePickList(m_member.file, 1, records);
}

void PickListEditorState::endEntry()
{
    m_entry.clear();
    m_mode = EntryMode::Idle;
    m_list.clearSelection();
}

} // namespace catalogues
