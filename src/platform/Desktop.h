#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace platform {

// Puts the window above all ordinary windows where it stands. False when the
// window system refuses.
bool keepOnTop(QWidget *window);
// Puts the window at the bottom of the window order; it is no longer kept on top.
void sendToBack(QWidget *window);

// The hourglass over the window while a long task runs, or the normal pointer.
void setHourglass(QWidget *window, bool busy);

void clearClipboard();
void putOnClipboard(const QImage &picture);
QImage clipboardPicture();

// The whole screen as it shows, where the window system lets a program read
// it; otherwise the program's own visible windows at their places on a
// screen-sized picture.
QImage captureScreen();

// The user's decimal separator, read from the regional settings, which the
// program never changes.
QString userDecimalSeparator();

} // namespace platform
