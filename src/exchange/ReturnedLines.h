#pragma once

#include "storage/FailedCall.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace exchange {

// The handheld's returned files are outside input: a file is read only when
// it is a regular file of at most this size, and a longer line is refused.
inline constexpr qint64 MaxReturnedFileBytes = 16 * 1024 * 1024;
inline constexpr int MaxReturnedLineLength = 4000;

// The lines of a returned file: CR LF, CR or LF ends a line (writers that
// end lines with LF alone would otherwise lose every record after the
// first). A line that is valid UTF-8 decodes so, any other as Windows-1252;
// then the repair table turns the accented letters a writer sent as UTF-8
// but read as Windows-1252 back into themselves, "%20" into a blank, and
// control characters into blanks. A last line without its end counts.
QStringList returnedLines(const QByteArray &bytes);

// The repair of one decoded line (part of returnedLines).
QString repairReturnedLine(QString line);

// A line cut at its first `fields` bars: each field without its bar (empty
// when its bar is missing, as are those after it) and what follows.
struct SplitLine {
    QStringList fields; // fields[0] is field 1
    QString rest;
    QString field(int number) const { return fields.value(number - 1); }
};
SplitLine splitReturnedLine(const QString &line, int fields);

// The bytes of a returned file; no value when it is missing, not a regular
// file (a link included) or larger than MaxReturnedFileBytes, or when the
// system refused to read it, `unread` (when given) then that refusal.
std::optional<QByteArray> readReturnedFile(const QString &path, std::optional<storage::FailedCall> *unread = nullptr);

} // namespace exchange
