// The program's real dialogs under the X server and window manager of
// DISPLAY, each watched as it shows: at the top of the window stacking, the
// active window with the input focus, closed by a key typed on the server's
// keyboard, and never losing the focus to another window while it shows.
// Usage: dialogs_under_window_manager <case>
//   K7_EnrPlan1, K7_ConsPlan1: the plan opened on the small farm with the
//     boxes the soil recap needs left empty, its calculator picture clicked
//     with the mouse; each warning is answered with Return, then the recap
//     window shows;
//   asked-as-a-window-opens: the notepad shown and a question asked in the
//     same turn, before the window manager has mapped the notepad; the
//     question is answered with Return;
//   registry <part> <parts>: every parts-th registered screen from the
//     part-th (from 0) opened in turn and each of its buttons and pictures
//     pressed, the messages they show answered with Escape;
//   known-fault <kind>: a message made to fail on purpose beside a window of
//     the helper's own: under-a-window-kept-on-top (owned by a window not
//     shown and not kept above), shown-without-the-focus, focus-taken (the
//     window activated once the message stands), keys-taken (the window
//     grabs the keyboard once the message stands).
// Output: one line per dialog, "dialog <title>", one per screen opened,
// "screen <name>", and one per fault, "fault <what>"; "recap shown" once the
// recap window shows over the others.
#include "ScreenGallery.h"
#include "app/K7_BlocNotes.h"
#include "app/ScreenRegistry.h"
#include "fertplans/K7_EnregSolRecap.h"
#include "fertplans/Plan1Form.h"
#include "fertplans/Plan1Screen.h"
#include "home/Accueil.h"
#include "platform/CommandButton.h"
#include "platform/DialogOwner.h"
#include "platform/ImageButton.h"
#include "platform/QtDialogs.h"
#include "platform/TextBox.h"
#include "support/XWindows.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>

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

    // Done once a dialog stands where the person sees it, before the key.
    void setBeforeKey(std::function<void()> beforeKey) { m_beforeKey = std::move(beforeKey); }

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
        const uint32_t id = dialog->winId();
        m_x.watchFocus(id);
        // At the top with the input focus, which the window manager then tells active.
        const auto standsForThePerson = [&] {
            return onTop(m_x, dialog) && m_x.inputFocus() == id && m_x.activeWindow() == id;
        };
        if (!m_x.waitFor(standsForThePerson, 5000)) {
            fault(title + (onTop(m_x, dialog) ? QStringLiteral(": not the active window with the input focus")
                                              : QStringLiteral(": not at the top of the stacking")));
        }
        if (m_beforeKey)
            m_beforeKey();
        const QPointer<QDialog> shown(dialog);
        if (!m_x.pressKey(m_key))
            fault(QStringLiteral("no key of the keyboard types the key"));
        if (!m_x.waitFor([&] { return !shown || !shown->isVisible(); }, 5000)) {
            fault(title + QStringLiteral(": the key typed never reached it"));
            shown->reject();
        }
        if (const int losses = m_x.focusLosses())
            fault(title + QStringLiteral(": lost the input focus %1 time(s) while it showed").arg(losses));
    }

    XWindows &m_x;
    uint32_t m_key;
    std::function<void()> m_beforeKey;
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
    if (!x.waitFor(ready, 5000))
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
    if (x.waitFor(recapOnTop, 20000))
        out() << "recap shown\n";
    else
        fault(QStringLiteral("the recap window never stood at the top of the stacking"));
}

