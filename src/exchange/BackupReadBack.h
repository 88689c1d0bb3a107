#pragma once

#include "exchange/ZipArchive.h"
#include "storage/FailedCall.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace exchange {

// What an entry of a backup holds, as it went in or as it reads back.
struct BackedUpEntry {
    QString path; // in the archive
    ZipEntry::Kind kind = ZipEntry::File;
    qint64 size = 0;
    quint32 crc = 0; // CRC-32 of its bytes (files)
    bool operator==(const BackedUpEntry &) const = default;
};

// The read-back of a backup, on a thread of its own while the archive is
// written: it reads the archive's file as it grows, through the file system
// (never the writer's memory), decoding every entry as libarchive checks it
// (its stored CRC and size) and noting its own CRC-32 and size, so that the
// read-back of what is written overlaps the compression of what follows.
class BackupReadBack final : private ZipSource {
public:
    explicit BackupReadBack(const QString &archivePath);
    // Stops reading, whatever was left.
    ~BackupReadBack() override;
    BackupReadBack(const BackupReadBack &) = delete;
    BackupReadBack &operator=(const BackupReadBack &) = delete;

    // The writer's side: the archive is now `length` bytes long.
    void grew(qint64 length);
    // The writer's side: the archive is whole; what it read back once it is
    // read to its end, or the French fault: the archive found wrong, or the
    // read the system refused (`unread`).
    QString readToTheEnd(std::vector<BackedUpEntry> &entries);
    const std::optional<storage::FailedCall> &unread() const { return m_unread; }

private:
    qint64 next(const char *&bytes) override;
    void follow();

    QString m_path;
    int m_file = -1;
    int m_openError = 0;
    std::mutex m_lock;
    std::condition_variable m_changed;
    qint64 m_length = 0;
    bool m_whole = false;
    bool m_stopped = false;
    qint64 m_read = 0;
    QByteArray m_chunk;
    std::vector<BackedUpEntry> m_entries;
    QString m_fault;
    std::optional<storage::FailedCall> m_unread;
    std::thread m_thread;
};

} // namespace exchange
