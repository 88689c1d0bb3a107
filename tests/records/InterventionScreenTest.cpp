/*
 * Drives the intervention entry screen through its controls and handlers, then checks what it
 * shows, which messages it raises and which records reach the data files. A test writes its crop
 * plan, selection, lists or equipment cards before it opens the screen, because the screen takes
 * them in on opening. Saving turns the entry boxes into one intervention record and one journal
 * entry per parcel of the panel. The state behind app::state() carries the list names, the family
 * and the campaign from screen to screen, so it is checked along with the boxes.
 */
#include "RecordScreenFixture.h"

#include "records/K7_EnrInter.h"

#include "app/DateBox.h"
#include "catalogues/Screens.h"
#include "home/Accueil.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/Screens.h"
#include "storage/FixtureWrites.h"
#include "support/TextEntry.h"

#include "platform/KeyTyping.h"

#include <QCoreApplication>
#include <QFile>

using records::K7_EnrInter;

namespace {

// Setting the name in the constructor covers a screen reached through openFromHome() as well as
// one reached through open().
class InterventionScreenTest : public RecordScreenTest {
protected:
    // Unloaded at the end however it was opened.
    InterventionScreenTest() { m_name = K7_EnrInter::Name.toString(); }
    // This member hides the base class template of the same name, which is why the call below has
    // to be qualified.
    K7_EnrInter *open() { return RecordScreenTest::open<K7_EnrInter>(); }
};

} // namespace

TEST_F(InterventionScreenTest, OpensWithItsListsFilledAndNothingChosen)
{
    // The selection names a parcel by its two numbers, each padded to three digits: planned(1, 1)
    // is found through 001_001.
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs)});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs});
    writePickList(storage::subpath::CropStageList, {u"Levée"_qs, u"Epiaison"_qs});
    writePickList(storage::subpath::TemperatureList, {u"-5"_qs});
    // Only the last of the three may be listed: Coop is of another kind, and the name marked @@@
    // is left out although its kind is the right one.
    writeThirdParties({{u"Fournisseur"_qs, u"Coop"_qs},
                       {u"Prescript"_qs, u"@@@Ancien"_qs},
                       {u"Prescript"_qs, u"Agro Conseil"_qs}});
    K7_EnrInter *screen = open();

    EXPECT_TRUE(screen->Caption().endsWith(u"Interventions   GAEC du Pré"));
    EXPECT_EQ(control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->Text(), u"17/12/2026");
    EXPECT_FALSE(screen->FrameCalendrier->isVisible());
    auto *stages = control<platform::ComboBox>(u"ComboEnr(2)"_qs);
    EXPECT_EQ(stages->ListCount(), 2);
    // A filled list starts with no line chosen, so that a save cannot take a first line nobody
    // picked.
    EXPECT_EQ(stages->ListIndex(), -1);
    EXPECT_EQ(control<platform::ComboBox>(u"ComboEnr(5)"_qs)->List(0), u"-5");
    auto *prescribers = control<platform::ComboBox>(u"ComboEnr(1)"_qs);
    ASSERT_EQ(prescribers->ListCount(), 1);
    EXPECT_EQ(prescribers->List(0), u"Agro Conseil");
    // The item data is the place of the record in the address book, counted from 1 over the
    // records left out too: the only name listed is the third one written.
    EXPECT_EQ(prescribers->ItemData(0), 3);
    EXPECT_EQ(prescribers->Text(), u"");
    // -1 means that no family is chosen; 0 cannot serve, being the index of the first option.
    EXPECT_EQ(screen->ChosenFamily(), -1);
    for (int index = 0; index < 8; ++index)
        EXPECT_FALSE(screen->OptionMatos[index]->Value());
    // The surface box opens on the total of the retained parcels, here the one parcel of 2.00.
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"2.00");
    EXPECT_EQ(control<platform::ComboBox>(u"ComboHeure"_qs)->List(0), u"06:00");
    EXPECT_EQ(control<platform::ComboBox>(u"ComboHeure"_qs)->List(47), u"05:30");
}

