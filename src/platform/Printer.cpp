#include "platform/Printer.h"

#include "platform/GridModel.h"
#include "platform/Twips.h"

#include <QFontMetricsF>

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
    drawText(x, y, shownText(text).toString());
}

void Printer::paintPicture(const QImage &picture, int x, int y, const QRect &source)
{
    beforeOutput();
    const double across = twipsPerPixelX(picture);
    const double down = twipsPerPixelY(picture);
    const QRect sourcePixels(int(source.x() / across), int(source.y() / down), int(source.width() / across),
                             int(source.height() / down));
    drawPicture(picture, x, y, sourcePixels.intersected(picture.rect()));
}

void Printer::paintPicture(const QImage &picture, int x, int y)
{
    beforeOutput();
    drawPicture(picture, x, y, picture.rect());
}

void Printer::paintGrid(const GridModel &grid, int firstRow, int rowCount, int x, int y)
{
    const QImage picture = grid.picture(firstRow, rowCount);
    paintPicture(picture, x, y);
    gridPainted(grid, firstRow, rowCount, picture, x, y);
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
