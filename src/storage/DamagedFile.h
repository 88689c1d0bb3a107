#pragma once

#include <QString>

#include <limits>

namespace storage {

// The most a small file holds in any real farm's data. A file beyond its
// bound is taken as damaged rather than read: reading it whole could take
// minutes and all the memory there is.
struct FileBound {
    qint64 bytes;
    qsizetype lines = std::numeric_limits<qsizetype>::max();
};

// A count, or the few counts of one line.
inline constexpr FileBound CountFileBound{64};
// A name list, a parameter line, the farm identity or any other short list:
// no list of the program holds more than 32,767 items.
inline constexpr int MaxListItems = 32767;
inline constexpr FileBound ListFileBound{4 << 20, MaxListItems};

// Takes the file as damaged: the notice is given once for it, and no save
// changes it while it stays as it was found (what it holds is not lost to a
// count read as 0 or a list read as empty).
void refuseAsDamaged(const QString &path);

// True when the file was refused as damaged and is still as it was found.
bool isRefusedAsDamaged(const QString &path);

} // namespace storage
