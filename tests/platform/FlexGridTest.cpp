#include "platform/FlexGrid.h"
#include "platform/Twips.h"

#include "support/CpuStopwatch.h"
#include "support/GridMouse.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

#include <gtest/gtest.h>

#include <utility>

using platform::FlexGrid;

namespace {

const QString Date = QStringLiteral("20/07/2026");

// A shown grid of 1 fixed row and column, every column 900 twips wide, that
// logs its events by name.
class FlexGridTest : public ::testing::Test {
protected:
    FlexGridTest()
    {
        grid.setCols(5);
        grid.setRows(40);
        for (int col = 0; col < grid.Cols(); ++col)
            grid.setColWidth(col, 900);
        grid.resize(400, 200);
        grid.show();
        QApplication::processEvents();

        const auto log = [this](const char *name) {
            return [this, name] { events << QString::fromLatin1(name); };
        };
        QObject::connect(&grid, &FlexGrid::Click, log("Click"));
        QObject::connect(&grid, &FlexGrid::DblClick, log("DblClick"));
        QObject::connect(&grid, &FlexGrid::RowColChange, log("RowColChange"));
        QObject::connect(&grid, &FlexGrid::SelChange, log("SelChange"));
        QObject::connect(&grid, &FlexGrid::Scroll, log("Scroll"));
        QObject::connect(&grid, &FlexGrid::MouseDown, [this](int button, int shift, int x, int y) {
            events << QStringLiteral("MouseDown %1 %2 %3 %4").arg(button).arg(shift).arg(x).arg(y);
        });
        QObject::connect(&grid, &FlexGrid::MouseUp, log("MouseUp"));
        QObject::connect(&grid, &FlexGrid::KeyDown, [this](int keyCode, int shift) {
            events << QStringLiteral("KeyDown %1 %2").arg(keyCode).arg(shift);
        });
    }

    // The middle of a cell as shown, counting rows and columns on screen
    // (the grid not scrolled).
    QPoint middle(int shownRow, int shownCol) const
    {
        return {grid.colLeft(shownCol) + grid.colPixels(shownCol) / 2,
                grid.rowTop(shownRow) + grid.rowPixels(shownRow) / 2};
    }

    void mouse(QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        sendMouse(grid, type, pos, button, held, modifiers);
    }

    void click(const QPoint &pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        clickAt(grid, pos, Qt::LeftButton, modifiers);
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&grid, &event);
    }

    FlexGrid grid;
    QStringList events;
};

} // namespace

TEST_F(FlexGridTest, AClickMakesTheCellCurrentThenEmitsClick)
{
    click(middle(3, 2));

    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.RowSel(), 3);
    EXPECT_EQ(grid.ColSel(), 2);
    const QPoint twips = platform::twipsFromPixels(middle(3, 2), grid.font());
    const QString down = QStringLiteral("MouseDown 1 0 %1 %2").arg(twips.x()).arg(twips.y());
    EXPECT_EQ(events, QStringList({"RowColChange", "SelChange", down, "MouseUp", "Click"}));
}

TEST_F(FlexGridTest, FixedCellsAreNotSelectable)
{
    click(middle(0, 3));
    click(middle(4, 0));

    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(events.count("Click"), 2);
    EXPECT_FALSE(events.contains("RowColChange"));
}

