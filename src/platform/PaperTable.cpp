/*
 * Fits a grid's visible columns into a page width and turns runs of its rows into placed cells and
 * drawing data. The constructor does all the sizing: it tries font sizes in turn, each try
 * measuring the text of the visible cells and narrowing columns, and the try that is kept also
 * sums row heights into running tops. After that, cells() and drawing() only read this state and
 * split long texts again from the stored widths. The grid is held by pointer and read again at
 * that point, so it must outlive the table and keep its rows, columns and texts unchanged.
 */
#include "platform/PaperTable.h"

#include "platform/GridModel.h"
#include "platform/ShownText.h"
#include "platform/TableDrawing.h"
#include "platform/TextWidths.h"
#include "platform/Twips.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <utility>

namespace platform {

namespace {

// As a grid draws on screen, in twips: a line on the right and bottom edges
// of each cell, and a margin between the text and the lines on either side.
constexpr double Line = TwipsPerPixel;
constexpr double Margin = 2 * TwipsPerPixel;
constexpr double Across = Margin + Line + Margin;
constexpr double Down = Line + Margin;
// Largest first, since the constructor keeps the first size that fits.
constexpr double FontSizes[] = {PaperTable::DesignedPoints, 7.5, PaperTable::SmallestPoints};

double widestWord(const TextWidths &widths, QStringView text)
{
    double widest = 0;
    for (QStringView word : text.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, widths.width(word));
    return widest;
}

} // namespace

// The widest text of each column printed, its header's included, and the
// narrowest the column can take without a number, a date or a key wrapping
// or a word breaking.
struct PaperTable::Measures {
    // Bare text widths: layOut rounds them up and adds Across before comparing them with column
    // widths.
    std::vector<double> widest;
    std::vector<double> floor;
};

// Columns under one pixel wide count as hidden and stay out of m_cols, whose positions k also
// index m_colWidths. If no size fits with words kept whole, the last call breaks words; layOut
// then always returns true, so the table is never left half laid out.
PaperTable::PaperTable(const GridModel &grid, double room) : m_grid(&grid)
{
    for (int col = 0; col < grid.Cols(); ++col)
        if (grid.ColWidth(col) >= TwipsPerPixel)
            m_cols.push_back(col);
    for (const double points : FontSizes)
        if (layOut(points, room, false))
            return;
    layOut(SmallestPoints, room, true);
}

// Measuring, row sizing and printing all take their text from here, so the stored widths match
// what is printed and trailing blanks never widen a column.
QString PaperTable::shownAt(int row, int col) const
{
    const QString text = m_grid->TextMatrix(row, col);
    QStringView shown = shownText(text);
    while (!shown.isEmpty() && shown.back().isSpace())
        shown.chop(1);
    return shown.toString();
}

PaperTable::Measures PaperTable::measure()
{
    const std::size_t count = m_cols.size();
    Measures measures{std::vector<double>(count, 0), std::vector<double>(count, 0)};
    // Stored row after row: the text of printed column k is at row * count + k, so with 4 columns
    // row 2 and k 1 give entry 9. Hidden rows and empty texts keep 0, which later counts as
    // fitting.
    m_textWidths.assign(std::size_t(m_grid->Rows()) * count, 0);
    for (int row = 0; row < m_grid->Rows(); ++row) {
        if (m_grid->RowHeight(row) < TwipsPerPixel)
            continue;
        for (std::size_t k = 0; k < count; ++k) {
            const QString shown = shownAt(row, m_cols[k]);
            if (shown.isEmpty())
                continue;
            const double width = m_widths->width(shown);
            m_textWidths[std::size_t(row) * count + k] = float(width);
            measures.widest[k] = std::max(measures.widest[k], width);
            // A text that showsWhole accepts sets the floor at its full width, so it stays on one
            // line unless words are broken; any other text needs only its longest word to fit.
            measures.floor[k] = std::max(measures.floor[k], showsWhole(shown) ? width : widestWord(*m_widths, shown));
        }
    }
    return measures;
}

// Tries one font size. On false, the widths are only partly worked out and the row tops are not
// set, so the caller must lay out again before the table is used.
bool PaperTable::layOut(double points, double room, bool breakWords)
{
    m_points = points;
    // Must come before measure(), which reads m_widths.
    m_widths = std::make_shared<const TextWidths>(fontInTwips(m_grid->textFont(), points));
    const Measures measures = measure();
    const std::size_t count = m_cols.size();
    m_colWidths.assign(count, 0);
    std::vector<double> needs(count);
    std::vector<double> floors(count);
    for (std::size_t k = 0; k < count; ++k) {
        needs[k] = std::ceil(measures.widest[k]) + Across;
        // A column starts at its designed width or at what its text needs, whichever is greater,
        // and can only shrink from there.
        m_colWidths[k] = std::max(double(m_grid->ColWidth(m_cols[k])), needs[k]);
        floors[k] = breakWords ? Across + m_widths->width(u"0") : std::ceil(measures.floor[k]) + Across;
    }
    // What the columns wider than their texts do not need, the most first;
    // then the text of the columns designed widest wraps, each down to its
    // floor, until the table fits.
    double excess = std::accumulate(m_colWidths.begin(), m_colWidths.end(), 0.0) - room;
    // Takes the excess from the columns in the order given, none going below its floor. Widths
    // 100, 60 and 40 in a room of 170 have an excess of 30; with needs of 50, 40 and 40, the first
    // column can spare the most and gives all 30, so the others keep their widths. A column
    // already under its floor gives 0 and is not widened.
    const auto giveWay = [&](const std::vector<double> &floorOf, auto first) {
        std::vector<std::size_t> order(count);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), first);
        for (const std::size_t k : order) {
            const double given = std::clamp(m_colWidths[k] - floorOf[k], 0.0, std::max(excess, 0.0));
            m_colWidths[k] -= given;
            excess -= given;
        }
    };
    giveWay(needs, [&](std::size_t a, std::size_t b) { return m_colWidths[a] - needs[a] > m_colWidths[b] - needs[b]; });
    // Tested before any text wraps: if even the floors are too wide together, wrapping cannot help
    // and a smaller font is tried. With breakWords the layout is kept whatever the sum.
    if (excess > 0 && !breakWords && std::accumulate(floors.begin(), floors.end(), 0.0) > room)
        return false;
    giveWay(floors, [&](std::size_t a, std::size_t b) {
        return m_grid->ColWidth(m_cols[a]) > m_grid->ColWidth(m_cols[b]);
    });
    sizeRows();
    return true;
}

