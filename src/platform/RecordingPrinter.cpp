/*
 * Stands in for a real printer by writing each drawing call into a PrintLog, stamped with the
 * physical page it fell on. The draw methods and startPage first call markOutput, which keeps the
 * page count and the orientation of each page up to date. The log is shared, so whoever holds it
 * can still read it after the printer is gone.
 */
#include "platform/RecordingPrinter.h"

#include "platform/TextWidths.h"

#include <QFontMetricsF>

#include <algorithm>

namespace platform {

namespace {

// Copies the items of one page in the order they were printed; a page without any gives an empty
// vector.
template <typename Item>
std::vector<Item> onPage(const std::vector<Item> &items, int page)
{
    std::vector<Item> result;
    std::copy_if(items.begin(), items.end(), std::back_inserter(result),
                 [page](const Item &item) { return item.page == page; });
    return result;
}

} // namespace

std::vector<PrintLog::Text> PrintLog::textsOn(int page) const
{
    return onPage(texts, page);
}

std::vector<PrintLog::Picture> PrintLog::picturesOn(int page) const
{
    return onPage(pictures, page);
}

std::vector<PrintLog::Table> PrintLog::tablesOn(int page) const
{
    return onPage(tables, page);
}

RecordingPrinter::RecordingPrinter(std::shared_ptr<PrintLog> log)
    : m_log(std::move(log))
{
}

void RecordingPrinter::applyOrientation(Orientation orientation)
{
    m_log->orientations.push_back(orientation);
}

QSize a4PrintableArea(Printer::Orientation orientation)
{
    constexpr int Margin = 200;
    // In twips: 11900 - 400 by 16840 - 400 gives 11500 by 16440 upright, and 16440 by 11500 in
    // landscape.
    const QSize portrait(11900 - 2 * Margin, 16840 - 2 * Margin);
    return orientation == Printer::Orientation::Landscape ? portrait.transposed() : portrait;
}

int RecordingPrinter::printableWidth() const
{
    return a4PrintableArea(orientation()).width();
}

int RecordingPrinter::printableHeight() const
{
    return a4PrintableArea(orientation()).height();
}

void RecordingPrinter::markOutput()
{
    m_log->pages = std::max(m_log->pages, m_physicalPage);
    // Growing fills just the new entries, so a page already counted keeps its orientation when a
    // later one changes it.
    m_log->pageOrientations.resize(std::size_t(m_log->pages), orientation());
}

void RecordingPrinter::drawText(int x, int y, const QString &text)
{
    markOutput();
    // The advance includes trailing blanks, unlike inkWidth.
    m_log->texts.push_back(
        {m_physicalPage, x, y, text, font(), QFontMetricsF(twipsFont(font())).horizontalAdvance(text)});
}

void RecordingPrinter::drawPicture(const QImage &picture, const QRectF &target, const QRect &sourcePixels)
{
    markOutput();
    // A whole picture is kept shared rather than copied: a long report hands
    // over a picture of its grid for every page.
    QImage painted = sourcePixels == picture.rect() ? picture : picture.copy(sourcePixels);
    // The whole-number position drops fractions, 12.7 becoming 12; the target keeps them.
    m_log->pictures.push_back({m_physicalPage, int(target.x()), int(target.y()), sourcePixels, std::move(painted),
                               target});
}

void RecordingPrinter::drawTable(const PaperTable &table, int firstRow, int rowCount, const QPointF &at)
{
    markOutput();
    m_log->tables.push_back({m_physicalPage, firstRow, rowCount,
                             QRectF(at, QSizeF(table.width(), table.height(firstRow, rowCount))), table.points()});
    const TextWidths widths(table.font());
    const QFontMetricsF &metrics = widths.metrics();
    for (const PaperTable::Cell &cell : table.cells(firstRow, rowCount)) {
        double widest = 0;
        for (const QString &line : cell.lines)
            widest = std::max(widest, widths.width(line));
        // Spacing counts between lines only: three lines take two line spacings plus one font
        // height.
        const double tall = cell.lines.isEmpty() ? 0 : (cell.lines.size() - 1) * metrics.lineSpacing() + metrics.height();
        // The table gives positions relative to its own corner, so a copy is shifted to the page,
        // as the cell's room is.
        QList<QPointF> baselines = cell.baselines;
        for (QPointF &baseline : baselines)
            baseline += at;
        m_log->cells.push_back({m_physicalPage, cell.row, cell.col, cell.room.translated(at), cell.shown, cell.lines,
                                std::move(baselines), widest, tall, table.font(), table.points()});
    }
}

void RecordingPrinter::startPage()
{
    // Marking before the step counts a page left blank in the middle: drawing on page 1, starting
    // two pages and drawing again gives 3 pages. A last page that receives nothing is not counted.
    markOutput();
    ++m_physicalPage;
}

bool RecordingPrinter::finish()
{
    m_log->ended = true;
    return true;
}

void RecordingPrinter::cancel()
{
    // What was recorded before the cancellation stays in the log.
    m_log->cancelled = true;
}

} // namespace platform
