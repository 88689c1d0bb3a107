#include "storage/PowerCut.h"

#include "storage/DescriptorIo.h"
#include "storage/ProgramFolder.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace storage {

namespace {

// A file or folder, whatever names it has.
using Key = std::pair<dev_t, ino_t>;

enum class Kind { File, Folder, Link, Other };

struct Entry {
    Kind kind = Kind::Other;
    Key key;
    mode_t mode = 0;
    QByteArray linkTarget;
};
using Entries = std::map<QByteArray, Entry>;

struct Model {
    bool on = false;
    bool keepingEntries = false;
    bool keepingSizes = false;
    QByteArray root;
    Key rootKey;
    std::map<Key, QByteArray> data;
    std::map<Key, Entries> folders;
    // A descriptor of every file and folder the model knows, so that the
    // number of none goes to another file while it runs.
    std::map<Key, int> held;
};

Model &model()
{
    static Model value;
    return value;
}

// Files are flushed several at once.
std::mutex &modelInUse()
{
    static std::mutex value;
    return value;
}

Key keyOf(const struct stat &status)
{
    return {status.st_dev, status.st_ino};
}

Kind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::File;
    if (S_ISDIR(mode))
        return Kind::Folder;
    return S_ISLNK(mode) ? Kind::Link : Kind::Other;
}

QByteArray dataOf(int descriptor)
{
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return {};
    return readAt(descriptor, 0, status.st_size).value_or(QByteArray());
}

// A descriptor of its own on what `descriptor` is open on, for reading: the
// one flushed may be open for writing only.
int readableCopy(int descriptor, int flags)
{
    return ::open(("/proc/self/fd/" + QByteArray::number(descriptor)).constData(), O_RDONLY | O_CLOEXEC | flags);
}

void hold(Model &m, const Key &key, int descriptor)
{
    if (descriptor >= 0 && !m.held.try_emplace(key, descriptor).second)
        ::close(descriptor);
}

