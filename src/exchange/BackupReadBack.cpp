/*
 * Reads a growing archive back on a second thread and notes a size and a CRC-32 for each entry.
 * The writer's side announces the length reached through grew, which wakes next; next hands the
 * bytes to the ZipReader that follow drives. One lock guards the length and the two end flags,
 * while the read position, the entries and the fault belong to the reading thread until it is
 * joined.
 */
#include "exchange/BackupReadBack.h"

#include "app/SystemCause.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

namespace exchange {

namespace {

constexpr qsizetype ReadSize = 1 << 20;

} // namespace

// The thread starts in the last initialiser, m_thread being the last member declared, so follow
// finds the other members ready. The open's errno is kept at once, because errno has its own value
// in each thread.
BackupReadBack::BackupReadBack(const QString &archivePath)
    : m_path(archivePath), m_file(::open(QFile::encodeName(archivePath).constData(), O_RDONLY | O_CLOEXEC)),
      m_openError(m_file < 0 ? errno : 0), m_chunk(ReadSize, Qt::Uninitialized), m_thread([this] { follow(); })
{
}

BackupReadBack::~BackupReadBack()
{
    {
        const std::lock_guard lock(m_lock);
        m_stopped = true;
    }
    m_changed.notify_all();
    // Not joinable once readToTheEnd has run. The file is closed only after the thread that reads
    // it has ended.
    if (m_thread.joinable())
        m_thread.join();
    if (m_file >= 0)
        ::close(m_file);
}

void BackupReadBack::grew(qint64 length)
{
    {
        const std::lock_guard lock(m_lock);
        m_length = length;
    }
    m_changed.notify_all();
}

QString BackupReadBack::readToTheEnd(std::vector<BackedUpEntry> &entries)
{
    {
        const std::lock_guard lock(m_lock);
        m_whole = true;
    }
    m_changed.notify_all();
    // After the join the entries and the fault need no lock. A second call would join a finished
    // thread and throw.
    m_thread.join();
    entries = std::move(m_entries);
    return m_fault;
}

// The next bytes on the disk past those read, once the writer has put them
// there; the end once it said the archive is whole and all of it is read.
qint64 BackupReadBack::next(const char *&bytes)
{
    qint64 available = 0;
    {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [&] { return m_stopped || m_whole || m_length > m_read; });
        if (m_stopped) {
            errno = 0;
            return -1;
        }
        // With 3 MiB announced and 1 MiB read, 2 MiB are available and one call takes at most 1
        // MiB of them.
        available = m_length - m_read;
    }
    if (available == 0)
        return 0;
    ssize_t count = 0;
    do
        count = ::pread(m_file, m_chunk.data(), std::size_t(std::min<qint64>(available, m_chunk.size())), m_read);
    while (count < 0 && errno == EINTR);
    // None where the writer told there were some: the file was cut since.
    if (count == 0)
        errno = 0;
    // An errno of 0 marks an end that no system call refused.
    if (count <= 0)
        return -1;
    m_read += count;
    bytes = m_chunk.constData();
    return count;
}

void BackupReadBack::follow()
{
    if (m_file < 0) {
        m_unread = storage::FailedCall{m_path, m_openError};
        m_fault = app::unreadMediumText(*m_unread);
        return;
    }
    ZipReader reader(*this, m_path);
    const auto failed = [&] {
        m_fault = reader.error();
        m_unread = reader.unread();
    };
    ZipEntry entry;
    QByteArray data;
    for (;;) {
        const ZipReader::Step step = reader.next(entry);
        if (step == ZipReader::End)
            return;
        if (step == ZipReader::Failed)
            return failed();
        BackedUpEntry read{entry.path, entry.kind};
        uLong crc = crc32_z(0, nullptr, 0);
        // An empty block ends the entry; it adds nothing to the CRC or the size.
        do {
            if (!reader.read(data))
                return failed();
            crc = crc32_z(crc, reinterpret_cast<const Bytef *>(data.constData()), std::size_t(data.size()));
            read.size += data.size();
        } while (!data.isEmpty());
        read.crc = quint32(crc);
        m_entries.push_back(std::move(read));
    }
}

} // namespace exchange
