/*
 * Asks an X server about its windows over one xcb connection, and sends it keys and pointer moves
 * through XTEST. The constructor finds the root window and the atoms that the queries read by.
 * Queries wait for the server's reply, which is null on failure and is freed here, so a failure
 * turns into zero, an empty list, false or a null point. Events go another way: `readEvents()`
 * drains them for both `waitFor()` and the focus count, so whichever call reads a focus loss, it
 * is counted.
 */
#include "support/XWindows.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

XWindows::XWindows(const QByteArray &display)
{
    int screen = 0;
    m_connection = xcb_connect(display.constData(), &screen);
    // xcb_connect never returns null, so failure is asked for here. Returning early leaves
    // `m_root` at 0, which is what `connected()` tests.
    if (xcb_connection_has_error(m_connection))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // The roots come as a list that can only be stepped through: display ":1.2" sets `screen` to 2
    // and takes two steps.
    for (; screen > 0 && screens.rem > 0; --screen)
        xcb_screen_next(&screens);
    m_root = screens.data->root;
    m_stacking = atom("_NET_CLIENT_LIST_STACKING");
    m_active = atom("_NET_ACTIVE_WINDOW");
    m_clients = atom("_NET_CLIENT_LIST");
    m_pid = atom("_NET_WM_PID");
}

XWindows::~XWindows()
{
    // The notifier watches the connection's descriptor, which disconnecting closes, so it has to
    // go first.
    m_news.reset();
    xcb_disconnect(m_connection);
}

uint32_t XWindows::atom(const char *name)
{
    // The 0 has the server create a name it does not know yet, so the atom is valid even before a
    // window manager uses it.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

std::vector<uint32_t> XWindows::property(uint32_t window, uint32_t name, uint32_t type)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 4096), nullptr);
    std::vector<uint32_t> values;
    // A property that is not set comes back with format 0 and gives an empty list. The request
    // asks for at most 4096 values of 32 bits; the length below is in bytes, hence the division by
    // 4.
    if (reply && reply->format == 32) {
        const auto *first = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        values.assign(first, first + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

std::vector<uint32_t> XWindows::stacking()
{
    return property(m_root, m_stacking, XCB_ATOM_WINDOW);
}

uint32_t XWindows::activeWindow()
{
    const std::vector<uint32_t> active = property(m_root, m_active, XCB_ATOM_WINDOW);
    return active.empty() ? 0 : active.front();
}

uint32_t XWindows::inputFocus()
{
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
    // The server may also answer 0 (no focus) or 1 (the focus follows the pointer), which are not
    // windows.
    const uint32_t focus = reply ? reply->focus : 0;
    std::free(reply);
    return focus;
}

uint32_t XWindows::windowOf(qint64 pid)
{
    // A window without the process property gives an empty list, which equals no pid, so it is
    // passed over.
    for (const uint32_t window : property(m_root, m_clients, XCB_ATOM_WINDOW))
        if (property(window, m_pid, XCB_ATOM_CARDINAL) == std::vector<uint32_t>{uint32_t(pid)})
            return window;
    return 0;
}

bool XWindows::painted(uint32_t window)
{
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    if (!geometry)
        return false;
    // A square of eight pixels, within the window.
    const auto width = std::min<uint16_t>(8, geometry->width);
    const auto height = std::min<uint16_t>(8, geometry->height);
    // Centred: a window 1366 wide gives x = (1366 - 8) / 2 = 679. One 5 wide gives a width of 5
    // and x = 0, as a square reaching outside the window would be refused.
    const auto x = int16_t((geometry->width - width) / 2);
    const auto y = int16_t((geometry->height - height) / 2);
    std::free(geometry);
    // No image of a window not yet on the screen.
    xcb_get_image_reply_t *image = xcb_get_image_reply(
        m_connection, xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, width, height, ~0u),
        nullptr);
    if (!image)
        return false;
    const uint8_t *pixels = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    // One byte other than 0 is enough; a centre painted pure black counts as not painted.
    const bool shown = std::any_of(pixels, pixels + length, [](uint8_t pixel) { return pixel != 0; });
    std::free(image);
    return shown;
}

bool XWindows::pressKey(uint32_t keySymbol)
{
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    // Both ends are included: key codes 8 to 255 make 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, uint8_t(count)), nullptr);
    if (!mapping)
        return false;
    const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perKey = mapping->keysyms_per_keycode;
    xcb_keycode_t key = 0;
    // The table is flat, `perKey` symbols for each key code in turn. With 7 per key and codes from
    // 8, index 212 belongs to code 8 + 212 / 7 = 38. The first match wins.
    for (int i = 0; i < count * perKey && key == 0; ++i)
        if (symbols[i] == keySymbol)
            key = xcb_keycode_t(setup->min_keycode + i / perKey);
    std::free(mapping);
    if (key == 0)
        return false;
    xcb_test_fake_input(m_connection, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // xcb keeps requests in a buffer: without the flush the key could stay there unsent.
    xcb_flush(m_connection);
    return true;
}

QPoint XWindows::origin(uint32_t window)
{
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr);
    // The window's own (0, 0) translated to the root holds however deep the window manager's frame
    // nests it. A failed call gives (0, 0) too.
    const QPoint place = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
    std::free(reply);
    return place;
}

void XWindows::movePointer(QPoint place)
{
    // The detail 0 makes the coordinates absolute on the root rather than relative to the pointer.
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(place.x()),
                        int16_t(place.y()), 0);
    xcb_flush(m_connection);
}

