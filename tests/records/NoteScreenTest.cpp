/*
 * Exercises the observation note screen from an empty entry to the files it writes: new notes,
 * notes reopened from the agenda, deletion, dates, text styles and the change of campaign. Saving
 * a new note writes one record and one body file per retained parcel, while an opened note is
 * rewritten under its own number. The agenda screen hands over a note by setting AgendaNoteNo and
 * AgendaRequest, which the entry screen reads when it opens or becomes active again. Expected
 * values are read back from the data files, so the checks do not rest on the boxes alone.
 */
#include "RecordScreenFixture.h"

#include "records/K7_EnrObs.h"

#include "app/DateBox.h"
#include "home/Accueil.h"
#include "home/StartUp.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CheckBox.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/RichTextBox.h"
#include "records/K7_ConsObs.h"
#include "records/ObservationNoteRecord.h"
#include "records/ObservationNotes.h"
#include "storage/DataPath.h"

using records::K7_EnrObs;
using Note = records::ObservationNoteRecord;

namespace {

class NoteScreenTest : public RecordScreenTest {
protected:
    NoteScreenTest() { m_name = K7_EnrObs::Name.toString(); }
    // The base class is given only the name of the note screen, so the agenda that some tests open
    // beside it is unloaded here.
    ~NoteScreenTest() override { app::screens().unload(records::K7_ConsObs::Name); }

    K7_EnrObs *open() { return RecordScreenTest::open<K7_EnrObs>(); }

    // Two parcels of 2024, both retained.
    static void writeTwoRetainedParcels()
    {
        fixture::writeCropPlan(
            {planned(1, 1, u"Blé"_qs, u"2.00"_qs), planned(2, 1, u"Colza"_qs, u"3.00"_qs)});
        storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs, u"002_001"_qs});
    }

    // A note already recorded, on no parcel.
    static void writeNote(qint16 campaign, const QString &date, const QString &title,
                          QStringView family = u"Obs")
    {
        // The note goes through the same save function as the program, so records are numbered in
        // the order of the calls, and later tests rely on those numbers. The body repeats the
        // title in a small RTF text, which lets a test recognise it.
        records::NoteEntry entry;
        entry.noteDate = date;
        entry.plannedDate = u"__/__/____"_qs;
        entry.title = title;
        // ASSERT_EQ returns from the function on failure, which is why this helper has to return
        // void.
        ASSERT_EQ(records::saveNewNote(entry, {title, "{\\rtf1 " + title.toLatin1() + "}"}, family,
                                       campaign, {}),
                  records::NoteSaveOutcome::Saved);
    }

    static void fill(K7_EnrObs *screen, const QString &title, const QString &body)
    {
        screen->Titre->setText(title);
        screen->Texto->setText(body);
    }

    // Opens the file at each call, so the result is what stands on disk at that moment.
    static storage::Record note(int recordNo)
    {
        return storage::RecordFile(storage::subpath::ObservationNotes, Note::SlotLength).read(recordNo);
    }

    static QStringList agendaColumn(const K7_EnrObs *screen, int column)
    {
        // Starts at row 1 to leave out the header, unlike a plain walk over all the rows.
        QStringList texts;
        for (int row = 1; row < screen->GridAgenda->Rows(); ++row)
            texts << screen->GridAgenda->TextMatrix(row, column);
        return texts;
    }

    static qint32 counter() { return storage::readCount(storage::subpath::ObservationNoteCounter); }
};

} // namespace

