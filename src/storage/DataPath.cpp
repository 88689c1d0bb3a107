#include "storage/DataPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace storage {

namespace {

QString &programFolderValue()
{
    static QString folder;
    return folder;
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
    programFolderValue() = QDir::cleanPath(folder);
}

const QString &programFolder()
{
    return programFolderValue();
}

QString dataPath(QStringView subPath)
{
    const QStringList parts = subPath.toString().split(u'/', Qt::SkipEmptyParts);
    QString path = programFolder();
    const QString exact = path + u'/' + parts.join(u'/');
    if (QFileInfo::exists(exact))
        return exact;
    bool found = true;
    for (const QString &part : parts) {
        QString next = path + u'/' + part;
        if (found && !QFileInfo::exists(next)) {
            next = path + u'/' + matchingEntry(path, part);
            found = QFileInfo::exists(next);
        }
        path = next;
    }
    return path;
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
    return QDir().mkpath(dataPath(subPath));
}

bool deleteFile(QStringView subPath)
{
    const QString path = dataPath(subPath);
    return !QFileInfo::exists(path) || QFile::remove(path);
}

bool deleteFilesIn(QStringView subPath)
{
    QDir folder(dataPath(subPath));
    bool all = true;
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &file : files)
        all = folder.remove(file) && all;
    return all;
}

} // namespace storage
