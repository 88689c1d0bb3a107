#pragma once

#include "catalogues/EditorList.h"
#include "catalogues/PickListEditorMembers.h"
#include "catalogues/PickListMessages.h"

#include <QChar>

namespace catalogues {

// One row of the active substance grid: the label and the family letter.
struct SubstanceRow {
    QString label;
    QString family;
    bool operator==(const SubstanceRow &) const = default;
};

// The active substance editor without its window: the grid is edited in
// memory and save() rewrites the file from it. The grid always has a row;
// an empty file shows one empty row.
class SubstanceEditorState {
public:
    SubstanceEditorState(const PickListEditorMember &member, SortsBefore sortsBefore);

    // The family word's letter becomes the default family of the next add;
    // the substances come in the ascending order of their labels.
    void open(QStringView familyWord);

    const std::vector<SubstanceRow> &rows() const { return m_rows; }
    // The grid's current row.
    int currentRow() const { return m_currentRow; }
    const QString &entry() const { return m_entry; }
    const QString &familyEntry() const { return m_familyEntry; }
    bool modifying() const { return m_modifiedRow >= 0; }

    void setEntry(const QString &text);
    void setFamilyEntry(const QString &text);
    // The family box empties when it takes the focus.
    void enterFamilyBox();
    // A key typed in the family box: only H, I, F and D are taken; any other
    // key is refused (false) and empties the box.
    bool typeFamilyKey(QChar key);
    void setCurrentRow(int row);
    // A double-click: the current row comes into the entry boxes to be modified.
    void doubleClick();

    // ImageOKListe. After AskModification, answerModification follows.
    EntryOutcome confirmEntry();
    // "No" leaves the modification pending.
    void answerModification(bool yes);

    // A key pressed on the grid: true when it asks DeletionQuestion.
    bool deleteKey(int keyCode) const;
    // Removes the current row; the first row is emptied instead while the
    // grid has fewer than three rows.
    void answerDeletion(bool yes);

    // ImageOK: the rows with a label, in grid order, as records 1 to n. False
    // when the file could not be written; it then stays as it was.
    bool save() const;

private:
    void endEntry();

    const PickListEditorMember &m_member;
    SortsBefore m_sortsBefore;
    std::vector<SubstanceRow> m_rows{SubstanceRow{}};
    int m_currentRow = 0;
    int m_modifiedRow = -1;
    QString m_entry;
    QString m_familyEntry;
};

} // namespace catalogues
