#pragma once

class QWidget;

namespace platform {

// Readies a dialog so that it shows above every window of the program and
// takes the input, whichever window asked for it, shown or not yet: the
// dialog belongs to the program, not to one of its windows (X11 makes it a
// transient of the program's window group, which a window manager stacks
// above every window of the group, those shown later included, and to which
// it hands the focus any of them would take), and it is kept on top itself,
// as most windows of the program are. A window that asks for a dialog
// cannot own it: a window manager keeps a dialog in its owner's layer
// (openbox raises a modal dialog by raising its owner), under the windows
// kept on top, and a form that warns while it loads is not shown yet. Every
// dialog the program shows (message, input, file, print, progress) goes
// through it before it shows.
void keepAboveProgram(QWidget *dialog);

} // namespace platform
