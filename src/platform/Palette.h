#pragma once

#include <QColor>

// The colours the screens share, each named for what it marks, as the
// pictures are named for their roles (Pictures.h): one colour looks the same
// on every screen.
namespace platform::palette {

// A grid's header row and the caption bands of the entry screens.
inline constexpr QColor HeaderGreen{0, 128, 0};
// Every other data row of a list grid.
inline constexpr QColor RowTint{255, 255, 225};
// A box the screen fills and the person never types into.
inline constexpr QColor ShownOnlyGrey{239, 239, 239};

} // namespace platform::palette
