#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace storage {

// A journal left behind that a restore sets aside, out of the way of its own
// save's journal (StartCheck.h), each under a free name of its own beside the
// journal's, however many a restore finds: a restore stopped, or whose own
// save the start cannot put back, leaves one more for the next restore. The
// identity file it was judged against stands beside it where the restore's
// save makes another in its place (one unreadable or made in another
// folder); where none stood, its name says so, and the one the save makes
// goes when the journal comes back.
inline constexpr QLatin1String IdentityBesideSuffix(".identite");
struct JournalAside {
    QString path;
    bool withoutIdentity = false;
    // Where the identity file it was judged against stands beside it.
    QString identityPath() const { return path + IdentityBesideSuffix; }
};

// The identity file set aside by the previous version of the restore, one
// for the only journal it set aside: beside that journal now, once the start
// has settled it (settleWhatARestoreLeftHalfDone).
QString identitySetAsideBefore();

// Whether a name of the program folder is one a journal set aside takes,
// at any rank.
bool isJournalAsideName(QStringView name);

// The journals set aside in the program folder, in the order they went
// aside, the latest last.
std::vector<JournalAside> journalsSetAside();
// A place for one more, after every one standing.
JournalAside freeJournalAside(bool withoutIdentity);

// The journal at its place goes aside for a restore's save, the identity file
// it is judged against beside it where the save will make another (one
// unreadable or made in another folder): that first, then the journal, by
// the no-replace rename, then the program folder on the disk. Nothing set
// aside when it fails, the call that failed noted (FailedCall.h).
bool journalSetAsideForARestore();

// A journal set aside goes back to its place, with the identity file it was
// judged against: the one beside it, or none where none stood. Each step can
// be made again where a stop cut it short. False, the call noted, when it
// could not.
bool journalBroughtBack(const JournalAside &aside);

// At start, before a journal is judged: what a restore stopped while it set
// a journal aside left half done is settled. A name given by a second link
// stopped between its steps (both names on one file) or claimed by an empty
// entry that the rename never replaced goes; an identity file set aside
// whose journal never went aside takes its place again.
void settleWhatARestoreLeftHalfDone();

} // namespace storage
