#include "storage/Save.h"

#include "storage/DataPath.h"
#include "storage/FixtureWrites.h"
#include "storage/LoneFiles.h"
#include "storage/Notices.h"
#include "storage/ProgramFolder.h"
#include "storage/SaveUndo.h"

#include <algorithm>
#include <optional>

namespace storage {

namespace {

int fixtureScopes = 0;

// The sub-path of the entry a write of `path` reaches, links and "." or
// ".." names resolved as the writers resolve them; none outside the program
// folder.
std::optional<QString> reachedSubPath(const QString &path)
{
    const std::optional<QString> reached = linkFreePathInside(path);
    if (!reached || *reached == programFolder())
        return std::nullopt;
    return reached->sliced(programFolder().size() + 1);
}

bool isData(const QString &path)
{
    const std::optional<QString> subPath = reachedSubPath(path);
    return subPath && isDataSubPath(*subPath);
}

} // namespace

bool isDataSubPath(QStringView subPath)
{
    const qsizetype slash = subPath.indexOf(u'/');
    const QStringView folder = slash >= 0 ? subPath.first(slash) : subPath;
    return std::any_of(DataFolders.begin(), DataFolders.end(),
                       [folder](QStringView data) { return folder.compare(data, Qt::CaseInsensitive) == 0; });
}

bool isLoneFile(QStringView subPath)
{
    return std::any_of(LoneFiles.begin(), LoneFiles.end(),
                       [subPath](QStringView file) { return subPath.compare(file, Qt::CaseInsensitive) == 0; });
}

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
    const std::optional<QString> subPath = reachedSubPath(path);
    return (subPath && isLoneFile(*subPath)) || mayChange(path);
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
