#include "PrintFloor.h"

#include "platform/RecordingPrinter.h"
#include "platform/TextWidths.h"
#include "platform/Twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>

#include <memory>
#include <optional>

namespace {

using platform::PrintLog;
using platform::Printer;
using platform::TextWidths;

QPageLayout::Orientation pageOrientation(const PrintLog &log, int page)
{
    const std::size_t index = std::size_t(page - 1);
    const Printer::Orientation orientation =
        index < log.pageOrientations.size() ? log.pageOrientations[index] : Printer::Orientation::Portrait;
    return orientation == Printer::Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The font texts are drawn in, made only when it changes, as any program
// would.
class Fonts {
public:
    // The font of a text; the ascent of the printer's font, in whole twips,
    // as the printer draws a text from its top.
    const TextWidths &use(const Printer::Font &font)
    {
        if (!m_text || !(*m_text == font)) {
            use(Printer::twipsFont(font));
            m_text = font;
            m_ascent = QFontMetrics(m_widths->font()).ascent();
        }
        return *m_widths;
    }
    const TextWidths &use(const QFont &font)
    {
        if (!m_widths || !(m_widths->font() == font)) {
            m_widths = std::make_unique<TextWidths>(font);
            m_text.reset();
        }
        return *m_widths;
    }
    int ascent() const { return m_ascent; }

private:
    std::unique_ptr<TextWidths> m_widths;
    std::optional<Printer::Font> m_text;
    int m_ascent = 0;
};

// The words of the text with their baseline starting at `origin`.
void drawWords(QPainter &painter, const TextWidths &widths, const QPointF &origin, const QString &text)
{
    if (widths.setGlyphByGlyph(text)) {
        widths.drawGlyphByGlyph(painter, origin, text);
        return;
    }
    // Shaped as Qt shapes any text: the painter's font is the text's.
    if (painter.font() != widths.font())
        painter.setFont(widths.font());
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    painter.drawText(origin, text.first(end));
}

} // namespace

bool drawOnBarePdf(const PrintLog &log, const QString &fileName)
{
    // Qt's PDF writer is A4 with margins of 10 points at 1200 dots per inch,
    // as the program's printer is.
    QPdfWriter writer(fileName);
    writer.setPageOrientation(pageOrientation(log, 1));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const double scale = writer.resolution() / double(platform::TwipsPerInch);
    painter.scale(scale, scale);
    Fonts fonts;
    auto text = log.texts.begin();
    auto cell = log.cells.begin();
    for (int page = 1; page <= log.pages; ++page) {
        if (page > 1) {
            writer.setPageOrientation(pageOrientation(log, page));
            writer.newPage();
        }
        for (; text != log.texts.end() && text->page == page; ++text) {
            const TextWidths &widths = fonts.use(text->font);
            drawWords(painter, widths, QPointF(text->x, text->y + fonts.ascent()), text->text);
        }
        for (; cell != log.cells.end() && cell->page == page; ++cell) {
            const TextWidths &widths = fonts.use(cell->font);
            for (qsizetype i = 0; i < cell->lines.size(); ++i)
                drawWords(painter, widths, cell->baselines[i], cell->lines[i]);
        }
    }
    return painter.end();
}