TEST_F(NoteScreenTest, OpensOnANewNoteWithItsListsAndTheCampaignsAgendaNewestFirst)
{
    writeTwoRetainedParcels();
    writePickList(storage::subpath::WeatherList, {u"Pluie"_qs, u"Soleil"_qs});
    writeThirdParties({{u"Fournisseur"_qs, u"Coop"_qs},
                       {u"Prescript"_qs, u"@@@Ancien"_qs},
                       {u"Bailleur"_qs, u"M. Durand"_qs}});
    // Recorded out of order, with dates that a comparison as text would sort the wrong way:
    // descending by characters, 20/12/2014 would come before 05/03/2015 and 01/04/2015.
    writeNote(2024, u"05/03/2015"_qs, u"Mars"_qs);
    writeNote(2024, u"20/12/2014"_qs, u"Décembre"_qs);
    writeNote(2023, u"02/04/2015"_qs, u"Autre campagne"_qs);
    writeNote(2024, u"01/04/2015"_qs, u"Avril"_qs);
    K7_EnrObs *screen = open();

    EXPECT_EQ(screen->Caption(),
              u"Verdane - Orvalandrie 3 - Enregistrements - Observations divers   GAEC du Pré");
    EXPECT_EQ(screen->MaskEdBoxDate[0]->Text(), u"17/12/2026");
    EXPECT_EQ(screen->MaskEdBoxDate[1]->Text(), u"__/__/____");
    EXPECT_EQ(screen->FamilyWord(), u"Obs");
    EXPECT_FALSE(screen->ModifyMode());
    EXPECT_EQ(agendaColumn(screen, 4), (QStringList{u"Avril"_qs, u"Mars"_qs, u"Décembre"_qs}));
    // Column 0 holds the note numbers. Number 3 is missing because that note belongs to campaign
    // 2023.
    EXPECT_EQ(agendaColumn(screen, 0), (QStringList{u"4"_qs, u"1"_qs, u"2"_qs}));
    EXPECT_EQ(screen->Panel->GridParcCamp->TextMatrix(0, 12), u"Minér");
    // A header row and the two retained parcels.
    EXPECT_EQ(screen->Panel->GridParcCamp->Rows(), 3);
    // Three boxes share the list of third parties. Here the kind does not matter, so the supplier
    // and the lessor are both listed, and only the name marked @@@ is left out.
    for (int index : {1, 8, 9}) {
        const platform::ComboBox *thirdParties = screen->ComboEnr[index];
        ASSERT_EQ(thirdParties->ListCount(), 2);
        EXPECT_EQ(thirdParties->List(1), u"M. Durand");
    }
    EXPECT_EQ(screen->ComboEnr[4]->ListCount(), 2);
    EXPECT_EQ(screen->Combo1->Text(), u"10");
}

TEST_F(NoteScreenTest, ANewNoteIsSavedOnEachRetainedParcelAndTheEntryStartsAgain)
{
    writeTwoRetainedParcels();
    K7_EnrObs *screen = open();
    // The family is set before the save, which stores its wording in the record and not the index
    // of the option.
    screen->OptionFamille[1]->setValue(true); // "Rendez-vous"
    fill(screen, u"Visite du technicien"_qs, u"Apporter les analyses"_qs);
    screen->ComboEnr[9]->setText(u"Labo"_qs);
    screen->MaskEdBoxDate[1]->setText(u"20/12/2026"_qs);
    screen->CheckAlert->setValue(platform::CheckBox::Checked);
    emit screen->ImageSuiteOui->Click();
    EXPECT_TRUE(dialogs->messages.empty());

    // One save on two parcels makes two records, and the counter counts records, not notes.
    EXPECT_EQ(counter(), 2);
    for (int recordNo : {1, 2}) {
        const storage::Record saved = note(recordNo);
        // Both records carry the same note number, which ties them together, while each has a body
        // file named after its own record number.
        EXPECT_EQ(saved.get(Note::NoteNo), 1);
        EXPECT_EQ(saved.get(Note::Campaign), 2024);
        EXPECT_EQ(saved.trimmed(Note::Family), u"Rendez-vous");
        EXPECT_EQ(saved.get(Note::PlannedDate), u"20/12/2026");
        EXPECT_EQ(saved.trimmed(Note::ThirdParty3), u"Labo");
        EXPECT_EQ(saved.get(Note::AgendaAlert), 1);
        EXPECT_TRUE(exists(records::noteBodySubPath(recordNo)));
    }
    // The records follow the order of the selection: the first parcel in record 1, the parcel of
    // Colza in record 2.
    EXPECT_EQ(note(1).trimmed(Note::ParcelKey), u"001_001");
    EXPECT_EQ(note(2).trimmed(Note::Crop), u"Colza");

    // The entry is new again; the family and the parcels stay.
    EXPECT_EQ(screen->Titre->Text(), u"");
    EXPECT_EQ(screen->Texto->Text(), u"");
    EXPECT_EQ(screen->MaskEdBoxDate[1]->Text(), u"__/__/____");
    EXPECT_EQ(screen->ComboEnr[9]->Text(), u"");
    EXPECT_EQ(screen->CheckAlert->Value(), platform::CheckBox::Unchecked);
    EXPECT_TRUE(screen->OptionFamille[1]->Value());
    // The agenda shows one line per record, so a note on two parcels appears twice.
    EXPECT_EQ(agendaColumn(screen, 4),
              (QStringList{u"Visite du technicien"_qs, u"Visite du technicien"_qs}));

    // "Vider" leaves the entry alone; the next note has no parcel and keeps the family.
    fill(screen, u"Commande engrais"_qs, u"Ammonitrate"_qs);
    emit screen->Panel->CommandParc[4]->Click();
    EXPECT_EQ(screen->Titre->Text(), u"Commande engrais");
    EXPECT_EQ(screen->Texto->Text(), u"Ammonitrate");
    emit screen->ImageSuiteOui->Click();
    EXPECT_EQ(counter(), 3);
    // Without a parcel the key is an underscore padded with spaces. It is read with get() and not
    // trimmed(), so that the padding is checked too.
    EXPECT_EQ(note(3).get(Note::ParcelKey), u"_         ");
    EXPECT_EQ(note(3).trimmed(Note::Family), u"Rendez-vous");
}

