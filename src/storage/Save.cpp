#include "storage/Save.h"

#include "storage/DataPath.h"
#include "storage/FixtureWrites.h"
#include "storage/LoneFiles.h"
#include "storage/Notices.h"
#include "storage/SaveUndo.h"

#include <algorithm>
#include <optional>

namespace storage {

namespace {

int fixtureScopes = 0;

// The path inside the program folder; none outside it.
std::optional<QString> insideProgramFolder(const QString &path)
{
    const QString &root = programFolder();
    if (!path.startsWith(root + u'/'))
        return std::nullopt;
    return path.sliced(root.size() + 1);
}

bool isDataFolder(QStringView name)
{
    return std::any_of(DataFolders.begin(), DataFolders.end(),
                       [name](QStringView folder) { return name.compare(folder, Qt::CaseInsensitive) == 0; });
}

// A data folder, or an entry in one.
bool isData(const QString &path)
{
    const std::optional<QString> inside = insideProgramFolder(path);
    if (!inside)
        return false;
    const qsizetype slash = inside->indexOf(u'/');
    return isDataFolder(slash >= 0 ? QStringView(*inside).first(slash) : QStringView(*inside));
}

bool isLoneFile(const QString &path)
{
    const std::optional<QString> inside = insideProgramFolder(path);
    return inside && std::any_of(LoneFiles.begin(), LoneFiles.end(), [&inside](QStringView file) {
               return inside->compare(file, Qt::CaseInsensitive) == 0;
           });
}

} // namespace

bool save(const std::function<bool()> &writes)
{
    SaveUndo undo;
    if (!writes() || !undo.commit())
        return false;
    if (!undo.confirmedOnDisk() && notices().saveNotConfirmed)
        notices().saveNotConfirmed();
    return true;
}

bool mayChange(const QString &path)
{
    return saveUnderWay() || fixtureScopes > 0 || !isData(path);
}

bool mayReplaceAlone(const QString &path)
{
    return isLoneFile(path) || mayChange(path);
}

FixtureWriteScope::FixtureWriteScope()
{
    ++fixtureScopes;
}

FixtureWriteScope::~FixtureWriteScope()
{
    --fixtureScopes;
}

} // namespace storage
