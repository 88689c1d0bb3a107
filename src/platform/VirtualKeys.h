#pragma once

#include <Qt>

class QKeyEvent;

namespace platform {

// The screens test keys and buttons by the Windows codes: virtual-key codes
// (8 Backspace, 13 Enter, 46 Delete, 3 Cancel ...), the shift state as a sum
// (1 Shift, 2 Ctrl, 4 Alt) and the mouse button as 1 left, 2 right, 4 middle.

// The virtual-key code of a key event; 0 for a key without one.
int virtualKeyCode(const QKeyEvent &event);
int shiftState(Qt::KeyboardModifiers modifiers);
int mouseButtonCode(Qt::MouseButton button);

} // namespace platform