TEST_F(NoteScreenTest, TheSaveRefusesAnUnfinishedDateAMissingDateATitleOrABody)
{
    K7_EnrObs *screen = open();
    fill(screen, u"Titre"_qs, u"Corps"_qs);
    // The planned date half typed (no year) is emptied for the person to type again.
    screen->MaskEdBoxDate[1]->setText(u"12/1_/____"_qs);
    // First of four refused saves, each breaking one rule only; the messages are counted together
    // at the end.
    emit screen->ImageSuiteOui->Click();
    EXPECT_EQ(screen->MaskEdBoxDate[1]->Text(), u"__/__/____");
    // The focus goes to the box that was emptied, so that the date can be typed again at once.
    EXPECT_EQ(screen->focusWidget(), screen->MaskEdBoxDate[1]);

    // The planned date is blank by now, which is allowed. It is the missing note date that stops
    // this second save.
    app::emptyDateBox(screen->MaskEdBoxDate[0]);
    emit screen->ImageSuiteOui->Click();
    // Spaces alone do not count as a title, nor as a body in the last attempt.
    fill(screen, u"   "_qs, u"Corps"_qs);
    screen->MaskEdBoxDate[0]->setText(u"17/12/2026"_qs);
    emit screen->ImageSuiteOui->Click();
    fill(screen, u"Titre"_qs, u"  "_qs);
    emit screen->ImageSuiteOui->Click();
    ASSERT_EQ(dialogs->messages.size(), 4u);
    // The half-typed planned date and the missing note date give the same message.
    for (int i : {0, 1}) {
        EXPECT_EQ(dialogs->messages[i].text, u"La date doit être renseignée");
        EXPECT_EQ(dialogs->messages[i].title, u"Enregistrement d'une Observation");
        EXPECT_EQ(dialogs->messages[i].icon, platform::MsgIcon::Critical);
    }
    EXPECT_EQ(dialogs->messages[2].text, u"Vous devez compléter les données");
    EXPECT_EQ(dialogs->messages[3].text, u"Vous devez compléter les données");
    // No refusal wrote anything, and the entry keeps what was typed.
    EXPECT_FALSE(exists(storage::subpath::ObservationNotes));
    EXPECT_EQ(screen->Titre->Text(), u"Titre");
}

