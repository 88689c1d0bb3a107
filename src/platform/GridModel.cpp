#include "platform/GridModel.h"

#include "platform/Contrast.h"
#include "platform/TextWidths.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace platform {

namespace {

// The Windows system colours the grids take by default.
const QColor WindowColor(255, 255, 255);
const QColor WindowTextColor(0, 0, 0);
const QColor ButtonFaceColor(240, 240, 240);
const QColor ButtonTextColor(0, 0, 0);
const QColor GridLineColor(192, 192, 192);
const QColor FixedGridLineColor(128, 128, 128);
const QColor HighlightColor(0, 120, 215);
const QColor HighlightTextColor(255, 255, 255);

constexpr int TextMargin = 2;
// The pixels a heading keeps free above and below its letters.
constexpr int HeadingLeading = 2;

Qt::Alignment qtAlignment(int code, QStringView text)
{
    if (code < flexAlignLeftTop || code > flexAlignRightBottom) {
        const Qt::Alignment side = alignsAsNumber(text) ? Qt::AlignRight : Qt::AlignLeft;
        return side | Qt::AlignVCenter;
    }
    static constexpr Qt::AlignmentFlag horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[code / 3] | vertical[code % 3];
}

bool isBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Where a single-line text stands in `room` as the alignment puts it: its
// width and the height of its font.
QRectF placedText(const QRectF &room, Qt::Alignment alignment, const DrawnText &text)
{
    const QFontMetricsF metrics(text.font);
    const double width = text.width;
    double x = room.left();
    if (alignment & Qt::AlignRight)
        x += room.width() - width;
    else if (alignment & Qt::AlignHCenter)
        x += (room.width() - width) / 2;
    double y = room.top();
    if (alignment & Qt::AlignBottom)
        y += room.height() - metrics.height();
    else if (alignment & Qt::AlignVCenter)
        y += (room.height() - metrics.height()) / 2;
    return {x, y, width, metrics.height()};
}

// Draws a single-line text in `room` as the alignment puts it, through
// `draw` (given where its baseline starts), a text taller or wider than its
// room clipped to it, as a laid out line stands. Long grids draw every cell
// from here: a full text layout per cell made their pictures slow.
template <typename Draw>
void drawCellText(QPainter &painter, const QRectF &room, Qt::Alignment alignment, const DrawnText &text,
                  Draw draw)
{
    const QRectF placed = placedText(room, alignment, text);
    const QPointF baseline(placed.left(), placed.top() + QFontMetricsF(text.font).ascent());
    if (room.contains(placed)) {
        draw(baseline);
        return;
    }
    painter.save();
    painter.setClipRect(room, Qt::IntersectClip);
    draw(baseline);
    painter.restore();
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

// Scanned by hand: a pattern matcher per cell made long prints slow.
bool alignsAsNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skip = [&](auto accepted) {
        const qsizetype from = i;
        while (i < n && accepted(text[i]))
            ++i;
        return i - from;
    };
    skip(isBlank);
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = skip(isDigit);
    if (i < n && text[i] == u'.') {
        ++i;
        digits += skip(isDigit);
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (skip(isDigit) == 0)
            return false;
    }
    skip(isBlank);
    return i == n;
}

namespace {

// The longest code a record holds: a crop's code field.
constexpr qsizetype LongestCode = 10;

bool isCode(QStringView text)
{
    const QStringView word = text.trimmed();
    if (word.isEmpty() || word.size() > LongestCode)
        return false;
    bool letter = false;
    for (const QChar c : word) {
        if (isBlank(c) || c.isLower())
            return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

} // namespace

bool cellShowsWhole(QStringView text)
{
    return showsWhole(text) || isCode(text);
}

namespace {

constexpr int ShrinkSteps = 8;
// The room a text column keeps when it gives way: an inch, some fifteen
// characters.
constexpr int NarrowestTextColumn = TwipsPerInch;
// What stands for a number the view cuts, as spreadsheets show it.
constexpr QChar CutSign = u'#';

QFont scaledFont(QFont font, double ratio)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * ratio);
    else
        font.setPixelSize(std::max(1, int(font.pixelSize() * ratio)));
    return font;
}

// A cell's text in `room` pixels: a text that must show whole draws in a
// smaller font when it has to, other text is elided. The blanks that end a
// text show nothing: they never cut it.
DrawnText fit(const TextWidths &widths, QStringView shown, int room)
{
    DrawnText drawn{shown.toString(), widths.font()};
    drawn.width = widths.width(shown);
    if (drawn.width > room && shown.endsWith(u' ')) {
        shown = withoutTrailingBlanks(shown);
        drawn.text = shown.toString();
        drawn.width = widths.width(shown);
    }
    if (drawn.width <= room) {
        drawn.glyphByGlyph = widths.setGlyphByGlyph(shown);
        return drawn;
    }
    if (cellShowsWhole(shown)) {
        for (int step = 0; step < ShrinkSteps && drawn.width > room; ++step) {
            drawn.font = scaledFont(drawn.font, std::max(room, 1) / drawn.width * 0.98);
            drawn.width = QFontMetricsF(drawn.font).horizontalAdvance(drawn.text);
        }
        return drawn;
    }
    drawn.text = widths.metrics().elidedText(drawn.text, Qt::ElideRight, room);
    drawn.width = widths.metrics().horizontalAdvance(drawn.text);
    drawn.elided = true;
    return drawn;
}

// The cut sign, as many signs as the room takes, one at least.
DrawnText cutSign(const TextWidths &widths, int room)
{
    const double sign = widths.width(QStringView(&CutSign, 1));
    DrawnText drawn{QString(std::max(1, int(room / sign)), CutSign), widths.font()};
    drawn.width = widths.width(drawn.text);
    drawn.glyphByGlyph = widths.setGlyphByGlyph(drawn.text);
    drawn.elided = true;
    drawn.cutSign = true;
    return drawn;
}

// The widths of columns that need more than `room` pixels once the widest
// give way, each no narrower than it needs: from the left, the columns that
// fit the room at their needs share it, the widest of them given less, and
// the others keep only what they need. A column wider than the room then
// begins where the room ends.
std::vector<int> givenWay(const std::vector<int> &natural, const std::vector<int> &needed, int room)
{
    std::size_t fitting = 0;
    for (int used = 0; fitting < needed.size() && used + needed[fitting] <= room; ++fitting)
        used += needed[fitting];
    const auto width = [&](std::size_t col, int cap) { return std::max(needed[col], std::min(natural[col], cap)); };
    const auto total = [&](int cap) {
        int sum = 0;
        for (std::size_t col = 0; col < fitting; ++col)
            sum += width(col, cap);
        return sum;
    };
    // The widest cap the fitting columns take within the room.
    int low = 0;
    int high = *std::max_element(natural.begin(), natural.end());
    while (low < high) {
        const int cap = low + (high - low + 1) / 2;
        if (total(cap) <= room)
            low = cap;
        else
            high = cap - 1;
    }
    std::vector<int> widths = needed;
    int left = room - total(low);
    for (std::size_t col = 0; col < fitting; ++col) {
        widths[col] = width(col, low);
        // What a cap of whole pixels leaves goes to the first capped columns.
        if (left > 0 && widths[col] < natural[col] && widths[col] == low) {
            ++widths[col];
            --left;
        }
    }
    return widths;
}

} // namespace

namespace {

// The index of the span holding position p among consecutive spans whose
// edges (0 first, total last) are given; -1 outside.
int spanAt(const std::vector<int> &edges, int p)
{
    if (p < 0 || p >= edges.back())
        return -1;
    return int(std::upper_bound(edges.begin(), edges.end(), p) - edges.begin()) - 1;
}

// The pixel edges of consecutive spans whose sizes are given, each converted
// by `pixels`.
template <typename Pixels>
std::vector<int> edgesOf(const std::vector<int> &sizes, std::size_t first, std::size_t count, Pixels pixels)
{
    std::vector<int> edges(1, 0);
    edges.reserve(count + 1);
    for (std::size_t i = first; i < first + count; ++i)
        edges.push_back(edges.back() + pixels(i, sizes[i]));
    return edges;
}

} // namespace

GridModel::GridModel()
    : m_backColor(WindowColor),
      m_foreColor(WindowTextColor),
      m_backColorFixed(ButtonFaceColor),
      m_foreColorFixed(ButtonTextColor)
{
    setCols(2);
    setRows(2);
    // The current cell starts on the first cell that is not fixed.
    setSelection(m_fixedRows, m_fixedCols, m_fixedRows, m_fixedCols);
}

int GridModel::Rows() const
{
    return m_rows;
}

void GridModel::setRows(int rows)
{
    rows = std::max(rows, 0);
    if (rows < m_rows) {
        makeEveryCell();
        m_wholeWidthsValid = false;
    }
    if (m_source)
        m_sourceRows.resize(std::size_t(rows), -1);
    m_rows = rows;
    m_cells.resize(std::size_t(m_rows));
    m_rowHeights.resize(m_rows, DefaultRowHeight);
    setFixed(m_fixedRows, m_topRow, std::min(m_fixedRows, m_rows));
    layoutChanged();
}

int GridModel::Cols() const
{
    return m_cols;
}

void GridModel::setCols(int cols)
{
    cols = std::max(cols, 0);
    m_wholeWidthsValid = false;
    if (cols != m_cols) {
        makeEveryCell();
        for (std::vector<Cell> &cells : m_cells)
            if (!cells.empty())
                cells.resize(std::size_t(cols));
        m_cols = cols;
    }
    m_colWidths.resize(m_cols, DefaultColWidth);
    m_colAlignments.resize(m_cols, flexAlignGeneral);
    m_fixedAlignments.resize(m_cols);
    setFixed(m_fixedCols, m_leftCol, std::min(m_fixedCols, m_cols));
    layoutChanged();
}

int GridModel::FixedRows() const
{
    return m_fixedRows;
}

void GridModel::setFixedRows(int rows)
{
    setFixed(m_fixedRows, m_topRow, std::clamp(rows, 0, Rows()));
    // Which cells are headings changed.
    m_wholeWidthsValid = false;
    layoutChanged();
}

int GridModel::FixedCols() const
{
    return m_fixedCols;
}

void GridModel::setFixedCols(int cols)
{
    setFixed(m_fixedCols, m_leftCol, std::clamp(cols, 0, m_cols));
    layoutChanged();
}

void GridModel::setFixed(int &fixed, int &firstShown, int count)
{
    // A grid not scrolled opens on its first row and column that scroll.
    if (firstShown <= fixed)
        firstShown = count;
    fixed = count;
}

bool GridModel::validCell(int row, int col) const
{
    return row >= 0 && row < Rows() && col >= 0 && col < m_cols;
}

GridModel::Cell *GridModel::cell(int row, int col) const
{
    if (!validCell(row, col))
        return nullptr;
    makeCells(row);
    return &m_cells[std::size_t(row)][std::size_t(col)];
}

void GridModel::makeCells(int row) const
{
    std::vector<Cell> &cells = m_cells[std::size_t(row)];
    if (!cells.empty())
        return;
    cells.resize(std::size_t(m_cols));
    if (m_source && m_sourceRows[std::size_t(row)] >= 0)
        for (int col = 0; col < m_cols; ++col)
            cells[std::size_t(col)].text = m_source->text(m_sourceRows[std::size_t(row)], col);
}

void GridModel::makeEveryCell()
{
    if (!m_source)
        return;
    for (int row = 0; row < m_rows; ++row)
        makeCells(row);
    m_source.reset();
    m_sourceRows.clear();
}

void GridModel::setRowSource(int firstRow, std::shared_ptr<const GridRowSource> source)
{
    makeEveryCell();
    firstRow = std::clamp(firstRow, 0, m_rows);
    setRows(firstRow);
    const int count = source ? source->rowCount() : 0;
    if (count <= 0)
        return;
    m_source = std::move(source);
    m_sourceRows.assign(std::size_t(firstRow), -1);
    for (int row = 0; row < count; ++row)
        m_sourceRows.push_back(row);
    setRows(firstRow + count);
}

QString GridModel::TextMatrix(int row, int col) const
{
    const Cell *source = cell(row, col);
    return source ? source->text : QString();
}

void GridModel::setTextMatrix(int row, int col, const QString &text)
{
    if (validCell(row, col) && !m_sourceRows.empty() && m_sourceRows[std::size_t(row)] >= 0)
        makeEveryCell(); // the source would still give the text written over
    if (Cell *target = cell(row, col)) {
        target->text = text;
        noteWidth(row, col, text);
        gridChanged(Change::Cells);
    }
}

int GridModel::ColWidth(int col) const
{
    return col >= 0 && col < m_cols ? m_colWidths[col] : 0;
}

void GridModel::setColWidth(int col, int twips)
{
    if (col >= 0 && col < m_cols) {
        m_colWidths[col] = std::max(twips, 0);
        // The column's room is where its numbers start to be measured.
        m_wholeWidthsValid = false;
        layoutChanged();
    }
}

int GridModel::RowHeight(int row) const
{
    return row >= 0 && row < Rows() ? m_rowHeights[row] : 0;
}

void GridModel::setRowHeight(int row, int twips)
{
    if (row >= 0 && row < Rows()) {
        m_rowHeights[row] = std::max(twips, 0);
        layoutChanged();
    }
}

int GridModel::ColAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_colAlignments[col] : flexAlignGeneral;
}

