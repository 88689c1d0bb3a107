/*
 * Passes each window event to m_state, asks the question the state calls for and then redraws from
 * the state. Edits reach the file only through ImageOK.
 */
#include "catalogues/PickListEditor.h"

namespace catalogues {

PickListEditor::PickListEditor(const PickListEditorMember &member) : ListEditorWindow(member)
{
    connect(List1, &platform::ListBox::KeyDown, this, &PickListEditor::List1_KeyDown);
    connect(ImageOKListe, &platform::ImageButton::Click, this, &PickListEditor::ImageOKListe_Click);
    connect(ImageOK, &platform::ImageButton::Click, this, &PickListEditor::ImageOK_Click);
}

void PickListEditor::Form_Load()
{
    placeOnTop();
    m_state.open();
    showState();
}

void PickListEditor::List1_KeyDown(int keyCode, int)
{
    if (!m_state.deleteKey(keyCode))
        return;
    // The state needs the answer even when it is no, because either answer ends Insert mode and
    // drops the selection.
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
    // After a failed write the window stays open with the edited list, so the user can try again.
    if (!m_state.save()) {
        reportWriteFailure(RecordingTitle);
        return;
    }
    close();
}

} // namespace catalogues
