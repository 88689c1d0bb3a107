/*
 * Reads and writes zip archives through libarchive, and parses a zip's central directory by
 * itself. A ZipReader is driven by next, then read until an empty chunk, and so on to End; a
 * ZipWriter by addFolder, or startFile followed by write, and finally close. Constructors throw
 * nothing of their own on a failed open: they record the error, and the later steps then fail. In
 * both classes the bytes pass through callbacks that receive the object as their data pointer, and
 * the first error recorded is the one kept.
 */
#include "exchange/ZipArchive.h"

#include "app/SystemCause.h"
#include "storage/DescriptorIo.h"
#include "storage/WriteFault.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <clocale>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace exchange {

namespace {

// 1 MiB, used both for raw reads of the file and for the decompressed chunks handed out.
constexpr qsizetype ArchiveBlockSize = 1 << 20;
// libarchive's code for an error of no kind of its own (ARCHIVE_ERRNO_MISC),
// which its header leaves to each platform's.
constexpr int UnclassifiedError = -1;

// libarchive converts names through the thread's character set: while one
// of our calls runs, the thread works in UTF-8 whatever the user's locale,
// so that every name converts (a "C" locale refuses "é").
class Utf8Names {
public:
    // When the system has no "C.UTF-8" locale, utf8() is null: the thread's locale is left as it
    // is and the destructor restores nothing.
    Utf8Names() : m_previous(utf8() ? ::uselocale(utf8()) : nullptr) {}
    ~Utf8Names()
    {
        if (m_previous)
            ::uselocale(m_previous);
    }
    // A copy would restore the previous locale a second time, possibly in the middle of another
    // call.
    Utf8Names(const Utf8Names &) = delete;
    Utf8Names &operator=(const Utf8Names &) = delete;

private:
    static locale_t utf8()
    {
        // Made once and never freed, since a thread may be using it at any moment.
        static const locale_t locale = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
        return locale;
    }
    locale_t m_previous;
};

} // namespace

namespace {

// What the library found wrong in an archive it read, in French; its own
// English texts are only read to tell the kinds of damage apart.
QString readingError(archive *a)
{
    // The error number goes first: readFailed stores the system's errno in the archive, and that
    // cause says more than the library's text.
    if (const QString system = app::systemCause(archive_errno(a), app::FileUse::Reading); !system.isEmpty())
        return system;
    const QByteArray text = archive_error_string(a);
    if (text.startsWith("Unrecognized archive format"))
        return QStringLiteral("Ce fichier n'est pas une archive de sauvegarde");
    // Without its first letter the word matches "Truncated" and "truncated" alike, readFailed's
    // "Truncated source" included.
    if (text.contains("runcated"))
        return QStringLiteral("L'archive est incomplète");
    return QStringLiteral("L'archive est endommagée");
}

} // namespace