TEST_F(NoteScreenTest, ANoteOpenedFromTheAgendaIsRewrittenInPlaceOrDeleted)
{
    writeTwoRetainedParcels();
    // The older of the two notes is recorded first, so it has number 1 but stands on row 2, below
    // the newer one.
    writeNote(2024, u"05/03/2024"_qs, u"Ancienne"_qs, u"Commandes");
    writeNote(2024, u"06/03/2024"_qs, u"Récente"_qs);
    K7_EnrObs *screen = open();
    // Opening the note has to replace this choice by the family of the note; if it lingered, the
    // save would write "Divers" over "Commandes".
    screen->OptionFamille[4]->setValue(true); // "Divers", before the note is opened
    screen->GridAgenda->setRow(2);
    screen->GridAgenda_DblClick();
    EXPECT_TRUE(screen->ModifyMode());
    EXPECT_EQ(screen->EditedNoteNo(), 1);
    EXPECT_EQ(screen->Titre->Text(), u"Ancienne");
    EXPECT_EQ(screen->Texto->Text(), u"Ancienne");

    // The save goes by the number kept when the note was opened. If it went by the current row, it
    // would overwrite "Récente".
    screen->GridAgenda->setRow(1); // moving in the grid changes nothing
    screen->Titre->setText(u"Ancienne, reçue"_qs);
    // Emptying the panel must not detach the open note or turn it into a new one: the counter
    // stays at 2.
    emit screen->Panel->CommandParc[4]->Click();
    emit screen->ImageSuiteOui->Click();
    EXPECT_EQ(counter(), 2);
    EXPECT_EQ(note(1).trimmed(Note::Title), u"Ancienne, reçue");
    EXPECT_EQ(note(1).trimmed(Note::Family), u"Commandes");
    EXPECT_EQ(note(2).trimmed(Note::Title), u"Récente");
    EXPECT_FALSE(screen->ModifyMode());

    // A family clicked while the note is open is the note's.
    screen->GridAgenda->setRow(2);
    screen->GridAgenda_DblClick();
    screen->OptionFamille[0]->setValue(true);
    emit screen->ImageSuiteOui->Click();
    EXPECT_EQ(note(1).trimmed(Note::Family), u"Agenda Travaux");

    // Delete: No (the default) keeps the note; Yes empties its record.
    screen->GridAgenda->setRow(1);
    // Keys 46 and 8 both ask for a deletion. No answer was prepared for this first question, so
    // the default applies and the note stays.
    screen->GridAgenda_KeyDown(46, 0);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"CONFIRMATION DE LA SUPPRESSION DE L'OBSERVATION ?");
    EXPECT_EQ(dialogs->messages[0].title, u"Suppression d'une Observation");
    EXPECT_EQ(dialogs->messages[0].defaultButton, 1);
    EXPECT_EQ(note(2).trimmed(Note::Title), u"Récente");
    screen->GridAgenda_KeyDown(40, 0); // another key asks nothing
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    screen->GridAgenda_KeyDown(8, 0);
    // Deletion fills the record with zeros and leaves it in its place, so the numbers of the other
    // notes still hold.
    EXPECT_EQ(note(2).bytes().left(Note::Length), QByteArray(Note::Length, '\0'));
    EXPECT_EQ(agendaColumn(screen, 4), QStringList{u"Ancienne, reçue"_qs});
    // The body file outlives the record it belonged to.
    EXPECT_TRUE(exists(u"Enreg/K7Obs2.rtf"));
    // Row 0 is the header and holds no note: the count stays at the two questions already asked.
    screen->GridAgenda->setRow(0);
    screen->GridAgenda_KeyDown(46, 0);
    EXPECT_EQ(dialogs->messages.size(), 2u);
}

TEST_F(NoteScreenTest, TheCalendarFillsTheDateBoxOfItsButton)
{
    K7_EnrObs *screen = open();
    // The calendar is shared by both date boxes, so it has to remember which button opened it.
    emit screen->CommandDate[1]->Click();
    EXPECT_TRUE(screen->FrameCalendrier->isVisible());
    screen->FrameCalendrier->MonthView_DateClick(QDate(2026, 12, 24));
    EXPECT_EQ(screen->MaskEdBoxDate[1]->Text(), u"24/12/2026");
    // The other box keeps its date: the day picked goes to one box only.
    EXPECT_EQ(screen->MaskEdBoxDate[0]->Text(), u"17/12/2026");
    EXPECT_FALSE(screen->FrameCalendrier->isVisible());
    // Opened again for box 0, the calendar must not carry over 24/12/2026 from its previous use.
    emit screen->CommandDate[0]->Click();
    screen->FrameCalendrier->CommandCalend_Click();
    EXPECT_EQ(screen->MaskEdBoxDate[0]->Text(), u"17/12/2026");
    EXPECT_FALSE(screen->FrameCalendrier->isVisible());
}

