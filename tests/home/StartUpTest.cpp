/*
 * Tests the start-up steps: setting the working date and campaign, the agenda icon, cleaning the
 * selection file and filing loose documents. The fixture empties the shared state and pins the
 * clock, then the tests write files into the program folder, call a home function and compare what
 * it returns or leaves.
 */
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
        // Comes last: it reads the pinned clock, and emptying the state after it would wipe the
        // date it sets.
        home::setWorkingDateAndCampaign();
    }
    // The clock outlives the fixture, so a pinned date would leak into later tests of the process.
    ~StartUpTest() override { app::setClock([] { return QDate::currentDate(); }); }

    void writeNote(int slot, const char *plannedDate, qint16 alert) const
    {
        using Note = records::ObservationNoteRecord;
        QByteArray bytes = readBytes(u"Enreg/K7Texto.fic");
        // Makes this slot the file's last: missing slots are filled with zeros and later ones cut
        // off, so notes must be written in ascending order.
        bytes.resize(slot * Note::SlotLength, '\0');
        storage::Record note(Note::SlotLength);
        note.set(Note::Campaign, 2026);
        note.set(Note::PlannedDate, QString::fromLatin1(plannedDate));
        note.set(Note::AgendaAlert, alert);
        // Slots count from 1: slot 3 starts at byte 2 * SlotLength.
        bytes.replace((slot - 1) * Note::SlotLength, Note::SlotLength, note.bytes());
        writeBytes(u"Enreg/K7Texto.fic", bytes);
    }
};

TEST_F(StartUpTest, WorkingDateAndCampaignComeFromTheClock)
{
    EXPECT_EQ(app::state().WorkingDate, u"17/12/2026");
    EXPECT_EQ(app::state().CurrentCampaign, 2026);
}

TEST_F(StartUpTest, AgendaIconWhenANoteWithAlertIsDueToday)
{
    EXPECT_FALSE(home::noteDueToday()) << "no counter";
    writeNote(1, "16/12/2026", 1);
    writeNote(2, "17/12/2026", 0);
    writeBytes(u"Enreg/K7CourTexto.fic", "2\r\n");
    EXPECT_FALSE(home::noteDueToday()) << "due yesterday, or no alert";
    writeNote(3, "17/12/2026", 1);
    EXPECT_FALSE(home::noteDueToday()) << "beyond the counter";
    writeBytes(u"Enreg/K7CourTexto.fic", "3\r\n");
    EXPECT_TRUE(home::noteDueToday());
}

TEST_F(StartUpTest, SelectionFileKeepsEachValidKeyOnce)
{
    // Keeps the leading key of a line; the repeat, the empty line, 000_007 and abc go.
    writeBytes(u"Enreg/K7CourAssolListe.fic",
               "003_012 suite du texte\r\n003_012\r\n\r\n001_004\r\n000_007\r\nabc\r\n");
    home::cleanSelectionFile();
    EXPECT_EQ(readBytes(u"Enreg/K7CourAssolListe.fic"), QByteArray("003_012\r\n001_004\r\n"));

    home::cleanSelectionFile();
    EXPECT_EQ(readBytes(u"Enreg/K7CourAssolListe.fic"), QByteArray("003_012\r\n001_004\r\n"));
    EXPECT_FALSE(exists(u"Enreg/missing"));
}

TEST_F(StartUpTest, LooseDocumentsMoveIntoTheirFolders)
{
    writeBytes(u"Aide.PDF", "%PDF");
    writeBytes(u"PDF.exe", "viewer");
    writeBytes(u"Lettre.rtf", "{\\rtf1}");
    // Same name already filed: the move must neither overwrite it nor lose the loose one.
    writeBytes(u"TextesRTF/Deja.rtf", "old");
    writeBytes(u"Deja.rtf", "new");
    home::moveLooseDocuments();
    EXPECT_TRUE(exists(u"TextesPDF/Aide.PDF"));
    EXPECT_TRUE(exists(u"TextesPDF/PDF.exe"));
    EXPECT_TRUE(exists(u"TextesRTF/Lettre.rtf"));
    EXPECT_FALSE(exists(u"Aide.PDF"));
    EXPECT_EQ(readBytes(u"TextesRTF/Deja.rtf"), QByteArray("old"));
    EXPECT_EQ(readBytes(u"Deja.rtf"), QByteArray("new")) << "stays for the next start";
}
