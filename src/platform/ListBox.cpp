/*
 * Shows the items of a ListItems model in a Qt list view and turns its selection changes into
 * Click. The selection model holds the chosen items, and ListIndex and Selected read it back
 * rather than keep a copy. Changes to the items run through quietly, which holds Click back while
 * rows come and go.
 */
#include "platform/ListBox.h"

#include <QScrollBar>

namespace platform {

ListBox::ListBox(QWidget *parent) : Control(parent)
{
    // Comes before the connect below, since setting a model gives the view a new selection model.
    setModel(&m_items);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    // The view moves the current item before it selects, so the selection
    // tells when the chosen item has changed.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_quiet)
            emit Click();
    });
}

template <typename Edit>
void ListBox::quietly(Edit edit)
{
    // Restoring the earlier value, not false, keeps an outer quiet change quiet when calls nest.
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    edit();
    m_quiet = wasQuiet;
}

void ListBox::AddItem(const QString &text, int index)
{
    quietly([&] { m_newIndex = m_items.add(text, index, m_sorted); });
}

void ListBox::RemoveItem(int index)
{
    quietly([&] {
        // Compared and cleared while the row still exists; otherwise the view would move the
        // current item to a neighbour.
        if (index == ListIndex())
            selectionModel()->clear();
        m_items.remove(index);
    });
}

void ListBox::Clear()
{
    quietly([&] {
        selectionModel()->clear();
        m_items.clear();
    });
    m_newIndex = -1;
}

int ListBox::ListIndex() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return -1;
    // In single selection the current item may be unselected, so being current is not enough.
    if (m_multiSelect == MultiSelectNone && !selectionModel()->isSelected(current))
        return -1;
    return current.row();
}

void ListBox::setListIndex(int index)
{
    if (index < 0 || index >= ListCount()) {
        // Clears the current item along with the selection, so ListIndex then reads -1.
        selectionModel()->clear();
        return;
    }
    setCurrentIndex(m_items.index(index, 0));
}

void ListBox::setMultiSelect(int mode)
{
    m_multiSelect = mode;
    setSelectionMode(mode == MultiSelectSimple     ? MultiSelection
                     : mode == MultiSelectExtended ? ExtendedSelection
                                                   : SingleSelection);
}

bool ListBox::Selected(int index) const
{
    return selectionModel()->isSelected(m_items.index(index, 0));
}

void ListBox::setSelected(int index, bool selected)
{
    const QModelIndex item = m_items.index(index, 0);
    if (!item.isValid())
        return;
    if (m_multiSelect == MultiSelectNone) {
        if (selected)
            setListIndex(index);
        else if (index == ListIndex())
            setListIndex(-1);
        return;
    }
    selectionModel()->select(item, selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int ListBox::SelCount() const
{
    return int(selectionModel()->selectedRows().size());
}

} // namespace platform