// Whatever the cell under the mouse, every handler of the click reads that
// cell; one not fixed also becomes the current cell, a fixed one moves
// neither the current cell nor the selection. Past the last row or column
// the click falls on no cell.
TEST_F(FlexGridTest, AClickIsKnownAsTheCellUnderTheMouseBeforeAnyHandlerRuns)
{
    const auto clicked = [this](const char *name) {
        return [this, name] {
            events << QStringLiteral("%1 %2,%3").arg(name).arg(grid.clickedRow()).arg(grid.clickedCol());
        };
    };
    FlexGrid &g = grid;
    QObject::connect(&g, &FlexGrid::MouseDown, clicked("MouseDown"));
    QObject::connect(&g, &FlexGrid::MouseUp, clicked("MouseUp"));
    QObject::connect(&g, &FlexGrid::Click, clicked("Click"));
    QObject::connect(&g, &FlexGrid::DblClick, clicked("DblClick"));
    grid.setRows(6);
    QApplication::processEvents();
    const int belowLastRow = grid.rowTop(grid.Rows()) + 3;
    const int rightOfLastCol = grid.colLeft(grid.Cols()) + 3;
    ASSERT_LT(belowLastRow, grid.viewport()->height());
    ASSERT_LT(rightOfLastCol, grid.viewport()->width());

    struct Case {
        const char *cell;
        QPoint at;
        int row, col;      // the clicked cell
        int currentRow, currentCol;
    };
    const Case cases[] = {
        {"value cell", middle(3, 2), 3, 2, 3, 2},
        {"fixed row", middle(0, 3), 0, 3, 2, 1},
        {"fixed column", middle(4, 0), 4, 0, 2, 1},
        {"corner", middle(0, 0), 0, 0, 2, 1},
        {"beyond the last row", {middle(1, 2).x(), belowLastRow}, -1, -1, 2, 1},
        {"beyond the last column", {rightOfLastCol, middle(2, 1).y()}, -1, -1, 2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cell);
        grid.setRow(2);
        grid.setCol(1);
        events.clear();
        click(c.at);
        const QString cell = QStringLiteral(" %1,%2").arg(c.row).arg(c.col);
        EXPECT_EQ(events.filter(QStringLiteral(",")),
                  QStringList({"MouseDown" + cell, "MouseUp" + cell, "Click" + cell}));
        EXPECT_EQ(grid.Row(), c.currentRow);
        EXPECT_EQ(grid.Col(), c.currentCol);
        EXPECT_EQ(grid.RowSel(), c.currentRow);
        EXPECT_EQ(grid.ColSel(), c.currentCol);

        events.clear();
        mouse(QEvent::MouseButtonDblClick, c.at, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(events.filter(QStringLiteral(",")), QStringList({"DblClick" + cell}));
        EXPECT_EQ(grid.Row(), c.currentRow);
        mouse(QEvent::MouseButtonRelease, c.at, Qt::LeftButton, Qt::NoButton);
    }
}

// A right click moves nothing but is known as its cell; code or a key that
// moves the current cell makes it the cell a click acts on.
TEST_F(FlexGridTest, TheClickedCellFollowsTheCurrentCellWhenCodeOrAKeyMovesIt)
{
    grid.setRow(2);
    mouse(QEvent::MouseButtonPress, middle(5, 3), Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, middle(5, 3), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(std::pair(grid.clickedRow(), grid.clickedCol()), std::pair(5, 3));

    click(middle(0, 2));
    grid.setRow(4);
    EXPECT_EQ(std::pair(grid.clickedRow(), grid.clickedCol()), std::pair(4, 1));
    click(middle(3, 0));
    key(Qt::Key_Right);
    EXPECT_EQ(std::pair(grid.clickedRow(), grid.clickedCol()), std::pair(4, 2));

    // Shift with a click stretches the selection to the clicked cell.
    click(middle(6, 3), Qt::ShiftModifier);
    EXPECT_EQ(std::pair(grid.Row(), grid.RowSel()), std::pair(4, 6));
    EXPECT_EQ(std::pair(grid.clickedRow(), grid.clickedCol()), std::pair(6, 3));
}

// Scrolled, the fixed row and column stay where they are and the others
// show the rows and columns scrolled to.
TEST_F(FlexGridTest, AClickOnAScrolledGridIsKnownAsTheCellShownThere)
{
    grid.setCols(12);
    for (int col = 0; col < grid.Cols(); ++col)
        grid.setColWidth(col, 900);
    QApplication::processEvents();
    grid.verticalScrollBar()->setValue(10);
    grid.horizontalScrollBar()->setValue(3);
    ASSERT_EQ(grid.TopRow(), 11);
    ASSERT_EQ(grid.LeftCol(), 4);

    const std::pair<QPoint, std::pair<int, int>> cases[] = {
        {middle(2, 0), {12, 0}},
        {middle(0, 2), {0, 5}},
        {middle(0, 0), {0, 0}},
        {middle(3, 1), {13, 4}},
    };
    for (const auto &[at, cell] : cases) {
        click(at);
        EXPECT_EQ(std::pair(grid.clickedRow(), grid.clickedCol()), cell);
    }
    EXPECT_EQ(std::pair(grid.Row(), grid.Col()), std::pair(13, 4));
}

TEST_F(FlexGridTest, ADragStretchesTheSelectionEitherWay)
{
    mouse(QEvent::MouseButtonPress, middle(5, 1), Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, middle(2, 3), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.ColSel(), 3);

    // Over the header the selection stops at the first row shown.
    mouse(QEvent::MouseMove, middle(0, 3), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, middle(0, 3), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(grid.RowSel(), 1);
    EXPECT_EQ(grid.Row(), 5);
}

TEST_F(FlexGridTest, ShiftWithAClickOrTheArrowsStretchesTheSelectionFromTheCurrentCell)
{
    click(middle(2, 1));
    click(middle(4, 1), Qt::ShiftModifier);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.RowSel(), 4);

    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.RowSel(), 5);
    EXPECT_EQ(grid.ColSel(), 2);

    // Upward past the current cell, the selection turns round it.
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.RowSel(), 1);

    // Without Shift, a click or an arrow starts afresh.
    key(Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.RowSel(), 3);
}

