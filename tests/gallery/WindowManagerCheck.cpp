// Opens one registered screen, on the small farm or the widest one, under
// the X server and window manager of DISPLAY, waits until the window manager
// has framed it, and tells where its frame and the screen's free area lie
// and what the screen checks find as it opens; then photographs the whole
// screen once its title bar is drawn (or a wait ran out). With --message,
// the screen then shows a message through the program's own dialogs, which
// the helper answers, and tells its size and the checks again.
// With --equipment-picked, the record screen's equipment is first picked
// from its own list with the mouse through the server, as the farmer picks
// it, and the helper tells what the equipment box and the complements grid
// then show; the picture shows them so. With --whole-in-view, the helper
// tells whether each control named stands whole in the window's view as it
// opened; with --option-chosen, the option is first clicked with the mouse
// through the server, before the checks, and the helper tells which
// controls it moved on the screen. With --parcels-entered, the parcel
// register then takes a new parcel from the person's mouse and keyboard
// (enterParcels), the helper telling the window after each step. With
// --every-screen, it opens every registered screen in turn instead
// (openEveryScreen).
// Usage: screen_under_window_manager [--widest] [--message] [--resized-by-its-message]
//          [--equipment-picked [--squeezed]] [--whole-in-view <name,...>] [--laid-under-each-other]
//          [--option-chosen <option> [--moved-by-its-option]] [--parcels-entered] <screen> <picture.png>
//        screen_under_window_manager [--widest] --every-screen
//   --resized-by-its-message: a known fault, the window made smaller as its
//     message shows, for the test of the comparison;
//   --laid-under-each-other: a known fault, every part the screen lays side
//     by side laid one under the other as the window opens;
//   --moved-by-its-option: a known fault, the option's frame made taller as
//     the option is chosen;
//   --squeezed: a known fault, once picked, the equipment box squeezed to
//     50 px with a tool tip of its own ("Matériel") and the complements grid
//     to 150 px, keeping room for its first column only, for the test of
//     what they show.
// Output: "frame x y width height", "client ..." and "area ..." lines, one
// "fault <what>" line per fault the checks find, and after the message
// "client after the message ..." and its "fault after the message: <what>"
// lines. Once the equipment is picked: the checks' "fault picked: <what>"
// lines, the window scrolled back to its top; "equipment text <text>",
// "equipment width <pixels>", "equipment shown whole" or "equipment shown
// cut" (its width cuts the text), "equipment start shown" or "equipment
// start hidden", and for a cut text "equipment tip <text>", the tool tip
// shown as the pointer rests on the box (empty when none shows); for the
// complements grid, "heading whole <text>" or "heading cut <text>" for each
// column it shows. "fault <what>" where the pick could not be made as a
// person makes it. "whole in view <name>" or "not whole in view <name>" for
// each control named; "fault chosen: <what>" where choosing the option
// moved controls. Exit status 3 when the window manager never framed the
// window.
#include "Arrangements.h"
#include "EntryChecks.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "ViewChecks.h"
#include "app/ScreenRegistry.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/OptionButton.h"
#include "platform/QtDialogs.h"
#include "platform/ScrollBarLook.h"
#include "platform/ShownText.h"
#include "platform/SideBySide.h"
#include "platform/TextBox.h"
#include "register/K7_ProposExplParc.h"
#include "support/GridMouse.h"
#include "support/PersonMouse.h"
#include "support/XWindows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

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
    explicit MessageAnswer(std::function<void(const QMessageBox &)> shown) : m_shown(std::move(shown))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(object);
        if (event->type() == QEvent::Show && box) {
            m_shown(*box);
            QTimer::singleShot(0, box, [box] {
                waitFor([box] { return box->isActiveWindow(); }, 5000);
                box->accept();
            });
        }
        return false;
    }

private:
    std::function<void(const QMessageBox &)> m_shown;
};

