// A farm whose start kept a cut save's journal saves nothing until the
// farmer gets out: the restore of a backup is that way out. It replaces the
// data folders whole and sets the journal aside in the same save, under a
// name that says so, leaving no copy of its own behind; failing, it says its
// whole cause and the journal waits as before.
#include "app/InterruptedSaveText.h"
#include "app/ProcessState.h"
#include "app/SystemCause.h"
#include "app/ScreenRegistry.h"
#include "exchange/Backup.h"
#include "exchange/BackupScreen.h"
#include "exchange/Restore.h"
#include "exchange/Screens.h"
#include "home/StartUp.h"
#include "records/InterventionFixture.h"
#include "records/InterventionSave.h"
#include "storage/FileWrite.h"
#include "storage/FolderRemoval.h"
#include "storage/JournalAside.h"
#include "storage/SaveUndo.h"
#include "storage/StartCheck.h"
#include "storage/WriteFault.h"

#include "KeptJournal.h"
#include "RestoreRun.h"
#include "support/ExchangeFolderTest.h"
#include "support/FileErrors.h"
#include "support/LostIdentities.h"
#include "support/QStringPrinting.h"
#include "support/WriteFaultSweep.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <limits>

namespace {

class RestoreKeptJournalTest : public ExchangeFolderTest {
protected:
    ~RestoreKeptJournalTest() override { app::screens().unload(exchange::K7_Recup::Name); }

    void saveIntervention(int parcels)
    {
        records::InterventionWork work = interventionfixture::harrowingWork();
        EXPECT_EQ(records::saveIntervention(interventionfixture::harrowingInput(), work,
                                            interventionfixture::wheatParcels(parcels)),
                  records::InterventionSaveOutcome::Saved);
    }

    // The data folders' files of a folder's contents.
    std::map<QString, QByteArray> dataBefore(std::map<QString, QByteArray> files) const
    {
        std::erase_if(files, [this](const auto &file) {
            const QString inside = file.first.mid(m_folder.path().size() + 1);
            return !inside.startsWith(u"Enreg/") && !inside.startsWith(u"Propos/") && !inside.startsWith(u"Registre/");
        });
        return files;
    }
    // The data folders' files.
    std::map<QString, QByteArray> data() const
    {
        auto files = folderContents(m_folder.path());
        std::erase_if(files, [this](const auto &file) {
            const QString inside = file.first.mid(m_folder.path().size() + 1);
            return !inside.startsWith(u"Enreg/") && !inside.startsWith(u"Propos/") && !inside.startsWith(u"Registre/");
        });
        return files;
    }

    static QString restoreUndone()
    {
        storage::StartCheck undone;
        undone.restoreUndone = true;
        return app::restoreUndoneText(undone);
    }

    // The farm backed up, then left with a journal its start keeps: the
    // backup, the data it holds, the journal.
    struct BackedUpThenKept {
        exchange::CopyOutcome backup;
        std::map<QString, QByteArray> backedUp;
        QByteArray journal;
    };
    BackedUpThenKept backedUpThenKept()
    {
        saveIntervention(1);
        const exchange::CopyOutcome backup = exchange::writeBackup(m_place.path(), QDateTime::currentDateTime());
        const auto backedUp = data();
        return {backup, backedUp, keptJournal()};
    }

    // The hidden entries of the program folder but its identity.
    QStringList hiddenEntries() const
    {
        storage::waitForFolderRemovals();
        QStringList names = QDir(m_folder.path()).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot);
        names.removeIf([](const QString &name) { return !name.startsWith(u'.') || name == u".identite-du-dossier"; });
        return names;
    }

    QByteArray keptJournal()
    {
        const QByteArray journal = ::keptJournal([this](int parcels) { saveIntervention(parcels); });
        dialogs->messages.clear();
        return journal;
    }

    QTemporaryDir m_place;
};

} // namespace

