/*
 * Shows a grid in a scroll area: it draws the cells in view and turns mouse and keyboard input
 * into selection changes and signals. Changes to the grid arrive in gridChanged, which schedules a
 * repaint, queues one syncScrollBars for layout changes and emits the selection and scroll
 * signals. The scroll bars count lines of non-zero size, not pixels; stepsBefore and lineAtStep
 * convert between lines and bar values. Drawing and hit testing both start from shownTopRow and
 * shownLeftCol, so a click lands on the cell that is drawn there.
 */
#include "platform/FlexGrid.h"

#include "platform/Form.h"
#include "platform/Twips.h"
#include "platform/Control.h"
#include "platform/KeyCodes.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// The area of the window beyond the last row and column.
const QColor BackColorBkg(128, 128, 128);

} // namespace

FlexGrid::FlexGrid(QWidget *parent)
    : QAbstractScrollArea(parent),
      m_shownRow(Row()),
      m_shownCol(Col()),
      m_shownRowSel(RowSel()),
      m_shownColSel(ColSel()),
      m_clicked{Row(), Col()}
{
    setFocusPolicy(Qt::StrongFocus);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { setTopRow(lineAtStep(value, FixedRows(), Rows(), &FlexGrid::rowPixels)); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { setLeftCol(lineAtStep(value, FixedCols(), Cols(), &FlexGrid::colPixels)); });
}

// The selection is compared with the one last announced, so setting the same selection again emits
// nothing. A new current cell emits RowColChange and then SelChange; moving only the far end of
// the selection emits SelChange alone.
void FlexGrid::gridChanged(Change change)
{
    schedulePaint();
    switch (change) {
    case Change::Cells:
        break;
    case Change::Layout:
        // Filling a grid changes its layout many times: the scroll bars
        // follow once, when the filling is over. Until its window shows,
        // the layouts around it measure it afresh from the first change
        // on, so that the window opens large enough for it.
        if (!m_layoutPending) {
            m_layoutPending = true;
            if (!window()->isVisible())
                updateGeometry();
            // Queued, so it runs from the event loop once the code changing the grid has returned.
            QMetaObject::invokeMethod(this, &FlexGrid::syncScrollBars, Qt::QueuedConnection);
        }
        break;
    case Change::Selection: {
        const bool cellMoved = Row() != m_shownRow || Col() != m_shownCol;
        const bool selectionMoved = cellMoved || RowSel() != m_shownRowSel || ColSel() != m_shownColSel;
        // Stored before the signals go out: a handler that moves the selection comes back in here
        // and must be compared with the new state, not the old one.
        m_shownRow = Row();
        m_shownCol = Col();
        m_shownRowSel = RowSel();
        m_shownColSel = ColSel();
        if (cellMoved) {
            // A move by keyboard or by the program counts as well, so clickedRow and clickedCol
            // follow the current cell and not only the mouse.
            m_clicked = {Row(), Col()};
            emit RowColChange();
        }
        if (selectionMoved)
            emit SelChange();
        break;
    }
    case Change::Scroll:
        showScrollPosition();
        emit Scroll();
        break;
    }
}

QSize FlexGrid::contentSize() const
{
    const int frame = 2 * frameWidth();
    return {naturalColLeft(Cols()) + frame, rowTop(Rows()) + frame};
}

// A bar's thickness is added only where the content is larger than the screen, as only then must
// the grid scroll. The directions cross: content too high needs a vertical bar, which takes width.
QSize FlexGrid::sizeHint() const
{
    const QSize content = contentSize();
    const QSize room = screen()->availableGeometry().size();
    QSize hint = content;
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && content.height() > room.height())
        hint.rwidth() += verticalScrollBar()->sizeHint().width();
    if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && content.width() > room.width())
        hint.rheight() += horizontalScrollBar()->sizeHint().height();
    return hint;
}

// The flag makes syncScrollBars fix the size anew after later layout changes.
void FlexGrid::keepContentSize()
{
    m_keepsContentSize = true;
    setFixedSize(contentSize());
}