void XWindows::click(QPoint place, int clicks)
{
    movePointer(place);
    // No delay is asked between the events, so the clicks follow one another at once; with 0
    // clicks the pointer only moves.
    for (int click = 0; click < clicks; ++click) {
        xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    xcb_flush(m_connection);
}

bool XWindows::waitFor(const std::function<bool()> &done, int milliseconds)
{
    // Set up at the first wait and kept for the later ones. An event mask belongs to one client,
    // so the window manager's own choice on the root is untouched.
    if (!m_news) {
        const uint32_t changes = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &changes);
        xcb_flush(m_connection);
        // Read as they come, so that the socket never stays readable.
        m_news = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
        QObject::connect(m_news.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    }
    const QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
    // Wakes the wait at the deadline, and not before it as a coarse timer may.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        // Asked before the deadline is looked at, so `done` runs at least once, even with 0
        // milliseconds, and once more after the time is up.
        if (done())
            return true;
        if (deadline.hasExpired())
            return false;
        // What the server sent while `done` asked it waits in the
        // connection's queue, where it wakes nothing: `done` is asked again
        // at once.
        if (readEvents()) {
            QCoreApplication::processEvents();
            continue;
        }
        wake.start(int(deadline.remainingTime()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void XWindows::watchFocus(uint32_t window)
{
    const uint32_t changes = XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &changes);
    xcb_flush(m_connection);
    // Events already queued are read while the former window is still the watched one, then the
    // count restarts, so none of them is charged to the new window.
    readEvents();
    m_watched = window;
    m_focusLosses = 0;
}

int XWindows::focusLosses()
{
    // A round trip: every loss the server told before it has come.
    inputFocus();
    readEvents();
    return std::exchange(m_focusLosses, 0);
}

bool XWindows::readEvents()
{
    bool told = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        told = true;
        // The top bit marks an event another client sent; without it both kinds compare alike. An
        // error has type 0, matches neither branch and is just freed.
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_FOCUS_OUT) {
            const auto *out = reinterpret_cast<const xcb_focus_out_event_t *>(event);
            // A keyboard grab (a list the dialog drops down) moves no focus:
            // one that keeps the keys from the window shows as a key that
            // never reaches it. Nor does a focus that moves inside it.
            const bool grab = out->mode == XCB_NOTIFY_MODE_GRAB || out->mode == XCB_NOTIFY_MODE_UNGRAB;
            // These details mean the focus went to a window that is not inside this one; a move to
            // a child has the detail "inferior" and is left out.
            const bool left = out->detail == XCB_NOTIFY_DETAIL_ANCESTOR || out->detail == XCB_NOTIFY_DETAIL_VIRTUAL
                              || out->detail == XCB_NOTIFY_DETAIL_NONLINEAR
                              || out->detail == XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL;
            if (m_watched != 0 && out->event == m_watched && !grab && left)
                ++m_focusLosses;
        } else if (type == XCB_UNMAP_NOTIFY) {
            if (reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window == m_watched)
                m_watched = 0;
        }
        std::free(event);
    }
    return told;
}
