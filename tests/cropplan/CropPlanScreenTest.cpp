/*
 * Drives the crop plan entry screen through its controls and checks both what it shows and what it
 * stores. The usual path is to retain register rows, confirm them, pick a crop in the screen that
 * opens, fill the declaration code and save; saving writes records and moves the parcels from the
 * register grid to the campaign grid. Screens share app::state, where PickListName tells the
 * screen being returned to what to reload. Messages and print jobs land in dialogs, where the
 * tests read them.
 */
#include "app/K7_AffichGrid.h"
#include "cropplan/K7_EnrAssol.h"
#include "cropplan/K7_ProposCultures.h"
#include "platform/MaskEdBox.h"
#include "home/Accueil.h"

#include "CropPlanScreenFixture.h"
#include "storage/FixtureWrites.h"
#include "support/BoxMouse.h"
#include "support/GridMouse.h"
#include "support/ParcelGridAlignment.h"
#include "support/PrintChecks.h"
#include "support/TextEntry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <set>

using R = cropplan::CropPlanParcelRecord;
using platform::FlexGrid;

namespace {

// Right-clicks rows `from` to `to` of the register grid.
void retain(cropplan::K7_EnrAssol *screen, int from, int to)
{
    FlexGrid *grid = screen->findChild<FlexGrid *>(u"GridParc"_qs);
    // setRow brings the end of the selection back to the same row, so setRowSel has to follow it.
    grid->setRow(from);
    grid->setRowSel(to);
    emit grid->MouseDown(2, 0, 0, 0);
}

// Picks the first crop of the first family in the nomenclature screen.
void pickFirstCrop()
{
    auto *crops = app::screens().find<cropplan::K7_ProposCultures>();
    // Leaves this helper only; the calling test goes on after the failure.
    ASSERT_NE(crops, nullptr);
    crops->findChild<platform::ListBox *>(u"List1"_qs)->setListIndex(0);
    FlexGrid *grid = crops->findChild<FlexGrid *>(u"GridCultures"_qs);
    // Row 0 is already a crop here, unlike in the parcel grids, where it holds the headings.
    grid->setRow(0);
    emit grid->DblClick();
}

// Counts the paints of a widget.
struct PaintCount : QObject {
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        // Lets the event through, so counting does not stop the widget from painting.
        return false;
    }
    int paints = 0;
};

} // namespace

class EnrAssolScreenTest : public CropPlanScreenTest {
protected:
    cropplan::K7_EnrAssol *open() { return app::screens().show<cropplan::K7_EnrAssol>(); }

    // Retains the two parcels of islet 1, picks the crop and saves.
    void enterIsletOne(cropplan::K7_EnrAssol *screen)
    {
        retain(screen, 1, 2);
        emit control<platform::ImageButton>(screen, u"ImageParcOui"_qs)->Click();
        pickFirstCrop();
        // Without this code the save stops at a message and writes nothing.
        control<platform::ComboBox>(screen, u"ComboDeclar(0)"_qs)->setText(u"A"_qs);
        emit control<platform::ImageButton>(screen, u"ImageSuiteOui"_qs)->Click();
    }
};

