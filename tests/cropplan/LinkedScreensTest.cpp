/*
 * Drives the crop plan screens as a user would: a test writes program files, shows a screen, emits
 * the signals of controls found by name, then compares grids, file bytes, messages and print logs.
 * The screens work on shared ground, namely app::state(), app::screens() and the files, so a
 * screen opened by another is looked up after the click and not built by the test. Answers to
 * message and printer dialogs are queued before the signal that raises them. Where a signal should
 * close a screen, settle() comes before the check that it is gone.
 */
#include "cropplan/CropGroups.h"
#include "cropplan/K7_AssolGroupes.h"
#include "cropplan/K7_Assolement.h"
#include "cropplan/K7_Declar.h"
#include "cropplan/K7_EnrAssol.h"
#include "cropplan/K7_EnrAssolReport.h"
#include "cropplan/K7_ProposCultures.h"
#include "home/Accueil.h"
#include "register/ParcelRecord.h"

#include "CropPlanScreenFixture.h"
#include "support/PrintChecks.h"

using R = cropplan::CropPlanParcelRecord;
using platform::FlexGrid;
using platform::MsgAnswer;

namespace {

// The register number ties the plan line to its parcel record, apart from the islet and parcel
// numbers; the carry-over test uses it to tell which parcel was written.
fixture::PlanParcel parcel(qint16 registerNo, qint16 islet, qint16 number, const QString &crop,
                           const QString &area)
{
    fixture::PlanParcel p = fixture::planParcel(islet, number);
    p.registerNo = registerNo;
    p.crop = crop;
    p.cultivated = area;
    return p;
}

} // namespace

using CropNomenclatureScreenTest = CropPlanScreenTest;

TEST_F(CropNomenclatureScreenTest, AColourChosenForACropIsSavedIntoItsRecordOnly)
{
    // The bytes are kept from before the screen opens, so the later comparisons also catch a write
    // made by merely showing it.
    const QByteArray before = readBytes(storage::subpath::CropNomenclature);
    auto *screen = app::screens().show<cropplan::K7_ProposCultures>();
    control<platform::ListBox>(screen, u"List1"_qs)->setListIndex(0);
    auto *grid = control<FlexGrid>(screen, u"GridCultures"_qs);
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(0, 2), u"7");
    EXPECT_EQ(grid->TextMatrix(1, 0), u"Orge d'hiver");

    // This grid has no heading row: its two rows are the two crops, and row 1 is the second one.
    // The index of the colour button is the colour number that lands in column 2.
    grid->setRow(1);
    emit control<platform::ImageButton>(screen, u"ImageCoul(21)"_qs)->MouseDown(1, 0, 0, 0);
    auto *save = control<platform::ImageButton>(screen, u"ImageOK"_qs);
    EXPECT_TRUE(save->isVisibleTo(screen));
    EXPECT_EQ(grid->TextMatrix(1, 2), u"21");
    // Picking a colour changes the grid and shows the save button, but the file stays as it was
    // until that button is clicked.
    EXPECT_EQ(readBytes(storage::subpath::CropNomenclature), before);

    emit save->Click();
    EXPECT_FALSE(save->isVisibleTo(screen));
    // Patching a copy of the old content and comparing the whole file shows that the byte at index
    // 186 is the only change, and that the length is kept.
    QByteArray expected = before;
    expected[136 + 50] = char(21);
    EXPECT_EQ(readBytes(storage::subpath::CropNomenclature), expected);
}

// The crop names, which every pick is made by, show as the list opens.
TEST_F(CropNomenclatureScreenTest, TheCropListOpensOnTheCropNames)
{
    auto *screen = app::screens().show<cropplan::K7_ProposCultures>();
    control<platform::ListBox>(screen, u"List1"_qs)->setListIndex(0);
    auto *grid = control<FlexGrid>(screen, u"GridCultures"_qs);
    // Pending events have to run first, because the visible column and the cell geometry are read
    // from the grid as it is laid out.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->LeftCol(), 0);
    EXPECT_TRUE(grid->viewport()->geometry().contains(grid->cellGeometry(0, 0)));
}

