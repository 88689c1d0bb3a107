/*
 * Tells which hidden name a directory entry bears, by going down a fixed table until a row fits
 * both the place where the entry lies and its name. The table's rows describe each name for
 * readers, while the matching itself is done by kind in a switch, so a new kind needs both a row
 * and a case. The two functions at the end build names that the patterns here must recognize: a
 * change on one side has to be made on the other, or what a stop leaves would no longer be found.
 */
#include "storage/HiddenNames.h"

#include "storage/FolderIdentity.h"
#include "storage/JournalAside.h"
#include "storage/Save.h"
#include "storage/SaveJournal.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

#include <unistd.h>

namespace storage {

namespace {

QString fileNameOf(const QString &path)
{
    // Without a slash lastIndexOf gives -1, so the slice starts at 0 and the whole path is the
    // name.
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

bool isIdentityBesideAside(QStringView name)
{
    // The suffix is tested before it is chopped, and what remains must itself be the name of a
    // journal set aside, with its rank where it has one.
    return name.endsWith(IdentityBesideSuffix) && isJournalAsideName(name.chopped(IdentityBesideSuffix.size()));
}

// A restore's folder beside a data folder at the top: ".Enreg.nouveau-…".
bool isBesideADataFolder(QStringView name, QStringView role)
{
    // For ".Enreg.nouveau-x", the dot is skipped, "Enreg" is matched, and the slice at 6 begins
    // with the role ".nouveau-". Each test guards the slice after it, as sliced() must not start
    // past the end of the name.
    return std::any_of(DataFolders.begin(), DataFolders.end(), [&](QStringView folder) {
        return name.startsWith(u'.') && name.sliced(1).startsWith(folder)
               && name.sliced(1 + folder.size()).startsWith(role);
    });
}

bool matchesPattern(QStringView name, const QRegularExpression &pattern)
{
    // Most names are no hidden ones: no pattern is tried on them.
    return name.startsWith(u'.') && pattern.match(name).hasMatch();
}

// Anchored at both ends: a dot, the file's own name, the role, then a tag of letters, digits and
// hyphens. ".notes.txt.nouveau-aBcDeF" fits; ".notes.txt.nouveau-" does not, as the tag cannot be
// empty.
const QRegularExpression NewContentName(QStringLiteral(R"(^\..+\.nouveau-[A-Za-z0-9-]+$)"));
// The hyphen in the tag's set is needed here: a kept content ends in two numbers joined by one, as
// in ".notes.txt.ancien-4321-2".
const QRegularExpression KeptContentName(QStringLiteral(R"(^\..+\.ancien-[A-Za-z0-9-]+$)"));
// It asks for a dot before "en-cours", so ".enregistrement-en-cours" does not fit it.
const QRegularExpression WorkFolderName(QStringLiteral(R"(^\..+\.en-cours$)"));

// The name alone decides for all kinds but the archive claim. Several kinds can fit one name, so a
// true here means only that this kind fits; the order of the table settles which one is given.
bool namesEntry(HiddenKind kind, const QFileInfo &entry)
{
    const QString name = entry.fileName();
    switch (kind) {
    case HiddenKind::Journal: return name == fileNameOf(SaveJournal::path());
    case HiddenKind::JournalAside: return isJournalAsideName(name);
    case HiddenKind::IdentityBesideAside: return isIdentityBesideAside(name);
    case HiddenKind::IdentityAsideBefore: return name == fileNameOf(identitySetAsideBefore());
    // Both kinds share the prefix, and the suffix alone parts the journal from the identity file
    // beside it.
    case HiddenKind::JournalKeptAside:
        return name.startsWith(JournalKeptAsidePrefix) && !name.endsWith(IdentityBesideSuffix);
    case HiddenKind::IdentityBesideKeptAside:
        return name.startsWith(JournalKeptAsidePrefix) && name.endsWith(IdentityBesideSuffix);
    case HiddenKind::FolderIdentity: return name == fileNameOf(folderIdentityPath());
    case HiddenKind::RestoreCopy: return isBesideADataFolder(name, u".nouveau-");
    case HiddenKind::RestoreReplaced: return isBesideADataFolder(name, u".ancien-");
    case HiddenKind::NewContent: return matchesPattern(name, NewContentName);
    case HiddenKind::KeptContent: return matchesPattern(name, KeptContentName);
    case HiddenKind::WholeFolderWork: return matchesPattern(name, WorkFolderName);
    case HiddenKind::PartialArchive: return name.startsWith(u".ORVA3-") && name.endsWith(u".part");
    // A finished archive may bear the same name, so only an empty plain file is a claim. The name
    // is tested first, which spares other entries the questions about type and size. isFile()
    // follows links, hence the separate test that refuses a link to an empty file.
    case HiddenKind::ArchiveClaim:
        return name.startsWith(u"ORVA3-") && name.endsWith(u".zip") && entry.isFile() && !entry.isSymLink()
               && entry.size() == 0;
    }
    // Reached only for a value outside the cases above, which then names nothing.
    return false;
}

using Kind = HiddenKind;
using Place = HiddenPlace;
using Step = StartStep;

// The table. A stop is a kill or a power cut, at any call of the work.
constexpr std::array Table{
    HiddenName{Kind::Journal, QLatin1StringView(".enregistrement-en-cours"), Place::Top, Step::PutBack,
               "every save, with its first change (SaveJournal)",
               "the save once its data are on the disk, or once it has put them back",
               "the journal, whole or cut in its last entry or its header"},
    HiddenName{Kind::IdentityBesideAside,
               QLatin1StringView(".enregistrement-en-cours.a-mettre-de-cote[-<rank>].identite"), Place::Top,
               Step::HalfDoneSettled,
               "a restore, setting a journal aside where its save makes another identity (JournalAside)",
               "the restore's save, moving it beside the journal kept aside for good; the start, bringing it back "
               "with its journal",
               "the file beside its journal; alone, the journal never gone aside; a second link or an empty claim "
               "of the name"},
    HiddenName{Kind::JournalAside, QLatin1StringView(".enregistrement-en-cours.a-mettre-de-cote[-<rank>][-sans-identite]"),
               Place::Top, Step::BroughtBack, "a restore, setting the journal at its place aside (JournalAside)",
               "the restore's save, moving it to a name kept for good; the start, bringing it back to its place",
               "the journal set aside; a second link of the journal, or an empty claim of the name"},
    HiddenName{Kind::IdentityAsideBefore, QLatin1StringView(".identite-du-dossier.a-mettre-de-cote"), Place::Top,
               Step::HalfDoneSettled, "the restore of the version before, which set one journal aside",
               "the start, putting it beside that journal, or back to its place", "left by the version before only"},
    HiddenName{Kind::IdentityBesideKeptAside,
               QLatin1StringView(".enregistrement-interrompu-mis-de-cote-<date>[-<rank>].identite"), Place::Top,
               Step::None, "a restore's save, beside the journal it keeps aside for good", "the person",
               "nothing: the restore's journal takes it back where its save is put back"},
    HiddenName{Kind::JournalKeptAside, QLatin1StringView(".enregistrement-interrompu-mis-de-cote-<date>[-<rank>]"),
               Place::Top, Step::None, "a restore's save, keeping a journal aside for good", "the person",
               "nothing: the restore's journal takes it back where its save is put back"},
    HiddenName{Kind::FolderIdentity, QLatin1StringView(".identite-du-dossier"), Place::Top, Step::None,
               "the first save that needs it, or the program's end (FolderIdentity)",
               "nothing: a restore's save that replaces it sets it aside with the journal judged against it",
               "the file it replaces, or none: it is written apart, then renamed over"},
    HiddenName{Kind::RestoreCopy, QLatin1StringView(".<Enreg|Propos|Registre>.nouveau-<tag>"), Place::Top,
               Step::LeftoversRemoved, "a restore, copying the backup's data folders beside them (RestoreStaging)",
               "the restore's save, moving it into the data folder's place",
               "the copy, whole or not; the start then says the restore was not made"},
    HiddenName{Kind::RestoreReplaced, QLatin1StringView(".<Enreg|Propos|Registre>.ancien-<tag>"), Place::Top,
               Step::LeftoversRemoved, "a restore's save, moving each data folder aside (RestoreStaging)",
               "the restore, once made, removing it on a thread of its own",
               "the folder, whole or in part; the restore's journal moves it back where its save is put back"},
    HiddenName{Kind::NewContent, QLatin1StringView(".<file>.nouveau-<tag>"), Place::Folders,
               Step::LeftoversRemoved,
               "a file replaced whole outside a save, the folder's identity among them (FileWrite)",
               "the replacement, renaming it over the file", "the new content, whole or not"},
    HiddenName{Kind::KeptContent, QLatin1StringView(".<file>.ancien-<process>-<rank>"), Place::Folders,
               Step::LeftoversRemoved, "a save, keeping a file it replaces or deletes (SaveUndo)",
               "the save once made; a put-back, renaming it back",
               "the old content, which the journal names: it stays while the journal is kept"},
    HiddenName{Kind::WholeFolderWork, QLatin1StringView(".<Propos|Enreg>.en-cours"), Place::Top,
               Step::FolderMadeAgain, "the first run, making a folder of many files whole (WholeFolder)",
               "its rename into the folder's place", "the work folder, the folder not made"},
    HiddenName{Kind::PartialArchive, QLatin1StringView(".ORVA3-<tag>.part"), Place::BackupPlace, Step::None,
               "a backup, writing its archive in its place, locked", "the backup, renaming it to its name or removing it",
               "the archive unfinished, no longer locked: the next backup there removes it"},
    HiddenName{Kind::ArchiveClaim, QLatin1StringView("ORVA3-<date>[-<rank>].zip (empty)"), Place::BackupPlace,
               Step::None, "a backup on a medium without the no-replace rename nor links, claiming its name",
               "the rename of the archive over it",
               "the empty claim: the restore never offers it, and the next backup there removes it"},
};

// Whether a row names entries that lie at the top, or in a folder.
bool liesThere(HiddenPlace place, bool atTop)
{
    // Only rows for the top are held to their place. Those for folders and for backup places are
    // tried everywhere, as the caller says no more than whether the entry lies at the top.
    return place != HiddenPlace::Top || atTop;
}

} // namespace

std::span<const HiddenName> hiddenNames()
{
    // The span looks into a constant table of static storage, so it stays valid while the program
    // runs.
    return Table;
}

const HiddenName *hiddenNameOf(const QFileInfo &entry, bool atTop)
{
    // The first row that fits wins, so the order of the rows counts. At the top,
    // ".Enreg.nouveau-x" fits both RestoreCopy and NewContent and is given as the first; inside a
    // folder the RestoreCopy row is passed over and the same name is NewContent.
    const auto row = std::find_if(Table.begin(), Table.end(), [&](const HiddenName &hidden) {
        return liesThere(hidden.place, atTop) && namesEntry(hidden.kind, entry);
    });
    // The pointer is to the table's own row: it stays valid, and the caller does not free it.
    return row == Table.end() ? nullptr : &*row;
}

QString newContentPattern(const QFileInfo &file)
{
    // The new content lies in the file's own folder, so that the rename over the file stays within
    // one directory. QTemporaryFile puts its own characters in place of the six X: "/d/notes.txt"
    // gives "/d/.notes.txt.nouveau-XXXXXX", and the result fits NewContentName.
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".nouveau-XXXXXX");
}

// Builds a name without looking whether it is taken; another `attempt` gives another name for the
// same file.
QString keptContentName(const QFileInfo &file, int attempt)
{
    // For "/d/notes.txt", process 4321 and attempt 2 this gives "/d/.notes.txt.ancien-4321-2".
    // arg() works on the last piece alone, so a "%1" within the file's own name stays as it is.
    return file.absolutePath() + QStringLiteral("/.") + file.fileName()
           + QStringLiteral(".ancien-%1-%2").arg(::getpid()).arg(attempt);
}

} // namespace storage
