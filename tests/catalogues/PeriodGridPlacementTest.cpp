// The period grids' month labels and buttons stand on the grid's own
// columns and rows, in the platform's font and in a larger desktop font.
#include "CatalogueScreenFixture.h"
#include "catalogues/PeriodGridScreen.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"

using namespace catalogues;

namespace {

class PeriodGridPlacementTest : public CatalogueScreenTest, public ::testing::WithParamInterface<int> {
protected:
    // The font belongs to the whole application. It is kept before the change and put back by the
    // destructor, otherwise later tests would measure with the wrong size.
    PeriodGridPlacementTest() : m_font(QApplication::font())
    {
        QFont font = m_font;
        font.setPointSize(GetParam());
        QApplication::setFont(font);
    }
    ~PeriodGridPlacementTest() override { QApplication::setFont(m_font); }

private:
    QFont m_font;
};

// The span of a control, in the grid's coordinates.
QRect inGrid(const platform::FlexGrid &grid, const QWidget &control)
{
    // pos() is relative to the control's parent, so the mapping starts there. mapFrom needs that
    // parent to be an ancestor of the grid.
    return QRect(grid.mapFrom(control.parentWidget(), control.pos()), control.size());
}

} // namespace

TEST_P(PeriodGridPlacementTest, EachButtonAndMonthStandsOnItsOwnColumnOrRow)
{
    for (const PeriodGridMember *member : {&mineralPeriodGrid(), &manurePeriodGrid()}) {
        SCOPED_TRACE(member->screen.toString().toStdString());
        auto *screen = static_cast<PeriodGridScreen *>(app::screens().show(member->screen));
        ASSERT_NE(screen, nullptr);
        // Lets the pending show and layout events run; the geometry read below is not settled
        // before them.
        QApplication::processEvents();
        const platform::FlexGrid &grid = *screen->GridFertil;
        for (int i = 0; i < HalfMonths; ++i) {
            // Column 0 is not a half month, so half month i stands in column i + 1.
            const QRect column = grid.cellGeometry(0, i + 1);
            const QRect button = inGrid(grid, *screen->LabelCol[i]);
            EXPECT_GE(button.left(), column.left()) << i;
            EXPECT_LE(button.right(), column.right()) << i;
            // At or beyond the grid's height means below the grid; the row buttons are likewise
            // tested to lie to its right.
            EXPECT_GE(button.top(), grid.height()) << i;
        }
        for (int r = 0; r < PeriodRows; ++r) {
            const QRect row = grid.cellGeometry(r, 1);
            const QRect button = inGrid(grid, *screen->LabelRouge[r]);
            EXPECT_GE(button.top(), row.top()) << r;
            EXPECT_LE(button.bottom(), row.bottom()) << r;
            EXPECT_GE(button.left(), grid.width()) << r;
        }
        for (int month = 0; month < 12; ++month) {
            const QRect label = inGrid(grid, *screen->MonthLabel[month]);
            // A month spans two columns: month 2, March, runs from column 5 to column 6.
            EXPECT_EQ(label.left(), grid.cellGeometry(0, 1 + 2 * month).left()) << month;
            EXPECT_EQ(label.right(), grid.cellGeometry(0, 2 + 2 * month).right()) << month;
            EXPECT_LE(screen->MonthLabel[month]->sizeHint().width(), label.width()) << month;
        }
        // QRect::right() is the last pixel inside, width() - 1 for a flush edge, so this tolerates
        // two pixels more.
        EXPECT_LE(inGrid(grid, *screen->ImageOK).right(), grid.width() + 1);
        app::screens().unload(member->screen);
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, PeriodGridPlacementTest, ::testing::Values(9, 11));
