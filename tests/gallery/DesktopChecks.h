#pragma once

#include <QMargins>
#include <QStringList>

class QWidget;

namespace gallery {

// How a screen behaves on a desktop, one line per fault: its window, with a
// window manager's frame around it, outside the screen's free area; an image
// button lying over another where both show; F1 pressed in the control that
// has the focus once the screen shows not reaching the screen's key preview
// exactly once.
QStringList frameFaults(const QWidget *screen, const QMargins &frame);
QStringList overlappingPictureFaults(const QWidget *screen);
QStringList helpKeyFaults(QWidget *screen);

} // namespace gallery
