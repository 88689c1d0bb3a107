// A farm copied whole (a restore, a copy to a key, the Windows program's data
// folders copied in) starts without waiting for the disk: the start writes
// and flushes nothing in it. Its first save makes its identity, before that
// save's journal, which names it.
#include "LargeFarm.h"

#include "app/ScreenRegistry.h"
#include "home/Accueil.h"
#include "home/StartUp.h"
#include "records/InterventionFixture.h"
#include "records/InterventionSave.h"
#include "storage/FolderIdentity.h"
#include "storage/SaveUndo.h"
#include "storage/StartCheck.h"
#include "storage/WriteFault.h"

#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

class CopiedFarmStartTest : public ProgramFolderTest {
protected:
    ~CopiedFarmStartTest() override { app::screens().unload(home::Accueil::Name); }
};

TEST_F(CopiedFarmStartTest, TheStartWritesNothingAndTheFirstSaveMakesTheIdentityItsJournalNames)
{
    ASSERT_TRUE(largefarm::buildLargeFarm(m_folder.path(), largefarm::SmallFarm));
    const QByteArray original = storage::findFolderIdentity().identity;
    const QTemporaryDir copy;
    ASSERT_EQ(QProcess::execute(u"cp"_qs, {u"-a"_qs, m_folder.path() + u"/."_qs, copy.path()}), 0);
    largefarm::useLargeFarm(copy.path(), largefarm::SmallFarm);
    const auto copied = folderContents(copy.path());
    {
        const storage::DiskCallTrace trace;
        app::screens().show<home::Accueil>();
        QCoreApplication::processEvents();
        EXPECT_TRUE(trace.calls().empty()) << trace.calls().size() << " calls to the disk";
    }
    EXPECT_EQ(differingFiles(folderContents(copy.path()), copied), "");
    EXPECT_EQ(storage::findFolderIdentity().file, storage::IdentityFile::MadeElsewhere);

    // Stopped at its first data write, after its journal reached the disk.
    std::vector<records::RetainedParcel> parcel{{u"001"_qs, u"001"_qs, u"Parcelle 001"_qs, u"Blé"_qs, u"Céréales"_qs,
                                                 u"2.50"_qs}};
    ASSERT_FALSE(runInChild(
        [&] {
            records::InterventionWork work = interventionfixture::harrowingWork();
            (void)records::saveIntervention(interventionfixture::harrowingInput(), work, parcel);
        },
        writesBeforeTheJournal() + journalOnTheDisk(4) + 1));
    const storage::FoundIdentity made = storage::findFolderIdentity();
    EXPECT_EQ(made.file, storage::IdentityFile::MadeHere);
    EXPECT_NE(made.identity, original);
    QFile journal(storage::saveJournalPath());
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    EXPECT_TRUE(journal.readAll().contains(made.identity)) << "the journal of the copy's first save names it";
    journal.close();
    // No data byte had changed: nothing to say.
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::None);
    EXPECT_FALSE(QFile::exists(storage::saveJournalPath()));
    auto putBack = folderContents(copy.path());
    putBack.erase(storage::folderIdentityPath());
    auto expected = copied;
    expected.erase(storage::folderIdentityPath());
    EXPECT_EQ(differingFiles(putBack, expected), "");
}

// The first save of a copied farm stopped at any call before its first data
// write (the identity's own, the journal's, and under a power cut their
// flushes too), by a kill, a power cut, or a power cut of a file system that
// keeps every folder entry: the next start says nothing, no data file
// changed, and the save is made again.
TEST_F(CopiedFarmStartTest, ItsFirstSaveStoppedBeforeItsFirstDataWriteLeavesNothingToSayAndIsMadeAgain)
{
    ASSERT_TRUE(largefarm::buildLargeFarm(m_folder.path(), largefarm::SmallFarm));
    const QTemporaryDir copy;
    ASSERT_EQ(QProcess::execute(u"cp"_qs, {u"-a"_qs, m_folder.path() + u"/."_qs, copy.path()}), 0);
    largefarm::useLargeFarm(copy.path(), largefarm::SmallFarm);
    const auto copied = folderContents(copy.path());
    const auto data = [&] { return dataFileContents(copy.path()); };
    const auto copiedData = data();
    const std::vector<records::RetainedParcel> parcel{
        {u"001"_qs, u"001"_qs, u"Parcelle 001"_qs, u"Blé"_qs, u"Céréales"_qs, u"2.50"_qs}};
    const auto save = [&] {
        records::InterventionWork work = interventionfixture::harrowingWork();
        return records::saveIntervention(interventionfixture::harrowingInput(), work, parcel);
    };
    for (const storage::WriteFault fault :
         {storage::WriteFault::KillsProcess, storage::WriteFault::PowerCut, storage::WriteFault::PowerCutKeepingEntries}) {
        int stopping = 1;
        for (;; ++stopping) {
            SCOPED_TRACE(testing::Message() << "stopped (" << int(fault) << ") at call " << stopping);
            putFolderBack(copy.path(), copied);
            ASSERT_EQ(storage::findFolderIdentity().file, storage::IdentityFile::MadeElsewhere);
            ASSERT_FALSE(runInChild([&] { (void)save(); }, stopping, fault));
            if (data() != copiedData)
                break;
            dialogs->messages.clear();
            EXPECT_TRUE(home::checkProgramFolder(nullptr, QString()));
            EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().text.toStdString();
            EXPECT_FALSE(QFile::exists(storage::saveJournalPath()));
            EXPECT_EQ(data(), copiedData);
            EXPECT_EQ(save(), records::InterventionSaveOutcome::Saved);
            ASSERT_FALSE(testing::Test::HasFailure());
        }
        // The identity's creation, write and rename, the journal made,
        // headed, its four entries at least and its flush told, before the
        // first data write.
        EXPECT_GT(stopping, 3 + journalOnTheDisk(4));
    }
}