TEST_F(EnrAssolScreenTest, RetainedParcelsEnterTheCampaignWithTheCropPicked)
{
    cropplan::K7_EnrAssol *screen = open();
    auto *gridParc = control<FlexGrid>(screen, u"GridParc"_qs);
    EXPECT_EQ(column(gridParc, 3), (QStringList{u"Champ A"_qs, u"Champ B"_qs, u"Pré"_qs}));

    retain(screen, 1, 2);
    // Row 2 is in the list from the line above; it must be neither listed nor summed twice.
    retain(screen, 2, 2); // already retained
    auto *chosen = control<platform::ListBox>(screen, u"ListParcChoix(0)"_qs);
    ASSERT_EQ(chosen->ListCount(), 2);
    EXPECT_EQ(chosen->List(0), u"001_001  Champ A");
    // Item data carries the register number: Champ B is the second parcel stored.
    EXPECT_EQ(chosen->ItemData(1), 2);
    // 2.5 + 1.25, the areas of the two retained parcels.
    EXPECT_EQ(control<platform::TextBox>(screen, u"TextEnr(4)"_qs)->Text(), u"3.75");
    EXPECT_TRUE(control<QWidget>(screen, u"FrameChoix"_qs)->isVisibleTo(screen));

    emit control<platform::ImageButton>(screen, u"ImageParcOui"_qs)->Click();
    EXPECT_EQ(app::state().PickListName, u"Assolement");
    pickFirstCrop();
    // The crop screen closes itself, but its object goes when deferred deletions run.
    settle();
    EXPECT_EQ(app::screens().find<cropplan::K7_ProposCultures>(), nullptr);
    EXPECT_TRUE(app::state().PickListName.isEmpty());
    EXPECT_TRUE(control<QWidget>(screen, u"Frame2"_qs)->isVisibleTo(screen));
    EXPECT_EQ(control<platform::TextBox>(screen, u"TextEnr(1)"_qs)->Text(), u"Blé tendre");
    EXPECT_EQ(control<platform::TextBox>(screen, u"TextEnr(3)"_qs)->Text(), u"BH        ");

    // The A F G N code is asked for first; nothing is written meanwhile.
    emit control<platform::ImageButton>(screen, u"ImageSuiteOui"_qs)->Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              u"Pour les besoins de la Déclaration de Surfaces, le code A F G N doit être indiqué");
    // The farm starts with no counter file, so its absence shows that the refused save wrote
    // nothing.
    EXPECT_FALSE(exists(storage::subpath::CropPlanCounter));

    control<platform::ComboBox>(screen, u"ComboDeclar(0)"_qs)->setText(u"A"_qs);
    control<platform::CheckBox>(screen, u"CheckIrrig"_qs)->setValue(1);
    emit control<platform::ImageButton>(screen, u"ImageSuiteOui"_qs)->Click();
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(cropplan::readCropPlanCounter(), 2);
    const storage::Record second = cropplan::readCropPlanRecord(2);
    EXPECT_EQ(second.get(R::RegisterNo), 2);
    EXPECT_EQ(second.get(R::Campaign), 2024);
    EXPECT_EQ(second.get(R::CropColour), 7);
    EXPECT_EQ(second.get(R::IrrigatedAid), 1);
    // A date box left untouched is stored as its ten-character mask, not as blanks.
    EXPECT_EQ(second.get(R::StartDate), u"__/__/____");
    // The parcel's colour file holds the crop's colour on two digits followed by its code: 7 and
    // BH give 07BH.
    EXPECT_EQ(readBytes(u"Registre/001_002.coulparc"), QByteArray("\"07BH\"\r\n"));

    auto *gridParcCamp = control<FlexGrid>(screen, u"GridParcCamp"_qs);
    EXPECT_EQ(column(gridParcCamp, 3), (QStringList{u"Champ A"_qs, u"Champ B"_qs}));
    EXPECT_EQ(column(gridParcCamp, 39), (QStringList{u"X"_qs, u"X"_qs}));
    // A parcel stands in one grid at a time: the two saved ones leave the register grid.
    EXPECT_EQ(column(gridParc, 3), QStringList{u"Pré"_qs});
    EXPECT_EQ(control<platform::TextBox>(screen, u"TextSupTot(0)"_qs)->Text(), u"3.75");
    EXPECT_FALSE(control<QWidget>(screen, u"Frame2"_qs)->isVisibleTo(screen));
    EXPECT_EQ(chosen->ListCount(), 0);
}

