/*
 * Holds the items of an editor's list in display order with one selected row, which is -1 or a
 * valid index. The edits on the selection rest on that, so whatever shortens or replaces the
 * vector resets the row. Sorting happens only in load and add; a rename or an insert before the
 * selection does not reorder anything.
 */
#include "catalogues/EditorList.h"

#include "basic/Trim.h"

#include <algorithm>

namespace catalogues {

bool sameLabel(const QString &a, const QString &b)
{
    return basic::trimSpaces(a) == basic::trimSpaces(b);
}

EditorList::EditorList(SortsBefore sortsBefore) : m_sortsBefore(std::move(sortsBefore)) {}

void EditorList::clear()
{
    m_items.clear();
    m_selected = -1;
}

void EditorList::load(std::vector<ListedItem> items)
{
    // Adding to a sorted list puts an item after its equals: a stable sort.
    if (m_sortsBefore)
        std::stable_sort(items.begin(), items.end(), [this](const ListedItem &a, const ListedItem &b) {
            return m_sortsBefore(a.text, b.text);
        });
    m_items = std::move(items);
    m_selected = -1;
}

void EditorList::select(int row)
{
    m_selected = row >= 0 && row < static_cast<int>(m_items.size()) ? row : -1;
}

const ListedItem *EditorList::selectedItem() const
{
    return m_selected < 0 ? nullptr : &m_items[static_cast<std::size_t>(m_selected)];
}

void EditorList::add(ListedItem item)
{
    // The first item that the new one sorts before marks the place, so equals stay in order of
    // arrival: B added to A, B, C lands in row 2.
    auto place = m_items.end();
    if (m_sortsBefore)
        place = std::find_if(m_items.begin(), m_items.end(), [&](const ListedItem &listed) {
            return m_sortsBefore(item.text, listed.text);
        });
    m_items.insert(place, std::move(item));
}

// With a selection, the row number does not move, so after the insert it falls on the new item.
void EditorList::insertBeforeSelected(ListedItem item)
{
    if (m_selected < 0)
        add(std::move(item));
    else
        m_items.insert(m_items.begin() + m_selected, std::move(item));
}

void EditorList::renameSelected(const QString &text)
{
    if (m_selected >= 0)
        m_items[static_cast<std::size_t>(m_selected)].text = text;
}

void EditorList::removeSelected()
{
    if (m_selected >= 0)
        m_items.erase(m_items.begin() + m_selected);
    m_selected = -1;
}

int EditorList::rowOfSlot(int slot) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [slot](const ListedItem &item) { return item.slot == slot; });
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

bool EditorList::containsLabel(const QString &text) const
{
    return std::any_of(m_items.begin(), m_items.end(),
                       [&](const ListedItem &item) { return sameLabel(item.text, text); });
}

} // namespace catalogues
