#pragma once

#include "platform/ShownText.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringView>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace platform {

class TextWidths;

// Cell alignment codes of the Windows grids: horizontal position (left,
// centre, right) times three plus vertical position (top, centre, bottom);
// general puts text on the left and numbers on the right, centred vertically.
enum FlexAlignment : int {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,
};

// Whether a cell of general alignment reads as a number (put on the right):
// optional blanks, a sign, digits with at most one point, an exponent.
bool alignsAsNumber(QStringView text);
// Whether a cell's text must show whole, never elided: a number (as
// showsWhole says), or a code: one word of at most ten characters with no
// small letter, as a crop's code "BH".
bool cellShowsWhole(QStringView text);

// A cell's text as drawn in the room of its cell: a text that must show
// whole draws in a smaller font when it has to, other text is elided.
struct DrawnText {
    QString text;
    QFont font;
    bool elided = false; // the text does not show whole
    bool cutSign = false; // a number cut by the view: "#" drawn in its place
    double width = 0; // pixels, in its font
    bool glyphByGlyph = false; // set from the grid font's glyphs, unshaped
};

// The rows of a long report, kept compactly by their owner and turned into
// texts one cell at a time: a grid given them makes a row's cells only when
// the row is first shown, printed or read.
class GridRowSource {
public:
    virtual ~GridRowSource() = default;
    virtual int rowCount() const = 0;
    // The text of column `col` in the source's row `row`.
    virtual QString text(int row, int col) const = 0;
    // Calls `visit` with every text column `col` holds, each at least once,
    // so that the grid measures the column without a cell per row.
    virtual void forEachText(int col, const std::function<void(const QString &)> &visit) const = 0;
};

// The content and layout of a grid, with the Windows grid's names, usable
// without a window (a grid filled only to be printed). Rows and columns are
// numbered from 0, fixed ones first. Sizes are in twips, converted to pixels
// through the cell font's metrics (Twips.h), each column and row truncated to
// whole pixels, so a width below 15 twips hides a column as 0 does. A column
// shown in a window widens to hold its headings and its widest number whole.
// A window too narrow for every column gives the numbers, dates and codes
// their room first: the widest text columns give way, their texts elided,
// each down to an inch or the room its headings and numbers need. Reads
// never move the current cell, and a row or column out of range reads empty
// and ignores writes.
class GridModel {
public:
    static constexpr int DefaultRowHeight = 240;
    static constexpr int DefaultColWidth = 960;

    GridModel();
    virtual ~GridModel() = default;

    // Growing or shrinking keeps the cells that remain in range.
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const;
    void setFixedRows(int rows);
    int FixedCols() const;
    void setFixedCols(int cols);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);

    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    // The alignment of the column's fixed cells; its ColAlignment until set.
    int FixedAlignment(int col) const;
    void setFixedAlignment(int col, int alignment);

    // The colours a cell shows: its own, else those of the grid for its kind
    // (fixed or not). An invalid colour gives the cell back the grid's.
    QColor CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor &color);
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor &color);
    // The colour the cell's text is drawn in.
    QColor drawnTextColor(int row, int col) const;
    QPixmap CellPicture(int row, int col) const;
    void setCellPicture(int row, int col, const QPixmap &picture);

    QColor BackColor() const;
    void setBackColor(const QColor &color);
    QColor ForeColor() const;
    void setForeColor(const QColor &color);
    QColor BackColorFixed() const;
    void setBackColorFixed(const QColor &color);
    QColor ForeColorFixed() const;
    void setForeColorFixed(const QColor &color);

    // Inserts a row before index (at the end when index is -1) whose cells,
    // from column 0, take the tab-separated parts of item.
    void AddItem(const QString &item, int index = -1);
    // The rows from `firstRow` on become the rows of `source`, their cells
    // made when first needed; the rows above keep theirs. A text written
    // into one of them, a removal or a change of the column count first
    // makes every cell and forgets the source.
    void setRowSource(int firstRow, std::shared_ptr<const GridRowSource> source);
    void RemoveItem(int index);
    // Empties the texts, colours and pictures of every cell; the rows,
    // columns, widths and alignments stay.
    void Clear();

    // The current cell. Setting Row or Col also makes it the whole selection,
    // which RowSel and ColSel then stretch, in either direction.
    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);
    int RowSel() const;
    void setRowSel(int row);
    int ColSel() const;

    // The first scrollable row and column shown.
    int TopRow() const;
    void setTopRow(int row);
    int LeftCol() const;
    void setLeftCol(int col);

    // What a cell draws, on screen and on paper alike: whether it is fixed,
    // where its text stands (as its alignment code puts it; a general one
    // puts a number on the right), the colour of the lines on its right and
    // bottom edges, and the font of the cells' texts.
    bool isFixed(int row, int col) const;
    Qt::Alignment cellAlignment(int row, int col, QStringView text) const;
    QColor lineColor(int row, int col) const;
    QFont textFont() const { return cellFont(); }

    // Geometry as shown in a window, in pixels from the top left corner of
    // row 0, column 0.
    int colLeft(int col) const;
    // Where a column begins when every column has its own width, whatever
    // room the window gives: the grid's size that shows them all.
    int naturalColLeft(int col) const;
    // Where a column begins when every column before it gives way as far as
    // it can: the least room that shows those columns.
    int leastColLeft(int col) const;
    int colPixels(int col) const;
    int rowTop(int row) const;
    int rowPixels(int row) const;
    // The room a cell gives its text, inside its lines and margins.
    static QRect textRoom(const QRect &cell);
    // The cell's text as drawn in a cell of that rectangle.
    DrawnText drawnText(int row, int col, const QRect &cell) const;
    // Where that text stands in the cell: its width and its font's height.
    QRectF textRect(int row, int col, const QRect &cell) const;