void GridModel::setColAlignment(int col, int alignment)
{
    if (col >= 0 && col < m_cols) {
        m_colAlignments[col] = alignment;
        gridChanged(Change::Cells);
    }
}

int GridModel::FixedAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_fixedAlignments[col].value_or(m_colAlignments[col])
                                    : flexAlignGeneral;
}

void GridModel::setFixedAlignment(int col, int alignment)
{
    if (col >= 0 && col < m_cols) {
        m_fixedAlignments[col] = alignment;
        gridChanged(Change::Cells);
    }
}

bool GridModel::isFixed(int row, int col) const
{
    return row < m_fixedRows || col < m_fixedCols;
}

Qt::Alignment GridModel::cellAlignment(int row, int col, QStringView text) const
{
    return qtAlignment(isFixed(row, col) ? FixedAlignment(col) : ColAlignment(col), text);
}

QColor GridModel::lineColor(int row, int col) const
{
    return isFixed(row, col) ? FixedGridLineColor : GridLineColor;
}

QColor GridModel::ownColor(int row, int col, QRgb Cell::*value, bool Cell::*own, const QColor &gridColor,
                           const QColor &fixedColor) const
{
    const Cell *source = cell(row, col);
    if (source && source->*own)
        return QColor::fromRgba(source->*value);
    return isFixed(row, col) ? fixedColor : gridColor;
}

