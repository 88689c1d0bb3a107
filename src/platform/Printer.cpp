#include "platform/Printer.h"

#include "platform/GridModel.h"
#include "platform/Twips.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int TwipsPerPoint = 20;

} // namespace

QFont Printer::twipsFont(const Font &font)
{
    QFont result(font.name);
    result.setPixelSize(int(std::lround(font.size * TwipsPerPoint)));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStyleHint(QFont::TypeWriter);
    return result;
}

void Printer::setOrientation(Orientation orientation)
{
    m_orientation = orientation;
    applyOrientation(orientation);
}

void Printer::setFont(const Font &font)
{
    m_font = font;
    m_metrics.reset();
}

const QFontMetricsF &Printer::metrics() const
{
    if (!m_metrics)
        m_metrics.emplace(twipsFont(m_font));
    return *m_metrics;
}

QSizeF Printer::characterCell() const
{
    const QFontMetricsF metrics(twipsFont(m_font));
    return {metrics.horizontalAdvance(u'0'), metrics.height()};
}

int Printer::columnX(int column) const
{
    return int(std::lround((column - 1) * characterCell().width()));
}

int Printer::lineHeight() const
{
    return int(std::lround(characterCell().height()));
}

double Printer::inkWidth(const QString &text) const
{
    qsizetype inked = text.size();
    while (inked > 0 && text[inked - 1].isSpace())
        --inked;
    return metrics().horizontalAdvance(text.left(inked));
}

void Printer::beforeOutput()
{
    if (m_breakPending) {
        m_breakPending = false;
        startPage();
    }
}

void Printer::printText(int x, int y, const QString &text)
{
    beforeOutput();
    const QString shown = shownText(text).toString();
    const double room = printableWidth() - x;
    // Most texts are told to fit by their length alone, without shaping.
    const double width = shown.size() * metrics().maxWidth() <= room ? 0 : inkWidth(shown);
    if (width <= room) {
        drawText(x, y, shown);
        return;
    }
    // Whole twips of pixel size, from the ratio down until it ends within
    // the room: advances do not shrink quite in proportion.
    const Font font = m_font;
    Font smaller = font;
    double pixels = std::floor(font.size * TwipsPerPoint * std::max(room, 0.0) / width);
    do {
        smaller.size = std::max(pixels--, 1.0) / TwipsPerPoint;
        setFont(smaller);
    } while (pixels >= 1 && inkWidth(shown) > room);
    drawText(x, y, shown);
    setFont(font);
}

QRectF Printer::paintPixels(const QImage &picture, int x, int y, const QRect &sourcePixels)
{
    beforeOutput();
    const QSizeF natural(sourcePixels.width() * twipsPerPixelX(picture),
                         sourcePixels.height() * twipsPerPixelY(picture));
    double scale = 1;
    if (natural.width() > 0)
        scale = std::min(scale, std::max(printableWidth() - x, 0) / natural.width());
    if (natural.height() > 0)
        scale = std::min(scale, std::max(printableHeight() - y, 0) / natural.height());
    const QRectF target(x, y, natural.width() * scale, natural.height() * scale);
    drawPicture(picture, target, sourcePixels);
    return target;
}

QRectF Printer::paintPicture(const QImage &picture, int x, int y, const QRect &source)
{
    const double across = twipsPerPixelX(picture);
    const double down = twipsPerPixelY(picture);
    const QRect sourcePixels(int(source.x() / across), int(source.y() / down), int(source.width() / across),
                             int(source.height() / down));
    return paintPixels(picture, x, y, sourcePixels.intersected(picture.rect()));
}

QRectF Printer::paintPicture(const QImage &picture, int x, int y)
{
    return paintPixels(picture, x, y, picture.rect());
}

QRectF Printer::paintGrid(const GridModel &grid, int firstRow, int rowCount, int x, int y)
{
    const QImage picture = grid.picture(firstRow, rowCount);
    const QRectF target = paintPicture(picture, x, y);
    gridPainted(grid, firstRow, rowCount, picture, target);
    return target;
}

void Printer::newPage()
{
    // A break with nothing printed after it yet is taken only once output follows.
    if (m_breakPending)
        startPage();
    m_breakPending = true;
    ++m_page;
}

bool Printer::endDoc()
{
    m_breakPending = false;
    return finish();
}

void Printer::killDoc()
{
    m_breakPending = false;
    cancel();
}

} // namespace platform
