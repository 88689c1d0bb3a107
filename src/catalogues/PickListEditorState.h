#pragma once

#include "catalogues/EditorList.h"
#include "catalogues/PickListEditorMembers.h"
#include "catalogues/PickListMessages.h"

namespace catalogues {

// The whole-list editor without its window: the list lives here while the
// user works, and only save() writes the file. The screen passes on what the
// user does, then shows items(), selected() and entry() again.
class PickListEditorState {
public:
    PickListEditorState(const PickListEditorMember &member, SortsBefore sortsBefore);

    // Creates a missing file empty, then reads the list by the member's rule.
    void open();

    const std::vector<ListedItem> &items() const { return m_list.items(); }
    int selected() const { return m_list.selected(); }
    const QString &entry() const { return m_entry; }
    EntryMode mode() const { return m_mode; }

    // The entry box's text, cut at the member's limit.
    void setEntry(const QString &text);
    // The list's selection moved (mouse or arrow keys); -1 for none.
    void select(int row);
    // A press of any mouse button on the list: the next entry goes before the
    // item then selected, and the delete keys act.
    void pressOnList();
    // A double-click: the selected item, trimmed, comes into the entry box to
    // be modified.
    void doubleClick();

    // ImageOKListe. After AskModification, answerModification follows.
    EntryOutcome confirmEntry();
    void answerModification(bool yes);

    // A key pressed on the list: true when it asks DeletionQuestion, whose
    // answer goes to answerDeletion.
    bool deleteKey(int keyCode);
    void answerDeletion(bool yes);

    // ImageOK: rewrites the file from the list in display order. False when
    // the file could not be written; it then stays as it was.
    bool save() const;

private:
    QString labelToStore() const;
    void endEntry();

    const PickListEditorMember &m_member;
    EditorList m_list;
    QString m_entry;
    EntryMode m_mode = EntryMode::Idle;
};

} // namespace catalogues
