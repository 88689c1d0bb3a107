#include "ScreenGallery.h"

#include "app/ScreenRegistry.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace gallery {

QWidget *openScreen(const QString &name)
{
    QWidget *screen = app::screens().show(name);
    if (screen)
        QApplication::processEvents();
    return screen;
}

QStringList renderEveryScreen(const QString &folder)
{
    QDir().mkpath(folder);
    QStringList failed;
    for (const QString &name : app::screens().names()) {
        QWidget *screen = openScreen(name);
        if (!screen || !screen->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))))
            failed.append(name);
        app::screens().unload(name);
    }
    return failed;
}

} // namespace gallery