void GridModel::setOwnColor(int row, int col, QRgb Cell::*value, bool Cell::*own, const QColor &color)
{
    if (Cell *target = cell(row, col)) {
        target->*own = color.isValid();
        target->*value = color.isValid() ? color.rgba() : 0;
        gridChanged(Change::Cells);
    }
}

QColor GridModel::CellBackColor(int row, int col) const
{
    return ownColor(row, col, &Cell::back, &Cell::ownBack, m_backColor, m_backColorFixed);
}

QColor GridModel::CellForeColor(int row, int col) const
{
    return ownColor(row, col, &Cell::fore, &Cell::ownFore, m_foreColor, m_foreColorFixed);
}

void GridModel::setCellBackColor(int row, int col, const QColor &color)
{
    setOwnColor(row, col, &Cell::back, &Cell::ownBack, color);
}

QColor GridModel::drawnTextColor(int row, int col) const
{
    // A heading whose colours read poorly takes black or white, whichever
    // stands out more from its background.
    const QColor fore = CellForeColor(row, col);
    if (!isFixed(row, col))
        return fore;
    const QColor back = CellBackColor(row, col);
    if (contrastRatio(fore, back) >= ReadableContrast)
        return fore;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, back) >= contrastRatio(white, back) ? black : white;
}

void GridModel::setCellForeColor(int row, int col, const QColor &color)
{
    setOwnColor(row, col, &Cell::fore, &Cell::ownFore, color);
}

