#include "storage/StartCheck.h"

#include "storage/DataPath.h"
#include "storage/DiskFlush.h"
#include "storage/FolderLock.h"
#include "storage/FolderRemoval.h"
#include "storage/NoReplaceRename.h"
#include "storage/PutBackCheck.h"
#include "storage/Save.h"
#include "storage/SaveJournal.h"
#include "storage/SaveUndo.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

// The start's verdict, for the folder it checked.
struct Verdict {
    QString folder;
    StartCheck check;
};

Verdict &lastVerdict()
{
    static Verdict value;
    return value;
}

bool isKept(InterruptedSave save)
{
    return save != InterruptedSave::None && save != InterruptedSave::PutBack && save != InterruptedSave::FolderInUse;
}

// A verdict, with the file and the identity file it names.
StartCheck said(InterruptedSave save, const QString &changedFile = {},
               IdentityFile identity = IdentityFile::MadeHere)
{
    StartCheck check;
    check.save = save;
    check.changedFile = changedFile;
    check.identity = identity;
    return check;
}

// A verdict with the call that failed on the way, if one did.
StartCheck failedOnTheWay(InterruptedSave save)
{
    StartCheck check = said(save);
    if (const std::optional<FailedCall> call = takeFailedCall())
        check.failed = *call;
    return check;
}

QString subPath(const QString &path)
{
    return path.sliced(programFolder().size() + 1);
}

// Who owns the journal, when it is another user than the program's.
QString ownerOtherThanUs(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || status.st_uid == ::geteuid())
        return {};
    if (const passwd *user = ::getpwuid(status.st_uid))
        return QString::fromLocal8Bit(user->pw_name);
    return QString::number(status.st_uid);
}

// The journal goes, nothing of it left to put back: the verdict `done`; where
// it cannot go, the data are as `done` says, and the journal stays.
StartCheck removedJournal(SaveJournal &journal, InterruptedSave done)
{
    journal.remove();
    return journal.isOpen() ? failedOnTheWay(InterruptedSave::JournalNotRemoved) : said(done);
}

StartCheck putBackInterruptedSave()
{
    forgetFailedCall();
    const QString path = SaveJournal::path();
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno == ENOENT)
            return {};
        failedCall(path);
        return failedOnTheWay(InterruptedSave::Damaged);
    }
    SaveJournal journal;
    const std::optional<std::vector<qint64>> offsets = journal.openLeftBehind();
    if (!offsets) {
        const int error = journal.openError();
        StartCheck check = said(error == EROFS                      ? InterruptedSave::ReadOnly
                                : error == EACCES || error == EPERM ? InterruptedSave::Inaccessible
                                                                    : InterruptedSave::Damaged);
        check.failed = {path, error};
        if (check.save == InterruptedSave::Inaccessible)
            check.owner = ownerOtherThanUs(path);
        return check;
    }
    // Stopped before its first flush, in any format and whoever's it is: no
    // change of its save can have been made.
    if (journal.cutInItsHeader())
        return removedJournal(journal, InterruptedSave::None);
    const FoundIdentity found = findFolderIdentity();
    const std::optional<QByteArray> &named = journal.folderIdentity();
    if (!named) {
        if (found.file != IdentityFile::Missing)
            return said(InterruptedSave::OtherFolder);
    } else if (found.file == IdentityFile::MadeHere && found.identity != *named) {
        return said(InterruptedSave::OtherFolder);
    }
    const bool byFilesAlone = named && found.file != IdentityFile::MadeHere;
    const IdentityFile identity = byFilesAlone ? found.file : IdentityFile::MadeHere;
    const EntryAt entryAt = [&](std::size_t i) { return journal.entryAt((*offsets)[i]); };
    switch (const PutBackCheck check = checkPutBack(offsets->size(), entryAt, byFilesAlone); check.verdict) {
    case PutBackCheck::Verdict::Possible: break;
    case PutBackCheck::Verdict::Damaged: return said(InterruptedSave::Damaged);
    case PutBackCheck::Verdict::FileChanged:
        return said(InterruptedSave::FileChanged, subPath(check.changedFile), identity);
    case PutBackCheck::Verdict::Unverifiable:
        return said(InterruptedSave::Unverifiable, subPath(check.changedFile), identity);
    }
    bool changed = false;
    if (!putBackEntries(journal, *offsets, 0, entryAt, changed))
        return failedOnTheWay(InterruptedSave::NotPutBack);
    const StartCheck check = removedJournal(journal, changed ? InterruptedSave::PutBack : InterruptedSave::None);
    // The files told: the folder takes an identity of its own, which no
    // journal now names.
    if (byFilesAlone && check.save != InterruptedSave::JournalNotRemoved)
        currentFolderIdentity();
    return check;
}

