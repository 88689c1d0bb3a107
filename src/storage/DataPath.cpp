#include "storage/DataPath.h"

#include "storage/SaveUndo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace storage {

namespace {

struct ProgramFolder {
    QString path;
    QString canonical; // links resolved, for the boundary check
};

ProgramFolder &programFolderValue()
{
    static ProgramFolder folder;
    return folder;
}

// True when the path, its links resolved, stays in the program folder. The
// deepest entry that exists stands for the path; a dangling link is refused.
bool staysInProgramFolder(const QString &path)
{
    QFileInfo info(path);
    while (!info.exists() && !info.isSymLink() && !info.isRoot())
        info = QFileInfo(info.path());
    if (!info.exists())
        return false;
    const QString &root = programFolderValue().canonical;
    const QString canonical = info.canonicalFilePath();
    return canonical == root || canonical.startsWith(root + u'/');
}

QString folded(const QString &name)
{
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

// The existing entry of `folder` that matches `name` without regard to case
// and Unicode form, or `name` itself.
QString matchingEntry(const QString &folder, const QString &name)
{
    const QString wanted = folded(name);
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (folded(entry) == wanted)
            return entry;
    return name;
}

} // namespace

void setProgramFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(folder);
    programFolderValue() = {path, QFileInfo(path).canonicalFilePath()};
}

const QString &programFolder()
{
    return programFolderValue().path;
}

QString dataPath(QStringView subPath)
{
    const QStringList parts = subPath.toString().split(u'/', Qt::SkipEmptyParts);
    QString path = programFolder();
    const QString exact = path + u'/' + parts.join(u'/');
    if (QFileInfo::exists(exact))
        return staysInProgramFolder(exact) ? exact : QString();
    bool found = true;
    for (const QString &part : parts) {
        QString next = path + u'/' + part;
        if (found && !QFileInfo::exists(next)) {
            next = path + u'/' + matchingEntry(path, part);
            found = QFileInfo::exists(next);
        }
        path = next;
    }
    return staysInProgramFolder(path) ? path : QString();
}

QStringList linksOutOfProgramFolder()
{
    QStringList links;
    const auto visit = [&links](const QDir &folder, const QString &prefix) {
        const QFileInfoList entries = folder.entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries)
            if (entry.isSymLink() && !staysInProgramFolder(entry.filePath()))
                links.append(prefix + entry.fileName());
        return entries;
    };
    for (const QFileInfo &entry : visit(QDir(programFolder()), QString()))
        if (entry.isDir() && !entry.isSymLink())
            visit(QDir(entry.filePath()), entry.fileName() + u'/');
    return links;
}

bool fileExists(QStringView subPath)
{
    return QFileInfo(dataPath(subPath)).isFile();
}

bool folderExists(QStringView subPath)
{
    return QFileInfo(dataPath(subPath)).isDir();
}

bool createFolder(QStringView subPath)
{
    const QString path = dataPath(subPath);
    return !path.isEmpty() && QDir().mkpath(path);
}

bool deleteFile(QStringView subPath)
{
    const QString path = dataPath(subPath);
    if (path.isEmpty())
        return false;
    return !QFileInfo::exists(path) || (keepFileBeforeChange(path) && QFile::remove(path));
}

bool deleteFilesIn(QStringView subPath)
{
    const QString path = dataPath(subPath);
    if (path.isEmpty())
        return false;
    // A link in the folder is removed itself, never what it points at.
    QDir folder(path);
    bool all = true;
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &file : files)
        all = folder.remove(file) && all;
    return all;
}

} // namespace storage
