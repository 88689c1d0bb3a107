#include "storage/LineFile.h"

#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/SaveUndo.h"
#include "storage/TextFile.h"
#include "storage/Windows1252.h"

#include <QFile>

namespace storage {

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
    const QString path = dataPath(subPath);
    const QByteArray added = toWindows1252(line) + toWindows1252(LineEnd);
    // A last line without its end would run into the new one.
    const auto endsOpen = [](QByteArrayView last) { return last != "\n" && last != "\r"; };
    if (const QByteArray *held = heldFile(path))
        return holdFile(path, *held + (!held->isEmpty() && endsOpen(held->last(1)) ? toWindows1252(LineEnd) : QByteArray())
                                  + added);
    QFile file(path);
    const qint64 size = file.exists() ? file.size() : 0;
    QByteArray bytes;
    if (size > 0) {
        if (!file.open(QIODevice::ReadOnly) || !file.seek(size - 1))
            return false;
        if (endsOpen(file.read(1)))
            bytes += toWindows1252(LineEnd);
        file.close();
    }
    bytes += added;
    // Kept before the file may be created, so that an undo removes a new one.
    if (!keepSlotsBeforeWrite(path, size, bytes.size()) || !file.open(QIODevice::ReadWrite))
        return false;
    return file.seek(size) && writeAll(file, bytes) && flushAll(file);
}

} // namespace storage
