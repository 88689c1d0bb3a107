#include "platform/DevicePrinter.h"

#include "platform/TableDrawing.h"
#include "platform/Twips.h"

#include <QFontMetrics>
#include <QPageLayout>

namespace platform {

DevicePrinter::DevicePrinter(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer))
{
}

std::unique_ptr<DevicePrinter> DevicePrinter::toPdf(const QString &fileName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    return std::make_unique<DevicePrinter>(std::move(printer));
}

bool DevicePrinter::ensurePainter()
{
    if (m_painter.isActive())
        return true;
    if (m_failed || !m_painter.begin(m_printer.get())) {
        m_failed = true;
        return false;
    }
    // One painter unit is one twip.
    m_painter.scale(m_printer->logicalDpiX() / double(TwipsPerInch),
                    m_printer->logicalDpiY() / double(TwipsPerInch));
    return true;
}

void DevicePrinter::applyOrientation(Orientation orientation)
{
    // Takes effect from the next page once the document has begun.
    m_printer->setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
}

int DevicePrinter::printableWidth() const
{
    return int(m_printer->pageLayout().paintRect(QPageLayout::Point).width() * TwipsPerPoint);
}

int DevicePrinter::printableHeight() const
{
    return int(m_printer->pageLayout().paintRect(QPageLayout::Point).height() * TwipsPerPoint);
}

void DevicePrinter::useFont()
{
    // A job prints in few fonts; a table leaves the painter's state as it
    // found it.
    std::size_t current = 0;
    while (current < m_fonts.size() && !(m_fonts[current].font == font()))
        ++current;
    if (current == m_fonts.size()) {
        const QFont twips = twipsFont(font());
        m_fonts.push_back({font(), twips, QFontMetrics(twips).ascent()});
    }
    if (m_painterFont != current) {
        m_painterFont = current;
        m_painter.setFont(m_fonts[current].twips);
    }
}

void DevicePrinter::drawText(int x, int y, const QString &text)
{
    if (!ensurePainter())
        return;
    useFont();
    m_painter.drawText(x, y + m_fonts[*m_painterFont].ascent, text);
}

void DevicePrinter::drawPicture(const QImage &picture, const QRectF &target, const QRect &sourcePixels)
{
    if (!ensurePainter())
        return;
    m_painter.drawImage(target, picture, sourcePixels);
}

void DevicePrinter::drawTable(const PaperTable &table, int firstRow, int rowCount, const QPointF &at)
{
    if (ensurePainter())
        table.drawing(firstRow, rowCount, at).paint(m_painter);
}

void DevicePrinter::startPage()
{
    if (ensurePainter() && !m_printer->newPage())
        m_failed = true;
}

bool DevicePrinter::finish()
{
    if (m_painter.isActive())
        return m_painter.end() && !m_failed;
    return !m_failed;
}

void DevicePrinter::cancel()
{
    m_printer->abort();
    if (m_painter.isActive())
        m_painter.end();
}

} // namespace platform