// The entry date as a farmer types it, after a click in the year of the
// empty box: part of it, saved before the box is left, is refused with the
// date message, the box emptied for the date to be typed again, never
// stored as an empty date; the whole date is stored.
TEST_F(EnrAssolScreenTest, AnEntryDateTypedAfterAClickInItsYearIsStoredWholeAndRefusedInPart)
{
    cropplan::K7_EnrAssol *screen = open();
    // Keyboard focus, checked further down, needs an active window.
    QApplication::setActiveWindow(screen);
    retain(screen, 1, 2);
    emit control<platform::ImageButton>(screen, u"ImageParcOui"_qs)->Click();
    pickFirstCrop();
    settle();
    control<platform::ComboBox>(screen, u"ComboDeclar(0)"_qs)->setText(u"A"_qs);
    auto *date = control<platform::MaskEdBox>(screen, u"MaskEdBoxDate"_qs);
    ASSERT_EQ(date->Text(), u"__/__/____");
    date->setFocus();
    // Character 8 of __/__/____, counted from 0, lies in the year, yet typing still has to begin
    // at the day.
    clickBeforeCharacter(date, 8);
    QTest::keyClicks(date, u"0109"_qs);
    auto *save = control<platform::ImageButton>(screen, u"ImageSuiteOui"_qs);

    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"La date doit être renseignée");
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement en Assolement");
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(date->Text(), u"__/__/____");
    EXPECT_TRUE(date->hasFocus());
    EXPECT_FALSE(exists(storage::subpath::CropPlanCounter));

    clickBeforeCharacter(date, 8);
    QTest::keyClicks(date, u"01092025"_qs);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(dialogs->messages.size(), 1u);
    ASSERT_EQ(cropplan::readCropPlanCounter(), 2);
    // One entry date goes to each parcel saved together.
    for (int number : {1, 2})
        EXPECT_EQ(cropplan::readCropPlanRecord(number).get(R::StartDate), u"01/09/2025");
}

// Rows 1 to 3 marked with Shift, by a click or by the arrow keys, are all
// retained by the right button.
TEST_F(EnrAssolScreenTest, ShiftMarksARangeOfParcelsForTheRightButton)
{
    cropplan::K7_EnrAssol *screen = open();
    auto *grid = control<FlexGrid>(screen, u"GridParc"_qs);
    auto *chosen = control<platform::ListBox>(screen, u"ListParcChoix(0)"_qs);
    clickRow(*grid, 1);
    clickRow(*grid, 3, Qt::LeftButton, Qt::ShiftModifier);
    // A right click inside the marked range must not shrink it to the clicked row.
    clickRow(*grid, 3, Qt::RightButton);
    EXPECT_EQ(chosen->ListCount(), 3);

    emit control<platform::ImageButton>(screen, u"ImageParcNon"_qs)->Click();
    ASSERT_EQ(chosen->ListCount(), 0);
    // A plain click drops the earlier range, so the arrow keys start again from row 1.
    clickRow(*grid, 1);
    // Two Shift+Down presses stretch the range from row 1 to row 3.
    for (int i = 0; i < 2; ++i) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
        QApplication::sendEvent(grid, &down);
    }
    clickRow(*grid, 3, Qt::RightButton);
    EXPECT_EQ(chosen->ListCount(), 3);
}

TEST_F(EnrAssolScreenTest, DroppingRetainedParcelsKeepsTheTotalRight)
{
    cropplan::K7_EnrAssol *screen = open();
    retain(screen, 1, 2);
    auto *chosen = control<platform::ListBox>(screen, u"ListParcChoix(0)"_qs);
    auto *total = control<platform::TextBox>(screen, u"TextEnr(4)"_qs);
    emit chosen->KeyDown(46, 0); // nothing selected
    EXPECT_EQ(total->Text(), u"3.75");
    chosen->setListIndex(0);
    emit chosen->KeyDown(65, 0); // not a deletion key
    EXPECT_EQ(chosen->ListCount(), 2);
    // Code 46 is the Delete key; it drops the selected Champ A, and its 2.5 leaves the total of
    // 3.75.
    emit chosen->KeyDown(46, 0);
    EXPECT_EQ(chosen->List(0), u"001_002  Champ B");
    EXPECT_EQ(total->Text(), u"1.25");
    emit control<platform::ImageButton>(screen, u"ImageParcNon"_qs)->Click();
    EXPECT_EQ(chosen->ListCount(), 0);
    EXPECT_FALSE(control<QWidget>(screen, u"FrameChoix"_qs)->isVisibleTo(screen));
}

