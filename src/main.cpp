#include "ProgramScreens.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    // The web page screen's browser shares its drawing contexts with the
    // program's windows, which must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    // The program folder is the folder the program was started in.
    if (!startProgram(QDir::currentPath()))
        return 1;
    return application.exec();
}
