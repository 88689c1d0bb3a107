#pragma once

#include <QKeyEvent>

#include <memory>
#include <optional>

namespace platform {

// The figures the screens' key and mouse handlers work with, as Windows gives
// them: virtual-key codes (13 Enter, 46 Delete, 112 F1 ...), the shift state
// (1 Shift, 2 Ctrl, 4 Alt, added), character codes in code page 1252 (8
// Backspace, 13 Enter, 44 ",") and mouse buttons (1 left, 2 right, 4 middle).

// 0 for a key Windows has no code for here.
int virtualKeyCode(const QKeyEvent &event);
int shiftState(Qt::KeyboardModifiers modifiers);
int mouseButton(Qt::MouseButton button);

// The character a key press makes, or nothing for keys that make none
// (Delete, arrows, function keys). Ctrl with a letter makes its control
// character (Ctrl+C is 3), as on Windows.
std::optional<int> keyAscii(const QKeyEvent &event);

// The key press that types `keyAscii` in place of `event`, for a handler that
// changed the character.
std::unique_ptr<QKeyEvent> typingEvent(const QKeyEvent &event, int keyAscii);

} // namespace platform
