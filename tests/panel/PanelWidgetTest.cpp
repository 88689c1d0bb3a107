/*
 * Drives a whole parcel selection panel inside a bare host widget, by raising its controls'
 * signals or sending mouse and key events, then reads back grids, totals, surface box and
 * selection file. The fixture writes three parcels of 2.5, 1 and 4 and attaches the surface box;
 * each test calls LoadSelection before it looks at the grids. A parcel passes from the available
 * grid or a list to the retained grid, and from there into the totals, the surface box and the
 * file.
 */
#include "PanelFixture.h"

#include "panel/ParcelSelectionPanel.h"

#include "app/ScreenRegistry.h"
#include "panel/SelectionFiles.h"
#include "support/GridMouse.h"
#include "support/ParcelGridAlignment.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWidget>

#include <functional>

namespace {

// Stands for the journal index: closing it writes its own selection.
class JournalIndexStandIn : public QWidget {
protected:
    void closeEvent(QCloseEvent *event) override
    {
        fixture::writeSelection({u"009_009 index"_qs});
        QWidget::closeEvent(event);
    }
};

// Members are built in the order they are declared, host first, and the host owns the box and the
// panel as Qt children, so nothing is deleted by hand. The crop plan is written after the panel is
// built, which works because the tests load it later.
class PanelWidgetTest : public PanelTest {
protected:
    PanelWidgetTest()
    {
        fixture::writeCropPlan({fixture::planned(1, 1, u"2.5"_qs), fixture::planned(1, 2, u"1"_qs),
                                fixture::planned(2, 1, u"4"_qs)});
        widget->setSurfaceBox(surfaceBox);
    }
    // The registry is reached through a global accessor, so a journal index left there would carry
    // over to the next test.
    ~PanelWidgetTest() override { app::screens().unload(u"K7_ConsJournal"); }

    // Raises the signal itself instead of sending a mouse event, so it works while the host is not
    // shown.
    void click(const QString &button) { control<platform::CommandButton>(button)->Click(); }

    // Looks a control up by type and object name, so renaming one in the panel fails the tests
    // that use it. A miss is recorded with EXPECT, as ASSERT cannot be used in a function that
    // returns a value, and the caller then gets null.
    template <typename T>
    T *control(const QString &name) const
    {
        T *found = host.findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QWidget host;
    platform::TextBox *surfaceBox = new platform::TextBox(&host);
    panel::ParcelSelectionPanel *widget =
        new panel::ParcelSelectionPanel(panel::PanelDescription{}, panel::PanelHooks{}, &host);
};

} // namespace

TEST_F(PanelWidgetTest, ControlsCarryTheirNamesAndShowTheLoad)
{
    // Written in reverse: the grid must still list 001_001 first. Two parcels make three rows with
    // the heading, and the total is 1 + 2.5 = 3.50.
    fixture::writeSelection({u"001_002"_qs, u"001_001"_qs});
    widget->LoadSelection();
    auto *grid = control<platform::FlexGrid>(u"GridParcCamp"_qs);
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(1, 1) + grid->TextMatrix(1, 2), u"001001");
    EXPECT_EQ(grid->TextMatrix(0, 12), u"Minéraux");
    EXPECT_EQ(control<platform::TextBox>(u"TextSupTot(0)"_qs)->Text(), u"3.50");
    EXPECT_EQ(control<platform::FlexGrid>(u"GridSup(1)"_qs)->TextMatrix(4, 0), u"HZNT 100");
    EXPECT_EQ(surfaceBox->Text(), u"3.50");
    for (const char *name : {"Frame4", "LabelGridParcCamp", "FrameIlôts", "FrameAssol",
                             "FrameGroupes", "FrameCultures", "FrameBoutonsParc", "CommandParc(0)", "CommandParc(5)", "ImageGroupesOui", "ImageParcNon",
                             "ImageCultNon", "ImageIlotNon", "ImageGroupeNon", "ImagePhoto(0)",
                             "ImagePhoto(1)", "ImagePhoto2", "ListIlôts", "ListCult", "ListGroupes",
                             "ListParcGroupes", "GridAssol"})
        EXPECT_NE(host.findChild<QWidget *>(QString::fromUtf8(name)), nullptr) << name;
}

