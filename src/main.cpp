#include "ProgramScreens.h"
#include "app/Accueil.h"
#include "app/ScreenRegistry.h"
#include "app/StartUp.h"
#include "platform/ToolkitLanguage.h"
#include "storage/DataPath.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    // The web page screen's browser shares its drawing contexts with the
    // program's windows, which must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    platform::speakFrenchInToolkit();
    // The program folder is the folder the program was started in.
    storage::setProgramFolder(QDir::currentPath());
    if (!app::holdProgramFolder(nullptr, app::Accueil::DesignCaption.toString()))
        return 1;
    registerProgramScreens();
    app::screens().show<app::Accueil>();
    return application.exec();
}
