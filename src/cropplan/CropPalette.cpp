/*
 * Turns a crop's colour number into a hue and a pattern and paints the matching swatch. The
 * remainder by 20 is the hue and the quotient is the pattern, so there are gaps between the valid
 * numbers. paintSwatch checks the number before the hue table is indexed, and sets the clip that
 * the pattern painting relies on. swatchImage sends the same painting into a picture.
 */
#include "cropplan/CropPalette.h"

#include <QPainter>

namespace cropplan {

namespace {

// Entry 0 is hue 1. Colour numbers point into this order, so moving an entry would repaint every
// crop that uses it.
constexpr QRgb Hues[HueCount] = {
    qRgb(210, 180, 140), // tan
    qRgb(255, 0, 0),     // red
    qRgb(255, 140, 0),   // dark orange
    qRgb(255, 255, 0),   // yellow
    qRgb(85, 107, 47),   // dark olive green
    qRgb(50, 205, 50),   // lime green
    qRgb(175, 238, 238), // pale turquoise
    qRgb(0, 191, 255),   // deep sky blue
    qRgb(65, 105, 225),  // royal blue
    qRgb(0, 0, 139),     // dark blue
    qRgb(186, 85, 211),  // medium orchid
    qRgb(216, 191, 216), // thistle
};

// qGray weighs green most and blue least: red gives 87 and lime green 127, so both count as dark
// and take white lines.
bool isDark(const QColor &colour)
{
    return qGray(colour.rgb()) < 128;
}

// Lines and checks stand out: black on a light hue, white on a dark one.
QColor contrastOf(const QColor &colour)
{
    return isDark(colour) ? Qt::white : Qt::black;
}

void paintPattern(QPainter &painter, const QRect &area, const QColor &hue, int pattern)
{
    const QColor ground(250, 250, 245);
    switch (pattern) {
    case 0:
        painter.fillRect(area, hue);
        break;
    case 1: // three horizontal lines
        painter.fillRect(area, hue);
        painter.setPen(QPen(contrastOf(hue), 2));
        for (int i = 1; i <= 3; ++i) {
            // Multiplying before dividing keeps the lines evenly spread: a height of 30 puts them
            // 7, 15 and 22 below the top.
            const int y = area.top() + area.height() * i / 4;
            painter.drawLine(area.left(), y, area.right(), y);
        }
        break;
    case 2: { // woven check of the hue and its contrast on a light ground
        painter.fillRect(area, ground);
        const QColor other = isDark(hue) ? hue.lighter(170) : hue.darker(170);
        const int cell = 6;
        // Squares of 5 pixels at a step of 6 leave a one-pixel line of ground between them; the
        // parity of i + j alternates the two shades.
        for (int y = area.top(), j = 0; y < area.bottom(); y += cell, ++j)
            for (int x = area.left(), i = 0; x < area.right(); x += cell, ++i)
                painter.fillRect(QRect(x, y, cell - 1, cell - 1).intersected(area),
                                 (i + j) % 2 ? other : hue);
        break;
    }
    case 3: { // lattice of the hue on a light ground
        painter.fillRect(area, ground);
        painter.setPen(QPen(hue, 2));
        const int step = 8;
        // Starts one height to the left so that the slanted lines also cover the left corner.
        // Lines run past both sides of the area, and the clip set in paintSwatch cuts them.
        for (int d = -area.height(); d < area.width(); d += step) {
            painter.drawLine(area.left() + d, area.bottom(), area.left() + d + area.height(), area.top());
            painter.drawLine(area.left() + d, area.top(), area.left() + d + area.height(), area.bottom());
        }
        break;
    }
    case 4: // vertical lines
        painter.fillRect(area, hue);
        painter.setPen(QPen(contrastOf(hue), 2));
        for (int x = area.left() + 6; x < area.right(); x += 10)
            painter.drawLine(x, area.top(), x, area.bottom());
        break;
    }
}

void paintSunkenEdge(QPainter &painter, const QRect &area)
{
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    // White is drawn last and so takes the two corners it shares with the grey lines.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
}

} // namespace

bool isPaletteColour(int number)
{
    if (number == 0)
        return true;
    // 45 is hue 5 in pattern 2 and 92 is the highest valid number. 20 (hue 0), 33 (hue 13) and 101
    // (pattern 5) name no swatch.
    const int hue = number % 20;
    const int pattern = number / 20;
    return number > 0 && hue >= 1 && hue <= HueCount && pattern < PatternCount;
}

int paletteNumber(int hue, int pattern)
{
    return hue + 20 * pattern;
}

std::vector<std::vector<int>> paletteRows()
{
    std::vector<std::vector<int>> rows;
    for (int hue = 1; hue <= HueCount; ++hue) {
        std::vector<int> row;
        for (int pattern = 0; pattern < PatternCount; ++pattern)
            row.push_back(paletteNumber(hue, pattern));
        rows.push_back(row);
    }
    rows.push_back({0});
    return rows;
}

// `hue` must be 1 to HueCount; the index is not checked here.
QColor hueColour(int hue)
{
    return QColor(Hues[hue - 1]);
}

void paintSwatch(QPainter &painter, const QRect &area, int number)
{
    // Save and restore keep the clip and the pens from leaking into the caller's later painting.
    painter.save();
    painter.setClipRect(area);
    // 0 is a valid colour but has no hue entry, so it must be caught before the lookup below.
    if (number == 0 || !isPaletteColour(number)) {
        painter.fillRect(area, Qt::white);
    } else {
        paintPattern(painter, area, hueColour(number % 20), number / 20);
        paintSunkenEdge(painter, area);
    }
    painter.restore();
}

QImage swatchImage(int number)
{
    QImage image(SwatchWidth, SwatchHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    // A new QImage holds undefined pixels; this works without a prior fill because paintSwatch
    // covers the whole area for any number.
    paintSwatch(painter, image.rect(), number);
    return image;
}

} // namespace cropplan