namespace {

// Reads `width` bytes from `at`, lowest byte first: 50 4B 01 02 gives 0x02014b50. The caller must
// have checked that they lie within `bytes`. The quint8 cast keeps bytes above 0x7F from being
// sign-extended over the rest.
quint64 little(const QByteArray &bytes, qsizetype at, int width)
{
    quint64 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// The zip64 sizes of an entry whose 32-bit fields say 0xFFFFFFFF: its
// extra field 0x0001 holds them in order, the uncompressed size first.
std::optional<quint64> zip64Size(const QByteArray &extra)
{
    // Each extra field is a 2-byte id, a 2-byte length and its data. The step is at least 4, so
    // the loop ends even on fields of length 0.
    for (qsizetype at = 0; at + 4 <= extra.size();) {
        const quint64 id = little(extra, at, 2);
        const qsizetype length = qsizetype(little(extra, at + 2, 2));
        if (id == 1 && length >= 8 && at + 4 + 8 <= extra.size())
            return little(extra, at + 4, 8);
        at += 4 + length;
    }
    return std::nullopt;
}

} // namespace

// Two failures are kept apart: a refused system call fills `unread`, while content that is not a
// whole directory returns nothing and leaves `unread` alone. An archive without entries gives an
// empty list, not nothing.
std::optional<std::vector<ZipListed>> centralDirectory(const QString &path,
                                                       std::optional<storage::FailedCall> *unread)
{
    using Listed = std::optional<std::vector<ZipListed>>;
    // It takes errno as it stands, so it must run straight after the call that failed.
    const auto refused = [&]() -> Listed {
        if (unread)
            *unread = storage::FailedCall{path, errno};
        return std::nullopt;
    };
    const storage::Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0)
        return refused();
    const qint64 size = status.st_size;
    if (size < 22)
        return std::nullopt;
    // The end record, without a comment, closes the file; a zip64 one, and
    // its locator, stand before it when the directory needs them (more
    // entries than 0xFFFF, or offsets past 4 GiB), and then hold the true
    // figures.
    const qint64 tailSize = std::min<qint64>(size, 22 + 20 + 56);
    // At most 98 bytes: the 22 of the end record, the 20 of the zip64 locator and the 56 of the
    // zip64 end record.
    const std::optional<QByteArray> read = storage::readAt(file.get(), size - tailSize, tailSize);
    if (!read)
        return refused();
    const QByteArray &tail = *read;
    // Fewer bytes than asked for means the file no longer has the size fstat gave.
    if (tail.size() != tailSize)
        return std::nullopt;
    const qsizetype end = tail.size() - 22;
    // The signature must stand exactly 22 bytes before the end of the file.
    if (little(tail, end, 4) != 0x06054b50)
        return std::nullopt;
    quint64 count = little(tail, end + 10, 2);
    quint64 directorySize = little(tail, end + 12, 4);
    quint64 offset = little(tail, end + 16, 4);
    // The first test makes sure the tail is long enough for both zip64 records; a smaller archive
    // skips this block and keeps the 16- and 32-bit figures.
    if (end >= 20 + 56 && little(tail, end - 20, 4) == 0x07064b50) {
        const qsizetype zip64 = end - 20 - 56;
        if (little(tail, zip64, 4) != 0x06064b50)
            return std::nullopt;
        count = little(tail, zip64 + 32, 8);
        directorySize = little(tail, zip64 + 40, 8);
        offset = little(tail, zip64 + 48, 8);
    }
    if (offset + directorySize > quint64(size))
        return std::nullopt;
    const std::optional<QByteArray> directoryRead = storage::readAt(file.get(), qint64(offset), qint64(directorySize));
    if (!directoryRead)
        return refused();
    const QByteArray &directory = *directoryRead;
    std::vector<ZipListed> listed;
    qsizetype at = 0;
    // `count` comes from the file, so each turn checks that a whole 46-byte fixed part with its
    // signature is there; a count set too high ends in failure, not in a read past the buffer.
    for (quint64 i = 0; i < count; ++i) {
        if (at + 46 > directory.size() || little(directory, at, 4) != 0x02014b50)
            return std::nullopt;
        const qsizetype nameLength = qsizetype(little(directory, at + 28, 2));
        const qsizetype extraLength = qsizetype(little(directory, at + 30, 2));
        const qsizetype commentLength = qsizetype(little(directory, at + 32, 2));
        // The three lengths are also the file's word and are checked before the name and the extra
        // field are taken.
        if (at + 46 + nameLength + extraLength + commentLength > directory.size())
            return std::nullopt;
        ZipListed entry{QString::fromUtf8(directory.mid(at + 46, nameLength)), qint64(little(directory, at + 24, 4)),
                        quint32(little(directory, at + 16, 4))};
        // 0xFFFFFFFF in the 32-bit field means that the real size is in the zip64 extra field;
        // without that field the entry has no known size and the whole list is refused.
        if (entry.size == 0xFFFFFFFF) {
            const std::optional<quint64> wide = zip64Size(directory.mid(at + 46 + nameLength, extraLength));
            if (!wide)
                return std::nullopt;
            entry.size = qint64(*wide);
        }
        listed.push_back(std::move(entry));
        // With a name of 10 bytes and neither extra field nor comment, the next record begins 56
        // bytes further on.
        at += 46 + nameLength + extraLength + commentLength;
    }
    return listed;
}

