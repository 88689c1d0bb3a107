/*
 * Drives the harvest entry screen as a user would and checks its boxes, its dialogs and the files
 * it writes. A test first writes the crop plan, the selection, the equipment and the complements,
 * because the screen reads them when it opens. It then types into controls found by name, calls or
 * emits the matching handlers, and queues dialog answers before the click that needs them. Parcels
 * kept in the panel give the surface, the surface gives the totals, and the save picture turns the
 * result into records for each parcel.
 */
#include "RecordScreenFixture.h"

#include "catalogues/ComplementRecord.h"
#include "cropplan/CropPlanFile.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "records/HarvestRecord.h"
#include "records/JournalEntry.h"
#include "records/K7_EnrRecolte.h"
#include "storage/FixtureWrites.h"
#include "support/WriteFaultSweep.h"

#include <QTest>

using records::K7_EnrRecolte;

namespace {

class HarvestScreenTest : public RecordScreenTest {
protected:
    // The name is set before open() is called, since the inherited helpers work from m_name.
    HarvestScreenTest() { m_name = K7_EnrRecolte::Name.toString(); }

    K7_EnrRecolte *open() { return RecordScreenTest::open<K7_EnrRecolte>(); }

    // The combine, 1 h 30/ha is not asked: 0 h 30/ha at 40.00/h and 20.00/ha.
    void writeCombine()
    {
        writeImplement(u"Récolte", storage::subpath::HarvestEquipmentCards, storage::subpath::HarvestEquipmentNames,
                       u"Moissonneuse"_qs);
    }

    static void writeComplement(int number, const QString &title, const QString &perUnit,
                                const QString &perHa)
    {
        // Writes the record but not the list of names. A test that wants to see the complement in
        // the grid also has to write ComplementNames with the same number.
        const storage::FixtureWriteScope fixtureWrites;
        using C = catalogues::ComplementRecord;
        storage::Record record(C::SlotLength);
        record.set(C::Title, title);
        record.set(C::Origin, u"Coop");
        record.set(C::AmountPerUnit, perUnit);
        record.set(C::AmountPerHectare, perHa);
        record.set(C::Observation, u"");
        // A fatal assertion leaves this function alone, and the calling test goes on after it.
        ASSERT_TRUE(storage::RecordFile(storage::subpath::Complements, C::SlotLength).write(number, record));
    }

    static void pick(platform::FlexGrid *grid, int row, void (K7_EnrRecolte::*handler)(),
                     K7_EnrRecolte *screen)
    {
        // The row has to be set first, because the handler gets no argument and takes the line
        // from the grid's current row.
        grid->setRow(row);
        (screen->*handler)();
    }
};

} // namespace

TEST_F(HarvestScreenTest, OpensOnTheFirstParcelsCropAndSaysWhenNoEquipmentIsListed)
{
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs), planned(1, 2, u"Orge"_qs, u"1.50"_qs)});
    // The selection lists the Orge parcel first, yet the screen opens with Blé: the first parcel
    // is the first in the crop plan, not in this file. The surface is the sum of both, 2.00 + 1.50
    // = 3.50.
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_002"_qs, u"001_001"_qs});
    writePickList(storage::subpath::QualityMark2List, {u"A"_qs, u"B"_qs});
    K7_EnrRecolte *screen = open();

    EXPECT_TRUE(screen->Caption().endsWith(u"Enregistrements - Récoltes   GAEC du Pré"));
    EXPECT_EQ(app::state().CurrentFamily, u"Récolte");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"3.50");
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"Blé");
    EXPECT_EQ(control<platform::ComboBox>(u"ComboEnr(9)"_qs)->ListCount(), 2);
    // No equipment was written for this test, and that is what brings up the message on opening.
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Rien dans le fichier Matériels de Récolte");
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement d'une Récolte");
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Critical);

    // "Vider" empties the surface and the harvest fields, the straw price stays.
    type(u"TextNbPxUnit(1)"_qs, u"3"_qs);
    type(u"TextNb(4)"_qs, u"40"_qs);
    type(u"TextNb(9)"_qs, u"15"_qs);
    emit screen->Panel->CommandParc[4]->Click();
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"");
    EXPECT_EQ(text(u"TextNb(4)"_qs), u"");
    EXPECT_EQ(text(u"TextNb(9)"_qs), u"");
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    EXPECT_EQ(text(u"TextNbPxUnit(1)"_qs), u"3");

    // The crop and the surface are empty too at this point, but the missing parcel is what the
    // user is told about.
    emit screen->ImageSuiteOui->Click();
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text, u"Pas de Parcelle en cours");
    EXPECT_EQ(dialogs->messages[1].title, u"Enregistrement Récolte");
    EXPECT_FALSE(exists(u"Enreg/K7Recoltes.fic"));
}

