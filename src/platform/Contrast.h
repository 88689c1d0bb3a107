#pragma once

class QColor;

namespace platform {

// How well a text of one colour reads on another: the ratio of their
// relative luminances, from 1 (the same) to 21 (black on white), as the
// accessibility guidelines measure it.
double contrastRatio(const QColor &text, const QColor &background);

// A ratio a person reads a small text at with ease.
inline constexpr double ReadableContrast = 4.5;

} // namespace platform
