#include "exchange/ZipArchive.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <clocale>
#include <locale.h>
#include <sys/stat.h>

namespace exchange {

namespace {

constexpr qsizetype ChunkSize = 1 << 20;

enum class ArchiveRole { Reading, Writing };

// libarchive converts names through the thread's character set: while one
// of our calls runs, the thread works in UTF-8 whatever the user's locale,
// so that every name converts (a "C" locale refuses "é").
class Utf8Names {
public:
    Utf8Names() : m_previous(utf8() ? ::uselocale(utf8()) : nullptr) {}
    ~Utf8Names()
    {
        if (m_previous)
            ::uselocale(m_previous);
    }
    Utf8Names(const Utf8Names &) = delete;
    Utf8Names &operator=(const Utf8Names &) = delete;

private:
    static locale_t utf8()
    {
        static const locale_t locale = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
        return locale;
    }
    locale_t m_previous;
};

// The system's errors the library passes on, in the user's words; empty
// for an error of the archive itself. A missing path is the archive when
// reading, its folder when writing.
QString systemCause(int number, ArchiveRole role)
{
    switch (number) {
    case ENOENT:
    case ENOTDIR:
        return role == ArchiveRole::Reading ? QStringLiteral("Ce fichier n'existe pas")
                                            : QStringLiteral("Ce dossier n'existe pas");
    case EACCES:
    case EPERM:
        return QStringLiteral("Accès refusé");
    case EROFS:
        return QStringLiteral("Le support est protégé en écriture");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Place insuffisante sur le disque");
    case EFBIG:
        return QStringLiteral("Fichier trop gros pour ce support");
    case EIO:
        return QStringLiteral("Erreur de lecture ou d'écriture sur le support");
    case ENAMETOOLONG:
        return QStringLiteral("Nom de fichier trop long");
    default:
        return {};
    }
}

// What the library found wrong, in French; its own English texts are only
// read to tell the kinds of damage apart.
QString archiveError(archive *a, ArchiveRole role)
{
    if (const QString system = systemCause(archive_errno(a), role); !system.isEmpty())
        return system;
    const QByteArray text = archive_error_string(a);
    if (text.startsWith("Unrecognized archive format"))
        return QStringLiteral("Ce fichier n'est pas une archive de sauvegarde");
    if (text.contains("runcated"))
        return QStringLiteral("L'archive est incomplète");
    return role == ArchiveRole::Reading ? QStringLiteral("L'archive est endommagée")
                                        : QStringLiteral("Écriture de l'archive impossible");
}

} // namespace

ZipReader::ZipReader(const QString &path) : m_archive(archive_read_new())
{
    const Utf8Names names;
    archive_read_support_format_zip(m_archive);
    if (archive_read_open_filename(m_archive, QFile::encodeName(path).constData(), ChunkSize)
        != ARCHIVE_OK)
        fail();
}

ZipReader::~ZipReader()
{
    archive_read_free(m_archive);
}

bool ZipReader::fail()
{
    if (m_error.isEmpty())
        m_error = archiveError(m_archive, ArchiveRole::Reading);
    return false;
}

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
    chunk.resize(ChunkSize);
    const la_ssize_t count = archive_read_data(m_archive, chunk.data(), chunk.size());
    if (count < 0)
        return chunk.clear(), fail();
    chunk.resize(count);
    return true;
}

ZipWriter::ZipWriter(const QString &path) : m_archive(archive_write_new())
{
    const Utf8Names names;
    archive_write_set_format_zip(m_archive);
    if (archive_write_set_options(m_archive, "hdrcharset=UTF-8") != ARCHIVE_OK
        || archive_write_open_filename(m_archive, QFile::encodeName(path).constData()) != ARCHIVE_OK)
        fail();
}

ZipWriter::~ZipWriter()
{
    archive_write_free(m_archive);
}

bool ZipWriter::fail()
{
    if (m_error.isEmpty())
        m_error = archiveError(m_archive, ArchiveRole::Writing);
    return false;
}

namespace {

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
    return m_error.isEmpty() && (writeHeader(m_archive, path + u'/', AE_IFDIR, 0, 0) || fail());
}

bool ZipWriter::startFile(const QString &path, qint64 size, qint64 modified)
{
    const Utf8Names names;
    return m_error.isEmpty() && (writeHeader(m_archive, path, AE_IFREG, size, modified) || fail());
}

bool ZipWriter::write(const char *data, qint64 size)
{
    const Utf8Names names;
    return m_error.isEmpty() && (archive_write_data(m_archive, data, size) == size || fail());
}

bool ZipWriter::close()
{
    const Utf8Names names;
    return m_error.isEmpty() && (archive_write_close(m_archive) == ARCHIVE_OK || fail());
}

} // namespace exchange
