/*
 * Starts a program and measures the milliseconds until its window is first painted. execToPaint
 * asks display() for a shared X server and, when there is one, polls the window's pixels; without
 * it the program runs offscreen and the time it prints is used. The server starts on the first
 * call to display(), whether from watchedOn or execToPaint, and later calls share it until the
 * application goes.
 */
#include "FirstPaint.h"

#include "support/XServerSession.h"
#include "support/XWindows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <chrono>
#include <memory>

namespace firstpaint {

namespace {

constexpr int Patience = 60000; // ms

// The X server and its window manager, and a connection of ours to look at
// the windows.
class Display {
public:
    // Nothing when no X server or window manager could start.
    static std::unique_ptr<Display> start();

    QProcessEnvironment environment() const { return m_session.environment(); }
    XWindows &windows() { return *m_windows; }

private:
    XServerSession m_session;
    // Declared after the session, so that the connection closes before the server it talks to
    // goes.
    std::unique_ptr<XWindows> m_windows;
};

std::unique_ptr<Display> Display::start()
{
    auto display = std::make_unique<Display>();
    if (!display->m_session.why().isEmpty() || !display->m_session.fault().isEmpty())
        return nullptr;
    display->m_windows =
        std::make_unique<XWindows>(display->environment().value(QStringLiteral("DISPLAY")).toLatin1());
    if (!display->m_windows->connected())
        return nullptr;
    return display;
}

Display *display()
{
    // A failed start is kept as null, so it is not tried again and later runs stay offscreen.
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
    uint32_t window = 0;
    // The zero wait only asks whether the program has ended, which ends the watch with nothing.
    while (since.elapsed() < Patience && !program.waitForFinished(0)) {
        if (!window)
            window = screen.windows().windowOf(program.processId());
        if (window && screen.windows().painted(window)) {
            const double painted = double(since.nsecsElapsed()) / 1e6;
            // Read before the kill, as the maps go with the process, but after the time is taken,
            // so that the reading is not counted.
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
    // Both processes read the same steady clock, so the times subtract: 5,000,000,000 before and
    // 5,120,000,000 printed make 120 ms.
    const long long before = steadyClockNow();
    program.start(start.telling.program, start.telling.arguments);
    if (!program.waitForFinished(Patience) || program.exitStatus() != QProcess::NormalExit
        || program.exitCode() != 0)
        return std::nullopt;
    // Only the last word counts; empty output splits into one empty word, whose failed conversion
    // gives nothing.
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
