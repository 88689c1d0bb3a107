#include "home/FirstRun.h"

#include "FileTestHelpers.h"
#include "app/ParcelColourFile.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "home/Accueil.h"
#include "home/FactoryDefaults.h"
#include "home/RecordsReset.h"
#include "register/ParcelRecord.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/FixtureWrites.h"
#include "storage/FolderIdentity.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QFileInfo>

class FirstRunTest : public ProgramFolderTest {
protected:
    // A register copied in from elsewhere: records, counters, colour files and
    // the drawing hand-off.
    void writeRegister() const
    {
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
    const Case cases[] = {
        {{}, false, false},
        {{"Propos", "Enreg"}, true, true},
        {{"AncienPropos", "VieilEnreg"}, true, true},
        {{"propos", "ENREG"}, false, false},
        {{"Propos2", "Enregistrements"}, false, false},
    };
    for (const Case &c : cases) {
        QTemporaryDir folder;
        storage::setProgramFolder(folder.path());
        for (const QString &name : c.folders)
            QDir(folder.path()).mkdir(name);
        EXPECT_EQ(home::hasCatalogueFolder(), c.catalogues) << c.folders.join(u',').toStdString();
        EXPECT_EQ(home::hasRecordFolder(), c.records) << c.folders.join(u',').toStdString();
    }
}

TEST_F(FirstRunTest, AFileIsNotAFolder)
{
    writeBytes(u"Propos", "not a folder");
    EXPECT_FALSE(home::hasCatalogueFolder());
}

TEST_F(FirstRunTest, BothAnswersYesOnAnEmptyFolderGiveAFreshInstallation)
{
    app::setClock([] { return QDate(2024, 6, 1); });

    EXPECT_TRUE(home::initialiseCatalogues());
    EXPECT_TRUE(storage::save(home::RecordsReset));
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

    EXPECT_TRUE(home::initialiseCatalogues());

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
    writeBytes(u"Propos/K7ExplAdmin.fic", "\"GAEC des Saules\"\r\n");
    writeBytes(u"Enreg/K7Semis.fic", "sowings");

    EXPECT_TRUE(storage::save(home::reinitialiseEverything));

    EXPECT_EQ(fileNames(path(u"Registre")), QStringList({"K7ListeIlots.fic", "K7ListeParc.fic"}));
    EXPECT_EQ(readBytes(u"Registre/K7ListeParc.fic"), "0\r\n");
    EXPECT_EQ(readBytes(u"Propos/K7ExplAdmin.fic"), QByteArray(62, ',') + "\r\n");
    EXPECT_FALSE(exists(u"Propos/K7Sem.fic"));
    EXPECT_FALSE(exists(u"Enreg/K7Semis.fic"));
    EXPECT_EQ(fileNames(path(u"Enreg")).size(), 19);
}

// The program's start on a folder, the first-run questions answered Yes.
class FirstStartTest : public ProgramFolderTest {
protected:
    FirstStartTest() { app::setClock([] { return QDate(2024, 6, 1); }); }
    ~FirstStartTest() override { app::setClock([] { return QDate::currentDate(); }); }

    // What the start said.
    QStringList start()
    {
        dialogs->messages.clear();
        app::state() = {};
        app::screens().show<home::Accueil>();
        app::screens().unload(home::Accueil::Name);
        return dialogs->messageTexts();
    }
    // The folder as a first start finds it once it made its identity.
    void emptyTheFolder() const
    {
        const QFileInfoList entries =
            QDir(m_folder.path()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries)
            if (entry.filePath() != storage::folderIdentityPath())
                entry.isDir() ? QDir(entry.filePath()).removeRecursively() : QFile::remove(entry.filePath());
    }
    std::map<QString, QByteArray> catalogues() const
    {
        auto files = folderContents(m_folder.path());
        std::erase_if(files, [this](const auto &file) { return !file.first.startsWith(path(u"Propos/")); });
        return files;
    }