TEST_F(CropNomenclatureScreenTest, TheRightButtonListsTheCropsOfAColour)
{
    // The third value of a line is its colour. Colour 7 is on the first and third lines, so the
    // list must skip the line between them and keep the file's order.
    writeBytes(storage::subpath::CropColourList,
               storage::toWindows1252(u"\"Blé\",\"hiver\",7\r\n\"Orge\",\"printemps\",8\r\n\"Avoine\",\"\",7\r\n"_qs));
    auto *screen = app::screens().show<cropplan::K7_ProposCultures>();
    auto *frame = control<QWidget>(screen, u"FrameCoulCult"_qs);
    // Colour 0 has no crop and is tried first, while the frame is still hidden; after colour 7 the
    // frame would be visible already and the check would prove nothing.
    emit control<platform::ImageButton>(screen, u"ImageCoul(0)"_qs)->MouseDown(2, 0, 0, 0);
    EXPECT_FALSE(frame->isVisibleTo(screen));
    emit control<platform::ImageButton>(screen, u"ImageCoul(7)"_qs)->MouseDown(2, 0, 0, 0);
    EXPECT_TRUE(frame->isVisibleTo(screen));
    EXPECT_EQ(column(control<FlexGrid>(screen, u"GridCultCoul"_qs), 0),
              (QStringList{u"Blé"_qs, u"Avoine"_qs}));
}

TEST_F(CropNomenclatureScreenTest, APickWithoutAnOpenerTagOnlyClosesTheScreen)
{
    // The shared pick name steers where a double-clicked crop goes. With this value the pick must
    // open no crop plan, and the name must be emptied so that it does not carry over to the next
    // opening.
    app::state().PickListName = u"Autre"_qs;
    auto *screen = app::screens().show<cropplan::K7_ProposCultures>();
    control<platform::ListBox>(screen, u"List1"_qs)->setListIndex(0);
    emit control<FlexGrid>(screen, u"GridCultures"_qs)->DblClick();
    settle();
    EXPECT_EQ(app::screens().find<cropplan::K7_ProposCultures>(), nullptr);
    EXPECT_EQ(app::screens().find<cropplan::K7_EnrAssol>(), nullptr);
    EXPECT_TRUE(app::state().PickListName.isEmpty());
}

TEST_F(CropNomenclatureScreenTest, ThePrintListsEveryCropUnderItsFamily)
{
    auto *screen = app::screens().show<cropplan::K7_ProposCultures>();
    // The answer has to be waiting before the click, since the printer is asked for while the
    // click is handled.
    dialogs->answerPrinter(true);
    emit control<platform::ImageButton>(screen, u"ImageImpr"_qs)->Click();
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    const platform::PrintLog &log = *dialogs->printJobs[0];
    EXPECT_TRUE(log.ended);
    ASSERT_EQ(log.tables.size(), 1u);
    // The header and two crops, in rows of the default 240 twips.
    EXPECT_EQ(log.tables[0].rowCount, 3);
    EXPECT_EQ(log.tables[0].target.height(), 3 * 240);
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
    ASSERT_FALSE(log.texts.empty());
    // Only the start of the heading is compared, so whatever is printed after the farm name is
    // left open.
    EXPECT_TRUE(log.texts[0].text.startsWith(u"Verdane  Orvalandrie3     NOMENCLATURE    EARL du Chêne  "))
        << log.texts[0].text.toStdString();
}

using CropGroupsScreenTest = CropPlanScreenTest;

