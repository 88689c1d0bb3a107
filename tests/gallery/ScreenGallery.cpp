#include "ScreenGallery.h"

#include "ScreenChecks.h"
#include "app/ScreenRegistry.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace gallery {

QWidget *openScreen(const QString &name)
{
    QWidget *screen = app::screens().show(name);
    // Layouts and scroll bars settle over a few rounds of events.
    for (int round = 0; screen && round < 3; ++round)
        QApplication::processEvents();
    return screen;
}

QStringList renderEveryScreen(const QString &folder, QStringList *faults)
{
    QDir().mkpath(folder);
    QStringList failed;
    for (const QString &name : app::screens().names()) {
        QWidget *screen = openScreen(name);
        if (!screen || !screen->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))))
            failed.append(name);
        else if (faults)
            for (const QString &fault : readabilityFaults(screen))
                faults->append(name + QStringLiteral(": ") + fault);
        app::screens().unload(name);
    }
    return failed;
}

} // namespace gallery
