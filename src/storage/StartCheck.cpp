#include "storage/StartCheck.h"

#include "storage/DataPath.h"
#include "storage/DiskFlush.h"
#include "storage/FolderLock.h"
#include "storage/FolderRemoval.h"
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
#include <sys/stat.h>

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

StartCheck putBackInterruptedSave()
{
    forgetFailedCall();
    if (!holdProgramFolder())
        return said(InterruptedSave::FolderInUse);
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
        StartCheck check = said(error == EROFS || error == EACCES || error == EPERM ? InterruptedSave::ReadOnly
                                                                                    : InterruptedSave::Damaged);
        check.failed = {path, error};
        return check;
    }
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
    journal.remove();
    if (journal.isOpen())
        return failedOnTheWay(InterruptedSave::NotPutBack);
    // The files told: the folder takes an identity of its own, which no
    // journal now names.
    if (byFilesAlone)
        currentFolderIdentity();
    return said(changed ? InterruptedSave::PutBack : InterruptedSave::None);
}

// A restore cut short while it set a waiting journal aside, its own save put
// back by now: the journal waits at its place again, and is checked.
StartCheck completeRestoreCutShort(const StartCheck &before)
{
    const QString waiting = SaveJournal::beingSetAsidePath();
    const bool ownSaveDone = before.save == InterruptedSave::None || before.save == InterruptedSave::PutBack;
    if (!ownSaveDone || !entryStands(waiting))
        return before;
    if (std::rename(QFile::encodeName(waiting).constData(), QFile::encodeName(SaveJournal::path()).constData())
        != 0) {
        failedCall(waiting);
        return failedOnTheWay(InterruptedSave::NotPutBack);
    }
    if (!flushFolderToDisk(programFolder()))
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
    StartCheck check = completeRestoreCutShort(putBackInterruptedSave());
    if (check.save == InterruptedSave::FolderInUse)
        return check;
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

bool saveSettingWaitingJournalAside(const std::function<bool()> &writes, QString &setAside)
{
    setAside.clear();
    const QString journal = SaveJournal::path();
    const QString aside = SaveJournal::beingSetAsidePath();
    forgetFailedCall();
    // At its place, or still aside where a start could not bring it back.
    const bool atItsPlace = entryStands(journal);
    const bool waits = atItsPlace || entryStands(aside);
    if (atItsPlace) {
        // Never over a journal a restore cut short left aside.
        if (::renameat2(AT_FDCWD, QFile::encodeName(journal).constData(), AT_FDCWD,
                        QFile::encodeName(aside).constData(), RENAME_NOREPLACE)
            != 0)
            return failedCall(journal);
        if (!flushFolderToDisk(programFolder())) {
            std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(journal).constData());
            return false;
        }
    }
    const QString target = waits ? setAsideName() : QString();
    std::optional<SettingAsideScope> aWaitingJournalAside;
    if (waits)
        aWaitingJournalAside.emplace();
    if (save([&] { return writes() && (!waits || moveEntry(aside, target)); })) {
        setAside = target;
        return true;
    }
    // Not made and put back: the journal waits at its place again; a save
    // that could not be put back leaves its own there, for the next start.
    // The save's failed call stays the cause, being noted first.
    if (atItsPlace && !entryStands(journal)
        && std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(journal).constData()) == 0)
        flushFolderToDisk(programFolder());
    return false;
}

} // namespace storage