TEST_F(CropGroupsScreenTest, GroupsAreCreatedDeletedAndPickedForTheCropPlan)
{
    // No crop is entered yet, so the button only raises a message and opens no groups screen.
    auto *plan = app::screens().show<cropplan::K7_EnrAssol>();
    emit control<platform::CommandButton>(plan, u"CommandGroupe"_qs)->Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Vous devez d'abord choisir une culture");
    EXPECT_EQ(dialogs->messages[0].title, u"Groupes culturaux");
    EXPECT_EQ(app::screens().find<cropplan::K7_AssolGroupes>(), nullptr);

    // The blanks around the name are dropped on the way to the groups screen: its title and the
    // stored record both hold "Blé tendre".
    control<platform::TextBox>(plan, u"TextEnr(1)"_qs)->setText(u" Blé tendre "_qs);
    emit control<platform::CommandButton>(plan, u"CommandGroupe"_qs)->Click();
    auto *groups = app::screens().find<cropplan::K7_AssolGroupes>();
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->windowTitle(), u"Groupes culturaux  (Blé tendre)");

    auto *name = control<platform::TextBox>(groups, u"TextGroupe"_qs);
    auto *create = control<platform::ImageButton>(groups, u"ImageGroupesOui"_qs);
    // Nord is created before Est, which sets file order against list order: the file keeps Nord
    // first, while the grid sorts Est above it.
    for (const QString &group : {u"Nord"_qs, u"Est"_qs}) {
        name->setText(group);
        emit create->Click();
    }
    // A slot is 40 + 4 + 2 + 40 + 2 + 2 = 90 bytes, so Est, created second, starts at byte 90.
    QByteArray slot = fixture::padded(u"Nord"_qs, 40) + QByteArray(4, '\0') + QByteArray(2, '\0')
                      + fixture::padded(u"Blé tendre"_qs, 40) + QByteArray(2, '\0') + QByteArray(2, '\0');
    EXPECT_EQ(readBytes(storage::subpath::CropGroups).left(90), slot);
    auto *grid = control<FlexGrid>(groups, u"GridGroupes"_qs);
    EXPECT_EQ(column(grid, 1), (QStringList{u"Est"_qs, u"Nord"_qs}));
    EXPECT_EQ(grid->Row(), 2); // the last group of the list

    // Row 0 is not a group here, since the last of two groups is row 2; row 1 is therefore Est. A
    // cancelled question must leave both groups listed.
    grid->setRow(1);
    dialogs->answerMessage(MsgAnswer::Cancel);
    emit grid->KeyDown(46, 0);
    EXPECT_EQ(column(grid, 1), (QStringList{u"Est"_qs, u"Nord"_qs}));
    grid->setRow(1);
    dialogs->answerMessage(MsgAnswer::Ok);
    emit grid->KeyDown(46, 0);
    EXPECT_EQ(dialogs->messages.back().text, u"Confirmation de la suppression");
    EXPECT_EQ(column(grid, 1), QStringList{u"Nord"_qs});
    // Deleting blanks the 40 name bytes of the second slot and leaves the counter at 2, so the
    // slot stays in the file and no later one would change its number.
    EXPECT_EQ(readBytes(storage::subpath::CropGroups).mid(90, 40), QByteArray(40, ' '));
    EXPECT_EQ(readBytes(storage::subpath::CropGroupCounter).trimmed(), "2");

    // No row is set after the deletion, so the pick relies on the grid standing on Nord, the one
    // group left. Button 2 sends the name to the plan screen and closes this one.
    emit grid->MouseDown(2, 0, 0, 0);
    settle();
    EXPECT_EQ(control<platform::TextBox>(plan, u"TextEnr(5)"_qs)->Text(), u"Nord");
    EXPECT_EQ(app::screens().find<cropplan::K7_AssolGroupes>(), nullptr);
}

TEST_F(CropGroupsScreenTest, ADoubleClickListsTheGroupsParcelsOfTheCampaign)
{
    // The second parcel is copied after the group is set, so it differs by its campaign alone and
    // only that can keep it out. The one entry left shows islet 1 and parcel 2 as "001002".
    fixture::PlanParcel north = parcel(1, 1, 2, u"Blé tendre"_qs, u"2"_qs);
    north.group = u"Nord"_qs;
    fixture::PlanParcel old = north;
    old.campaign = 2023;
    writePlan({north, old});
    // The group is created before the screen is shown so that the grid has a row for the double
    // click.
    cropplan::createCropGroup(u"Nord"_qs, u"Blé tendre"_qs);
    auto *groups = app::screens().show<cropplan::K7_AssolGroupes>();
    emit control<FlexGrid>(groups, u"GridGroupes"_qs)->DblClick();
    auto *list = control<platform::ListBox>(groups, u"ListParc"_qs);
    ASSERT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->List(0), u"001002   Parcelle");
}

using CarryOverScreenTest = CropPlanScreenTest;