QPixmap GridModel::CellPicture(int row, int col) const
{
    const Cell *source = cell(row, col);
    return source && source->picture ? m_pictures[source->picture - 1] : QPixmap();
}

// A grid shows a few pictures again and again: each is listed once.
void GridModel::setCellPicture(int row, int col, const QPixmap &picture)
{
    Cell *target = cell(row, col);
    if (!target)
        return;
    if (picture.isNull()) {
        target->picture = 0;
    } else {
        const auto same = std::find_if(m_pictures.begin(), m_pictures.end(), [&](const QPixmap &listed) {
            return listed.cacheKey() == picture.cacheKey();
        });
        target->picture = quint32(same - m_pictures.begin() + 1);
        if (same == m_pictures.end())
            m_pictures.push_back(picture);
    }
    gridChanged(Change::Cells);
}

void GridModel::setGridColor(QColor &member, const QColor &color)
{
    member = color;
    gridChanged(Change::Cells);
}

QColor GridModel::BackColor() const
{
    return m_backColor;
}

void GridModel::setBackColor(const QColor &color)
{
    setGridColor(m_backColor, color);
}

QColor GridModel::ForeColor() const
{
    return m_foreColor;
}

void GridModel::setForeColor(const QColor &color)
{
    setGridColor(m_foreColor, color);
}