// The text passed must be the one shownAt gives for this cell, as the width compared here was
// measured on it. A text that fits is returned whole without being wrapped.
QStringList PaperTable::linesOf(int row, std::size_t k, const QString &shown) const
{
    const double room = m_colWidths[k] - Across;
    if (m_textWidths[std::size_t(row) * m_cols.size() + k] <= room)
        return {shown};
    return m_widths->wrapped(shown, room);
}

void PaperTable::sizeRows()
{
    const QFontMetricsF &metrics = m_widths->metrics();
    // One entry more than there are rows, so that any run of rows is as high as the difference of
    // two tops. A hidden row adds 0, leaving its top equal to the next one's.
    m_rowTops.assign(std::size_t(m_grid->Rows()) + 1, 0);
    for (int row = 0; row < m_grid->Rows(); ++row) {
        const int designed = m_grid->RowHeight(row);
        double height = 0;
        if (designed >= TwipsPerPixel) {
            qsizetype lines = 1;
            for (std::size_t k = 0; k < m_cols.size(); ++k)
                if (m_textWidths[std::size_t(row) * m_cols.size() + k] > m_colWidths[k] - Across)
                    lines = std::max(lines, linesOf(row, k, shownAt(row, m_cols[k])).size());
            // The tallest cell sets the row: 3 lines with a spacing of 200 and a font height of
            // 190 need 2 * 200 + 190 = 590, plus Down, unless the designed height is greater.
            height = std::max(double(designed), std::ceil((lines - 1) * metrics.lineSpacing() + metrics.height()) + Down);
        }
        m_rowTops[std::size_t(row) + 1] = m_rowTops[std::size_t(row)] + height;
    }
}

double PaperTable::width() const
{
    return std::accumulate(m_colWidths.begin(), m_colWidths.end(), 0.0);
}

double PaperTable::colWidth(int col) const
{
    const auto printed = std::find(m_cols.begin(), m_cols.end(), col);
    return printed == m_cols.end() ? 0 : m_colWidths[std::size_t(printed - m_cols.begin())];
}

