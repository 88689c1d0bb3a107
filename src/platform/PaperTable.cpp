#include "platform/PaperTable.h"

#include "platform/GridModel.h"
#include "platform/ShownText.h"
#include "platform/TextWidths.h"
#include "platform/Twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {

namespace {

// As a grid draws on screen, in twips: a line on the right and bottom edges
// of each cell, and a margin between the text and the lines on either side.
constexpr double Line = TwipsPerPixel;
constexpr double Margin = 2 * TwipsPerPixel;
constexpr double Across = Margin + Line + Margin;
constexpr double Down = Line + Margin;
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
    std::vector<double> widest;
    std::vector<double> floor;
};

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

QString PaperTable::shownAt(int row, int col) const
{
    QStringView shown = shownText(m_grid->TextMatrix(row, col));
    while (!shown.isEmpty() && shown.back().isSpace())
        shown.chop(1);
    return shown.toString();
}

PaperTable::Measures PaperTable::measure()
{
    const std::size_t count = m_cols.size();
    Measures measures{std::vector<double>(count, 0), std::vector<double>(count, 0)};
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
            measures.floor[k] = std::max(measures.floor[k], showsWhole(shown) ? width : widestWord(*m_widths, shown));
        }
    }
    return measures;
}

bool PaperTable::layOut(double points, double room, bool breakWords)
{
    m_points = points;
    m_widths = std::make_shared<const TextWidths>(fontInTwips(m_grid->textFont(), points));
    const Measures measures = measure();
    const std::size_t count = m_cols.size();
    m_colWidths.assign(count, 0);
    std::vector<double> needs(count);
    std::vector<double> floors(count);
    for (std::size_t k = 0; k < count; ++k) {
        needs[k] = std::ceil(measures.widest[k]) + Across;
        m_colWidths[k] = std::max(double(m_grid->ColWidth(m_cols[k])), needs[k]);
        floors[k] = breakWords ? Across + m_widths->width(u"0") : std::ceil(measures.floor[k]) + Across;
    }
    // What the columns wider than their texts do not need, the most first;
    // then the text of the columns designed widest wraps, each down to its
    // floor, until the table fits.
    double excess = std::accumulate(m_colWidths.begin(), m_colWidths.end(), 0.0) - room;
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
    if (excess > 0 && !breakWords && std::accumulate(floors.begin(), floors.end(), 0.0) > room)
        return false;
    giveWay(floors, [&](std::size_t a, std::size_t b) {
        return m_grid->ColWidth(m_cols[a]) > m_grid->ColWidth(m_cols[b]);
    });
    sizeRows();
    return true;
}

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
    m_rowTops.assign(std::size_t(m_grid->Rows()) + 1, 0);
    for (int row = 0; row < m_grid->Rows(); ++row) {
        const int designed = m_grid->RowHeight(row);
        double height = 0;
        if (designed >= TwipsPerPixel) {
            qsizetype lines = 1;
            for (std::size_t k = 0; k < m_cols.size(); ++k)
                if (m_textWidths[std::size_t(row) * m_cols.size() + k] > m_colWidths[k] - Across)
                    lines = std::max(lines, linesOf(row, k, shownAt(row, m_cols[k])).size());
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
    const int lastRow = std::clamp(firstRow + rowCount, firstRow, rows);
    return m_rowTops[std::size_t(lastRow)] - m_rowTops[std::size_t(firstRow)];
}

const QFont &PaperTable::font() const
{
    return m_widths->font();
}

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
            const QString shown = shownAt(row, m_cols[k]);
            cells.push_back({row, m_cols[k], rect, rect.adjusted(Margin, 0, -(Line + Margin), -Line), shown,
                             shown.isEmpty() ? QStringList() : linesOf(row, k, shown)});
        }
    }
    return cells;
}

void PaperTable::paint(QPainter &painter, int firstRow, int rowCount, const QPointF &at) const
{
    const QFontMetricsF &metrics = m_widths->metrics();
    painter.save();
    painter.translate(at);
    painter.setFont(font());
    for (const Cell &cell : cells(firstRow, rowCount)) {
        const QRectF &rect = cell.rect;
        painter.fillRect(rect, m_grid->CellBackColor(cell.row, cell.col));
        const QColor line = m_grid->lineColor(cell.row, cell.col);
        painter.fillRect(QRectF(rect.right() - Line, rect.top(), Line, rect.height()), line);
        painter.fillRect(QRectF(rect.left(), rect.bottom() - Line, rect.width(), Line), line);
        const QPixmap picture = m_grid->CellPicture(cell.row, cell.col);
        if (!picture.isNull()) {
            const QSizeF size = picture.deviceIndependentSize() * TwipsPerPixel;
            painter.save();
            painter.setClipRect(rect.adjusted(0, 0, -Line, -Line));
            painter.drawPixmap(QRectF(QPointF(rect.left(), rect.top() + (rect.height() - Line - size.height()) / 2), size),
                               picture, QRectF(picture.rect()));
            painter.restore();
        }
        if (cell.lines.isEmpty())
            continue;
        const Qt::Alignment alignment = m_grid->cellAlignment(cell.row, cell.col, cell.shown);
        const QRectF &room = cell.room;
        const double block = (cell.lines.size() - 1) * metrics.lineSpacing() + metrics.height();
        double y = room.top();
        if (alignment & Qt::AlignBottom)
            y += room.height() - block;
        else if (alignment & Qt::AlignVCenter)
            y += (room.height() - block) / 2;
        painter.setPen(m_grid->drawnTextColor(cell.row, cell.col));
        for (const QString &text : cell.lines) {
            const double width = m_widths->width(text);
            double x = room.left();
            if (alignment & Qt::AlignRight)
                x += room.width() - width;
            else if (alignment & Qt::AlignHCenter)
                x += (room.width() - width) / 2;
            const QPointF baseline(x, y + metrics.ascent());
            if (m_widths->setGlyphByGlyph(text))
                m_widths->drawGlyphByGlyph(painter, baseline, text);
            else
                painter.drawText(baseline, text);
            y += metrics.lineSpacing();
        }
    }
    painter.restore();
}

} // namespace platform
