/*
 * Remembers, while the program runs, which files were refused as damaged and the size and change
 * time each had then. A later check compares the file's present state with that entry, so a file
 * changed since is no longer refused.
 */
#include "storage/DamagedFile.h"

#include "storage/Notices.h"

#include <QFile>
#include <QHash>

#include <optional>
#include <sys/stat.h>

namespace storage {

namespace {

// A file as it was found: its size and last change.
struct FileState {
    qint64 size = 0;
    qint64 changed = 0; // nanoseconds
    bool operator==(const FileState &) const = default;
};

std::optional<FileState> stateOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileState{status.st_size, status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

QHash<QString, FileState> &refused()
{
    static QHash<QString, FileState> files;
    return files;
}

} // namespace

void refuseAsDamaged(const QString &path)
{
    const std::optional<FileState> state = stateOf(path);
    if (!state)
        return;
    const auto known = refused().constFind(path);
    // The same file in the same state gives no second notice; a changed one gets a new entry and a
    // new notice.
    if (known != refused().constEnd() && *known == *state)
        return;
    refused().insert(path, *state);
    if (notices().damagedFile)
        notices().damagedFile(path);
}

bool isRefusedAsDamaged(const QString &path)
{
    if (refused().isEmpty())
        return false;
    const auto known = refused().constFind(path);
    // A file that has since gone has no state to match, so it does not count as refused.
    return known != refused().constEnd() && stateOf(path) == *known;
}

} // namespace storage