TEST_F(HarvestScreenTest, TheSurfaceRulesFollowThePanelAndTheBoxes)
{
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs), planned(1, 2, u"Blé"_qs, u"0.50"_qs)});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs, u"001_002"_qs});
    writeCombine();
    writeComplement(1, u"Prime"_qs, u"3.00"_qs, u""_qs);
    // A number past the record file names no complement.
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeNameList(storage::subpath::ComplementNames, {{u"Prime"_qs, 1}, {u"Perdu"_qs, 7}});
    }
    K7_EnrRecolte *screen = open();
    EXPECT_TRUE(dialogs->messages.empty());

    type(u"TextNbPxUnit(0)"_qs, u"15"_qs);
    type(u"TextNb(4)"_qs, u"40"_qs);
    // Typing alone computes nothing; the totals come when the box is left. The surface is 2.00 +
    // 0.50 = 2.50, so 40 per hectare gives 100.00, worth 1500.00 at 15.
    screen->TextNb_LostFocus(4);
    EXPECT_EQ(text(u"TextNb(5)"_qs), u"100.00");
    EXPECT_EQ(text(u"TextNbTot(1)"_qs), u"1500.00");
    emit screen->CommandCompl->Click();
    EXPECT_TRUE(screen->FrameCompl->isVisibleTo(screen));
    // Two rows are the heading and one complement: "Perdu" points to number 7, past the end of the
    // record file, and is left out.
    EXPECT_EQ(screen->GridCompl->Rows(), 2);
    EXPECT_EQ(screen->GridCompl->TextMatrix(1, 3), u"3.00");
    pick(screen->GridCompl, 1, &K7_EnrRecolte::GridCompl_DblClick, screen);
    EXPECT_FALSE(screen->FrameCompl->isVisibleTo(screen));
    // The amount per unit times the surface: 3.00 x 2.50 = 7.50, repeated in the overall total
    // because it is the one line so far.
    EXPECT_EQ(screen->GridCompl2->TextMatrix(1, 5), u"7.50");
    EXPECT_EQ(text(u"TextNbTot(8)"_qs), u"7.50");

    // Six lines at most; a removal key empties the first line.
    for (int taken = 2; taken <= 6; ++taken) {
        emit screen->CommandCompl->Click();
        pick(screen->GridCompl, 1, &K7_EnrRecolte::GridCompl_DblClick, screen);
    }
    // The heading row counts too, so seven rows hold the six complements allowed.
    EXPECT_EQ(screen->GridCompl2->Rows(), 7);
    emit screen->CommandCompl->Click();
    pick(screen->GridCompl, 1, &K7_EnrRecolte::GridCompl_DblClick, screen);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Une récolte compte au plus six compléments");
    EXPECT_EQ(screen->GridCompl2->Rows(), 7);
    emit screen->Image1->Click();
    EXPECT_FALSE(screen->FrameCompl->isVisibleTo(screen));
    // Goes from the last line up, because removing a line shortens the grid and would shift the
    // numbers of those after it.
    for (int line = 6; line >= 2; --line) {
        screen->GridCompl2->setRow(line);
        screen->GridCompl2_KeyDown(46, 0);
    }
    EXPECT_EQ(screen->GridCompl2->Rows(), 2);
    // Six lines of 7.50 less five leave 7.5, without the second decimal, as a removal writes this
    // partial sum unformatted.
    EXPECT_EQ(text(u"TextNbTot(6)"_qs), u"7.5");

    // Removing a row takes its area off the surface as typed (not the new
    // cultivated total, as on the charge screen), which empties what depended on it.
    type(u"TextNb(3)"_qs, u"3"_qs);
    screen->Panel->GridParcCamp->setRow(2);
    screen->Panel->GridParcCamp_KeyDown(46, 0);
    // 3 less the 0.50 of the removed parcel gives 2.50, where the parcel still in the panel would
    // give 2.00.
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"2.50");
    EXPECT_EQ(text(u"TextNb(4)"_qs), u"");
    EXPECT_EQ(text(u"TextNbTot(1)"_qs), u"");
    EXPECT_EQ(screen->GridCompl2->TextMatrix(1, 1), u"");
    EXPECT_EQ(text(u"TextNbPxUnit(0)"_qs), u"15");

    // The equipment's time follows the surface left: 2.50 ha at 0 h 30/ha.
    pick(screen->GridInter, 1, &K7_EnrRecolte::GridInter_DblClick, screen);
    EXPECT_EQ(text(u"TextMatos"_qs), u"Moissonneuse");
    EXPECT_EQ(text(u"TextNbEnrTps(2)"_qs), u"1");
    EXPECT_EQ(text(u"TextNbEnrTps(3)"_qs), u"15");
    EXPECT_TRUE(control<platform::TextBox>(u"TextNb(3)"_qs)->isEnabled());
    type(u"TextNb(3)"_qs, u"3"_qs);
    // Leaving the box formats the surface and redoes the time and the cost: 30 minutes x 3 is 1 h
    // 30, and 20.00 x 3 is 60.00.
    screen->TextNb_LostFocus(3);
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"3.00");
    EXPECT_EQ(text(u"TextNbEnrTps(3)"_qs), u"30");
    EXPECT_EQ(text(u"TextNb(2)"_qs), u"60.00");
}

