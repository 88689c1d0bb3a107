#include "PrintFloor.h"

#include "platform/RecordingPrinter.h"
#include "platform/Twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>

#include <optional>

namespace {

using platform::PrintLog;
using platform::Printer;

QPageLayout::Orientation pageOrientation(const PrintLog &log, int page)
{
    const std::size_t index = std::size_t(page - 1);
    const Printer::Orientation orientation =
        index < log.pageOrientations.size() ? log.pageOrientations[index] : Printer::Orientation::Portrait;
    return orientation == Printer::Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The painter's font, set only when it changes, as any program would.
class Fonts {
public:
    explicit Fonts(QPainter &painter) : m_painter(painter) {}

    // Sets the font; the ascent of the printer's font, in whole twips as the
    // printer draws a text from its top.
    int use(const Printer::Font &font)
    {
        if (!m_text || !(*m_text == font)) {
            use(Printer::twipsFont(font));
            m_text = font;
            m_ascent = QFontMetrics(m_painter.font()).ascent();
        }
        return m_ascent;
    }
    void use(const QFont &font)
    {
        if (!m_current || !(*m_current == font)) {
            m_current = font;
            m_text.reset();
            m_painter.setFont(font);
        }
    }

private:
    QPainter &m_painter;
    std::optional<QFont> m_current;
    std::optional<Printer::Font> m_text;
    int m_ascent = 0;
};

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
    Fonts fonts(painter);
    auto text = log.texts.begin();
    auto cell = log.cells.begin();
    auto picture = log.pictures.begin();
    for (int page = 1; page <= log.pages; ++page) {
        if (page > 1) {
            writer.setPageOrientation(pageOrientation(log, page));
            writer.newPage();
        }
        for (; text != log.texts.end() && text->page == page; ++text) {
            const int ascent = fonts.use(text->font);
            painter.drawText(text->x, text->y + ascent, text->text);
        }
        for (; cell != log.cells.end() && cell->page == page; ++cell) {
            fonts.use(cell->font);
            for (qsizetype i = 0; i < cell->lines.size(); ++i)
                painter.drawText(cell->baselines[i], cell->lines[i]);
        }
        for (; picture != log.pictures.end() && picture->page == page; ++picture)
            painter.drawImage(picture->target, picture->image);
    }
    return painter.end();
}
