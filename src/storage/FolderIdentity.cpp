#include "storage/FolderIdentity.h"

#include "storage/DescriptorIo.h"
#include "storage/DiskFlush.h"
#include "storage/FailedCall.h"
#include "storage/FileWrite.h"
#include "storage/FolderLock.h"
#include "storage/HiddenNames.h"
#include "storage/ProgramFolder.h"
#include "storage/SaveJournal.h"
#include "storage/WriteFault.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

// The file is one line: the identity in hexadecimal, then the device and
// the inode of the folder it was made in, in decimal.
constexpr qint64 MaxIdentityFileBytes = 128;

struct FolderPlace {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FolderPlace &) const = default;
};

struct RecordedIdentity {
    QByteArray identity;
    FolderPlace madeIn;
};

std::optional<FolderPlace> programFolderPlace()
{
    struct stat status {};
    if (::stat(QFile::encodeName(programFolder()).constData(), &status) != 0)
        return std::nullopt;
    return FolderPlace{quint64(status.st_dev), quint64(status.st_ino)};
}

std::optional<quint64> decimal(const QByteArray &field)
{
    if (!std::all_of(field.cbegin(), field.cend(), [](char c) { return std::isdigit(uchar(c)); }))
        return std::nullopt;
    bool ok = false;
    const quint64 value = field.toULongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// The file's identity and place; none when it is not a plain file holding
// them, `missing` set when nothing stands there.
std::optional<RecordedIdentity> readIdentityFile(bool &missing)
{
    // Never through a link, never waiting on a pipe.
    const Descriptor file(
        ::open(QFile::encodeName(folderIdentityPath()).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    missing = !file.isOpen() && errno == ENOENT;
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_size > MaxIdentityFileBytes)
        return std::nullopt;
    const std::optional<QByteArray> bytes = readAt(file.get(), 0, MaxIdentityFileBytes);
    if (!bytes || !bytes->endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> fields = bytes->chopped(1).split(' ');
    if (fields.size() != 3 || fields[0].size() != 2 * FolderIdentitySize
        || !std::all_of(fields[0].cbegin(), fields[0].cend(), [](char c) { return std::isxdigit(uchar(c)); }))
        return std::nullopt;
    const std::optional<quint64> device = decimal(fields[1]);
    const std::optional<quint64> inode = decimal(fields[2]);
    if (!device || !inode)
        return std::nullopt;
    return RecordedIdentity{QByteArray::fromHex(fields[0]), {*device, *inode}};
}

// A new identity, its file written beside its place and flushed, renamed
// into place, and that rename flushed too. An empty folder in its place
// (nothing a save puts there) goes first; a link is replaced, never followed.
// A failure is noted as the identity's, with the system's error it met.
std::optional<QByteArray> madeIdentity(const FolderPlace &place)
{
    QByteArray identity(FolderIdentitySize, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(identity.data()),
                                          FolderIdentitySize / qsizetype(sizeof(quint32)));
    const QByteArray line =
        identity.toHex() + ' ' + QByteArray::number(place.device) + ' ' + QByteArray::number(place.inode) + '\n';
    const QString path = folderIdentityPath();
    const QByteArray encodedPath = QFile::encodeName(path);
    QTemporaryFile temporary(newContentPattern(QFileInfo(path)));
    if (!writeMayProceed(DiskCall::DataWrite) || !temporary.open() || !writeAll(temporary, line)
        || !flushAll(temporary) || !flushFileToDisk(int(temporary.handle())))
        return failedCall(path), std::nullopt;
    struct stat status {};
    if (::lstat(encodedPath.constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && (!putBackMayProceed() || ::rmdir(encodedPath.constData()) != 0))
        return failedCall(path), std::nullopt;
    if (!writeMayProceed(DiskCall::DataWrite)
        || std::rename(QFile::encodeName(temporary.fileName()).constData(), encodedPath.constData()) != 0)
        return failedCall(path), std::nullopt;
    temporary.setAutoRemove(false);
    if (!flushFolderToDisk(programFolder()))
        return std::nullopt;
    return identity;
}

// The identity file, told made here when it records the folder's `place`.
FoundIdentity identityFoundIn(const std::optional<FolderPlace> &place)
{
    bool missing = false;
    std::optional<RecordedIdentity> recorded = readIdentityFile(missing);
    if (!recorded)
        return {missing ? IdentityFile::Missing : IdentityFile::Unreadable, {}};
    const bool madeHere = recorded->madeIn == place;
    return {madeHere ? IdentityFile::MadeHere : IdentityFile::MadeElsewhere, std::move(recorded->identity)};
}

} // namespace

QString folderIdentityPath()
{
    return programFolder() + QStringLiteral("/.identite-du-dossier");
}

FoundIdentity findFolderIdentity()
{
    return identityFoundIn(programFolderPlace());
}

std::optional<QByteArray> currentFolderIdentity()
{
    const std::optional<FolderPlace> place = programFolderPlace();
    if (!place)
        return failedCall(programFolder()), std::nullopt;
    if (FoundIdentity found = identityFoundIn(place); found.file == IdentityFile::MadeHere)
        return std::move(found.identity);
    return madeIdentity(*place);
}

void identifyFolderAsTheProgramEnds()
{
    // An identity made here already is only read again.
    if (holdProgramFolder() && !SaveJournal::waits())
        currentFolderIdentity();
}

} // namespace storage