// The prescribers are read to the last whole record of the address book,
// whatever its counter says: four records and no counter list both live
// prescribers, as a counter short of them does; a torn last record is left.
TEST_F(InterventionScreenTest, ThePrescribersAreReadToTheLastWholeRecordOfTheAddressBook)
{
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs)});
    writeThirdParties({{u"Prescript"_qs, u"Agro Conseil"_qs},
                       {u"Fournisseur"_qs, u"Coop"_qs},
                       {u"Prescript"_qs, u"@@@Ancien"_qs},
                       {u"Prescript"_qs, u"Chambre d'agriculture"_qs}});
    {
        const storage::FixtureWriteScope fixtureWrites;
        QFile book(path(storage::subpath::ThirdParties));
        ASSERT_TRUE(book.open(QIODevice::Append));
        // These bytes make the file longer than its four whole records without completing a fifth,
        // so a reader that rounded the count up would meet a torn one.
        book.write(QByteArray(100, 'P'));
    }
    // The empty optional takes the counter file away, and 2 writes a count below the four records
    // of the book. Both rounds expect the same list.
    for (const std::optional<int> counter : {std::optional<int>(), std::optional<int>(2)}) {
        SCOPED_TRACE(counter ? "counter 2" : "no counter");
        const storage::FixtureWriteScope fixtureWrites;
        if (counter)
            storage::writeCount(storage::subpath::ThirdPartyCounter, *counter);
        else
            ASSERT_TRUE(QFile::remove(path(storage::subpath::ThirdPartyCounter)));
        open();
        auto *prescribers = control<platform::ComboBox>(u"ComboEnr(1)"_qs);
        ASSERT_EQ(prescribers->ListCount(), 2);
        EXPECT_EQ(prescribers->List(0), u"Agro Conseil");
        EXPECT_EQ(prescribers->List(1), u"Chambre d'agriculture");
        // Item data 4 proves that the reading went past a counter of 2 and that the skipped
        // records still count in the numbering.
        EXPECT_EQ(prescribers->ItemData(1), 4);
        // Unloaded within the loop, so that the next round opens a new screen and fills its list
        // from the files as they are then.
        app::screens().unload(K7_EnrInter::Name);
    }
}

TEST_F(InterventionScreenTest, TheCatalogueOpenerWantsAFamilyAndAFamilyWantsImplements)
{
    K7_EnrInter *screen = open();
    // A value set beforehand, to show that the refused click below leaves the list name as it was.
    app::state().PickListName = u"PropEnrSol"_qs;
    // Image 8 opens the catalogue of the chosen family. With no family it has nothing to open, so
    // it beeps and shows a message instead.
    screen->ImagePlus_Click(8);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Vous devez choisir un type d'Intervention");
    EXPECT_EQ(dialogs->messages[0].title, u"Liste des Interventions");
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_EQ(app::state().PickListName, u"PropEnrSol");

    screen->OptionMatos[1]->setValue(true); // "Sol": nothing in its catalogue
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text, u"Rien dans le fichier Sol");
    EXPECT_EQ(dialogs->messages[1].title, u"Enregistrement d'une Intervention");
    // The message about the empty catalogue does not undo the choice: the index, the family word
    // in the state and the caption of the frame all follow the option.
    EXPECT_EQ(screen->ChosenFamily(), 1);
    EXPECT_EQ(app::state().CurrentFamily, u"Sol");
    EXPECT_EQ(screen->FrameInter->Caption(), u"Liste des Interventions - Sol");

    // The catalogue screens are registered before the click, so that find() can return the one the
    // click opens.
    catalogues::registerScreens();
    screen->ImagePlus_Click(1);
    // The image of the prescriber list tells the address book what to offer through two words in
    // the state, one for the field and one for the list.
    EXPECT_EQ(app::state().PickFieldName, u"Prescript");
    EXPECT_EQ(app::state().PickListName, u"PropTiers");
    EXPECT_NE(app::screens().find(u"K7_ProposTiers"), nullptr);
}