TEST_F(CarryOverScreenTest, TheListedParcelsGoIntoTheNextCampaignOnce)
{
    writePlan({parcel(1, 1, 1, u"Blé tendre"_qs, u"2.5"_qs), parcel(2, 1, 2, u"Colza"_qs, u"1.25"_qs)});
    auto *plan = app::screens().show<cropplan::K7_EnrAssol>();
    emit control<platform::CommandButton>(plan, u"Command(1)"_qs)->Click();
    auto *report = app::screens().find<cropplan::K7_EnrAssolReport>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), u"Liste des Parcelles à Reporter dans l'assolement 2025");
    auto *grid = control<FlexGrid>(report, u"GridParcCamp"_qs);
    EXPECT_EQ(column(grid, 3), (QStringList{u"Parcelle"_qs, u"Parcelle"_qs}));

    // Deleting here takes the Blé tendre parcel off the list only. The plan still holds it, which
    // is why it can be carried when the list is opened again further down.
    grid->setRow(1);
    emit grid->KeyDown(46, 0);
    EXPECT_EQ(column(grid, 4), QStringList{u"Colza"_qs});
    auto *confirm = control<platform::CommandButton>(report, u"CommandEnr"_qs);
    // Answering No must write nothing and leave the screen open, as the same button is clicked
    // again below.
    dialogs->answerMessage(MsgAnswer::No);
    emit confirm->Click();
    EXPECT_EQ(dialogs->messages.back().text,
              u"Confirmation du report de la liste des Parcelles en campagne sur l'année  2025");
    EXPECT_EQ(dialogs->messages.back().title, u"Report d'assolement sur la Campagne 2025");
    EXPECT_EQ(cropplan::readCropPlanCounter(), 2);

    dialogs->answerMessage(MsgAnswer::Yes);
    emit confirm->Click();
    settle();
    EXPECT_EQ(app::screens().find<cropplan::K7_EnrAssolReport>(), nullptr);
    // Only the Colza parcel was left on the list, so one record is added, 2 + 1 = 3. Its parcel
    // record must move to 2025 as well, or plan and register would disagree.
    ASSERT_EQ(cropplan::readCropPlanCounter(), 3);
    const storage::Record carried = cropplan::readCropPlanRecord(3);
    EXPECT_EQ(carried.get(R::Campaign), 2025);
    EXPECT_EQ(carried.get(R::RegisterNo), 2);
    EXPECT_EQ(carried.get(R::CropName).trimmed(), u"Colza");
    EXPECT_EQ(carried.get(R::StartDate), u"17/12/2026");
    EXPECT_EQ(registerRecord(2).get(parcels::ParcelRecord::CropCampaign), 2025);

    // The whole list again: the parcel already carried is not carried twice.
    emit control<platform::CommandButton>(plan, u"Command(1)"_qs)->Click();
    dialogs->answerMessage(MsgAnswer::Yes);
    emit control<platform::CommandButton>(app::screens().find<cropplan::K7_EnrAssolReport>(),
                                          u"CommandEnr"_qs)
        ->Click();
    // Colza is already in 2025, so this run adds only the parcel of register number 1. Carrying
    // both would have brought the counter to 5.
    ASSERT_EQ(cropplan::readCropPlanCounter(), 4);
    EXPECT_EQ(cropplan::readCropPlanRecord(4).get(R::RegisterNo), 1);
}

using CropSummaryScreenTest = CropPlanScreenTest;

TEST_F(CropSummaryScreenTest, CropsThenAnEmptyRowThenTheTotal)
{
    // The two Blé tendre parcels lie on different islets and still make one row, 4.50 + 3.25 =
    // 7.75; with 2.00 of Colza the total is 9.75.
    writePlan({parcel(1, 1, 1, u"Blé tendre"_qs, u"4.50"_qs), parcel(2, 1, 2, u"Colza"_qs, u"2"_qs),
               parcel(3, 2, 1, u"Blé tendre"_qs, u"3.25"_qs)});
    auto *summary = app::screens().show<cropplan::K7_Assolement>();
    auto *grid = control<FlexGrid>(summary, u"Grid1"_qs);
    EXPECT_EQ(column(grid, 0), (QStringList{u"Blé tendre"_qs, u"Colza"_qs, QString(),
                                            u"                TOTAL"_qs}));
    EXPECT_EQ(column(grid, 1), (QStringList{u"7.75"_qs, u"2.00"_qs, QString(), u"9.75"_qs}));
    EXPECT_FALSE(control<QWidget>(summary, u"ListCult"_qs)->isVisibleTo(summary));

    // Index 1 steps one campaign forward. Without parcels the grid keeps a single empty row and
    // shows no total line.
    emit control<platform::Label>(summary, u"LabelPrecSuiv(1)"_qs)->Click();
    EXPECT_EQ(control<platform::Label>(summary, u"LabelCampagne"_qs)->Caption(), u"2025");
    EXPECT_EQ(column(grid, 0), QStringList{QString()});
}

class DeclarationScreenTest : public CropPlanScreenTest {
protected:
    // The files are written in the constructor, after the base class has been set up and before a
    // test body opens the screen that reads them. Rennes gets islet 1 with two parcels, Brest
    // islet 2 with one.
    DeclarationScreenTest()
    {
        writeBytes(storage::subpath::Islets, fixture::isletSlot(1, u"10.5"_qs, u"35238"_qs, u"Rennes"_qs)
                                        + fixture::isletSlot(2, u"4"_qs, u"29019"_qs, u"Brest"_qs));
        writeBytes(storage::subpath::IsletCounter, "2\r\n");
        writePlan({parcel(1, 1, 1, u"Blé tendre"_qs, u"2.5"_qs), parcel(2, 1, 2, u"Colza"_qs, u"1.25"_qs),
                   parcel(3, 2, 1, u"Blé tendre"_qs, u"4"_qs)});
    }
};

