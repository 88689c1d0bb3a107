/*
 * Removes folder trees, either in the calling thread or on threads of their own kept in one list
 * behind a mutex. Both ways open the top folder without following a link, then go down by
 * descriptors, each level unlinking its entries relative to the folder it holds open. A stop
 * request ends the walk between two entries, and the tree then counts as not removed.
 */
#include "storage/FolderRemoval.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace storage {

namespace {

bool isFolderEntry(int folder, const dirent &entry)
{
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_DIR;
    // A file system whose listing gives no kinds.
    struct stat info {};
    // A link to a folder is no folder here, so the link itself is unlinked. An entry whose stat
    // fails is tried as a plain file.
    return ::fstatat(folder, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
}

// Unlinks everything the open folder holds, then closes it; true when all
// went.
bool removeEntries(int folder, const std::stop_token &stop)
{
    // Once this succeeds the listing owns the descriptor, and closedir closes both.
    DIR *listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return false;
    }
    bool whole = true;
    while (const dirent *entry = ::readdir(listing)) {
        if (stop.stop_requested()) {
            whole = false;
            break;
        }
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        bool removed = false;
        if (isFolderEntry(folder, *entry)) {
            const int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // The inner call closes its descriptor whatever its result; rmdir comes last, as it
            // needs an empty folder.
            removed = inner >= 0 && removeEntries(inner, stop) && ::unlinkat(folder, name, AT_REMOVEDIR) == 0;
        } else {
            removed = ::unlinkat(folder, name, 0) == 0;
        }
        // One entry that stays does not end the walk: the others still go.
        whole = whole && removed;
    }
    ::closedir(listing);
    return whole;
}

bool removeTree(const std::string &path, const std::stop_token &stop)
{
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // A folder already gone counts as removed.
    if (folder < 0)
        return errno == ENOENT;
    return removeEntries(folder, stop) && ::rmdir(path.c_str()) == 0;
}

// The removals under way; at the program's end each is told to stop, then
// waited for.
struct Removals {
    std::mutex lock;
    std::vector<std::jthread> threads;
};

Removals &removals()
{
    static Removals value;
    return value;
}

} // namespace

bool removeFolderTree(const QString &path)
{
    return removeTree(QFile::encodeName(path).toStdString(), {});
}

void removeFolderTreeLater(const QString &path)
{
    std::string target = QFile::encodeName(path).toStdString();
    Removals &all = removals();
    const std::lock_guard guard(all.lock);
    try {
        all.threads.emplace_back([target](const std::stop_token &stop) { removeTree(target, stop); });
    } catch (const std::system_error &) {
        // No thread to be had: removed here and now.
        removeTree(target, {});
    }
}

void waitForFolderRemovals()
{
    std::vector<std::jthread> running;
    {
        const std::lock_guard guard(removals().lock);
        // Swapped out under the lock and joined outside it, so that new removals can start
        // meanwhile.
        running.swap(removals().threads);
    }
    for (std::jthread &thread : running)
        thread.join();
}

} // namespace storage
