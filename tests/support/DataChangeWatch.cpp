#include "support/DataChangeWatch.h"

#include "storage/Save.h"
#include "storage/SaveUndo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr unsigned Changes =
    IN_CREATE | IN_DELETE | IN_MODIFY | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF;

} // namespace

DataChangeWatch::DataChangeWatch(const QString &programFolder)
    : m_programFolder(programFolder), m_descriptor(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (m_descriptor < 0) {
        m_changes.append(QStringLiteral("<no inotify: %1>").arg(errno));
        return;
    }
    watch({});
    m_journalThere = QFileInfo::exists(storage::saveJournalPath());
    for (const QString &entry : QDir(programFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (storage::isDataSubPath(entry))
            watch(entry);
    m_stop = ::eventfd(0, EFD_CLOEXEC);
    if (m_stop >= 0)
        m_reader = std::thread([this] { drain(); });
}

DataChangeWatch::~DataChangeWatch()
{
    if (m_reader.joinable()) {
        const uint64_t one = 1;
        if (::write(m_stop, &one, sizeof one) == ssize_t(sizeof one))
            m_reader.join();
        else
            m_reader.detach();
    }
    if (m_stop >= 0)
        ::close(m_stop);
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void DataChangeWatch::drain()
{
    pollfd waits[2] = {{m_descriptor, POLLIN, 0}, {m_stop, POLLIN, 0}};
    while (::poll(waits, 2, -1) >= 0 || errno == EINTR) {
        if (waits[1].revents != 0)
            return;
        const std::lock_guard lock(m_mutex);
        while (readQueue()) {
        }
    }
}

bool DataChangeWatch::readQueue()
{
    alignas(inotify_event) char buffer[64 * 1024];
    const ssize_t length = ::read(m_descriptor, buffer, sizeof buffer);
    if (length <= 0)
        return false;
    for (ssize_t at = 0; at < length;) {
        const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
        take(event->wd, event->mask, event->len > 0 ? QFile::decodeName(event->name) : QString());
        at += ssize_t(sizeof(inotify_event)) + event->len;
    }
    return true;
}

void DataChangeWatch::watch(const QString &subPath)
{
    const QString path = subPath.isEmpty() ? m_programFolder : m_programFolder + u'/' + subPath;
    const int folder = ::inotify_add_watch(m_descriptor, QFile::encodeName(path).constData(),
                                           subPath.isEmpty() ? IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO
                                                             : Changes | IN_ONLYDIR);
    if (folder < 0) {
        // A folder gone before its watch was set: its parent's watch reports
        // its removal.
        if (errno != ENOENT || subPath.isEmpty())
            m_changes.append(QStringLiteral("<no watch on %1: errno %2>").arg(path).arg(errno));
        return;
    }
    m_folders[folder] = subPath;
    if (subPath.isEmpty())
        return;
    // A folder moved in whole is watched with what it holds.
    for (const QString &inner : QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!inner.startsWith(u'.'))
            watch(subPath + u'/' + inner);
}

void DataChangeWatch::take(int folder, unsigned mask, const QString &name)
{
    if (mask & IN_Q_OVERFLOW) {
        m_overflowed = true;
        if (!m_changes.contains(Overflow))
            m_changes.append(Overflow.toString());
        // The journal's own coming or going may be among those lost.
        m_journalThere = QFileInfo::exists(storage::saveJournalPath());
        return;
    }
    if (mask & IN_IGNORED) {
        m_folders.erase(folder);
        return;
    }
    const auto found = m_folders.find(folder);
    if (found == m_folders.end() || name.isEmpty())
        return;
    const QString &inside = found->second;
    if (inside.isEmpty()) {
        // The program folder: the journal comes and goes with each save, and
        // the data folders themselves are created, moved and removed there.
        if (name == QFileInfo(storage::saveJournalPath()).fileName()) {
            m_journalThere = (mask & (IN_CREATE | IN_MOVED_TO)) != 0;
            return;
        }
        if (!storage::isDataSubPath(name))
            return;
        // A data folder moved away takes its watches along: they follow it
        // no more.
        if (mask & IN_MOVED_FROM) {
            for (auto watched = m_folders.begin(); watched != m_folders.end();) {
                if (watched->second == name || watched->second.startsWith(name + u'/')) {
                    ::inotify_rm_watch(m_descriptor, watched->first);
                    watched = m_folders.erase(watched);
                } else {
                    ++watched;
                }
            }
        }
    } else if (name.startsWith(u'.') || name.startsWith(u'#')) {
        // Storage's work files: kept copies, new contents, and a new content
        // still without its name (the kernel calls it "#" and its inode).
        return;
    }
    const QString subPath = inside.isEmpty() ? name : inside + u'/' + name;
    if ((mask & IN_ISDIR) && (mask & (IN_CREATE | IN_MOVED_TO)))
        watch(subPath);
    if (!m_journalThere && !storage::isLoneFile(subPath) && !m_changes.contains(subPath))
        m_changes.append(subPath);
}

QStringList DataChangeWatch::changesOutsideSaves()
{
    const std::lock_guard lock(m_mutex);
    // What the thread has not read yet, in its order.
    while (m_descriptor >= 0 && readQueue()) {
    }
    QStringList changes;
    changes.swap(m_changes);
    return changes;
}

void DataChangeWatch::takeOverflowForTest()
{
    const std::lock_guard lock(m_mutex);
    // The kernel reports it on no watch.
    take(-1, IN_Q_OVERFLOW, {});
}

bool DataChangeWatch::overflowed()
{
    const std::lock_guard lock(m_mutex);
    return m_overflowed;
}
