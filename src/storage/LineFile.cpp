/*
 * Reads and writes text files as lists of lines, and adds single lines at the end. Reading and
 * whole writes go through the text file functions. An append outside a save touches only the
 * file's end, while one during a save builds the full new content and hands it to holdFile.
 */
#include "storage/LineFile.h"

#include "storage/DamagedFile.h"
#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/Save.h"
#include "storage/SaveUndo.h"
#include "storage/TextFile.h"
#include "storage/Windows1252.h"

#include <QFile>

namespace storage {

// An empty file gives an empty list, which is not the same as no value.
std::optional<QStringList> readLineFile(QStringView subPath)
{
    const std::optional<QString> text = readTextFile(subPath);
    if (!text)
        return std::nullopt;
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text->size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text->at(end) != u'\r' && text->at(end) != u'\n')
            ++end;
        lines.append(text->mid(start, end - start));
        // A return followed by a line feed counts as one end, and either alone counts too. So
        // "a\n\n" gives "a" and an empty line, with nothing added after the last end.
        if (end < size && text->at(end) == u'\r')
            ++end;
        if (end < size && text->at(end) == u'\n')
            ++end;
        start = end;
    }
    return lines;
}

bool writeLineFile(QStringView subPath, const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += LineEnd;
    }
    return writeTextFile(subPath, text);
}

bool appendLine(QStringView subPath, const QString &line)
{
    // Converted before the file is touched, so a refused line leaves it unchanged.
    const std::optional<QByteArray> lineBytes = exactWindows1252(line);
    if (!lineBytes)
        return false;
    const QString path = dataPath(subPath);
    if (path.isEmpty())
        return false;
    const QByteArray lineEnd = toWindows1252(LineEnd);
    // A last line without its end would run into the new one.
    const auto after = [&](QByteArrayView before) {
        const bool open = !before.isEmpty() && !before.endsWith('\n') && !before.endsWith('\r');
        return (open ? lineEnd : QByteArray()) + *lineBytes + lineEnd;
    };
    QFile file(path);
    if (saveUnderWay()) {
        // Content already held comes before the disk's, or a second append in the same save would
        // lose the first.
        if (const QByteArray *held = heldFile(path))
            return holdFile(path, *held + after(*held));
        if (!file.exists())
            return holdFile(path, after({}));
        // The size is checked before readAll brings the whole file into memory.
        if (file.size() > ListFileBound.bytes) {
            refuseAsDamaged(path);
            return false;
        }
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        // readAll returns what it got even when it fails; without the error test, a shortened
        // content would be held as the file's own.
        return file.error() == QFileDevice::NoError && holdFile(path, bytes + after(bytes));
    }
    if (!mayChange(path))
        return false;
    const qint64 size = file.exists() ? file.size() : 0;
    QByteArray last;
    if (size > 0) {
        if (!file.open(QIODevice::ReadOnly) || !file.seek(size - 1))
            return false;
        // The last byte alone tells whether the line before was ended.
        last = file.read(1);
        file.close();
    }
    // ReadWrite keeps the existing bytes, where WriteOnly alone would truncate them, and creates a
    // missing file.
    return file.open(QIODevice::ReadWrite) && file.seek(size) && writeAll(file, after(last)) && flushAll(file);
}

} // namespace storage
