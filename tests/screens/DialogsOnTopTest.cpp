// The program's real dialogs on a real X server under a light window
// manager: each message stands at the top of the window stacking, active,
// and takes the key the person types, whichever window is kept on top and
// whether or not the window that asked shows yet. Skipped, saying why, only
// where no X server can start.
#include "support/XServerSession.h"

#include <QStringList>

#include <gmock/gmock.h>

namespace {

// The helper's output for one case, once it has ended.
QStringList dialogsShown(const XServerSession &session, const QString &which)
{
    OwnProcess check;
    check.setProcessEnvironment(session.environment());
    check.start(QStringLiteral(DIALOGS_UNDER_WINDOW_MANAGER), {which});
    EXPECT_TRUE(check.waitForFinished(60000)) << check.errorString().toStdString();
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    return QString::fromUtf8(check.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

std::vector<std::string> linesStarting(const QStringList &output, const QString &start)
{
    std::vector<std::string> lines;
    for (const QString &line : output)
        if (line.startsWith(start))
            lines.push_back(line.toStdString());
    return lines;
}

class DialogsOnTop : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        if (!m_session.why().isEmpty())
            GTEST_SKIP() << m_session.why().toStdString();
        ASSERT_TRUE(m_session.fault().isEmpty()) << m_session.fault().toStdString();
    }

    const XServerSession m_session;
};

// The soil recap warns from its load, before it shows, above the plan window
// kept on top: five warnings, each answered with Return, then the recap.
TEST_P(DialogsOnTop, TheRecapsWarningsStandAboveThePlanAndTakeTheKeys)
{
    const QStringList output = dialogsShown(m_session, QString::fromLatin1(GetParam()));
    EXPECT_THAT(linesStarting(output, QStringLiteral("fault")), ::testing::IsEmpty());
    EXPECT_EQ(linesStarting(output, QStringLiteral("dialog Bilan des contributions du sol")).size(), 5u)
        << output.join(u'\n').toStdString();
    EXPECT_THAT(output, ::testing::Contains(QStringLiteral("recap shown")));
}

INSTANTIATE_TEST_SUITE_P(Plan1, DialogsOnTop, ::testing::Values("K7_EnrPlan1", "K7_ConsPlan1"));

// Every registered screen opened in turn and each of its buttons and
// pictures pressed, as a person would once the last window shown settled:
// every message, question and dialog they show. Too long for the default
// run: the long run runs it (dialogs_over_every_screen).
class EveryScreensDialogs : public DialogsOnTop {};

TEST_F(EveryScreensDialogs, DISABLED_StandAtTheTopActiveAndTakeTheKeys)
{
    const QStringList output = dialogsShown(m_session, QStringLiteral("registry"));
    EXPECT_THAT(linesStarting(output, QStringLiteral("fault")), ::testing::IsEmpty());
    EXPECT_THAT(linesStarting(output, QStringLiteral("dialog")), ::testing::Not(::testing::IsEmpty()));
}

} // namespace
