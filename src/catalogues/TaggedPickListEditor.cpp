/*
 * Connects the window's controls to TaggedEditorState, which does the editing and the writing.
 * Each handler passes the event on, asks the user where the state requires an answer, reports a
 * refusal and then redraws from the state.
 */
#include "catalogues/TaggedPickListEditor.h"

#include "app/ProcessState.h"

namespace catalogues {

namespace {

// Read afresh at each call, so a write is tagged with the family current at that moment.
QString familyWord()
{
    return app::state().CurrentFamily;
}

} // namespace

TaggedPickListEditor::TaggedPickListEditor(const PickListEditorMember &member)
    : ListEditorWindow(member)
{
    connect(List1, &platform::ListBox::KeyDown, this, &TaggedPickListEditor::List1_KeyDown);
    // A member may have no such button, in which case the pointer is null and must not be
    // connected.
    if (ImageOKListe)
        connect(ImageOKListe, &platform::ImageButton::Click, this,
                &TaggedPickListEditor::ImageOKListe_Click);
    connect(ImageOK, &platform::ImageButton::Click, this, &TaggedPickListEditor::ImageOK_Click);
}

void TaggedPickListEditor::Form_Load()
{
    placeOnTop();
    m_state.open(familyWord());
    // The caption is composed by open, so it has to be read afterwards.
    setCaption(m_state.caption());
    showState();
}

void TaggedPickListEditor::List1_KeyDown(int keyCode, int)
{
    if (!m_state.deleteKey(keyCode))
        return;
    // A "No" returns true as well, so only a failed write is reported.
    if (!m_state.answerDeletion(confirm(DeletionQuestion, ItemDeletionTitle)))
        reportWriteFailure(ItemDeletionTitle);
    showState();
    Text1->setFocus();
}

void TaggedPickListEditor::ImageOKListe_Click()
{
    EntryOutcome outcome = m_state.confirmEntry(familyWord());
    // The answer replaces the outcome, so refuse is never given AskModification.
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
            // The window stays open after a failed rewrite, keeping the list for another try.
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
