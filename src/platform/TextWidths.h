#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class QPainter;

namespace platform {

struct Latin1Glyphs;

// Texts measured and drawn in one font. Grids of many rows measure and draw
// every cell: a text of Latin-1 characters the font holds is set glyph after
// glyph at their advances, cheaply, so that its width is the sum of its
// characters' advances; any other text goes through Qt's full text shaping.
class TextWidths {
public:
    explicit TextWidths(const QFont &font);

    const QFont &font() const { return m_font; }
    const QFontMetricsF &metrics() const { return m_metrics; }

    // Whether the text is set glyph by glyph, unshaped.
    bool setGlyphByGlyph(QStringView text) const;
    double width(QStringView text) const;
    // The text in lines no wider than `room`, broken at its blanks, a word
    // wider than the room broken between its letters; at least one line.
    // A run of blanks within a line stays whole; the blanks where a line
    // breaks, and those before the first word or after the last, go.
    QStringList wrapped(QStringView text, double room) const;
    // A text set glyph by glyph, its baseline starting at `origin`.
    void drawGlyphByGlyph(QPainter &painter, const QPointF &origin, const QString &text) const;

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    std::shared_ptr<const Latin1Glyphs> m_glyphs;
};

} // namespace platform
