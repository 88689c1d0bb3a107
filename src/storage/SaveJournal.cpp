#include "storage/SaveJournal.h"

#include "storage/DataPath.h"
#include "storage/DiskFlush.h"
#include "storage/FolderRemoval.h"
#include "storage/WriteFault.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace storage {

namespace {

constexpr QByteArrayView Header = "Orvalandrie 3 : enregistrement en cours 1\n";
// Each entry: its length, a checksum, then the entry.
constexpr int FrameHead = 6;

enum class Kind : quint8 { Slots = 1, File = 2, Moved = 3 };

// Paths in the program folder are kept relative to it, so that a folder
// moved before the next start is still put back.
QString storedPath(const QString &path)
{
    const QString prefix = programFolder() + u'/';
    return !path.isEmpty() && path.startsWith(prefix) ? QStringLiteral("@/") + path.mid(prefix.size()) : path;
}

QString livePath(const QString &stored)
{
    return stored.startsWith(u"@/") ? programFolder() + u'/' + stored.mid(2) : stored;
}

QByteArray encoded(const UndoEntry &entry)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    if (const auto *kept = std::get_if<KeptSlots>(&entry))
        out << quint8(Kind::Slots) << storedPath(kept->path) << kept->offset << kept->oldSize << kept->bytes;
    else if (const auto *file = std::get_if<KeptFile>(&entry))
        out << quint8(Kind::File) << storedPath(file->path) << storedPath(file->keptPath);
    else if (const auto *moved = std::get_if<MovedEntry>(&entry))
        out << quint8(Kind::Moved) << storedPath(moved->from) << storedPath(moved->to);
    QByteArray frame;
    QDataStream head(&frame, QIODevice::WriteOnly);
    head << quint32(payload.size()) << qChecksum(payload);
    return frame + payload;
}

std::optional<UndoEntry> decoded(QByteArrayView payload)
{
    QDataStream in(payload.toByteArray());
    in.setVersion(QDataStream::Qt_6_0);
    quint8 kind = 0;
    in >> kind;
    UndoEntry entry;
    QString first, second;
    switch (Kind(kind)) {
    case Kind::Slots: {
        KeptSlots kept;
        in >> first >> kept.offset >> kept.oldSize >> kept.bytes;
        kept.path = livePath(first);
        entry = std::move(kept);
        break;
    }
    case Kind::File:
        in >> first >> second;
        entry = KeptFile{livePath(first), second.isEmpty() ? QString() : livePath(second)};
        break;
    case Kind::Moved:
        in >> first >> second;
        entry = MovedEntry{livePath(first), livePath(second)};
        break;
    default: return std::nullopt;
    }
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return entry;
}