double PaperTable::rowHeight(int row) const
{
    return height(row, 1);
}

double PaperTable::height(int firstRow, int rowCount) const
{
    const int rows = m_grid->Rows();
    firstRow = std::clamp(firstRow, 0, rows);
    // The lower bound is the clamped first row, so a negative count gives a height of 0.
    const int lastRow = std::clamp(firstRow + rowCount, firstRow, rows);
    return m_rowTops[std::size_t(lastRow)] - m_rowTops[std::size_t(firstRow)];
}

const QFont &PaperTable::font() const
{
    return m_widths->font();
}

// Gives one cell per printed column for each row with a height, empty texts included; drawing()
// relies on these full rows when it steps through the result. Hidden rows give none.
std::vector<PaperTable::Cell> PaperTable::cells(int firstRow, int rowCount) const
{
    const int rows = m_grid->Rows();
    firstRow = std::clamp(firstRow, 0, rows);
    const int lastRow = std::clamp(firstRow + rowCount, firstRow, rows);
    std::vector<Cell> cells;
    cells.reserve(std::size_t(lastRow - firstRow) * m_cols.size());
    const double top = m_rowTops[std::size_t(firstRow)];
    for (int row = firstRow; row < lastRow; ++row) {
        const double height = rowHeight(row);
        if (height <= 0)
            continue;
        double left = 0;
        for (std::size_t k = 0; k < m_cols.size(); ++k) {
            const QRectF rect(left, m_rowTops[std::size_t(row)] - top, m_colWidths[k], height);
            left += m_colWidths[k];
            // The room is narrower than the cell by exactly Across, the width linesOf wraps to, so
            // the lines made there fit between the margins.
            Cell cell{row, m_cols[k], rect, rect.adjusted(Margin, 0, -(Line + Margin), -Line), shownAt(row, m_cols[k]),
                      {}, {}};
            if (!cell.shown.isEmpty()) {
                cell.lines = linesOf(row, k, cell.shown);
                cell.baselines = baselinesOf(cell);
            }
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

// Places the lines as one block. In a room 600 high, two lines with a spacing of 200 and a font
// height of 190 make a block of 390: centred, it starts 105 down; at the bottom, 210 down. Each
// line is then placed across by its own width.
QList<QPointF> PaperTable::baselinesOf(const Cell &cell) const
{
    const QFontMetricsF &metrics = m_widths->metrics();
    const Qt::Alignment alignment = m_grid->cellAlignment(cell.row, cell.col, cell.shown);
    const QRectF &room = cell.room;
    const double block = (cell.lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    double y = room.top();
    if (alignment & Qt::AlignBottom)
        y += room.height() - block;
    else if (alignment & Qt::AlignVCenter)
        y += (room.height() - block) / 2;
    QList<QPointF> baselines;
    baselines.reserve(cell.lines.size());
    for (const QString &text : cell.lines) {
        double x = room.left();
        if (alignment & (Qt::AlignRight | Qt::AlignHCenter)) {
            const double width = m_widths->width(text);
            x += alignment & Qt::AlignRight ? room.width() - width : (room.width() - width) / 2;
        }
        baselines.push_back({x, y + metrics.ascent()});
        y += metrics.lineSpacing();
    }
    return baselines;
}

namespace {

// Rectangles of one colour that meet edge to edge, gathered into one: along
// a row of cells, then, where a row's rectangle continues one of the row
// above exactly, down the column of rows. They come as the cells do, row
// after row, each row's from left to right, edge to edge; edges are kept as
// the cells give them, so that meeting ones compare equal.
class FillRuns {
public:
    // Starts the rectangles of a row of cells, after those of the last row.
    void nextRow() { m_above = std::exchange(m_row, {}); }
    // Only the colour is compared, so the caller must add a row's rectangles from left to right
    // with no gap between them.
    void add(const QRectF &rect, const QColor &colour)
    {
        if (!m_row.empty() && m_runs[m_row.back()].colour == colour) {
            m_runs[m_row.back()].right = rect.right();
            return;
        }
        m_row.push_back(m_runs.size());
        m_runs.push_back({rect.left(), rect.top(), rect.right(), rect.bottom(), colour});
    }
    // Joins the row's rectangles to those of the row above, which ends where
    // it begins, that they continue.
    void joinAbove()
    {
        for (std::size_t &index : m_row)
            for (const std::size_t above : m_above) {
                Run &upper = m_runs[above];
                Run &run = m_runs[index];
                if (upper.colour == run.colour && upper.left == run.left && upper.right == run.right) {
                    upper.bottom = run.bottom;
                    run.joined = true;
                    // The row now refers to the upper rectangle, so a third row extends that one
                    // too. Left at the joined one, it would extend a rectangle that appendTo
                    // skips.
                    index = above;
                    break;
                }
            }
    }
    void appendTo(std::vector<TableDrawing::Fill> &fills) const
    {
        for (const Run &run : m_runs)
            if (!run.joined)
                fills.push_back({QRectF(QPointF(run.left, run.top), QPointF(run.right, run.bottom)), run.colour});
    }

private:
    struct Run {
        double left;
        double top;
        double right;
        double bottom;
        QColor colour;
        bool joined = false;
    };
    std::vector<Run> m_runs;
    // Indexes rather than pointers, as m_runs may move its elements when it grows.
    std::vector<std::size_t> m_row;
    std::vector<std::size_t> m_above;
};

} // namespace

TableDrawing PaperTable::drawing(int firstRow, int rowCount, const QPointF &at) const
{
    TableDrawing drawing{at, {}, {}, {}, m_widths};
    const std::vector<Cell> cells = this->cells(firstRow, rowCount);
    const std::size_t across = m_cols.size();
    // The backgrounds first, then the lines over them: the bottom ones along
    // their rows, the right ones down their columns.
    FillRuns backgrounds;
    FillRuns bottoms;
    std::vector<FillRuns> rights(across);
    // Each step is one full row of cells. With no printed column there are no cells either, so a
    // step of 0 never loops.
    for (std::size_t first = 0; first < cells.size(); first += across) {
        backgrounds.nextRow();
        bottoms.nextRow();
        for (std::size_t k = 0; k < across; ++k) {
            const Cell &cell = cells[first + k];
            const QRectF &rect = cell.rect;
            backgrounds.add(rect, m_grid->CellBackColor(cell.row, cell.col));
            const QColor line = m_grid->lineColor(cell.row, cell.col);
            // These are never joined to the row above: its bottom line lies a cell's height away,
            // and one rectangle over both would cover the cell between.
            bottoms.add(QRectF(rect.left(), rect.bottom() - Line, rect.width(), Line), line);
            rights[k].nextRow();
            rights[k].add(QRectF(rect.right() - Line, rect.top(), Line, rect.height()), line);
            rights[k].joinAbove();
            const QPixmap picture = m_grid->CellPicture(cell.row, cell.col);
            if (!picture.isNull()) {
                // The device-independent size keeps a high-density picture at its logical size
                // instead of enlarging it by its pixel ratio.
                const QSizeF size = picture.deviceIndependentSize() * TwipsPerPixel;
                drawing.pictures.push_back(
                    {rect.adjusted(0, 0, -Line, -Line),
                     QRectF(QPointF(rect.left(), rect.top() + (rect.height() - Line - size.height()) / 2), size),
                     picture});
            }
            const QColor colour = cell.lines.isEmpty() ? QColor() : m_grid->drawnTextColor(cell.row, cell.col);
            for (qsizetype i = 0; i < cell.lines.size(); ++i)
                drawing.texts.push_back({cell.baselines[i], cell.lines[i], colour});
        }
        backgrounds.joinAbove();
    }
    // Each kind's rectangles a colour's together: no two of a kind overlap.
    const auto append = [&](std::span<const FillRuns> kind) {
        // Sorting starts at this kind's first rectangle, so the kinds keep their order and lines
        // stay above backgrounds.
        const std::ptrdiff_t first = std::ptrdiff_t(drawing.fills.size());
        for (const FillRuns &runs : kind)
            runs.appendTo(drawing.fills);
        std::stable_sort(drawing.fills.begin() + first, drawing.fills.end(),
                         [](const auto &a, const auto &b) { return a.colour.rgba() < b.colour.rgba(); });
    };
    append({&backgrounds, 1});
    append({&bottoms, 1});
    append(rights);
    return drawing;
}

} // namespace platform
