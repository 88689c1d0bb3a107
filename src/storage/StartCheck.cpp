#include "storage/StartCheck.h"

#include "storage/DataPath.h"
#include "storage/DiskFlush.h"
#include "storage/EntryRights.h"
#include "storage/FolderLock.h"
#include "storage/FolderRemoval.h"
#include "storage/HiddenNames.h"
#include "storage/JournalAside.h"
#include "storage/NoReplaceRename.h"
#include "storage/PutBackCheck.h"
#include "storage/Save.h"
#include "storage/SaveJournal.h"
#include "storage/SaveUndo.h"
#include "storage/WriteFault.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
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

// Whether the program folder's own rights keep this account from making or
// removing an entry in it.
bool folderRefusesWrites()
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(programFolder()).constData(), W_OK | X_OK, AT_EACCESS) != 0
           && (errno == EACCES || errno == EPERM);
}

// The journal goes, nothing of it left to put back: the verdict `done`; where
// it cannot go, the data are as `done` says, and the journal stays.
StartCheck removedJournal(SaveJournal &journal, InterruptedSave done)
{
    journal.remove();
    return journal.isOpen() ? failedOnTheWay(InterruptedSave::JournalNotRemoved) : said(done);
}

// Whether the journal the start judged last moves entries, as only a
// restore's own does; so taken where its entries cannot be read.
bool &judgedJournalMoves()
{
    static bool value = false;
    return value;
}

