#include "platform/ScrollBarLook.h"
#include "support/ProcessReset.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    // Run by hand or by CTest, the program opens its windows where its tests
    // were written for (TEST_PLATFORM, from tests/CMakeLists.txt: the screen
    // tests on a laptop's screen); a platform named with its options, or
    // another platform, is kept.
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    if (named.isEmpty() || named == "offscreen")
        qputenv("QT_QPA_PLATFORM", TEST_PLATFORM);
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
    giveEveryTestTheProcessAsItStarted();
    return RUN_ALL_TESTS();
}