TEST_F(InterventionScreenTest, ComingBackFromAnEditorKeepsWhatWasTyped)
{
    writePickList(storage::subpath::CropStageList, {u"Levée"_qs});
    K7_EnrInter *screen = open();
    type(u"TextEnr(0)"_qs, u"Hersage"_qs);
    type(u"TextNb(0)"_qs, u"35.00"_qs);
    screen->TextObs->setText(u"sol humide"_qs);
    control<platform::ComboBox>(u"ComboEnr(3)"_qs)->setText(u"Frais"_qs);
    screen->ImagePlus_Click(2);
    EXPECT_EQ(app::state().PickListName, u"PropEnrStade");
    // The list file is changed behind the open screen, as an editor would do it, and activate()
    // plays the return to the screen.
    writePickList(storage::subpath::CropStageList, {u"Levée"_qs, u"Tallage"_qs});
    activate(screen);

    auto *stages = control<platform::ComboBox>(u"ComboEnr(2)"_qs);
    // Two lines and not three: the list is emptied before it is read again, otherwise "Levée"
    // would appear twice.
    EXPECT_EQ(stages->ListCount(), 2);
    EXPECT_EQ(stages->ListIndex(), -1);
    // A text typed into a combo box belongs to no line of its list, so the refill has to put it
    // back or leave it alone.
    EXPECT_EQ(control<platform::ComboBox>(u"ComboEnr(3)"_qs)->Text(), u"Frais");
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"Hersage");
    EXPECT_EQ(text(u"TextNb(0)"_qs), u"35.00");
    EXPECT_EQ(screen->TextObs->Text(), u"sol humide");

    // Back from an equipment catalogue the entry starts afresh, once.
    writeSowingImplement();
    screen->OptionMatos[2]->setValue(true);
    type(u"TextEnr(0)"_qs, u"Semis direct"_qs);
    catalogues::registerScreens();
    screen->ImagePlus_Click(8);
    // The word "Liste" marks the trip to an equipment catalogue. The click has already emptied the
    // entry, and the return empties it once more.
    EXPECT_EQ(app::state().PickListName, u"Liste");
    EXPECT_NE(app::screens().find(u"K7_ProposMatSemis"), nullptr);
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    // Typed again, to tell the emptying done on return from the one already done by the click.
    type(u"TextEnr(0)"_qs, u"Semis direct"_qs);
    activate(screen);
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    // The mark is cleared on the first return, so the next activation is an ordinary one and keeps
    // what was typed.
    EXPECT_EQ(app::state().PickListName, u"");
    type(u"TextEnr(0)"_qs, u"Semis direct"_qs);
    activate(screen);
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"Semis direct");
}

TEST_F(InterventionScreenTest, TheCampaignStepReloadsThePanelAndEmptiesTheEntry)
{
    // The same parcel is planned in two campaigns, so the single key 001_001 leads to Blé and 2.00
    // before the step, and to Orge and 4.00 after it.
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs),
                            planned(1, 1, u"Orge"_qs, u"4.00"_qs, QString(), 2023)});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs});
    writeSowingImplement();
    K7_EnrInter *screen = open();
    screen->OptionMatos[2]->setValue(true);
    type(u"TextEnr(0)"_qs, u"Semoir"_qs);
    // A date other than the one the box opens with, so that a reset of the box would show.
    control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->setText(u"02/03/2024"_qs);

    // Label 0 steps one campaign back, and the new year goes both to the caption and to the shared
    // state.
    emit screen->LabelPrecSuiv[0]->Click();
    EXPECT_EQ(screen->LabelCampagne->Caption(), u"2023");
    EXPECT_EQ(app::state().CurrentCampaign, 2023);
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"4.00");
    EXPECT_EQ(screen->Panel->model().rows()[0].cells[4], u"Orge");
    EXPECT_EQ(control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->Text(), u"02/03/2024");
    // The step empties the entry but not its setting: the date, the family and the list of its
    // implements stay.
    EXPECT_EQ(screen->ChosenFamily(), 2);
    EXPECT_EQ(screen->GridInter->TextMatrix(1, 1), u"Semoir");
}