TEST_F(FlexGridTest, ADoubleClickIsOneClickAndOneDblClick)
{
    click(middle(2, 2));
    mouse(QEvent::MouseButtonDblClick, middle(2, 2), Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, middle(2, 2), Qt::LeftButton, Qt::NoButton);

    EXPECT_EQ(events.count("Click"), 1);
    EXPECT_EQ(events.count("DblClick"), 1);
    EXPECT_EQ(events.count("MouseUp"), 2);
}

TEST_F(FlexGridTest, KeysArriveWithTheWindowsCodes)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char *keyDown;
    };
    const Case cases[] = {
        {Qt::Key_Delete, Qt::NoModifier, "KeyDown 46 0"},
        {Qt::Key_Backspace, Qt::NoModifier, "KeyDown 8 0"},
        {Qt::Key_Return, Qt::NoModifier, "KeyDown 13 0"},
        {Qt::Key_Cancel, Qt::NoModifier, "KeyDown 3 0"},
        {Qt::Key_Pause, Qt::ControlModifier, "KeyDown 3 2"},
        {Qt::Key_A, Qt::ShiftModifier, "KeyDown 65 1"},
        {Qt::Key_F1, Qt::NoModifier, "KeyDown 112 0"},
    };
    for (const Case &c : cases) {
        events.clear();
        key(c.key, c.modifiers);
        EXPECT_EQ(events, QStringList({c.keyDown})) << c.keyDown;
    }
}

TEST_F(FlexGridTest, ArrowsMoveTheCurrentCellOverHiddenColumnsAndScroll)
{
    grid.setColWidth(2, 0);
    QApplication::processEvents();
    key(Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 3);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(grid.Col(), 1); // never onto the fixed column

    for (int i = 0; i < 20; ++i)
        key(Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 21);
    EXPECT_GT(grid.TopRow(), 1);
    EXPECT_TRUE(events.contains("Scroll"));
}

TEST_F(FlexGridTest, AClickAfterScrollingFindsTheScrolledRow)
{
    grid.verticalScrollBar()->setValue(10);
    EXPECT_EQ(grid.TopRow(), 11);
    EXPECT_EQ(events, QStringList({"Scroll"}));

    click(middle(2, 1));
    EXPECT_EQ(grid.Row(), 12);

    // Scrolled by code while rows are added, the bar follows once they are.
    grid.setRows(100);
    grid.setTopRow(70);
    QApplication::processEvents();
    EXPECT_EQ(grid.verticalScrollBar()->value(), 69);
    EXPECT_EQ(grid.TopRow(), 70);
}

