/*
 * Holds the text format and the file access shared by the handheld's files. Values are cleaned and
 * joined into lines, and the lines are wrapped and encoded as bytes; a write then finds the
 * subfolder, picks the existing spelling of the file name and replaces that file. The directory is
 * listed anew on each lookup, so no state is kept between calls.
 */
#include "exchange/HandheldExchangeFile.h"

#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/SubPaths.h"
#include "storage/TextFile.h"
#include "storage/Windows1252.h"

#include <QDir>
#include <QFileInfo>

namespace exchange {

// Lines go in as given, so a quote inside one would end the text early; their values must have
// been through exchangeField before.
QByteArray exchangeFileBytes(const QStringList &lines)
{
    QString text = QStringLiteral("\"");
    for (const QString &line : lines)
        text += line + storage::LineEnd.toString();
    text += u'"';
    text += storage::LineEnd;
    return storage::toWindows1252(text);
}

// Each replacement is one character for one, so texts already cut keep their length. A bar becomes
// a slash even in files separated by semicolons.
QString exchangeField(QStringView value, bool semicolonSeparated)
{
    QString field = value.toString();
    for (QChar &c : field) {
        if (c == u'"')
            c = u'\'';
        else if (c == u'|')
            c = u'/';
        else if (semicolonSeparated && c == u';')
            c = u',';
        else if (c == u'\r' || c == u'\n' || c == QChar(0))
            c = u' ';
    }
    return field;
}

QString exchangeLine(const QStringList &values, bool closingBar)
{
    QStringList safe;
    for (const QString &value : values)
        safe.append(exchangeField(value));
    return safe.join(u'|') + (closingBar ? QStringLiteral("|") : QString());
}

std::optional<QString> readSyncFolder()
{
    const std::optional<QString> text = storage::readTextFile(storage::subpath::HandheldFolderFile);
    if (!text)
        return std::nullopt;
    const qsizetype open = text->indexOf(u'"');
    const qsizetype close = open < 0 ? -1 : text->indexOf(u'"', open + 1);
    if (close < 0)
        return std::nullopt;
    const QString folder = text->mid(open + 1, close - open - 1);
    // An empty pair of quotes fails here too, as an empty path is not absolute.
    if (!QDir::isAbsolutePath(folder) || folder.contains(u'\\'))
        return std::nullopt;
    return folder;
}

bool writeSyncFolder(const QString &folder)
{
    return storage::writeTextFile(storage::subpath::HandheldFolderFile,
                                  u'"' + folder + u'"' + storage::LineEnd.toString());
}

std::optional<QString> subfolder(const QString &folder, QStringView name)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    // The first entry that matches decides: if it is a link, the search ends without a value.
    for (const QFileInfo &entry : entries)
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entry.isSymLink() ? std::nullopt : std::optional(entry.filePath());
    return std::nullopt;
}

std::optional<QString> handheldFilePath(const QString &syncFolder, QStringView subfolderName, QStringView name)
{
    const std::optional<QString> folder = subfolder(syncFolder, subfolderName);
    if (!folder)
        return std::nullopt;
    QString path = QDir(*folder).filePath(name.toString());
    // The System filter brings in links whose target is gone, so that writeHandheldFile can refuse
    // them. With several spellings present, the last one listed is taken.
    for (const QFileInfo &entry : QDir(*folder).entryInfoList(QDir::Files | QDir::System | QDir::Hidden))
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0)
            path = entry.filePath();
    return path;
}

bool writeHandheldFile(const QString &syncFolder, QStringView subfolderName, QStringView name,
                       const QByteArray &bytes)
{
    const std::optional<QString> path = handheldFilePath(syncFolder, subfolderName, name);
    if (!path || QFileInfo(*path).isSymLink())
        return false;
    return storage::replaceFile(*path, bytes);
}

} // namespace exchange