// The left edge of column lastCol + 1 is the right edge of lastCol. The vertical bar's width is
// counted whether or not the bar shows, so its appearance cannot cover the last column. The column
// is remembered because syncScrollBars repeats this after each layout change.
void FlexGrid::keepColumnsInView(int lastCol)
{
    m_lastColumnInView = lastCol;
    const int least = leastColLeft(lastCol + 1) + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    // Once the window is open, narrower columns leave the grid as it is, so
    // that the controls beside it stay where they are.
    setMinimumWidth(Form::layoutFixed(*this) ? std::max(least, minimumWidth()) : least);
}

// Cell rectangles are relative to the viewport; the result is relative to the grid widget, frame
// included.
QRect FlexGrid::cellGeometry(int row, int col) const
{
    return cellRect(row, col).translated(viewport()->pos());
}

FlexGrid::ShownCell FlexGrid::shownCell(int row, int col) const
{
    QRect room;
    const DrawnText text = drawnTextInView(row, col, cellRect(row, col), viewport()->rect(), room);
    return {text, placedIn(row, col, room, text).translated(viewport()->pos())};
}

QFont FlexGrid::cellFont() const
{
    return font();
}

// Many changes before the next paint ask for one update; paintEvent clears the flag.
void FlexGrid::schedulePaint()
{
    if (!m_paintPending) {
        m_paintPending = true;
        viewport()->update();
    }
}

void FlexGrid::syncScrollBars()
{
    // Cleared first, so that a layout change raised by the steps below can queue another run.
    m_layoutPending = false;
    setRoomAcross(viewport()->width());
    if (m_keepsContentSize)
        setFixedSize(contentSize());
    if (m_lastColumnInView >= 0)
        keepColumnsInView(m_lastColumnInView);
    // The scroll area shows or hides the bars on their range signals.
    verticalScrollBar()->setRange(0, stepsBefore(lastTopRow(), FixedRows(), &FlexGrid::rowPixels));
    // A page is the number of default-height rows that fit: a viewport of 300 pixels with rows of
    // 20 gives 15. The inner max avoids a division by zero, the outer one keeps the step at 1 or
    // more in a tiny window.
    verticalScrollBar()->setPageStep(
        std::max(viewport()->height() / std::max(TwipsScale::of(font()).pixelsY(DefaultRowHeight), 1), 1));
    horizontalScrollBar()->setRange(0, stepsBefore(lastLeftCol(), FixedCols(), &FlexGrid::colPixels));
    horizontalScrollBar()->setPageStep(1);
    // Writes the limited position back to the grid: after rows were removed or the window grew,
    // TopRow may lie past the last useful top row.
    setTopRow(shownTopRow());
    setLeftCol(shownLeftCol());
    showScrollPosition();
    schedulePaint();
}

// The bars' signals are blocked because valueChanged would call setTopRow or setLeftCol again for
// a position that came from the grid itself.
void FlexGrid::showScrollPosition()
{
    const QSignalBlocker verticalBlocker(verticalScrollBar());
    const QSignalBlocker horizontalBlocker(horizontalScrollBar());
    verticalScrollBar()->setValue(stepsBefore(shownTopRow(), FixedRows(), &FlexGrid::rowPixels));
    horizontalScrollBar()->setValue(stepsBefore(shownLeftCol(), FixedCols(), &FlexGrid::colPixels));
}

// Counts the lines from the first scrolled one up to `line`, leaving out those hidden with a size
// of zero. With one fixed row and row 2 hidden, row 4 has rows 1 and 3 before it: 2 steps.
int FlexGrid::stepsBefore(int line, int fixed, int (FlexGrid::*pixels)(int) const) const
{
    int steps = 0;
    for (int before = fixed; before < line; ++before)
        steps += (this->*pixels)(before) > 0 ? 1 : 0;
    return steps;
}

