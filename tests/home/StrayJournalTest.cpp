// The journal a kill left in one farm, in the middle of an intervention's
// save, puts back that farm only, and only while the files it names are as
// that save left them: copied into another farm, or back into its own once
// later saves changed its files, it is kept, nothing changes, and the start
// says why the files could not be put back. The farm moved to another path
// is still the same farm.
#include "FileTestHelpers.h"
#include "home/Accueil.h"
#include "home/StartUp.h"
#include "records/InterventionFixture.h"
#include "records/InterventionSave.h"
#include "storage/DataPath.h"
#include "storage/FolderIdentity.h"
#include "storage/SaveUndo.h"

#include "support/ProgramFolderTest.h"
#include "support/QStringPrinting.h"
#include "support/WriteFaultSweep.h"

#include <QFile>

using namespace records;

namespace {

const QString NotPutBack = u"Le dernier enregistrement a été interrompu avant sa fin et les fichiers de données "
                           u"n'ont pas pu être remis dans leur état d'avant : "_qs;

class StrayJournalTest : public ProgramFolderTest {
protected:
    StrayJournalTest()
    {
        makeFolder(u"Propos");
        makeFolder(u"Enreg");
    }

    // An intervention on the parcels numbered from 1 to `parcels`.
    void saveIntervention(int parcels)
    {
        std::vector<RetainedParcel> retained;
        for (int number = 1; number <= parcels; ++number) {
            const QString text = QString::number(number).rightJustified(3, u'0');
            retained.push_back({u"001"_qs, text, u"Parcelle "_qs + text, u"Blé"_qs, u"Céréales"_qs, u"2.50"_qs});
        }
        EXPECT_EQ(records::saveIntervention(input, work, retained), InterventionSaveOutcome::Saved);
    }

    // The journal of a kill at the last of the four writes of an
    // intervention's save on two parcels: the records, the journal entries
    // and one counter written, the other not.
    QByteArray journalOfAKilledSave()
    {
        const auto before = folderSnapshot(m_folder.path());
        EXPECT_FALSE(runInChild([this] { saveIntervention(2); }, 4));
        EXPECT_NE(folderSnapshot(m_folder.path()), before);
        return readBytes(u".enregistrement-en-cours");
    }

    // What the start says of the folder.
    QStringList start()
    {
        dialogs->messages.clear();
        EXPECT_TRUE(app::checkProgramFolder(nullptr, app::Accueil::DesignCaption.toString()));
        QStringList told;
        for (const platform::Message &message : dialogs->messages)
            told.append(message.text);
        return told;
    }

    InterventionInput input = interventionfixture::harrowingInput();
    InterventionWork work = interventionfixture::harrowingWork();
};

} // namespace

// The farm the journal is copied into keeps its interventions, its journal
// entries and its counters, whatever the journal says was created or
// written in its own farm.
TEST_F(StrayJournalTest, CopiedIntoAnotherFarmItChangesNothingThereAndSaysSo)
{
    const QByteArray journal = journalOfAKilledSave();
    QTemporaryDir otherFarm;
    storage::setProgramFolder(otherFarm.path());
    ASSERT_TRUE(storage::currentFolderIdentity());
    ASSERT_TRUE(QDir(otherFarm.path()).mkdir(u"Enreg"_qs));
    saveIntervention(1);
    saveIntervention(3);
    QFile copy(storage::saveJournalPath());
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(journal);
    copy.close();
    const auto before = folderSnapshot(otherFarm.path());

    EXPECT_EQ(start(), QStringList{NotPutBack + u"cet enregistrement a été fait dans un autre dossier du programme. "
                                                u"Rien n'a été remis en place ; son journal, "_qs
                                   + otherFarm.path()
                                   + u"/.enregistrement-en-cours, est conservé. Aucun enregistrement n'est "
                                     u"possible tant que ce journal est présent."_qs});
    EXPECT_EQ(folderSnapshot(otherFarm.path()), before);
    EXPECT_EQ(start().size(), 1u) << "still kept, and said, at the next start";
    EXPECT_EQ(folderSnapshot(otherFarm.path()), before);
}

// Put back by the start, then two later saves, the journal put back into
// its folder finds files its save no longer left: those it said did not
// exist, or those it wrote over.
TEST_F(StrayJournalTest, BackInItsOwnFarmAfterLaterSavesItChangesNothingAndNamesTheFileChanged)
{
    for (const int interventionsBefore : {0, 1}) {
        SCOPED_TRACE(interventionsBefore == 0 ? "the files it made" : "the files it wrote over");
        for (int saved = 0; saved < interventionsBefore; ++saved)
            saveIntervention(1);
        const QByteArray journal = journalOfAKilledSave();
        ASSERT_EQ(start().size(), 1u) << "put back";
        saveIntervention(1);
        saveIntervention(3);
        writeBytes(u".enregistrement-en-cours", journal);
        const auto before = folderSnapshot(m_folder.path());

        EXPECT_EQ(start(), QStringList{NotPutBack + u"le fichier Enreg/K7CourJournal.fic n'est plus tel que cet "
                                                    u"enregistrement l'a laissé. Rien n'a été remis en place ; son "
                                                    u"journal, "_qs
                                       + m_folder.path()
                                       + u"/.enregistrement-en-cours, est conservé. Aucun enregistrement n'est "
                                         u"possible tant que ce journal est présent."_qs});
        EXPECT_EQ(folderSnapshot(m_folder.path()), before);
        QDir(path(u"Enreg")).removeRecursively();
        QFile::remove(path(u".enregistrement-en-cours"));
        makeFolder(u"Enreg");
    }
}

TEST_F(StrayJournalTest, InItsOwnFarmMovedToAnotherPathItStillPutsBack)
{
    saveIntervention(1);
    const auto before = folderSnapshot(m_folder.path());
    journalOfAKilledSave();
    QTemporaryDir elsewhere;
    const QString moved = elsewhere.path() + u"/ferme"_qs;
    ASSERT_TRUE(QDir().rename(m_folder.path(), moved));
    storage::setProgramFolder(moved);

    EXPECT_EQ(start(), QStringList{u"Le dernier enregistrement a été interrompu avant sa fin : les fichiers de "
                                   u"données ont été remis dans leur état d'avant cet enregistrement."_qs});
    EXPECT_EQ(folderSnapshot(moved), before);
}
