#include "app/FarmIdentityFile.h"
#include "app/ProcessState.h"
#include "home/StartUp.h"
#include "records/ObservationNoteRecord.h"

#include "support/ProgramFolderTest.h"

class StartUpTest : public ProgramFolderTest {
protected:
    StartUpTest()
    {
        app::state() = {};
        app::setClock([] { return QDate(2026, 12, 17); });
        app::setWorkingDateAndCampaign();
    }
    ~StartUpTest() override { app::setClock([] { return QDate::currentDate(); }); }

    void writeNote(int slot, const char *plannedDate, qint16 alert) const
    {
        using Note = records::ObservationNoteRecord;
        QByteArray bytes = readBytes(u"Enreg/K7Texto.fic");
        bytes.resize(slot * Note::SlotLength, '\0');
        storage::Record note(Note::SlotLength);
        note.set(Note::Campaign, 2026);
        note.set(Note::PlannedDate, QString::fromLatin1(plannedDate));
        note.set(Note::AgendaAlert, alert);
        bytes.replace((slot - 1) * Note::SlotLength, Note::SlotLength, note.bytes());
        writeBytes(u"Enreg/K7Texto.fic", bytes);
    }
};

TEST_F(StartUpTest, WorkingDateAndCampaignComeFromTheClock)
{
    EXPECT_EQ(app::state().WorkingDate, u"17/12/2026");
    EXPECT_EQ(app::state().CurrentCampaign, 2026);
}

TEST_F(StartUpTest, ParametersFileReplacesCampaignAndColumnMode)
{
    const struct {
        const char *file;
        bool showAll;
        qint16 campaign;
    } cases[] = {
        {"#FALSE#,2019\r\n", false, 2019},
        {"#TRUE#,2024\r\n", true, 2024},
        {"\"True\",2025\r\n", true, 2025}, // as the records reset writes it
        {"\"oui\",2019\r\n", false, 2026},  // not a true/false value: both kept
        {"#TRUE#,99999\r\n", true, 2026},   // campaign out of range: kept
        {"", false, 2026},
    };
    for (const auto &c : cases) {
        app::state().ShowAllColumns = false;
        app::state().CurrentCampaign = 2026;
        writeBytes(u"Enreg/K7Parametres.fic", c.file);
        app::readParametersFile();
        EXPECT_EQ(app::state().ShowAllColumns, c.showAll) << c.file;
        EXPECT_EQ(app::state().CurrentCampaign, c.campaign) << c.file;
    }
}

TEST_F(StartUpTest, ParametersFileIsWrittenAtShutdown)
{
    makeFolder(u"Enreg");
    app::state().ShowAllColumns = true;
    app::state().CurrentCampaign = 2027;
    ASSERT_TRUE(app::writeParametersFile());
    EXPECT_EQ(readBytes(u"Enreg/K7Parametres.fic"), QByteArray("#TRUE#,2027\r\n"));
}

TEST_F(StartUpTest, HoldingCaptionFromTheIdentityFile)
{
    app::readHoldingCaption();
    EXPECT_EQ(app::state().HoldingCaption, u" - " u" - " u" " u" - Siret : ");

    QByteArray line = "\" GAEC des Saules \",\"x\",\"1 rue\",\"BOURG\"";
    line += QByteArray(14, ',') + ",\"12345678900011\",\"01000\"" + QByteArray(43, ',') + "\r\n";
    writeBytes(u"Propos/K7ExplAdmin.fic", line);
    const app::FarmIdentity identity = app::readFarmIdentity();
    EXPECT_TRUE(identity.complete);
    EXPECT_EQ(identity.item(1), u" GAEC des Saules ");
    app::readHoldingCaption();
    EXPECT_EQ(app::state().HoldingCaption, u" - GAEC des Saules - 01000 BOURG - Siret : 12345678900011");
}

TEST_F(StartUpTest, AgendaIconWhenANoteWithAlertIsDueToday)
{
    EXPECT_FALSE(app::noteDueToday()) << "no counter";
    writeNote(1, "16/12/2026", 1);
    writeNote(2, "17/12/2026", 0);
    writeBytes(u"Enreg/K7CourTexto.fic", "2\r\n");
    EXPECT_FALSE(app::noteDueToday()) << "due yesterday, or no alert";
    writeNote(3, "17/12/2026", 1);
    EXPECT_FALSE(app::noteDueToday()) << "beyond the counter";
    writeBytes(u"Enreg/K7CourTexto.fic", "3\r\n");
    EXPECT_TRUE(app::noteDueToday());
}

TEST_F(StartUpTest, SelectionFileKeepsEachValidKeyOnce)
{
    writeBytes(u"Enreg/K7CourAssolListe.fic",
               "003_012 suite du texte\r\n003_012\r\n\r\n001_004\r\n000_007\r\nabc\r\n");
    app::cleanSelectionFile();
    EXPECT_EQ(readBytes(u"Enreg/K7CourAssolListe.fic"), QByteArray("003_012\r\n001_004\r\n"));

    app::cleanSelectionFile();
    EXPECT_EQ(readBytes(u"Enreg/K7CourAssolListe.fic"), QByteArray("003_012\r\n001_004\r\n"));
    EXPECT_FALSE(exists(u"Enreg/missing"));
}

TEST_F(StartUpTest, LooseDocumentsMoveIntoTheirFolders)
{
    writeBytes(u"Aide.PDF", "%PDF");
    writeBytes(u"PDF.exe", "viewer");
    writeBytes(u"Lettre.rtf", "{\\rtf1}");
    writeBytes(u"TextesRTF/Deja.rtf", "old");
    writeBytes(u"Deja.rtf", "new");
    app::moveLooseDocuments();
    EXPECT_TRUE(exists(u"TextesPDF/Aide.PDF"));
    EXPECT_TRUE(exists(u"TextesPDF/PDF.exe"));
    EXPECT_TRUE(exists(u"TextesRTF/Lettre.rtf"));
    EXPECT_FALSE(exists(u"Aide.PDF"));
    EXPECT_EQ(readBytes(u"TextesRTF/Deja.rtf"), QByteArray("old"));
    EXPECT_EQ(readBytes(u"Deja.rtf"), QByteArray("new")) << "stays for the next start";
}
