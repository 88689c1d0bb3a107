// The table of the program folder's hidden names (storage/HiddenNames.h)
// walked: each piece of work that makes one of its names is killed at every
// write. What each stop leaves is named by the table; no save is made while
// a journal stands aside; and after the next start only the names that stay
// for good remain, or, where the start keeps a journal, what stays beside
// it; a backup's leftovers go with the next backup in their place.
#include "app/ParametersFile.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "exchange/Backup.h"
#include "exchange/BackupScreen.h"
#include "exchange/KeptJournal.h"
#include "exchange/RestoreRun.h"
#include "exchange/Screens.h"
#include "home/Accueil.h"
#include "home/FactoryDefaults.h"
#include "home/RecordsReset.h"
#include "records/InterventionFixture.h"
#include "records/InterventionSave.h"
#include "storage/FileWrite.h"
#include "storage/FolderIdentity.h"
#include "storage/HiddenNames.h"
#include "storage/Save.h"
#include "storage/SaveJournal.h"
#include "storage/WriteFault.h"

#include "support/ExchangeFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <cctype>
#include <cerrno>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using storage::HiddenKind;

class HiddenNamesTest : public ExchangeFolderTest, public testing::WithParamInterface<int> {
public:
    using ExchangeFolderTest::path;
    ~HiddenNamesTest() override
    {
        app::screens().unload(exchange::K7_Recup::Name);
        app::screens().unload(home::Accueil::Name);
    }

    // An intervention on the parcels numbered from 1 to `parcels`; true when
    // it was saved.
    bool saveIntervention(int parcels)
    {
        records::InterventionWork work = interventionfixture::harrowingWork();
        return records::saveIntervention(interventionfixture::harrowingInput(), work,
                                         interventionfixture::wheatParcels(parcels))
               == records::InterventionSaveOutcome::Saved;
    }

    // A backup of the farm as it is, beside the program folder, for the
    // restores.
    void backUp() { ASSERT_TRUE(exchange::writeBackup(m_place.path(), QDateTime::currentDateTime()).ok()); }
    void keepAJournal()
    {
        keptJournal([this](int parcels) { EXPECT_TRUE(saveIntervention(parcels)); });
    }

    void restoreThroughTheScreen() { restoredThroughTheScreen(m_place.path(), *dialogs); }

    struct Found {
        QString path; // a sub-path
        const storage::HiddenName *row;
    };
    // The hidden entries at the top of the program folder and in its
    // folders but hidden ones, and those the table names there, each with
    // its row.
    std::vector<Found> hiddenEntries() const
    {
        std::vector<Found> found;
        const QDir top(m_folder.path());
        QStringList folders{m_folder.path()};
        for (qsizetype i = 0; i < folders.size(); ++i)
            for (const QFileInfo &entry : QDir(folders[i]).entryInfoList(QDir::AllEntries | QDir::Hidden
                                                                         | QDir::System | QDir::NoDotAndDotDot)) {
                const storage::HiddenName *row = storage::hiddenNameOf(entry, i == 0);
                if (row || entry.fileName().startsWith(u'.'))
                    found.push_back({top.relativeFilePath(entry.filePath()), row});
                if (i == 0 && entry.isDir() && !entry.isSymLink() && !entry.fileName().startsWith(u'.'))
                    folders.append(entry.filePath());
            }
        return found;
    }

    // The next start, as the program makes it.
    void start()
    {
        app::screens().show<home::Accueil>();
        app::screens().unload(home::Accueil::Name);
        dialogs->messages.clear();
    }

    // Whether the farm saves nothing now.
    void expectNoSave()
    {
        const auto before = folderContents(m_folder.path());
        EXPECT_FALSE(saveIntervention(1)) << "a save while a journal stands aside";
        EXPECT_EQ(differingFiles(folderContents(m_folder.path()), before), "");
        dialogs->messages.clear();
    }