// A hidden column is no step of the scroll bar: at the left edge the bar
// stands at its start, and each step shows one more column.
TEST_F(FlexGridTest, TheScrollBarStepsOverHiddenColumns)
{
    grid.setCols(12);
    grid.setFixedCols(0);
    for (int col = 0; col < grid.Cols(); ++col)
        grid.setColWidth(col, col < 2 ? 0 : 900);
    QApplication::processEvents();
    QScrollBar &bar = *grid.horizontalScrollBar();
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(grid.cellGeometry(1, 2).left(), grid.viewport()->geometry().left());

    bar.setValue(1);
    EXPECT_EQ(grid.LeftCol(), 3);
    // The last step shows the last column, one step fewer does not.
    bar.setValue(bar.maximum());
    EXPECT_LE(grid.cellGeometry(1, 11).right(), grid.viewport()->geometry().right());
    bar.setValue(bar.maximum() - 1);
    EXPECT_GT(grid.cellGeometry(1, 11).right(), grid.viewport()->geometry().right());
    grid.setLeftCol(0);
    QApplication::processEvents();
    EXPECT_EQ(bar.value(), 0);
}

// A grid kept wide enough for its first columns follows them as they widen
// for a number.
TEST_F(FlexGridTest, AGridKeepsItsFirstColumnsInView)
{
    grid.keepColumnsInView(2);
    const int before = grid.minimumWidth();
    EXPECT_GE(before, grid.colLeft(3) + grid.verticalScrollBar()->sizeHint().width());
    grid.setTextMatrix(1, 2, QStringLiteral("123456789012.50"));
    QApplication::processEvents();
    EXPECT_EQ(grid.minimumWidth() - before, grid.colPixels(2) - grid.colPixels(1));
}

// A large grid filled cell by cell must not repaint or lay out per cell.
TEST_F(FlexGridTest, FillingALargeGridIsQuick)
{
    CpuStopwatch timer;
    grid.setCols(30);
    grid.setRows(5001);
    for (int row = 1; row < grid.Rows(); ++row) {
        for (int col = 0; col < grid.Cols(); ++col)
            grid.setTextMatrix(row, col, QStringLiteral("cell"));
    }
    QApplication::processEvents();
    EXPECT_LT(timer.elapsedMs(), 1000);
    // Scrolling stops when the last row shows at the bottom.
    const int rowsBelowHeader = (grid.viewport()->height() - grid.rowPixels(0)) / grid.rowPixels(1);
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), 5000 - rowsBelowHeader);
}

namespace {

// A grid whose drawing of a cell in its view tests read.
class ShownGrid : public FlexGrid {
public:
    using FlexGrid::drawnTextInView;
};

} // namespace

// A window opens large enough for its grid: every row and column, beside
// the scroll bar a screen too low for them brings.
TEST_F(FlexGridTest, ItsSizeHintHoldsEveryRowAndColumn)
{
    grid.setRows(10);
    QApplication::processEvents();
    EXPECT_EQ(grid.sizeHint(), grid.contentSize());
    grid.setRows(2000);
    QApplication::processEvents();
    EXPECT_EQ(grid.sizeHint(), grid.contentSize() + QSize(grid.verticalScrollBar()->sizeHint().width(), 0));
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid.sizeHint(), grid.contentSize());
}

