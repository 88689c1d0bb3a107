// The screens on a real X server under a light window manager: the
// register's title bar and close box are on the screen; on the widest farm
// the register, the spreading register and the notes open with nothing cut
// and nothing out of view that the window could show, and the register
// keeps its size after its message; in the platform's font and again at a
// desktop's larger font (the FontDpi120 run, tests/CMakeLists.txt). Skipped,
// saying why, only where no X server can start.
#include "support/XServerTest.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <optional>

#include <gmock/gmock.h>

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// What the helper told of one screen under the window manager.
struct Told {
    QString output;
    QString picture;
    QTemporaryDir folder;

    // The rectangle of an output line "<what> x y width height".
    std::optional<QRect> rect(const QString &what) const
    {
        for (const QString &line : output.split(u'\n')) {
            const QStringList parts = line.split(u' ');
            if (parts.size() > 4 && parts.mid(0, parts.size() - 4).join(u' ') == what)
                return QRect(parts[parts.size() - 4].toInt(), parts[parts.size() - 3].toInt(),
                             parts[parts.size() - 2].toInt(), parts[parts.size() - 1].toInt());
        }
        return std::nullopt;
    }

    std::vector<std::string> faults() const
    {
        std::vector<std::string> found;
        for (const QString &line : output.split(u'\n'))
            if (line.startsWith(u"fault "))
                found.push_back(line.toStdString());
        return found;
    }
};

class WindowManagerTest : public XServerTest {
protected:
    // The helper run on one screen with those options, framed by the window manager.
    std::unique_ptr<Told> opened(const QString &screen, QStringList options = {}) const
    {
        auto told = std::make_unique<Told>();
        told->picture = QDir(told->folder.path()).filePath(QStringLiteral("screen.png"));
        OwnProcess check;
        check.setProcessEnvironment(m_session.environment());
        check.start(QStringLiteral(SCREEN_UNDER_WINDOW_MANAGER), options << screen << told->picture);
        EXPECT_TRUE(check.waitForFinished(60000)) << check.errorString().toStdString();
        told->output = QString::fromLocal8Bit(check.readAllStandardOutput());
        EXPECT_EQ(check.exitCode(), 0) << "never framed by the window manager\n"
                                       << told->output.toStdString() << check.readAllStandardError().toStdString();
        return told;
    }
};

TEST_F(WindowManagerTest, TheRegisterShowsItsTitleBarOnTheScreen)
{
    const std::unique_ptr<Told> told = opened(QStringLiteral("K7_ProposExplParc"));
    const std::optional<QRect> frame = told->rect(QStringLiteral("frame"));
    const std::optional<QRect> client = told->rect(QStringLiteral("client"));
    const std::optional<QRect> area = told->rect(QStringLiteral("area"));
    ASSERT_TRUE(frame && client && area) << told->output.toStdString();
    EXPECT_LT(frame->top(), client->top()) << "no title bar";
    EXPECT_TRUE(area->contains(*frame)) << told->output.toStdString();
    // The title bar is drawn on the screen, not left black.
    const QImage shot(told->picture);
    ASSERT_EQ(shot.size(), QSize(1366, 768));
    const QPoint titleBar(frame->center().x(), (frame->top() + client->top()) / 2);
    ASSERT_TRUE(shot.rect().contains(titleBar));
    EXPECT_NE(shot.pixel(titleBar), qRgb(0, 0, 0));
}

// The register opened on a parcel of 40 characters: its name and every box
// of its card whole in view, before its message and after it, at the size
// it opened at.
TEST_F(WindowManagerTest, TheRegisterOnTheWidestFarmKeepsItsSizeAndShowsItsCardAfterAMessage)
{
    const std::unique_ptr<Told> told =
        opened(QStringLiteral("K7_ProposExplParc"), {QStringLiteral("--widest"), QStringLiteral("--message")});
    const std::optional<QRect> before = told->rect(QStringLiteral("client"));
    const std::optional<QRect> after = told->rect(QStringLiteral("client after the message"));
    ASSERT_TRUE(before && after) << told->output.toStdString();
    EXPECT_EQ(after->size(), before->size());
    EXPECT_THAT(told->faults(), IsEmpty());
}

// The comparison sees a window its message makes smaller, and the boxes it
// then leaves out of view.
TEST_F(WindowManagerTest, AWindowItsMessageMakesSmallerIsSeen)
{
    const std::unique_ptr<Told> told =
        opened(QStringLiteral("K7_ProposExplParc"),
               {QStringLiteral("--widest"), QStringLiteral("--message"), QStringLiteral("--resized-by-its-message")});
    const std::optional<QRect> before = told->rect(QStringLiteral("client"));
    const std::optional<QRect> after = told->rect(QStringLiteral("client after the message"));
    ASSERT_TRUE(before && after) << told->output.toStdString();
    EXPECT_NE(after->size(), before->size());
    EXPECT_THAT(told->faults(), Contains(AllOf(HasSubstr("after the message: "), HasSubstr(": 0 px in view"))));
}

TEST_F(WindowManagerTest, TheSpreadingRegisterAndTheNotesOnTheWidestFarmShowNoHeadingCut)
{
    for (const char *screen : {"K7_ConsCahierEpand", "K7_EnrObs"}) {
        const std::unique_ptr<Told> told = opened(QString::fromLatin1(screen), {QStringLiteral("--widest")});
        EXPECT_THAT(told->faults(), IsEmpty()) << told->output.toStdString();
    }
}

} // namespace