TEST_F(EnrAssolScreenTest, ARemovedParcelGoesBackToTheRegisterGridAndKeepsItsSlot)
{
    cropplan::K7_EnrAssol *screen = open();
    enterIsletOne(screen);
    ASSERT_EQ(cropplan::readCropPlanCounter(), 2);
    const QByteArray before = readBytes(storage::subpath::CropPlan);

    auto *gridParcCamp = control<FlexGrid>(screen, u"GridParcCamp"_qs);
    gridParcCamp->setRow(2);
    // A range whose end lies above its start takes no parcel, although the removal frame still
    // opens.
    gridParcCamp->setRowSel(1); // drawn upwards: nothing
    emit gridParcCamp->KeyDown(46, 0);
    auto *list = control<platform::ListBox>(screen, u"ListRetrait"_qs);
    EXPECT_TRUE(control<QWidget>(screen, u"FrameRetrait"_qs)->isVisibleTo(screen));
    EXPECT_EQ(list->ListCount(), 0);

    // Setting the row again resets the range to that row alone.
    gridParcCamp->setRow(2);
    // Code 8 is Backspace, which removes like Delete.
    emit gridParcCamp->KeyDown(8, 0);
    ASSERT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->List(0), u"001_002  Champ B  Blé tendre");
    EXPECT_EQ(list->ItemData(0), 2);
    emit control<platform::ImageButton>(screen, u"ImageOkRetrait(0)"_qs)->Click();

    // The slot is not given back: the counter stays at 2, and record 2 has its campaign and islet
    // set to 0, which is enough for isLiveRecord to reject it. Records stored after a removed one
    // would thus keep their numbers.
    EXPECT_EQ(cropplan::readCropPlanCounter(), 2);
    const storage::Record removed = cropplan::readCropPlanRecord(2);
    EXPECT_EQ(removed.get(R::Campaign), 0);
    EXPECT_EQ(removed.get(R::IsletNo), 0);
    EXPECT_EQ(removed.get(R::RegisterNo), 2);
    // The neighbouring slot has to stay byte for byte the same.
    EXPECT_EQ(readBytes(storage::subpath::CropPlan).left(R::SlotLength), before.left(R::SlotLength));
    // The colour file goes with the crop it described.
    EXPECT_FALSE(exists(u"Registre/001_002.coulparc"));
    EXPECT_EQ(column(gridParcCamp, 3), QStringList{u"Champ A"_qs});
    EXPECT_EQ(column(control<FlexGrid>(screen, u"GridParc"_qs), 3),
              (QStringList{u"Champ B"_qs, u"Pré"_qs}));
    EXPECT_FALSE(control<QWidget>(screen, u"FrameRetrait"_qs)->isVisibleTo(screen));
}