QColor GridModel::BackColorFixed() const
{
    return m_backColorFixed;
}

void GridModel::setBackColorFixed(const QColor &color)
{
    setGridColor(m_backColorFixed, color);
}

QColor GridModel::ForeColorFixed() const
{
    return m_foreColorFixed;
}

void GridModel::setForeColorFixed(const QColor &color)
{
    setGridColor(m_foreColorFixed, color);
}

void GridModel::AddItem(const QString &item, int index)
{
    if (index < 0 || index > Rows())
        index = Rows();
    std::vector<Cell> &cells = *m_cells.insert(m_cells.begin() + index, std::vector<Cell>(std::size_t(m_cols)));
    // A row put among the headings makes the last of them a body row.
    if (index < m_fixedRows)
        m_wholeWidthsValid = false;
    const QStringList parts = item.split(QLatin1Char('\t'));
    for (int col = 0; col < std::min(int(parts.size()), m_cols); ++col) {
        cells[std::size_t(col)].text = parts[col];
        noteWidth(index, col, parts[col]);
    }
    ++m_rows;
    if (m_source)
        m_sourceRows.insert(m_sourceRows.begin() + index, -1);
    m_rowHeights.insert(m_rowHeights.begin() + index, DefaultRowHeight);
    layoutChanged();
}

void GridModel::RemoveItem(int index)
{
    if (index < 0 || index >= Rows())
        return;
    makeEveryCell();
    m_cells.erase(m_cells.begin() + index);
    --m_rows;
    m_rowHeights.erase(m_rowHeights.begin() + index);
    m_wholeWidthsValid = false;
    setFixed(m_fixedRows, m_topRow, std::min(m_fixedRows, Rows()));
    layoutChanged();
}