// The edge of the grid's window never cuts what it draws, and never leaves
// a number blank: a text the view cuts is elided within the part in view, a
// number shows whole there when it fits, else as the cut sign; all say they
// do not show whole, so that the tool tip shows them.
TEST(FlexGridView, ACellTheViewCutsShowsNothingCutAndNoNumberBlank)
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(3);
    grid.setColWidth(2, 3000);
    grid.setTextMatrix(1, 2, Date);
    grid.setTextMatrix(2, 2, QStringLiteral("La Grande Pièce du Moulin de l'Étang Bas"));
    grid.setColAlignment(2, platform::flexAlignRightCenter);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.show();
    const QFontMetricsF metrics(grid.font());
    const auto shownWith = [&](double numberPart) {
        grid.resize(grid.colLeft(2) + int(numberPart * metrics.horizontalAdvance(Date)) + 2 * grid.frameWidth(), 200);
        QApplication::processEvents();
        EXPECT_LT(grid.viewport()->width(), grid.colLeft(3));
        return std::pair{grid.shownCell(1, 2), grid.shownCell(2, 2)};
    };

    const auto [cutSign, name] = shownWith(0.5);
    EXPECT_TRUE(cutSign.text.cutSign);
    EXPECT_TRUE(cutSign.text.elided);
    EXPECT_FALSE(cutSign.text.text.isEmpty());
    EXPECT_EQ(cutSign.text.text, QString(cutSign.text.text.size(), u'#'));
    EXPECT_LE(cutSign.rect.right(), grid.viewport()->geometry().right() + 1);
    EXPECT_TRUE(name.text.text.endsWith(u'…')) << name.text.text.toStdString();
    EXPECT_TRUE(name.text.elided);
    EXPECT_LE(name.rect.right(), grid.viewport()->geometry().right() + 1);
    const QPoint at = grid.cellGeometry(1, 2).topLeft() + QPoint(4, 4);
    QHelpEvent help(QEvent::ToolTip, at, grid.mapToGlobal(at));
    QApplication::sendEvent(&grid, &help);
    EXPECT_EQ(QToolTip::text(), Date);

    const auto [whole, _] = shownWith(1.5);
    EXPECT_EQ(whole.text.text, Date);
    EXPECT_FALSE(whole.text.elided);
    EXPECT_LE(whole.rect.right(), grid.viewport()->geometry().right() + 1);

    // Whole in view, a cell draws as it would anywhere.
    grid.resize(grid.contentSize().width(), 200);
    QApplication::processEvents();
    const QRect cell = grid.cellGeometry(1, 2);
    EXPECT_EQ(grid.shownCell(1, 2).rect, grid.textRect(1, 2, cell));
}

// A window too narrow for every column gives the numbers their room first:
// the widest text columns give way, each down to an inch or its heading, and
// the columns in view end at its edge; as soon as the window shows every
// column, each has the width it was given, and the grid's own size is that.
TEST(FlexGridView, TheWidestTextColumnsGiveWayBeforeANumberIsCut)
{
    struct Column {
        int twips;
        QString heading;
        QString text;
    };
    const Column columns[] = {{1000, u"Date"_qs, Date},
                              {4000, u"Parcelle"_qs, u"Les Grands Champs du bas de la côte"_qs},
                              {960, u"Qté/Ha"_qs, u"3.00"_qs},
                              {960, u"Qté Parc"_qs, u"1250.75"_qs},
                              {10000, u"Observation de la parcelle"_qs, u"Passage en bordure du fossé"_qs}};
    FlexGrid grid;
    grid.setCols(int(std::size(columns)));
    grid.setRows(2);
    grid.setFixedCols(0);
    for (int col = 0; col < grid.Cols(); ++col) {
        grid.setColWidth(col, columns[col].twips);
        grid.setTextMatrix(0, col, columns[col].heading);
        grid.setTextMatrix(1, col, columns[col].text);
    }
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.show();
    const platform::TwipsScale scale = platform::TwipsScale::of(grid.font());
    const auto given = [&](int col) { return scale.pixelsX(columns[col].twips); };
    const int inch = scale.pixelsX(platform::TwipsPerInch);
    const QSize content = grid.contentSize();
    const auto showAcross = [&](int pixels) {
        grid.resize(pixels + 2 * grid.frameWidth(), 100);
        QApplication::processEvents();
        EXPECT_EQ(grid.viewport()->width(), pixels);
        EXPECT_EQ(grid.contentSize(), content);
    };

    showAcross(content.width() - 2 * grid.frameWidth());
    for (int col = 0; col < grid.Cols(); ++col)
        EXPECT_EQ(grid.colPixels(col), given(col)) << col;

    // The observation, the widest, gives alone what the others need.
    showAcross(content.width() - 2 * grid.frameWidth() - 300);
    for (int col = 0; col < grid.Cols(); ++col)
        EXPECT_EQ(grid.colPixels(col), given(col) - (col == 4 ? 300 : 0)) << col;

    // Too narrow even at their inch: the quantities show whole, and the
    // parcel's name takes what they leave of the view.
    showAcross(given(0) + inch + given(2) + given(3) + 40);
    EXPECT_EQ(grid.colLeft(4), grid.viewport()->width());
    for (int col : {0, 2, 3})
        EXPECT_EQ(grid.colPixels(col), given(col)) << col;
    EXPECT_EQ(grid.colPixels(1), inch + 40);
    EXPECT_TRUE(grid.shownCell(1, 1).text.elided);
    // Past the view, the observation keeps the room of its heading.
    const double heading = QFontMetricsF(grid.font()).horizontalAdvance(columns[4].heading);
    EXPECT_GE(grid.colPixels(4), heading + 5);
    EXPECT_LT(grid.colPixels(4), heading + 10);
}