TEST_F(EnrAssolScreenTest, SteppingTheCampaignRebuildsBothGridsAndShowsOnTheHomeScreen)
{
    // Loaded first and hidden, so that the step finds a home screen whose caption it can update.
    auto *home = app::screens().loadHidden<home::Accueil>();
    // Set again after the load, so the steps start from 2024 whatever the home screen put there.
    app::state().CurrentCampaign = 2024;
    cropplan::K7_EnrAssol *screen = open();
    enterIsletOne(screen);
    emit control<platform::Label>(screen, u"LabelPrecSuiv(0)"_qs)->Click();
    EXPECT_EQ(app::state().CurrentCampaign, 2023);
    EXPECT_EQ(control<platform::Label>(screen, u"LabelCampagne"_qs)->Caption(), u"2023");
    EXPECT_EQ(home->LabelCampagne->Caption(), u"2023");
    // The fixture's destructor does not list this screen, so it is unloaded here; home must not be
    // used after this.
    app::screens().unload(home::Accueil::Name);
    auto *gridParcCamp = control<FlexGrid>(screen, u"GridParcCamp"_qs);
    // With nothing in 2023 the grid keeps one blank row under its headings, hence one empty text.
    EXPECT_EQ(column(gridParcCamp, 3), QStringList{QString()});
    EXPECT_EQ(column(control<FlexGrid>(screen, u"GridParc"_qs), 3),
              (QStringList{u"Champ A"_qs, u"Champ B"_qs, u"Pré"_qs}));
    // Label 0 steps back a year and label 1 forward; the 2024 records come through the detour
    // unchanged.
    emit control<platform::Label>(screen, u"LabelPrecSuiv(1)"_qs)->Click();
    EXPECT_EQ(column(gridParcCamp, 3), (QStringList{u"Champ A"_qs, u"Champ B"_qs}));
}

// The print narrows a copy of the grid to the report's columns: the grid on
// the screen keeps its widths throughout and has nothing to repaint.
TEST_F(EnrAssolScreenTest, TheCropPlanPrintLeavesTheGridOnTheScreenAsItShows)
{
    cropplan::K7_EnrAssol *screen = open();
    enterIsletOne(screen);
    auto *grid = control<FlexGrid>(screen, u"GridParcCamp"_qs);
    std::vector<int> before;
    for (int c = 0; c < grid->Cols(); ++c)
        before.push_back(grid->ColWidth(c));
    // Pending paints are flushed before counting starts, so that they are not blamed on the print.
    QCoreApplication::processEvents();
    PaintCount paints(grid->viewport());

    dialogs->answerPrinter(true);
    QTest::mouseClick(control<platform::ImageButton>(screen, u"ImageImpr"_qs), Qt::LeftButton);
    // A repaint asked for by the print would still be queued; this delivers it before the count is
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.paints, 0);
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    const platform::PrintLog &log = *dialogs->printJobs.back();
    EXPECT_TRUE(log.ended);
    ASSERT_EQ(log.tables.size(), 1u);
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
    // Only the report's columns are on paper.
    std::set<int> printed;
    for (const auto &cell : log.cells)
        printed.insert(cell.col);
    // Columns narrower than 15 count as hidden, so the paper must show fewer columns than the
    // screen.
    EXPECT_LT(printed.size(), std::count_if(before.begin(), before.end(), [](int width) { return width >= 15; }));
    for (int c = 0; c < grid->Cols(); ++c)
        EXPECT_EQ(grid->ColWidth(c), before[c]) << c;

    dialogs->answerPrinter(false);
    emit control<platform::ImageButton>(screen, u"ImageImpr"_qs)->Click();
    EXPECT_EQ(dialogs->printJobs.size(), 1u);
}

// A campaign longer than a page: the header band and 42 rows, then the
// header band and the 3 rows left, at the report's widths.
TEST_F(EnrAssolScreenTest, ALongCropPlanPrintsItsRowsOnTheirPages)
{
    std::vector<fixture::PlanParcel> plan;
    // Gives 45 distinct parcels: 1 is islet 1 parcel 2, 10 is islet 2 parcel 1, 45 is islet 5
    // parcel 6.
    for (qint16 n = 1; n <= 45; ++n)
        plan.push_back(fixture::planParcel(1 + n / 10, n % 10 + 1));
    // Stored before the screen opens, which is when it reads the plan.
    writePlan(plan);
    cropplan::K7_EnrAssol *screen = open();
    auto *grid = control<FlexGrid>(screen, u"GridParcCamp"_qs);
    ASSERT_EQ(grid->Rows(), 46);

    dialogs->answerPrinter(true);
    emit control<platform::ImageButton>(screen, u"ImageImpr"_qs)->Click();
    const platform::PrintLog &log = *dialogs->printJobs.back();
    ASSERT_EQ(log.pages, 2);
    const auto first = log.tablesOn(1);
    const auto second = log.tablesOn(2);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    // The header band on each page, over the next rows.
    for (const auto &page : {first, second}) {
        EXPECT_EQ(page[0].firstRow, 0);
        EXPECT_EQ(page[0].rowCount, 1);
        EXPECT_EQ(page[1].target.width(), page[0].target.width());
    }
    EXPECT_EQ(first[1].firstRow, 1);
    EXPECT_EQ(first[1].rowCount, 42);
    // Grid row 0 is the header and rows 1 to 42 went on page one, so page two starts at row 43 and
    // ends at 45.
    EXPECT_EQ(second[1].firstRow, 43);
    EXPECT_EQ(second[1].rowCount, 3);
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
}

