#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace exchange {

// The documents folder whose ORVAMobile/Histo/Histo.txt the history viewer
// shows: the user's documents folder unless set otherwise.
QString historyViewerFolder();
void setHistoryViewerFolder(const QString &folder);

// The seven columns of each dated line of a general history file: entry
// number, date (trimmed), parcel name, kind word, description, operation
// number, last number; nothing when the file is missing, unreadable or not
// a regular file.
std::vector<QStringList> readHandheldHistory(const QString &path);

} // namespace exchange