TEST_F(DeclarationScreenTest, TheChosenCommuneListsItsParcelsWithTheirTotals)
{
    auto *screen = app::screens().show<cropplan::K7_Declar>();
    // Until a commune is chosen the cultivated total stays at 0.00, although the plan already
    // holds parcels.
    EXPECT_EQ(control<platform::TextBox>(screen, u"TextTot(1)"_qs)->Text(), u"0.00");
    auto *communes = control<platform::ComboBox>(screen, u"ComboCommunes"_qs);
    // Three entries stand for two communes; index 1 is Rennes, as the text read after the campaign
    // step confirms.
    ASSERT_EQ(communes->ListCount(), 3);
    communes->setListIndex(1);
    auto *grid = control<FlexGrid>(screen, u"GridAssol"_qs);
    // The second parcel of the islet has an empty number, and an empty row closes the grid. The
    // 10.50 is the area of the islet itself, while 2.5 + 1.25 = 3.75 is what its parcels add up
    // to.
    EXPECT_EQ(column(grid, 1), (QStringList{u"001"_qs, QString(), QString()}));
    EXPECT_EQ(column(grid, 5), (QStringList{u"2.5"_qs, u"1.25"_qs, QString()}));
    EXPECT_EQ(control<platform::TextBox>(screen, u"TextTot(0)"_qs)->Text(), u"10.50");
    EXPECT_EQ(control<platform::TextBox>(screen, u"TextTot(1)"_qs)->Text(), u"3.75");
    EXPECT_EQ(control<platform::TextBox>(screen, u"TextTotAides(0)"_qs)->Text(), u"3.75");
    EXPECT_EQ(control<platform::TextBox>(screen, u"TextTotAides(12)"_qs)->Text(), u"3.75");

    // The commune stays chosen across a campaign step.
    emit control<platform::Label>(screen, u"LabelPrecSuiv(0)"_qs)->Click();
    EXPECT_EQ(communes->Text(), u"Rennes");
    EXPECT_EQ(control<platform::TextBox>(screen, u"TextTot(1)"_qs)->Text(), u"0.00");
}

TEST_F(DeclarationScreenTest, TheSheetsArePrintedForTheChosenCommuneOnly)
{
    auto *screen = app::screens().show<cropplan::K7_Declar>();
    auto *print = control<platform::ImageButton>(screen, u"ImageImpr"_qs);
    dialogs->answerPrinter(true);
    // Without a commune the printer is still asked for, so a job exists, but it is cancelled
    // before a text is printed.
    emit print->Click();
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    EXPECT_TRUE(dialogs->printJobs[0]->cancelled);
    EXPECT_TRUE(dialogs->printJobs[0]->texts.empty());

    control<platform::ComboBox>(screen, u"ComboCommunes"_qs)->setListIndex(1);
    // The printer is asked for again at the second click, so a second answer has to be queued; the
    // new job is the last in the list.
    dialogs->answerPrinter(true);
    emit print->Click();
    const platform::PrintLog &log = *dialogs->printJobs.back();
    EXPECT_TRUE(log.ended);
    EXPECT_EQ(log.pages, 1);
    EXPECT_EQ(log.orientations.back(), platform::Printer::Orientation::Portrait);
    const auto printed = [&](const QString &text) {
        return std::any_of(log.texts.begin(), log.texts.end(),
                           [&](const platform::PrintLog::Text &t) { return t.text == text; });
    };
    EXPECT_TRUE(printed(u"EARL du Chêne"_qs));
    EXPECT_TRUE(printed(u"Rennes"_qs));
    EXPECT_TRUE(printed(u"001"_qs));
    EXPECT_FALSE(printed(u"002"_qs)); // the islet of Brest
}

using HomeEntriesTest = CropPlanScreenTest;

TEST_F(HomeEntriesTest, TheHomeEntriesOpenTheCropPlanAndTheDeclaration)
{
    // The home screen is never shown: its click handlers are called directly with the entry's
    // index, and the screens they open are found through the shared registry.
    home::Accueil home;
    home.TextEnr_Click(0); // "Début de campagne - Assolement"
    home.TextCons_Click(7); // "Déclaration de Surfaces"
    auto *plan = app::screens().find<cropplan::K7_EnrAssol>();
    auto *declaration = app::screens().find<cropplan::K7_Declar>();
    ASSERT_NE(plan, nullptr);
    ASSERT_NE(declaration, nullptr);
    EXPECT_TRUE(plan->windowTitle().startsWith(u"Verdane - Orvalandrie 3 - Assolement en cours   "));
    EXPECT_TRUE(declaration->windowTitle().startsWith(u"Verdane - Orvalandrie 3 - Déclarations de Surfaces   "));
}