StartCheck putBackInterruptedSave()
{
    forgetFailedCall();
    judgedJournalMoves() = false;
    const QString path = SaveJournal::path();
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno == ENOENT)
            return {};
        failedCall(path);
        judgedJournalMoves() = true;
        return failedOnTheWay(InterruptedSave::Damaged);
    }
    SaveJournal journal;
    const std::optional<std::vector<qint64>> offsets = journal.openLeftBehind();
    judgedJournalMoves() = !offsets;
    if (!offsets) {
        const int error = journal.openError();
        const bool refused = error == EACCES || error == EPERM;
        StartCheck check = said(error == EROFS                    ? InterruptedSave::ReadOnly
                                : refused && folderRefusesWrites() ? InterruptedSave::FolderNotWritable
                                : refused                         ? InterruptedSave::Inaccessible
                                                                  : InterruptedSave::Damaged);
        check.failed = {path, error};
        check.owner = otherOwnerOf(check.save == InterruptedSave::FolderNotWritable ? programFolder() : path);
        check.journalReadable = journal.readable();
        check.entryTorn = journal.entryTorn();
        check.filesOfWholeEntries = journal.filesOfWholeEntries();
        return check;
    }
    // Stopped before its first flush, in any format and whoever's it is: no
    // change of its save can have been made.
    if (journal.cutInItsHeader())
        return removedJournal(journal, InterruptedSave::None);
    const FoundIdentity found = findFolderIdentity();
    const std::optional<QByteArray> &named = journal.folderIdentity();
    // A journal of the format before names no folder: only one where none
    // identifies itself can be its own. One whose header is torn there is
    // judged by its files alone, as where the identity file cannot tell.
    const bool namesNoFolder = !named && !journal.keepsWrittenBytes();
    if (namesNoFolder) {
        if (found.file != IdentityFile::Missing)
            return said(InterruptedSave::OtherFolder);
    } else if (named && found.file == IdentityFile::MadeHere && found.identity != *named) {
        return said(InterruptedSave::OtherFolder);
    }
    const bool byFilesAlone = !namesNoFolder && (!named || found.file != IdentityFile::MadeHere);
    const IdentityFile identity = byFilesAlone ? found.file : IdentityFile::MadeHere;
    const auto judged = [&](InterruptedSave save, const QString &file = {}) {
        StartCheck check = said(save, file.isEmpty() ? file : subPath(file), identity);
        check.headerTorn = journal.headerTorn();
        return check;
    };
    const EntryAt entryAt = [&](std::size_t i) { return journal.entryAt((*offsets)[i]); };
    for (std::size_t i = 0; i < offsets->size() && !judgedJournalMoves(); ++i) {
        const std::optional<UndoEntry> entry = entryAt(i);
        judgedJournalMoves() = !entry || std::holds_alternative<MovedEntry>(*entry);
    }
    switch (const PutBackCheck check = checkPutBack(offsets->size(), entryAt, byFilesAlone); check.verdict) {
    case PutBackCheck::Verdict::Possible: break;
    case PutBackCheck::Verdict::Damaged: return judged(InterruptedSave::Damaged);
    case PutBackCheck::Verdict::FileChanged: return judged(InterruptedSave::FileChanged, check.changedFile);
    case PutBackCheck::Verdict::Unverifiable: return judged(InterruptedSave::Unverifiable, check.changedFile);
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

// The journals a restore set aside, brought back in their turn, the latest
// first, each once the one before it is done with: a restore cut short,
// its own save put back by now, leaves the journal it set aside waiting at
// its place again, to be checked.
StartCheck bringBackJournalsSetAside(StartCheck check)
{
    for (;;) {
        const bool done = check.save == InterruptedSave::None || check.save == InterruptedSave::PutBack;
        const std::vector<JournalAside> asides = journalsSetAside();
        if (!done || asides.empty())
            return check;
        if (!journalBroughtBack(asides.back()))
            return failedOnTheWay(InterruptedSave::NotPutBack);
        const InterruptedSave before = check.save;
        check = putBackInterruptedSave();
        if (check.save == InterruptedSave::None)
            check.save = before;
    }
}

enum class Leftovers { Removed, Kept };

struct Pass {
    // The links leading out, in name order, the program folder's own first.
    QStringList linksOut;
    bool restoreCopyFound = false;
};

// The pass over the program folder and the folders in it, those reached
// through a link left out: each entry is looked at once, its kind taken
// from its folder's listing (no stat of each file). What a stop left there
// for the pass to remove, the table of hidden names says (HiddenNames.h).
Pass passOverProgramFolder(Leftovers leftovers)
{
    Pass pass;
    // The folders the entries of `prefix` hold, when it is the program folder.
    const auto visit = [&](const QString &prefix) {
        QStringList folders;
        QStringList links;
        for (QDirIterator entries(programFolder() + u'/' + prefix,
                                  QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
             entries.hasNext();) {
            const QFileInfo entry = entries.nextFileInfo();
            const QString name = entry.fileName();
            const HiddenName *hidden = hiddenNameOf(entry, prefix.isEmpty());
            const bool leftover = hidden && hidden->settledBy == StartStep::LeftoversRemoved;
            pass.restoreCopyFound = pass.restoreCopyFound || (hidden && hidden->kind == HiddenKind::RestoreCopy);
            if (leftovers == Leftovers::Removed && leftover) {
                // A stop here leaves it to the next start.
                if (!putBackMayProceed())
                    continue;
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
        pass.linksOut += links;
        folders.sort(Qt::CaseInsensitive);
        return folders;
    };
    for (const QString &folder : visit(QString()))
        visit(folder);
    return pass;
}

// A free name for a journal set aside, saying so and when, none of `taken`.
QString setAsideName(const QStringList &taken = {})
{
    const QString base = programFolder() + u'/' + JournalKeptAsidePrefix
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int rank = 2; entryStands(name) || entryStands(name + IdentityBesideSuffix) || taken.contains(name); ++rank)
        name = base + u'-' + QString::number(rank);
    return name;
}

} // namespace

StartCheck checkProgramFolderAtStart()
{
    if (!holdProgramFolder())
        return said(InterruptedSave::FolderInUse);
    settleWhatARestoreLeftHalfDone();
    StartCheck check = bringBackJournalsSetAside(putBackInterruptedSave());
    // A journal kept needs the files it names kept beside it.
    const Pass pass = passOverProgramFolder(isKept(check.save) ? Leftovers::Kept : Leftovers::Removed);
    check.linksOut = pass.linksOut;
    // Unless the journal the start keeps is the restore's own, the data
    // folders are as before the restore.
    check.restoreUndone = pass.restoreCopyFound && (!isKept(check.save) || !judgedJournalMoves());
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

bool saveSettingWaitingJournalAside(const std::function<bool()> &writes, QStringList &setAside)
{
    setAside.clear();
    forgetFailedCall();
    // At its place; those still aside where a start could not bring them
    // back stay there until the save moves them all.
    if (entryStands(SaveJournal::path()) && !journalSetAsideForARestore())
        return false;
    const std::vector<JournalAside> asides = journalsSetAside();
    // Each goes to a name of its own, the identity file beside it first, so
    // that a put-back cut short never finds that file back before its journal.
    std::vector<std::pair<QString, QString>> moves;
    QStringList targets;
    for (const JournalAside &aside : asides) {
        const QString target = setAsideName(targets);
        if (entryStands(aside.identityPath()))
            moves.emplace_back(aside.identityPath(), target + IdentityBesideSuffix);
        moves.emplace_back(aside.path, target);
        targets.append(target);
    }
    std::optional<SettingAsideScope> aWaitingJournalAside;
    if (!asides.empty())
        aWaitingJournalAside.emplace();
    if (save([&] {
            return writes() && std::all_of(moves.cbegin(), moves.cend(), [](const auto &move) {
                       return moveEntry(move.first, move.second);
                   });
        })) {
        setAside = targets;
        return true;
    }
    // Not made and put back: the journal waits at its place again; a save
    // that could not be put back leaves its own there, for the next start.
    // The save's failed call stays the cause, being noted first.
    if (!asides.empty() && !entryStands(SaveJournal::path()))
        journalBroughtBack(asides.back());
    return false;
}

} // namespace storage
