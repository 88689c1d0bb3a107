/*
 * Turns the layout each screen takes into one comparable line of text. arrangementLines opens the
 * registered screens one at a time, hands each to arrangementOf, and unloads it before the next
 * opens. arrangementOf goes through the SideBySide rows and labels each stacked one with the name
 * firstName finds in it.
 */
#include "Arrangements.h"

#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "platform/Form.h"
#include "platform/SideBySide.h"

#include <QLayout>
#include <QStringList>
#include <QWidget>

namespace gallery {

namespace {

// The name of the first named control within the layout item, its own
// layouts and its widgets' children gone through in their order.
QString firstName(QLayoutItem &item)
{
    if (const QWidget *widget = item.widget()) {
        if (!widget->objectName().isEmpty())
            return widget->objectName();
        // Names beginning with qt_ are those Qt gives its own inner widgets, such as a scroll
        // area's viewport, so they would not identify a row.
        for (const QWidget *child : widget->findChildren<QWidget *>())
            if (!child->objectName().isEmpty() && !child->objectName().startsWith(u"qt_"))
                return child->objectName();
        return {};
    }
    if (const QLayout *layout = item.layout()) {
        for (int i = 0; i < layout->count(); ++i)
            if (const QString name = firstName(*layout->itemAt(i)); !name.isEmpty())
                return name;
    }
    // A spacer, or a layout without a named control, ends here; the empty name makes the calling
    // loop try the next item.
    return {};
}

} // namespace

QString arrangementOf(const QWidget *screen)
{
    QStringList stacked;
    for (platform::SideBySide *row : screen->findChildren<platform::SideBySide *>())
        if (row->stacked())
            stacked << firstName(*row);
    return QStringLiteral("stacked %1; kept %2")
        .arg(stacked.isEmpty() ? QStringLiteral("-") : stacked.join(QStringLiteral(", ")))
        .arg(platform::Form::keptCharacters(*screen));
}

QStringList arrangementLines(FarmTexts texts)
{
    const QString farm = texts == FarmTexts::Widest ? QStringLiteral("widest") : QStringLiteral("gallery");
    const QString font = qEnvironmentVariableIsSet("QT_FONT_DPI")
                             ? QStringLiteral("QT_FONT_DPI=") + qEnvironmentVariable("QT_FONT_DPI")
                             : QStringLiteral("platform");
    QStringList lines;
    for (const QString &name : app::screens().names()) {
        const QWidget *screen = openScreen(name);
        // The arrangement becomes text while the screen is still loaded, since the pointer is not
        // used after unloadAll.
        lines << QStringLiteral("%1 %2 %3: %4")
                     .arg(name, farm, font, screen ? arrangementOf(screen) : QStringLiteral("not opened"));
        app::screens().unloadAll();
        settleClosings();
    }
    return lines;
}

} // namespace gallery