TEST_F(RestoreKeptJournalTest, TheRestoreOfABackupSetsTheJournalAsideAndTheFarmSavesAgain)
{
    saveIntervention(1);
    const exchange::CopyOutcome backup = exchange::writeBackup(m_place.path(), QDateTime::currentDateTime());
    ASSERT_TRUE(backup.ok()) << backup.cause.toStdString();
    const auto backedUp = data();
    const QByteArray journal = keptJournal();
    ASSERT_NE(data(), backedUp);

    restoredThroughTheScreen(m_place.path(), *dialogs);

    EXPECT_EQ(data(), backedUp);
    EXPECT_FALSE(exists(u".enregistrement-en-cours"));
    const QStringList hidden = hiddenEntries();
    ASSERT_EQ(hidden.size(), 1) << hidden.join(u' ').toStdString() << ": no staged copy left";
    EXPECT_TRUE(hidden[0].startsWith(u".enregistrement-interrompu-mis-de-cote-")) << hidden[0].toStdString();
    EXPECT_EQ(readBytes(hidden[0]), journal);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text,
              u"Le journal de l'enregistrement interrompu a été mis de côté sous le nom "_qs + path(hidden[0])
                  + u" ; les enregistrements sont de nouveau possibles."_qs);
    EXPECT_EQ(dialogs->messages[1].icon, platform::MsgIcon::Information);
    EXPECT_EQ(storage::waitingJournal().save, storage::InterruptedSave::None);
    saveIntervention(2);
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::None);
}

// A restore killed in its swap, whose own journal the next start then cannot
// put back (a write error at its first rename back): that journal waits at
// its place, the farm's kept journal still aside. One more restore sets it
// aside beside the first, under a name of its own, never one taken: the farm
// is as the backup, both journals set aside for good, and it saves again.
TEST_F(RestoreKeptJournalTest, ARestoreSetsAsideWhateverJournalItFindsBesideThoseKeptBefore)
{
    const storage::SkipDiskFlushScope noFlush;
    const auto [backup, backedUp, journal] = backedUpThenKept();
    ASSERT_TRUE(backup.ok());
    const auto kept = folderContents(m_folder.path());
    const auto restore = [&] { return restoredFrom(backup.path); };
    // Killed once its save moved the records out.
    for (int stopping = 1; exists(u"Enreg"); ++stopping) {
        ASSERT_LT(stopping, 100);
        putFolderBack(m_folder.path(), kept);
        ASSERT_FALSE(runInChild([&] { (void)restore(); }, stopping));
    }
    const QByteArray restoresOwn = readBytes(u".enregistrement-en-cours");
    ASSERT_NE(restoresOwn, journal);
    {
        const storage::WriteFaultScope renameBackFails(storage::DiskCall::DataWrite, 1, EIO);
        EXPECT_TRUE(home::checkProgramFolder(nullptr, QString()));
    }
    EXPECT_EQ(storage::waitingJournal().save, storage::InterruptedSave::NotPutBack);
    EXPECT_EQ(readBytes(u".enregistrement-en-cours"), restoresOwn);

    // The restore through its screen, which names both.
    restoredThroughTheScreen(m_place.path(), *dialogs);
    EXPECT_EQ(data(), backedUp);
    EXPECT_FALSE(exists(u".enregistrement-en-cours"));
    QStringList names;
    QStringList held;
    for (const QString &name : QDir(m_folder.path()).entryList({u".enregistrement-*"_qs}, QDir::Hidden | QDir::Files)) {
        EXPECT_TRUE(name.startsWith(u".enregistrement-interrompu-mis-de-cote-")) << name.toStdString();
        names.append(path(name));
        held.append(QString::fromLatin1(readBytes(name).toHex()));
    }
    held.sort();
    QStringList both{QString::fromLatin1(journal.toHex()), QString::fromLatin1(restoresOwn.toHex())};
    both.sort();
    EXPECT_EQ(held, both);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(dialogs->messages[1].text.startsWith(u"Les journaux des enregistrements interrompus ont été mis de côté "
                                                     u"sous les noms "_qs))
        << dialogs->messages[1].text.toStdString();
    for (const QString &name : names)
        EXPECT_TRUE(dialogs->messages[1].text.contains(name)) << dialogs->messages[1].text.toStdString();
    saveIntervention(1);
    dialogs->messages.clear();
    EXPECT_TRUE(home::checkProgramFolder(nullptr, QString()));
    EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().text.toStdString();
}

