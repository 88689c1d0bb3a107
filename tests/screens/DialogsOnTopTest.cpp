// The program's real dialogs on a real X server under a light window
// manager: each message stands at the top of the window stacking, active
// with the input focus, keeps it while it shows and takes the key the person
// types, whichever window is kept on top and whether or not the window that
// asked shows yet. Skipped, saying why, only where no X server can start.
#include "support/XServerTest.h"

#include <QStringList>

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace {

std::vector<std::string> linesStarting(const QStringList &output, const QString &start)
{
    std::vector<std::string> lines;
    for (const QString &line : output)
        if (line.startsWith(start))
            lines.push_back(line.toStdString());
    return lines;
}

class DialogsOnTop : public XServerTest {
protected:
    // The helper's output for one case.
    QStringList dialogsShown(const QStringList &arguments) const
    {
        return helperOutput(QStringLiteral(DIALOGS_UNDER_WINDOW_MANAGER), arguments);
    }
};

// The soil recap warns from its load, before it shows, above the plan window
// kept on top: five warnings, each answered with Return, then the recap.
class RecapWarnings : public DialogsOnTop, public ::testing::WithParamInterface<const char *> {};

TEST_P(RecapWarnings, StandAboveThePlanAndTakeTheKeys)
{
    const QStringList output = dialogsShown({QString::fromLatin1(GetParam())});
    EXPECT_THAT(linesStarting(output, QStringLiteral("fault")), ::testing::IsEmpty());
    EXPECT_EQ(linesStarting(output, QStringLiteral("dialog Bilan des contributions du sol")).size(), 5u)
        << output.join(u'\n').toStdString();
    EXPECT_THAT(output, ::testing::Contains(QStringLiteral("recap shown")));
}

INSTANTIATE_TEST_SUITE_P(Plan1, RecapWarnings, ::testing::Values("K7_EnrPlan1", "K7_ConsPlan1"));

// A screen shown and a question asked in the same turn, before the program
// has heard that the window manager mapped the screen: the question keeps
// the focus the screen would take as it maps.
TEST_F(DialogsOnTop, AQuestionAskedAsAWindowOpensKeepsTheKeys)
{
    const QStringList output = dialogsShown({QStringLiteral("asked-as-a-window-opens")});
    EXPECT_THAT(linesStarting(output, QStringLiteral("fault")), ::testing::IsEmpty());
    EXPECT_EQ(linesStarting(output, QStringLiteral("dialog")).size(), 1u) << output.join(u'\n').toStdString();
}

// The watch itself, fed a message that fails in each way it tells.
struct KnownFault {
    const char *kind;
    const char *told;
};

class KnownDialogFaults : public DialogsOnTop, public ::testing::WithParamInterface<KnownFault> {};

TEST_P(KnownDialogFaults, AreTold)
{
    const QStringList output = dialogsShown({QStringLiteral("known-fault"), QString::fromLatin1(GetParam().kind)});
    EXPECT_THAT(linesStarting(output, QStringLiteral("fault")), ::testing::Contains(::testing::HasSubstr(GetParam().told)))
        << output.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Watch, KnownDialogFaults,
    ::testing::Values(KnownFault{"under-a-window-kept-on-top", ": not at the top of the stacking"},
                      KnownFault{"shown-without-the-focus", ": not the active window with the input focus"},
                      KnownFault{"focus-taken", ": lost the input focus"},
                      KnownFault{"keys-taken", ": the key typed never reached it"}),
    [](const ::testing::TestParamInfo<KnownFault> &info) {
        std::string name = info.param.kind;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// Every registered screen opened in turn and each of its buttons and
// pictures pressed, as a person would once the last window shown settled:
// every message, question and dialog they show. The screens are shared out
// among parts, each a process on an X server of its own, which run side by side.
constexpr int ScreenParts = 12;

class EveryScreensDialogs : public DialogsOnTop, public ::testing::WithParamInterface<int> {};

TEST_P(EveryScreensDialogs, StandAtTheTopActiveAndTakeTheKeys)
{
    const QStringList output = dialogsShown(
        {QStringLiteral("registry"), QString::number(GetParam()), QString::number(ScreenParts)});
    EXPECT_THAT(linesStarting(output, QStringLiteral("fault")), ::testing::IsEmpty());
    EXPECT_THAT(linesStarting(output, QStringLiteral("screen")), ::testing::Not(::testing::IsEmpty()));
}

INSTANTIATE_TEST_SUITE_P(Part, EveryScreensDialogs, ::testing::Range(0, ScreenParts));

} // namespace