// A screen shown, then at once, before the program has heard that the window
// manager mapped it, a question, as a screen that opens another and then asks.
void askAsAWindowOpens()
{
    doing() = QStringLiteral("asked as the notepad opens");
    QWidget *notepad = app::screens().show(app::K7_BlocNotes::Name);
    platform::msgBox(notepad, QStringLiteral("Enregistrer les notes ?"), platform::MsgButtons::YesNo,
                     platform::MsgIcon::Question, QStringLiteral("Bloc-notes"));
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

// Until the program has done what the last press left for once it returned
// (a screen opened afresh) and one of the windows it shows, if any, has the
// input focus. A window just shown may not be mapped yet: the dialogs the
// next press shows stand above it and keep the focus all the same.
void settle(XWindows &x)
{
    QApplication::processEvents();
    x.waitFor(
        [&x] {
            std::vector<uint32_t> shown;
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    shown.push_back(window->winId());
            const uint32_t focus = x.inputFocus();
            return shown.empty()
                   || (focus == x.activeWindow() && std::find(shown.begin(), shown.end(), focus) != shown.end());
        },
        5000);
}

void warnFromEveryScreen(XWindows &x, int part, int parts)
{
    const QStringList names = app::screens().names();
    for (qsizetype index = part; index < names.size(); index += parts) {
        const QString &name = names[index];
        out() << "screen " << name << '\n';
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
            if (open != home::Accueil::Name)
                app::screens().unload(open);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The kinds of fault the watch tells, each made on purpose below.
const QStringList KnownFaults{QStringLiteral("under-a-window-kept-on-top"), QStringLiteral("shown-without-the-focus"),
                              QStringLiteral("focus-taken"), QStringLiteral("keys-taken")};

// A fault of a kind the watch tells, made on purpose with a message beside a
// window of the helper's own, so that a watch that misses it is seen.
void makeKnownFault(XWindows &x, DialogWatch &watch, const QString &kind)
{
    doing() = kind;
    const bool underAWindowKeptOnTop = kind == KnownFaults[0];
    QWidget window(nullptr, underAWindowKeptOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags());
    window.resize(400, 300);
    window.show();
    settle(x);
    // Owned by a window not shown, as by a form that warns while it loads,
    // and not kept above the program.
    QWidget owner;
    owner.winId();
    QMessageBox box(QMessageBox::Warning, kind, kind, QMessageBox::Ok, underAWindowKeptOnTop ? &owner : nullptr);
    if (!underAWindowKeptOnTop)
        platform::keepAboveProgram(&box);
    if (kind == KnownFaults[1])
        box.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    if (kind == KnownFaults[2]) {
        watch.setBeforeKey([&] {
            window.activateWindow();
            x.waitFor([&] { return x.inputFocus() == window.winId(); }, 5000);
        });
    }
    if (kind == KnownFaults[3])
        watch.setBeforeKey([&] { window.grabKeyboard(); });
    box.exec();
    window.releaseKeyboard();
}

int usage()
{
    out() << "usage: dialogs_under_window_manager K7_EnrPlan1|K7_ConsPlan1|asked-as-a-window-opens|"
             "registry <part> <parts>|known-fault <kind>\n";
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    XWindows x(qgetenv("DISPLAY"));
    if (!x.connected()) {
        out() << "no X server on DISPLAY\n";
        return 2;
    }
    QTemporaryDir farm;
    gallery::openFarm(farm.path());
    platform::setDialogs(std::make_unique<platform::QtDialogs>());
    const QString &which = arguments.front();
    DialogWatch watch(x, which == u"registry" ? EscapeKey : ReturnKey);
    if (which == u"registry") {
        bool read = arguments.size() == 3;
        const int part = read ? arguments[1].toInt(&read) : 0;
        const int parts = read ? arguments[2].toInt(&read) : 0;
        if (!read || parts < 1 || part < 0 || part >= parts)
            return usage();
        warnFromEveryScreen(x, part, parts);
    } else if (which == u"known-fault") {
        if (arguments.size() != 2 || !KnownFaults.contains(arguments[1]))
            return usage();
        makeKnownFault(x, watch, arguments[1]);
    } else if (which == u"asked-as-a-window-opens") {
        askAsAWindowOpens();
    } else {
        warnFromPlan(x, which);
    }
    out().flush();
    return 0;
}