TEST_F(HarvestScreenTest, ActivationActsOnceOnTheListTagAndKeepsTheTexts)
{
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs)});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs});
    writePickList(storage::subpath::HarvestTypeList, {u"Moisson"_qs});
    writeCombine();
    K7_EnrRecolte *screen = open();
    // This local variable hides the fixture's type() helper for the rest of the test, so texts are
    // set through the controls from here on.
    auto *type = control<platform::ComboBox>(u"ComboEnr(1)"_qs);
    type->setText(u"Ensilage"_qs);
    // The button stores "Récoltes" as the list name. Coming back with that name must not wipe what
    // the user typed, even though "Ensilage" is not in the list.
    screen->ImagePlus_Click(1);
    EXPECT_EQ(app::state().PickListName, u"Récoltes");
    activate(screen);
    EXPECT_EQ(type->Text(), u"Ensilage");
    EXPECT_EQ(type->ListCount(), 1);

    // With the name "Liste", activation empties the box. It also clears the name, so a later
    // activation has nothing left to act on.
    app::state().PickListName = u"Liste"_qs;
    activate(screen);
    EXPECT_EQ(type->Text(), u"");
    EXPECT_EQ(app::state().PickListName, u"");

    // A campaign step reloads the panel and takes the crop of the new campaign.
    control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->setText(u"20/07/2024"_qs);
    // The crop plan has no parcel for 2023, so the crop and the panel come up empty, while the
    // date typed for the harvest is kept.
    screen->LabelPrecSuiv_Click(0);
    EXPECT_EQ(app::state().CurrentCampaign, 2023);
    EXPECT_EQ(screen->LabelCampagne->Caption(), u"2023");
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    EXPECT_FALSE(screen->Panel->model().hasParcels());
    EXPECT_EQ(control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->Text(), u"20/07/2024");
}

