/*
 * Checks the spreading calendar from its rules up to its screens. Each row has 24 half-month
 * cells, held as letters on the card and in the file and as colours in the grid. The first tests
 * cover the conversions, click rules and dates without a window. The last ones open the grid from
 * an opener: the editing grid hands its rows back on OK, and the consultation grid hands back the
 * dates of a clicked half-month.
 */
#include "CatalogueScreenFixture.h"
#include "FertiliserFixture.h"
#include "catalogues/K7_ProposEngraisMineraux.h"
#include "catalogues/PeriodGridScreen.h"
#include "platform/FlexGrid.h"

using namespace catalogues;

namespace {

// 24 letters: red in column 1, green in columns 2 to 16, red in columns 17 to 24.
const QString Winter = u"RVVVVVVVVVVVVVVVRRRRRRRR"_qs;

class PeriodGridTest : public CatalogueScreenTest {
protected:
    // The opener is set before the user can act, since results go back to it. A null opener gives
    // a grid that is only looked at.
    PeriodGridScreen *showGrid(const PeriodGridMember &member, QWidget *opener,
                               const QStringList &rows)
    {
        auto *grid = static_cast<PeriodGridScreen *>(app::screens().show(member.screen));
        grid->setOpener(opener);
        grid->paint(rows);
        return grid;
    }
    // The handler works on the current cell, so row and column are set first. Rows count from 0,
    // while the half-months start at column 1. Button 1 is the left one, 2 the right one.
    static void clickCell(PeriodGridScreen *grid, int row, int column, int button = 1)
    {
        grid->GridFertil->setRow(row);
        grid->GridFertil->setCol(column);
        grid->GridFertil_MouseUp(button, 0, 0, 0);
    }
};

// Stands in for a screen that asks for a half-month; the empty optional tells that nothing has
// been received yet.
struct DatesCatcher : QWidget, HalfMonthReceiver {
    void receiveHalfMonth(const HalfMonthDates &dates) override { received = dates; }
    std::optional<HalfMonthDates> received;
};

} // namespace

TEST(SpreadingPeriods, LettersAndCellsOneForOneAnUnpaintedCellGivingGreen)
{
    // A space and the positions after the end of a short text both become unpainted cells.
    const PeriodRow cells = periodCells(u"RJV R");
    EXPECT_EQ(cells[0], PeriodCell::Red);
    EXPECT_EQ(cells[1], PeriodCell::Yellow);
    EXPECT_EQ(cells[2], PeriodCell::Green);
    EXPECT_EQ(cells[3], PeriodCell::Unpainted);
    EXPECT_EQ(cells[4], PeriodCell::Red);
    EXPECT_EQ(cells[23], PeriodCell::Unpainted);
    // An unpainted cell is written as V, so five letters come back as a full row of 24 and the
    // space is not restored.
    EXPECT_EQ(periodLetters(cells), u"RJVVR"_qs + QString(19, u'V'));
    EXPECT_EQ(periodLetters(periodCells(Winter)), Winter);
    EXPECT_EQ(periodColour(PeriodCell::Unpainted), QColor(0, 255, 0));
}

TEST(SpreadingPeriods, MouseAndButtonRules)
{
    struct Case {
        PeriodCell before;
        bool right;
        PeriodCell after;
    };
    // A right click turns red to yellow. A left click turns green to red, and red, yellow or
    // unpainted to green.
    const Case cases[] = {
        {PeriodCell::Red, true, PeriodCell::Yellow},      {PeriodCell::Yellow, false, PeriodCell::Green},
        {PeriodCell::Green, false, PeriodCell::Red},      {PeriodCell::Red, false, PeriodCell::Green},
        {PeriodCell::Unpainted, false, PeriodCell::Green},
    };
    for (const Case &c : cases)
        EXPECT_EQ(afterMouseUp(c.before, c.right), c.after);
    // A button starting red paints red, then green, then red.
    PeriodCell button = PeriodCell::Red;
    QList<PeriodCell> painted;
    for (int click = 0; click < 3; ++click) {
        // Paints with the present colour and only then moves on, so the first click gives red.
        painted.append(button);
        button = nextButtonColour(button);
    }
    EXPECT_EQ(painted, (QList<PeriodCell>{PeriodCell::Red, PeriodCell::Green, PeriodCell::Red}));
}

TEST(SpreadingPeriods, TheGridRecordOfAPeriodType)
{
    // The match respects case: "type 2 Purin" falls back to record 1 like the empty text, while
    // "Type 2 Purin" gives 3.
    const std::pair<QStringView, int> cases[] = {
        {u"Type 1A Fumier", 1}, {u"", 1}, {u"type 2 Purin", 1},
        {u"Type 1B Lisier de bovins", 2}, {u"Type 2 Purin", 3},
    };
    for (const auto &[type, record] : cases)
        EXPECT_EQ(periodGridRecordOfType(type), record) << type.toString().toStdString();
}

