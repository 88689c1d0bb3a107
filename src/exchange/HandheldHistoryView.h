#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace exchange {

// The handheld folder whose Histo/Histo.txt the history viewer shows: the
// one the export found and remembered, else ORVAMobile in the user's
// documents folder.
QString historyViewerFolder();

// The seven columns of each dated line of a general history file: entry
// number, date (trimmed), parcel name, kind word, description, operation
// number, last number; nothing when the file is missing, unreadable or not
// a regular file.
std::vector<QStringList> readHandheldHistory(const QString &path);

} // namespace exchange
