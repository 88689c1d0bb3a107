// A farm whose start kept a cut save's journal saves nothing until the
// farmer gets out: the restore of a backup is that way out. It replaces the
// data folders whole and sets the journal aside in the same save, under a
// name that says so, leaving no copy of its own behind; failing, it says its
// whole cause and the journal waits as before.
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "exchange/Backup.h"
#include "exchange/BackupScreen.h"
#include "exchange/Restore.h"
#include "exchange/Screens.h"
#include "home/StartUp.h"
#include "records/InterventionFixture.h"
#include "records/InterventionSave.h"
#include "storage/FolderRemoval.h"
#include "storage/SaveUndo.h"
#include "storage/StartCheck.h"
#include "storage/WriteFault.h"

#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDir>
#include <QFile>

namespace {

class RestoreKeptJournalTest : public ProgramFolderTest {
protected:
    RestoreKeptJournalTest()
    {
        exchange::registerScreens();
        app::state() = {};
        writeBytes(u"Propos/K7Sem.fic", "semences");
        makeFolder(u"Enreg");
        makeFolder(u"Registre");
    }
    ~RestoreKeptJournalTest() override { app::screens().unload(exchange::K7_Recup::Name); }

    void saveIntervention(int parcels)
    {
        std::vector<records::RetainedParcel> retained;
        for (int number = 1; number <= parcels; ++number) {
            const QString text = QString::number(number).rightJustified(3, u'0');
            retained.push_back({u"001"_qs, text, u"Parcelle "_qs + text, u"Blé"_qs, u"Céréales"_qs, u"2.50"_qs});
        }
        records::InterventionWork work = interventionfixture::harrowingWork();
        EXPECT_EQ(records::saveIntervention(interventionfixture::harrowingInput(), work, retained),
                  records::InterventionSaveOutcome::Saved);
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

    // The hidden entries of the program folder but its identity.
    QStringList hiddenEntries() const
    {
        storage::waitForFolderRemovals();
        QStringList names = QDir(m_folder.path()).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot);
        names.removeIf([](const QString &name) { return !name.startsWith(u'.') || name == u".identite-du-dossier"; });
        return names;
    }

    // A journal the start keeps: that of a save killed at its last write,
    // put back, then brought back once two later saves changed its files.
    QByteArray keptJournal()
    {
        EXPECT_FALSE(runInChild([this] { saveIntervention(2); }, journalWrites(4) + 4));
        const QByteArray journal = readBytes(u".enregistrement-en-cours");
        EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::PutBack);
        saveIntervention(1);
        saveIntervention(3);
        writeBytes(u".enregistrement-en-cours", journal);
        EXPECT_TRUE(home::checkProgramFolder(nullptr, QString()));
        EXPECT_EQ(storage::waitingJournal().save, storage::InterruptedSave::FileChanged);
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

    auto *restore = app::screens().show<exchange::K7_Recup>();
    restore->DriveList->setPlaces({QStringLiteral("/"), m_place.path()});
    restore->DriveList->setListIndex(1);
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    restore->CommandSauve_Click();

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

// Failing at any write of its swap, the restore says its cause whole, puts
// every folder back, leaves none of its copies, and the journal waits again
// where the start found it.
TEST_F(RestoreKeptJournalTest, ARestoreThatFailsSaysWhyAndTheJournalWaitsAgain)
{
    saveIntervention(1);
    const exchange::CopyOutcome backup = exchange::writeBackup(m_place.path(), QDateTime::currentDateTime());
    ASSERT_TRUE(backup.ok());
    const QByteArray journal = keptJournal();
    const auto before = folderContents(m_folder.path());
    // Six moves of the data folders, then the journal's own.
    for (int failing = 1; failing <= 7; ++failing) {
        SCOPED_TRACE(failing);
        exchange::CopyOutcome swapped;
        {
            exchange::RestoreStaging staging;
            ASSERT_TRUE(staging.stage(backup.path).ok());
            const storage::WriteFaultScope fault(failing, failing);
            swapped = staging.swapIn();
            EXPECT_TRUE(staging.setAsideJournal().isEmpty());
        }
        EXPECT_FALSE(swapped.ok());
        EXPECT_TRUE(swapped.cause.startsWith(u"Remplacement des dossiers de données impossible (Place insuffisante "
                                             u"sur le disque : "_qs + m_folder.path() + u'/'))
            << swapped.cause.toStdString();
        EXPECT_TRUE(swapped.cause.endsWith(u')')) << swapped.cause.toStdString();
        storage::waitForFolderRemovals();
        EXPECT_EQ(differingFiles(folderContents(m_folder.path()), before), "");
        EXPECT_EQ(storage::waitingJournal().save, storage::InterruptedSave::FileChanged);
    }
    EXPECT_EQ(hiddenEntries(), QStringList{u".enregistrement-en-cours"_qs});
    EXPECT_EQ(readBytes(u".enregistrement-en-cours"), journal);
}

// Killed at any write of its swap, the restore leaves the farm as the next
// start finds it then: the swap put back and the journal waiting, kept as
// before, or, past its last write, the backup's files and the journal set
// aside.
TEST_F(RestoreKeptJournalTest, ARestoreKilledAtAnyWriteLeavesTheJournalWaitingOrSetAside)
{
    saveIntervention(1);
    const exchange::CopyOutcome backup = exchange::writeBackup(m_place.path(), QDateTime::currentDateTime());
    ASSERT_TRUE(backup.ok());
    const auto backedUp = data();
    const QByteArray journal = keptJournal();
    const auto before = folderContents(m_folder.path());
    const auto dataBefore = data();
    for (int stopping = 1; stopping < 20; ++stopping) {
        SCOPED_TRACE(stopping);
        const bool completed = runInChild(
            [&] {
                exchange::RestoreStaging staging;
                if (staging.stage(backup.path).ok())
                    (void)staging.swapIn();
            },
            stopping);
        const storage::StartCheck check = storage::checkProgramFolderAtStart();
        if (completed) {
            EXPECT_EQ(check.save, storage::InterruptedSave::None);
            EXPECT_EQ(data(), backedUp);
            EXPECT_FALSE(exists(u".enregistrement-en-cours"));
            const QStringList aside =
                QDir(m_folder.path()).entryList({u".enregistrement-interrompu-mis-de-cote-*"_qs}, QDir::Hidden | QDir::Files);
            ASSERT_EQ(aside.size(), 1);
            EXPECT_EQ(readBytes(aside[0]), journal);
            EXPECT_EQ(stopping, 18) << "its six folder moves and the journal's, each killed";
            return;
        }
        EXPECT_EQ(check.save, storage::InterruptedSave::FileChanged);
        EXPECT_EQ(data(), dataBefore);
        EXPECT_EQ(readBytes(u".enregistrement-en-cours"), journal);
        EXPECT_FALSE(exists(u".enregistrement-en-cours.a-mettre-de-cote"));
        putFolderBack(m_folder.path(), before);
    }
    ADD_FAILURE() << "the restore never completed";
}