TEST_F(HarvestScreenTest, FromTheHomeScreenAHarvestOnTwoParcelsClosesTheirCampaign)
{
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"1.50"_qs), planned(1, 2, u"Orge"_qs, u"1.00"_qs),
                            planned(2, 1, u"Blé"_qs, u"0.50"_qs)});
    writeCombine();
    writeComplement(1, u"Aide"_qs, u""_qs, u"50.00"_qs);
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeNameList(storage::subpath::ComplementNames, {{u"Aide"_qs, 1}});
    }
    const QByteArray planBefore = readBytes(u"Enreg/K7Assol.fic");
    K7_EnrRecolte *screen = openFromHome<K7_EnrRecolte>(9);
    ASSERT_NE(screen, nullptr);

    // The panel starts without a selection here. Adding the crop brings in its two parcels, 1.50 +
    // 0.50 = 2.00 ha, and leaves the Orge parcel out.
    addCrop(screen->Panel, u"Blé"_qs);
    ASSERT_EQ(screen->Panel->model().rows().size(), 2u);
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"2.00");

    pick(screen->GridInter, 1, &K7_EnrRecolte::GridInter_DblClick, screen);
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"Blé");
    // Price and quantity are typed after the equipment is picked, because a pick empties both.
    type(u"TextNbPxUnit(0)"_qs, u"10"_qs);
    type(u"TextNb(4)"_qs, u"50"_qs);
    screen->TextNb_LostFocus(4);
    emit screen->CommandCompl->Click();
    pick(screen->GridCompl, 1, &K7_EnrRecolte::GridCompl_DblClick, screen);
    control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->setText(u"20/07/2024"_qs);
    // The answer is queued before the click, as the question is put and answered while the click
    // is being handled.
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    emit screen->ImageSuiteOui->Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Faut-il clôturer la Campagne ?");
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Question);

    using R = records::HarvestRecord;
    const storage::RecordFile harvests(storage::subpath::Harvests, R::SlotLength);
    // Worked for 1.50 ha and 0.50 ha: 50 per hectare gives 75.00 and 25.00, at 10 they are worth
    // 750.00 and 250.00, the complement of 50.00 per hectare gives 75.00 and 25.00, and 30 minutes
    // per hectare give 45 and 15.
    const struct {
        const char *key, *total, *value, *complement;
        qint16 minutes;
    } expected[] = {{"001_001", "75.00", "750.00", "75.00", 45}, {"002_001", "25.00", "250.00", "25.00", 15}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const storage::Record record = harvests.read(i + 1);
        EXPECT_EQ(record.trimmed(R::Head.ParcelKey), expected[i].key);
        EXPECT_EQ(record.trimmed(R::MainQtyTotal), expected[i].total);
        EXPECT_EQ(record.trimmed(R::MainValueTotal), expected[i].value);
        EXPECT_EQ(record.trimmed(R::HaComplementsTotal), expected[i].complement);
        EXPECT_EQ(record.trimmed(R::Complements[0].Name), u"Aide");
        EXPECT_EQ(record.get(R::Work.TotalMinutes), expected[i].minutes);
        EXPECT_EQ(record.trimmed(R::Equipment), u"Moissonneuse");
    }
    EXPECT_EQ(text(u"TextNb(5)"_qs), u"25.00");

    // Only the end date and yield of the two retained parcels changed.
    QByteArray planAfter = readBytes(u"Enreg/K7Assol.fic");
    // The Blé parcels are in plan slots 1 and 3. Once checked, their dates and yields are put back
    // to the old bytes, so the comparison after the loop covers the rest of the file, with the
    // Orge parcel in slot 2.
    for (int slot : {1, 3}) {
        EXPECT_EQ(planAfter.mid((slot - 1) * 826 + 422, 10), "20/07/2024");
        EXPECT_EQ(planAfter.mid((slot - 1) * 826 + 439, 11), "50.00      ");
        planAfter.replace((slot - 1) * 826 + 422, 10, planBefore.mid((slot - 1) * 826 + 422, 10));
        planAfter.replace((slot - 1) * 826 + 439, 11, planBefore.mid((slot - 1) * 826 + 439, 11));
    }
    EXPECT_EQ(planAfter, planBefore);

    // The same harvest again, once confirmed; answered No to the closing, the
    // records are written and the crop plan stays.
    const QByteArray closed = readBytes(u"Enreg/K7Assol.fic");
    // Two answers are queued in the order of the questions: Yes to recording again, then No to
    // closing.
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    dialogs->answerMessage(platform::MsgAnswer::No);
    emit screen->ImageSuiteOui->Click();
    ASSERT_EQ(dialogs->messages.size(), 3u);
    EXPECT_EQ(dialogs->messages[1].text, records::parts::RecordAgainQuestion);
    EXPECT_EQ(dialogs->messages[2].text, u"Faut-il clôturer la Campagne ?");
    EXPECT_EQ(readBytes(u"Enreg/K7Assol.fic"), closed);
    EXPECT_EQ(storage::readCount(storage::subpath::HarvestCounter), 4);
    app::screens().unload(home::Accueil::Name);
}