TEST_F(InterventionScreenTest, APickWithoutSurfaceIsRefusedAndASaveWithoutParcelToo)
{
    writeSowingImplement();
    K7_EnrInter *screen = open();
    screen->OptionMatos[2]->setValue(true);
    // Row 0 of the grid is the header, so the first implement is on row 1.
    screen->GridInter->setRow(1);
    // No selection was written, so there is no surface to work out times and costs from. The pick
    // is refused before any box is filled.
    screen->GridInter_DblClick();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Pas de Parcelle en cours");
    EXPECT_EQ(dialogs->messages[0].title, u"Liste des Interventions");
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");

    type(u"TextEnr(0)"_qs, u"Semoir"_qs);
    // A surface typed by hand does not stand in for a parcel. The save is refused with the same
    // text as the pick, under the title of the save.
    type(u"TextNb(3)"_qs, u"3.5"_qs);
    screen->ImageSuiteOui_Click();
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text, u"Pas de Parcelle en cours");
    EXPECT_EQ(dialogs->messages[1].title, u"Enregistrement d'une Intervention");
    // The refusal comes before any writing: the file is not even created.
    EXPECT_FALSE(exists(storage::subpath::Interventions));
}

TEST_F(InterventionScreenTest, TheSurfaceColumnIsThatOfTheTotalLastTaken)
{
    // Each parcel has two surfaces, swapped between the parcels. Both columns add up to 5.00, so
    // the total cannot tell them apart and only the saved records show which column was used.
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"3.00"_qs, u"2.00"_qs),
                            planned(1, 2, u"Blé"_qs, u"2.00"_qs, u"3.00"_qs)});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs, u"001_002"_qs});
    K7_EnrInter *screen = open();
    // The text is typed again at each call because a save empties the entry.
    const auto save = [&] {
        type(u"TextEnr(0)"_qs, u"Roulage"_qs);
        screen->ImageSuiteOui_Click();
    };
    // Each save writes one record per parcel, so the first save gives records 1 and 2, and the
    // second gives 3 and 4.
    const auto surfaces = [&](int first) {
        const storage::RecordFile inter(storage::subpath::Interventions, records::InterventionRecord::SlotLength);
        return QStringList{inter.read(first).get(records::InterventionRecord::Work.Surface).trimmed(),
                           inter.read(first + 1).get(records::InterventionRecord::Work.Surface).trimmed()};
    };
    save();
    EXPECT_EQ(surfaces(1), (QStringList{u"3.00"_qs, u"2.00"_qs}));
    // Before this double-click the first column is the one saved; taking total 2 switches the
    // records to the second column.
    screen->Panel->TextSupTot_DblClick(2);
    save();
    EXPECT_EQ(surfaces(3), (QStringList{u"2.00"_qs, u"3.00"_qs}));
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(InterventionScreenTest, FromTheHomeScreenTwoParcelsOfACropGetTheirOwnTimesAndCosts)
{
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs), planned(1, 2, u"Orge"_qs, u"1.00"_qs),
                            planned(2, 1, u"Blé"_qs, u"3.00"_qs)});
    writeSowingImplement();
    // The way through the home screen also covers the opening of the screen by its button, which a
    // plain open() leaves out.
    K7_EnrInter *screen = openFromHome<K7_EnrInter>(4);
    ASSERT_NE(screen, nullptr);

    addCrop(screen->Panel, u"Blé"_qs);
    ASSERT_EQ(screen->Panel->model().rows().size(), 2u);
    // Only the two parcels of Blé are taken: 2.00 + 3.00 = 5.00. The parcel of Orge stays out.
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"5.00");

    screen->OptionMatos[2]->setValue(true); // "Semis"
    screen->GridInter->setRow(1);
    screen->GridInter_DblClick();
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"Semoir");
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"JD 6120");
    // The implement gives 2 h 30 and 100.00 for the 5.00 ha together, that is 30 minutes and 20.00
    // per hectare.
    EXPECT_EQ(text(u"TextNbEnrTps(2)"_qs), u"2");
    EXPECT_EQ(text(u"TextNbEnrTps(3)"_qs), u"30");
    EXPECT_EQ(text(u"TextNb(2)"_qs), u"100.00");
    control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->setText(u"05/10/2024"_qs);
    // The signal is emitted instead of calling the handler, so the test also fails if the image is
    // not connected to it.
    emit screen->ImageSuiteOui->Click();
    EXPECT_TRUE(dialogs->messages.empty());

    using R = records::InterventionRecord;
    using J = records::JournalEntry;
    const storage::RecordFile inter(storage::subpath::Interventions, R::SlotLength);
    const storage::RecordFile journal(storage::subpath::Journal, J::SlotLength);
    // The totals are shared out by surface. For 2.00 ha: 2 x 30 = 60 minutes, stored as 1 h 0, and
    // 2 x 20.00 = 40.00. For 3.00 ha: 90 minutes, stored as 1 h 30, and 60.00.
    const struct {
        const char *key, *surface;
        qint16 hours, minutes;
        const char *cost;
    } expected[] = {{"001_001", "2.00", 1, 0, "40.00"}, {"002_001", "3.00", 1, 30, "60.00"}};
    for (int i = 0; i < 2; ++i) {
        const storage::Record record = inter.read(i + 1);
        const storage::Record entry = journal.read(i + 1);
        // The record and its journal entry point to each other by number. Both files start empty
        // here, so the two numbers are equal.
        EXPECT_EQ(record.get(R::Head.Link), i + 1);
        EXPECT_EQ(entry.get(J::Link), i + 1);
        EXPECT_EQ(entry.get(J::Kind).trimmed(), u"Inter");
        EXPECT_EQ(entry.get(J::Type).trimmed(), u"Semis");
        EXPECT_EQ(record.get(R::Head.ParcelKey).trimmed(), QString::fromUtf8(expected[i].key));
        EXPECT_EQ(record.get(R::Work.Surface).trimmed(), QString::fromUtf8(expected[i].surface));
        EXPECT_EQ(entry.get(J::Surface).trimmed(), QString::fromUtf8(expected[i].surface));
        EXPECT_EQ(record.get(R::Work.TotalHours), expected[i].hours);
        EXPECT_EQ(record.get(R::Work.TotalMinutes), expected[i].minutes);
        EXPECT_EQ(record.get(R::Work.Cost).trimmed(), QString::fromUtf8(expected[i].cost));
    }
    EXPECT_EQ(storage::readCount(storage::subpath::InterventionCounter), 2);
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), 2);
    // A save empties the entry but keeps the date, the parcels and their total, ready for the next
    // intervention on the same ground.
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    EXPECT_EQ(text(u"TextNbEnrTps(2)"_qs), u"");
    EXPECT_EQ(control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->Text(), u"05/10/2024");
    EXPECT_EQ(screen->Panel->model().rows().size(), 2u);
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"5.00");
    // The fixture is given only the name of the intervention screen, so the home screen opened on
    // the way is unloaded here.
    app::screens().unload(home::Accueil::Name);
}