// The places a restore sets a journal aside at (SaveJournal.h).
std::array<QString, 2> setAsidePlaces()
{
    return {SaveJournal::beingSetAsidePath(), SaveJournal::beingSetAsideWithoutIdentityPath()};
}

// Where a journal waits set aside by a restore; none when none does.
std::optional<QString> journalSetAside()
{
    for (const QString &place : setAsidePlaces())
        if (entryStands(place))
            return place;
    return std::nullopt;
}

// Removes the entry at `path`, a file, a link or an empty folder; true when
// none stands there then.
bool cleared(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    return ::unlink(name.constData()) == 0 || errno == ENOENT || (errno == EISDIR && ::rmdir(name.constData()) == 0)
           || failedCall(path);
}

// The identity file set aside by a restore takes its place again, over the
// one the restore's save made.
bool identityPutBack()
{
    const QString identity = folderIdentityPath();
    const QString aside = folderIdentitySetAsidePath();
    return cleared(identity)
           && (std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(identity).constData()) == 0
               || failedCall(aside));
}

// A journal a restore set aside goes back to its place, with the identity
// file it was judged against: the one set aside beside it, or none where
// none stood. Each step can be made again where a stop cut it short.
bool journalBroughtBack(const QString &aside)
{
    const bool noIdentityStood = aside == SaveJournal::beingSetAsideWithoutIdentityPath();
    if (entryStands(folderIdentitySetAsidePath()) ? !identityPutBack()
                                                  : noIdentityStood && !cleared(folderIdentityPath()))
        return false;
    return (renameWithoutReplacing(aside, SaveJournal::path()) || failedCall(aside))
           && flushFolderToDisk(programFolder());
}

// What a restore stopped before its save began leaves half done: a rename by
// a second link stopped between its steps (both names lead to one file),
// whose name aside goes; the identity file set aside with no journal set
// aside, which goes back.
void settleWhatARestoreLeftHalfDone()
{
    bool settled = false;
    const std::pair<QString, QString> renamed[] = {
        {SaveJournal::path(), setAsidePlaces()[0]},
        {SaveJournal::path(), setAsidePlaces()[1]},
        {folderIdentityPath(), folderIdentitySetAsidePath()},
    };
    for (const auto &[place, aside] : renamed)
        if (sameFileUnderBothNames(place, aside))
            settled = ::unlink(QFile::encodeName(aside).constData()) == 0 || settled;
    if (entryStands(folderIdentitySetAsidePath()) && !journalSetAside())
        settled = identityPutBack() || settled;
    if (settled)
        flushFolderToDisk(programFolder());
}

// A restore cut short while it set a waiting journal aside, its own save put
// back by now: the journal waits at its place again, and is checked.
StartCheck completeRestoreCutShort(const StartCheck &before)
{
    const bool ownSaveDone = before.save == InterruptedSave::None || before.save == InterruptedSave::PutBack;
    const std::optional<QString> aside = journalSetAside();
    if (!ownSaveDone || !aside)
        return before;
    if (!journalBroughtBack(*aside))
        return failedOnTheWay(InterruptedSave::NotPutBack);
    StartCheck check = putBackInterruptedSave();
    if (check.save == InterruptedSave::None)
        check.save = before.save;
    return check;
}

enum class Leftovers { Removed, Kept };