    // A register copied in from the Windows program: two parcels with their
    // current crop, and their colour files.
    void copyInARegister() const
    {
        using parcels::ParcelRecord;
        const storage::FixtureWriteScope copiedIn;
        makeFolder(u"Registre");
        std::vector<storage::Record> parcels;
        for (const qint16 parcelNo : {1, 2}) {
            storage::Record parcel(ParcelRecord::SlotLength);
            parcel.set(ParcelRecord::IsletNo, 1);
            parcel.set(ParcelRecord::ParcelNo, parcelNo);
            parcel.set(ParcelRecord::ParcelName, u"Les Prés"_qs);
            parcel.set(ParcelRecord::CropFamily, u"Céréales"_qs);
            parcel.set(ParcelRecord::CropName, u"Blé tendre d'hiver"_qs);
            parcel.set(ParcelRecord::CropColour, 7);
            parcel.set(ParcelRecord::CropCode, u"BH"_qs);
            parcel.set(ParcelRecord::CropCampaign, 2023);
            parcels.push_back(parcel);
            EXPECT_TRUE(app::writeParcelColourFile(1, parcelNo, 7, u"BH"_qs));
        }
        EXPECT_TRUE(storage::rewriteRecordFile(storage::subpath::Parcels, ParcelRecord::SlotLength, parcels));
        EXPECT_TRUE(storage::writeCount(storage::subpath::ParcelCounter, 2));
    }

