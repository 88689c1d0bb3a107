#include "storage/JournalAside.h"

#include "storage/DiskFlush.h"
#include "storage/FailedCall.h"
#include "storage/FolderIdentity.h"
#include "storage/NoReplaceRename.h"
#include "storage/ProgramFolder.h"
#include "storage/SaveJournal.h"
#include "storage/WriteFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

// The names: the journal's, then ".a-mettre-de-cote", its rank from the
// second on, and "-sans-identite" where no identity file stood.
const QString WithoutIdentity = QStringLiteral("-sans-identite");

QString asideBase()
{
    return SaveJournal::path() + QStringLiteral(".a-mettre-de-cote");
}

QString asideName(int rank, bool withoutIdentity)
{
    return asideBase() + (rank > 1 ? u'-' + QString::number(rank) : QString())
           + (withoutIdentity ? WithoutIdentity : QString());
}

// The rank a name of the program folder gives a journal set aside; 0 for
// any other name.
int rankOf(QStringView name, bool &withoutIdentity)
{
    const QString base = QFileInfo(asideBase()).fileName();
    if (!name.startsWith(base))
        return 0;
    QStringView rest = name.sliced(base.size());
    withoutIdentity = rest.endsWith(WithoutIdentity);
    if (withoutIdentity)
        rest.chop(WithoutIdentity.size());
    if (rest.isEmpty())
        return 1;
    if (!rest.startsWith(u'-') || rest.size() < 2
        || !std::all_of(rest.begin() + 1, rest.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    bool ok = false;
    const int rank = rest.sliced(1).toInt(&ok);
    return ok && rank > 1 ? rank : 0;
}

struct Ranked {
    int rank;
    JournalAside aside;
};

// Every journal set aside, by rank.
std::vector<Ranked> rankedAsides()
{
    std::vector<Ranked> found;
    const QString base = QFileInfo(asideBase()).fileName();
    const QStringList names = QDir(programFolder())
                                  .entryList({base + u'*'}, QDir::AllEntries | QDir::Hidden | QDir::System
                                                                | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        bool withoutIdentity = false;
        if (const int rank = rankOf(name, withoutIdentity); rank > 0)
            found.push_back({rank, {programFolder() + u'/' + name, withoutIdentity}});
    }
    std::sort(found.begin(), found.end(), [](const Ranked &a, const Ranked &b) { return a.rank < b.rank; });
    return found;
}

// Removes the entry at `path`, a file, a link or an empty folder; true when
// none stands there then. A step of a put-back.
bool cleared(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (!entryStands(path))
        return true;
    if (!putBackMayProceed())
        return failedCall(path);
    return ::unlink(name.constData()) == 0 || errno == ENOENT || (errno == EISDIR && ::rmdir(name.constData()) == 0)
           || failedCall(path);
}

// The identity file set aside at `aside` takes its place again, over the one
// a restore's save made there.
bool identityPutBack(const QString &aside)
{
    const QString identity = folderIdentityPath();
    return cleared(identity)
           && ((putBackMayProceed()
                && std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(identity).constData()) == 0)
               || failedCall(aside));
}

// An entry that only claims a name: an empty file, or an empty folder.
bool isEmptyClaim(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    if (S_ISREG(status.st_mode))
        return status.st_size == 0;
    return S_ISDIR(status.st_mode) && QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System);
}

} // namespace

QString identitySetAsideBefore()
{
    return folderIdentityPath() + QStringLiteral(".a-mettre-de-cote");
}

bool isJournalAsideName(QStringView name)
{
    bool withoutIdentity = false;
    return rankOf(name, withoutIdentity) > 0;
}

std::vector<JournalAside> journalsSetAside()
{
    std::vector<JournalAside> asides;
    for (Ranked &ranked : rankedAsides())
        asides.push_back(std::move(ranked.aside));
    return asides;
}

JournalAside freeJournalAside(bool withoutIdentity)
{
    const std::vector<Ranked> standing = rankedAsides();
    int rank = standing.empty() ? 1 : standing.back().rank + 1;
    // A name, or the identity file beside it, left standing by a stop.
    while (entryStands(asideName(rank, false)) || entryStands(asideName(rank, true))
           || entryStands(JournalAside{asideName(rank, false)}.identityPath()))
        ++rank;
    return {asideName(rank, withoutIdentity), withoutIdentity};
}

bool journalSetAsideForARestore()
{
    const IdentityFile identity = findFolderIdentity().file;
    const bool identityGoesAside = identity == IdentityFile::Unreadable || identity == IdentityFile::MadeElsewhere;
    const JournalAside aside = freeJournalAside(identity == IdentityFile::Missing);
    if (identityGoesAside && !renameWithoutReplacing(folderIdentityPath(), aside.identityPath()))
        return failedCall(folderIdentityPath());
    if (!renameWithoutReplacing(SaveJournal::path(), aside.path)) {
        failedCall(SaveJournal::path());
        if (identityGoesAside)
            identityPutBack(aside.identityPath());
        return false;
    }
    if (!flushFolderToDisk(programFolder())) {
        journalBroughtBack(aside);
        return false;
    }
    return true;
}

bool journalBroughtBack(const JournalAside &aside)
{
    if (entryStands(aside.identityPath()) ? !identityPutBack(aside.identityPath())
                                          : aside.withoutIdentity && !cleared(folderIdentityPath()))
        return false;
    return (renameWithoutReplacing(aside.path, SaveJournal::path()) || failedCall(aside.path))
           && flushFolderToDisk(programFolder());
}

void settleWhatARestoreLeftHalfDone()
{
    bool settled = false;
    const auto removed = [&settled](const QString &path) {
        settled = cleared(path) || settled;
    };
    const std::vector<JournalAside> asides = journalsSetAside();
    if (const QString before = identitySetAsideBefore(); entryStands(before)) {
        if (!asides.empty() && !entryStands(asides.front().identityPath()))
            settled = (putBackMayProceed()
                       && std::rename(QFile::encodeName(before).constData(),
                                      QFile::encodeName(asides.front().identityPath()).constData())
                              == 0)
                      || settled;
        else if (asides.empty())
            settled = identityPutBack(before) || settled;
    }
    // A journal that never took its name aside: the name goes.
    for (const JournalAside &aside : asides)
        if (sameFileUnderBothNames(SaveJournal::path(), aside.path) || isEmptyClaim(aside.path))
            removed(aside.path);
    // An identity file set aside for a journal that never went aside: back
    // to its place, or, where the identity file still stands there, only a
    // second name or a claim of the aside name, which goes.
    const QStringList names = QDir(programFolder())
                                  .entryList({QFileInfo(asideBase()).fileName() + u'*' + IdentityBesideSuffix},
                                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString identityAside = programFolder() + u'/' + name;
        const QString journal = identityAside.chopped(IdentityBesideSuffix.size());
        bool withoutIdentity = false;
        if (rankOf(QFileInfo(journal).fileName(), withoutIdentity) == 0 || entryStands(journal))
            continue;
        if (!entryStands(folderIdentityPath()))
            settled = identityPutBack(identityAside) || settled;
        else if (sameFileUnderBothNames(folderIdentityPath(), identityAside) || isEmptyClaim(identityAside))
            removed(identityAside);
    }
    if (settled)
        flushFolderToDisk(programFolder());
}

} // namespace storage
