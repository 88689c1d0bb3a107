#pragma once

#include <QStringList>
#include <QStringView>

#include <optional>

namespace storage {

// A line file holds one text per line, unquoted. No value when the file
// cannot be read or is refused as damaged (more lines or bytes than any
// list holds); a last line without its line end still counts.
std::optional<QStringList> readLineFile(QStringView subPath);
// The writers refuse a line with a character Windows-1252 lacks.
bool writeLineFile(QStringView subPath, const QStringList &lines);
// Adds one line at the end, in place (a file that grows line after line is
// not rewritten each time); in a save, with the save's other writes.
bool appendLine(QStringView subPath, const QString &line);

} // namespace storage