// The inverse of stepsBefore: with one fixed row and row 2 hidden, step 2 gives row 4. A step
// beyond the end gives the last line, and a grid with only fixed lines gives `fixed`.
int FlexGrid::lineAtStep(int step, int fixed, int count, int (FlexGrid::*pixels)(int) const) const
{
    int line = fixed;
    for (int steps = 0; line < count - 1; ++line) {
        // The count advances only for lines that show, since the test on the size comes first; a
        // hidden line never ends the search.
        if ((this->*pixels)(line) > 0 && steps++ == step)
            break;
    }
    return line;
}

// The last top row that still fills the window: scrolling stops when the
// last row shows at the bottom.
int FlexGrid::lastTopRow() const
{
    const int available = viewport()->height() - rowTop(FixedRows());
    int row = Rows() - 1;
    // Goes back from the last row while one more row still fits. With 10 rows of 30 pixels, one of
    // them fixed, and 100 pixels available, rows 7 to 9 take 90 and a fourth would need 120, so
    // the result is 7. A last row taller than the window is its own top row.
    while (row > FixedRows() && rowTop(Rows()) - rowTop(row - 1) <= available)
        --row;
    // With no scrolled rows at all, Rows() - 1 lies among the fixed rows; the result never does.
    return std::max(row, FixedRows());
}

int FlexGrid::lastLeftCol() const
{
    const int available = viewport()->width() - colLeft(FixedCols());
    int col = Cols() - 1;
    while (col > FixedCols() && colLeft(Cols()) - colLeft(col - 1) <= available)
        --col;
    return std::max(col, FixedCols());
}

// Limits the position without storing it, so that painting and hit testing are right even between
// a layout change and the queued syncScrollBars.
int FlexGrid::shownTopRow() const
{
    return std::min(TopRow(), lastTopRow());
}

int FlexGrid::shownLeftCol() const
{
    return std::min(LeftCol(), lastLeftCol());
}

// Fixed lines keep their place; the others are shifted so that the top row begins just below the
// fixed ones. With rows of 20 pixels, one fixed, and top row 5, row 6 stands at 20 + 120 - 100 =
// 40. Rows scrolled away get positions above that edge, under the fixed rows, so callers that draw
// must leave them out, as shownRows does.
QRect FlexGrid::cellRect(int row, int col) const
{
    const int x = col < FixedCols() ? colLeft(col)
                                    : colLeft(FixedCols()) + colLeft(col) - colLeft(shownLeftCol());
    const int y = row < FixedRows() ? rowTop(row)
                                    : rowTop(FixedRows()) + rowTop(row) - rowTop(shownTopRow());
    return QRect(x, y, colPixels(col), rowPixels(row));
}

FlexGrid::CellPosition FlexGrid::cellAt(const QPoint &pos) const
{
    // Fixed lines stand where they are; the others are scrolled.
    const int fixedBottom = rowTop(FixedRows());
    const int fixedRight = colLeft(FixedCols());
    // Undoes the shift of cellRect: with rows of 20 pixels, one fixed, and top row 5, y = 45
    // becomes 45 - 20 + 100 = 125, which lies in row 6.
    const int row = pos.y() < fixedBottom ? rowAtPixel(pos.y())
                                          : rowAtPixel(pos.y() - fixedBottom + rowTop(shownTopRow()));
    const int col = pos.x() < fixedRight ? colAtPixel(pos.x())
                                         : colAtPixel(pos.x() - fixedRight + colLeft(shownLeftCol()));
    // A point beyond the last row or column hits no cell, even if the other direction found a
    // line.
    if (row < 0 || col < 0)
        return {};
    return {row, col};
}

// The cell a drag reaches, which unlike cellAt is never a fixed one: a point over the fixed lines
// or before them gives the first scrolled line shown, one past the end gives the last line. Only a
// grid without scrolled cells has no answer.
FlexGrid::CellPosition FlexGrid::cellNear(const QPoint &pos) const
{
    const auto locate = [](int p, int fixedEnd, int first, int count, int fixedCount, auto at) {
        if (fixedCount >= count)
            return -1;
        if (p < fixedEnd)
            return first;
        const int found = at(p - fixedEnd);
        return found >= 0 ? found : count - 1;
    };
    CellPosition cell;
    cell.row = locate(pos.y(), rowTop(FixedRows()), shownTopRow(), Rows(), FixedRows(), [this](int y) {
        return rowAtPixel(y + rowTop(shownTopRow()));
    });
    cell.col = locate(pos.x(), colLeft(FixedCols()), shownLeftCol(), Cols(), FixedCols(), [this](int x) {
        return colAtPixel(x + colLeft(shownLeftCol()));
    });
    if (cell.row < 0 || cell.col < 0)
        return {};
    return cell;
}