// The pass over the program folder and the folders in it, those reached
// through a link left out: each entry is looked at once, its kind taken
// from its folder's listing (no stat of each file). Gives the links leading
// out, in name order, the program folder's own first.
QStringList passOverProgramFolder(Leftovers leftovers)
{
    QStringList linksOut;
    // The folders the entries of `prefix` hold, when it is the program folder.
    const auto visit = [&](const QString &prefix) {
        QStringList folders;
        QStringList links;
        for (QDirIterator entries(programFolder() + u'/' + prefix,
                                  QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
             entries.hasNext();) {
            const QFileInfo entry = entries.nextFileInfo();
            const QString name = entry.fileName();
            if (leftovers == Leftovers::Removed && isSaveLeftover(name)) {
                if (entry.isDir() && !entry.isSymLink())
                    removeFolderTree(entry.filePath());
                else
                    QFile::remove(entry.filePath());
            } else if (entry.isSymLink()) {
                if (!linkFreePathInside(entry.filePath()))
                    links.append(prefix + name);
            } else if (prefix.isEmpty() && entry.isDir()) {
                folders.append(name + u'/');
            }
        }
        links.sort(Qt::CaseInsensitive);
        linksOut += links;
        folders.sort(Qt::CaseInsensitive);
        return folders;
    };
    for (const QString &folder : visit(QString()))
        visit(folder);
    return linksOut;
}

// A free name for a journal set aside, saying so and when.
QString setAsideName()
{
    const QString base = programFolder() + QStringLiteral("/.enregistrement-interrompu-mis-de-cote-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int rank = 2; entryStands(name); ++rank)
        name = base + u'-' + QString::number(rank);
    return name;
}

} // namespace

StartCheck checkProgramFolderAtStart()
{
    if (!holdProgramFolder())
        return said(InterruptedSave::FolderInUse);
    settleWhatARestoreLeftHalfDone();
    StartCheck check = completeRestoreCutShort(putBackInterruptedSave());
    // A journal kept needs the files it names kept beside it.
    check.linksOut = passOverProgramFolder(isKept(check.save) ? Leftovers::Kept : Leftovers::Removed);
    lastVerdict() = {programFolder(), check};
    return check;
}

StartCheck waitingJournal()
{
    if (!SaveJournal::waits())
        return {};
    const Verdict &verdict = lastVerdict();
    if (verdict.folder == programFolder() && isKept(verdict.check.save))
        return verdict.check;
    return said(InterruptedSave::NotPutBack);
}

void noteJournalLeftBehind()
{
    lastVerdict() = {programFolder(), said(InterruptedSave::NotPutBack)};
}

namespace {

// The journal at its place goes aside for a restore's save, with the
// identity file it is judged against where the save will make another in
// its place (one missing, unreadable or made in another folder); on the
// disk before the save begins. Nothing set aside when it fails.
bool journalSetAsideForARestore()
{
    const IdentityFile identity = findFolderIdentity().file;
    const bool identityGoesAside = identity == IdentityFile::Unreadable || identity == IdentityFile::MadeElsewhere;
    if (identityGoesAside && !renameWithoutReplacing(folderIdentityPath(), folderIdentitySetAsidePath()))
        return failedCall(folderIdentityPath());
    const QString aside = identity == IdentityFile::Missing ? SaveJournal::beingSetAsideWithoutIdentityPath()
                                                            : SaveJournal::beingSetAsidePath();
    if (!renameWithoutReplacing(SaveJournal::path(), aside)) {
        failedCall(SaveJournal::path());
        if (identityGoesAside)
            identityPutBack();
        return false;
    }
    if (!flushFolderToDisk(programFolder())) {
        journalBroughtBack(aside);
        return false;
    }
    return true;
}

} // namespace

bool saveSettingWaitingJournalAside(const std::function<bool()> &writes, QString &setAside)
{
    setAside.clear();
    forgetFailedCall();
    // At its place, or still aside where a start could not bring it back.
    const bool atItsPlace = entryStands(SaveJournal::path());
    if (atItsPlace && !journalSetAsideForARestore())
        return false;
    const std::optional<QString> aside = journalSetAside();
    const QString target = aside ? setAsideName() : QString();
    const QString identityAside = folderIdentitySetAsidePath();
    std::optional<SettingAsideScope> aWaitingJournalAside;
    if (aside)
        aWaitingJournalAside.emplace();
    if (save([&] { return writes() && (!aside || moveEntry(*aside, target)); })) {
        // The identity file it was judged against stays beside it, once the
        // save is made: a stop before leaves it where the next start takes it
        // for one no journal was judged against, and puts it back.
        if (entryStands(identityAside))
            std::rename(QFile::encodeName(identityAside).constData(),
                        QFile::encodeName(target + QStringLiteral(".identite")).constData());
        setAside = target;
        return true;
    }
    // Not made and put back: the journal waits at its place again; a save
    // that could not be put back leaves its own there, for the next start.
    // The save's failed call stays the cause, being noted first.
    if (aside && !entryStands(SaveJournal::path()))
        journalBroughtBack(*aside);
    return false;
}

} // namespace storage
