// The register on a real X server under a light window manager: its title
// bar and close box are on the screen. Skipped, saying why, only where no X
// server can start.
#include "support/XServerSession.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

namespace {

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
    const XServerSession session;
    if (!session.why().isEmpty())
        GTEST_SKIP() << session.why().toStdString();
    ASSERT_TRUE(session.fault().isEmpty()) << session.fault().toStdString();
    QTemporaryDir folder;
    const QString picture = QDir(folder.path()).filePath(QStringLiteral("register.png"));
    OwnProcess check;
    check.setProcessEnvironment(session.environment());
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
