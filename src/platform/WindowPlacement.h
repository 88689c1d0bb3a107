#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace platform {

// A window's position is where its outer frame begins, as on Windows, and
// the whole frame, title bar and close box included, must lie within the
// screen's free area.

// The title bar and borders a window manager puts around a window even
// before it says how large they are.
inline constexpr QMargins UsualWindowFrame{1, 20, 1, 5};

// The frame around the window: what the window system reports once the
// window shows, and never less than the usual frame, so that a window placed
// before it shows keeps its title bar on the screen.
QMargins windowFrame(const QWidget *window);

// Where the client area of that size goes when its frame should begin at
// `frameTopLeft`: moved the least that brings the frame within `area`, the
// top left corner first when the frame is larger than the area.
QRect placedClient(QPoint frameTopLeft, QSize client, const QMargins &frame, const QRect &area);

} // namespace platform