void GridModel::Clear()
{
    for (std::vector<Cell> &cells : m_cells)
        cells.clear();
    m_source.reset();
    m_sourceRows.clear();
    m_pictures.clear();
    m_wholeWidthsValid = false;
    layoutChanged();
}

int GridModel::Row() const
{
    return m_row;
}

void GridModel::setRow(int row)
{
    if (row >= 0 && row < Rows())
        setSelection(row, m_col, row, m_colSel);
}

int GridModel::Col() const
{
    return m_col;
}

void GridModel::setCol(int col)
{
    if (col >= 0 && col < m_cols)
        setSelection(m_row, col, m_rowSel, col);
}

int GridModel::RowSel() const
{
    return m_rowSel;
}

void GridModel::setRowSel(int row)
{
    if (row >= 0 && row < Rows())
        setSelection(m_row, m_col, row, m_colSel);
}

int GridModel::ColSel() const
{
    return m_colSel;
}

void GridModel::setSelection(int row, int col, int rowSel, int colSel)
{
    if (row == m_row && col == m_col && rowSel == m_rowSel && colSel == m_colSel)
        return;
    m_row = row;
    m_col = col;
    m_rowSel = rowSel;
    m_colSel = colSel;
    gridChanged(Change::Selection);
}

int GridModel::TopRow() const
{
    return m_topRow;
}

void GridModel::setTopRow(int row)
{
    row = std::clamp(row, m_fixedRows, std::max(m_fixedRows, Rows() - 1));
    if (row != m_topRow) {
        m_topRow = row;
        gridChanged(Change::Scroll);
    }
}

int GridModel::LeftCol() const
{
    return m_leftCol;
}

void GridModel::setLeftCol(int col)
{
    col = std::clamp(col, m_fixedCols, std::max(m_fixedCols, m_cols - 1));
    if (col != m_leftCol) {
        m_leftCol = col;
        gridChanged(Change::Scroll);
    }
}

void GridModel::layoutChanged()
{
    m_edgesValid = false;
    gridChanged(Change::Layout);
    keepCurrentInRange();
    setTopRow(m_topRow);
    setLeftCol(m_leftCol);
}

void GridModel::keepCurrentInRange()
{
    const auto inRows = [this](int row) { return std::clamp(row, 0, std::max(Rows() - 1, 0)); };
    const auto inCols = [this](int col) { return std::clamp(col, 0, std::max(m_cols - 1, 0)); };
    setSelection(inRows(m_row), inCols(m_col), inRows(m_rowSel), inCols(m_colSel));
}

void GridModel::fontChanged()
{
    m_textWidths.reset();
    m_wholeWidthsValid = false;
    layoutChanged();
}

const TextWidths &GridModel::textWidths() const
{
    if (!m_textWidths)
        m_textWidths = std::make_shared<const TextWidths>(cellFont());
    return *m_textWidths;
}

bool GridModel::widen(int &widest, const QString &text, bool heading) const
{
    const QStringView shown = withoutTrailingBlanks(shownText(text));
    if (!heading && !cellShowsWhole(shown))
        return false;
    const int width = int(std::ceil(textWidths().width(shown)));
    if (width <= widest)
        return false;
    widest = width;
    return true;
}

void GridModel::noteWidth(int row, int col, const QString &text)
{
    if (m_wholeWidthsValid && widen(m_wholeWidths[std::size_t(col)], text, row < m_fixedRows)) {
        m_edgesValid = false;
        gridChanged(Change::Layout);
    }
}