protected:
    enum class Change { Cells, Layout, Selection, Scroll };
    // Told after every change; a window schedules its repaint from here.
    virtual void gridChanged(Change) {}
    virtual QFont cellFont() const;
    // The cell font changed: every size is converted again.
    void fontChanged();
    // The pixels across that the window shows of the grid; the columns give
    // way where they need more.
    void setRoomAcross(int pixels);

    // The row or column at a pixel position, -1 past the end.
    int rowAtPixel(int y) const;
    int colAtPixel(int x) const;
    // A cell of a window, of which only `view` shows: a text the view cuts
    // is drawn elided within the part in view; a number or a code shows
    // whole there if it fits, else as the cut sign, so that nothing reads
    // cut by the window's edge and no number reads blank. A row the view
    // leaves too low for a line shows nothing. `room` is where the text then
    // stands; `elided` says the text does not show whole. Virtual so that
    // the tests of the screen checks can draw a cell as a faulty grid would.
    virtual DrawnText drawnTextInView(int row, int col, const QRect &cell, const QRect &view, QRect &room) const;
    // Where a text drawn so stands in that room.
    QRectF placedIn(int row, int col, const QRect &room, const DrawnText &drawn) const;
    void paintCell(QPainter &painter, int row, int col, const QRect &rect, const QRect &view, bool highlighted) const;
    void setSelection(int row, int col, int rowSel, int colSel);

private:
    // Long reports hold hundreds of thousands of cells: a cell keeps its own
    // colours as RGB values and its picture as a number in the grid's list
    // of pictures, so that it stays small.
    struct Cell {
        QString text;
        QRgb back = 0;
        QRgb fore = 0;
        quint32 picture = 0; // 1 + its index in m_pictures; 0 for none
        bool ownBack = false;
        bool ownFore = false;
    };

    // Sets a count of fixed rows or columns, and the first scrolling one
    // shown with it while the grid is not scrolled.
    void setFixed(int &fixed, int &firstShown, int count);
    bool validCell(int row, int col) const;
    // A cell of a row the source gave is made with its row, when first used.
    Cell *cell(int row, int col) const;
    void makeCells(int row) const;
    void makeEveryCell();
    QColor ownColor(int row, int col, QRgb Cell::*value, bool Cell::*own, const QColor &gridColor,
                    const QColor &fixedColor) const;
    void setOwnColor(int row, int col, QRgb Cell::*value, bool Cell::*own, const QColor &color);
    void setGridColor(QColor &member, const QColor &color);
    void layoutChanged();
    void keepCurrentInRange();
    const TextWidths &textWidths() const;
    // Whether the text, a heading or one that must show whole, needs more
    // than `widest` pixels, which it then becomes.
    bool widen(int &widest, const QString &text, bool heading) const;
    void noteWidth(int row, int col, const QString &text);
    void paintCell(QPainter &painter, int row, int col, const QRect &rect, const QRect &room,
                   const DrawnText &text, bool highlighted) const;
    const std::vector<int> &wholeWidths() const;
    const std::vector<int> &colEdges() const;
    const std::vector<int> &rowEdges() const;

    // Per row, its m_cols cells, made when first used (by reads too): a row
    // without cells reads empty, and a source's row reads its source.
    mutable std::vector<std::vector<Cell>> m_cells;
    std::shared_ptr<const GridRowSource> m_source;
    // With a source, per row: its row in the source, -1 for none.
    std::vector<int> m_sourceRows;
    std::vector<QPixmap> m_pictures;
    int m_rows = 0;
    std::vector<int> m_rowHeights;
    std::vector<int> m_colWidths;
    std::vector<int> m_colAlignments;
    std::vector<std::optional<int>> m_fixedAlignments;
    int m_cols = 0;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 0;
    int m_col = 0;
    int m_rowSel = 0;
    int m_colSel = 0;
    int m_topRow = 1;
    int m_leftCol = 1;
    QColor m_backColor;
    QColor m_foreColor;
    QColor m_backColorFixed;
    QColor m_foreColorFixed;
    int m_roomAcross = std::numeric_limits<int>::max();
    // Pixel edges of rows and columns, rebuilt when the layout has changed:
    // the columns as shown, each at its own width, and each given way.
    mutable std::vector<int> m_colEdges;
    mutable std::vector<int> m_naturalColEdges;
    mutable std::vector<int> m_leastColEdges;
    mutable std::vector<int> m_rowEdges;
    mutable bool m_edgesValid = false;
    // Per column, the pixels its widest heading or text that shows whole
    // needs, or, when that is more, the room its width gives a text or the
    // room of an inch, whichever is less; kept up as cells are written,
    // counted again after a removal or a change of width or of headings.
    mutable std::vector<int> m_wholeWidths;
    mutable bool m_wholeWidthsValid = false;
    // The cell font's measures, taken again when the font changes.
    mutable std::shared_ptr<const TextWidths> m_textWidths;
};

// A grid's content and layout apart from its window, in the font its cells
// draw in: a print changes a copy (a column narrowed for paper), never the
// grid a screen shows, so that the screen has nothing to repaint meanwhile.
class GridCopy final : public GridModel {
public:
    explicit GridCopy(const GridModel &grid) : GridModel(grid), m_font(grid.textFont()) {}

protected:
    QFont cellFont() const override { return m_font; }

private:
    QFont m_font;
};

} // namespace platform