// A grid kept wide enough for its columns up to a quantity is as narrow as
// its text columns before it let it be, giving way: there the quantity shows
// whole.
TEST(FlexGridView, AGridKeptWideEnoughForAQuantityLetsTheTextsBeforeItGiveWay)
{
    FlexGrid grid;
    grid.setCols(4);
    grid.setRows(2);
    grid.setFixedCols(0);
    const QString texts[] = {Date, u"Les Grands Champs du bas de la côte"_qs, u"1250.75"_qs, u"Observation"_qs};
    const int widths[] = {1000, 4000, 960, 4000};
    for (int col = 0; col < grid.Cols(); ++col) {
        grid.setColWidth(col, widths[col]);
        grid.setTextMatrix(1, col, texts[col]);
    }
    grid.keepColumnsInView(2);
    EXPECT_LT(grid.minimumWidth(), grid.naturalColLeft(3));
    grid.resize(grid.minimumWidth(), 100);
    grid.show();
    QApplication::processEvents();
    EXPECT_LE(grid.colLeft(3), grid.viewport()->width());
    const platform::FlexGrid::ShownCell quantity = grid.shownCell(1, 2);
    EXPECT_EQ(quantity.text.text, texts[2]);
    EXPECT_FALSE(quantity.text.elided);
    EXPECT_FALSE(quantity.text.cutSign);
    EXPECT_TRUE(grid.shownCell(1, 1).text.elided);
}

// A view that cuts only the bottom of a tall cell while its line still shows
// whole draws the text whole, with no tool tip to show.
TEST(FlexGridView, ACellCutBelowItsWholeLineShowsItWhole)
{
    ShownGrid grid;
    grid.setCols(3);
    grid.setRows(3);
    grid.setColWidth(2, 3000);
    grid.setRowHeight(2, 720);
    grid.setTextMatrix(2, 2, QStringLiteral("La Noue"));
    const QRect cell = grid.cellGeometry(2, 2);
    const int line = int(std::ceil(QFontMetricsF(grid.font()).height()));
    const QRect view(cell.topLeft(), QSize(cell.width(), cell.height() / 2 + 2));
    ASSERT_GE(view.height(), line + 1);
    QRect room;
    const platform::DrawnText name = grid.drawnTextInView(2, 2, cell, view, room);
    EXPECT_EQ(name.text, u"La Noue");
    EXPECT_FALSE(name.elided);
    EXPECT_LE(room.bottom(), view.bottom());
}