int FlexGrid::clickedRow() const
{
    return m_clicked.row;
}

int FlexGrid::clickedCol() const
{
    return m_clicked.col;
}

// Names the mouse signals that have a receiver at the moment of the call.
QStringList FlexGrid::handledMouseEvents() const
{
    const std::pair<const char *, QMetaMethod> events[] = {
        {"Click", QMetaMethod::fromSignal(&FlexGrid::Click)},
        {"DblClick", QMetaMethod::fromSignal(&FlexGrid::DblClick)},
        {"MouseDown", QMetaMethod::fromSignal(&FlexGrid::MouseDown)},
        {"MouseUp", QMetaMethod::fromSignal(&FlexGrid::MouseUp)},
    };
    QStringList handled;
    for (const auto &[name, signal] : events)
        if (isSignalConnected(signal))
            handled << QString::fromLatin1(name);
    return handled;
}

// The fixed rows, then those from the top row down. A row counts as soon as its top edge is in
// view, so the last one may be cut off: in a viewport of 110 pixels with rows of 20, the row at
// 100 is included.
std::vector<int> FlexGrid::shownRows() const
{
    const int bottom = std::min(rowTop(Rows()), viewport()->height());
    std::vector<int> rows;
    for (int row = 0; row < FixedRows(); ++row)
        rows.push_back(row);
    for (int row = shownTopRow(); row < Rows() && cellRect(row, 0).top() < bottom; ++row)
        rows.push_back(row);
    return rows;
}

std::vector<int> FlexGrid::shownCols() const
{
    const int right = std::min(colLeft(Cols()), viewport()->width());
    std::vector<int> cols;
    for (int col = 0; col < FixedCols(); ++col)
        cols.push_back(col);
    for (int col = shownLeftCol(); col < Cols() && cellRect(0, col).left() < right; ++col)
        cols.push_back(col);
    return cols;
}

bool FlexGrid::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::event(event);
    // The event's position is relative to the grid, the cell rectangles to the viewport.
    const QPoint at = viewport()->mapFrom(this, static_cast<QHelpEvent *>(event)->pos());
    for (int row : shownRows()) {
        for (int col : shownCols()) {
            const QRect rect = cellRect(row, col);
            if (!rect.contains(at))
                continue;
            QRect room;
            // Only a text that was cut short gets a tip, which shows it whole.
            if (drawnTextInView(row, col, rect, viewport()->rect(), room).elided) {
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                                   shownText(TextMatrix(row, col)).toString(), this, rect);
                return true;
            }
        }
    }
    QToolTip::hideText();
    // Ignored, so that a widget around the grid may offer its own tip.
    event->ignore();
    return true;
}

void FlexGrid::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fontChanged();
}

