// Opens one registered screen, on the small farm, under the X server and
// window manager of DISPLAY, waits until the window manager has framed it,
// and tells where its frame and the screen's free area lie, then photographs
// the whole screen once its title bar is drawn (or a wait ran out).
// Usage: screen_under_window_manager <screen> <picture.png>
// Output: "frame x y width height", "client ..." and "area ..." lines; exit
// status 3 when the window manager never framed the window.
#include "ScreenGallery.h"
#include "platform/ScrollBarLook.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>
#include <QWindow>

namespace {

QString rectLine(const char *what, const QRect &rect)
{
    return QStringLiteral("%1 %2 %3 %4 %5\n")
        .arg(QString::fromLatin1(what))
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Lets events in until `done` or the deadline.
template <typename Done>
bool waitFor(Done done, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    platform::drawScrollBarsAsOnWindows();
    QTextStream out(stdout);
    if (argc != 3) {
        out << "usage: screen_under_window_manager <screen> <picture.png>\n";
        return 2;
    }
    QTemporaryDir farm;
    gallery::openFarm(farm.path());
    QWidget *screen = gallery::openScreen(QString::fromLocal8Bit(argv[1]));
    if (!screen)
        return 2;
    // Each wait bounds what a loaded machine may take; none is a time to keep.
    const QRect area = screen->screen()->availableGeometry();
    const bool framed = waitFor([screen] { return screen->frameGeometry() != screen->geometry(); }, 20000);
    // Framed, the window may move once more to bring its frame within the area.
    waitFor([&] { return area.contains(screen->frameGeometry()); }, 20000);
    const QRect frame = screen->frameGeometry();
    const QRect client = screen->geometry();
    out << rectLine("frame", frame) << rectLine("client", client) << rectLine("area", area);
    out.flush();
    // The picture once the window has painted itself on the server, and the
    // window manager, another process, its title bar.
    waitFor([screen] { return screen->windowHandle()->isExposed(); }, 20000);
    screen->repaint();
    QGuiApplication::sync();
    const QPoint titleBar(frame.center().x(), (frame.top() + client.top()) / 2);
    QImage shot;
    waitFor(
        [&] {
            shot = screen->screen()->grabWindow(0).toImage();
            return !shot.rect().contains(titleBar) || shot.pixel(titleBar) != qRgb(0, 0, 0);
        },
        20000);
    shot.save(QString::fromLocal8Bit(argv[2]));
    return framed ? 0 : 3;
}
