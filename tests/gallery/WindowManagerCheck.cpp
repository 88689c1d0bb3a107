// Opens one registered screen, on the small farm or the widest one, under
// the X server and window manager of DISPLAY, waits until the window manager
// has framed it, and tells where its frame and the screen's free area lie
// and what the screen checks find as it opens; then photographs the whole
// screen once its title bar is drawn (or a wait ran out). With --message,
// the screen then shows a message through the program's own dialogs, which
// the helper answers, and tells its size and the checks again.
// Usage: screen_under_window_manager [--widest] [--message] [--resized-by-its-message]
//          <screen> <picture.png>
//   --resized-by-its-message: a known fault, the window made smaller as its
//     message shows, for the test of the comparison.
// Output: "frame x y width height", "client ..." and "area ..." lines, one
// "fault <what>" line per fault the checks find, and after the message
// "client after the message ..." and its "fault after the message: <what>"
// lines; exit status 3 when the window manager never framed the window.
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "platform/Dialogs.h"
#include "platform/QtDialogs.h"
#include "platform/ScrollBarLook.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void tellRect(const QString &what, const QRect &rect)
{
    out() << what << ' ' << rect.x() << ' ' << rect.y() << ' ' << rect.width() << ' ' << rect.height() << '\n';
}

void tellFaults(QWidget *screen, const QString &when)
{
    for (const QString &fault : gallery::openingFaults(screen))
        out() << "fault " << when << fault << '\n';
    out().flush();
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

// Every message box that shows is answered once the window manager has made
// it the active window, as the person who reads it answers it; `shown` runs
// as it shows.
class MessageAnswer : public QObject {
public:
    explicit MessageAnswer(std::function<void()> shown) : m_shown(std::move(shown)) { qApp->installEventFilter(this); }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(object);
        if (event->type() == QEvent::Show && box) {
            m_shown();
            QTimer::singleShot(0, box, [box] {
                waitFor([box] { return box->isActiveWindow(); }, 5000);
                box->accept();
            });
        }
        return false;
    }

private:
    std::function<void()> m_shown;
};

// The screen's message, through the program's real dialogs, then the screen
// as the window manager gives it back.
void showAMessage(QWidget *screen, bool resizedByIt)
{
    std::unique_ptr<platform::Dialogs> scripted = platform::setDialogs(std::make_unique<platform::QtDialogs>());
    const MessageAnswer answer([&] {
        if (resizedByIt)
            screen->resize(screen->width(), screen->height() - 40);
    });
    platform::msgBox(screen, QStringLiteral("Attention ! La superficie de la parcelle est supérieure à la superficie "
                                            "disponible de l'ilôt"),
                     platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, screen->windowTitle());
    platform::setDialogs(std::move(scripted));
    waitFor([screen] { return screen->isActiveWindow(); }, 5000);
    // Whatever the window manager or the layouts still change.
    waitFor([] { return false; }, 300);
}

int usage()
{
    out() << "usage: screen_under_window_manager [--widest] [--message] [--resized-by-its-message] <screen> "
             "<picture.png>\n";
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    platform::drawScrollBarsAsOnWindows();
    QStringList arguments = application.arguments().mid(1);
    const bool widest = arguments.removeAll(QStringLiteral("--widest")) > 0;
    const bool message = arguments.removeAll(QStringLiteral("--message")) > 0;
    const bool resizedByItsMessage = arguments.removeAll(QStringLiteral("--resized-by-its-message")) > 0;
    if (arguments.size() != 2)
        return usage();
    QTemporaryDir farm;
    gallery::openFarm(farm.path(), widest ? gallery::FarmTexts::Widest : gallery::FarmTexts::Gallery);
    QWidget *screen = gallery::openScreen(arguments[0]);
    if (!screen)
        return 2;
    // Each wait bounds what a loaded machine may take; none is a time to keep.
    const QRect area = screen->screen()->availableGeometry();
    const bool framed = waitFor([screen] { return screen->frameGeometry() != screen->geometry(); }, 20000);
    // Framed, the window may move once more to bring its frame within the area.
    waitFor([&] { return area.contains(screen->frameGeometry()); }, 20000);
    // Shown and active, the window has had the window manager's answers, to
    // which the program's layouts may still answer.
    waitFor([screen] { return screen->windowHandle()->isExposed() && screen->isActiveWindow(); }, 20000);
    gallery::settle();
    const QRect frame = screen->frameGeometry();
    const QRect client = screen->geometry();
    tellRect(QStringLiteral("frame"), frame);
    tellRect(QStringLiteral("client"), client);
    tellRect(QStringLiteral("area"), area);
    tellFaults(screen, QString());
    // The picture once the window has painted itself on the server, and the
    // window manager, another process, its title bar.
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
    shot.save(arguments[1]);
    if (message) {
        showAMessage(screen, resizedByItsMessage);
        tellRect(QStringLiteral("client after the message"), screen->geometry());
        tellFaults(screen, QStringLiteral("after the message: "));
    }
    out().flush();
    return framed ? 0 : 3;
}