TEST_F(InterventionScreenTest, EntryBoxesFilterTheirKeysAndCancelKeepsTheContext)
{
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs)});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs});
    writeSowingImplement();
    K7_EnrInter *screen = open();
    screen->OptionMatos[2]->setValue(true);

    auto *cost = control<platform::TextBox>(u"TextNb(0)"_qs);
    typeText(cost, u"12,5"_qs);
    // The comma is turned into a point as it is typed.
    EXPECT_EQ(cost->Text(), u"12.5");
    typeText(cost, u"x"_qs);
    // After the letter the box is empty: the amount that stood there is gone too.
    EXPECT_EQ(cost->Text(), u"");
    auto *hours = control<platform::TextBox>(u"TextNbEnrTps(2)"_qs);
    typeText(hours, u"3"_qs);
    pressKey(hours, Qt::Key_Return, u"\r"_qs);
    EXPECT_EQ(hours->Text(), u"");

    type(u"TextNbEnrTps(3)"_qs, u"75"_qs);
    // The range is checked when the box is left, not key by key. 75 exceeds the 59 minutes an hour
    // can hold, so the box is emptied with a beep, the only one up to this point.
    screen->TextNbEnrTps_LostFocus(3);
    EXPECT_EQ(text(u"TextNbEnrTps(3)"_qs), u"");
    EXPECT_EQ(dialogs->beeps, 1);

    auto *date = control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs);
    pressKey(date, Qt::Key_Backspace, u"\b"_qs);
    // One Backspace empties the whole date, not just its last digit, and leaves the blank mask.
    EXPECT_EQ(date->Text(), u"__/__/____");
    emit screen->CommandDate->Click();
    EXPECT_TRUE(screen->FrameCalendrier->isVisible());
    screen->FrameCalendrier->MonthViewCommand_Click(); // "Date du Jour"
    EXPECT_EQ(date->Text(), u"17/12/2026");
    EXPECT_FALSE(screen->FrameCalendrier->isVisible());

    type(u"TextEnr(0)"_qs, u"Semoir"_qs);
    type(u"TextNb(1)"_qs, u"20.00"_qs);
    screen->TextObs->setText(u"RAS"_qs);
    emit screen->ImageSuiteNon->Click();
    // Cancelling empties what was typed, remarks included, and leaves the rest: surface total,
    // date, family, list of implements and parcels.
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    EXPECT_EQ(text(u"TextNb(1)"_qs), u"");
    EXPECT_EQ(screen->TextObs->Text(), u"");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"2.00");
    EXPECT_EQ(control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->Text(), u"17/12/2026");
    EXPECT_EQ(screen->ChosenFamily(), 2);
    EXPECT_EQ(screen->GridInter->TextMatrix(1, 1), u"Semoir");
    EXPECT_TRUE(screen->Panel->model().hasParcels());
}

