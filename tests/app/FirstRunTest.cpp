/*
 * Exercises the first-start steps on a program folder: finding the catalogue and record folders,
 * filling the catalogues, and emptying the register and the records. The tests differ in what the
 * folder holds beforehand, then compare the files left in Propos, Registre and Enreg.
 * initialiseCatalogues is called under a FirstStartScope, whereas the two resets go through
 * storage::save.
 */
#include "app/FirstRun.h"

#include "FileTestHelpers.h"
#include "app/ProcessState.h"
#include "app/RecordsReset.h"
#include "storage/DataPath.h"
#include "storage/LoneFiles.h"
#include "storage/Save.h"
#include "support/ProgramFolderTest.h"

class FirstRunTest : public ProgramFolderTest {
protected:
    // A register copied in from elsewhere: records, counters, colour files and
    // the drawing hand-off.
    void writeRegister() const
    {
        // Two records of 1141 bytes agree with the count of 2 in K7ListeParc.fic. K7ListeIlots.fic
        // is not written, and the catalogue test below relies on its absence.
        writeBytes(u"Registre/K7Parcelles.fic", QByteArray(2 * 1141, 'p'));
        writeBytes(u"Registre/K7Ilots.fic", QByteArray(122, 'i'));
        writeBytes(u"Registre/Ana.fic", QByteArray(744, 'n'));
        writeBytes(u"Registre/K7ListeParc.fic", "2\r\n");
        writeBytes(u"Registre/001_001.coulparc", "\"03BH\"\r\n");
        writeBytes(u"Registre/K7Courant.txt", "hand-off");
    }
};

TEST_F(FirstRunTest, FolderTestsGoByTheEndOfTheNameWithItsCase)
{
    struct Case {
        QStringList folders;
        bool catalogues;
        bool records;
    };
    // AncienPropos counts because it ends in Propos; Propos2 does not, having a character after
    // it, and propos fails on its case.
    const Case cases[] = {
        {{}, false, false},
        {{"Propos", "Enreg"}, true, true},
        {{"AncienPropos", "VieilEnreg"}, true, true},
        {{"propos", "ENREG"}, false, false},
        {{"Propos2", "Enregistrements"}, false, false},
    };
    for (const Case &c : cases) {
        QTemporaryDir folder;
        // Each row gets a folder of its own, so a directory made for one row cannot satisfy the
        // next.
        storage::setProgramFolder(folder.path());
        for (const QString &name : c.folders)
            QDir(folder.path()).mkdir(name);
        EXPECT_EQ(app::hasCatalogueFolder(), c.catalogues) << c.folders.join(u',').toStdString();
        EXPECT_EQ(app::hasRecordFolder(), c.records) << c.folders.join(u',').toStdString();
    }
}

TEST_F(FirstRunTest, AFileIsNotAFolder)
{
    writeBytes(u"Propos", "not a folder");
    EXPECT_FALSE(app::hasCatalogueFolder());
}

TEST_F(FirstRunTest, BothAnswersYesOnAnEmptyFolderGiveAFreshInstallation)
{
    // The 2024 expected in K7Parametres.fic comes from this fixed date; with the real clock the
    // check would depend on the day it runs.
    app::setClock([] { return QDate(2024, 6, 1); });

    {
        // The inner block ends this scope before the records reset, which runs in an ordinary
        // save.
        const storage::FirstStartScope firstStart;
        EXPECT_TRUE(app::initialiseCatalogues());
    }
    EXPECT_TRUE(storage::save(app::RecordsReset));
    // The clock is shared by the whole process, so it goes back to the real date for the tests
    // that follow.
    app::setClock([] { return QDate::currentDate(); });

    EXPECT_EQ(fileNames(path(u"Propos")).size(), 60);
    EXPECT_EQ(fileNames(path(u"Registre")), QStringList({"K7ListeIlots.fic", "K7ListeParc.fic"}));
    EXPECT_EQ(readBytes(u"Registre/K7ListeParc.fic"), "0\r\n");
    EXPECT_EQ(fileNames(path(u"Enreg")).size(), 19);
    EXPECT_EQ(readBytes(u"Enreg/K7Parametres.fic"), "\"True\",2024\r\n");
}

TEST_F(FirstRunTest, InitialisingTheCataloguesKeepsTheRegisterItFinds)
{
    writeRegister();
    const auto registerBefore = folderSnapshot(path(u"Registre"));
    writeBytes(u"Propos/K7Sem.fic", "old catalogue");

    const storage::FirstStartScope firstStart;
    EXPECT_TRUE(app::initialiseCatalogues());

    // Extracting the new list from the snapshot leaves a map that can be compared whole with the
    // earlier one, contents included.
    auto registerAfter = folderSnapshot(path(u"Registre"));
    // The one register file that was missing is created; nothing else changes.
    EXPECT_EQ(registerAfter.extract("K7ListeIlots.fic").mapped(), "0\r\n");
    EXPECT_EQ(registerAfter, registerBefore);
    EXPECT_FALSE(exists(u"Propos/K7Sem.fic"));
    EXPECT_EQ(fileNames(path(u"Propos")).size(), 60);
}

TEST_F(FirstRunTest, TheTotalReinitialisationEmptiesTheRegisterAndTheRecords)
{
    writeRegister();
    writeBytes(u"Propos/K7Sem.fic", "old catalogue");
    // The identity is filled in beforehand, so a reset that skipped this file would show.
    writeBytes(u"Propos/K7ExplAdmin.fic", "\"GAEC des Saules\"\r\n");
    writeBytes(u"Enreg/K7Semis.fic", "sowings");

    EXPECT_TRUE(storage::save(app::reinitialiseEverything));

    EXPECT_EQ(fileNames(path(u"Registre")), QStringList({"K7ListeIlots.fic", "K7ListeParc.fic"}));
    // The counter held 2 before the reset.
    EXPECT_EQ(readBytes(u"Registre/K7ListeParc.fic"), "0\r\n");
    // The 62 commas separate 63 empty items: the identity file is still there, but blank.
    EXPECT_EQ(readBytes(u"Propos/K7ExplAdmin.fic"), QByteArray(62, ',') + "\r\n");
    EXPECT_FALSE(exists(u"Propos/K7Sem.fic"));
    EXPECT_FALSE(exists(u"Enreg/K7Semis.fic"));
    // K7Semis.fic is gone, yet the folder holds as many files as after a fresh installation, so
    // the reset also creates files.
    EXPECT_EQ(fileNames(path(u"Enreg")).size(), 19);
}
