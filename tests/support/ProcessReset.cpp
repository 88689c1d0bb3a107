#include "support/ProcessReset.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Shell.h"
#include "storage/FailedCall.h"
#include "storage/FolderLock.h"
#include "storage/FolderRemoval.h"
#include "storage/Notices.h"
#include "storage/ProgramFolder.h"
#include "storage/Save.h"
#include "storage/StoredText.h"
#include "support/WriteRefusals.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

namespace {

// What the process holds before its first test, beyond the values that
// start empty.
struct ProcessStart {
    app::ScreenRegistry screens;
    QFont font;
};

ProcessStart &processStart()
{
    static ProcessStart start;
    return start;
}

// No test ever waits for a person or opens a document, and a write outside
// a save is a fault of the code under test.
void installTestStandIns()
{
    platform::setDialogs(std::make_unique<platform::ScriptedDialogs>());
    platform::setShell(std::make_unique<platform::RecordingShell>());
    storage::setWriteRefusalHook(failOnWriteRefusal);
}

// Runs before the printer's report of the test, so that a fault of what the
// test left behind is the test's own.
class ResetAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override { resetTestProcess(); }
};

} // namespace

void giveEveryTestTheProcessAsItStarted()
{
    installTestStandIns();
    processStart() = {app::screens(), QApplication::font()};
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachTest);
}

void resetTestProcess()
{
    const ProcessStart &start = processStart();
    app::screens().unloadAll();
    // What the screens left to delete goes now, and what the test queued
    // for later (a screen unloading itself) never runs in the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    app::screens() = start.screens;
    app::state() = {};
    app::setClock({});

    storage::waitForFolderRemovals();
    storage::releaseProgramFolder();
    storage::setProgramFolder({});
    storage::setNotices({});
    storage::takeRefusedWrite();
    storage::takeFailedCall();
    storage::takeRefusedText();
    installTestStandIns();
    if (QApplication::font() != start.font)
        QApplication::setFont(start.font);
    QApplication::clipboard()->clear();
}
