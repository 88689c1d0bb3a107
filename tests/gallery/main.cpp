// The screen gallery: every registered screen, opened on a small farm in a
// scratch program folder, rendered to one PNG per screen for a person to look
// at. Usage: screen_gallery [--widest] <output-folder>; --widest opens them on
// the widest farm, where every stored text is as long as its box takes.
// scripts/screens runs it on an offscreen screen the size of a laptop's
// (laptop-screen.json). With --whole-boxes <screen> it opens that one screen
// instead and prints, one a line, the boxes that show their field's widest
// text whole (EntryChecks.h boxesShowingWhole), for the tests that compare
// a desktop's larger font with the platform's. With --arrangements it
// prints, one a line, how every screen's window is arranged as it opens
// (Arrangements.h), the lines of the tests' table of arrangements.
#include "Arrangements.h"
#include "EntryChecks.h"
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
    QStringList arguments = application.arguments().mid(1);
    const bool widest = arguments.removeAll(QStringLiteral("--widest")) > 0;
    const bool wholeBoxes = arguments.removeAll(QStringLiteral("--whole-boxes")) > 0;
    const bool arrangements = arguments.removeAll(QStringLiteral("--arrangements")) > 0;
    if (arguments.size() != (arrangements ? 0 : 1)) {
        err << "usage: screen_gallery [--widest] <output-folder> | [--widest] --whole-boxes <screen>"
               " | [--widest] --arrangements\n";
        return 2;
    }
    QTemporaryDir farm;
    const gallery::FarmTexts texts = widest ? gallery::FarmTexts::Widest : gallery::FarmTexts::Gallery;
    if (!gallery::openFarm(farm.path(), texts))
        err << "the fixture farm was not written whole\n";
    if (arrangements) {
        QTextStream out(stdout);
        for (const QString &line : gallery::arrangementLines(texts))
            out << line << '\n';
        return 0;
    }
    if (wholeBoxes) {
        QWidget *screen = gallery::openScreen(arguments.front());
        if (!screen)
            return 1;
        QTextStream out(stdout);
        for (const QString &box : gallery::boxesShowingWhole(screen))
            out << box << '\n';
        return 0;
    }
    QStringList faults;
    const QStringList failed = gallery::renderEveryScreen(arguments.front(), &faults);
    for (const QString &fault : faults)
        err << fault << '\n';
    for (const QString &name : failed)
        err << "not rendered: " << name << '\n';
    return failed.isEmpty() ? 0 : 1;
}