TEST_F(PanelWidgetTest, RightClickOnTheAvailableGridRetainsItsSelectedRows)
{
    widget->LoadSelection();
    click(u"CommandParc(0)"_qs);
    auto *frame = control<platform::Frame>(u"FrameAssol"_qs);
    EXPECT_TRUE(frame->isVisibleTo(&host));
    auto *available = control<platform::FlexGrid>(u"GridAssol"_qs);
    EXPECT_EQ(available->Rows(), 4);
    EXPECT_EQ(available->TextMatrix(0, 12), u"Minér");
    // Row and RowSel are the two ends of the marked range; when equal they mark a single row.
    available->setRow(1);
    available->setRowSel(1);
    emit available->MouseDown(1, 0, 0, 0); // the left button does nothing
    EXPECT_EQ(control<platform::FlexGrid>(u"GridParcCamp"_qs)->TextMatrix(1, 1), QString());
    // Button 2, the right one, retains the marked rows, refreshes the surface box and writes the
    // selection file in one go.
    emit available->MouseDown(2, 0, 0, 0);
    auto *retained = control<platform::FlexGrid>(u"GridParcCamp"_qs);
    EXPECT_EQ(retained->Rows(), 2);
    EXPECT_EQ(retained->TextMatrix(1, 1) + retained->TextMatrix(1, 2), u"001001");
    EXPECT_EQ(available->TextMatrix(1, 0), QString());
    EXPECT_EQ(surfaceBox->Text(), u"2.50");
    EXPECT_TRUE(surfaceBox->isEnabled());
    // The trailing space belongs to the entry as written, so the comparison needs it.
    EXPECT_EQ(fixture::selectionFile(), QStringList{u"001_001 "_qs});

    retained->setRow(1);
    // Key code 46 takes the current row out of the retained grid, leaving row 1 blank and the
    // total at 0.00.
    emit retained->KeyDown(46, 0);
    EXPECT_EQ(retained->TextMatrix(1, 1), QString());
    EXPECT_EQ(control<platform::TextBox>(u"TextSupTot(0)"_qs)->Text(), u"0.00");
    control<platform::ImageButton>(u"ImageParcNon"_qs)->Click();
    EXPECT_FALSE(frame->isVisibleTo(&host));
}

// Rows 1 to 3 marked with Shift, by a click or by the arrow keys, are all
// retained by the right button.
TEST_F(PanelWidgetTest, ShiftMarksARangeOfAvailableParcelsForTheRightButton)
{
    host.show();
    auto *available = control<platform::FlexGrid>(u"GridAssol"_qs);
    const std::function<void()> marks[] = {
        [&] { clickRow(*available, 3, Qt::LeftButton, Qt::ShiftModifier); },
        [&] {
            for (int i = 0; i < 2; ++i) {
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
                QApplication::sendEvent(available, &down);
            }
        },
    };
    for (const auto &mark : marks) {
        // Each pass retains all three parcels, so the next one has to start again from an empty
        // selection and a fresh load.
        fixture::writeSelection({});
        widget->LoadSelection();
        click(u"CommandParc(0)"_qs);
        ASSERT_EQ(available->Rows(), 4);
        clickRow(*available, 1);
        mark();
        // Row stays at the anchor while RowSel moves with Shift. The right click on row 3 must
        // leave this range whole, or fewer than three entries would be written.
        EXPECT_EQ(available->Row(), 1);
        EXPECT_EQ(available->RowSel(), 3);
        clickRow(*available, 3, Qt::RightButton);
        EXPECT_EQ(fixture::selectionFile().size(), 3);
    }
}

