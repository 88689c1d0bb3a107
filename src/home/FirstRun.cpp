/*
 * Starts or repairs the catalogue and record folders, choosing by what is on disk: a folder
 * already there is reset inside a save, a missing one is made whole in one step.
 */
#include "home/FirstRun.h"

#include "home/FactoryDefaults.h"
#include "home/RecordsReset.h"
#include "storage/DataPath.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"
#include "storage/WholeFolder.h"

#include <QDir>

#include <algorithm>

namespace home {

namespace {

bool hasSubfolderEndingWith(QStringView ending)
{
    // Hidden folders are left out because QDir::Hidden is not asked for, so a hidden work folder
    // does not count as a catalogue or record folder.
    const QStringList folders =
        QDir(storage::programFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return std::any_of(folders.cbegin(), folders.cend(),
                       [&](const QString &name) { return name.endsWith(ending, Qt::CaseSensitive); });
}

} // namespace

bool hasCatalogueFolder()
{
    return hasSubfolderEndingWith(u"Propos");
}

bool hasRecordFolder()
{
    return hasSubfolderEndingWith(u"Enreg");
}

bool initialiseCatalogues()
{
    if (storage::folderExists(storage::subpath::CataloguesFolder))
        return storage::save([] { return FactoryDefaults(ExistingRegister::Kept); });
    return createFactoryFiles();
}

bool repairFactoryFiles()
{
    if (storage::wholeFolderCutShort(storage::subpath::CataloguesFolder))
        return createFactoryFiles();
    return completeFactoryFiles();
}

bool initialiseRecords()
{
    if (storage::folderExists(storage::subpath::RecordsFolder))
        return storage::save(RecordsReset);
    return createRecordFiles();
}

bool repairRecordFiles()
{
    return storage::wholeFolderCutShort(storage::subpath::RecordsFolder) && createRecordFiles();
}

bool reinitialiseEverything()
{
    const bool factory = FactoryDefaults(ExistingRegister::Emptied);
    // RecordsReset() stands first so that it runs even when the catalogues failed.
    return RecordsReset() && factory;
}

} // namespace home
