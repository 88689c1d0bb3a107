#include "storage/SaveJournal.h"

#include "storage/DescriptorIo.h"
#include "storage/DiskFlush.h"
#include "storage/FailedCall.h"
#include "storage/FolderIdentity.h"
#include "storage/FolderLock.h"
#include "storage/JournalAside.h"
#include "storage/JournalBytes.h"
#include "storage/ProgramFolder.h"
#include "storage/WriteFault.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

bool settingAside = false;

// What refused the journal's removal: its folder, for a refusal of the
// folder's rights or disk; the journal, for any other.
QString removalRefusedBy(int error)
{
    return error == EACCES || error == EPERM || error == EROFS ? programFolder() : SaveJournal::path();
}

} // namespace

bool entryStands(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 || errno != ENOENT;
}

WrittenBytes writtenBytes(qint64 offset, QByteArrayView bytes)
{
    WrittenBytes written{bytes.size(), {}};
    for (qint64 at = offset; at < offset + bytes.size();) {
        const qint64 end = std::min(pieceEnd(at), offset + bytes.size());
        written.checksums += pieceChecksum(bytes.sliced(at - offset, end - at));
        at = end;
    }
    return written;
}

QByteArray pieceChecksum(QByteArrayView piece)
{
    return QCryptographicHash::hash(piece, QCryptographicHash::Blake2b_256).first(PieceChecksumSize);
}

SaveJournal::~SaveJournal()
{
    leave();
}

QString SaveJournal::path()
{
    return programFolder() + QStringLiteral("/.enregistrement-en-cours");
}

QStringList SaveJournal::waitingPaths()
{
    QStringList places{path()};
    for (const JournalAside &aside : journalsSetAside())
        places.append(aside.path);
    return places;
}

bool SaveJournal::waits()
{
    return entryStands(path()) || !journalsSetAside().empty();
}

SettingAsideScope::SettingAsideScope()
{
    settingAside = true;
}

SettingAsideScope::~SettingAsideScope()
{
    settingAside = false;
}

void SaveJournal::leave()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    m_end = 0;
    m_flushedEnd = 0;
    m_folderFlushed = false;
    m_unflushed = false;
    m_recordedFlushedEnd = 0;
    m_recordsFlushes = false;
    m_keepsWrittenBytes = true;
    m_folderIdentity.reset();
    m_openError = 0;
    m_cutInItsHeader = false;
    m_headerTorn = false;
    m_entryTorn = false;
    m_filesOfWholeEntries.clear();
    m_readable = false;
    m_identity.reset();
}

bool SaveJournal::append(const UndoEntry &entry)
{
    const std::optional<QByteArray> frame = encodedFrame(entry);
    if (!frame || m_end + frame->size() > MaxJournalBytes)
        return false;
    if (m_descriptor < 0 && !create())
        return false;
    if (!writeMayProceed(DiskCall::JournalWrite) || !writeAt(m_descriptor, m_end, *frame)) {
        failedCall(path());
        // What was cut short is not an entry.
        if (putBackMayProceed(DiskCall::JournalWrite))
            ::ftruncate(m_descriptor, m_end);
        return false;
    }
    m_end += frame->size();
    m_unflushed = true;
    return true;
}

bool SaveJournal::mayRecord()
{
    if (m_descriptor >= 0 || m_identity)
        return true;
    if (!holdProgramFolder())
        return failedCall(programFolder(), EWOULDBLOCK);
    // Never over a journal left behind: that one is the next start's.
    if (entryStands(path()))
        return failedCall(path(), EEXIST);
    if (const std::vector<JournalAside> asides = journalsSetAside(); !settingAside && !asides.empty())
        return failedCall(asides.back().path, EEXIST);
    // The identity is made, when it must be, before the journal exists: a
    // save stopped while it is made leaves no journal, and no save waits on
    // its flushes once its journal is there.
    m_identity = currentFolderIdentity();
    return m_identity.has_value();
}

bool SaveJournal::create()
{
    if (!mayRecord())
        return false;
    const QByteArray identity = *m_identity;
    if (!writeMayProceed(DiskCall::JournalWrite))
        return failedCall(path());
    m_descriptor = ::open(QFile::encodeName(path()).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_descriptor < 0)
        return failedCall(path());
    if (!writeMayProceed(DiskCall::JournalWrite)
        || !writeAt(m_descriptor, 0, JournalHeaderText.toByteArray() + flushedField(JournalHeaderSize) + identity)) {
        failedCall(path());
        if (putBackMayProceed(DiskCall::JournalWrite))
            ::unlink(QFile::encodeName(path()).constData());
        leave();
        return false;
    }
    m_end = JournalHeaderSize;
    m_recordedFlushedEnd = JournalHeaderSize;
    m_recordsFlushes = true;
    return true;
}

bool SaveJournal::flushToDisk()
{
    if (m_descriptor < 0 || (!m_unflushed && m_folderFlushed))
        return true;
    if (!flushJournalToDisk(m_descriptor))
        return failedCall(path());
    if (!m_folderFlushed && !flushFolderToDisk(programFolder()))
        return false;
    markFlushed();
    return flushTold();
}

void SaveJournal::markFlushed()
{
    m_flushedEnd = m_end;
    m_folderFlushed = true;
    m_unflushed = false;
    noteDiskCall(DiskCall::JournalFlush);
}

bool SaveJournal::flushTold()
{
    // Said once the entries are on the disk, never before: lost in a power
    // cut, the header only says less than is there. It takes no room, and a
    // write of it that fails leaves it saying less. Its saying reaches the
    // disk before the save changes a data byte, so that a journal the disk
    // kept tells every entry acted on as flushed.
    if (!m_recordsFlushes || m_recordedFlushedEnd == m_end || !putBackMayProceed(DiskCall::JournalHeader)
        || !writeAt(m_descriptor, JournalHeaderText.size(), flushedField(m_end)))
        return true;
    if (!flushJournalToDisk(m_descriptor))
        return failedCall(path());
    m_recordedFlushedEnd = m_end;
    return true;
}

bool SaveJournal::cutTo(qint64 end)
{
    if (m_descriptor < 0)
        return false;
    // The header stops counting what goes before it goes: a header reaching
    // past the end would make the entries recorded next look damaged.
    if (m_recordsFlushes && end < m_recordedFlushedEnd) {
        if (!putBackMayProceed(DiskCall::JournalHeader) || !writeAt(m_descriptor, JournalHeaderText.size(), flushedField(end))
            || !flushJournalToDisk(m_descriptor))
            return failedCall(path());
        m_recordedFlushedEnd = end;
    }
    if (!putBackMayProceed(DiskCall::JournalWrite) || ::ftruncate(m_descriptor, end) != 0)
        return failedCall(path());
    m_end = end;
    m_flushedEnd = std::min(m_flushedEnd, end);
    m_unflushed = true;
    return true;
}

bool SaveJournal::remove()
{
    if (m_descriptor < 0)
        return true;
    if (!putBackMayProceed(DiskCall::JournalRemoved) || ::unlink(QFile::encodeName(path()).constData()) != 0) {
        const int error = errno;
        return failedCall(removalRefusedBy(error), error);
    }
    leave();
    return flushFolderToDisk(programFolder());
}

} // namespace storage
