#include "catalogues/TaggedPickListEditor.h"

#include "app/ProcessState.h"

namespace catalogues {

namespace {

QString familyWord()
{
    return app::state().CurrentFamily;
}

} // namespace

TaggedPickListEditor::TaggedPickListEditor(const PickListEditorMember &member)
    : PickListWindow(member), m_state(member, listSortsBefore)
{
    List1 = addList();
    connect(List1, &platform::ListBox::Click, this, [this] { m_state.select(List1->ListIndex()); });
    connect(List1, &platform::ListBox::MouseDown, this, &TaggedPickListEditor::List1_MouseDown);
    connect(List1, &platform::ListBox::DblClick, this, &TaggedPickListEditor::List1_DblClick);
    connect(List1, &platform::ListBox::KeyDown, this, &TaggedPickListEditor::List1_KeyDown);
    connect(Text1, &platform::TextBox::Change, this, [this] { m_state.setEntry(Text1->Text()); });
    if (ImageOKListe)
        connect(ImageOKListe, &platform::ImageButton::Click, this,
                &TaggedPickListEditor::ImageOKListe_Click);
    connect(ImageOK, &platform::ImageButton::Click, this, &TaggedPickListEditor::ImageOK_Click);
}

void TaggedPickListEditor::Form_Load()
{
    placeOnTop();
    m_state.open(familyWord());
    setCaption(m_state.caption());
    showState();
}

void TaggedPickListEditor::showState()
{
    showItems(List1, m_state.items(), m_state.selected());
    Text1->setText(m_state.entry());
}

void TaggedPickListEditor::List1_MouseDown(int, int, int x, int y)
{
    selectPressedItem(List1, x, y);
    m_state.pressOnList();
    Text1->setText(m_state.entry());
}

void TaggedPickListEditor::List1_DblClick()
{
    m_state.doubleClick();
    Text1->setText(m_state.entry());
    Text1->setFocus();
}

void TaggedPickListEditor::List1_KeyDown(int keyCode, int)
{
    if (!m_state.deleteKey(keyCode))
        return;
    if (!m_state.answerDeletion(confirm(DeletionQuestion, ItemDeletionTitle)))
        reportWriteFailure(ItemDeletionTitle);
    showState();
    Text1->setFocus();
}

void TaggedPickListEditor::ImageOKListe_Click()
{
    EntryOutcome outcome = m_state.confirmEntry(familyWord());
    if (outcome == EntryOutcome::AskModification)
        outcome = m_state.answerModification(confirm(ModificationQuestion, ModificationTitle),
                                             familyWord());
    if (outcome != EntryOutcome::Done)
        refuse(outcome);
    showState();
    Text1->setFocus();
}

void TaggedPickListEditor::ImageOK_Click()
{
    switch (member().ok) {
    case OkRole::ConfirmEntry:
        ImageOKListe_Click();
        return;
    case OkRole::RewriteList:
        if (!m_state.rewrite(familyWord())) {
            reportWriteFailure(RecordingTitle);
            return;
        }
        break;
    case OkRole::Close:
    case OkRole::SaveList:
        break;
    }
    close();
}

} // namespace catalogues
