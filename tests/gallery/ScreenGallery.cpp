#include "ScreenGallery.h"

#include "DataChecks.h"
#include "FixtureFarm.h"
#include "ProgramScreens.h"
#include "ScreenChecks.h"
#include "app/ScreenRegistry.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Shell.h"
#include "storage/DataPath.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace gallery {

bool openFarm(const QString &folder)
{
    platform::setDialogs(std::make_unique<platform::ScriptedDialogs>());
    platform::setShell(std::make_unique<platform::RecordingShell>());
    storage::setProgramFolder(folder);
    const bool written = writeFixtureFarm();
    registerProgramScreens();
    return written;
}

QWidget *openScreen(const QString &name)
{
    QWidget *screen = app::screens().show(name);
    if (screen)
        settle();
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
            for (const QString &fault : readabilityFaults(screen) + dataFaults(screen))
                faults->append(name + QStringLiteral(": ") + fault);
        app::screens().unload(name);
    }
    return failed;
}

} // namespace gallery
