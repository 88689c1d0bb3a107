#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A process of the test's own, ended when it goes.
struct OwnProcess : QProcess {
    ~OwnProcess() override;
};

// A real X server (Xvfb, on a free display, black behind the windows) with a
// light window manager (openbox) managing its screen, for the tests that
// look at windows as a desktop shows them; both end with the session. Where
// no X server can start, `why()` says so and the test skips; a window manager
// that does not manage the screen is the test's failure, told by `fault()`.
class XServerSession {
public:
    XServerSession();
    XServerSession(const XServerSession &) = delete;
    XServerSession &operator=(const XServerSession &) = delete;

    // Empty once the X server runs.
    const QString &why() const { return m_why; }
    // Empty once the window manager manages the screen.
    const QString &fault() const { return m_fault; }
    // The environment of a program started on it, on Qt's X11 platform.
    QProcessEnvironment environment() const;

private:
    OwnProcess m_server;
    OwnProcess m_manager;
    QTemporaryDir m_folder;
    QString m_display;
    QString m_why;
    QString m_fault;
};
