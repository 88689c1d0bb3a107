/*
 * Translates Qt key, modifier and mouse button values into Windows codes. virtualKeyCode settles
 * Ctrl+Pause first, then digits, letters and function keys by their ranges, and searches a table
 * for the other keys. The remaining functions map modifiers and buttons, and no state is kept
 * between calls.
 */
#include "platform/VirtualKeys.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace platform {

namespace {

constexpr int VkCancel = 3;
constexpr int VkNumpad0 = 96;
constexpr int VkF1 = 112;

// Qt reports Shift+Tab as Backtab, a key of its own, so both map to 9.
constexpr std::array<std::pair<int, int>, 22> NamedKeys{{
    {Qt::Key_Cancel, VkCancel},
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
}};

} // namespace

int virtualKeyCode(const QKeyEvent &event)
{
    // The test for Ctrl+Pause must come before the table, which gives 19 for Pause whatever the
    // modifiers.
    const int key = event.key();
    // Ctrl+Break arrives as Ctrl+Pause here; Windows reports it as Cancel.
    if (key == Qt::Key_Pause && (event.modifiers() & Qt::ControlModifier))
        return VkCancel;
    // A 5 on the keypad gives 96 + 5 = 101; the 5 above the letters keeps its own code, 53.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (event.modifiers() & Qt::KeypadModifier) ? VkNumpad0 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key; // Qt and Windows share the upper-case letter codes
    // F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VkF1 + (key - Qt::Key_F1);
    for (const auto &[qtKey, code] : NamedKeys) {
        if (qtKey == key)
            return code;
    }
    return 0;
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    // Shift with Alt gives 1 + 4 = 5.
    return ((modifiers & Qt::ShiftModifier) ? 1 : 0) + ((modifiers & Qt::ControlModifier) ? 2 : 0)
           + ((modifiers & Qt::AltModifier) ? 4 : 0);
}

int mouseButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace platform