// The harvest recorded, the screen keeps its figures: the next click on the
// save picture asks first, "Non" by default, and "Non" writes nothing; "Oui"
// records the same harvest again under the next numbers. A figure changed
// since makes another harvest, recorded without the question.
TEST_F(HarvestScreenTest, AFurtherClickOnTheSavePictureAsksBeforeRecordingTheSameHarvestAgain)
{
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs), planned(1, 2, u"Blé"_qs, u"0.50"_qs)});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs, u"001_002"_qs});
    writeCombine();
    K7_EnrRecolte *screen = open();
    pick(screen->GridInter, 1, &K7_EnrRecolte::GridInter_DblClick, screen);
    type(u"TextNbPxUnit(0)"_qs, u"10"_qs);
    type(u"TextNb(4)"_qs, u"50"_qs);
    screen->TextNb_LostFocus(4);
    screen->MaskEdBoxDate->setText(u"20/07/2024"_qs);
    // A real mouse click on the picture, where other tests emit its signal, so the path from the
    // widget to the handler is tested as well.
    const auto clickSave = [screen] { QTest::mouseClick(screen->ImageSuiteOui, Qt::LeftButton); };
    const auto asked = [this](std::size_t i) { return dialogs->messages.at(i).text; };

    dialogs->answerMessage(platform::MsgAnswer::No); // no closing
    clickSave();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    ASSERT_EQ(storage::readCount(storage::subpath::HarvestCounter), 2);
    // The total box went from 125.00 for 2.50 ha to 25.00 through the save itself. That must not
    // count as a change made by the user, or the next click would not ask.
    EXPECT_EQ(text(u"TextNb(5)"_qs), u"25.00"); // the last parcel's figures

    // Taken from the whole folder, so that after "Non" a change to any file, counters included,
    // would show.
    const std::map<QString, QByteArray> recorded = folderContents(m_folder.path());
    clickSave();
    ASSERT_EQ(dialogs->messages.size(), 2u);
    const platform::Message &question = dialogs->messages[1];
    EXPECT_EQ(question.text, records::parts::RecordAgainQuestion);
    EXPECT_EQ(question.title, u"Enregistrement Récolte");
    EXPECT_EQ(question.icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(question.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(question.defaultAnswer(), platform::MsgAnswer::No);
    EXPECT_EQ(folderContents(m_folder.path()), recorded);

    dialogs->answerMessage(platform::MsgAnswer::Yes);
    dialogs->answerMessage(platform::MsgAnswer::No);
    clickSave();
    ASSERT_EQ(dialogs->messages.size(), 4u);
    EXPECT_EQ(asked(2), records::parts::RecordAgainQuestion);
    EXPECT_EQ(asked(3), u"Faut-il clôturer la Campagne ?");
    ASSERT_EQ(storage::readCount(storage::subpath::HarvestCounter), 4);
    using R = records::HarvestRecord;
    const storage::RecordFile harvests(storage::subpath::Harvests, R::SlotLength);
    for (int slot : {1, 2}) {
        storage::Record again = harvests.read(slot + 2);
        // The last two entries belong to the repeated harvest: slot 1 is expected to link to the
        // counter less 1 and slot 2 to the counter itself.
        EXPECT_EQ(again.get(R::Head.Link), storage::readCount(storage::subpath::JournalCounter) - 2 + slot);
        // The link is the one field allowed to differ. With the first record's link put in its
        // place, the two records must match byte for byte.
        again.set(R::Head.Link, harvests.read(slot).get(R::Head.Link));
        EXPECT_EQ(again.bytes(), harvests.read(slot).bytes()) << slot;
    }

    type(u"TextNb(4)"_qs, u"60"_qs);
    screen->TextNb_LostFocus(4);
    // One answer is enough this time: 60 instead of 50 makes another harvest, so the closing
    // question is the single one put, and two more records bring the counter to 6.
    dialogs->answerMessage(platform::MsgAnswer::No);
    clickSave();
    ASSERT_EQ(dialogs->messages.size(), 5u);
    EXPECT_EQ(asked(4), u"Faut-il clôturer la Campagne ?");
    EXPECT_EQ(storage::readCount(storage::subpath::HarvestCounter), 6);
}
