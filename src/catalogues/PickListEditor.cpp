#include "catalogues/PickListEditor.h"

namespace catalogues {

PickListEditor::PickListEditor(const PickListEditorMember &member)
    : PickListWindow(member), m_state(member, listSortsBefore)
{
    List1 = addList();
    connect(List1, &platform::ListBox::Click, this, [this] { m_state.select(List1->ListIndex()); });
    connect(List1, &platform::ListBox::MouseDown, this, &PickListEditor::List1_MouseDown);
    connect(List1, &platform::ListBox::DblClick, this, &PickListEditor::List1_DblClick);
    connect(List1, &platform::ListBox::KeyDown, this, &PickListEditor::List1_KeyDown);
    connect(Text1, &platform::TextBox::Change, this, [this] { m_state.setEntry(Text1->Text()); });
    connect(ImageOKListe, &platform::ImageButton::Click, this, &PickListEditor::ImageOKListe_Click);
    connect(ImageOK, &platform::ImageButton::Click, this, &PickListEditor::ImageOK_Click);
}

void PickListEditor::Form_Load()
{
    placeOnTop();
    m_state.open();
    showState();
}

void PickListEditor::showState()
{
    showItems(List1, m_state.items(), m_state.selected());
    Text1->setText(m_state.entry());
}

void PickListEditor::List1_MouseDown(int, int, int x, int y)
{
    selectPressedItem(List1, x, y);
    m_state.pressOnList();
    Text1->setText(m_state.entry());
}

void PickListEditor::List1_DblClick()
{
    m_state.doubleClick();
    Text1->setText(m_state.entry());
    Text1->setFocus();
}

void PickListEditor::List1_KeyDown(int keyCode, int)
{
    if (!m_state.deleteKey(keyCode))
        return;
    m_state.answerDeletion(confirm(DeletionQuestion, ItemDeletionTitle));
    showState();
    Text1->setFocus();
}

void PickListEditor::ImageOKListe_Click()
{
    const EntryOutcome outcome = m_state.confirmEntry();
    if (outcome == EntryOutcome::AskModification)
        m_state.answerModification(confirm(ModificationQuestion, ModificationTitle));
    else if (outcome != EntryOutcome::Done)
        refuse(outcome);
    showState();
    Text1->setFocus();
}

void PickListEditor::ImageOK_Click()
{
    if (!m_state.save()) {
        reportWriteFailure(RecordingTitle);
        return;
    }
    close();
}

} // namespace catalogues
