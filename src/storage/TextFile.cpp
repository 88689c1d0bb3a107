/*
 * Reads and writes whole Windows-1252 text files. A read takes the bytes held for the path if
 * there are some, with no bound applied, and otherwise the disk file, checked for size and line
 * count before it is decoded. A write encodes the text, then hands it to replaceFiles.
 */
#include "storage/TextFile.h"

#include "storage/DataPath.h"
#include "storage/SaveUndo.h"
#include "storage/Windows1252.h"

#include <QFile>

#include <algorithm>

namespace storage {

namespace {

// Line ends: CR LF, or CR or LF alone; a last line without its end counts.
qsizetype lineCount(QByteArrayView bytes)
{
    // A CR LF pair counts once, by its LF; the loop adds each CR with no LF after it. "a\r\nb\rc"
    // gives 1 + 1 + 1 for the open last line: 3.
    const qsizetype feeds = std::count(bytes.begin(), bytes.end(), '\n');
    qsizetype lone = 0;
    for (qsizetype i = bytes.indexOf('\r'); i >= 0; i = bytes.indexOf('\r', i + 1))
        lone += i + 1 == bytes.size() || bytes[i + 1] != '\n';
    const bool openLast = !bytes.isEmpty() && bytes.back() != '\n' && bytes.back() != '\r';
    return feeds + lone + (openLast ? 1 : 0);
}

} // namespace

std::optional<QString> readTextFile(QStringView subPath, FileBound bound)
{
    const QString path = dataPath(subPath);
    if (const QByteArray *held = heldFile(path))
        return fromWindows1252(*held);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Checked before readAll, so that an oversized file is not loaded into memory.
    if (file.size() > bound.bytes) {
        refuseAsDamaged(path);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (lineCount(bytes) > bound.lines) {
        refuseAsDamaged(path);
        return std::nullopt;
    }
    return fromWindows1252(bytes);
}

bool writeTextFile(QStringView subPath, QStringView text)
{
    const std::optional<QByteArray> bytes = exactWindows1252(text);
    return bytes && replaceFiles({{dataPath(subPath), *bytes}});
}

} // namespace storage
