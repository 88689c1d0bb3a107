#include "FarmReset.h"

#include "ScreenBench.h"

#include "storage/DataPath.h"
#include "storage/DiskFlush.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace benchrun {

namespace {

constexpr qsizetype ChunkBytes = 1 << 20;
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

// A descriptor closed when it goes.
class Descriptor {
public:
    Descriptor(const QString &path, int flags) : m_fd(::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Reads up to `buffer`'s size at `offset`; the bytes read, -1 on an error.
qsizetype readAt(int fd, QByteArray &buffer, qint64 offset)
{
    qsizetype got = 0;
    while (got < buffer.size()) {
        const ssize_t n = ::pread(fd, buffer.data() + got, std::size_t(buffer.size() - got), offset + got);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

bool writeAt(int fd, const char *bytes, qsizetype size, qint64 offset)
{
    for (qsizetype done = 0; done < size;) {
        const ssize_t n = ::pwrite(fd, bytes + done, std::size_t(size - done), offset + done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

FarmReset::FarmReset() : m_folder(storage::programFolder())
{
    if (!m_copy.isValid() || !screenbench::copyFolder(m_folder, m_copy.path()))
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
    m_kept.resize(ChunkBytes);
    m_found.resize(ChunkBytes);
}

FarmReset::~FarmReset()
{
    if (!restore())
        qFatal("The farm could not be put back");
}

bool FarmReset::restore()
{
    QSet<QString> present;
    for (const QString &inside : filesOf(m_folder)) {
        const auto kept = m_files.constFind(inside);
        if (kept == m_files.constEnd()) {
            if (!QFile::remove(m_folder + u'/' + inside))
                return false;
            continue;
        }
        present.insert(inside);
        struct stat status {};
        if (::stat(QFile::encodeName(m_folder + u'/' + inside).constData(), &status) != 0)
            return false;
        if (!unchanged(status, *kept) && !putBack(inside, *kept))
            return false;
    }
    for (auto kept = m_files.constBegin(); kept != m_files.constEnd(); ++kept)
        if (!present.contains(kept.key()) && !putBack(kept.key(), kept.value()))
            return false;
    return true;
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
    const Descriptor source(m_copy.path() + u'/' + inside, O_RDONLY);
    const Descriptor target(m_folder + u'/' + inside, O_RDWR | O_CREAT);
    if (source.fd() < 0 || target.fd() < 0)
        return false;
    for (qint64 at = 0; at < size; at += ChunkBytes) {
        const qsizetype wanted = readAt(source.fd(), m_kept, at);
        const qsizetype found = readAt(target.fd(), m_found, at);
        if (wanted < 0 || found < 0)
            return false;
        if ((wanted != found || std::memcmp(m_kept.constData(), m_found.constData(), std::size_t(wanted)) != 0)
            && !writeAt(target.fd(), m_kept.constData(), wanted, at))
            return false;
    }
    // Its kept time of change back, so that the next run's writes show.
    const timespec times[2] = {{0, UTIME_OMIT}, KeptTime};
    return ::ftruncate(target.fd(), size) == 0 && storage::flushDataToDisk(target.fd())
           && ::futimens(target.fd(), times) == 0;
}

} // namespace benchrun
