// The program's real dialogs under the X server and window manager of
// DISPLAY, each watched as it shows: at the top of the window stacking, the
// active window, and closed by a key typed on the server's keyboard.
// Usage: dialogs_under_window_manager <case>
//   K7_EnrPlan1, K7_ConsPlan1: the plan opened on the small farm with the
//     boxes the soil recap needs left empty, its calculator picture clicked
//     with the mouse; each warning is answered with Return, then the recap
//     window shows;
//   registry: every registered screen opened in turn, the messages it shows
//     as it loads answered with Escape.
// Output: one line per dialog, "dialog <title>", and one line per fault,
// "fault <what>"; "recap shown" once the recap window shows over the others.
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "fertplans/K7_EnregSolRecap.h"
#include "fertplans/Plan1Form.h"
#include "fertplans/Plan1Screen.h"
#include "home/Accueil.h"
#include "platform/CommandButton.h"
#include "platform/ImageButton.h"
#include "platform/QtDialogs.h"
#include "platform/TextBox.h"
#include "support/XWindows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

namespace {

constexpr uint32_t ReturnKey = 0xff0d;
constexpr uint32_t EscapeKey = 0xff1b;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// What was done last, which names the faults.
QString &doing()
{
    static QString what;
    return what;
}

void fault(const QString &what)
{
    out() << "fault " << doing() << ": " << what << '\n';
    out().flush();
}

// Lets events in until `done` or the deadline; what the window manager says
// on the server wakes no event of the program, so it is read every few
// milliseconds.
template <typename Done>
bool waitFor(Done done, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    return done();
}

bool onTop(XWindows &x, const QWidget *window)
{
    const std::vector<uint32_t> stacking = x.stacking();
    return !stacking.empty() && stacking.back() == window->winId();
}

// Watches every dialog that shows and answers it with `key` once the window
// manager has put it where the person sees it.
class DialogWatch : public QObject {
public:
    DialogWatch(XWindows &x, uint32_t key) : m_x(x), m_key(key) { qApp->installEventFilter(this); }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(object);
        if (event->type() == QEvent::Show && dialog && dialog->isWindow())
            QTimer::singleShot(0, dialog, [this, dialog] { answer(dialog); });
        return false;
    }

private:
    void answer(QDialog *dialog)
    {
        const QString title = dialog->windowTitle();
        out() << "dialog " << title << '\n';
        out().flush();
        const auto standsForThePerson = [&] {
            return onTop(m_x, dialog) && m_x.activeWindow() == dialog->winId();
        };
        if (!waitFor(standsForThePerson, 5000)) {
            fault(title + (onTop(m_x, dialog) ? QStringLiteral(": not the active window")
                                              : QStringLiteral(": not at the top of the stacking")));
        }
        const QPointer<QDialog> shown(dialog);
        if (!m_x.pressKey(m_key))
            fault(QStringLiteral("no key of the keyboard types the key"));
        if (!waitFor([&] { return !shown || !shown->isVisible(); }, 5000)) {
            fault(title + QStringLiteral(": the key typed never reached it"));
            shown->reject();
        }
    }

    XWindows &m_x;
    uint32_t m_key;
};

// The plan's calculator clicked with the mouse, every box the recap warns of
// left empty.
void warnFromPlan(XWindows &x, const QString &name)
{
    doing() = name + QStringLiteral(" ImageCalc");
    auto *screen = qobject_cast<fertplans::Plan1Screen *>(gallery::openScreen(name));
    if (!screen) {
        fault(QStringLiteral("does not open"));
        return;
    }
    // Framed, active and at the top, where the person clicks.
    const auto ready = [&] {
        return screen->frameGeometry() != screen->geometry() && onTop(x, screen) && x.activeWindow() == screen->winId();
    };
    if (!waitFor(ready, 5000))
        fault(QStringLiteral("the screen never stood at the top of the stacking"));
    for (int box : {0, 12, fertplans::OrganicMatterBox, fertplans::DepthBox, 16})
        screen->Plan->TextNb[box]->setText(QString());
    QWidget *calculator = screen->Plan->ImageCalc;
    x.click(calculator->mapToGlobal(calculator->rect().center()));
    const QStringView recapName =
        name == u"K7_EnrPlan1" ? fertplans::K7_EnregSolRecap::EntryName : fertplans::K7_EnregSolRecap::ConsultationName;
    const auto recapOnTop = [&] {
        QWidget *recap = app::screens().find(recapName);
        return recap && recap->isVisible() && onTop(x, recap);
    };
    if (waitFor(recapOnTop, 20000))
        out() << "recap shown\n";
    else
        fault(QStringLiteral("the recap window never stood at the top of the stacking"));
}

// The buttons and pictures of a screen that the person can press as it opens.
QList<QPointer<QWidget>> pressable(QWidget *screen)
{
    QList<QPointer<QWidget>> controls;
    for (QWidget *control : screen->findChildren<QWidget *>())
        if ((qobject_cast<platform::CommandButton *>(control) || qobject_cast<platform::ImageButton *>(control))
            && control->isVisibleTo(screen) && control->isEnabled())
            controls.append(control);
    return controls;
}

void press(QWidget *control)
{
    if (auto *image = qobject_cast<platform::ImageButton *>(control))
        emit image->Click();
    else
        emit qobject_cast<platform::CommandButton *>(control)->Click();
}

// Until the window manager has made one of the program's shown windows
// active: a person presses nothing sooner.
void settle(XWindows &x)
{
    waitFor(
        [&x] {
            const uint32_t active = x.activeWindow();
            for (const QWidget *window : QApplication::topLevelWidgets())
                if (window->isVisible() && window->winId() == active)
                    return true;
            return false;
        },
        2000);
}

void warnFromEveryScreen(XWindows &x, const QStringList &names)
{
    for (const QString &name : names) {
        doing() = name + QStringLiteral(" opening");
        const QPointer<QWidget> screen = gallery::openScreen(name);
        settle(x);
        for (const QPointer<QWidget> &control : screen ? pressable(screen) : QList<QPointer<QWidget>>())
            if (screen && control && control->isVisible()) {
                doing() = name + u' ' + control->objectName();
                press(control);
                settle(x);
            }
        // The home screen stays, as in the program: closing it ends the process.
        for (const QString &open : app::screens().names())
            if (open != app::Accueil::Name)
                app::screens().unload(open);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc < 2) {
        out() << "usage: dialogs_under_window_manager K7_EnrPlan1|K7_ConsPlan1|registry\n";
        return 2;
    }
    XWindows x(qgetenv("DISPLAY"));
    if (!x.connected()) {
        out() << "no X server on DISPLAY\n";
        return 2;
    }
    QTemporaryDir farm;
    gallery::openFarm(farm.path());
    platform::setDialogs(std::make_unique<platform::QtDialogs>());
    const QString which = QString::fromLocal8Bit(argv[1]);
    DialogWatch watch(x, which == u"registry" ? EscapeKey : ReturnKey);
    if (which == u"registry")
        warnFromEveryScreen(x, argc > 2 ? QStringList{QString::fromLocal8Bit(argv[2])} : app::screens().names());
    else
        warnFromPlan(x, which);
    out().flush();
    return 0;
}
