#pragma once

#include <QByteArray>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;
struct xcb_connection_t;

// A connection of the test's own to an X server, to read what its window
// manager says of the windows and what they show, and to type on its
// keyboard as a person does.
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
    // The window that has the input focus: the one a key typed now reaches.
    uint32_t inputFocus();
    // The window the window manager manages for the process (_NET_WM_PID),
    // 0 while none.
    uint32_t windowOf(qint64 pid);
    // Whether the window shows anything at its centre: before its first
    // paint a window shows the black behind it.
    bool painted(uint32_t window);
    // A key pressed and released on the server's keyboard through XTEST, so
    // that it reaches the window that has the input focus, whichever it is;
    // false when no key of the keyboard gives the key symbol.
    bool pressKey(uint32_t keySymbol);
    // Where the window's top left corner stands on the screen, as the server
    // has it now.
    QPoint origin(uint32_t window);
    // The pointer moved to that point of the screen, through XTEST.
    void movePointer(QPoint place);
    // The pointer moved to that point of the screen and its left button
    // pressed and released there `clicks` times in a row, through XTEST: two
    // make a double click, well within any desktop's double-click time.
    void click(QPoint place, int clicks = 1);

    // Lets the process's own events in until `done` holds or the deadline
    // passes, and returns what `done` said last. `done` is asked again each
    // time the process has handled its events and each time the server tells
    // this connection that the window manager changed the active window or
    // the stacking, or that a watched window's focus changed: nothing waits
    // longer than what it waits for.
    bool waitFor(const std::function<bool()> &done, int milliseconds);
    // From now on and until it is unmapped, counts each time `window` loses
    // the input focus to another window. One window at a time is watched.
    void watchFocus(uint32_t window);
    // The times the watched window lost the focus since the last call.
    int focusLosses();

private:
    uint32_t atom(const char *name);
    std::vector<uint32_t> property(uint32_t window, uint32_t name, uint32_t type);
    // Reads what the server sent; true when it sent anything.
    bool readEvents();

    xcb_connection_t *m_connection = nullptr;
    uint32_t m_root = 0;
    uint32_t m_stacking = 0;
    uint32_t m_active = 0;
    uint32_t m_clients = 0;
    uint32_t m_pid = 0;
    // Wakes the process's event loop when the server tells something.
    std::unique_ptr<QSocketNotifier> m_news;
    uint32_t m_watched = 0;
    int m_focusLosses = 0;
};
