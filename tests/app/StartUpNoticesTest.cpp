/*
 * Checks what the person is told when a save was interrupted, when a failed save cannot be undone,
 * and when a data file is too large to be read. Storage reports through notices, which
 * app::showStorageNotices() turns into dialogs, so a test that does not begin with the home screen
 * calls it before causing the failure. Showing Accueil puts back an unfinished save, and the
 * folder's contents are compared with a copy taken beforehand.
 */
#include "app/Accueil.h"
#include "app/ColumnVisibilityFile.h"
#include "app/FarmIdentityFile.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "app/StartUp.h"
#include "catalogues/PickListFile.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/Notices.h"
#include "storage/RecordFile.h"
#include "storage/SaveUndo.h"
#include "storage/WriteFault.h"

#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QFile>

#include <sys/resource.h>

using platform::MsgIcon;

class StartUpNoticesTest : public ProgramFolderTest {
protected:
    StartUpNoticesTest()
    {
        // The process state outlives a single test, so it is set back to its default values before
        // each one.
        app::state() = {};
        makeFolder(u"Propos");
        makeFolder(u"Enreg");
    }
    ~StartUpNoticesTest() override
    {
        // A derived destructor runs before its base's, so the screen is unloaded while the base's
        // folder and dialogs still exist.
        app::screens().unload(u"Accueil");
        // Empty notices replace the handlers a test installed, so that they do not outlast it.
        storage::setNotices({});
    }
};

TEST_F(StartUpNoticesTest, ASaveTheProcessDidNotFinishIsPutBackBeforeTheHomeScreenShows)
{
    // One record of 4 bytes goes with a count of 1. The save below adds record 2 and raises the
    // count to 2, so putting back only one of the two files would leave them in disagreement.
    writeBytes(u"Enreg/K7Inter.fic", "AAAA");
    writeBytes(u"Enreg/K7CourInter.fic", "1\r\n");
    const auto before = folderContents(m_folder.path());
    // The save runs in a child process that has to stop before its end. Had it completed, there
    // would be nothing to put back, hence the assertion.
    ASSERT_FALSE(runInChild(
        [] {
            // Created before the first write, so that both writes belong to the same save.
            storage::SaveUndo undo;
            storage::RecordFile(u"Enreg/K7Inter.fic", 4).write(2, storage::Record::fromBytes("BBBB"));
            storage::writeCount(u"Enreg/K7CourInter.fic", 2);
            (void)undo.commit();
        },
        2));

    // Nothing else asks for the put-back: showing the home screen is what triggers it.
    app::screens().show<app::Accueil>();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const platform::Message &told = dialogs->messages.front();
    EXPECT_EQ(told.text, u"Le dernier enregistrement a été interrompu avant sa fin : les fichiers de données ont "
                         u"été remis dans leur état d'avant cet enregistrement.");
    EXPECT_EQ(told.icon, MsgIcon::Exclamation);
    EXPECT_EQ(told.title, app::Accueil::DesignCaption);
    EXPECT_EQ(folderContents(m_folder.path()), before);
}

// A device gone read-only during a save fails its put-back too: the person
// is told the files could not be put back and where their content is kept,
// and the next start puts them back.
TEST_F(StartUpNoticesTest, ASaveThatCannotBePutBackSaysWhereTheFilesAreKept)
{
    writeBytes(u"Enreg/K7Inter.fic", "AAAA");
    writeBytes(u"Enreg/K7CourInter.fic", "1\r\n");
    const auto before = folderContents(m_folder.path());
    app::showStorageNotices();
    {
        // Declared before undo and so destroyed after it: the save ends with the device still
        // lost. The inner block then ends the fault, and the home screen shown further down can
        // put the files back.
        storage::WriteFaultScope lost(2, std::numeric_limits<int>::max(), storage::WriteFault::DeviceLost);
        storage::SaveUndo undo;
        // Both writes are reported as successful in spite of the fault; the failure comes out only
        // at commit().
        ASSERT_TRUE(storage::RecordFile(u"Enreg/K7Inter.fic", 4).write(2, storage::Record::fromBytes("BBBB")));
        ASSERT_TRUE(storage::writeCount(u"Enreg/K7CourInter.fic", 2));
        EXPECT_FALSE(undo.commit());
    }
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              u"L'enregistrement a échoué et les fichiers de données n'ont pas pu être remis dans leur état "
              u"d'avant. Ce qu'ils contenaient avant est conservé dans "_qs
                  + storage::saveJournalPath()
                  + u" et dans les fichiers cachés « .ancien » de leurs dossiers ; ils seront remis en place au "
                    u"prochain démarrage du programme."_qs);
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement");

    app::screens().show<app::Accueil>();
    // The last message is read because the one about the failed save is still first in the list.
    EXPECT_EQ(dialogs->messages.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(folderContents(m_folder.path()), before);
}

// A name list, a pick list, the farm identity, a counter, the parameters and
// the column file of 500 MB each give the message of a file that cannot be
// read, and are never read whole.
TEST_F(StartUpNoticesTest, AHugeSmallFileGivesTheDamagedFileMessage)
{
    // The home screen is not shown in this test, so the notices have to be connected to the
    // dialogs here.
    app::showStorageNotices();
    const struct {
        const char16_t *file;
        std::function<void()> read;
    } cases[] = {
        {u"Propos/K7ListeEngrais.fic", [] { storage::readNameList(u"Propos/K7ListeEngrais.fic"); }},
        {u"Propos/K7PropStade.fic",
         [] { catalogues::readPickList(u"Propos/K7PropStade.fic", catalogues::PickListRule::LiveItems); }},
        {u"Propos/K7ExplAdmin.fic", [] { app::readFarmIdentity(); }},
        {u"Propos/K7ListeSem.fic", [] { storage::readCount(u"Propos/K7ListeSem.fic"); }},
        {u"Enreg/K7Parametres.fic", [] { app::readParametersFile(); }},
        {u"Propos/K7AffichGridCol.fic", [] { app::ColumnVisibilityFile::read(10); }},
    };
    for (const auto &c : cases) {
        const QString file = QString::fromUtf16(c.file);
        writeBytes(file, "1");
        // The file grows from one byte to 500 × 1,048,576 = 524,288,000 bytes without that content
        // passing through the test's memory, which would spoil the measure at the end.
        QFile(path(file)).resize(qint64(500) << 20);
        // Cleared for each file, so that the count of 1 below is for this file alone.
        dialogs->messages.clear();
        c.read();
        ASSERT_EQ(dialogs->messages.size(), 1u) << file.toStdString();
        EXPECT_EQ(dialogs->messages.front().text, u"Erreur lors de la lecture du fichier "_qs + path(file));
        EXPECT_EQ(dialogs->messages.front().title, QString());
        EXPECT_EQ(dialogs->messages.front().icon, MsgIcon::None);
    }
    // On Linux ru_maxrss is the peak of the process's whole life in kilobytes, so dividing by 1024
    // gives MB. One file of 500 MB read whole at any moment would leave the peak above 200, even
    // if its memory was freed since.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss / 1024, 200) << "MB at most";
}
