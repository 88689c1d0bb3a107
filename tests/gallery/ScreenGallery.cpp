/*
 * Opens screens on a fixture farm, saves their pictures and gathers what the checks find in them.
 * openFarm has to run first, since the other steps look screens up in the registry it has filled.
 * openScreen chooses the way in from the name, and renderEveryScreen takes each registered name
 * through opening, rendering, its reached views and unloading.
 */
#include "ScreenGallery.h"

#include "DataChecks.h"
#include "FixtureFarm.h"
#include "ProgramScreens.h"
#include "ReachedViews.h"
#include "ScreenChecks.h"
#include "ViewChecks.h"
#include "app/ScreenRegistry.h"
#include "platform/FlexGrid.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Shell.h"
#include "records/OperationKinds.h"
#include "register/K7_ProposExplParc.h"
#include "reports/JournalList.h"
#include "reports/K7_ConsJournal.h"
#include "storage/DataPath.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace gallery {

bool openFarm(const QString &folder, FarmTexts texts)
{
    platform::setDialogs(std::make_unique<platform::ScriptedDialogs>());
    platform::setShell(std::make_unique<platform::RecordingShell>());
    // Set before the farm is written: writeFixtureFarm is given the texts but no folder.
    storage::setProgramFolder(folder);
    // The result is kept rather than returned at once, so the screens are registered even when the
    // farm was not written whole.
    const bool written = writeFixtureFarm(texts);
    registerProgramScreens();
    return written;
}

namespace {

// The correction screen of a kind, opened as the farmer opens it: its
// operation double-clicked in the journal index, which stays open behind it
// (closing the index closes its correction screens).
QWidget *openCorrection(const records::OperationKind &kind)
{
    auto *index = app::screens().show<reports::K7_ConsJournal>();
    settle();
    platform::FlexGrid &grid = *index->GridJournal;
    const int kindColumn = int(reports::journalHeaders().indexOf(QStringLiteral("Type")));
    // Starts below the fixed heading rows and stops at the first operation of the kind; later ones
    // of the same kind are not opened.
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (grid.TextMatrix(row, kindColumn).trimmed() != kind.word)
            continue;
        // The double-click handler takes no row, so the grid's current row has to be set first.
        grid.setRow(row);
        index->GridJournal_DblClick();
        break;
    }
    return app::screens().find(kind.correctionScreen);
}

QWidget *openRegister()
{
    auto *register_ = app::screens().show<parcels::K7_ProposExplParc>();
    settle();
    register_->GridParc->setRow(register_->GridParc->FixedRows());
    register_->GridParc_DblClick();
    return register_;
}

} // namespace

QWidget *openScreen(const QString &name)
{
    const auto corrects = [&name](const records::OperationKind &kind) { return kind.correctionScreen == name; };
    const auto kind = std::find_if(records::OperationKinds.begin(), records::OperationKinds.end(), corrects);
    // Correction screens are matched first, then the register; any other name is shown directly.
    QWidget *screen = kind != records::OperationKinds.end()          ? openCorrection(*kind)
                      : name == parcels::K7_ProposExplParc::Name ? openRegister()
                                                                 : app::screens().show(name);
    // Settles again because the double-clicks above come after the settle inside their helpers.
    if (screen)
        settle();
    return screen;
}

QStringList openingFaults(QWidget *screen)
{
    // What the window shows as it opens first: the other checks show its
    // hidden frames in turn.
    QStringList faults = viewFaults(screen, screen);
    faults += scrolledAcrossFaults(screen);
    faults += dataFaults(screen);
    faults += readabilityFaults(screen);
    return faults;
}

namespace {

// The screen's picture in "<name>.png", and what the checks find as it
// stands (openingFaults); false when the picture was not saved.
bool render(QWidget *screen, const QString &name, const QString &folder, QStringList *faults)
{
    // A picture that fails to save ends here, so that screen or view is reported as failed and
    // adds no faults.
    if (!screen->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))))
        return false;
    // The checks follow the picture because they show hidden frames in turn.
    if (faults) {
        for (const QString &fault : openingFaults(screen))
            faults->append(name + QStringLiteral(": ") + fault);
    }
    return true;
}

} // namespace

QStringList renderEveryScreen(const QString &folder, QStringList *faults)
{
    // QPixmap::save does not create missing folders.
    QDir().mkpath(folder);
    QStringList failed;
    for (const QString &name : app::screens().names()) {
        QWidget *screen = openScreen(name);
        if (!screen || !render(screen, name, folder, faults))
            failed.append(name);
        // The views are reached in turn on the same open window, so each starts from the state the
        // one before left. A screen with two views gives three pictures.
        for (const ReachedView &view : reachedViews()) {
            if (!screen || view.screen != name)
                continue;
            view.reach(screen);
            settle();
            if (!render(screen, view.name, folder, faults))
                failed.append(view.name);
        }
        app::screens().unload(name);
    }
    return failed;
}

} // namespace gallery
