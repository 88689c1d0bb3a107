#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

namespace gallery {

// The laptop every screen must be usable on: 1366 x 768 less a panel.
inline constexpr QSize LaptopArea{1366, 740};

// What keeps a screen from being read at a glance, one line per fault naming
// the control: a caption (label, button, check box, option, frame, or the
// text of a locked box) wider or taller than the room its control gives it,
// or cut by a container; a window whose minimum or opened size exceeds the
// laptop area without scrolling; an image button whose picture comes from no
// role (a colour swatch aside); two roles whose pictures look the same.
QStringList captionFaults(const QWidget *screen);
QStringList sizeFaults(const QWidget *screen);
QStringList pictureFaults(const QWidget *screen);
QStringList readabilityFaults(const QWidget *screen);

} // namespace gallery