TEST(SpreadingPeriods, HalfMonthRangeOfACampaign)
{
    struct Case {
        int column;
        int campaign;
        HalfMonthDates dates;
    };
    // A campaign runs from August to July, so columns 15 to 24 fall in the year before: column 18
    // of 2015 is the second half of September 2014. Odd columns run from the 1st to the 14th, even
    // ones from the 15th to the end of the month, which is 29 February in 2016.
    const Case cases[] = {
        {1, 2015, {u"01/01/2015"_qs, u"14/01/2015"_qs}},
        {4, 2015, {u"15/02/2015"_qs, u"28/02/2015"_qs}},
        {14, 2015, {u"15/07/2015"_qs, u"31/07/2015"_qs}},
        {15, 2015, {u"01/08/2014"_qs, u"14/08/2014"_qs}},
        {18, 2015, {u"15/09/2014"_qs, u"30/09/2014"_qs}},
        {24, 2015, {u"15/12/2014"_qs, u"31/12/2014"_qs}},
        {4, 2016, {u"15/02/2016"_qs, u"29/02/2016"_qs}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HalfMonthRange(c.column, c.campaign), c.dates) << c.column << " " << c.campaign;
}

TEST_F(PeriodGridTest, TheMineralGridPaintsTheCardRowsAndItsOkStoresThem)
{
    // The last two rows hold X, so that the comparison at the end shows whether OK rewrites them.
    fertiliserfixture::writeMineralGrid(
        {Winter, Winter, Winter, Winter, Winter, QString(24, u'X'), QString(24, u'X')});
    auto *catalogue = open<K7_ProposEngraisMineraux>(K7_ProposEngraisMineraux::Name);
    QTest::mouseClick(catalogue->ImageInterdit, Qt::LeftButton);
    auto *grid = static_cast<PeriodGridScreen *>(app::screens().find(u"K7_ProposEngraisGrid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GridFertil->TextMatrix(4, 0), u" Prairies > 6 mois");
    EXPECT_EQ(grid->GridFertil->CellBackColor(0, 1), QColor(255, 0, 0));
    EXPECT_EQ(grid->GridFertil->CellBackColor(0, 2), QColor(0, 255, 0));

    clickCell(grid, 1, 13);          // green to red
    // This yellow does not last: the click on the column label below paints the same cell red.
    clickCell(grid, 2, 1, 2);        // red to yellow
    for (int click = 0; click < 3; ++click)
        grid->LabelRouge_Click(3); // red, green, red
    // Label 0 stands for column 1 and paints it in the rows shown.
    grid->LabelCol_Click(0);       // column 1 red
    QTest::mouseClick(grid->ImageOK, Qt::LeftButton);
    // The closed grid is deleted only when the queued deletions run, so this has to come before
    // the lookup.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app::screens().find(u"K7_ProposEngraisGrid"), nullptr);

    QString second = Winter;
    // Column 13 of the grid is letter 12 of the text, as the letters count from 0.
    second[12] = u'R';
    QString third = Winter;
    third[0] = u'R';
    const QStringList rows{Winter, second, third, QString(24, u'R'), Winter};
    EXPECT_EQ(catalogue->catalogue().card().ListEpand, rows);
    // Record 4: "Type3", the five rows and two rows of "V".
    QByteArray record = picklistfixture::padded(u"Type3"_qs, 40);
    for (const QString &row : rows)
        record += row.toLatin1();
    // The two rows the grid does not show are stored as V, not as the X they held.
    record += QByteArray(48, 'V');
    // Record 4 starts at byte 3 x 208 = 624. The comparison runs to the end of the file, so
    // nothing may follow that record.
    EXPECT_EQ(readBytes(storage::subpath::SpreadingPeriodGrids).mid(3 * 208), record);
}

TEST_F(PeriodGridTest, ClosingWithoutOkChangesNothing)
{
    auto *catalogue = open<K7_ProposEngraisMineraux>(K7_ProposEngraisMineraux::Name);
    const QStringList before = catalogue->catalogue().card().ListEpand;
    PeriodGridScreen *grid = showGrid(mineralPeriodGrid(), catalogue, {Winter});
    // Changes a row first, so that closing has something to discard; neither the card nor the file
    // may take it.
    grid->LabelRouge_Click(0);
    grid->close();
    EXPECT_EQ(catalogue->catalogue().card().ListEpand, before);
    EXPECT_FALSE(exists(storage::subpath::SpreadingPeriodGrids));
}

TEST_F(PeriodGridTest, TheConsultationGridReturnsAHalfMonthOnlyToItsOpener)
{
    app::state().CurrentCampaign = 2015;
    DatesCatcher plan;
    PeriodGridScreen *grid = showGrid(periodConsultationGrid(), nullptr, {Winter});
    EXPECT_EQ(grid->findChild<QWidget *>(u"ImageOK"_qs), nullptr);
    grid->GridFertil->setCol(18);
    grid->GridFertil_Click();
    // Without an opener there is nobody to receive the dates, so the click leaves the grid open.
    EXPECT_TRUE(grid->isVisible()); // opened to show only

    grid = showGrid(periodConsultationGrid(), &plan, {Winter});
    grid->GridFertil->setRow(0);
    grid->GridFertil->setCol(18); // a red cell all the same
    grid->GridFertil_Click();
    // Column 18 of campaign 2015 gives the second half of September 2014. The red colour does not
    // prevent the choice.
    EXPECT_EQ(plan.received, (HalfMonthDates{u"15/09/2014"_qs, u"30/09/2014"_qs}));
    // With an opener the click also closes the grid; the queued deletion has to run before the
    // lookup can find it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app::screens().find(u"K7_ProposAmendGridCons"), nullptr);
}
