#pragma once

#include "platform/GridModel.h"

#include <QAbstractScrollArea>
#include <QStringList>

namespace platform {

// The grid control of the screens (also where the older grid control is
// named): a window over its own grid model, with the Windows grid's events.
// Fixed rows and columns stay in place while the rest scrolls by whole rows
// and columns. The mouse and the arrow keys choose the current cell among
// the cells that are not fixed; a drag, Shift with a click or Shift with
// the arrow keys stretches the selection from it. Its columns give way to
// the room its viewport has (GridModel).
// A click acts on the cell under the mouse, fixed cells included: the grid
// knows that cell before MouseDown, Click or DblClick runs, though a click
// on a fixed cell moves neither the current cell nor the selection.
// RowColChange and SelChange follow every move of the current cell or the
// selection, made by the user or by code. Mouse positions are in twips from
// the top left corner of the grid. A cell whose text is cut shows it whole in
// its tool tip.
class FlexGrid : public QAbstractScrollArea, public GridModel {
    Q_OBJECT

public:
    explicit FlexGrid(QWidget *parent = nullptr);

    // The size that shows every row and column without scrolling, each
    // column at its own width.
    QSize contentSize() const;
    // A window opens large enough for what its grids hold: every row and
    // column, beside and above the scroll bars a screen too small for them
    // all brings.
    QSize sizeHint() const override;
    // From now on the grid takes that size whenever its content changes.
    void keepContentSize();
    // From now on the grid is at least wide enough to show its columns up to
    // `lastCol` beside its vertical scroll bar, whenever they change: their
    // headings, numbers, dates and codes whole, their texts given way.
    void keepColumnsInView(int lastCol);
    // Where a cell stands in the grid as it is scrolled, in its own pixels.
    QRect cellGeometry(int row, int col) const;
    // The rows and columns shown in the viewport, fixed ones first.
    std::vector<int> shownRows() const;
    std::vector<int> shownCols() const;
    // What a cell shows in the viewport as the grid is scrolled: its text as
    // drawn there (whole, elided, the cut sign, or nothing) and where that
    // text stands, in the grid's own pixels.
    struct ShownCell {
        DrawnText text;
        QRectF rect;
    };
    ShownCell shownCell(int row, int col) const;
    // The cell a click acts on: the one under the mouse when a button last
    // went down or a double click came, fixed or not, row and column -1 where
    // that fell beyond the last row or column; once code or a key moves the
    // current cell, the current cell.
    int clickedRow() const;
    int clickedCol() const;
    // The mouse events of the grid that a screen handles, by name ("Click",
    // "DblClick", "MouseDown", "MouseUp"), for the checks over every grid.
    QStringList handledMouseEvents() const;

signals:
    void Click();
    void DblClick();
    // keyCode is the Windows virtual-key code, shift the Windows shift state.
    void KeyDown(int keyCode, int shift);
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void RowColChange();
    void SelChange();
    void Scroll();

protected:
    void gridChanged(Change change) override;
    QFont cellFont() const override;

    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct CellPosition {
        int row = -1;
        int col = -1;
    };

    void schedulePaint();
    void syncScrollBars();
    void showScrollPosition();
    // The scroll bars step over the rows and columns that show, a hidden
    // one (of no pixel) being no step: how many steps scroll to `line`, and
    // the line that many steps show first.
    int stepsBefore(int line, int fixed, int (FlexGrid::*pixels)(int) const) const;
    int lineAtStep(int step, int fixed, int count, int (FlexGrid::*pixels)(int) const) const;
    int lastTopRow() const;
    int lastLeftCol() const;
    int shownTopRow() const;
    int shownLeftCol() const;
    QRect cellRect(int row, int col) const;
    // The cell, fixed or not, at a viewport position; invalid beyond the
    // last row or column.
    CellPosition cellAt(const QPoint &pos) const;
    // The cell not fixed nearest to a viewport position, where a drag
    // stretches the selection to.
    CellPosition cellNear(const QPoint &pos) const;
    // Notes the cell under the mouse as the clicked one, and makes it the
    // current cell when it is not fixed.
    void clickAt(const QPoint &pos);
    bool clickedValueCell() const;
    int nextShownRow(int row, int step) const;
    int nextShownCol(int col, int step) const;
    // Moves the current cell, or with `extend` the far end of the selection.
    void moveCurrent(int rowStep, int colStep, bool extend);
    // Arrows and page keys move the current cell; with Shift they stretch
    // the selection.
    void navigate(QKeyEvent *event);
    void ensureVisible(int row, int col);
    void emitMouse(void (FlexGrid::*signal)(int, int, int, int), const QMouseEvent *event);

    bool m_paintPending = false;
    bool m_layoutPending = false;
    bool m_dragging = false;
    bool m_afterDoubleClick = false;
    bool m_keepsContentSize = false;
    int m_lastColumnInView = -1;
    int m_shownRow;
    int m_shownCol;
    int m_shownRowSel;
    int m_shownColSel;
    CellPosition m_clicked;
};

} // namespace platform
