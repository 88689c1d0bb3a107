#pragma once

#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/PickListWindow.h"

namespace catalogues {

// The list editors' window over their state: List1 and Text1 follow the
// state, and the presses, double-clicks and selection on the list go to it.
// `State` offers items(), selected(), entry(), setEntry(), select(),
// pressOnList() and doubleClick().
template <typename State>
class ListEditorWindow : public PickListWindow {
public:
    platform::ListBox *List1 = nullptr;

    void List1_MouseDown(int, int, int x, int y)
    {
        selectPressedItem(List1, x, y);
        m_state.pressOnList();
        Text1->setText(m_state.entry());
    }

    void List1_DblClick()
    {
        m_state.doubleClick();
        Text1->setText(m_state.entry());
        Text1->setFocus();
    }

protected:
    explicit ListEditorWindow(const PickListEditorMember &member)
        : PickListWindow(member), m_state(member, listSortsBefore)
    {
        List1 = addList();
        connect(List1, &platform::ListBox::Click, this,
                [this] { m_state.select(List1->ListIndex()); });
        connect(List1, &platform::ListBox::MouseDown, this,
                [this](int button, int shift, int x, int y) {
                    List1_MouseDown(button, shift, x, y);
                });
        connect(List1, &platform::ListBox::DblClick, this, [this] { List1_DblClick(); });
        connect(Text1, &platform::TextBox::Change, this,
                [this] { m_state.setEntry(Text1->Text()); });
    }

    void showState()
    {
        showItems(List1, m_state.items(), m_state.selected());
        Text1->setText(m_state.entry());
    }

    State m_state;
};

} // namespace catalogues
