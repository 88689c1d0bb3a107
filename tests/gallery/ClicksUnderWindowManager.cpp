// A person's double click under the X server and window manager of DISPLAY,
// its two clicks sent at once through the server, well within the desktop's
// double-click time.
// Usage: clicks_under_window_manager controls
//          a window of the helper's own holding a command button, a check
//          box, an option, a picture, a label and a grid, each
//          double-clicked in turn;
//        clicks_under_window_manager [--clicked-again] <screen> whole|empty
//          the record screen opened on the small farm, its entry whole (the
//          first line of its list picked, a dose typed where it takes one)
//          or as it opens, then its save picture double-clicked;
//          --clicked-again: a known fault, the save picture's double click
//          clicking it once more, for the test of the check.
// Output: for the controls, one line per control, "<control>: <events>",
// the Click and DblClick events its double click raised in order; for a
// screen, "parcels <n>", the parcels its entry is for, "journal entries
// <n>", the operations the double click recorded, and "message <text>" for
// each message it showed. "fault <what>" where the double click could not
// be made as a person makes it.
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CheckBox.h"
#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/OptionButton.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextBox.h"
#include "storage/CountFile.h"
#include "storage/SubPaths.h"
#include "support/GridMouse.h"
#include "support/PersonMouse.h"
#include "support/XWindows.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVBoxLayout>

#include <optional>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void fault(const QString &what)
{
    out() << "fault " << what << '\n';
}

// The window where the person clicks, else the fault that kept it from it.
bool readyForClicks(XWindows &x, QWidget *window)
{
    const QString notStanding = standsForThePerson(x, window);
    if (!notStanding.isEmpty())
        fault(notStanding);
    return notStanding.isEmpty();
}

void doubleClick(XWindows &x, QWidget *target, std::optional<QPoint> at = std::nullopt)
{
    if (const QString notMade = clicksOn(x, target, 2, at); !notMade.isEmpty())
        fault(notMade);
}

// Records the Click and DblClick a control raises.
template <typename Control>
void watch(Control *control, QStringList &events)
{
    QObject::connect(control, &Control::Click, [&events] { events << QStringLiteral("Click"); });
    if constexpr (requires { &Control::DblClick; })
        QObject::connect(control, &Control::DblClick, [&events] { events << QStringLiteral("DblClick"); });
}

void doubleClickControls(XWindows &x)
{
    platform::Form window;
    window.setObjectName(QStringLiteral("Controls"));
    auto *layout = new QVBoxLayout(&window);
    std::vector<std::pair<QWidget *, QStringList>> controls(6);
    const auto add = [&](auto *control, const QString &name, std::size_t slot) {
        control->setObjectName(name);
        if constexpr (requires { control->setCaption(name); })
            control->setCaption(name);
        // A check box takes the mouse on its mark and caption only: it keeps
        // their width.
        layout->addWidget(control, 0, qobject_cast<platform::CheckBox *>(control) ? Qt::AlignLeft : Qt::Alignment());
        controls[slot].first = control;
        watch(control, controls[slot].second);
    };
    add(new platform::CommandButton(&window), QStringLiteral("CommandButton"), 0);
    add(new platform::CheckBox(&window), QStringLiteral("CheckBox"), 1);
    add(new platform::OptionButton(&window), QStringLiteral("OptionButton"), 2);
    auto *picture = platform::imageButton(&window, QStringLiteral("ImageButton"), QStringLiteral("Enregistrement"),
                                          platform::PictureRole::Save);
    add(picture, picture->objectName(), 3);
    add(new platform::Label(&window), QStringLiteral("Label"), 4);
    auto *grid = new platform::FlexGrid(&window);
    grid->setRows(3);
    grid->setCols(2);
    grid->setMinimumSize(200, 100);
    add(grid, QStringLiteral("FlexGrid"), 5);
    window.show();
    if (!readyForClicks(x, &window))
        return;
    for (auto &[control, events] : controls) {
        if (control == grid)
            doubleClick(x, grid->viewport(), cellMiddle(*grid, 1, 1));
        else
            doubleClick(x, control);
        out() << control->objectName() << ": " << events.join(u' ') << '\n';
    }
}

