#pragma once

#include "platform/Control.h"
#include "platform/ListItems.h"

#include <QListView>

namespace platform {

// The list box. Click runs when the selection changes, by the mouse, the
// keyboard or code setting ListIndex (to an item or to -1) or Selected.
// Adding, removing and renaming items run nothing.
class ListBox : public Control<ListBox, QListView> {
    Q_OBJECT

public:
    enum MultiSelectMode { MultiSelectNone = 0, MultiSelectSimple = 1, MultiSelectExtended = 2 };

    explicit ListBox(QWidget *parent = nullptr);

    // See ListItems::add; NewIndex is where the last item went.
    void AddItem(const QString &text, int index = -1);
    // Removing the selected item leaves no item selected.
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return m_items.count(); }
    int NewIndex() const { return m_newIndex; }

    QString List(int index) const { return m_items.text(index); }
    void setList(int index, const QString &text) { m_items.setText(index, text); }
    qint32 ItemData(int index) const { return m_items.itemData(index); }
    void setItemData(int index, qint32 value) { m_items.setItemData(index, value); }

    bool Sorted() const { return m_sorted; }
    void setSorted(bool sorted) { m_sorted = sorted; }

    // -1 when no item is selected.
    int ListIndex() const;
    void setListIndex(int index);
    // The text of the selected item, "" when none.
    QString Text() const { return List(ListIndex()); }

    int MultiSelect() const { return m_multiSelect; }
    void setMultiSelect(int mode);
    bool Selected(int index) const;
    void setSelected(int index, bool selected);
    int SelCount() const;

signals:
    void Click();
    void DblClick();
    void GotFocus();
    void LostFocus();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int &keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);

private:
    // Runs a change of the items that raises no Click.
    template <typename Edit>
    void quietly(Edit edit);

    ListItems m_items;
    bool m_sorted = false;
    int m_multiSelect = MultiSelectNone;
    int m_newIndex = -1;
    bool m_quiet = false;
};

} // namespace platform