TEST_F(PanelWidgetTest, ListFramesRetainOnTheirCurrentItemOnly)
{
    widget->LoadSelection();
    click(u"CommandParc(3)"_qs);
    auto *crops = control<platform::ListBox>(u"ListCult"_qs);
    // The three parcels share one crop, hence a single item; choosing it retains 2.5 + 1 + 4 =
    // 7.50 and closes the frame, whereas the islet frame further down stays open.
    EXPECT_EQ(crops->ListCount(), 1);
    emit crops->DblClick(); // no current item: nothing
    EXPECT_EQ(control<platform::FlexGrid>(u"GridParcCamp"_qs)->TextMatrix(1, 1), QString());
    crops->setListIndex(0);
    emit crops->DblClick();
    EXPECT_EQ(control<platform::FlexGrid>(u"GridParcCamp"_qs)->Rows(), 4);
    EXPECT_FALSE(control<platform::Frame>(u"FrameCultures"_qs)->isVisibleTo(&host));
    EXPECT_EQ(surfaceBox->Text(), u"7.50");

    click(u"CommandParc(1)"_qs);
    auto *islets = control<platform::ListBox>(u"ListIlôts"_qs);
    EXPECT_EQ(islets->List(1), u"002");
    // Clears what the crop retained, so the 4.00 that follows is islet 002 alone.
    click(u"CommandParc(4)"_qs);
    EXPECT_EQ(surfaceBox->Text(), QString());
    islets->setListIndex(1);
    emit islets->DblClick();
    EXPECT_TRUE(control<platform::Frame>(u"FrameIlôts"_qs)->isVisibleTo(&host));
    EXPECT_EQ(surfaceBox->Text(), u"4.00");
}

TEST_F(PanelWidgetTest, TotalsAreReadOnlyAndADoubleClickMakesOneTheSurface)
{
    fixture::writeSelection({u"001_001"_qs, u"002_001"_qs});
    widget->LoadSelection();
    auto *cultivated = control<platform::TextBox>(u"TextSupTot(0)"_qs);
    // KeyPress passes the key by reference, and the handler swallows it by setting it to 0.
    int key = 'x';
    emit cultivated->KeyPress(key);
    EXPECT_EQ(key, 0);
    // Overwrites the surface, so the 6.50 read next, 2.5 + 4, can only come from the double click.
    surfaceBox->setText(u"1"_qs);
    emit cultivated->DblClick();
    EXPECT_EQ(surfaceBox->Text(), u"6.50");
}

TEST_F(PanelWidgetTest, ClosingTheHostClosesTheJournalIndexThenWritesTheSelection)
{
    app::screens().add(u"K7_ConsJournal", [] { return new JournalIndexStandIn; });
    fixture::writeSelection({u"001_002"_qs});
    widget->LoadSelection();
    click(u"CommandParc(5)"_qs);
    ASSERT_NE(app::screens().find(u"K7_ConsJournal"), nullptr);
    // The index writes 009_009 as it closes, so the file ends with 001_002 only if the panel
    // closes it first and writes its own selection afterwards.
    widget->closeWithHost();
    EXPECT_EQ(app::screens().find(u"K7_ConsJournal"), nullptr);
    EXPECT_EQ(fixture::selectionFile(), QStringList{u"001_002"_qs});
}

TEST_F(PanelWidgetTest, MapImagesSwitchTheModeForTheNextLoad)
{
    widget->LoadSelection();
    EXPECT_FALSE(widget->ImagePhoto2->isVisibleTo(&host));
    // ImagePhoto[0] switches the map mode on and gives way to ImagePhoto2; ImagePhoto[1] switches
    // it off and brings ImagePhoto[0] back.
    widget->ImagePhoto[0]->Click();
    EXPECT_TRUE(panel::readMapMode());
    EXPECT_TRUE(widget->ImagePhoto2->isVisibleTo(&host));
    EXPECT_FALSE(widget->ImagePhoto[0]->isVisibleTo(&host));
    widget->ImagePhoto[1]->Click();
    EXPECT_FALSE(panel::readMapMode());
    EXPECT_TRUE(widget->ImagePhoto[0]->isVisibleTo(&host));
}

