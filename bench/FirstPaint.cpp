#include "FirstPaint.h"

#include "support/XServerSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace firstpaint {

namespace {

constexpr int Patience = 60000; // ms

// The X server and its window manager, and a connection of ours to look at
// the windows.
class Display {
public:
    // Nothing when no X server or window manager could start.
    static std::unique_ptr<Display> start();
    ~Display() { xcb_disconnect(m_connection); }

    QProcessEnvironment environment() const { return m_session.environment(); }
    // The window the window manager lists for the process, 0 while none.
    xcb_window_t windowOf(qint64 pid);
    // Whether the window shows anything at its centre: before its first
    // paint a window shows the black behind it.
    bool painted(xcb_window_t window);

private:
    xcb_atom_t atom(const char *name);
    std::vector<quint32> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type);

    XServerSession m_session;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_clients = 0;
    xcb_atom_t m_pid = 0;
};

std::unique_ptr<Display> Display::start()
{
    auto display = std::make_unique<Display>();
    if (!display->m_session.why().isEmpty() || !display->m_session.fault().isEmpty())
        return nullptr;
    int screen = 0;
    display->m_connection =
        xcb_connect(display->environment().value(QStringLiteral("DISPLAY")).toLatin1().constData(), &screen);
    if (xcb_connection_has_error(display->m_connection))
        return nullptr;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(display->m_connection));
    for (; screen > 0; --screen)
        xcb_screen_next(&screens);
    display->m_root = screens.data->root;
    display->m_clients = display->atom("_NET_CLIENT_LIST");
    display->m_pid = display->atom("_NET_WM_PID");
    return display;
}

xcb_atom_t Display::atom(const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

std::vector<quint32> Display::property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 1024), nullptr);
    std::vector<quint32> values;
    if (reply && reply->format == 32) {
        const auto *first = static_cast<const quint32 *>(xcb_get_property_value(reply));
        values.assign(first, first + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

xcb_window_t Display::windowOf(qint64 pid)
{
    for (const quint32 window : property(m_root, m_clients, XCB_ATOM_WINDOW))
        if (property(window, m_pid, XCB_ATOM_CARDINAL) == std::vector<quint32>{quint32(pid)})
            return window;
    return 0;
}

bool Display::painted(xcb_window_t window)
{
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    if (!geometry)
        return false;
    // A square of eight pixels, within the window.
    const auto width = std::min<uint16_t>(8, geometry->width);
    const auto height = std::min<uint16_t>(8, geometry->height);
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
    bool shown = false;
    for (int i = 0; i < length && !shown; ++i)
        shown = pixels[i] != 0;
    std::free(image);
    return shown;
}

Display *display()
{
    static Display *shared = [] {
        Display *started = Display::start().release();
        qAddPostRoutine([] { delete display(); });
        return started;
    }();
    return shared;
}

std::optional<Paint> watchOnScreen(const Start &start, Display &screen)
{
    OwnProcess program;
    program.setProcessEnvironment(screen.environment());
    program.setWorkingDirectory(start.folder);
    QElapsedTimer since;
    since.start();
    program.start(start.onScreen.program, start.onScreen.arguments);
    if (!program.waitForStarted(Patience))
        return std::nullopt;
    xcb_window_t window = 0;
    while (since.elapsed() < Patience && !program.waitForFinished(0)) {
        if (!window)
            window = screen.windowOf(program.processId());
        if (window && screen.painted(window)) {
            const double painted = double(since.nsecsElapsed()) / 1e6;
            QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
            const QByteArray mapped = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
            program.kill();
            return Paint{painted, mapped};
        }
        QThread::usleep(200);
    }
    return std::nullopt;
}

std::optional<Paint> watchOffscreen(const Start &start)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    OwnProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(start.folder);
    const long long before = steadyClockNow();
    program.start(start.telling.program, start.telling.arguments);
    if (!program.waitForFinished(Patience) || program.exitStatus() != QProcess::NormalExit
        || program.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> output = program.readAllStandardOutput().trimmed().split(' ');
    bool read = false;
    const long long painted = output.last().toLongLong(&read);
    return read ? std::optional<Paint>(Paint{double(painted - before) / 1e6, {}}) : std::nullopt;
}

} // namespace

QString watchedOn()
{
    return display() ? QStringLiteral("Xvfb+openbox") : QStringLiteral("offscreen");
}

std::optional<Paint> execToPaint(const Start &start)
{
    if (Display *screen = display())
        return watchOnScreen(start, *screen);
    return watchOffscreen(start);
}

long long steadyClockNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace firstpaint