ZipReader::ZipReader(const QString &path)
    : m_archive(archive_read_new()), m_path(path), m_block(ArchiveBlockSize, Qt::Uninitialized)
{
    const Utf8Names names;
    archive_read_support_format_zip(m_archive);
    m_file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (m_file < 0) {
        // Before fail(), which words the error from m_unread when that is set.
        readFailed(errno);
        fail();
        return;
    }
    const auto read = [](archive *, void *data, const void **bytes) -> la_ssize_t {
        auto *reader = static_cast<ZipReader *>(data);
        ssize_t got = 0;
        // A read interrupted by a signal is simply started again; 0 goes back to libarchive as the
        // end of the file.
        do
            got = ::read(reader->m_file, reader->m_block.data(), std::size_t(reader->m_block.size()));
        while (got < 0 && errno == EINTR);
        if (got < 0)
            return reader->readFailed(errno), ARCHIVE_FATAL;
        *bytes = reader->m_block.constData();
        return got;
    };
    // Skips too go by the seek: the directory tells where each entry is.
    const auto seek = [](archive *, void *data, la_int64_t offset, int whence) -> la_int64_t {
        auto *reader = static_cast<ZipReader *>(data);
        const off_t at = ::lseek(reader->m_file, offset, whence);
        if (at < 0)
            return reader->readFailed(errno), ARCHIVE_FATAL;
        return at;
    };
    // The callbacks reach the file and the block through this pointer, so it is set before the
    // archive is opened, which already reads and seeks.
    archive_read_set_callback_data(m_archive, this);
    archive_read_set_read_callback(m_archive, read);
    archive_read_set_seek_callback(m_archive, seek);
    if (archive_read_open1(m_archive) != ARCHIVE_OK)
        fail();
}

// No seek callback is set, so the entries come from their local headers in stream order. The
// source is only pointed to and must outlive the reader; m_file stays -1 and the destructor closes
// no descriptor.
ZipReader::ZipReader(ZipSource &source, const QString &path)
    : m_archive(archive_read_new()), m_path(path), m_source(&source)
{
    const Utf8Names names;
    archive_read_support_format_zip_streamable(m_archive);
    const auto read = [](archive *, void *data, const void **bytes) -> la_ssize_t {
        auto *reader = static_cast<ZipReader *>(data);
        const char *next = nullptr;
        const qint64 count = reader->m_source->next(next);
        if (count < 0)
            return reader->readFailed(errno), ARCHIVE_FATAL;
        *bytes = next;
        return la_ssize_t(count);
    };
    if (archive_read_open(m_archive, this, nullptr, read, nullptr) != ARCHIVE_OK)
        fail();
}

ZipReader::~ZipReader()
{
    archive_read_free(m_archive);
    if (m_file >= 0)
        ::close(m_file);
}

void ZipReader::readFailed(int error)
{
    // Only the first system error is kept; a 0 from a source leaves m_unread empty, and the
    // failure is then reported as one of the archive.
    if (error != 0 && !m_unread)
        m_unread = storage::FailedCall{m_path, error};
    archive_set_error(m_archive, error != 0 ? error : UnclassifiedError,
                      error != 0 ? "Read error" : "Truncated source");
}

// Keeps the first message and returns false so that callers can return it directly. A refused read
// takes precedence over whatever libarchive made of it.
bool ZipReader::fail()
{
    if (m_error.isEmpty())
        m_error = m_unread ? app::unreadMediumText(*m_unread) : readingError(m_archive);
    return false;
}

// May be called before the current entry is read to its end: libarchive skips what is left of it.
ZipReader::Step ZipReader::next(ZipEntry &entry)
{
    const Utf8Names names;
    if (!m_error.isEmpty())
        return Failed;
    archive_entry *header = nullptr;
    const int status = archive_read_next_header(m_archive, &header);
    if (status == ARCHIVE_EOF)
        return End;
    if (status != ARCHIVE_OK)
        return fail(), Failed;
    const char *name = archive_entry_pathname_utf8(header);
    entry.path = name ? QString::fromUtf8(name) : QString();
    const mode_t type = archive_entry_filetype(header);
    // The hard link test comes first because such an entry can also carry the type of a regular
    // file.
    entry.kind = archive_entry_hardlink(header) ? ZipEntry::Other
                 : type == AE_IFREG             ? ZipEntry::File
                 : type == AE_IFDIR             ? ZipEntry::Folder
                                                : ZipEntry::Other;
    entry.declaredSize = archive_entry_size_is_set(header) ? archive_entry_size(header) : -1;
    return Entry;
}

bool ZipReader::read(QByteArray &chunk)
{
    const Utf8Names names;
    chunk.resize(ArchiveBlockSize);
    // Returns 0 at the end of the entry, which leaves the chunk empty; a short count just shrinks
    // it.
    const la_ssize_t count = archive_read_data(m_archive, chunk.data(), chunk.size());
    if (count < 0)
        return chunk.clear(), fail();
    chunk.resize(count);
    return true;
}

