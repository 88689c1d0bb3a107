#include "FarmReset.h"

#include "ScreenBench.h"

#include "storage/DataPath.h"
#include "storage/DescriptorIo.h"
#include "storage/DiskFlush.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace benchrun {

namespace {

constexpr qint64 ChunkBytes = 1 << 20;
// 1 January 2000.
constexpr timespec KeptTime{946684800, 0};

// The files of the folder by their paths inside it.
QStringList filesOf(const QString &folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next().mid(folder.size() + 1);
    return files;
}

bool unchanged(const struct stat &status, qint64 size)
{
    return status.st_size == size && status.st_mtim.tv_sec == KeptTime.tv_sec
           && status.st_mtim.tv_nsec == KeptTime.tv_nsec;
}

storage::Descriptor openFile(const QString &path, int flags)
{
    return storage::Descriptor(::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0644));
}

} // namespace

FarmReset::FarmReset()
    : m_folder(storage::programFolder()), m_aside(m_folder + QStringLiteral("-aside-XXXXXX"))
{
    if (!m_copy.isValid() || !m_aside.isValid() || !screenbench::copyFolder(m_folder, m_copy.path()))
        qFatal("The farm could not be copied");
    // Every file's time of change set well in the past: a write of a run
    // then shows in it even when it comes within the clock's tick of the copy.
    const timespec times[2] = {{0, UTIME_OMIT}, KeptTime};
    for (const QString &inside : filesOf(m_folder)) {
        const QByteArray path = QFile::encodeName(m_folder + u'/' + inside);
        struct stat status {};
        if (::utimensat(AT_FDCWD, path.constData(), times, 0) != 0 || ::stat(path.constData(), &status) != 0)
            qFatal("The farm could not be read");
        m_files.insert(inside, status.st_size);
    }
}

FarmReset::~FarmReset()
{
    if (!restore())
        qFatal("The farm could not be put back");
}

bool FarmReset::restore()
{
    QSet<QString> present;
    // The folders whose entries the reset changes: on the disk before the
    // next run flushes its own.
    storage::UnflushedChanges entries;
    for (const QString &inside : filesOf(m_folder)) {
        const auto kept = m_files.constFind(inside);
        if (kept == m_files.constEnd()) {
            if (!moveAside(inside))
                return false;
            entries.addEntryOf(m_folder + u'/' + inside);
            entries.addFolder(m_aside.path());
            continue;
        }
        present.insert(inside);
        struct stat status {};
        if (::stat(QFile::encodeName(m_folder + u'/' + inside).constData(), &status) != 0)
            return false;
        if (!unchanged(status, *kept) && !putBack(inside, *kept))
            return false;
    }
    for (auto kept = m_files.constBegin(); kept != m_files.constEnd(); ++kept) {
        if (present.contains(kept.key()))
            continue;
        if (!putBack(kept.key(), kept.value()))
            return false;
        entries.addEntryOf(m_folder + u'/' + kept.key());
    }
    return entries.flush();
}

// A file a run added leaves the folder for one beside it, emptied when the
// reset goes: deleted, its inode would be one of those the file system
// steps over for a while when it makes a file, and the next run's new files
// would pay for every file the reset removed, which no farm does.
bool FarmReset::moveAside(const QString &inside)
{
    const QString target = m_aside.path() + u'/' + QString::number(++m_movedAside);
    return std::rename(QFile::encodeName(m_folder + u'/' + inside).constData(), QFile::encodeName(target).constData())
           == 0;
}

bool FarmReset::restore(benchmark::State &state)
{
    state.PauseTiming();
    if (!restore()) {
        state.SkipWithError("the farm could not be put back");
        return false;
    }
    state.ResumeTiming();
    return true;
}

// Writes back only the chunks that differ: a save changes a few slots of
// files of many megabytes.
bool FarmReset::putBack(const QString &inside, qint64 size)
{
    const storage::Descriptor source = openFile(m_copy.path() + u'/' + inside, O_RDONLY);
    const storage::Descriptor target = openFile(m_folder + u'/' + inside, O_RDWR | O_CREAT);
    if (!source.isOpen() || !target.isOpen())
        return false;
    for (qint64 at = 0; at < size; at += ChunkBytes) {
        const std::optional<QByteArray> wanted = storage::readAt(source.get(), at, ChunkBytes);
        const std::optional<QByteArray> found = storage::readAt(target.get(), at, ChunkBytes);
        if (!wanted || !found)
            return false;
        if (*wanted != *found && !storage::writeAt(target.get(), at, *wanted))
            return false;
    }
    // Its kept time of change back, so that the next run's writes show.
    const timespec times[2] = {{0, UTIME_OMIT}, KeptTime};
    return ::ftruncate(target.get(), size) == 0 && storage::flushFileToDisk(target.get())
           && ::futimens(target.get(), times) == 0;
}

} // namespace benchrun
