#include "ProgramScreens.h"
#include "home/StartUpPreload.h"
#include "web/BrowserProcess.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    // The web page screen's browser is this program started again.
    if (const std::optional<int> status = web::runBrowserProcess(argc, argv))
        return *status;
    const home::StartUpPreload preload;
    QApplication application(argc, argv);
    // The program folder is the folder the program was started in.
    if (!startProgram(QDir::currentPath()))
        return 1;
    return application.exec();
}
