#include "support/XServerSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

XServerSession::XServerSession()
{
    // The server picks a free display and writes its number on its output.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-br"), QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp")});
    if (!m_server.waitForStarted(10000) || !m_server.waitForReadyRead(20000)) {
        m_why = QStringLiteral("no X server could start (Xvfb): ") + m_server.errorString();
        return;
    }
    m_display = u':' + QString::fromLatin1(m_server.readLine()).trimmed();
    // A window mapped before openbox manages the screen keeps its place, and
    // Qt then never learns of its frame: openbox runs its start-up command
    // once it manages the screen.
    const QString managing = QDir(m_folder.path()).filePath(QStringLiteral("managing"));
    m_manager.setProcessEnvironment(environment());
    m_manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                                QStringLiteral("touch '%1'").arg(managing)});
    if (!m_manager.waitForStarted(10000)) {
        m_fault = QStringLiteral("openbox: ") + m_manager.errorString();
        return;
    }
    // Waiting on the process itself notices at once an openbox that ended.
    const QDeadlineTimer ready(30000);
    while (!QFileInfo::exists(managing) && !ready.hasExpired() && m_manager.state() == QProcess::Running
           && !m_manager.waitForFinished(50)) {
    }
    if (!QFileInfo::exists(managing))
        m_fault =
            QStringLiteral("openbox never managed the screen\n") + QString::fromLocal8Bit(m_manager.readAllStandardError());
}

QProcessEnvironment XServerSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

OwnProcess::~OwnProcess()
{
    if (state() == NotRunning)
        return;
    terminate();
    if (!waitForFinished(5000))
        kill();
    waitForFinished(5000);
}