TEST_F(EnrAssolScreenTest, TheColumnModeLabelSwitchesBetweenTickedAndAllColumns)
{
    // Only the fourth line is 0, which hides column 4 in both grids; columns without a line show.
    writeBytes(storage::subpath::ColumnVisibilityFile, "1\r\n1\r\n1\r\n0\r\n");
    cropplan::K7_EnrAssol *screen = open();
    auto *campaign = control<FlexGrid>(screen, u"GridParcCamp"_qs);
    auto *parcels = control<FlexGrid>(screen, u"GridParc"_qs);
    EXPECT_EQ(campaign->ColWidth(4), 0);
    EXPECT_EQ(parcels->ColWidth(4), 0);
    auto *label = control<platform::Label>(screen, u"LabelGridParcCamp"_qs);
    emit label->Click();
    EXPECT_TRUE(app::state().ShowAllColumns);
    EXPECT_EQ(label->BackColor(), QColor(0, 255, 0));
    EXPECT_EQ(campaign->ColWidth(4), 4000);
    // Column 29, the crop colour, stays hidden even when all columns are asked for.
    EXPECT_EQ(campaign->ColWidth(29), 0);
    emit label->Click();
    EXPECT_FALSE(app::state().ShowAllColumns);
    EXPECT_EQ(parcels->ColWidth(4), 0);
}

TEST_F(EnrAssolScreenTest, BothGridsCentreTheirHeadingsAndDeclarationColumnsAtTheTop)
{
    cropplan::K7_EnrAssol *screen = open();
    auto *campaign = control<FlexGrid>(screen, u"GridParcCamp"_qs);
    auto *parcels = control<FlexGrid>(screen, u"GridParc"_qs);
    expectParcelGridAlignment(*campaign);
    expectParcelGridAlignment(*parcels);
    // The mode switch sets the column widths again, so alignment is checked a second time.
    emit control<platform::Label>(screen, u"LabelGridParcCamp"_qs)->Click(); // all columns
    ASSERT_TRUE(app::state().ShowAllColumns);
    expectParcelGridAlignment(*campaign);
    expectParcelGridAlignment(*parcels);
}

TEST_F(EnrAssolScreenTest, TheColumnChooserOffersTheCampaignColumnsUnderTheirHeadings)
{
    cropplan::K7_EnrAssol *screen = open();
    auto *campaign = control<FlexGrid>(screen, u"GridParcCamp"_qs);
    screen->Frame4_DblClick();
    auto *chooser = app::screens().find<app::K7_AffichGrid>();
    ASSERT_NE(chooser, nullptr);
    // Column 0 is not offered, hence one less than the grid has; box n stands for grid column n.
    EXPECT_EQ(app::state().ColumnChooserCount, campaign->Cols() - 1);
    for (int column : {1, campaign->Cols() - 1}) {
        EXPECT_EQ(chooser->Check[column]->Caption(), campaign->TextMatrix(0, column));
        EXPECT_FALSE(chooser->Check[column]->isHidden());
    }
    app::screens().unload(app::K7_AffichGrid::Name);
}