const std::vector<int> &GridModel::wholeWidths() const
{
    if (!m_wholeWidthsValid) {
        // Each column starts from the room its width gives a text, or the
        // room a column that gives way keeps, whichever is less, so that
        // only a number that may not fit it is shaped to be measured: a grid
        // of many rows would otherwise shape every number of a column whose
        // numbers are all of one length. A hidden column measures none.
        const TwipsScale scale = TwipsScale::of(cellFont());
        const int narrowest = scale.pixelsX(NarrowestTextColumn);
        m_wholeWidths.resize(std::size_t(m_cols));
        for (std::size_t col = 0; col < m_wholeWidths.size(); ++col) {
            const int pixels = scale.pixelsX(m_colWidths[col]);
            m_wholeWidths[col] = pixels > 0 ? std::min(pixels, narrowest) - 1 - 2 * TextMargin
                                            : std::numeric_limits<int>::max();
        }
        m_wholeWidthsValid = true;
        for (std::size_t row = 0; row < std::size_t(m_rows); ++row) {
            // A source's rows are measured from the source, made or not.
            if (!m_sourceRows.empty() && m_sourceRows[row] >= 0)
                continue;
            for (std::size_t col = 0; col < m_cells[row].size(); ++col)
                widen(m_wholeWidths[col], m_cells[row][col].text, int(row) < m_fixedRows);
        }
        for (std::size_t col = 0; m_source && col < m_wholeWidths.size(); ++col) {
            if (m_wholeWidths[col] != std::numeric_limits<int>::max())
                m_source->forEachText(int(col), [&](const QString &text) { widen(m_wholeWidths[col], text, false); });
        }
    }
    return m_wholeWidths;
}

const std::vector<int> &GridModel::colEdges() const
{
    if (!m_edgesValid) {
        const TwipsScale scale = TwipsScale::of(cellFont());
        const std::vector<int> &widest = wholeWidths();
        // A column that shows widens to hold its headings and its widest
        // number whole; where it gives way it keeps that room, a fixed
        // column all of its own.
        std::vector<int> natural(m_colWidths.size(), 0);
        std::vector<int> needed = natural;
        for (std::size_t col = 0; col < natural.size(); ++col) {
            const int pixels = scale.pixelsX(m_colWidths[col]);
            if (pixels == 0)
                continue;
            const int whole = widest[col] + 1 + 2 * TextMargin;
            natural[col] = std::max(pixels, whole);
            needed[col] = int(col) < m_fixedCols ? natural[col] : std::min(natural[col], whole);
        }
        const auto asIs = [](std::size_t, int pixels) { return pixels; };
        m_naturalColEdges = edgesOf(natural, 0, natural.size(), asIs);
        m_leastColEdges = edgesOf(needed, 0, needed.size(), asIs);
        m_colEdges = m_naturalColEdges.back() <= m_roomAcross
                         ? m_naturalColEdges
                         : edgesOf(givenWay(natural, needed, m_roomAcross), 0, natural.size(), asIs);
        // A heading row that shows keeps its letters clear of its lines.
        const int heading = int(std::ceil(QFontMetricsF(cellFont()).height())) + 2 * HeadingLeading + 1;
        m_rowEdges = edgesOf(m_rowHeights, 0, m_rowHeights.size(), [&](std::size_t row, int twips) {
            const int pixels = scale.pixelsY(twips);
            return pixels > 0 && int(row) < m_fixedRows ? std::max(pixels, heading) : pixels;
        });
        m_edgesValid = true;
    }
    return m_colEdges;
}

const std::vector<int> &GridModel::rowEdges() const
{
    colEdges();
    return m_rowEdges;
}

int GridModel::colLeft(int col) const
{
    return colEdges()[std::size_t(std::clamp(col, 0, m_cols))];
}

int GridModel::naturalColLeft(int col) const
{
    colEdges();
    return m_naturalColEdges[std::size_t(std::clamp(col, 0, m_cols))];
}

int GridModel::leastColLeft(int col) const
{
    colEdges();
    return m_leastColEdges[std::size_t(std::clamp(col, 0, m_cols))];
}

void GridModel::setRoomAcross(int pixels)
{
    if (pixels != m_roomAcross) {
        m_roomAcross = pixels;
        m_edgesValid = false;
    }
}

int GridModel::colPixels(int col) const
{
    return col >= 0 && col < m_cols ? colLeft(col + 1) - colLeft(col) : 0;
}