    const QString Completed = home::FactoryFilesCompleted.toString();
    const QString RecordsCompleted = home::RecordFilesCompleted.toString();
    const QString CatalogueQuestion = home::CatalogueQuestion.toString();
    const QString RecordQuestion = home::RecordQuestion.toString();
};

// A new folder's first start, answered Yes twice, a register copied in
// beside it, stopped at each call by a kill or a power cut: the next start
// makes whole what was cut short, saying so, or asks again, and the folder
// ends as an uninterrupted first start leaves it, but for its identity, made
// anew.
TEST_F(FirstStartTest, StoppedAtAnyWriteItLeavesAllItsFilesOrNoneAndTheNextStartMakesThemWhole)
{
    const storage::SkipDiskFlushScope noFlush;
    const auto newFolder = [this] {
        emptyTheFolder();
        QFile::remove(storage::folderIdentityPath());
        copyInARegister();
    };
    const auto withoutIdentity = [this] {
        auto files = folderContents(m_folder.path());
        files.erase(storage::folderIdentityPath());
        return files;
    };
    newFolder();
    ASSERT_EQ(start(), (QStringList{CatalogueQuestion, RecordQuestion}));
    const auto whole = withoutIdentity();
    for (const storage::WriteFault fault : {storage::WriteFault::KillsProcess, storage::WriteFault::PowerCut}) {
        const bool cut = fault == storage::WriteFault::PowerCut;
        for (int stopping = 1; stopping < 250; ++stopping) {
            SCOPED_TRACE(testing::Message() << "stopped (" << int(fault) << ") at write " << stopping);
            newFolder();
            const bool completed = runInChild([this] { start(); }, stopping, fault);
            const bool catalogues = exists(u"Propos");
            const bool records = exists(u"Enreg");
            // A lone setting's replacement stopped leaves its hidden file.
            EXPECT_EQ(QDir(path(u"Propos")).entryList(QDir::Files).size(), catalogues ? 60 : 0);
            EXPECT_EQ(QDir(path(u"Enreg")).entryList(QDir::Files).size(), records ? 19 : 0);
            const bool cataloguesCutShort = QFileInfo(path(u".Propos.en-cours")).isDir();
            const bool recordsCutShort = QFileInfo(path(u".Enreg.en-cours")).isDir();
            const QStringList told = start();
            EXPECT_EQ(differingFiles(withoutIdentity(), whole), "");
            EXPECT_EQ(told.contains(Completed), cataloguesCutShort);
            EXPECT_EQ(told.contains(CatalogueQuestion), !catalogues && !cataloguesCutShort);
            EXPECT_EQ(told.contains(RecordsCompleted), recordsCutShort);
            EXPECT_EQ(told.contains(RecordQuestion), !records && !recordsCutShort);
            EXPECT_FALSE(told.contains(home::ReinitialisationFailedText.toString()));
            if (completed) {
                // The register's two folders; the identity's creation, write
                // and rename; the map scale and the islet counter, each made
                // and written behind their journal, then its removal; the 60
                // catalogues and their rename; the parcels and their two
                // colour files behind theirs, each colour file kept by a
                // second link, recorded, the journal's flush told, then
                // deleted, and that journal's removal; the 19 record files and
                // their rename; the parameters at shutdown, a temporary file
                // and its rename. A power cut may also fall at each of the 104
                // flushes of these files, the journals and the folders, and at
                // the flush of the header telling each of the journals' 4.
                const int writes = 2 + 3 + journalOnTheDisk(2) + 2 * 2 + 1 + 61
                                   + (1 + journalOnTheDisk(1) + 1) + (1 + 2 + 1) + (2 + 1) + 1 + 20 + 2;
                EXPECT_EQ(stopping - 1, cut ? writes + 104 + 4 : writes) << "cut points";
                break;
            }
            ASSERT_FALSE(testing::Test::HasFailure());
        }
    }
}

// The files beside the catalogues not saved, no catalogue folder is made:
// the next start asks again, and makes the whole installation.
TEST_F(FirstStartTest, AFirstStartWhoseSaveFailsMakesNoCatalogueFolderAndTheNextStartAsksAgain)
{
    start();
    const auto whole = folderContents(m_folder.path());
    emptyTheFolder();
    {
        const storage::WriteFaultScope firstWrite(1, 1);
        EXPECT_FALSE(home::initialiseCatalogues());
    }
    EXPECT_FALSE(exists(u"Propos"));
    EXPECT_TRUE(start().contains(CatalogueQuestion));
    EXPECT_EQ(folderContents(m_folder.path()), whole);

    // The start that asked says that neither the catalogues nor the records
    // could be written.
    emptyTheFolder();
    QStringList told;
    {
        const storage::WriteFaultScope everyWrite(1);
        told = start();
    }
    EXPECT_EQ(told.count(home::ReinitialisationFailedText.toString()), 2) << told.join(u" | ").toStdString();
    EXPECT_FALSE(exists(u"Propos"));
}

// An earlier version wrote the files one by one, outside any save: stopped
// on the way, it left the first of them. The next start writes the
// rest, the one it was writing too when that one holds only its first items.
TEST_F(FirstStartTest, AStartFindingTheFirstFactoryFilesOnlyWritesTheRestAndSaysSo)
{
    const storage::SkipDiskFlushScope noFlush;
    start();
    const auto whole = folderContents(m_folder.path());
    for (int stopping = 1; stopping < 300; ++stopping) {
        SCOPED_TRACE(testing::Message() << "stopped at write " << stopping);
        emptyTheFolder();
        const bool completed = runInChild(
            [] {
                const storage::FixtureWriteScope earlierVersion;
                home::FactoryDefaults(home::ExistingRegister::Kept);
            },
            stopping);
        // Stopped after the fertiliser compositions, its 19 items, as the
        // earlier version wrote them, one after the other: three were written.
        if (exists(u"Propos/K7EngrMA.fic") && !exists(u"Propos/K7PropGridEngrAmend.fic"))
            QFile(path(u"Propos/K7EngrMA.fic")).resize(3 * 90);
        // Stopped before it made the catalogue folder, it left nothing to
        // complete.
        const bool begun = exists(u"Propos");
        const QStringList told = start();
        EXPECT_EQ(folderContents(m_folder.path()), whole);
        EXPECT_EQ(told.contains(Completed), begun && !completed);
        if (completed)
            return;
    }
    ADD_FAILURE() << "the factory initialisation never completed";
}

TEST_F(FirstStartTest, ACatalogueFolderNotLeftByAStoppedInitialisationIsLeftAsItIs)
{
    const storage::SkipDiskFlushScope noFlush;
    ASSERT_TRUE(runInChild([] { home::initialiseCatalogues(); }));
    const auto factory = folderContents(m_folder.path());
    const auto only = [&](const QStringList &names) {
        emptyTheFolder();
        makeFolder(u"Propos");
        for (const QString &name : names)
            writeBytes(u"Propos/"_qs + name, factory.at(path(u"Propos/"_qs + name)));
    };
    const struct {
        const char *name;
        std::function<void()> make;
    } cases[] = {
        {"the first files beside one of the farm's own",
         [&] {
             only({u"K7AffichGridCol.fic"_qs, u"K7Humus.fic"_qs});
             writeBytes(u"Propos/K7Sem.fic", "a seed of the farm");
         }},
        {"files that are not the first ones", [&] { only({u"K7Humus.fic"_qs, u"K7ExplAdmin.fic"_qs}); }},
        {"an empty folder without the folders made before it", [&] { only({}); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const auto before = catalogues();
        const QStringList told = start();
        EXPECT_EQ(catalogues(), before);
        EXPECT_FALSE(told.contains(Completed));
        EXPECT_FALSE(told.contains(CatalogueQuestion));
    }
}
