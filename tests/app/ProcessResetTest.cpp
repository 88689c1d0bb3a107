// What a test leaves in the process is gone before the next one: run whole,
// a test program passes as each of its tests does alone.
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Shell.h"
#include "storage/Notices.h"
#include "storage/ProgramFolder.h"
#include "support/ProcessReset.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

// Each setting below is moved off its starting value, the reset runs once, and every check then
// looks for the starting value again.
TEST(ProcessReset, PutsBackTheProcessAsItStarted)
{
    const QStringList registered = app::screens().names();
    const QFont font = QApplication::font();
    const QTemporaryDir folder;

    app::screens().add(u"K7_LeftOpen", [] { return new QWidget; });
    // A QPointer turns null when its widget is destroyed, so the check after the reset never
    // touches a dead pointer.
    const QPointer<QWidget> leftOpen = app::screens().show(u"K7_LeftOpen");
    app::state().CurrentCampaign = 2026;
    app::state().AgendaRequest = 1;
    app::state().PickListName = QStringLiteral("Variétés");
    app::setClock([] { return QDate(2001, 2, 3); });
    storage::setProgramFolder(folder.path());
    storage::setNotices({[](const QString &) {}, {}, {}});
    auto scripted = std::make_unique<platform::ScriptedDialogs>();
    // No is scripted because the check further down expects Yes: an answer that survived the reset
    // would show.
    scripted->answerMessage(platform::MsgAnswer::No);
    platform::setDialogs(std::move(scripted));
    QFont larger = font;
    larger.setPointSize(font.pointSize() + 4);
    QApplication::setFont(larger);
    QApplication::clipboard()->setText(QStringLiteral("001_002"));
    bool leftQueued = false;
    // A zero delay still waits for the event loop. The flag stays false only if the call is
    // dropped, as running it during the reset would fail the check too.
    QTimer::singleShot(0, QCoreApplication::instance(), [&leftQueued] { leftQueued = true; });

    resetTestProcess();

    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(app::screens().names(), registered);
    EXPECT_EQ(app::state().CurrentCampaign, 0);
    EXPECT_EQ(app::state().AgendaRequest, 0);
    EXPECT_EQ(app::state().PickListName, QString());
    EXPECT_EQ(app::today(), QDate::currentDate());
    EXPECT_EQ(storage::programFolder(), QString());
    EXPECT_FALSE(storage::notices().damagedFile);
    // The reset has to leave scripted dialogs in place, not just remove the test's own. This is
    // asserted because the msgBox call below could otherwise wait for a person to answer.
    auto *dialogs = dynamic_cast<platform::ScriptedDialogs *>(&platform::dialogs());
    ASSERT_NE(dialogs, nullptr);
    EXPECT_EQ(platform::msgBox(nullptr, QStringLiteral("?"), platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                               QString()),
              platform::MsgAnswer::Yes)
        << "an answer scripted by the test was left for the next one";
    EXPECT_NE(dynamic_cast<platform::RecordingShell *>(&platform::shell()), nullptr);
    EXPECT_EQ(QApplication::font(), font);
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    // A call still queued gets its chance to run here; without this line the flag would be false
    // whatever the reset did.
    QCoreApplication::processEvents();
    EXPECT_FALSE(leftQueued) << "a call the test queued would run in the next one";
}
