/*
 * Measures, wraps and draws text in one font, by a quick path where it can. A table of glyphs and
 * advances is built once for each font and shared by the TextWidths made for it. setGlyphByGlyph
 * decides whether a text can use that table; width asks it itself, whereas callers of
 * drawGlyphByGlyph must ask it first.
 */
#include "platform/TextWidths.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

// The Latin-1 characters of a font, looked up once: their glyphs (0 where
// the font has none) and advances.
struct Latin1Glyphs {
    QRawFont font;
    std::array<quint32, 256> glyphs{};
    std::array<double, 256> advances{};
    bool decorated = false; // underlined, struck or overlined
};

namespace {

std::shared_ptr<const Latin1Glyphs> latin1GlyphsOf(const QFont &font)
{
    static QHash<QFont, std::shared_ptr<const Latin1Glyphs>> known;
    // A reference into the hash: nothing may be added to `known` before it is filled and returned.
    std::shared_ptr<const Latin1Glyphs> &glyphs = known[font];
    if (!glyphs) {
        const QFontMetricsF metrics(font);
        auto found = std::make_shared<Latin1Glyphs>();
        found->font = QRawFont::fromFont(font);
        found->decorated = font.underline() || font.strikeOut() || font.overline();
        for (int c = 0; c < 256; ++c) {
            const QChar character(c);
            int count = 1;
            // With no usable raw font every glyph stays 0, which sends any text but an empty one
            // through Qt's shaping.
            if (!found->font.isValid() || !found->font.glyphIndexesForChars(&character, 1, &found->glyphs[c], &count))
                found->glyphs[c] = 0;
            found->advances[c] = metrics.horizontalAdvance(character);
        }
        glyphs = std::move(found);
    }
    return glyphs;
}

} // namespace

TextWidths::TextWidths(const QFont &font) : m_font(font), m_metrics(font), m_glyphs(latin1GlyphsOf(font)) {}

bool TextWidths::setGlyphByGlyph(QStringView text) const
{
    // The glyph run built below carries no underline or strike, so decorated fonts are left to
    // drawText.
    if (m_glyphs->decorated)
        return false;
    return std::all_of(text.begin(), text.end(),
                       [&](QChar c) { return c.unicode() < 256 && m_glyphs->glyphs[c.unicode()] != 0; });
}

double TextWidths::width(QStringView text) const
{
    if (!setGlyphByGlyph(text))
        return m_metrics.horizontalAdvance(text.toString());
    double width = 0;
    for (QChar c : text)
        width += m_glyphs->advances[c.unicode()];
    return width;
}

QStringList TextWidths::wrapped(QStringView text, double room) const
{
    QStringList lines;
    QString line;
    double lineWidth = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // The run of blanks before the next word: kept whole within a line,
        // dropped where the line breaks.
        const qsizetype gapStart = i;
        while (i < text.size() && text[i] == u' ')
            ++i;
        const QStringView gap = text.sliced(gapStart, i - gapStart);
        const qsizetype wordStart = i;
        while (i < text.size() && text[i] != u' ')
            ++i;
        QStringView word = text.sliced(wordStart, i - wordStart);
        // Only trailing blanks were left, and they are dropped.
        if (word.isEmpty())
            break;
        double wordWidth = width(word);
        if (!line.isEmpty()) {
            const double gapWidth = width(gap);
            // With a room of 100, a line of 60 and a gap of 5, a word of 30 joins the line at 95;
            // one of 40 would make 105 and starts a new line, without the gap.
            if (lineWidth + gapWidth + wordWidth <= room) {
                line.append(gap).append(word);
                lineWidth += gapWidth + wordWidth;
                continue;
            }
            lines.push_back(std::exchange(line, {}));
        }
        // At least one letter is taken each time, even one wider than the room, so the loop ends.
        // With letters 4 wide and a room of 10, "abcde" gives "ab" and "cd", and "e" starts a line
        // that later words may join.
        while (wordWidth > room && word.size() > 1) {
            qsizetype fitting = 1;
            while (fitting + 1 < word.size() && width(word.left(fitting + 1)) <= room)
                ++fitting;
            lines.push_back(word.left(fitting).toString());
            word = word.mid(fitting);
            wordWidth = width(word);
        }
        line = word.toString();
        lineWidth = wordWidth;
    }
    // An empty or all-blank text still gives one empty line.
    if (!line.isEmpty() || lines.isEmpty())
        lines.push_back(line);
    return lines;
}

void TextWidths::drawGlyphByGlyph(QPainter &painter, const QPointF &origin, const QString &text) const
{
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    double x = 0;
    for (QChar c : text) {
        // A blank draws nothing but still moves x on. Every character must be below 256, the size
        // of the tables, which setGlyphByGlyph has to have confirmed.
        if (c != u' ') {
            glyphs.push_back(m_glyphs->glyphs[c.unicode()]);
            positions.push_back({x, 0});
        }
        x += m_glyphs->advances[c.unicode()];
    }
    QGlyphRun run;
    run.setRawFont(m_glyphs->font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(origin, run);
}

} // namespace platform