// What makes the entry of a record screen whole: the option that lists
// what it records, if any, the list whose first line is picked, and the
// dose typed, if it takes one.
struct WholeEntry {
    QString screen;
    QString option;
    QString list;
    QString dose;
};

const WholeEntry WholeEntries[] = {
    {QStringLiteral("K7_EnrSemis"), {}, QStringLiteral("GridInter"), QStringLiteral("182.35")},
    {QStringLiteral("K7_EnrEngrais"), {}, QStringLiteral("GridEngrais"), QStringLiteral("212.45")},
    {QStringLiteral("K7_EnrPhytos"), QStringLiteral("OptionPhyto(0)"), QStringLiteral("GridInter"),
     QStringLiteral("0.125")},
    {QStringLiteral("K7_EnrInter"), QStringLiteral("OptionMatos(2)"), QStringLiteral("GridInter"), {}},
};

void makeWhole(QWidget *screen, const WholeEntry &entry)
{
    if (!entry.option.isEmpty())
        screen->findChild<platform::OptionButton *>(entry.option)->setValue(true);
    doubleClickCell(*screen->findChild<platform::FlexGrid *>(entry.list), 1, 1);
    if (!entry.dose.isEmpty()) {
        auto *dose = screen->findChild<platform::TextBox *>(QStringLiteral("TextNb(4)"));
        dose->setText(entry.dose);
        emit dose->LostFocus();
    }
}

int doubleClickSave(XWindows &x, const WholeEntry &entry, bool whole, bool clickedAgain)
{
    QWidget *screen = gallery::openScreen(entry.screen);
    if (!screen) {
        fault(entry.screen + QStringLiteral(" does not open"));
        return 1;
    }
    if (!readyForClicks(x, screen))
        return 1;
    if (whole)
        makeWhole(screen, entry);
    auto &dialogs = static_cast<platform::ScriptedDialogs &>(platform::dialogs());
    dialogs.messages.clear();
    const qint32 entries = storage::readCount(storage::subpath::JournalCounter);
    auto *save = screen->findChild<platform::ImageButton *>(QStringLiteral("ImageSuiteOui"));
    if (clickedAgain)
        QObject::connect(save, &platform::ImageButton::DblClick, save, &platform::ImageButton::Click);
    doubleClick(x, save);
    out() << "parcels " << screen->findChild<panel::ParcelSelectionPanel *>()->model().rows().size() << '\n';
    out() << "journal entries " << storage::readCount(storage::subpath::JournalCounter) - entries << '\n';
    for (const platform::Message &message : dialogs.messages)
        out() << "message " << message.text << '\n';
    return 0;
}

int usage()
{
    out() << "usage: clicks_under_window_manager controls|[--clicked-again] <screen> whole|empty\n";
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const bool clickedAgain = arguments.removeAll(QStringLiteral("--clicked-again")) > 0;
    XWindows x(qgetenv("DISPLAY"));
    if (!x.connected()) {
        out() << "no X server on DISPLAY\n";
        return 2;
    }
    QTemporaryDir farm;
    gallery::openFarm(farm.path());
    int status = 0;
    if (arguments == QStringList{QStringLiteral("controls")}) {
        doubleClickControls(x);
    } else {
        const auto entry = std::find_if(std::begin(WholeEntries), std::end(WholeEntries), [&](const WholeEntry &e) {
            return arguments.size() == 2 && e.screen == arguments[0];
        });
        if (entry == std::end(WholeEntries) || (arguments[1] != u"whole" && arguments[1] != u"empty"))
            return usage();
        status = doubleClickSave(x, *entry, arguments[1] == u"whole", clickedAgain);
    }
    out().flush();
    return status;
}
