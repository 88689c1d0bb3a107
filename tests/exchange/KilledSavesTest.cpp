// The imports and the restore run as one save each: killed or cut by a power
// cut at any write, the next start leaves the farm as it was before them, and
// run again they complete.
#include "app/InterruptedSaveText.h"
#include "app/ScreenRegistry.h"
#include "exchange/Backup.h"
#include "exchange/ImportRun.h"
#include "exchange/Restore.h"
#include "exchange/ReturnedIntegration.h"
#include "storage/CountFile.h"
#include "storage/FileWrite.h"
#include "home/Accueil.h"
#include "storage/FolderRemoval.h"
#include "storage/Save.h"
#include "storage/StartCheck.h"
#include "storage/WriteFault.h"
#include "HandheldFixture.h"
#include "OldFarmFixture.h"
#include "ReturnedFixture.h"
#include "support/WriteFaultSweep.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using handheldfixture::blank;

using handheldfixture::writeSlots;

class KilledImportTest : public ReturnedFixture {};

// Three interventions and a manure application: no operation is ever left
// without its fingerprint, nor a fingerprint without its operation.
TEST_F(KilledImportTest, AHandheldRunStoppedAtAnyWriteIsPutBackAtTheNextStart)
{
    using M = catalogues::ManureProductRecord;
    storage::Record card = blank(M::SlotLength);
    card.set(M::ProductName, u"Fumier de mouton");
    card.set(M::Stock, u"1000");
    writeSlots(catalogues::ManureSpeciesGroups[1].products, {card});
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 Les Grands Champs|Inter|Blé|1|2009|\r\n"
                            "x|13/04/2009|001_002 Les Grands Champs|Inter|Blé|2|2009|\r\n"
                            "x|14/04/2009|001_002 Les Grands Champs|Inter|Blé|3|2009|\r\n"
                            "x|15/04/2009|001_002 Les Grands Champs|Engrais|Blé|4|2009|\r\n");
    put(u"Inter.txt"_qs, "1|12/04/2009||P|Herse|0|45|2|\r\n2|13/04/2009||P|Rouleau|0|30|1|\r\n"
                         "3|14/04/2009||P|Semoir|1|0|2|\r\n");
    put(u"Engrais.txt"_qs, "4|15/04/2009||P|Ovins, Caprins_Fumier de mouton|50|100|30|20|10|\r\n");
    const exchange::ReturnedFiles files = exchange::readReturnedFiles(encours());
    ASSERT_EQ(files.operations.size(), 4u);
    const int writes = killOrCutPowerAtEveryWriteThenStart(m_folder.path(), [&] {
        exchange::integrateOperations(files.operations, [](const exchange::ReturnedOperation &, const QString &) {
            ADD_FAILURE() << "refused";
        });
    });
    EXPECT_GE(writes, 12);
}

class KilledPreviousVersionImportTest : public ProgramFolderTest {};

// A killed import leaves the farm as before it, so that it can run again.
TEST_F(KilledPreviousVersionImportTest, AnImportStoppedAtAnyWriteIsPutBackAtTheNextStart)
{
    writeBytes(u"Registre/K7ListeParc.fic", "0\r\n");
    const OldParcel known{"3", "Un"};
    writeBytes(u"Parcelles/Parcelles.fic", oldParcelSlot(known));
    writeBytes(u"Parcelles/ListParc.fic", "1");
    writeBytes(u"Fichiers/Etat.fic", oldCropStateSlot({known}));
    writeBytes(u"Fichiers/CourEtat.fic", "1");
    writeBytes(u"Fichiers/Inter.fic", oldInterventionSlot({}) + oldInterventionSlot({}));
    writeBytes(u"Fichiers/CourInter.fic", "2");
    ASSERT_EQ(exchange::importStart(), exchange::ImportStart::Ready);
    const int writes = killOrCutPowerAtEveryWriteThenStart(m_folder.path(), [] { exchange::runImport(); });
    EXPECT_GT(writes, 5);
}

