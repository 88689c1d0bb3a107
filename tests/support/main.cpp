#include "platform/ScriptedDialogs.h"
#include "platform/ScrollBarLook.h"
#include "platform/Shell.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests run as root, where the web browser's sandbox cannot start; they
    // never load a page from the network.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // As the program does, for the web page screen's browser.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    // The screens look as the program draws them.
    platform::drawScrollBarsAsOnWindows();
    ::testing::InitGoogleMock(&argc, argv);
    // No test ever waits for a person or opens a document.
    platform::setDialogs(std::make_unique<platform::ScriptedDialogs>());
    platform::setShell(std::make_unique<platform::RecordingShell>());
    return RUN_ALL_TESTS();
}
