#pragma once

#include "catalogues/EditorList.h"
#include "catalogues/PickListEditorMembers.h"
#include "catalogues/PickListMessages.h"

namespace catalogues {

// A tagged editor without its window: every add, modification and deletion
// goes to the file at once, one record at a time, tagged with the letter of
// the family word current at the write. Each list item keeps the record it
// was read from or written at. A write that fails leaves the list, the entry
// and the mode as they were.
class TaggedEditorState {
public:
    TaggedEditorState(const PickListEditorMember &member, SortsBefore sortsBefore);

    // Creates a missing file empty and reads the list; the targets editor
    // lists the items of the family of its opening only.
    void open(QStringView familyWord);

    // The window title: with the family word of the opening where the member
    // says so.
    const QString &caption() const { return m_caption; }
    const std::vector<ListedItem> &items() const { return m_list.items(); }
    int selected() const { return m_list.selected(); }
    const QString &entry() const { return m_entry; }
    EntryMode mode() const { return m_mode; }
    // Where the next add goes: after the last slot of the file, never a slot
    // of a deleted item.
    int nextFreeSlot() const { return m_nextFreeSlot; }

    void setEntry(const QString &text);
    void select(int row);
    // A press on a list item starts an insertion before it; a press that
    // selects nothing changes nothing.
    void pressOnList();
    void doubleClick();

    EntryOutcome confirmEntry(QStringView familyWord);
    // "No" leaves the modification pending with its entry. Done or WriteFailed.
    EntryOutcome answerModification(bool yes, QStringView familyWord);

    bool deleteKey(int keyCode);
    // False when the deletion could not be written.
    bool answerDeletion(bool yes);

    // ImageOK of the composition editors: the list in display order at
    // records 2 to n + 1, record 1 left empty. False when the file could not
    // be written; it then stays as it was.
    bool rewrite(QStringView familyWord) const;

private:
    void readList();
    void endEntry();

    const PickListEditorMember &m_member;
    EditorList m_list;
    QString m_caption;
    QString m_listedFamily;
    QString m_entry;
    EntryMode m_mode = EntryMode::Idle;
    int m_nextFreeSlot = 1;
};

} // namespace catalogues
