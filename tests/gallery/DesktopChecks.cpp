/*
 * Checks a shown screen against its desktop: the window with its frame must fit the free area,
 * visible pictures must not overlap, and F1 must reach the form once. The three checks are
 * independent, and each returns an empty list when it finds nothing. helpKeyFaults alone acts on
 * the screen, activating it and sending it a key.
 */
#include "DesktopChecks.h"

#include "platform/Form.h"
#include "platform/ImageButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

namespace gallery {

namespace {

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Where a control shows within the screen: a part scrolled out of its
// parent's view, under a picture kept in view, is not shown.
QRect shownPlace(const QWidget *control, const QWidget *screen)
{
    // Moves the rectangle into each parent's coordinates and clips it there, up to the screen,
    // which must be an ancestor of the control. A control 100 wide at x 350 in a parent 400 wide
    // keeps 50.
    QRect place = control->rect();
    for (const QWidget *child = control; child != screen; child = child->parentWidget())
        place = place.translated(child->pos()) & child->parentWidget()->rect();
    return place;
}

} // namespace

QStringList frameFaults(const QWidget *screen, const QMargins &frame)
{
    const QRect area = screen->screen()->availableGeometry();
    // geometry() leaves out the window manager's frame, so its margins are added: a window at y 0
    // with a top margin of 30 starts at -30.
    const QRect framed = screen->geometry().marginsAdded(frame);
    if (area.contains(framed))
        return {};
    return {QStringLiteral("%1: framed window %2 leaves the free area %3")
                .arg(screen->objectName(), rectText(framed), rectText(area))};
}

QStringList overlappingPictureFaults(const QWidget *screen)
{
    QList<const platform::ImageButton *> shown;
    for (const platform::ImageButton *image : screen->findChildren<platform::ImageButton *>())
        if (image->isVisibleTo(screen) && !image->pixmap().isNull())
            shown.append(image);
    const auto place = [screen](const QWidget *image) { return shownPlace(image, screen); };
    QStringList faults;
    for (qsizetype a = 0; a < shown.size(); ++a)
        for (qsizetype b = a + 1; b < shown.size(); ++b)
            if (place(shown[a]).intersects(place(shown[b])))
                faults << QStringLiteral("%1 and %2 overlap")
                              .arg(shown[a]->objectName(), shown[b]->objectName());
    return faults;
}

QStringList helpKeyFaults(QWidget *screen)
{
    auto *form = qobject_cast<platform::Form *>(screen);
    if (!form || !form->KeyPreview())
        return {};
    // The focus is read only after the activation events have run; if it lies outside this window,
    // the key goes to the screen itself.
    QApplication::setActiveWindow(screen);
    QApplication::processEvents();
    QWidget *focused = QApplication::focusWidget();
    if (!focused || focused->window() != screen)
        focused = screen;
    int helpKeys = 0;
    // The connection lasts only for this one key press, as its lambda refers to a local counter.
    const QMetaObject::Connection counting =
        QObject::connect(form, &platform::Form::KeyDown, form, [&helpKeys](int keyCode, int) {
            helpKeys += keyCode == 112;
        });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // sendEvent returns after the key is handled, so the count is ready; both 0 and 2 are faults.
    QApplication::sendEvent(focused, &press);
    QObject::disconnect(counting);
    if (helpKeys == 1)
        return {};
    return {QStringLiteral("F1 in %1 %2 reaches the screen %3 times")
                .arg(QString::fromLatin1(focused->metaObject()->className()), focused->objectName())
                .arg(helpKeys)};
}

} // namespace gallery
