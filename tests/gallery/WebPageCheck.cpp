// Opens the web page screen, on the small farm, under the X server and
// window manager of DISPLAY, its browser on the page given, and waits until
// that page shows on the screen inside the screen's window: its colour at
// the centre of the browser. Usage: web_page_on_screen <page.html> <rgb>
// (rgb as "ff0000"). Exit status 0 once shown, 2 on a wrong usage or a
// screen that does not open, 3 when it never showed within a minute.
#include "ScreenGallery.h"
#include "web/K7_WebPage.h"
#include "web/WebBrowser.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTextStream out(stdout);
    if (argc != 3) {
        out << "usage: web_page_on_screen <page.html> <rgb>\n";
        return 2;
    }
    QTemporaryDir farm;
    gallery::openFarm(farm.path());
    auto *page = static_cast<web::K7_WebPage *>(gallery::openScreen(web::K7_WebPage::Name.toString()));
    if (!page)
        return 2;
    page->WebBrowser1->setUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    const QRgb colour = QRgb(QByteArray(argv[2]).toUInt(nullptr, 16)) | 0xff000000;
    for (const QDeadlineTimer deadline(60000); !deadline.hasExpired();) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        const QPoint centre = page->WebBrowser1->mapToGlobal(page->WebBrowser1->rect().center());
        const QImage shot = page->screen()->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage();
        if (!shot.isNull() && shot.pixel(0, 0) == colour) {
            out << "shown\n";
            return 0;
        }
    }
    return 3;
}
