#pragma once

#include <QByteArray>
#include <QPoint>

#include <cstdint>
#include <vector>

struct xcb_connection_t;

// A connection of the test's own to an X server, to read what its window
// manager says of the windows and to type on its keyboard as a person does.
class XWindows {
public:
    // On the display named (DISPLAY's form, ":1"); `connected()` says whether
    // it could connect.
    explicit XWindows(const QByteArray &display);
    ~XWindows();
    XWindows(const XWindows &) = delete;
    XWindows &operator=(const XWindows &) = delete;

    bool connected() const { return m_root != 0; }
    uint32_t root() const { return m_root; }
    // The windows the window manager manages, from the bottom of the stacking
    // to its top (_NET_CLIENT_LIST_STACKING).
    std::vector<uint32_t> stacking();
    // The window the window manager made active (_NET_ACTIVE_WINDOW), 0 when none.
    uint32_t activeWindow();
    // A key pressed and released on the server's keyboard through XTEST, so
    // that it reaches the window that has the input focus, whichever it is;
    // false when no key of the keyboard gives the key symbol.
    bool pressKey(uint32_t keySymbol);
    // The pointer moved to that point of the screen and its left button
    // pressed and released there, through XTEST.
    void click(QPoint place);

private:
    uint32_t atom(const char *name);
    std::vector<uint32_t> windows(uint32_t property);

    xcb_connection_t *m_connection = nullptr;
    uint32_t m_root = 0;
    uint32_t m_stacking = 0;
    uint32_t m_active = 0;
};
