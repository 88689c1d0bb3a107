#pragma once

#include "storage/FailedCall.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct archive;

namespace exchange {

// One entry of a zip read in order: its path as stored ("/" separators,
// UTF-8), and whether it is a folder, a regular file or anything else (a
// link, a device), which a restore refuses.
struct ZipEntry {
    enum Kind { File, Folder, Other };
    QString path;
    Kind kind = Other;
    qint64 declaredSize = -1; // -1 when the archive does not say
};

// An entry as a zip's central directory lists it, the list that unzip and
// a restore go by.
struct ZipListed {
    QString path;
    qint64 size = 0; // once decompressed
    quint32 crc = 0;
};

// The central directory of the zip file, in order; nothing when it cannot
// be read whole, `unread` (when given) then the read the system refused
// where that is why, none where the file holds no whole directory.
std::optional<std::vector<ZipListed>> centralDirectory(const QString &path,
                                                       std::optional<storage::FailedCall> *unread = nullptr);

// Where a reader takes a zip's bytes from when not from a whole file: in
// order, as they come (a file still being written).
class ZipSource {
public:
    virtual ~ZipSource() = default;
    // The next bytes; 0 at the end, -1 when they cannot be read, errno then
    // the system's error, or 0 where the bytes are not there.
    virtual qint64 next(const char *&bytes) = 0;
};

// Reads a zip entry by entry: a file, through its central directory, or the
// bytes of a source as they come, through the entries' own headers. Every
// damage libarchive finds (a bad CRC, a truncated member) is an error,
// warnings included. A read the system refused (a medium gone, its read
// error) is an error of its own, `unread`: the reader reads the bytes itself,
// since libarchive says a read that failed under an entry's data as that
// entry cut short. The errors of both classes are French, as the user reads
// them.
class ZipReader {
public:
    explicit ZipReader(const QString &path);
    // `path` is the file the source reads, named where a read fails.
    ZipReader(ZipSource &source, const QString &path);
    ~ZipReader();
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    enum Step { Entry, End, Failed };
    Step next(ZipEntry &entry);
    // The next bytes of the current entry into `chunk`; false on an error,
    // true with an empty chunk at its end.
    bool read(QByteArray &chunk);
    const QString &error() const { return m_error; }
    // The read the system refused, where that is what failed; none where
    // the archive itself was found wrong.
    const std::optional<storage::FailedCall> &unread() const { return m_unread; }

private:
    bool fail();
    // A read of the file or the source failed with `error` (0: its bytes
    // are not there).
    void readFailed(int error);

    archive *m_archive = nullptr;
    QString m_path;
    int m_file = -1;               // the file read, or
    ZipSource *m_source = nullptr; // the source read
    QByteArray m_block;            // the file's bytes last read
    std::optional<storage::FailedCall> m_unread;
    QString m_error;
};

// Writes a zip file entry by entry, names in UTF-8; `written`, when given,
// hears the file's length each time bytes have gone into it. Each write to
// the file may be failed by storage's WriteFaultScope. A failure keeps the
// system's error it met, which the caller words with the place it knows.
class ZipWriter {
public:
    explicit ZipWriter(const QString &path, std::function<void(qint64 length)> written = {});
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    bool addFolder(const QString &path);
    // Starts a file of `size` bytes, to be given through `write`.
    bool startFile(const QString &path, qint64 size, qint64 modified);
    bool write(const char *data, qint64 size);
    // Ends the archive; true only when everything went out.
    bool close();
    // The system's error of the first failure; 0 when the library failed
    // on its own (or nothing failed).
    int systemError() const { return m_error.value_or(0); }

private:
    bool fail();

    archive *m_archive = nullptr;
    std::optional<int> m_error;
    int m_file = -1;
    qint64 m_length = 0;
    std::function<void(qint64)> m_written;
};

} // namespace exchange
