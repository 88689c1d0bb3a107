#include "platform/DevicePrinter.h"

#include "platform/Dialogs.h"
#include "platform/PaperTable.h"
#include "platform/Twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryFile>

#include <cstdio>
#include <optional>

namespace platform {

namespace {

template <typename... Visits>
struct Visitor : Visits... {
    using Visits::operator()...;
};
// Spelt out for clang before 17, which deduces no aggregate's arguments.
template <typename... Visits>
Visitor(Visits...) -> Visitor<Visits...>;

// The PDF file written under another name in the folder of the one chosen,
// until it is whole; removed unless it takes the chosen name. The name is
// found free by making the file, which goes again for the printer to make
// it anew: a file emptied as it is opened would be flushed to the disk as
// it closes (ext4's rule for a file rewritten in place), which a busy disk
// makes the farmer wait for.
class PartialPdf {
public:
    explicit PartialPdf(const QString &chosen) : m_chosen(chosen)
    {
        const QFileInfo file(chosen);
        m_partial.setFileTemplate(file.absoluteDir().filePath(u'.' + file.fileName() + QStringLiteral(".XXXXXX")));
        m_created = m_partial.open();
        m_partial.close();
        QFile::remove(m_partial.fileName());
    }
    // Empty when the folder takes no file.
    QString fileName() const { return m_created ? m_partial.fileName() : QString(); }
    // Replaces the file of the chosen name, if any, in one step.
    bool takeChosenName()
    {
        if (std::rename(QFile::encodeName(m_partial.fileName()).constData(), QFile::encodeName(m_chosen).constData()) != 0)
            return false;
        m_partial.setAutoRemove(false);
        return true;
    }

private:
    QString m_chosen;
    QTemporaryFile m_partial;
    bool m_created = false;
};

constexpr QStringView PrintCreator = u"Verdane - Orvalandrie 3";

} // namespace

DevicePrinter::DevicePrinter(std::unique_ptr<QPrinter> printer, QWidget *owner)
    : m_printer(std::move(printer)), m_owner(owner), m_chosenOrientation(m_printer->pageLayout().orientation())
{
    m_printer->setCreator(PrintCreator.toString());
}

DevicePrinter::~DevicePrinter() = default;

std::unique_ptr<DevicePrinter> DevicePrinter::toPdf(const QString &fileName, QWidget *owner)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    return std::make_unique<DevicePrinter>(std::move(printer), owner);
}

void DevicePrinter::keep(Output output)
{
    // The print begins with its first output.
    if (!m_progress)
        m_progress = dialogs().printProgress(m_owner);
    if (m_pages == 0 && !std::holds_alternative<QPageLayout::Orientation>(output))
        m_pages = 1;
    if (std::holds_alternative<PageBreak>(output))
        ++m_pages;
    m_output.push_back(std::move(output));
}

void DevicePrinter::applyOrientation(Orientation orientation)
{
    const QPageLayout::Orientation page =
        orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The pages are laid out in it at once, and drawn in it from where it
    // was set.
    m_printer->setPageOrientation(page);
    keep(page);
}

int DevicePrinter::printableWidth() const
{
    return int(m_printer->pageLayout().paintRect(QPageLayout::Point).width() * TwipsPerPoint);
}

int DevicePrinter::printableHeight() const
{
    return int(m_printer->pageLayout().paintRect(QPageLayout::Point).height() * TwipsPerPoint);
}

std::size_t DevicePrinter::textFont()
{
    // A job prints in few fonts, mostly one after the other in the same.
    for (std::size_t i = m_fonts.size(); i-- > 0;)
        if (m_fonts[i].font == font())
            return i;
    const QFont twips = twipsFont(font());
    std::shared_ptr<const TextWidths> glyphs;
    if (QFontInfo(twips).fixedPitch())
        glyphs = std::make_shared<const TextWidths>(twips);
    m_fonts.push_back({font(), twips, QFontMetrics(twips).ascent(), std::move(glyphs)});
    return m_fonts.size() - 1;
}

void DevicePrinter::drawText(int x, int y, const QString &text)
{
    const std::size_t font = textFont();
    keep(Text{font, QPoint(x, y + m_fonts[font].ascent), text});
}

void DevicePrinter::drawPicture(const QImage &picture, const QRectF &target, const QRect &sourcePixels)
{
    keep(Picture{picture, target, sourcePixels});
}

void DevicePrinter::drawTable(const PaperTable &table, int firstRow, int rowCount, const QPointF &at)
{
    keep(table.drawing(firstRow, rowCount, at));
}

void DevicePrinter::startPage()
{
    keep(PageBreak{});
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

bool DevicePrinter::draw(const Output &output, std::size_t &font)
{
    if (!std::holds_alternative<QPageLayout::Orientation>(output) && !ensurePainter())
        return false;
    std::visit(Visitor{// Takes effect from the next page once the document has begun.
                       [&](QPageLayout::Orientation orientation) { m_printer->setPageOrientation(orientation); },
                       [&](const Text &text) {
                           const TextFont &textFont = m_fonts[text.font];
                           if (textFont.glyphs && textFont.glyphs->setGlyphByGlyph(text.text)) {
                               textFont.glyphs->drawGlyphByGlyph(m_painter, text.at, text.text);
                               return;
                           }
                           // A table leaves the painter's state as it found it.
                           if (text.font != font) {
                               font = text.font;
                               m_painter.setFont(textFont.twips);
                           }
                           m_painter.drawText(text.at, text.text);
                       },
                       [&](const Picture &picture) {
                           m_painter.drawImage(picture.target, picture.picture, picture.sourcePixels);
                       },
                       [&](const TableDrawing &table) { table.paint(m_painter); },
                       [&](PageBreak) {
                           if (!m_printer->newPage())
                               m_failed = true;
                       }},
               output);
    return !m_failed;
}

bool DevicePrinter::print(PrintProgress &progress)
{
    std::optional<PartialPdf> partial;
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty()) {
        partial.emplace(m_printer->outputFileName());
        if (partial->fileName().isEmpty())
            return false;
        m_printer->setOutputFileName(partial->fileName());
    }
    m_printer->setPageOrientation(m_chosenOrientation);
    int page = 1;
    bool going = progress.printing(page, m_pages);
    std::size_t font = m_fonts.size();
    for (auto output = m_output.begin(); going && output != m_output.end(); ++output) {
        if (std::holds_alternative<PageBreak>(*output) && !progress.printing(++page, m_pages)) {
            going = false;
            // Where the system printer cannot abort, the pages drawn go.
            m_printer->abort();
            break;
        }
        going = draw(*output, font);
    }
    const bool ended = !m_painter.isActive() || m_painter.end();
    return going && ended && (!partial || partial->takeChosenName());
}

bool DevicePrinter::finish()
{
    const bool printed = m_pages == 0 || print(*m_progress);
    m_output.clear();
    m_progress.reset();
    return printed;
}

void DevicePrinter::cancel()
{
    m_output.clear();
    m_progress.reset();
    m_pages = 0;
}

bool isPrintOfThisProgram(const QString &pdfFile)
{
    // Qt's PDF writer puts the document information first, its texts in
    // UTF-16 with their byte order mark, the high byte first.
    constexpr qint64 Head = 4096;
    QFile file(pdfFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray creator = QByteArrayLiteral("/Creator (\xFE\xFF");
    for (const QChar c : PrintCreator) {
        creator.append(char(c.unicode() >> 8));
        creator.append(char(c.unicode() & 0xFF));
    }
    creator.append(')');
    return file.read(Head).contains(creator);
}

} // namespace platform
