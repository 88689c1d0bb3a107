// The register on a real X server under a light window manager: its title
// bar and close box are on the screen. Skipped, saying why, only where no X
// server can start.
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>

#include <optional>

#include <gtest/gtest.h>

namespace {

// A process of the test's own, ended when the test ends.
struct OwnProcess : QProcess {
    ~OwnProcess() override
    {
        if (state() != NotRunning) {
            terminate();
            if (!waitForFinished(5000))
                kill();
            waitForFinished(5000);
        }
    }
};

// The rectangle of an output line "what x y width height".
std::optional<QRect> rectOf(const QString &output, const QString &what)
{
    for (const QString &line : output.split(u'\n')) {
        const QStringList parts = line.split(u' ');
        if (parts.size() == 5 && parts[0] == what)
            return QRect(parts[1].toInt(), parts[2].toInt(), parts[3].toInt(), parts[4].toInt());
    }
    return std::nullopt;
}

TEST(WindowManagerTest, TheRegisterShowsItsTitleBarOnTheScreen)
{
    OwnProcess server;
    server.setProgram(QStringLiteral("Xvfb"));
    // The server picks a free display and writes its number on its output.
    // A black screen behind the windows, for the picture.
    server.setArguments({QStringLiteral("-br"), QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1366x768x24"),
                         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    server.start();
    if (!server.waitForStarted(10000) || !server.waitForReadyRead(20000))
        GTEST_SKIP() << "no X server could start (Xvfb): " << server.errorString().toStdString();
    const QString display = u':' + QString::fromLatin1(server.readLine()).trimmed();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The window must be mapped only once openbox manages the screen: a window
    // it adopts later keeps its place, and Qt then never learns of its frame.
    // Openbox runs its start-up command once it manages the screen.
    QTemporaryDir folder;
    const QString managing = QDir(folder.path()).filePath(QStringLiteral("managing"));
    OwnProcess manager;
    manager.setProcessEnvironment(environment);
    manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                              QStringLiteral("touch '%1'").arg(managing)});
    ASSERT_TRUE(manager.waitForStarted(10000)) << "openbox: " << manager.errorString().toStdString();
    const QDeadlineTimer managerReady(30000);
    while (!QFileInfo::exists(managing) && !managerReady.hasExpired() && manager.state() == QProcess::Running)
        QThread::msleep(50);
    ASSERT_TRUE(QFileInfo::exists(managing)) << "openbox never managed the screen\n"
                                             << manager.readAllStandardError().toStdString();

    const QString picture = QDir(folder.path()).filePath(QStringLiteral("register.png"));
    OwnProcess check;
    check.setProcessEnvironment(environment);
    check.start(QStringLiteral(SCREEN_UNDER_WINDOW_MANAGER), {QStringLiteral("K7_ProposExplParc"), picture});
    ASSERT_TRUE(check.waitForFinished(60000)) << check.errorString().toStdString();
    const QString output = QString::fromLocal8Bit(check.readAllStandardOutput());
    EXPECT_EQ(check.exitCode(), 0) << "never framed by the window manager\n"
                                   << output.toStdString() << check.readAllStandardError().toStdString();

    const std::optional<QRect> frame = rectOf(output, QStringLiteral("frame"));
    const std::optional<QRect> client = rectOf(output, QStringLiteral("client"));
    const std::optional<QRect> area = rectOf(output, QStringLiteral("area"));
    ASSERT_TRUE(frame && client && area) << output.toStdString();
    EXPECT_LT(frame->top(), client->top()) << "no title bar";
    EXPECT_TRUE(area->contains(*frame)) << output.toStdString();
    // The title bar is drawn on the screen, not left black.
    const QImage shot(picture);
    ASSERT_EQ(shot.size(), QSize(1366, 768));
    const QPoint titleBar(frame->center().x(), (frame->top() + client->top()) / 2);
    ASSERT_TRUE(shot.rect().contains(titleBar));
    EXPECT_NE(shot.pixel(titleBar), qRgb(0, 0, 0));
}

} // namespace