    void copyWhole(const QString &from, const QString &to) const
    {
        ASSERT_EQ(QProcess::execute(u"cp"_qs, {u"-a"_qs, from + u"/."_qs, to}), 0);
    }
    // The program folder made `pristine` again, its own entry kept.
    void putBack(const QString &pristine) const
    {
        for (const QFileInfo &entry : QDir(m_folder.path()).entryInfoList(QDir::AllEntries | QDir::Hidden
                                                                          | QDir::System | QDir::NoDotAndDotDot))
            entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                : QFile::remove(entry.filePath());
        copyWhole(pristine, m_folder.path());
    }

    QTemporaryDir m_place;
};

// A piece of work that makes hidden names: what it needs first, the work,
// the medium it runs on (the no-replace rename and links refused with
// these errors, or granted where 0), and the names its stops leave.
struct Work {
    const char *name;
    std::function<void(HiddenNamesTest &)> prepare;
    std::function<void(HiddenNamesTest &)> run;
    int renameRefusal;
    int linkRefusal;
    std::vector<HiddenKind> leaves;
};

// How the table's row of that kind reads.
std::string nameOf(HiddenKind kind)
{
    for (const storage::HiddenName &row : storage::hiddenNames())
        if (row.kind == kind)
            return QString(row.name).toStdString();
    return "?";
}

void identityEmptied(HiddenNamesTest &)
{
    QFile(storage::folderIdentityPath()).resize(0);
}

const std::vector<Work> &works()
{
    static const std::vector<Work> all{
        {"a farm's first save",
         [](HiddenNamesTest &) { QFile::remove(storage::folderIdentityPath()); },
         [](HiddenNamesTest &test) { test.saveIntervention(2); }, 0, 0,
         {HiddenKind::Journal, HiddenKind::FolderIdentity}},
        {"a records reset", [](HiddenNamesTest &test) { EXPECT_TRUE(test.saveIntervention(2)); },
         [](HiddenNamesTest &) { (void)storage::save(home::RecordsReset); }, 0, 0,
         {HiddenKind::Journal, HiddenKind::KeptContent}},
        {"the settings replaced alone", [](HiddenNamesTest &) {},
         [](HiddenNamesTest &) { app::writeParametersFile(); }, 0, 0, {HiddenKind::NewContent}},
        {"the first run's catalogues", [](HiddenNamesTest &test) { QDir(test.path(u"Propos")).removeRecursively(); },
         [](HiddenNamesTest &) { home::createFactoryFiles(); }, 0, 0, {HiddenKind::WholeFolderWork}},
        {"a restore", [](HiddenNamesTest &test) { test.backUp(); },
         [](HiddenNamesTest &test) { test.restoreThroughTheScreen(); }, 0, 0,
         {HiddenKind::Journal, HiddenKind::RestoreCopy, HiddenKind::RestoreReplaced, HiddenKind::PartialArchive}},
        {"a restore with a journal kept",
         [](HiddenNamesTest &test) {
             test.backUp();
             test.keepAJournal();
         },
         [](HiddenNamesTest &test) { test.restoreThroughTheScreen(); }, 0, 0,
         {HiddenKind::JournalAside, HiddenKind::JournalKeptAside}},
        {"a restore with a journal kept, the identity unreadable, on a medium without the no-replace rename",
         [](HiddenNamesTest &test) {
             test.backUp();
             test.keepAJournal();
             identityEmptied(test);
         },
         [](HiddenNamesTest &test) { test.restoreThroughTheScreen(); }, EINVAL, 0,
         {HiddenKind::JournalAside, HiddenKind::IdentityBesideAside, HiddenKind::JournalKeptAside,
          HiddenKind::IdentityBesideKeptAside}},
        {"a restore with a journal kept, the identity unreadable, on a medium without links either",
         [](HiddenNamesTest &test) {
             test.backUp();
             test.keepAJournal();
             identityEmptied(test);
         },
         [](HiddenNamesTest &test) { test.restoreThroughTheScreen(); }, EINVAL, EPERM,
         {HiddenKind::JournalAside, HiddenKind::IdentityBesideAside, HiddenKind::ArchiveClaim}},
    };
    return all;
}

} // namespace

