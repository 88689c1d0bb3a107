#include "support/PersonMouse.h"

#include "support/XWindows.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QScrollArea>
#include <QWidget>

#include <cmath>
#include <vector>

namespace {

// Counts the mouse button releases a widget receives.
class Releases : public QObject {
public:
    explicit Releases(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++count;
        return false;
    }
};

// Where a point of the target stands on the server's screen, in the
// server's pixels: a desktop's larger font scales the program's own.
QPoint placeOf(XWindows &x, QWidget *target, std::optional<QPoint> at)
{
    QWidget *window = target->window();
    const QPointF inWindow = target->mapTo(window, at.value_or(target->rect().center()));
    return x.origin(window->winId()) + (inWindow * window->devicePixelRatioF()).toPoint();
}

// Whether the program has its window where the server has it, as near as
// its own pixels tell.
bool knowsItsPlace(XWindows &x, QWidget *window)
{
    const QPointF known = QPointF(window->geometry().topLeft()) * window->devicePixelRatioF();
    const QPointF off = known - x.origin(window->winId());
    return std::abs(off.x()) <= window->devicePixelRatioF() && std::abs(off.y()) <= window->devicePixelRatioF();
}

// A target the window's content has scrolled out of view comes into it, as
// the person scrolls to it before pointing at it.
void bringIntoView(QWidget *target)
{
    for (QWidget *w = target->parentWidget(); w; w = w->parentWidget())
        if (auto *scroller = qobject_cast<QScrollArea *>(w)) {
            scroller->ensureWidgetVisible(target);
            QCoreApplication::processEvents();
        }
}

} // namespace

QString standsForThePerson(XWindows &x, QWidget *window)
{
    const auto ready = [&] {
        const std::vector<uint32_t> stacking = x.stacking();
        return window->frameGeometry() != window->geometry() && !stacking.empty()
               && stacking.back() == window->winId() && x.activeWindow() == window->winId();
    };
    if (x.waitFor(ready, 5000))
        return {};
    return window->objectName() + QStringLiteral(" never stood active at the top of the stacking");
}

QString pointerOver(XWindows &x, QWidget *target, std::optional<QPoint> at)
{
    bringIntoView(target);
    // Where the server has the window, which the program may learn later,
    // and the target in it as its layout stands: the pointer moves again
    // while either moves.
    QPoint place;
    const auto pointed = [&] {
        const QPoint now = placeOf(x, target, at);
        if (now != place)
            x.movePointer(place = now);
        return target->underMouse() && knowsItsPlace(x, target->window());
    };
    // A window the window manager or the program is still moving would take
    // the clicks elsewhere: the pointer rests over the target a moment, the
    // window standing still, before the person clicks.
    const QDeadlineTimer deadline(5000);
    while (x.waitFor(pointed, int(deadline.remainingTime()))) {
        const QPoint pointedAt = place;
        x.waitFor([] { return false; }, 100);
        if (pointed() && place == pointedAt)
            return {};
        if (deadline.hasExpired())
            break;
    }
    return target->objectName() + QStringLiteral(": the pointer over it never reached it");
}

QString clicksOn(XWindows &x, QWidget *target, int clicks, std::optional<QPoint> at)
{
    const QString notPointed = pointerOver(x, target, at);
    Releases releases(target);
    x.click(placeOf(x, target, at), clicks);
    if (!x.waitFor([&] { return releases.count == clicks; }, 5000))
        return target->objectName() + QStringLiteral(": the clicks never reached it whole");
    return notPointed;
}
