#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace platform {

// Shows the window above the others, the active one. Only a window the
// window manager has mapped is asked to become active: a window it maps now
// takes the focus as it maps, whereas an activation asked for it before would
// go out once the program hears it is mapped, perhaps after a message shown
// meanwhile, and take that message's focus.
void showInFront(QWidget *window);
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
