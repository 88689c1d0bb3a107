#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace catalogues {

// The order of a sorted list box: true when the first text goes before the
// second. The screens give the platform's list collation.
using SortsBefore = std::function<bool(QStringView, QStringView)>;

// What the next confirmation of an editor's entry does: add at the list's
// own place, insert before the selected item (after a press on the list), or
// replace the selected item (after a double-click). Never two at once.
enum class EntryMode { Idle, Insert, Modify };

// The duplicate test of every editor: blanks trimmed from both texts, case
// and accents significant.
bool sameLabel(const QString &a, const QString &b);

struct ListedItem {
    QString text; // as read (40 characters, trailing blanks kept) or as typed
    int slot = 0; // the record the item was read from or written at
};

// The items of an editor's list in display order, with its selection. A
// sorted list puts each item read or added at its place in the ascending
// order, after the items it does not sort before; an item inserted before the
// selection or modified stays where it was put.
class EditorList {
public:
    // Without an order the list keeps the order of its adds.
    explicit EditorList(SortsBefore sortsBefore = {});

    const std::vector<ListedItem> &items() const { return m_items; }
    void clear();
    // The list anew with these items, as if added one after the other, in
    // time that grows with n log n.
    void load(std::vector<ListedItem> items);

    // -1 when no item is selected.
    int selected() const { return m_selected; }
    // A row outside the list selects nothing.
    void select(int row);
    void clearSelection() { m_selected = -1; }
    const ListedItem *selectedItem() const;

    // At the list's own place: the end, or the sorted place.
    void add(ListedItem item);
    // Just before the selected item; added at its own place when none is.
    void insertBeforeSelected(ListedItem item);
    // Does nothing when no item is selected.
    void renameSelected(const QString &text);
    void removeSelected();

    // The row of the item read from or written at that slot; -1 when none is.
    int rowOfSlot(int slot) const;

    // True when an item has the same label as the text.
    bool containsLabel(const QString &text) const;

private:
    SortsBefore m_sortsBefore;
    std::vector<ListedItem> m_items;
    int m_selected = -1;
};

} // namespace catalogues