TEST_F(EnrAssolScreenTest, ActivationReloadsByTheTagLeft)
{
    cropplan::K7_EnrAssol *screen = open();
    auto *afgn = control<platform::ComboBox>(screen, u"ComboDeclar(0)"_qs);
    EXPECT_EQ(afgn->ListCount(), 0);
    // One 90-byte list entry, written after the screen opened, so the box can show it only by
    // reloading.
    QByteArray item(90, ' ');
    item.replace(0, 1, "A");
    writeBytes(storage::subpath::DeclarationGroupList, item);

    emit control<platform::ImageButton>(screen, u"ImagePlusDeclar(0)"_qs)->Click();
    EXPECT_EQ(app::state().PickListName, u"AFGN");
    // The person comes back from the editor.
    platform::Form editor;
    // The other form is activated first, so that the screen's own event is a return to it.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&editor, &activate);
    QCoreApplication::sendEvent(screen, &activate);
    EXPECT_EQ(afgn->ListCount(), 1);
    EXPECT_EQ(afgn->List(0), u"A");
    // The tag is used once; left in place, it would ask for the same reload at the next
    // activation.
    EXPECT_TRUE(app::state().PickListName.isEmpty());
}

TEST_F(EnrAssolScreenTest, WhateverThePathTheBoxesKeepToTheirFields)
{
    auto *screen = open();
    // The œ is kept while 中 and the emoji are dropped, by whichever path the text comes in.
    EXPECT_EQ(enteredByEachPath(control<platform::TextBox>(screen, u"TextObs"_qs), u"Blé \"œ\" 中😀"_qs),
              forEachPath(u"Blé \"œ\" "_qs));
    // Eleven characters are offered to fields ten wide, so at least one must be refused.
    EXPECT_LE(longestEntered(control<platform::TextBox>(screen, u"TextNbDeclar(0)"_qs), u"12345678901"_qs),
              R::VarietyCode.width);
    EXPECT_LE(longestEntered(control<platform::ComboBox>(screen, u"ComboDeclar(1)"_qs)->lineEdit(),
                             u"12345678901"_qs),
              R::PhaeCode.width);
}

// The spreading and untreated-zone totals of a large farm read whole where
// their grids stand.
TEST_F(EnrAssolScreenTest, TheAreaTotalsReadWholeInTheirGrids)
{
    // The same text goes into the cultivated, mineral and zone areas, so both total grids come to
    // the same sum.
    const auto spreading = [](qint16 parcelNo, const QString &area) {
        storage::Record record = fixture::planRecord(fixture::planParcel(1, parcelNo));
        record.set(R::CultivatedArea, area);
        record.set(R::MineralArea, area);
        record.set(R::ZntArea, area);
        return record;
    };
    {
        // Covers just the direct writes below and ends with the block, before the screen opens.
        const storage::FixtureWriteScope fixtureWrites;
        cropplan::writeCropPlanRecord(1, spreading(1, u"1250.75"_qs));
        cropplan::writeCropPlanRecord(2, spreading(2, u"35.75"_qs));
        cropplan::writeCropPlanCounter(2);
    }
    cropplan::K7_EnrAssol *screen = open();
    QCoreApplication::processEvents();
    for (const QString &name : {u"GridSup(0)"_qs, u"GridSup(1)"_qs}) {
        auto *grid = control<FlexGrid>(screen, name);
        // 1250.75 + 35.75, shown with two decimals.
        EXPECT_EQ(grid->TextMatrix(0, 1), u"1286.50");
        const QRect cell = grid->cellGeometry(0, 1);
        EXPECT_TRUE(grid->viewport()->geometry().contains(cell)) << name.toStdString();
        // Comparing the text's width with the room in the cell catches a total that would be cut
        // off.
        EXPECT_LE(grid->fontMetrics().horizontalAdvance(u"1286.50"_qs), FlexGrid::textRoom(cell).width());
    }
}