// A restore killed once it set the farm's kept journal aside, before its
// own save began, then a start that cannot bring that journal back (a write
// error at its rename back): the journal stands aside, none at its place. A
// save is refused all the same and changes nothing, so that the journal the
// next start brings back finds its files as it judged them.
TEST_F(RestoreKeptJournalTest, NoSaveIsMadeWhileAJournalStandsAsideThatTheStartCouldNotBringBack)
{
    const storage::SkipDiskFlushScope noFlush;
    const auto [backup, backedUp, journal] = backedUpThenKept();
    ASSERT_TRUE(backup.ok());
    const auto kept = folderContents(m_folder.path());
    for (int stopping = 1; storage::journalsSetAside().empty() || exists(u".enregistrement-en-cours"); ++stopping) {
        ASSERT_LT(stopping, 100);
        putFolderBack(m_folder.path(), kept);
        ASSERT_FALSE(runInChild([&] { (void)restoredFrom(backup.path); }, stopping));
    }
    {
        const storage::WriteFaultScope bringingBackFails(storage::DiskCall::DataWrite, 1, EIO);
        EXPECT_TRUE(home::checkProgramFolder(nullptr, QString()));
    }
    ASSERT_EQ(storage::journalsSetAside().size(), 1u) << "still aside";
    ASSERT_FALSE(exists(u".enregistrement-en-cours"));
    const auto aside = folderContents(m_folder.path());
    records::InterventionWork work = interventionfixture::harrowingWork();
    EXPECT_EQ(records::saveMessage(records::saveIntervention(interventionfixture::harrowingInput(), work,
                                                             interventionfixture::wheatParcels(1))),
              u"Les fichiers des Interventions n'ont pas pu être écrits entièrement : un enregistrement précédent, "
              u"interrompu, n'a pas pu être remis dans son état d'avant, et aucun enregistrement n'est possible tant "
              u"que son journal, "_qs
                  + storage::saveJournalPath()
                  + u", est présent. Relancez le programme pour qu'il remette les fichiers en place. Si cela échoue "
                    u"encore, récupérez une sauvegarde faite avant cet enregistrement (menu Outils, « Récupération "
                    u"des Fichiers ») : les fichiers actuels sont d'abord sauvegardés dans le dossier Sauvegardes, "
                    u"puis le journal est mis de côté."_qs);
    EXPECT_EQ(differingFiles(folderContents(m_folder.path()), aside), "");

    EXPECT_TRUE(home::checkProgramFolder(nullptr, QString()));
    EXPECT_EQ(storage::waitingJournal().save, storage::InterruptedSave::FileChanged);
    EXPECT_EQ(storage::waitingJournal().changedFile, u"Enreg/K7CourJournal.fic");
    EXPECT_EQ(readBytes(u".enregistrement-en-cours"), journal);
}

// A restore in a farm whose identity file is unreadable, on a medium with
// neither the no-replace rename nor links, that fails as the device goes
// while it sets the journal aside: the claim of the identity's name aside
// could not be taken away. A second restore in the same run of the program
// passes over that name and is made, and the next start takes the claim
// away.
TEST_F(RestoreKeptJournalTest, ASecondRestoreInTheSameRunPassesOverTheNameAFailedSetAsideLeft)
{
    const auto [backup, backedUp, journal] = backedUpThenKept();
    ASSERT_TRUE(backup.ok());
    QFile(storage::folderIdentityPath()).resize(0);
    const storage::NoReplaceRenameRefusedScope noFlagNorLinks(EINVAL, EPERM);
    {
        exchange::RestoreStaging staging;
        ASSERT_TRUE(staging.stage(backup.path).ok());
        // The flag refused, the link refused, the claim made, then the
        // device gone at the rename over it.
        const storage::WriteFaultScope deviceLost(4, std::numeric_limits<int>::max(), storage::WriteFault::DeviceLost);
        EXPECT_FALSE(staging.swapIn().ok());
    }
    storage::waitForFolderRemovals();
    const QString claim = u".enregistrement-en-cours.a-mettre-de-cote.identite"_qs;
    ASSERT_TRUE(exists(claim));
    ASSERT_EQ(QFileInfo(path(claim)).size(), 0);

    restoredThroughTheScreen(m_place.path(), *dialogs);
    ASSERT_EQ(dialogs->messages.size(), 2u) << dialogs->messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(dialogs->messages[1].text.startsWith(u"Le journal de l'enregistrement interrompu a été mis de côté"))
        << dialogs->messages[1].text.toStdString();
    EXPECT_EQ(data(), backedUp);

    EXPECT_TRUE(home::checkProgramFolder(nullptr, QString()));
    EXPECT_FALSE(exists(claim));
}

