#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <vector>

class QPainter;

namespace cropplan {

// A crop's colour number names one of 61 swatches: 0 plain white, and hue +
// 20 x pattern for hue 1 to 12 and pattern 0 to 4.
inline constexpr int HueCount = 12;
inline constexpr int PatternCount = 5;
inline constexpr int SwatchWidth = 60;
inline constexpr int SwatchHeight = 30;

bool isPaletteColour(int number);
int paletteNumber(int hue, int pattern);

// The swatches as the palette frame lays them out: row h (0 to 11) holds hue
// h + 1 in patterns 0 to 4, the last row 0 alone.
std::vector<std::vector<int>> paletteRows();

QColor hueColour(int hue);

// Paints swatch `number` over `area`, with its sunken edge (0 has none). A
// number that names no swatch paints as 0.
void paintSwatch(QPainter &painter, const QRect &area, int number);
// The 60 x 30 picture of a swatch.
QImage swatchImage(int number);

} // namespace cropplan
