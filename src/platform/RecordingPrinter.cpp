#include "platform/RecordingPrinter.h"

#include "platform/GridModel.h"
#include "platform/Twips.h"

#include <QFontMetricsF>

#include <algorithm>

namespace platform {

namespace {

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

RecordingPrinter::RecordingPrinter(std::shared_ptr<PrintLog> log)
    : m_log(std::move(log))
{
}

void RecordingPrinter::applyOrientation(Orientation orientation)
{
    m_log->orientations.push_back(orientation);
}

int RecordingPrinter::printableHeight() const
{
    constexpr int A4Width = 11906;
    constexpr int A4Height = 16838;
    return orientation() == Orientation::Landscape ? A4Width : A4Height;
}

void RecordingPrinter::markOutput()
{
    m_log->pages = std::max(m_log->pages, m_physicalPage);
}

void RecordingPrinter::drawText(int x, int y, const QString &text)
{
    markOutput();
    m_log->texts.push_back(
        {m_physicalPage, x, y, text, font(), QFontMetricsF(twipsFont(font())).horizontalAdvance(text)});
}

void RecordingPrinter::drawPicture(const QImage &picture, int x, int y, const QRect &sourcePixels)
{
    markOutput();
    // A whole picture is kept shared rather than copied: a long report hands
    // over a picture of its grid for every page.
    QImage painted = sourcePixels == picture.rect() ? picture : picture.copy(sourcePixels);
    m_log->pictures.push_back({m_physicalPage, x, y, sourcePixels, std::move(painted)});
}

void RecordingPrinter::gridPainted(const GridModel &grid, int firstRow, int rowCount, const QImage &picture,
                                   int x, int y)
{
    const double across = twipsPerPixelX(picture);
    const double down = twipsPerPixelY(picture);
    for (const GridModel::PictureCell &cell : grid.pictureCells(firstRow, rowCount)) {
        if (cell.rect.isEmpty())
            continue;
        const QRect room = GridModel::textRoom(cell.rect);
        const QRectF onPage(x + room.x() * across, y + room.y() * down, room.width() * across,
                            room.height() * down);
        m_log->cells.push_back({m_physicalPage, cell.row, cell.col, onPage,
                                shownText(grid.TextMatrix(cell.row, cell.col)).toString(), cell.drawn.text,
                                cell.drawn.width * across, cell.drawn.elided, cell.drawn.shrunk});
    }
}

void RecordingPrinter::startPage()
{
    m_log->pages = std::max(m_log->pages, m_physicalPage);
    ++m_physicalPage;
}

bool RecordingPrinter::finish()
{
    m_log->ended = true;
    return true;
}

void RecordingPrinter::cancel()
{
    m_log->cancelled = true;
}

} // namespace platform