void FlexGrid::paintEvent(QPaintEvent *event)
{
    // Cleared before drawing, so that a change made meanwhile can schedule the next paint.
    m_paintPending = false;
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), BackColorBkg);
    painter.setFont(cellFont());
    const std::vector<int> rows = shownRows();
    const std::vector<int> cols = shownCols();

    // A selection stretched upwards or to the left has its far end before the current cell, so the
    // bounds are put in order: Row 5 with RowSel 2 covers rows 2 to 5.
    const int rowFrom = std::min(Row(), RowSel());
    const int rowTo = std::max(Row(), RowSel());
    const int colFrom = std::min(Col(), ColSel());
    const int colTo = std::max(Col(), ColSel());
    const bool manyCells = rowFrom != rowTo || colFrom != colTo;
    for (int row : rows) {
        for (int col : cols) {
            const QRect rect = cellRect(row, col);
            if (!rect.intersects(event->rect()))
                continue;
            // The current cell stays unhighlighted within a larger selection, which shows where
            // the selection is anchored; a selection of one cell has no highlight at all.
            const bool current = row == Row() && col == Col();
            const bool highlighted = manyCells && !current && !isFixed(row, col) && row >= rowFrom
                                     && row <= rowTo && col >= colFrom && col <= colTo;
            paintCell(painter, row, col, rect, viewport()->rect(), highlighted);
            if (current && hasFocus() && !isFixed(row, col)) {
                painter.setPen(QPen(CellForeColor(row, col), 1, Qt::DotLine));
                // drawRect with a pen one pixel wide covers one pixel more than the rectangle's
                // size, so the dotted frame leaves one pixel free at the left and top and two at
                // the right and bottom.
                painter.drawRect(rect.adjusted(1, 1, -3, -3));
            }
        }
    }
}

// Done at once and not queued: the last top row, the page step and the room for the columns all
// depend on the viewport's size, and the next paint needs them.
void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    syncScrollBars();
}

// Handlers get the position in twips, measured from the viewport's corner.
void FlexGrid::emitMouse(void (FlexGrid::*signal)(int, int, int, int), const QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QPoint twips = twipsFromPixels(pos, font());
    emit(this->*signal)(mouseButton(event->button()), shiftState(event->modifiers()), twips.x(), twips.y());
}

// False for a click outside the cells, whose row is negative, and for one on a fixed cell.
bool FlexGrid::clickedValueCell() const
{
    return m_clicked.row >= 0 && !isFixed(m_clicked.row, m_clicked.col);
}

// m_clicked is set before the selection moves, so a RowColChange handler already reads the new
// clicked cell. A click on a fixed cell or outside the cells is recorded but leaves the selection
// alone.
void FlexGrid::clickAt(const QPoint &pos)
{
    m_clicked = cellAt(pos);
    if (clickedValueCell())
        setSelection(m_clicked.row, m_clicked.col, m_clicked.row, m_clicked.col);
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    m_afterDoubleClick = false;
    const QPoint pos = event->position().toPoint();
    const bool left = event->button() == Qt::LeftButton;
    const bool stretch = event->modifiers().testFlag(Qt::ShiftModifier);
    if (left)
        setFocus(Qt::MouseFocusReason);
    // Only the left button moves the current cell; with Shift it stretches
    // the selection from it, as a drag does.
    if (left && !stretch)
        clickAt(pos);
    else
        m_clicked = cellAt(pos);
    if (left) {
        // A press on a fixed cell or outside the cells starts no drag, so moving the mouse
        // afterwards selects nothing.
        m_dragging = clickedValueCell();
        // The current cell stays as the anchor: from row 2, column 1, a Shift click on row 5,
        // column 3 selects rows 2 to 5 and columns 1 to 3.
        if (m_dragging && stretch)
            setSelection(Row(), Col(), m_clicked.row, m_clicked.col);
    }
    // Sent last, so that a MouseDown handler finds the selection already moved.
    emitMouse(&FlexGrid::MouseDown, event);
}

void FlexGrid::mouseMoveEvent(QMouseEvent *event)
{
    // A move event names no button of its own; the buttons held down are in buttons().
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const CellPosition cell = cellNear(event->position().toPoint());
    if (cell.row >= 0)
        setSelection(Row(), Col(), cell.row, cell.col);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // MouseUp goes out for any button and comes before Click, which belongs to the left button
    // alone.
    emitMouse(&FlexGrid::MouseUp, event);
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    // The release that ends a double click is no click of its own.
    if (!m_afterDoubleClick)
        emit Click();
    m_afterDoubleClick = false;
}

// Qt sends this in place of the second press, so a double click gives MouseDown, MouseUp, Click,
// DblClick, MouseUp. No drag starts from it.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    clickAt(event->position().toPoint());
    m_afterDoubleClick = true;
    emit DblClick();
}