// The entries of the folder open as `folder`, as they are now, each file and
// folder among them held.
Entries listed(Model &m, int folder)
{
    Entries entries;
    const int listingDescriptor = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *listing = listingDescriptor >= 0 ? ::fdopendir(listingDescriptor) : nullptr;
    if (!listing) {
        if (listingDescriptor >= 0)
            ::close(listingDescriptor);
        return entries;
    }
    while (const dirent *found = ::readdir(listing)) {
        const QByteArray name = found->d_name;
        struct stat status {};
        if (name == "." || name == ".." || ::fstatat(folder, found->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        Entry entry{kindOf(status.st_mode), keyOf(status), mode_t(status.st_mode & 07777), {}};
        if (entry.kind == Kind::Link) {
            char target[PATH_MAX];
            const ssize_t length = ::readlinkat(folder, found->d_name, target, sizeof target);
            entry.linkTarget = QByteArray(target, std::max<ssize_t>(length, 0));
        } else if (entry.kind != Kind::Other && !m.held.contains(entry.key)) {
            hold(m, entry.key,
                 ::openat(folder, found->d_name,
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC
                              | (entry.kind == Kind::Folder ? O_DIRECTORY : 0)));
            // What cannot be read cannot be told: the cut leaves it as it is.
            if (!m.held.contains(entry.key))
                entry.kind = Kind::Other;
        }
        entries.emplace(name, std::move(entry));
    }
    ::closedir(listing);
    return entries;
}

// The folder and everything under it, taken as what the disk holds.
void take(Model &m, int folder, const Key &key)
{
    Entries entries = listed(m, folder);
    for (const auto &[name, entry] : entries) {
        const auto held = m.held.find(entry.key);
        if (held == m.held.end())
            continue;
        if (entry.kind == Kind::File)
            m.data.try_emplace(entry.key, dataOf(held->second));
        else if (entry.kind == Kind::Folder && !m.folders.contains(entry.key))
            take(m, held->second, entry.key);
    }
    m.folders[key] = std::move(entries);
}

// Every folder under the one open as `folder` takes the entries it has now,
// as a file system that keeps them all holds them; the files keep the data
// of their last flush.
void keepEveryEntry(Model &m, int folder, const Key &key)
{
    Entries entries = listed(m, folder);
    for (const auto &[name, entry] : entries)
        if (const auto held = m.held.find(entry.key); entry.kind == Kind::Folder && held != m.held.end())
            keepEveryEntry(m, held->second, entry.key);
    m.folders[key] = std::move(entries);
}

// What the disk holds under the folder `key`, by path; a folder met twice
// (moved between the flushes of two folders) only once.
void onTheDisk(const Model &m, const Key &key, const QByteArray &path, std::map<QByteArray, Entry> &found,
               std::set<Key> &seen)
{
    const auto folder = m.folders.find(key);
    if (!seen.insert(key).second || folder == m.folders.end())
        return;
    for (const auto &[name, entry] : folder->second) {
        const QByteArray inside = path + '/' + name;
        found.emplace(inside, entry);
        if (entry.kind == Kind::Folder)
            onTheDisk(m, entry.key, inside, found, seen);
    }
}

// Removes from the folder at `path`, and from the folders kept in it, what
// the disk does not hold there.
void removeWhatIsNotOnTheDisk(const QByteArray &path, const std::map<QByteArray, Entry> &onDisk)
{
    std::vector<QByteArray> names;
    if (DIR *listing = ::opendir(path.constData())) {
        while (const dirent *found = ::readdir(listing))
            if (std::strcmp(found->d_name, ".") != 0 && std::strcmp(found->d_name, "..") != 0)
                names.emplace_back(found->d_name);
        ::closedir(listing);
    }
    for (const QByteArray &name : names) {
        const QByteArray inside = path + '/' + name;
        struct stat status {};
        if (::lstat(inside.constData(), &status) != 0)
            continue;
        const Kind kind = kindOf(status.st_mode);
        const auto kept = onDisk.find(inside);
        if (kept != onDisk.end() && kept->second.kind == kind) {
            if (kind == Kind::Folder)
                removeWhatIsNotOnTheDisk(inside, onDisk);
        } else if (kind == Kind::Folder) {
            removeWhatIsNotOnTheDisk(inside, {});
            ::rmdir(inside.constData());
        } else {
            ::unlink(inside.constData());
        }
    }
}

void forget(Model &m)
{
    for (const auto &[key, descriptor] : m.held)
        ::close(descriptor);
    m = {};
}

} // namespace

void beginPowerCutModel(bool keepingEntries, bool keepingSizes)
{
    const std::lock_guard lock(modelInUse());
    Model &m = model();
    forget(m);
    m.keepingEntries = keepingEntries;
    m.keepingSizes = keepingSizes;
    m.root = QFile::encodeName(programFolder());
    const int root = ::open(m.root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status {};
    if (root < 0 || ::fstat(root, &status) != 0) {
        if (root >= 0)
            ::close(root);
        return;
    }
    m.on = true;
    m.rootKey = keyOf(status);
    hold(m, m.rootKey, root);
    take(m, root, m.rootKey);
}

void endPowerCutModel()
{
    const std::lock_guard lock(modelInUse());
    forget(model());
}

void heardFileFlush(int descriptor)
{
    const std::lock_guard lock(modelInUse());
    Model &m = model();
    struct stat status {};
    if (!m.on || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return;
    const int readable = readableCopy(descriptor, 0);
    if (readable < 0)
        return;
    m.data[keyOf(status)] = dataOf(readable);
    hold(m, keyOf(status), readable);
}

void heardFolderFlush(int descriptor)
{
    const std::lock_guard lock(modelInUse());
    Model &m = model();
    struct stat status {};
    if (!m.on || ::fstat(descriptor, &status) != 0 || !S_ISDIR(status.st_mode))
        return;
    m.folders[keyOf(status)] = listed(m, descriptor);
    if (!m.held.contains(keyOf(status)))
        hold(m, keyOf(status), readableCopy(descriptor, O_DIRECTORY));
}

void cutPower()
{
    const std::lock_guard lock(modelInUse());
    Model &m = model();
    if (!m.on)
        return;
    if (m.keepingEntries)
        keepEveryEntry(m, m.held.at(m.rootKey), m.rootKey);
    std::map<QByteArray, Entry> onDisk;
    std::set<Key> seen;
    onTheDisk(m, m.rootKey, m.root, onDisk, seen);
    removeWhatIsNotOnTheDisk(m.root, onDisk);
    // Parents come before what they hold. A file of several names gets its
    // first one, then links.
    std::map<Key, QByteArray> made;
    for (const auto &[path, entry] : onDisk) {
        const char *name = path.constData();
        switch (entry.kind) {
        case Kind::Folder: ::mkdir(name, entry.mode); break;
        case Kind::Link:
            ::unlink(name);
            ::symlink(entry.linkTarget.constData(), name);
            break;
        case Kind::Other: break;
        case Kind::File: {
            ::unlink(name);
            if (const auto first = made.find(entry.key); first != made.end()) {
                ::link(first->second.constData(), name);
                break;
            }
            const Descriptor file(::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, entry.mode));
            const auto data = m.data.find(entry.key);
            QByteArray bytes = data != m.data.end() ? data->second : QByteArray();
            struct stat now {};
            if (const auto held = m.held.find(entry.key);
                m.keepingSizes && held != m.held.end() && ::fstat(held->second, &now) == 0)
                bytes.resize(now.st_size, '\0');
            if (file.isOpen())
                writeAt(file.get(), 0, bytes);
            made.emplace(entry.key, path);
            break;
        }
        }
    }
    forget(m);
}

} // namespace storage
