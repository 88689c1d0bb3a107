#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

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

// Reads a zip file entry by entry. Every damage libarchive finds (a bad
// CRC, a truncated member) is an error, warnings included. The errors of
// both classes are French, as the user reads them.
class ZipReader {
public:
    explicit ZipReader(const QString &path);
    ~ZipReader();
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    enum Step { Entry, End, Failed };
    Step next(ZipEntry &entry);
    // The next bytes of the current entry into `chunk`; false on an error,
    // true with an empty chunk at its end.
    bool read(QByteArray &chunk);
    const QString &error() const { return m_error; }

private:
    bool fail();

    archive *m_archive = nullptr;
    QString m_error;
};

// Writes a zip file entry by entry, names in UTF-8.
class ZipWriter {
public:
    explicit ZipWriter(const QString &path);
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    bool addFolder(const QString &path);
    // Starts a file of `size` bytes, to be given through `write`.
    bool startFile(const QString &path, qint64 size, qint64 modified);
    bool write(const char *data, qint64 size);
    // Ends the archive; true only when everything went out.
    bool close();
    const QString &error() const { return m_error; }

private:
    bool fail();

    archive *m_archive = nullptr;
    QString m_error;
};

} // namespace exchange