TEST_F(PanelWidgetTest, ColumnToggleHidesTheUnchosenColumnsOfBothGrids)
{
    storage::writeLineFile(u"Propos/K7AffichGridCol.fic", {u"0"_qs, u"1"_qs, u"2"_qs});
    widget->LoadSelection();
    auto *label = control<platform::Label>(u"LabelGridParcCamp"_qs);
    EXPECT_EQ(label->BackColor(), QColor(0, 255, 0));
    auto *retained = control<platform::FlexGrid>(u"GridParcCamp"_qs);
    EXPECT_EQ(retained->ColWidth(1), 500);
    // One click flips the shared ShowAllColumns and both grids follow, the label going from green
    // to red. A hidden column keeps its place with width 0, so column numbers stay valid, and the
    // next click restores its 500.
    emit label->Click();
    EXPECT_FALSE(app::state().ShowAllColumns);
    EXPECT_EQ(label->BackColor(), QColor(255, 0, 0));
    EXPECT_EQ(retained->ColWidth(1), 0);
    EXPECT_EQ(retained->ColWidth(2), 500);
    EXPECT_EQ(control<platform::FlexGrid>(u"GridAssol"_qs)->ColWidth(1), 0);
    emit label->Click();
    EXPECT_EQ(retained->ColWidth(1), 500);
    EXPECT_EQ(retained->ColWidth(6), 800);
}


TEST_F(PanelWidgetTest, BothGridsCentreTheirHeadingsAndColumns38To45AtTheTop)
{
    widget->LoadSelection();
    expectParcelGridAlignment(*control<platform::FlexGrid>(u"GridParcCamp"_qs));
    click(u"CommandParc(0)"_qs);
    expectParcelGridAlignment(*control<platform::FlexGrid>(u"GridAssol"_qs));
}

TEST_F(PanelWidgetTest, AFertilisationHostHasItsOwnTotalsAndAPlanButton)
{
    panel::PanelDescription engrais;
    engrais.columns = panel::PanelColumns::Fertilisation;
    engrais.untreatedZoneTotals = false;
    engrais.historyButton = false;
    engrais.planButton = true;
    // Declared before the host, so the panel whose hook refers to this counter is destroyed first.
    int planClicks = 0;
    panel::PanelHooks hooks;
    hooks.planButton = [&] { ++planClicks; };
    // A separate host keeps findChild from reaching the fixture's panel, whose controls bear the
    // same names.
    QWidget other;
    auto *fertiliser = new panel::ParcelSelectionPanel(engrais, hooks, &other);
    fixture::writeSelection({u"001_001"_qs});
    fertiliser->LoadSelection();
    // Without untreated zone totals the second grid does not exist at all, while the history
    // button exists but is hidden.
    EXPECT_EQ(other.findChild<QWidget *>(u"GridSup(1)"_qs), nullptr);
    EXPECT_EQ(fertiliser->GridSup[0]->TextMatrix(0, 0), u" Engrais Minéraux");
    EXPECT_EQ(fertiliser->GridParcCamp->TextMatrix(0, 38), u"Tot N Mo");
    EXPECT_FALSE(fertiliser->CommandParc[5]->isVisibleTo(&other));
    emit fertiliser->CommandParc[5]->Click(); // no journal index on this host's button
    EXPECT_EQ(app::screens().find(u"K7_ConsJournal"), nullptr);
    emit fertiliser->CommandParc[6]->Click();
    EXPECT_EQ(planClicks, 1);
    emit fertiliser->TextSupTot[1]->DblClick(); // no surface box: nothing to write
}
