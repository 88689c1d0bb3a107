// The screen gallery: every registered screen, opened on a small farm in a
// scratch program folder, rendered to one PNG per screen for a person to look
// at. Usage: screen_gallery <output-folder>; scripts/screens runs it on an
// offscreen screen the size of a laptop's (laptop-screen.json).
#include "ScreenGallery.h"
#include "platform/ScrollBarLook.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>


int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    platform::drawScrollBarsAsOnWindows();
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: screen_gallery <output-folder>\n";
        return 2;
    }
    QTemporaryDir farm;
    if (!gallery::openFarm(farm.path()))
        err << "the fixture farm was not written whole\n";
    const QString output = QString::fromLocal8Bit(argv[1]);
    QStringList faults;
    const QStringList failed = gallery::renderEveryScreen(output, &faults);
    for (const QString &fault : faults)
        err << fault << '\n';
    for (const QString &name : failed)
        err << "not rendered: " << name << '\n';
    return failed.isEmpty() ? 0 : 1;
}
