/*
 * Lays out text, pictures and tables on pages and passes them on to drawText, drawPicture and
 * drawTable. Headings and blank lines are held until something else prints on the page; inkPage
 * then starts the page if a break is pending and draws the held texts first. A page that gets
 * nothing more is therefore dropped by newPage or endDoc, except the first. Text too wide for its
 * room is shrunk, then wrapped, and the job's font is put back afterwards.
 */
#include "platform/Printer.h"

#include "platform/ShownText.h"
#include "platform/TextWidths.h"
#include "platform/Twips.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace platform {

QFont Printer::twipsFont(const Font &font)
{
    QFont result = fontInTwips(QFont(font.name), font.size);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    // Steers Qt towards a fixed-pitch font if the named family is not available, as columnX counts
    // in equal character widths.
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
    // Measured again only for another font: texts set the job's font back.
    if (font == m_font)
        return;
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
    return {metrics().horizontalAdvance(u'0'), metrics().height()};
}

// Columns count from 1, so column 1 is at 0. Rounding comes after the multiplication, so errors do
// not add up: with cells 120.4 wide, column 11 is at 1204.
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

// Must run before anything is drawn on a page. It leaves the current font as it found it, which
// print() relies on between its lines.
void Printer::inkPage()
{
    if (m_inked)
        return;
    m_inked = true;
    if (m_breakPending) {
        m_breakPending = false;
        startPage();
    }
    const Font font = m_font;
    for (const HeldText &held : m_held) {
        // Each held text was measured in its own font, which drawText is not given, so that font
        // is made current first.
        setFont(held.font);
        drawText(held.x, held.y, held.text);
    }
    m_held.clear();
    setFont(font);
}

Printer::TextLayout Printer::layOutText(int x, const QString &text)
{
    const Font font = m_font;
    const int room = printableWidth() - x;
    // Measuring a text and then printing it at the same place lays it out once. The room is
    // compared rather than x, so a change of printable width also leads to a new layout.
    if (m_laidOut && m_laidOut->room == room && m_laidOut->font == font && m_laidOut->text == text)
        return m_laidOut->layout;
    const QStringView view = shownText(text);
    const QString shown = view.size() == text.size() ? text : view.toString();
    TextLayout layout{font, 0, {shown}, lineHeight()};
    // Most texts are told to fit by their length alone, without shaping.
    const double width = shown.size() * metrics().maxWidth() <= room ? 0 : inkWidth(shown);
    if (width > room) {
        // Whole twips of pixel size, from the ratio down until it ends within
        // the room: advances do not shrink quite in proportion.
        const double smallest = PaperTable::SmallestPoints * TwipsPerPoint;
        // At 20 twips to the point, a 10 point text 1200 wide in a room of 1000 starts at 200 *
        // 1000 / 1200, floored to 166, or 8.3 points. It then loses one twip at a time until it
        // fits or reaches the smallest size.
        double pixels = std::floor(font.size * TwipsPerPoint * std::max(room, 0) / width);
        do {
            layout.font.size = std::max(pixels--, smallest) / TwipsPerPoint;
            setFont(layout.font);
        } while (pixels >= smallest && inkWidth(shown) > room);
        if (inkWidth(shown) > room) {
            // At 7 points the text goes on below, each line as far in as the first.
            const qsizetype lead =
                std::find_if(shown.begin(), shown.end(), [](QChar c) { return !c.isSpace(); }) - shown.begin();
            layout.indent = int(std::lround(metrics().horizontalAdvance(shown.left(lead))));
            layout.lines =
                TextWidths(twipsFont(layout.font)).wrapped(QStringView(shown).mid(lead), room - layout.indent);
            // Still measured in the reduced font, so this must come before the job's font is set
            // back. The height never falls below one line of the original font.
            layout.height = std::max(layout.height, int(layout.lines.size()) * lineHeight());
        }
        setFont(font);
    }
    m_laidOut = LaidOutText{room, text, font, layout};
    return layout;
}

int Printer::printText(int x, int y, const QString &text)
{
    return print(x, y, text, false);
}

int Printer::printHeading(int x, int y, const QString &text)
{
    return print(x, y, text, true);
}

int Printer::print(int x, int y, const QString &text, bool heading)
{
    const TextLayout layout = layOutText(x, text);
    const Font font = m_font;
    setFont(layout.font);
    for (qsizetype i = 0; i < layout.lines.size(); ++i) {
        const int lineY = y + int(i) * lineHeight();
        const QString &line = layout.lines[i];
        // Tested for each line: once one line has inked the page, those after it are drawn
        // directly, blank or not.
        if (!m_inked && (heading || std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); }))) {
            m_held.push_back({x + layout.indent, lineY, line, layout.font});
            continue;
        }
        inkPage();
        drawText(x + layout.indent, lineY, line);
    }
    setFont(font);
    return layout.height;
}

int Printer::textHeight(int x, const QString &text)
{
    return layOutText(x, text).height;
}

QRectF Printer::paintPixels(const QImage &picture, int x, int y, const QRect &sourcePixels)
{
    inkPage();
    const QSizeF natural(sourcePixels.width() * twipsPerPixelX(picture),
                         sourcePixels.height() * twipsPerPixelY(picture));
    // Pictures shrink to fit but never grow, and keep their proportions: 6000 by 3000 in a room of
    // 4000 by 2500 takes the smaller ratio, 2/3, and prints at 4000 by 2000. An empty side is
    // skipped to avoid dividing by zero.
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
    // The source is given in twips and cut down to whole pixels; the part outside the picture is
    // then left out.
    const QRect sourcePixels(int(source.x() / across), int(source.y() / down), int(source.width() / across),
                             int(source.height() / down));
    return paintPixels(picture, x, y, sourcePixels.intersected(picture.rect()));
}

QRectF Printer::paintPicture(const QImage &picture, int x, int y)
{
    return paintPixels(picture, x, y, picture.rect());
}

PaperTable Printer::table(const GridModel &grid, int x, std::optional<int> room) const
{
    return PaperTable(grid, room.value_or(printableWidth() - x));
}

QRectF Printer::paintGrid(const PaperTable &table, int firstRow, int rowCount, int x, int y)
{
    inkPage();
    drawTable(table, firstRow, rowCount, QPointF(x, y));
    return {double(x), double(y), table.width(), table.height(firstRow, rowCount)};
}

// Only notes the break, and inkPage carries it out. A second call before anything inks the page
// just drops the held texts, so no empty page comes out and m_page does not count one.
void Printer::newPage()
{
    if (!m_inked) {
        m_held.clear();
        return;
    }
    m_inked = false;
    m_breakPending = true;
    ++m_page;
}

bool Printer::endDoc()
{
    // A document of nothing but its first page's heading and blanks still
    // gives its page.
    if (m_page == 1)
        inkPage();
    // On a later page, texts still held are dropped along with its pending break, so the document
    // does not end on a page of headings alone.
    m_held.clear();
    m_breakPending = false;
    return finish();
}

void Printer::killDoc()
{
    m_held.clear();
    m_breakPending = false;
    cancel();
}

} // namespace platform