ZipWriter::ZipWriter(const QString &path, std::function<void(qint64)> written)
    : m_archive(archive_write_new()), m_written(std::move(written))
{
    const Utf8Names names;
    archive_write_set_format_zip(m_archive);
    m_file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_file < 0) {
        // fail() takes its number from the archive, so errno is stored there first.
        archive_set_error(m_archive, errno, "cannot open");
        fail();
        return;
    }
    // Every byte straight to the file, its new length told.
    const auto write = [](archive *a, void *data, const void *bytes, size_t size) -> la_ssize_t {
        auto *writer = static_cast<ZipWriter *>(data);
        if (!storage::writeMayProceed()) {
            archive_set_error(a, errno, "cannot write");
            return -1;
        }
        // The system may take part of a block: if 600 of 1000 bytes go out, the next turn offers
        // the 400 from position 600.
        for (size_t done = 0; done < size;) {
            const ssize_t count = ::write(writer->m_file, static_cast<const char *>(bytes) + done, size - done);
            if (count < 0 && errno == EINTR)
                continue;
            // A write that takes nothing counts as EIO, otherwise the loop could turn forever.
            if (count <= 0) {
                archive_set_error(a, count < 0 ? errno : EIO, "cannot write");
                return -1;
            }
            done += size_t(count);
            writer->m_length += count;
        }
        if (writer->m_written)
            writer->m_written(writer->m_length);
        return la_ssize_t(size);
    };
    // The archive ends where its last entry does, not padded to a block.
    if (archive_write_set_options(m_archive, "hdrcharset=UTF-8") != ARCHIVE_OK
        || archive_write_set_bytes_in_last_block(m_archive, 1) != ARCHIVE_OK
        || archive_write_open(m_archive, this, nullptr, write, nullptr) != ARCHIVE_OK)
        fail();
}

ZipWriter::~ZipWriter()
{
    // Must come before the descriptor is closed: freeing an archive left unclosed can still make
    // libarchive write its end through the callback.
    archive_write_free(m_archive);
    if (m_file >= 0)
        ::close(m_file);
}

// Once m_error holds a value, even 0, the other methods do nothing more and return false.
bool ZipWriter::fail()
{
    if (!m_error)
        m_error = archive_errno(m_archive);
    return false;
}

namespace {

// `modified` is in seconds since 1970. Any status but ARCHIVE_OK, a warning included, counts as a
// failure; the entry is freed in both cases.
bool writeHeader(archive *a, const QString &path, mode_t type, qint64 size, qint64 modified)
{
    archive_entry *header = archive_entry_new();
    archive_entry_set_pathname_utf8(header, path.toUtf8().constData());
    archive_entry_set_filetype(header, type);
    archive_entry_set_perm(header, type == AE_IFDIR ? 0755 : 0644);
    archive_entry_set_size(header, size);
    archive_entry_set_mtime(header, modified, 0);
    const bool written = archive_write_header(a, header) == ARCHIVE_OK;
    archive_entry_free(header);
    return written;
}

} // namespace

bool ZipWriter::addFolder(const QString &path)
{
    const Utf8Names names;
    // The "/" added here marks a folder in a zip, so `path` comes without one. fail() runs only
    // when the header was tried and refused.
    return !m_error && (writeHeader(m_archive, path + u'/', AE_IFDIR, 0, 0) || fail());
}

bool ZipWriter::startFile(const QString &path, qint64 size, qint64 modified)
{
    const Utf8Names names;
    return !m_error && (writeHeader(m_archive, path, AE_IFREG, size, modified) || fail());
}

bool ZipWriter::write(const char *data, qint64 size)
{
    const Utf8Names names;
    // libarchive takes no more than the size given to startFile, so bytes beyond it come back as a
    // short count and fail.
    return !m_error && (archive_write_data(m_archive, data, size) == size || fail());
}

bool ZipWriter::close()
{
    const Utf8Names names;
    if (m_error)
        return false;
    // This writes the central directory through the callback, so the descriptor must still be
    // open.
    if (archive_write_close(m_archive) != ARCHIVE_OK)
        return fail();
    // m_file is cleared first, so the destructor does not close the same number again, whatever
    // ::close returns.
    const int file = std::exchange(m_file, -1);
    // Some file systems report a failed write only at closing, so the archive counts as written
    // only after this succeeds.
    if (::close(file) != 0) {
        archive_set_error(m_archive, errno, "cannot close");
        return fail();
    }
    return true;
}

} // namespace exchange
