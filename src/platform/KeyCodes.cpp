/*
 * Translates Qt key and mouse events into Windows key codes, shift and button bits and code page
 * 1252 characters, and builds a Qt key event back from such a character. A key has two separate
 * numbers here: virtualKeyCode names the key pressed, keyAscii the character it types, so the A
 * key gives 65 for the first and, without Shift, usually 97 for the second. The lookups keep no
 * state beyond two constant tables built on first use.
 */
#include "platform/KeyCodes.h"

#include "storage/Windows1252.h"

#include <QHash>

namespace platform {

namespace {

// Keys whose Windows code differs from the Qt key value. Letters and the
// digits of the main block share their codes with Qt and are not listed.
const QHash<int, int> &windowsKeyCodes()
{
    static const QHash<int, int> codes = {
        {Qt::Key_Cancel, 3},     {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},
        {Qt::Key_Clear, 12},     {Qt::Key_Return, 13},    {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},     {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},       {Qt::Key_Home, 36},      {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},        {Qt::Key_Right, 39},     {Qt::Key_Down, 40},
        {Qt::Key_Print, 44},     {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},
        {Qt::Key_NumLock, 144},  {Qt::Key_ScrollLock, 145},
        {Qt::Key_Semicolon, 186}, {Qt::Key_Plus, 187},    {Qt::Key_Equal, 187},
        {Qt::Key_Comma, 188},    {Qt::Key_Minus, 189},    {Qt::Key_Period, 190},
        {Qt::Key_Slash, 191},
    };
    return codes;
}

// The operators of the numeric keypad, which have codes of their own.
const QHash<int, int> &keypadKeyCodes()
{
    static const QHash<int, int> codes = {
        {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},   {Qt::Key_Minus, 109},
        {Qt::Key_Period, 110},   {Qt::Key_Comma, 110},  {Qt::Key_Slash, 111},
    };
    return codes;
}

// Keys that make a character without Qt giving it as text.
std::optional<int> controlCharacter(int key)
{
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        return std::nullopt;
    }
}

int qtKeyOfCharacter(int keyAscii)
{
    switch (keyAscii) {
    case 8:
        return Qt::Key_Backspace;
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    default:
        break;
    }
    // For 97, "a", the result is Key_A, since Qt names a letter key by its capital. Other ASCII
    // characters equal their Qt key value, as "5" is 53 in both; beyond ASCII the key is unknown
    // and only the event's text tells the character.
    const QChar character(storage::windows1252Char(static_cast<unsigned char>(keyAscii)));
    if (character.isLetter() && character.unicode() < 128)
        return Qt::Key_A + (character.toUpper().unicode() - 'A');
    return character.unicode() < 128 ? int(character.unicode()) : int(Qt::Key_unknown);
}

} // namespace

int virtualKeyCode(const QKeyEvent &event)
{
    const int key = event.key();
    // Ctrl+Break arrives as Ctrl+Pause here; Windows reports it as Cancel.
    if (key == Qt::Key_Pause && (event.modifiers() & Qt::ControlModifier))
        return 3;
    // Tested before the main block, because Qt gives both the same key value: 5 is 101 on the
    // keypad but 53 above the letters.
    if (event.modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 96 + (key - Qt::Key_0);
        // A keypad key missing from that table reads 0 and goes on to the general lookups, so
        // keypad Enter still gives 13.
        if (const int code = keypadKeyCodes().value(key))
            return code;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    // 0 stands for a key without a code.
    return windowsKeyCodes().value(key, 0);
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    // The bits add up: Shift with Ctrl gives 3, all three keys 7.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

int mouseButton(Qt::MouseButton button)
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

std::optional<int> keyAscii(const QKeyEvent &event)
{
    const int key = event.key();
    if (const auto control = controlCharacter(key))
        return control;
    // Ctrl with a letter gives its place in the alphabet, Ctrl+C being 3, whatever text Qt
    // supplies. Backspace, Enter and Escape have been answered above, with or without Ctrl.
    if (event.modifiers() & Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z)
        return 1 + (key - Qt::Key_A);
    const QString text = event.text();
    if (text.isEmpty() || text.front().unicode() < 32 || text.front().unicode() == 127)
        return std::nullopt;
    // A character outside code page 1252 comes as "?", as a Windows program
    // receives it.
    return storage::windows1252Byte(text.front().unicode()).value_or('?');
}

// The reverse of keyAscii: the new event keeps the type and repeat flag of the old one but types
// the given character. Ctrl is dropped because Qt's edit boxes don't insert the text of a key held
// with it.
std::unique_ptr<QKeyEvent> typingEvent(const QKeyEvent &event, int keyAscii)
{
    const QString text(QChar(storage::windows1252Char(static_cast<unsigned char>(keyAscii))));
    return std::make_unique<QKeyEvent>(event.type(), qtKeyOfCharacter(keyAscii),
                                       event.modifiers() & ~Qt::ControlModifier, text,
                                       event.isAutoRepeat());
}

} // namespace platform