TEST_F(NoteScreenTest, BackFromAListEditorTheListsAreReadAgainAndTheTextsStay)
{
    int books = 0;
    // A plain widget takes the place of the address book and counts how often it is built.
    app::screens().add(u"K7_ProposTiers", [&] {
        ++books;
        return new QWidget;
    });
    K7_EnrObs *screen = open();
    screen->ComboEnr[0]->setText(u"Paul"_qs);
    screen->ComboEnr[4]->setText(u"Brouillard"_qs);
    // Image 9 belongs to the second third-party box, yet it asks for the common list "Tiers".
    screen->ImagePlus_Click(9); // as " Tiers 2": the third parties, the book left open
    EXPECT_EQ(books, 1);
    EXPECT_EQ(app::state().PickFieldName, u"Tiers");
    EXPECT_EQ(app::state().PickListName, u"Tiers");

    writePickList(storage::subpath::WeatherList, {u"Pluie"_qs});
    activate(screen);
    ASSERT_EQ(screen->ComboEnr[4]->ListCount(), 1);
    // "Brouillard" is not in the list read again, and still stays as the text of the box.
    EXPECT_EQ(screen->ComboEnr[4]->Text(), u"Brouillard");
    EXPECT_EQ(screen->ComboEnr[0]->Text(), u"Paul");
    // Taken away within the test, since the destructor of the fixture does not know this screen.
    app::screens().unload(u"K7_ProposTiers");
}

TEST_F(NoteScreenTest, OneStyleLabelIsFramedAtATime)
{
    K7_EnrObs *screen = open();
    EXPECT_EQ(screen->Texto->SelFontSize(), 10);
    emit screen->LabelGIS[0]->Click();
    // A second click on the same label does not switch the style off: the frame and the bold both
    // stay.
    emit screen->LabelGIS[0]->Click();
    EXPECT_EQ(screen->LabelGIS[0]->BorderStyle(), platform::Label::FixedSingle);
    EXPECT_TRUE(screen->Texto->SelBold());
    // Choosing another style replaces the first one in the text as well as in the frame, so bold
    // and italic do not add up.
    emit screen->LabelGIS[1]->Click();
    EXPECT_EQ(screen->LabelGIS[0]->BorderStyle(), platform::Label::NoBorder);
    EXPECT_EQ(screen->LabelGIS[1]->BorderStyle(), platform::Label::FixedSingle);
    EXPECT_FALSE(screen->Texto->SelBold());
    EXPECT_TRUE(screen->Texto->SelItalic());
    screen->Combo1->setListIndex(4);
    EXPECT_EQ(screen->Texto->SelFontSize(), 16);
    // Cancelling also clears the style, so the next note starts in plain text.
    emit screen->ImageSuiteNon->Click();
    EXPECT_EQ(screen->LabelGIS[1]->BorderStyle(), platform::Label::NoBorder);
    EXPECT_FALSE(screen->Texto->SelItalic());
}

TEST_F(NoteScreenTest, ACampaignStepEndsAModificationAndShowsTheOtherCampaign)
{
    // One note in each campaign, so that the agenda read after the step can hold only the other
    // one.
    writeNote(2024, u"05/03/2024"_qs, u"2024"_qs);
    writeNote(2023, u"05/03/2023"_qs, u"2023"_qs);
    K7_EnrObs *screen = open();
    screen->GridAgenda->setRow(1);
    screen->GridAgenda_DblClick();
    screen->LabelPrecSuiv_Click(0);
    // The open note belongs to the campaign just left; staying in modification would let a save
    // rewrite it from there.
    EXPECT_FALSE(screen->ModifyMode());
    EXPECT_EQ(screen->Titre->Text(), u"");
    EXPECT_EQ(agendaColumn(screen, 4), QStringList{u"2023"_qs});
}

TEST_F(NoteScreenTest, TheAgendaScreenHandsANoteOverToTheScreenClosedOrOpen)
{
    records::registerScreens();
    writeNote(2024, u"05/03/2024"_qs, u"Premier"_qs);
    writeNote(2023, u"05/03/2023"_qs, u"Second"_qs, u"Commandes");
    // The second note loses its body file but keeps its record, to try the opening of a note
    // without a text.
    QFile::remove(path(u"Enreg/K7Obs2.rtf"));
    // The number and the request are set before the screen exists, as the agenda does when it has
    // to open it.
    app::state().AgendaNoteNo = 1;
    app::state().AgendaRequest = 1;
    K7_EnrObs *screen = open();
    // Reading the request resets it, otherwise each return to the screen would load the note again
    // over what was typed.
    EXPECT_EQ(app::state().AgendaRequest, 0);
    EXPECT_TRUE(screen->ModifyMode());
    EXPECT_EQ(screen->Titre->Text(), u"Premier");
    EXPECT_EQ(screen->Texto->Text(), u"Premier");

    // Open: the request is taken when the screen comes back; a note
    // without a body file shows an empty body, not the previous one.
    app::state().AgendaNoteNo = 2;
    app::state().AgendaRequest = 1;
    activate(screen);
    EXPECT_EQ(app::state().AgendaRequest, 0);
    EXPECT_EQ(screen->EditedNoteNo(), 2);
    EXPECT_EQ(screen->Titre->Text(), u"Second");
    EXPECT_EQ(screen->Texto->Text(), u"");

    // Saved in 2024, the note of 2023 keeps its campaign, parcel and family.
    const storage::Record before = note(2);
    fill(screen, u"Second, revu"_qs, u"Reçu"_qs);
    emit screen->ImageSuiteOui->Click();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(note(2).trimmed(Note::Title), u"Second, revu");
    // The start of the record is compared byte by byte, so a change in its padding would show as
    // well as a change in a value.
    EXPECT_EQ(note(2).bytes().left(156), before.bytes().left(156));
    EXPECT_EQ(note(2).get(Note::Campaign), 2023);
    // The body file removed earlier is there again: rewriting a note writes its text whether or
    // not a file existed.
    EXPECT_TRUE(exists(u"Enreg/K7Obs2.rtf"));
}