bool writeFully(int descriptor, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), std::size_t(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

// An entry itself is there, a folder or a dangling link included.
bool entryExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool renamed(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool removed(const QString &path)
{
    return !entryExists(path) || QFile::remove(path);
}

bool putBackSlots(const KeptSlots &kept)
{
    if (kept.oldSize < 0)
        return removed(kept.path);
    QFile file(kept.path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    if (!kept.bytes.isEmpty()
        && (!file.seek(kept.offset) || file.write(kept.bytes) != kept.bytes.size()))
        return false;
    return file.flush() && (file.size() <= kept.oldSize || file.resize(kept.oldSize));
}

bool putBackFile(const KeptFile &kept)
{
    if (kept.keptPath.isEmpty())
        return removed(kept.path);
    // No kept file: it already took its place again.
    return !entryExists(kept.keptPath) || renamed(kept.keptPath, kept.path);
}

bool putBackMove(const MovedEntry &moved)
{
    if (!entryExists(moved.to))
        return true;
    return !entryExists(moved.from) && renamed(moved.to, moved.from);
}

const QRegularExpression &leftoverName()
{
    static const QRegularExpression name(QStringLiteral(R"(^\..+\.(nouveau|ancien)-[A-Za-z0-9-]+$)"));
    return name;
}

} // namespace

bool putBack(const UndoEntry &entry)
{
    if (!putBackMayProceed())
        return false;
    if (const auto *kept = std::get_if<KeptSlots>(&entry))
        return putBackSlots(*kept);
    if (const auto *file = std::get_if<KeptFile>(&entry))
        return putBackFile(*file);
    return putBackMove(std::get<MovedEntry>(entry));
}

QString newContentPattern(const QFileInfo &file)
{
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".nouveau-XXXXXX");
}

QString keptContentName(const QFileInfo &file, int attempt)
{
    return file.absolutePath() + QStringLiteral("/.") + file.fileName()
           + QStringLiteral(".ancien-%1-%2").arg(::getpid()).arg(attempt);
}

void removeSaveLeftovers()
{
    const QDir root(programFolder());
    QList<QDir> folders{root};
    for (const QFileInfo &folder : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (!folder.isSymLink() && !leftoverName().match(folder.fileName()).hasMatch())
            folders.append(QDir(folder.filePath()));
    for (const QDir &folder : folders)
        for (const QFileInfo &entry :
             folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (!leftoverName().match(entry.fileName()).hasMatch())
                continue;
            if (entry.isDir() && !entry.isSymLink())
                removeFolderTree(entry.filePath());
            else
                QFile::remove(entry.filePath());
        }
}

SaveJournal::~SaveJournal()
{
    leave();
}

QString SaveJournal::path()
{
    return programFolder() + QStringLiteral("/.enregistrement-en-cours");
}

void SaveJournal::leave()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    m_end = 0;
    m_unflushed = false;
}

bool SaveJournal::append(const UndoEntry &entry)
{
    if (m_descriptor < 0) {
        // Never over a journal left behind: that one is the next start's.
        m_descriptor = ::open(QFile::encodeName(path()).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (m_descriptor < 0)
            return false;
        if (!writeFully(m_descriptor, Header)) {
            ::unlink(QFile::encodeName(path()).constData());
            leave();
            return false;
        }
        m_end = Header.size();
    }
    if (!writeFully(m_descriptor, encoded(entry))) {
        // What was cut short is not an entry.
        ::ftruncate(m_descriptor, m_end);
        return false;
    }
    m_end = ::lseek(m_descriptor, 0, SEEK_CUR);
    m_unflushed = true;
    return true;
}

bool SaveJournal::flushToDisk()
{
    if (m_descriptor < 0 || !m_unflushed)
        return true;
    m_unflushed = !flushDataToDisk(m_descriptor);
    return !m_unflushed;
}

bool SaveJournal::cutTo(qint64 end)
{
    if (m_descriptor < 0 || ::ftruncate(m_descriptor, end) != 0 || ::lseek(m_descriptor, end, SEEK_SET) != end)
        return false;
    m_end = end;
    return true;
}

bool SaveJournal::remove()
{
    if (m_descriptor < 0)
        return true;
    leave();
    return ::unlink(QFile::encodeName(path()).constData()) == 0;
}

std::optional<std::vector<SaveJournal::Recorded>> SaveJournal::openLeftBehind()
{
    leave();
    m_descriptor = ::open(QFile::encodeName(path()).constData(), O_RDWR | O_CLOEXEC);
    if (m_descriptor < 0)
        return std::nullopt;
    QFile file;
    QByteArray bytes;
    if (file.open(m_descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        bytes = file.readAll();
    std::vector<Recorded> entries;
    qint64 position = bytes.startsWith(Header) ? Header.size() : bytes.size();
    while (bytes.size() - position >= FrameHead) {
        QDataStream head(QByteArrayView(bytes).sliced(position, FrameHead).toByteArray());
        quint32 length = 0;
        quint16 checksum = 0;
        head >> length >> checksum;
        if (bytes.size() - position - FrameHead < qint64(length))
            break;
        const QByteArrayView payload = QByteArrayView(bytes).sliced(position + FrameHead, length);
        const std::optional<UndoEntry> entry = qChecksum(payload) == checksum ? decoded(payload) : std::nullopt;
        if (!entry)
            break;
        entries.push_back({position, *entry});
        position += FrameHead + length;
    }
    m_end = position;
    ::lseek(m_descriptor, position, SEEK_SET);
    return entries;
}

} // namespace storage
