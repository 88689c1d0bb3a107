/*
 * Runs the observation note screen: fills its lists, moves a NoteEntry between the boxes and the
 * save functions, and opens or deletes notes from the agenda grid. The screen is either entering a
 * new note or modifying an existing one, and m_modifyMode decides which save function
 * ImageSuiteOui_Click calls. ResetNoteScreen returns to new-note mode after a save, a cancel, a
 * deletion or a change of campaign, and openNote is the way into modification. Another screen asks
 * for a note through the shared process state, which is looked at on load and on each activation.
 */
#include "records/K7_EnrObs.h"

#include "app/CampaignSelector.h"
#include "app/DateBox.h"
#include "app/DateEntry.h"
#include "app/ProcessState.h"
#include "app/SaveRefusal.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "catalogues/AddressBook.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CheckBox.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/RichTextBox.h"
#include "platform/TextBox.h"
#include "records/AgendaGrid.h"
#include "records/RecordScreenParts.h"

#include <algorithm>
#include <optional>

namespace records {

namespace {

// Matches the "10" that Combo1 shows when the screen is built, so the size box and the body agree
// at opening.
constexpr int BodyFontSize = 10;
// The keys that delete the note of the agenda's current row: Backspace,
// Delete and Cancel.
constexpr int DeletingKeys[] = {8, 46, 3};
// " Tiers 2" and " Tiers 3" open the address book on its third parties and
// leave it open after a save.
constexpr parts::ListEditor ThirdPartyEditor{u"K7_ProposTiers", u"Tiers", u"Tiers"};

// A cell that does not give a 32-bit whole number yields 0; both callers pass the result through
// isNoteRecordNo before acting on it.
int recordNoOfRow(const platform::FlexGrid &grid, int row)
{
    return basic::toInt32(basic::parseNumber(grid.TextMatrix(row, AgendaRecordNoColumn)))
        .value_or(0);
}

} // namespace

void K7_EnrObs::Form_Load()
{
    Texto->setSelFontSize(BodyFontSize);
    // Set here and not in ResetNoteScreen, so the family last clicked carries over from one saved
    // note to the next.
    m_family = note::DefaultFamily.toString();
    parts::openRecordScreen(
        this, QStringLiteral("Verdane - Orvalandrie 3 - Enregistrements - Observations divers"),
        LabelCampagne, MaskEdBoxDate[0], FrameCalendrier);
    LoadEntryLists(); // a screen shown while no other window is active gets no activation
    Panel->LoadSelection();
    ResetNoteScreen();
    // Taken last, because ResetNoteScreen would empty the entry and leave modification mode again.
    if (app::state().AgendaRequest == 1)
        LoadAgendaNote();
}

// Back from a list editor the lists are read again, each box keeping its
// text; an agenda request made while the screen was open is taken now.
void K7_EnrObs::Form_Activate()
{
    LoadEntryLists();
    if (app::state().AgendaRequest == 1)
        LoadAgendaNote();
}

void K7_EnrObs::Form_Unload(int &)
{
    Panel->closeWithHost();
}

void K7_EnrObs::LoadEntryLists()
{
    ComboEnr[0]->replaceItems(parts::farmContactNames());
    QStringList thirdParties;
    for (const catalogues::AddressBookEntry &entry : catalogues::allThirdParties())
        thirdParties << entry.label;
    // Boxes 1, 8 and 9 are the three third parties and share one list; 2 to 7 are the conditions,
    // each with its own labels.
    for (int index : {1, 8, 9})
        ComboEnr[index]->replaceItems(thirdParties);
    for (int index = 2; index <= 7; ++index)
        ComboEnr[index]->replaceItems(parts::conditionLabels(index));
}

void K7_EnrObs::ResetNoteScreen()
{
    // m_editedNoteNo keeps its old value; the save reads it only while m_modifyMode is true.
    m_modifyMode = false;
    m_familyClicked = false;
    NoteEntry empty;
    empty.noteDate = app::state().WorkingDate;
    showEntry(empty);
    const qreal size = Texto->SelFontSize(); // emptying the body keeps the size typed in
    Texto->setText(QString());
    Texto->setSelFontSize(size);
    // The frames go together with the three styles switched off below, so that no label shows a
    // style the body no longer types in.
    for (int index : LabelGIS.indices())
        LabelGIS[index]->setBorderStyle(platform::Label::NoBorder);
    Texto->setSelBold(false);
    Texto->setSelItalic(false);
    Texto->setSelUnderline(false);
    showAgendaGrid(*GridAgenda, agendaRows(AgendaMode::Campaign, app::state().WorkingDate,
                                           app::state().CurrentCampaign));
}

void K7_EnrObs::LoadAgendaNote()
{
    // Cleared before the note is opened; otherwise the next activation would load the same note
    // again over what has been typed since.
    app::state().AgendaRequest = 0;
    openNote(app::state().AgendaNoteNo);
}

// The family, the panel and the style labels stay as they are; the body is
// the record's, never the one shown before.
void K7_EnrObs::openNote(int recordNo)
{
    // A refused number leaves the screen as it was, mode and typed text included.
    if (!isNoteRecordNo(recordNo))
        return;
    m_modifyMode = true;
    m_editedNoteNo = recordNo;
    m_familyClicked = false;
    showEntry(readNote(recordNo));
    // Emptied first, so a note without a body file shows an empty body.
    Texto->setText(QString());
    if (const QString body = noteBodyPath(recordNo); !body.isEmpty())
        Texto->LoadFile(body);
}

void K7_EnrObs::showEntry(const NoteEntry &entry)
{
    app::showDate(MaskEdBoxDate[0], entry.noteDate);
    app::showDate(MaskEdBoxDate[1], entry.plannedDate);
    Titre->setText(entry.title);
    // Maps the author and the three third parties to their box numbers: for i = 1, people[2] is 8,
    // so box 8 shows thirdParties[1].
    const int people[] = {0, 1, 8, 9};
    ComboEnr[people[0]]->setText(entry.author);
    for (int i = 0; i < 3; ++i)
        ComboEnr[people[i + 1]]->setText(entry.thirdParties[std::size_t(i)]);
    ComboHeure->setText(entry.hour);
    // Boxes 2 to 7 hold conditions 0 to 5; shownEntry uses the same shift.
    for (int index = 2; index <= 7; ++index)
        ComboEnr[index]->setText(entry.conditions[std::size_t(index - 2)]);
    CheckAlert->setValue(entry.alert ? platform::CheckBox::Checked : platform::CheckBox::Unchecked);
}

// The reverse of showEntry. A field handled in one but not in the other would be lost when an
// opened note is saved again.
NoteEntry K7_EnrObs::shownEntry() const
{
    NoteEntry entry;
    entry.noteDate = MaskEdBoxDate[0]->Text();
    entry.plannedDate = MaskEdBoxDate[1]->Text();
    entry.title = Titre->Text();
    entry.author = ComboEnr[0]->Text();
    entry.thirdParties = {ComboEnr[1]->Text(), ComboEnr[8]->Text(), ComboEnr[9]->Text()};
    entry.hour = ComboHeure->Text();
    for (int index = 2; index <= 7; ++index)
        entry.conditions[std::size_t(index - 2)] = ComboEnr[index]->Text();
    entry.alert = CheckAlert->Value() == platform::CheckBox::Checked;
    return entry;
}

void K7_EnrObs::OptionFamille_Click(int index)
{
    m_family = OptionFamille[index]->Caption();
    // Outside modification the flag stays false, since a new note is given m_family in any case.
    m_familyClicked = m_modifyMode;
}

// One style at a time; a framed label does nothing.
void K7_EnrObs::LabelGIS_Click(int index)
{
    if (LabelGIS[index]->BorderStyle() == platform::Label::FixedSingle)
        return;
    for (int other : LabelGIS.indices())
        LabelGIS[other]->setBorderStyle(other == index ? platform::Label::FixedSingle
                                                       : platform::Label::NoBorder);
    // The label's index is its style: clicking label 1 turns italic on and the other two off.
    Texto->setSelBold(index == 0);
    Texto->setSelItalic(index == 1);
    Texto->setSelUnderline(index == 2);
}

void K7_EnrObs::Combo1_Click()
{
    Texto->setSelFontSize(basic::parseNumber(Combo1->Text()));
}

void K7_EnrObs::ImagePlus_Click(int index)
{
    if (index == 8 || index == 9)
        parts::showListEditor(ThirdPartyEditor);
    else
        parts::openListEditor(index);
}

void K7_EnrObs::LabelPrecSuiv_Click(int index)
{
    // The campaign has to change first: the label and the agenda read by ResetNoteScreen both
    // depend on the current one.
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    ResetNoteScreen();
    Panel->LoadSelection();
}

void K7_EnrObs::GridAgenda_DblClick()
{
    openNote(recordNoOfRow(*GridAgenda, GridAgenda->clickedRow()));
}

void K7_EnrObs::GridAgenda_KeyDown(int keyCode, int)
{
    const int row = GridAgenda->Row();
    // Row 0 is never deleted, and other keys pass without effect.
    if (row < 1 || std::ranges::find(DeletingKeys, keyCode) == std::end(DeletingKeys))
        return;
    const int recordNo = recordNoOfRow(*GridAgenda, row);
    if (!isNoteRecordNo(recordNo))
        return;
    platform::beep();
    if (platform::msgBox(this, note::DeleteQuestion.toString(), platform::MsgButtons::YesNo,
                         platform::MsgIcon::Exclamation, note::DeleteTitle.toString(), 1) !=
        platform::MsgAnswer::Yes)
        return;
    if (!deleteNote(recordNo))
        parts::critical(this, app::failedSaveText(note::WriteFailedText), note::DeleteTitle);
    // Runs after a failure too. It also leaves modification mode, so a later save cannot aim at
    // the number just deleted.
    ResetNoteScreen();
}

// The date boxes' own checks come first.
void K7_EnrObs::ImageSuiteOui_Click()
{
    // Both dates are checked in turn, and the first one refused stops the save before anything is
    // written.
    for (platform::MaskEdBox *date : MaskEdBoxDate)
        if (!app::acceptedDate(date, note::SaveTitle))
            return;
    const NoteBody body{Texto->Text(), Texto->TextRTF()};
    // A modification passes neither campaign nor parcels, and passes a family only if one was
    // clicked since the note was opened. A new note takes the family, the current campaign and the
    // parcels retained in the panel.
    const NoteSaveOutcome outcome =
        m_modifyMode
            ? saveNoteChange(m_editedNoteNo, shownEntry(), body,
                             m_familyClicked ? std::optional(m_family) : std::nullopt)
            : saveNewNote(shownEntry(), body, m_family, app::state().CurrentCampaign,
                          retainedParcels(Panel->model()));
    if (outcome == NoteSaveOutcome::Saved) {
        ResetNoteScreen();
        return;
    }
    // On any refusal the entry and the mode stay as they are, so the user can correct and save
    // again.
    critical(noteSaveMessage(outcome));
    if (outcome == NoteSaveOutcome::MissingDate)
        MaskEdBoxDate[0]->setFocus();
}

void K7_EnrObs::ImageSuiteNon_Click()
{
    ResetNoteScreen();
}

void K7_EnrObs::critical(QStringView text)
{
    parts::critical(this, text, note::SaveTitle);
}

} // namespace records