// The screen's message, through the program's real dialogs, then the screen
// as the window manager gives it back.
void showAMessage(QWidget *screen, bool resizedByIt)
{
    std::unique_ptr<platform::Dialogs> scripted = platform::setDialogs(std::make_unique<platform::QtDialogs>());
    const MessageAnswer answer([&](const QMessageBox &) {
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

// Where a record screen lists the equipment it offers: the option that
// fills the list, if any, and the list.
struct EquipmentList {
    QString screen;
    QString option;
    QString list;
};

const EquipmentList EquipmentLists[] = {
    {QStringLiteral("K7_EnrPhytos"), QStringLiteral("OptionPhyto(0)"), QStringLiteral("GridInter")},
    {QStringLiteral("K7_EnrEngrais"), {}, QStringLiteral("GridEngrais")},
    {QStringLiteral("K7_EnrRecolte"), {}, QStringLiteral("GridInter")},
};

void fault(const QString &what)
{
    if (!what.isEmpty())
        out() << "fault " << what << '\n';
}

// The first line of the screen's list double-clicked with the mouse, the
// option that fills the list clicked first.
bool pickEquipment(XWindows &x, QWidget *screen)
{
    const auto *list = std::find_if(std::begin(EquipmentLists), std::end(EquipmentLists),
                                    [&](const EquipmentList &l) { return l.screen == screen->objectName(); });
    if (list == std::end(EquipmentLists)) {
        fault(screen->objectName() + QStringLiteral(" lists no equipment"));
        return false;
    }
    fault(standsForThePerson(x, screen));
    if (!list->option.isEmpty())
        fault(clicksOn(x, screen->findChild<platform::OptionButton *>(list->option)));
    auto *grid = screen->findChild<platform::FlexGrid *>(list->list);
    fault(clicksOn(x, grid->viewport(), 2, cellMiddle(*grid, 1, 1)));
    gallery::settle();
    return true;
}

// What the equipment box shows, and, where its width cuts the text, the tool
// tip the pointer resting on it brings; the window's content scrolled to
// bring the box into view.
void tellEquipmentBox(XWindows &x, platform::TextBox &box)
{
    const QString text = box.displayText();
    const QFontMetricsF metrics(box.font());
    const bool cut = platform::cutsItsText(box);
    out() << "equipment text " << text << '\n';
    out() << "equipment width " << box.width() << '\n';
    out() << "equipment shown " << (cut ? "cut" : "whole") << '\n';
    const bool startShown = metrics.horizontalAdvance(text.left(box.cursorPosition())) <= gallery::lineEditRoom(box);
    out() << "equipment start " << (startShown ? "shown" : "hidden") << '\n';
    // The person reads the box, the pointer resting on it.
    fault(pointerOver(x, &box));
    if (!cut)
        return;
    x.waitFor([] { return QToolTip::isVisible(); }, 5000);
    out() << "equipment tip " << (QToolTip::isVisible() ? QToolTip::text() : QString()) << '\n';
}

// Each heading of the grid's columns that shows (a column of no width is
// hidden): whole where the grid draws it whole within its view.
void tellHeadings(const platform::FlexGrid &grid)
{
    const QRectF view(grid.viewport()->geometry());
    for (int col = 0; col < grid.Cols(); ++col) {
        if (grid.colPixels(col) == 0)
            continue;
        const QString heading = grid.TextMatrix(0, col).trimmed();
        const platform::FlexGrid::ShownCell shown = grid.shownCell(0, col);
        const bool whole = shown.text.text.trimmed() == heading && !shown.text.elided && view.contains(shown.rect);
        out() << "heading " << (whole ? "whole " : "cut ") << heading << '\n';
    }
}

// The equipment picked, then what its box and the complements grid show;
// `squeezed` narrows both first, the known fault.
void pickAndTell(QWidget *screen, bool squeezed)
{
    XWindows x(qgetenv("DISPLAY"));
    if (!pickEquipment(x, screen))
        return;
    // What the checks find in the window as it opened, scrolled back to its
    // top, now that the pick has filled it.
    if (auto *scroller = screen->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly)) {
        scroller->verticalScrollBar()->setValue(0);
        gallery::settle();
    }
    tellFaults(screen, QStringLiteral("picked: "));
    auto *box = screen->findChild<platform::TextBox *>(QStringLiteral("TextMatos"));
    auto *complements = screen->findChild<platform::FlexGrid *>(QStringLiteral("GridCompl2"));
    if (squeezed) {
        box->setFixedWidth(50);
        box->setToolTip(QStringLiteral("Matériel"));
        if (complements) {
            // The grid keeping room for its first column only.
            complements->keepColumnsInView(0);
            complements->setFixedWidth(150);
        }
        gallery::settle();
    }
    tellEquipmentBox(x, *box);
    if (complements)
        tellHeadings(*complements);
    out().flush();
}

// The option clicked with the person's mouse, then each control of the
// window that stands elsewhere on the screen; `movedByIt` makes the option's
// frame 21 pixels taller as the option is chosen, the known fault, which
// moves what stands under it.
void chooseAndTell(QWidget *screen, const QString &name, bool movedByIt)
{
    XWindows x(qgetenv("DISPLAY"));
    auto *option = screen->findChild<platform::OptionButton *>(name);
    if (!option) {
        fault(name + QStringLiteral(" is no option of ") + screen->objectName());
        return;
    }
    fault(standsForThePerson(x, screen));
    const gallery::Placement before = gallery::placementOnScreen(screen);
    if (movedByIt)
        QObject::connect(option, &platform::OptionButton::Click, screen, [option] {
            option->parentWidget()->setMinimumHeight(option->parentWidget()->height() + 21);
        });
    fault(clicksOn(x, option));
    // Whatever the window manager or the layouts still change.
    waitFor([] { return false; }, 300);
    gallery::settle();
    const gallery::Placement after = gallery::placementOnScreen(screen);
    for (const QString &moved : gallery::movedControls(before, after, name + QStringLiteral(" chosen")))
        out() << "fault chosen: " << moved << '\n';
}

// Whether each control named stands whole in the window's view, each line
// after `when`.
void tellWholeInView(const QWidget *screen, const QStringList &names, const QString &when = {})
{
    for (const QString &name : names) {
        const auto *control = screen->findChild<QWidget *>(name);
        const bool whole = control && control->isVisibleTo(screen)
                           && gallery::shownArea(control) == QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        out() << when << (whole ? "whole in view " : "not whole in view ") << name << '\n';
    }
}

// Where a box's text shows on the screen: the middle between its first and
// last character boundaries, in the box.
QPoint textMiddle(QLineEdit &box)
{
    const int y = box.height() / 2;
    int first = -1;
    int last = -1;
    for (int x = 0; x < box.width(); ++x) {
        const int at = box.cursorPositionAt(QPoint(x, y));
        if (at >= 1 && first < 0)
            first = x;
        if (at >= box.text().size() && last < 0)
            last = x;
    }
    return QPoint((first + last) / 2, y);
}

// The key symbols of the keys that move in a box or leave it.
constexpr uint32_t TabKey = 0xff09;
constexpr uint32_t EndKey = 0xff57;
constexpr uint32_t BackSpaceKey = 0xff08;

// The keys of a text typed on the server's keyboard, digits and points.
void typeOnTheKeyboard(XWindows &x, QStringView text)
{
    for (QChar c : text)
        if (!x.pressKey(c.unicode()))
            fault(QStringLiteral("no key types ") + c);
    // The keys reach the program through the server.
    x.waitFor([] { return false; }, 200);
    gallery::settle();
}

// A new parcel entered as a farmer enters it, with the person's mouse and
// keyboard through the server: the card emptied (« Annulation »), a new
// islet 3 typed and its reference area 1300 given in its frame, a click in
// the middle of the 1300.00 the « Brute » box then proposes and 1250.75
// typed there, the box left (its message answered), the value typed again
// and saved, then islet 3 chosen for the next parcel. After each step the
// window's client rectangle ("step <what> client x y width height"), what
// the « Brute » box reads ("step <what> brute <text>"), the window's
// arrangement ("step <what> arrangement <arrangement>", Arrangements.h),
// whether each control named stands whole in view ("step <what> whole in
// view <name>", "step <what> not whole in view <name>"); and each message
// shown ("message <text>").
void enterParcels(QWidget *screen, const QStringList &names)
{
    XWindows x(qgetenv("DISPLAY"));
    std::unique_ptr<platform::Dialogs> scripted = platform::setDialogs(std::make_unique<platform::QtDialogs>());
    const MessageAnswer answer([](const QMessageBox &box) { out() << "message " << box.text() << '\n'; });
    auto &card = *static_cast<parcels::K7_ProposExplParc *>(screen);
    platform::TextBox &brute = *card.TextNb[0];
    const auto step = [&](const QString &what) {
        // Whatever the window manager or the layouts still change.
        waitFor([] { return false; }, 300);
        gallery::settle();
        tellRect(QStringLiteral("step ") + what + QStringLiteral(" client"), screen->geometry());
        out() << "step " << what << " brute " << brute.text() << '\n';
        out() << "step " << what << " arrangement " << gallery::arrangementOf(screen) << '\n';
        tellWholeInView(screen, names, QStringLiteral("step ") + what + u' ');
        out().flush();
    };
    const auto leave = [&](QWidget *box) {
        x.pressKey(TabKey);
        waitFor([box] { return !box->hasFocus(); }, 5000);
    };
    const auto click = [&](const QString &name) { fault(clicksOn(x, screen->findChild<QWidget *>(name))); };
    const auto chooseIslet = [&] {
        fault(clicksOn(x, card.ComboIlot->lineEdit()));
        typeOnTheKeyboard(x, u"3");
        leave(card.ComboIlot);
    };
    fault(standsForThePerson(x, screen));
    step(QStringLiteral("opened"));
    click(QStringLiteral("ImageSuiteNon"));
    step(QStringLiteral("emptied"));
    chooseIslet();
    typeOnTheKeyboard(x, u"1300");
    click(QStringLiteral("ImageIlotOui"));
    step(QStringLiteral("islet made"));
    fault(clicksOn(x, &brute, 1, textMiddle(brute)));
    typeOnTheKeyboard(x, u"1250.75");
    step(QStringLiteral("typed"));
    leave(&brute);
    step(QStringLiteral("message answered"));
    fault(clicksOn(x, &brute, 1, textMiddle(brute)));
    x.pressKey(EndKey);
    for (qsizetype i = brute.text().size(); i > 0; --i)
        x.pressKey(BackSpaceKey);
    typeOnTheKeyboard(x, u"1250.75");
    leave(&brute);
    step(QStringLiteral("corrected"));
    click(QStringLiteral("ImageSuiteOui"));
    step(QStringLiteral("saved"));
    chooseIslet();
    step(QStringLiteral("next parcel"));
    platform::setDialogs(std::move(scripted));
}

// The value that follows `name` in the arguments, both taken out of them.
QString valueOf(QStringList &arguments, const QString &name)
{
    const qsizetype at = arguments.indexOf(name);
    if (at < 0 || at + 1 >= arguments.size())
        return {};
    const QString value = arguments.takeAt(at + 1);
    arguments.removeAt(at);
    return value;
}

// Waits until the window manager has framed the screen's window within the
// free area and made it the active one, and the program's layouts have
// answered; false when it never framed it.
bool framed(QWidget *screen, const QRect &area)
{
    // Each wait bounds what a loaded machine may take; none is a time to keep.
    const bool framed = waitFor([screen] { return screen->frameGeometry() != screen->geometry(); }, 20000);
    // Framed, the window may move once more to bring its frame within the area.
    waitFor([&] { return area.contains(screen->frameGeometry()); }, 20000);
    // Shown and active, the window has had the window manager's answers, to
    // which the program's layouts may still answer.
    waitFor([screen] { return screen->windowHandle()->isExposed() && screen->isActiveWindow(); }, 20000);
    // A loaded machine may bring the window manager's last answer later
    // still: the window is read once it has stood still a moment, as the
    // farmer reads it.
    QRect last = screen->frameGeometry();
    QElapsedTimer still;
    still.start();
    waitFor([&] {
        if (screen->frameGeometry() != std::exchange(last, screen->frameGeometry()))
            still.restart();
        return still.hasExpired(100);
    }, 5000);
    gallery::settle();
    return framed;
}

// Every registered screen opened in turn in this one process, each closed
// before the next opens: "<screen> frame x y width height" as the window
// manager framed it, "fault <screen>: <what>" where its frame is not within
// the free area or the view checks find what it shows as it opens wrong
// (a save picture out of view among them), then the "area ..." line.
void openEveryScreen()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString &name : app::screens().names()) {
        QWidget *screen = gallery::openScreen(name);
        if (!screen || !framed(screen, area)) {
            out() << "fault " << name << ": never framed\n";
        } else {
            tellRect(name + QStringLiteral(" frame"), screen->frameGeometry());
            QStringList faults = gallery::viewFaults(screen, screen);
            if (!area.contains(screen->frameGeometry()))
                faults.prepend(QStringLiteral("framed out of the free area"));
            for (const QString &fault : std::as_const(faults))
                out() << "fault " << name << ": " << fault << '\n';
        }
        out().flush();
        app::screens().unloadAll();
        gallery::settleClosings();
    }
    tellRect(QStringLiteral("area"), area);
}

