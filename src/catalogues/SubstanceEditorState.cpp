/*
 * Holds the active substance grid while it is edited: open fills the rows, the entry boxes feed
 * confirmEntry, and save writes the result. m_modifiedRow links the steps of a change: doubleClick
 * sets it, confirmEntry then asks instead of adding, and answerModification stores the entry in
 * that row. At -1 a confirmed entry becomes a new row.
 */
#include "catalogues/SubstanceEditorState.h"

#include "app/EntryKeys.h"
#include "basic/Trim.h"

#include <algorithm>

namespace catalogues {

// The member is held by reference and must outlive this object. For a member that is not Sorted
// the comparison is left empty, which open takes as keeping the order read.
SubstanceEditorState::SubstanceEditorState(const PickListEditorMember &member,
                                           SortsBefore sortsBefore)
    : m_member(member),
      m_sortsBefore(member.order == ListOrder::Sorted ? std::move(sortsBefore) : SortsBefore())
{
}

void SubstanceEditorState::open(QStringView familyWord)
{
    m_familyEntry = familyLetter(familyWord);
    ensurePickListFile(m_member.file);
    std::vector<PickListEntry> entries = readPickList(m_member.file, m_member.readingRule);
    if (m_sortsBefore)
        std::stable_sort(entries.begin(), entries.end(), [&](const auto &a, const auto &b) {
            return m_sortsBefore(a.label, b.label);
        });
    m_rows.clear();
    for (const PickListEntry &entry : entries)
        m_rows.push_back({basic::trimSpaces(entry.label), entry.tag});
    // At least one row must exist: doubleClick indexes the current row unchecked, and the clamp in
    // setCurrentRow needs an upper bound of 0 or more.
    if (m_rows.empty())
        m_rows.emplace_back();
    m_currentRow = 0;
    m_modifiedRow = -1;
    m_entry.clear();
}

void SubstanceEditorState::setEntry(const QString &text)
{
    m_entry = text.left(m_member.entryLimit);
}

void SubstanceEditorState::setFamilyEntry(const QString &text)
{
    m_familyEntry = text;
}

void SubstanceEditorState::enterFamilyBox()
{
    m_familyEntry.clear();
}

bool SubstanceEditorState::typeFamilyKey(QChar key)
{
    // The comparison is case-sensitive, so "f" is refused and empties the box.
    if (QStringView(u"FDHI").contains(key))
        return true;
    m_familyEntry.clear();
    return false;
}

void SubstanceEditorState::setCurrentRow(int row)
{
    m_currentRow = std::clamp(row, 0, static_cast<int>(m_rows.size()) - 1);
}

void SubstanceEditorState::doubleClick()
{
    const SubstanceRow &row = m_rows[static_cast<std::size_t>(m_currentRow)];
    m_modifiedRow = m_currentRow;
    m_entry = basic::trimSpaces(row.label);
    m_familyEntry = row.family;
}

EntryOutcome SubstanceEditorState::confirmEntry()
{
    if (basic::trimSpaces(m_entry).isEmpty())
        return EntryOutcome::EmptyLabel;
    if (basic::trimSpaces(m_familyEntry).isEmpty())
        return EntryOutcome::MissingFamily;
    // A modification leaves before the duplicate test, so a row can keep its own label while its
    // family changes.
    if (modifying())
        return EntryOutcome::AskModification;
    if (std::any_of(m_rows.begin(), m_rows.end(),
                    [&](const SubstanceRow &row) { return sameLabel(row.label, m_entry); })) {
        // Only the label is emptied; the family stays for the next attempt.
        m_entry.clear();
        return EntryOutcome::DuplicateLabel;
    }
    m_rows.push_back({m_entry, m_familyEntry});
    endEntry();
    return EntryOutcome::Done;
}

void SubstanceEditorState::answerModification(bool yes)
{
    if (!yes)
        return;
    // Needs a row chosen by doubleClick, which holds after confirmEntry has returned
    // AskModification.
    m_rows[static_cast<std::size_t>(m_modifiedRow)] = {m_entry, m_familyEntry};
    endEntry();
}

bool SubstanceEditorState::deleteKey(int keyCode) const
{
    return app::isDeletionKey(keyCode);
}

void SubstanceEditorState::answerDeletion(bool yes)
{
    if (!yes)
        return;
    const int rowCount = static_cast<int>(m_rows.size());
    // With two rows, deleting the first empties it and keeps the second, while deleting the second
    // erases it. A single row is always row 0, so the grid never loses its last row.
    if (m_currentRow > 0 || rowCount >= 3)
        m_rows.erase(m_rows.begin() + m_currentRow);
    else
        m_rows.front() = {};
    // Erasing the last of three rows leaves the index at 2 with two rows; the clamp brings it back
    // to 1.
    setCurrentRow(m_currentRow);
    // Row numbers may have shifted, so a pending modification could point at another row and is
    // dropped.
    m_modifiedRow = -1;
    m_entry.clear();
}

bool SubstanceEditorState::save() const
{
    std::vector<storage::Record> records;
    for (const SubstanceRow &row : m_rows) {
        if (basic::trimSpaces(row.label).isEmpty())
            continue;
        // Numbers follow the records kept, not the grid rows: "A", an empty row and "B" become
        // records 1 and 2.
        records.push_back(
            rewrittenItem(row.label, static_cast<int>(records.size()) + 1, row.family));
    }
    return rewritePickList(m_member.file, 1, records);
}

void SubstanceEditorState::endEntry()
{
    m_entry.clear();
    // The family is emptied too, so the letter set by open serves only until the first completed
    // entry.
    m_familyEntry.clear();
    m_modifiedRow = -1;
}

} // namespace catalogues
