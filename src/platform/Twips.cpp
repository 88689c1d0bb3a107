/*
 * Converts between twips and screen pixels at the scale of the font that draws. TwipsScale::of
 * measures a font against the design's 6-pixel digits and 13-pixel lines and keeps the result; the
 * conversions multiply or divide by that scale, and the free functions look it up for their
 * callers. The last helpers serve paper: the twips a picture's pixel covers, and a font sized in
 * twips.
 */
#include "platform/Twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double DesignDigitPixels = 6;
constexpr double DesignLinePixels = 13;
constexpr double MetresPerInch = 0.0254;

TwipsScale measure(const QFont &font)
{
    const QFontMetricsF metrics(font);
    // The average of ten digits: 90 pixels in all give 9 a digit and a horizontal scale of 9 / 6 =
    // 1.5.
    const double digit = metrics.horizontalAdvance(QStringLiteral("0123456789")) / 10;
    return {std::max(1.0, digit / DesignDigitPixels), std::max(1.0, metrics.height() / DesignLinePixels)};
}

int scaled(int value, int below, double factor)
{
    // At scale 1, 1000 twips come to 66.67 and are cut to 66 pixels; 14 twips, or a negative
    // value, give 0 at any scale.
    return value < below ? 0 : int(value * factor);
}

} // namespace

// Measured once per font: grids convert on every layout.
TwipsScale TwipsScale::of(const QFont &font)
{
    static QHash<QFont, TwipsScale> measured;
    const auto found = measured.constFind(font);
    if (found != measured.constEnd())
        return *found;
    return *measured.insert(font, measure(font));
}

int TwipsScale::pixelsX(int twips) const
{
    return scaled(twips, TwipsPerPixel, x / TwipsPerPixel);
}

int TwipsScale::pixelsY(int twips) const
{
    return scaled(twips, TwipsPerPixel, y / TwipsPerPixel);
}

int TwipsScale::twipsX(int pixels) const
{
    // Rounds where pixelsX truncates, so a round trip can lose a little: 1000 twips give 66
    // pixels, which give back 990.
    return int(std::lround(pixels * TwipsPerPixel / x));
}

int TwipsScale::twipsY(int pixels) const
{
    return int(std::lround(pixels * TwipsPerPixel / y));
}

int pixelsFromTwips(int twips, const QFont &font)
{
    return TwipsScale::of(font).pixelsX(twips);
}

QSize pixelsFromTwips(QSize twips, const QFont &font)
{
    const TwipsScale scale = TwipsScale::of(font);
    return {scale.pixelsX(twips.width()), scale.pixelsY(twips.height())};
}

QPoint pixelsFromTwips(QPoint twips, const QFont &font)
{
    const TwipsScale scale = TwipsScale::of(font);
    return {scale.pixelsX(twips.x()), scale.pixelsY(twips.y())};
}

int twipsFromPixels(int pixels, const QFont &font)
{
    return TwipsScale::of(font).twipsX(pixels);
}

QPoint twipsFromPixels(QPoint pixels, const QFont &font)
{
    const TwipsScale scale = TwipsScale::of(font);
    return {scale.twipsX(pixels.x()), scale.twipsY(pixels.y())};
}

double twipsPerPixelX(const QImage &picture)
{
    return TwipsPerInch / (picture.dotsPerMeterX() * MetresPerInch);
}

double twipsPerPixelY(const QImage &picture)
{
    return TwipsPerInch / (picture.dotsPerMeterY() * MetresPerInch);
}

QFont fontInTwips(QFont font, double points)
{
    // 8 points become 8 * 20 = 160 pixels.
    font.setPixelSize(int(std::lround(points * TwipsPerPoint)));
    return font;
}

} // namespace platform