int usage()
{
    out() << "usage: screen_under_window_manager [--widest] [--message] [--resized-by-its-message] "
             "[--equipment-picked [--squeezed]] [--whole-in-view <name,...>] [--laid-under-each-other] "
             "[--option-chosen <option> [--moved-by-its-option]] [--parcels-entered] <screen> <picture.png>\n"
             "       screen_under_window_manager [--widest] --every-screen\n";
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
    const bool equipmentPicked = arguments.removeAll(QStringLiteral("--equipment-picked")) > 0;
    const bool squeezed = arguments.removeAll(QStringLiteral("--squeezed")) > 0;
    const bool laidUnderEachOther = arguments.removeAll(QStringLiteral("--laid-under-each-other")) > 0;
    const bool movedByItsOption = arguments.removeAll(QStringLiteral("--moved-by-its-option")) > 0;
    const QString option = valueOf(arguments, QStringLiteral("--option-chosen"));
    const QString inView = valueOf(arguments, QStringLiteral("--whole-in-view"));
    const bool parcelsEntered = arguments.removeAll(QStringLiteral("--parcels-entered")) > 0;
    const bool everyScreen = arguments.removeAll(QStringLiteral("--every-screen")) > 0;
    if (arguments.size() != (everyScreen ? 0 : 2))
        return usage();
    QTemporaryDir farm;
    gallery::openFarm(farm.path(), widest ? gallery::FarmTexts::Widest : gallery::FarmTexts::Gallery);
    if (everyScreen) {
        openEveryScreen();
        return 0;
    }
    QWidget *screen = gallery::openScreen(arguments[0]);
    if (!screen)
        return 2;
    const QRect area = screen->screen()->availableGeometry();
    const bool wasFramed = framed(screen, area);
    const QRect frame = screen->frameGeometry();
    const QRect client = screen->geometry();
    tellRect(QStringLiteral("frame"), frame);
    tellRect(QStringLiteral("client"), client);
    tellRect(QStringLiteral("area"), area);
    if (laidUnderEachOther) {
        for (auto *row : screen->findChildren<platform::SideBySide *>())
            row->setStacked(true);
        gallery::settle();
    }
    // Chosen before the checks, which show the hidden frames in turn.
    if (!option.isEmpty())
        chooseAndTell(screen, option, movedByItsOption);
    tellFaults(screen, QString());
    if (!inView.isEmpty())
        tellWholeInView(screen, inView.split(u','));
    if (equipmentPicked)
        pickAndTell(screen, squeezed);
    if (parcelsEntered)
        enterParcels(screen, inView.split(u',', Qt::SkipEmptyParts));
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
    return wasFramed ? 0 : 3;
}
