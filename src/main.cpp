#include "app/Accueil.h"
#include "app/ScreenRegistry.h"
#include "register/Screens.h"
#include "storage/DataPath.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The program folder is the folder the program was started in.
    storage::setProgramFolder(QDir::currentPath());
    parcels::registerScreens();
    app::screens().show<app::Accueil>();
    return application.exec();
}
