#pragma once

#include "storage/DamagedFile.h"
#include "storage/FileWrite.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace storage {

// The whole text of a Windows-1252 file; no value when it cannot be read, or
// when it holds more than `bound` allows: it is then refused as damaged.
std::optional<QString> readTextFile(QStringView subPath, FileBound bound = ListFileBound);

// Writes the file anew through a temporary file in the same folder that then
// replaces it, so a failed write leaves the old file whole. True on success;
// a text with a character Windows-1252 lacks is refused, nothing written.
// In a save, the file is held and written when the save commits.
bool writeTextFile(QStringView subPath, QStringView text);

// Every line of a text file ends with carriage return and line feed.
inline constexpr QStringView LineEnd = u"\r\n";

} // namespace storage