TEST_P(HiddenNamesTest, EveryNameAStopLeavesIsTheTablesAndTheNextStartSettlesIt)
{
    const Work &work = works()[std::size_t(GetParam())];
    // Kills only: nothing is read back after a power cut.
    const storage::SkipDiskFlushScope noFlush;
    work.prepare(*this);
    ASSERT_FALSE(HasFailure());
    std::optional<storage::NoReplaceRenameRefusedScope> medium;
    if (work.renameRefusal != 0)
        medium.emplace(work.renameRefusal, work.linkRefusal);
    const QTemporaryDir pristine;
    copyWhole(m_folder.path(), pristine.path());
    std::set<HiddenKind> seen;
    const auto named = [](const Found &found) {
        return found.path.toStdString() + (found.row ? " (" + std::string(found.row->aStopLeaves) + ")" : "");
    };
    for (int stopping = 1;; ++stopping) {
        ASSERT_LT(stopping, 3000);
        SCOPED_TRACE(testing::Message() << "killed at write " << stopping);
        const bool completed = runInChild([&] { work.run(*this); }, stopping);
        bool aside = false;
        for (const Found &found : hiddenEntries()) {
            EXPECT_TRUE(found.row) << "no row of the table names " << found.path.toStdString();
            if (!found.row)
                continue;
            seen.insert(found.row->kind);
            aside = aside || found.row->kind == HiddenKind::JournalAside;
        }
        if (aside)
            expectNoSave();

        start();
        const bool journalKept = storage::SaveJournal::waits();
        bool backupLeftovers = false;
        for (const Found &found : hiddenEntries()) {
            if (!found.row)
                continue;
            // A journal the start keeps stays at its place, what it names beside it.
            const storage::StartStep step = found.row->settledBy;
            EXPECT_TRUE(step == storage::StartStep::None
                        || (journalKept
                            && (step == storage::StartStep::LeftoversRemoved || found.row->kind == HiddenKind::Journal)))
                << named(found) << " is left after the start";
            backupLeftovers = backupLeftovers || found.row->place == storage::HiddenPlace::BackupPlace;
        }
        if (backupLeftovers) {
            const QString backups = path(exchange::AutomaticBackupFolder);
            ASSERT_TRUE(exchange::writeBackup(backups, QDateTime::currentDateTime().addDays(1)).ok());
            for (const Found &found : hiddenEntries())
                EXPECT_FALSE(found.row && found.row->place == storage::HiddenPlace::BackupPlace)
                    << named(found) << " is left after the next backup there";
        }
        if (completed || HasFailure())
            break;
        putBack(pristine.path());
    }
    for (const HiddenKind kind : work.leaves)
        EXPECT_TRUE(seen.contains(kind)) << "no stop left " << nameOf(kind);
}

INSTANTIATE_TEST_SUITE_P(Works, HiddenNamesTest, testing::Range(0, int(works().size())),
                         [](const testing::TestParamInfo<int> &info) {
                             std::string name;
                             for (const char c : std::string(works()[std::size_t(info.param)].name))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

// Every name of the table is one a work above leaves, but the identity the
// restore of the version before set aside, which this version never makes.
TEST(HiddenNamesTable, TheWorksWalkedLeaveEveryNameOfTheTable)
{
    std::set<HiddenKind> left;
    for (const Work &work : works())
        left.insert(work.leaves.begin(), work.leaves.end());
    for (const storage::HiddenName &row : storage::hiddenNames())
        EXPECT_TRUE(left.contains(row.kind) || row.kind == HiddenKind::IdentityAsideBefore)
            << nameOf(row.kind) << " is left by no work walked";
}