TEST_F(NoteScreenTest, ClosingWritesTheSelection)
{
    writeTwoRetainedParcels();
    K7_EnrObs *screen = open();
    // The panel is emptied on screen only; the file still names two parcels until the screen is
    // closed.
    emit screen->Panel->CommandParc[4]->Click();
    app::screens().unload(K7_EnrObs::Name);
    EXPECT_EQ(fixture::selectionFile(), QStringList{});
}

TEST_F(NoteScreenTest, FromTheHomeScreenANotePlannedTodayIsListedOpenedAndRewritten)
{
    fixture::writeCropPlan(
        {planned(1, 1, u"Blé"_qs, u"2.00"_qs), planned(2, 1, u"Colza"_qs, u"3.00"_qs)});
    K7_EnrObs *screen = openFromHome<K7_EnrObs>(10);
    ASSERT_NE(screen, nullptr);
    // The selection starts empty on this path, so the crop has to be added, and Colza brings in
    // the parcel 002_001 alone.
    addCrop(screen->Panel, u"Colza"_qs);
    const QString today = app::state().WorkingDate;
    fill(screen, u"Traitement à prévoir"_qs, u"Charançons vus"_qs);
    screen->MaskEdBoxDate[1]->setText(today);
    screen->CheckAlert->setValue(platform::CheckBox::Checked);
    emit screen->ImageSuiteOui->Click();
    ASSERT_EQ(counter(), 1);
    EXPECT_EQ(note(1).trimmed(Note::ParcelKey), u"002_001");
    // Unloaded so that the agenda has to open the screen itself, and the text seen later comes
    // from the files and not from boxes left filled.
    app::screens().unload(K7_EnrObs::Name);

    // The note is due because it is planned for the working date and its alert is ticked.
    EXPECT_TRUE(home::noteDueToday());
    app::screens().find<home::Accueil>()->ImageCalendrier_Click();
    auto *agenda = app::screens().find<records::K7_ConsObs>();
    ASSERT_NE(agenda, nullptr);
    ASSERT_EQ(agenda->GridAgenda->TextMatrix(1, 4), u"Traitement à prévoir");
    agenda->GridAgenda->setRow(1);
    agenda->GridAgenda_DblClick();

    // The earlier pointer went with the unloaded screen, so the new one has to be looked up before
    // any use.
    screen = app::screens().find<K7_EnrObs>();
    ASSERT_NE(screen, nullptr);
    m_screen = screen;
    EXPECT_EQ(screen->Texto->Text(), u"Charançons vus");
    screen->Titre->setText(u"Traitement fait"_qs);
    screen->CheckAlert->setValue(platform::CheckBox::Unchecked);
    emit screen->ImageSuiteOui->Click();
    EXPECT_TRUE(dialogs->messages.empty());
    // Still one record: the note handed over by the agenda is rewritten and not added again.
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(note(1).trimmed(Note::Title), u"Traitement fait");
    EXPECT_EQ(note(1).trimmed(Note::ParcelKey), u"002_001");
    EXPECT_EQ(note(1).get(Note::AgendaAlert), 0);
    // The planned date is still today; clearing the alert is enough to make the note no longer
    // due.
    EXPECT_FALSE(home::noteDueToday());
}