// Moves by `step` rows that show, passing over hidden ones: from row 4 with row 5 hidden, a step
// of 2 ends at row 7. If fewer rows are left it stops at the last one found, and a step of 0
// returns the row itself, raised to the first scrolled row if it was a fixed one.
int FlexGrid::nextShownRow(int row, int step) const
{
    const int direction = step < 0 ? -1 : 1;
    int target = std::max(row, FixedRows());
    for (int r = target + direction, moved = 0; r >= FixedRows() && r < Rows() && moved < std::abs(step);
         r += direction) {
        if (rowPixels(r) > 0) {
            target = r;
            ++moved;
        }
    }
    return target;
}

int FlexGrid::nextShownCol(int col, int step) const
{
    const int direction = step < 0 ? -1 : 1;
    int target = std::max(col, FixedCols());
    for (int c = target + direction, moved = 0; c >= FixedCols() && c < Cols() && moved < std::abs(step);
         c += direction) {
        if (colPixels(c) > 0) {
            target = c;
            ++moved;
        }
    }
    return target;
}

void FlexGrid::moveCurrent(int rowStep, int colStep, bool extend)
{
    if (FixedRows() >= Rows() || FixedCols() >= Cols())
        return;
    // Extending moves the far end of the selection and scrolls to that end, while the current cell
    // stays.
    if (extend) {
        const int rowSel = nextShownRow(RowSel(), rowStep);
        const int colSel = nextShownCol(ColSel(), colStep);
        setSelection(Row(), Col(), rowSel, colSel);
        ensureVisible(rowSel, colSel);
        return;
    }
    const int row = nextShownRow(Row(), rowStep);
    const int col = nextShownCol(Col(), colStep);
    setSelection(row, col, row, col);
    ensureVisible(row, col);
}

// Scrolls no further than needed. A row above the view becomes the top row; for one below, the top
// advances until the row's bottom edge fits. With rows of 20 pixels, one fixed, a viewport of 100
// and top row 1, reaching row 6 makes row 3 the top. The search stops at the row itself, so a row
// taller than the window shows from its top edge.
void FlexGrid::ensureVisible(int row, int col)
{
    if (row < shownTopRow()) {
        setTopRow(row);
    } else {
        int top = shownTopRow();
        while (top < row && rowTop(FixedRows()) + rowTop(row + 1) - rowTop(top) > viewport()->height())
            ++top;
        setTopRow(top);
    }
    if (col < shownLeftCol()) {
        setLeftCol(col);
    } else {
        int left = shownLeftCol();
        while (left < col && colLeft(FixedCols()) + colLeft(col + 1) - colLeft(left) > viewport()->width())
            ++left;
        setLeftCol(left);
    }
}

// The form that previews keys sees them first, as for every control.
void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    KeyHandlers own;
    own.keyDown = [this](int keyCode, int shift) {
        // A key code of 0 emits no KeyDown.
        if (keyCode)
            emit KeyDown(keyCode, shift);
    };
    routeKeyPress(this, event, own, [this](QKeyEvent *received) { navigate(received); });
}

void FlexGrid::navigate(QKeyEvent *event)
{
    // One row less than a page, so that a row of the old view stays visible as a guide; at least
    // 1, or the page keys would do nothing in a low window.
    const int page = std::max(verticalScrollBar()->pageStep() - 1, 1);
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    switch (event->key()) {
    case Qt::Key_Up:
        moveCurrent(-1, 0, extend);
        break;
    case Qt::Key_Down:
        moveCurrent(1, 0, extend);
        break;
    case Qt::Key_Left:
        moveCurrent(0, -1, extend);
        break;
    case Qt::Key_Right:
        moveCurrent(0, 1, extend);
        break;
    case Qt::Key_PageUp:
        moveCurrent(-page, 0, extend);
        break;
    case Qt::Key_PageDown:
        moveCurrent(page, 0, extend);
        break;
    default:
        // Left to the widgets around the grid.
        event->ignore();
    }
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The dotted frame of the current cell is drawn only while the grid has the focus.
    schedulePaint();
}

void FlexGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    schedulePaint();
}

} // namespace platform