class KilledRestoreTest : public ProgramFolderTest {
protected:
    KilledRestoreTest()
    {
        writeBytes(u"Enreg/K7Journal.fic", "sauvegardé");
        writeBytes(u"Propos/K7Sem.fic", "sauvegardé");
        writeBytes(u"Registre/K7Parcelles.fic", "sauvegardé");
        backup = exchange::writeBackup(m_place.path(), QDateTime(QDate(2026, 3, 9), QTime(7, 5, 4))).path;
        writeBytes(u"Enreg/K7Journal.fic", "changé depuis");
        writeBytes(u"Propos/K7Sem.fic", "changé depuis");
        writeBytes(u"Registre/K7Parcelles.fic", "changé depuis");
    }

    QTemporaryDir m_place;
    QString backup;
};

// Never a data folder missing: the old folders are all back, or the new ones
// all in place.
TEST_F(KilledRestoreTest, ARestoreStoppedAtAnyMoveIsPutBackAtTheNextStart)
{
    ASSERT_FALSE(backup.isEmpty());
    const int moves = killOrCutPowerAtEveryWriteThenStart(m_folder.path(), [this] {
        {
            exchange::RestoreStaging staging;
            if (staging.stage(backup).ok())
                staging.swapIn();
        }
        // The old folders' removal, on its own thread, is part of the restore.
        storage::waitForFolderRemovals();
    });
    // The copy of the backup: its three folders made, its three files made
    // and written; then the swap's journal made and headed, each of its six
    // moves recorded, its flush told, and made, and the journal's removal.
    EXPECT_EQ(moves, 9 + 2 + 6 * 3 + 1);
}

// A restore stopped in its swap once it moved the catalogues out, then a
// write error at the next start's rename back: that start puts nothing back,
// says so, and neither asks the first-run questions nor makes a catalogue
// folder of its own while the journal waits; the start after puts the farm
// back as before the restore, says the restore was not made, and a save is
// made.
TEST_F(KilledRestoreTest, AStartThatCannotPutACatalogueFolderBackAsksNothingAndTheNextPutsItBack)
{
    const storage::SkipDiskFlushScope noFlush;
    const auto before = folderContents(m_folder.path());
    const auto dataBefore = dataFileContents(m_folder.path());
    const auto restore = [this] {
        exchange::RestoreStaging staging;
        if (staging.stage(backup).ok())
            staging.swapIn();
    };
    const auto cataloguesOut = [this] {
        return !exists(u"Propos")
               && !QDir(m_folder.path()).entryList({u".Propos.ancien-*"_qs}, QDir::Dirs | QDir::Hidden).isEmpty();
    };
    for (int stopping = 1; !cataloguesOut(); ++stopping) {
        ASSERT_LT(stopping, 100) << "the catalogues never out";
        putFolderBack(m_folder.path(), before);
        ASSERT_FALSE(runInChild(restore, stopping));
    }
    const auto start = [this] {
        dialogs->messages.clear();
        app::screens().show<home::Accueil>();
        app::screens().unload(home::Accueil::Name);
        return dialogs->messageTexts();
    };
    QStringList told;
    {
        const storage::WriteFaultScope renameBackFails(storage::DiskCall::DataWrite, 1, EIO);
        told = start();
    }
    ASSERT_EQ(told.size(), 1) << told.join(u" | ").toStdString();
    EXPECT_TRUE(told[0].startsWith(u"Le dernier enregistrement a été interrompu avant sa fin et les fichiers de "
                                   u"données n'ont pas pu être remis dans leur état d'avant (Erreur de lecture ou "
                                   u"d'écriture sur le support : "_qs))
        << told[0].toStdString();
    EXPECT_FALSE(exists(u"Propos")) << "no catalogue folder of the first run";

    const storage::StartCheck undone = [] {
        storage::StartCheck check;
        check.restoreUndone = true;
        return check;
    }();
    EXPECT_EQ(start(), QStringList{app::restoreUndoneText(undone)});
    // The settings the home screen writes as it closes apart.
    EXPECT_EQ(dataFileContents(m_folder.path()), dataBefore);
    EXPECT_TRUE(storage::save([] { return storage::writeCount(u"Enreg/K7CourInter.fic", 1); }));
}

} // namespace
