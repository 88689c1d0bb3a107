#include "platform/ScriptedDialogs.h"
#include "platform/ScrollBarLook.h"
#include "platform/Shell.h"
#include "support/WriteRefusals.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests run as root, where the web browser's sandbox cannot start; its
    // process, started by the web page screen, asks every page of a proxy
    // that is not there, never of the network.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--proxy-server=127.0.0.1:9");
    QApplication application(argc, argv);
    // The screens look as the program draws them.
    platform::drawScrollBarsAsOnWindows();
    ::testing::InitGoogleMock(&argc, argv);
    // No test ever waits for a person or opens a document.
    platform::setDialogs(std::make_unique<platform::ScriptedDialogs>());
    platform::setShell(std::make_unique<platform::RecordingShell>());
    // A write outside a save is a fault of the code under test.
    storage::setWriteRefusalHook(failOnWriteRefusal);
    return RUN_ALL_TESTS();
}