// Failing at any call of its swap, the restore says its cause whole, in
// words whatever the system's error, puts every folder back, leaves none of
// its copies, and the journal waits again where the start found it.
TEST_F(RestoreKeptJournalTest, ARestoreThatFailsSaysWhyAndTheJournalWaitsAgain)
{
    saveIntervention(1);
    const exchange::CopyOutcome backup = exchange::writeBackup(m_place.path(), QDateTime::currentDateTime());
    ASSERT_TRUE(backup.ok());
    const QByteArray journal = keptJournal();
    const auto before = folderContents(m_folder.path());
    const auto swappedFailing = [&](int failing, int error) {
        exchange::RestoreStaging staging;
        EXPECT_TRUE(staging.stage(backup.path).ok());
        const storage::WriteFaultScope fault(failing, failing, storage::WriteFault::Fails, error);
        const exchange::CopyOutcome swapped = staging.swapIn();
        EXPECT_EQ(staging.setAsideJournals().isEmpty(), !swapped.ok());
        return swapped;
    };
    const auto expectAsBefore = [&] {
        storage::waitForFolderRemovals();
        EXPECT_EQ(differingFiles(folderContents(m_folder.path()), before), "");
        EXPECT_EQ(storage::waitingJournal().save, storage::InterruptedSave::FileChanged);
    };
    for (const int error : FileErrors) {
        SCOPED_TRACE(std::strerror(error));
        const exchange::CopyOutcome swapped = swappedFailing(1, error);
        EXPECT_TRUE(swapped.cause.startsWith(u"Remplacement des dossiers de données impossible ("_qs
                                             + app::systemCause(error, app::FileUse::Writing) + u" : "_qs))
            << swapped.cause.toStdString();
        expectAsBefore();
    }
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE(failing);
        const exchange::CopyOutcome swapped = swappedFailing(failing, ENOSPC);
        if (swapped.ok()) {
            // Past its calls: the journal set aside, then the save's own
            // journal made and headed, its six folder moves and the set-aside
            // journal's, each recorded and made.
            EXPECT_EQ(failing - 1, 1 + journalWrites(7) + 7);
            break;
        }
        EXPECT_TRUE(swapped.cause.startsWith(u"Remplacement des dossiers de données impossible (Place insuffisante "
                                             u"sur le disque : "_qs + m_folder.path() + u'/'))
            << swapped.cause.toStdString();
        EXPECT_TRUE(swapped.cause.endsWith(u')')) << swapped.cause.toStdString();
        expectAsBefore();
        ASSERT_FALSE(testing::Test::HasFailure());
    }
}

