#pragma once

namespace platform {

// Positions and sizes of the Windows screens are given in twips: 1440 to the
// inch, 15 to the pixel of a 96 dpi screen. Grids, windows and print
// positions convert through these figures only.
inline constexpr int TwipsPerInch = 1440;
inline constexpr int TwipsPerPixel = 15;

// Whole pixels of a twips value, the quotient truncated toward zero.
inline constexpr int pixelsFromTwips(int twips)
{
    return twips / TwipsPerPixel;
}

inline constexpr int twipsFromPixels(int pixels)
{
    return pixels * TwipsPerPixel;
}

} // namespace platform
