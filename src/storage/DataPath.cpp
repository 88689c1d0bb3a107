#include "storage/DataPath.h"

#include "storage/Save.h"
#include "storage/SaveUndo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <optional>
#include <sys/stat.h>

namespace storage {

namespace {

QString folded(const QString &name)
{
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

// A folder's entries by their folded names, kept while the folder's change
// time stays the same: looking up files that do not exist yet (a save that
// creates hundreds of small files) would otherwise list the folder each time.
struct FolderIndex {
    timespec changed{};
    QHash<QString, QString> entries;
};

std::optional<timespec> changeTime(const QString &folder)
{
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return std::nullopt;
    return status.st_mtim;
}

QHash<QString, FolderIndex> &folderIndexes()
{
    static QHash<QString, FolderIndex> indexes;
    return indexes;
}

const QHash<QString, QString> &folderEntries(const QString &folder)
{
    const std::optional<timespec> changed = changeTime(folder);
    FolderIndex &index = folderIndexes()[folder];
    if (!changed || changed->tv_sec != index.changed.tv_sec || changed->tv_nsec != index.changed.tv_nsec
        || index.entries.isEmpty()) {
        index.changed = changed.value_or(timespec{});
        index.entries.clear();
        const QStringList entries = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QString &entry : entries)
            index.entries.insert(folded(entry), entry);
    }
    return index.entries;
}

// The existing entry of `folder` that matches `name` without regard to case
// and Unicode form, or `name` itself.
QString matchingEntry(const QString &folder, const QString &name)
{
    return folderEntries(folder).value(folded(name), name);
}

// Whether the entry at `path` is a link; none when there is no entry.
std::optional<bool> linkOrNot(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return S_ISLNK(status.st_mode);
}

} // namespace

void noteFilesCreated(const QStringList &paths)
{
    QHash<QString, FolderIndex *> touched;
    for (const QString &path : paths) {
        const qsizetype slash = path.lastIndexOf(u'/');
        const QString folder = path.left(slash);
        const auto index = folderIndexes().find(folder);
        if (index == folderIndexes().end())
            continue;
        const QString name = path.sliced(slash + 1);
        index->entries.insert(folded(name), name);
        touched.insert(folder, &*index);
    }
    // The folder's own change is this one: its index stays in use.
    for (auto folder = touched.cbegin(); folder != touched.cend(); ++folder) {
        const std::optional<timespec> changed = changeTime(folder.key());
        (*folder)->changed = changed.value_or(timespec{});
    }
}

QString dataPath(QStringView subPath)
{
    const QStringList parts = subPath.toString().split(u'/', Qt::SkipEmptyParts);
    QString path = programFolder();
    const QString exact = path + u'/' + parts.join(u'/');
    if (QFileInfo::exists(exact))
        return linkFreePathInside(exact) ? exact : QString();
    bool found = true;
    for (const QString &part : parts) {
        QString next = path + u'/' + part;
        if (found && !QFileInfo::exists(next)) {
            next = path + u'/' + matchingEntry(path, part);
            found = QFileInfo::exists(next);
        }
        path = next;
    }
    return linkFreePathInside(path) ? path : QString();
}

QStringList dataPaths(const QStringList &subPaths)
{
    // A file that is no link stays where its folder does: each folder is
    // checked once, each file only looked at for being a link.
    QHash<QString, QString> folders;
    QStringList paths;
    paths.reserve(subPaths.size());
    for (const QString &subPath : subPaths) {
        const qsizetype slash = subPath.lastIndexOf(u'/');
        const QString name = subPath.mid(slash + 1);
        if (slash <= 0 || name.isEmpty() || name == u"." || name == u"..") {
            paths.append(dataPath(subPath));
            continue;
        }
        const QString folderSubPath = subPath.left(slash);
        auto folder = folders.constFind(folderSubPath);
        if (folder == folders.cend())
            folder = folders.insert(folderSubPath, dataPath(folderSubPath));
        if (folder->isEmpty()) {
            paths.append(QString());
            continue;
        }
        QString path = *folder + u'/' + name;
        std::optional<bool> link = linkOrNot(path);
        if (!link) {
            // A new file, unless the folder has it under another case.
            const QString entry = matchingEntry(*folder, name);
            link = entry != name && linkOrNot(path = *folder + u'/' + entry).value_or(false);
        }
        paths.append(!*link || linkFreePathInside(path) ? path : QString());
    }
    return paths;
}

bool fileExists(QStringView subPath)
{
    const QString path = dataPath(subPath);
    return QFileInfo(path).isFile() || isHeld(path);
}

bool folderExists(QStringView subPath)
{
    return QFileInfo(dataPath(subPath)).isDir();
}

bool createFolder(QStringView subPath)
{
    const QString path = dataPath(subPath);
    return !path.isEmpty() && (QFileInfo(path).isDir() || makeFolders(path));
}

bool deleteFile(QStringView subPath)
{
    const QString path = dataPath(subPath);
    if (path.isEmpty())
        return false;
    dropHeldFile(path);
    return !QFileInfo::exists(path) || removeFile(path);
}

bool deleteFilesIn(QStringView subPath)
{
    const QString path = dataPath(subPath);
    if (path.isEmpty())
        return false;
    // Links stay, as every link does that a save would change through; and
    // so do the hidden files, a save's own work files.
    QStringList files;
    for (const QFileInfo &file : QDir(path).entryInfoList(QDir::Files | QDir::NoSymLinks))
        files.append(file.filePath());
    for (const QString &file : files)
        dropHeldFile(file);
    return removeFiles(files);
}

} // namespace storage