TEST_F(InterventionScreenTest, IrrigationCountsQuantitiesInPlaceOfTimes)
{
    fixture::writeCropPlan({planned(1, 1, u"Maïs"_qs, u"2.50"_qs)});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs});
    using E = catalogues::EquipmentRecord;
    // The card holds values per hectare: 30 as the quantity and 15.00 as the cost, to be
    // multiplied by the 2.50 ha of the parcel.
    storage::Record card(E::SlotLength);
    card.set(E::MatosText[0], u"Enrouleur");
    card.set(E::MatosNb[0], u"0.50");
    card.set(E::MatosNb[1], u"30");
    card.set(E::MatosNb[2], u"15.00");
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(storage::RecordFile(storage::subpath::IrrigationEquipmentCards, E::SlotLength).write(1, card));
        // The name list leads from the name shown in the grid to the number of its card, so the
        // two files have to agree on 1.
        ASSERT_TRUE(storage::writeNameList(storage::subpath::IrrigationEquipmentNames, {{u"Enrouleur"_qs, 1}}));
    }
    K7_EnrInter *screen = open();

    screen->OptionMatos[5]->setValue(true);
    // Irrigation counts a quantity, so the grid renames one column, folds another to width 0, and
    // the quantity boxes replace the time boxes.
    EXPECT_EQ(screen->GridInter->TextMatrix(0, 4), u"Qté/Ha");
    EXPECT_EQ(screen->GridInter->ColWidth(3), 0);
    // isHidden() tells whether the box itself was hidden, while isVisible() would also depend on
    // the windows around it.
    EXPECT_FALSE(control<platform::TextBox>(u"TextNb(4)"_qs)->isHidden());
    EXPECT_TRUE(control<platform::TextBox>(u"TextNbEnrTps(0)"_qs)->isHidden());
    screen->GridInter->setRow(1);
    screen->GridInter_DblClick();
    EXPECT_EQ(text(u"TextNb(4)"_qs), u"30");
    // 30 x 2.50 = 75.00 for the quantity and 15.00 x 2.50 = 37.50 for the cost.
    EXPECT_EQ(text(u"TextNb(5)"_qs), u"75.00");
    EXPECT_EQ(text(u"TextNb(2)"_qs), u"37.50");

    control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->setText(u"01/07/2024"_qs);
    screen->ImageSuiteOui_Click();
    using W = records::WorkBlock;
    const W &w = records::InterventionRecord::Work;
    const storage::Record record =
        storage::RecordFile(storage::subpath::Interventions, records::InterventionRecord::SlotLength).read(1);
    // The record has no quantity fields of its own here: the hours fields take 30 per hectare and
    // 75 in total, and the minutes stay 0. A reader must look at the family to know which of the
    // two it has.
    EXPECT_EQ((std::array{record.get(w.HoursPerHa), record.get(w.MinutesPerHa),
                          record.get(w.TotalHours), record.get(w.TotalMinutes)}),
              (std::array<qint16, 4>{30, 0, 75, 0}));
    EXPECT_EQ(record.get(records::InterventionRecord::Family).trimmed(), u"Irrigation");

    screen->OptionMatos[0]->setValue(true); // back to a time family
    EXPECT_TRUE(control<platform::TextBox>(u"TextNb(4)"_qs)->isHidden());
    EXPECT_FALSE(control<platform::TextBox>(u"TextNbEnrTps(0)"_qs)->isHidden());
}