// A restore stopped at any of its calls, by a kill, a power cut, or a power
// cut on a file system that keeps sizes but not the last bytes, the
// no-replace rename granted or refused by the file system (a second link
// then, or a claim of the name where links are refused too), in a farm whose
// identity file tells whose the kept journal is or does not (missing,
// unreadable in every way, another folder's): after the next start the farm
// is as the backup, the journal set aside, or as before, the journal waiting
// with the judgement and the words it had before the restore, said not made;
// then one more restore gets it out. A save is made after, and no message
// gives a bare error number or a name taken.
TEST_F(RestoreKeptJournalTest, ARestoreStoppedAtAnyCallLeavesTheFarmAsBeforeOrAsTheBackupAndOneMoreRestoreFreesIt)
{
    const storage::SkipDiskFlushScope noFlush;
    const auto [backup, backedUp, journal] = backedUpThenKept();
    ASSERT_TRUE(backup.ok());
    const auto kept = folderContents(m_folder.path());
    std::vector<LostIdentity> identities{{"its own", storage::IdentityFile::MadeHere, [](const QString &) {}}};
    identities.insert(identities.end(), lostIdentities().begin(), lostIdentities().end());
    identities.push_back({"another folder's", storage::IdentityFile::MadeElsewhere, [](const QString &file) {
                              QFile other(file);
                              ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
                              other.write(QByteArray(32, 'a') + " 1 2\n");
                          }});
    const auto restore = [&] { return restoredFrom(backup.path); };
    // What a restore set aside: the journal, and the identity file it was
    // judged against where the restore's save made another.
    const auto setAside = [this] {
        return QDir(m_folder.path()).entryList({u".enregistrement-interrompu-mis-de-cote-*"_qs},
                                               QDir::Hidden | QDir::AllEntries | QDir::System);
    };
    const auto startSays = [this] {
        dialogs->messages.clear();
        EXPECT_TRUE(home::checkProgramFolder(nullptr, QString()));
        QStringList told;
        for (const platform::Message &message : dialogs->messages) {
            EXPECT_FALSE(message.text.contains(u"Erreur du système n°")) << message.text.toStdString();
            EXPECT_FALSE(message.text.contains(u"existe déjà")) << message.text.toStdString();
            told.append(message.text);
        }
        return told;
    };
    int stops = 0;
    // The way the rename without replacing goes: by the flag, by a second
    // link, by a claim of the name.
    const std::vector<std::pair<int, int>> everyWay = {{0, 0}, {EINVAL, 0}, {EINVAL, EPERM}};
    // Killed: every way, every identity file. Cut by a power cut, on a file
    // system that keeps only what was flushed, or every entry and size but
    // not the bytes past each file's last flush: the claim of names, and an
    // identity file its own, emptied, another folder's.
    const std::vector<LostIdentity> someIdentities{identities[0], identities[2], identities.back()};
    const struct {
        storage::WriteFault fault;
        std::vector<std::pair<int, int>> ways;
        const std::vector<LostIdentity> &identities;
    } sweeps[] = {
        {storage::WriteFault::KillsProcess, everyWay, identities},
        {storage::WriteFault::PowerCut, {{EINVAL, EPERM}}, someIdentities},
        {storage::WriteFault::PowerCutKeepingSizes, {{EINVAL, EPERM}}, someIdentities},
    };
    for (const auto &sweep : sweeps)
    for (const auto &[refusal, linkRefusal] : sweep.ways) {
        const storage::WriteFault fault = sweep.fault;
        for (const LostIdentity &identity : sweep.identities) {
            // The farm with its kept journal and the identity file as lost.
            const auto reset = [&] {
                putFolderBack(m_folder.path(), kept);
                removeLostIdentity(storage::folderIdentityPath());
                writeBytes(u".identite-du-dossier", kept.at(storage::folderIdentityPath()));
                identity.lose(storage::folderIdentityPath());
            };
            reset();
            ASSERT_EQ(storage::findFolderIdentity().file, identity.found) << identity.name;
            const QStringList judged = startSays();
            ASSERT_EQ(judged.size(), 1u) << identity.name;
            const auto before = folderContents(m_folder.path());
            for (int stopping = 1;; ++stopping) {
                SCOPED_TRACE(testing::Message() << "the identity " << identity.name << ", the flag refused with "
                                                << refusal << " and links with " << linkRefusal << ", stopped ("
                                                << int(fault) << ") at call " << stopping);
                reset();
                const bool completed = runInChild(
                    [&] {
                        const storage::NoReplaceRenameRefusedScope refused(refusal, linkRefusal);
                        (void)restore();
                    },
                    stopping, fault);
                // Stopped once a copy of the backup stood, or its own save's
                // journal, the start says the restore was not made.
                const bool begun =
                    !QDir(m_folder.path())
                         .entryList({u".Enreg.nouveau-*"_qs, u".Propos.nouveau-*"_qs, u".Registre.nouveau-*"_qs},
                                    QDir::Dirs | QDir::Hidden)
                         .isEmpty()
                    || (exists(u".enregistrement-en-cours") && readBytes(u".enregistrement-en-cours") != journal);
                const QStringList undone = begun ? QStringList{restoreUndone()} : QStringList();
                const QStringList told = startSays();
                if (data() == backedUp) {
                    EXPECT_EQ(told, QStringList());
                } else {
                    EXPECT_FALSE(completed);
                    EXPECT_EQ(data(), dataBefore(before));
                    EXPECT_EQ(readBytes(u".enregistrement-en-cours"), journal);
                    EXPECT_EQ(told, undone + judged) << "judged as before the restore";
                    EXPECT_EQ(storage::findFolderIdentity().file, identity.found);
                    const exchange::CopyOutcome again = restore();
                    EXPECT_TRUE(again.ok()) << again.cause.toStdString();
                    EXPECT_EQ(data(), backedUp);
                }
                EXPECT_FALSE(exists(u".enregistrement-en-cours"));
                const bool identityReplaced = identity.found == storage::IdentityFile::Unreadable
                                              || identity.found == storage::IdentityFile::MadeElsewhere;
                const QStringList aside = setAside();
                ASSERT_EQ(aside.size(), identityReplaced ? 2 : 1);
                EXPECT_EQ(readBytes(aside[0]), journal);
                if (identityReplaced) {
                    EXPECT_EQ(aside[1], aside[0] + u".identite"_qs);
                }
                saveIntervention(1);
                EXPECT_EQ(startSays(), QStringList());
                ASSERT_FALSE(testing::Test::HasFailure());
                for (const QString &name : aside)
                    removeLostIdentity(path(name));
                if (completed)
                    break;
                ++stops;
            }
        }
    }
    RecordProperty("stops", stops);
}
