#include "platform/DevicePrinter.h"

#include "platform/Twips.h"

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

void DevicePrinter::drawText(int x, int y, const QString &text)
{
    if (!ensurePainter())
        return;
    const QFont font = twipsFont(this->font());
    m_painter.setFont(font);
    m_painter.drawText(x, y + QFontMetrics(font).ascent(), text);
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
        table.paint(m_painter, firstRow, rowCount, at);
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