TEST_F(InterventionScreenTest, ClosingWritesTheSelectionAfterClosingTheJournalIndex)
{
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs), planned(1, 2, u"Blé"_qs, u"3.00"_qs)});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_002"_qs});
    // A bare form under the name of the journal index is enough, as the test only asks whether
    // closing the screen takes it away.
    app::screens().add(u"K7_ConsJournal", [] { return new platform::Form; });
    K7_EnrInter *screen = open();
    app::screens().show(u"K7_ConsJournal");
    // The second parcel of Blé is already retained, so adding the crop must bring in the first one
    // only.
    screen->Panel->model().addCrop(u"Blé"_qs);
    screen->close();
    EXPECT_EQ(app::screens().find(u"K7_ConsJournal"), nullptr);
    // The line read from the file goes back as it was, and the added parcel follows with its crop
    // code, padded with spaces. A missing file would read as an empty list and fail the
    // comparison.
    EXPECT_EQ(storage::readLineFile(storage::subpath::SelectionFile).value_or(QStringList{}),
              (QStringList{u"001_002"_qs, u"001_001 BTH       "_qs}));
}

TEST_F(InterventionScreenTest, WhateverThePathNoBoxTakesWhatItsFieldCannotHold)
{
    using R = records::InterventionRecord;
    K7_EnrInter *screen = open();
    // Quotes and œ are kept while the emoji is dropped, whichever way the text gets in.
    // Windows-1252 has a code for œ but none for the emoji.
    EXPECT_EQ(enteredByEachPath(screen->TextEnr[0], u"Labour \"profond\" œ😀"_qs),
              forEachPath(u"Labour \"profond\" œ"_qs));
    // The text tried is one character longer than the field, so a box without a limit would let
    // through more than the record can store.
    EXPECT_LE(longestEntered(screen->TextNb[records::box::CostPerHa], QString(R::Work.CostPerHa.width + 1, u'9')),
              R::Work.CostPerHa.width);
    // An editable combo box takes its text through its inner line edit, so the same filter has to
    // be set there.
    EXPECT_EQ(enteredByEachPath(screen->ComboEnr[2]->lineEdit(), u"中"_qs), forEachPath(QString()));
}