int GridModel::rowTop(int row) const
{
    return rowEdges()[std::size_t(std::clamp(row, 0, Rows()))];
}

int GridModel::rowPixels(int row) const
{
    return row >= 0 && row < Rows() ? rowTop(row + 1) - rowTop(row) : 0;
}

int GridModel::rowAtPixel(int y) const
{
    return spanAt(rowEdges(), y);
}

int GridModel::colAtPixel(int x) const
{
    return spanAt(colEdges(), x);
}

QFont GridModel::cellFont() const
{
    return QGuiApplication::font();
}

QRect GridModel::textRoom(const QRect &cell)
{
    // Lines on the right and bottom edges, inside the cell.
    return cell.adjusted(TextMargin, 0, -1 - TextMargin, -1);
}

DrawnText GridModel::drawnText(int row, int col, const QRect &cell) const
{
    return fit(textWidths(), shownText(TextMatrix(row, col)), textRoom(cell).width());
}

QRectF GridModel::textRect(int row, int col, const QRect &cell) const
{
    return placedIn(row, col, textRoom(cell), drawnText(row, col, cell));
}

QRectF GridModel::placedIn(int row, int col, const QRect &room, const DrawnText &drawn) const
{
    return placedText(room, cellAlignment(row, col, drawn.text), drawn);
}

DrawnText GridModel::drawnTextInView(int row, int col, const QRect &cell, const QRect &view, QRect &room) const
{
    room = textRoom(cell);
    DrawnText drawn = drawnText(row, col, cell);
    if (drawn.text.isEmpty() || QRectF(view).contains(placedIn(row, col, room, drawn)))
        return drawn;
    room &= view;
    if (room.height() < QFontMetricsF(drawn.font).height()) {
        drawn = DrawnText{{}, drawn.font};
        drawn.elided = true;
        return drawn;
    }
    const QString cellText = TextMatrix(row, col);
    const QStringView shown = shownText(cellText);
    if (!cellShowsWhole(shown))
        return fit(textWidths(), shown, room.width());
    if (drawn.width <= room.width())
        return drawn;
    return cutSign(textWidths(), room.width());
}

void GridModel::paintCell(QPainter &painter, int row, int col, const QRect &rect, const QRect &view,
                          bool highlighted) const
{
    QRect room;
    const DrawnText text = drawnTextInView(row, col, rect, view, room);
    paintCell(painter, row, col, rect, room, text, highlighted);
}

void GridModel::paintCell(QPainter &painter, int row, int col, const QRect &rect, const QRect &room,
                          const DrawnText &text, bool highlighted) const
{
    if (rect.isEmpty())
        return;
    const Cell &source = *cell(row, col);
    painter.fillRect(rect, highlighted ? HighlightColor : CellBackColor(row, col));
    // The lines on the right and bottom edges, filled as one-pixel
    // rectangles: a line drawn through the pen cost more than the text.
    const QColor line = lineColor(row, col);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), line);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), line);

    const QRect inside = rect.adjusted(0, 0, -1, -1);
    if (source.picture) {
        const QPixmap &picture = m_pictures[source.picture - 1];
        const QSize size = picture.deviceIndependentSize().toSize();
        const QPoint at(inside.left(), inside.top() + (inside.height() - size.height()) / 2);
        painter.save();
        painter.setClipRect(inside);
        painter.drawPixmap(at, picture);
        painter.restore();
    }
    if (text.text.isEmpty())
        return;
    // Setting a font resolves it again for the device: only when it changes.
    if (painter.font() != text.font)
        painter.setFont(text.font);
    painter.setPen(highlighted ? HighlightTextColor : drawnTextColor(row, col));
    drawCellText(painter, room, cellAlignment(row, col, text.text), text, [&](const QPointF &baseline) {
        if (text.glyphByGlyph)
            textWidths().drawGlyphByGlyph(painter, baseline, text.text);
        else
            painter.drawText(baseline, text.text);
    });
}

} // namespace platform
