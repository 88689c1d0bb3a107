#pragma once

#include <QPoint>
#include <QSize>

class QFont;
class QImage;

namespace platform {

// Positions and sizes of the Windows screens are given in twips: 1440 to the
// inch, 15 to the pixel of a 96 dpi screen, in an 8-point system font whose
// digits were 6 pixels wide and whose lines were 13 pixels high. Every twip
// of a control and of a grid on screen becomes pixels here, through the
// metrics of the font that draws it, so that a width holds the characters it
// held then (a date of ten characters in 1000 twips).
inline constexpr int TwipsPerInch = 1440;
inline constexpr int TwipsPerPixel = 15;
// Fonts on paper are sized in twips.
inline constexpr int TwipsPerPoint = TwipsPerInch / 72;

// How much wider and taller than the original's a font draws; never below 1,
// so a narrower font keeps the designed sizes.
struct TwipsScale {
    double x = 1;
    double y = 1;

    static TwipsScale of(const QFont &font);

    // Whole pixels, truncated; a size below 15 twips is no pixel at all, so
    // that it hides a column or a row as 0 does.
    int pixelsX(int twips) const;
    int pixelsY(int twips) const;
    int twipsX(int pixels) const;
    int twipsY(int pixels) const;
};

// A width, a size or a position, through the font's scale.
int pixelsFromTwips(int twips, const QFont &font);
QSize pixelsFromTwips(QSize twips, const QFont &font);
QPoint pixelsFromTwips(QPoint twips, const QFont &font);
int twipsFromPixels(int pixels, const QFont &font);
QPoint twipsFromPixels(QPoint pixels, const QFont &font);

// The twips a pixel of the picture covers on paper, from its own dots per
// inch, across and down.
double twipsPerPixelX(const QImage &picture);
double twipsPerPixelY(const QImage &picture);

// The font at `points`, sized in pixels of a twip so that its metrics read
// in twips.
QFont fontInTwips(QFont font, double points);

} // namespace platform
