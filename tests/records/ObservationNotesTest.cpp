/*
 * Saves, changes, reads and deletes notes in a real folder and compares the note file, the counter
 * and the body files with what they must hold. A new note takes one record per parcel from the
 * slot after the counter, and all its records carry the number of the first. Several tests set the
 * counter to 12 inside a fixture write scope and let that scope close before the call under test,
 * so three parcels land in slots 13 to 15. The checks on single slots rest on these numbers.
 */
#include "records/ObservationNotes.h"

#include "ObservationNoteFixture.h"
#include "records/Agenda.h"
#include "storage/DataPath.h"
#include "storage/FixtureWrites.h"
#include "support/SlotBytes.h"
#include "support/WriteFaultSweep.h"

#include <QDir>

using namespace records;
using Note = ObservationNoteRecord;

namespace {

// A valid entry that tests alter one field at a time. Its texts sit on the edges: a title that
// fills its field, and a third party with a leading blank.
NoteEntry entry()
{
    NoteEntry e;
    e.noteDate = "05/03/2015";
    // An unfilled planned date is saved as the mask itself, while the same mask as note date is
    // refused with MissingDate.
    e.plannedDate = "__/__/____";
    e.title = "Oidium sur la parcelle du bas, premiers "; // the 40 characters the box takes
    e.author = "Jean";
    e.thirdParties = {"Coop", "", " Labo"};
    e.hour = "06:30";
    // As the bound boxes let them be typed: no more than their fields hold.
    e.conditions = {"Montaison", "Sec", "Ensoleillé avec pass", "12", "60", "Nord-Est f"};
    e.alert = true;
    return e;
}

// The plain text decides whether the body counts as blank; the RTF is what goes into the body
// file.
const NoteBody Body{" Taches blanches ", "{\\rtf1 Taches blanches}"};

QStringList recordNumbers(const QList<AgendaRow> &rows)
{
    QStringList numbers;
    for (const AgendaRow &row : rows)
        numbers.append(row[AgendaRecordNoColumn]);
    return numbers;
}

// The first two strings are joined by an underscore into the parcel key, as in 001_002. The order
// matters: the parcels take slots 13, 14 and 15 in turn.
std::vector<RetainedParcel> threeParcels()
{
    return {{"001", "002", "Les Prés", "Blé tendre", "Céréales", "2.50"},
            {"001", "003", "La Côte", "Orge", "Céréales", "1.00"},
            {"002", "001", "Le Bois", "Colza", "Ol", "3.00"}};
}

} // namespace

class ObservationNotesTest : public ObservationNoteTest {
protected:
    // Records count from 1, so record 14 starts at 13 * SlotLength. The cut at Length keeps any
    // slot bytes past the record out of the comparison.
    QByteArray slot(int recordNo) const
    {
        return readBytes(u"Enreg/K7Texto.fic").mid((recordNo - 1) * Note::SlotLength, Note::Length);
    }
    QByteArray body(int recordNo) const { return readBytes(noteBodySubPath(recordNo)); }
};

TEST_F(ObservationNotesTest, ANewNoteOnThreeParcelsGoesAfterTheCounterWithItsBodyUnderEachRecord)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(u"Enreg/K7CourTexto.fic", 12);
    }
    ASSERT_EQ(saveNewNote(entry(), Body, note::DefaultFamily, 2015, threeParcels()),
              NoteSaveOutcome::Saved);

    using namespace slotbytes;
    // Starting from zeros makes the comparison strict: a byte that no put below fills must be zero
    // in the file too.
    QByteArray expected(Note::Length, '\0');
    // Slot 14 carries 13, the number of the note's first record, and not its own.
    putInt(expected, 0, 13);
    putInt(expected, 2, 2015);
    putText(expected, 4, 10, "05/03/2015");
    putText(expected, 14, 10, "__/__/____");
    putText(expected, 24, 10, "001_003");
    putText(expected, 34, 40, "La C\xf4te");
    putText(expected, 74, 40, "Orge");
    // The group is cut to its first two characters, Céréales giving Cé, with one byte for the
    // accented letter.
    putText(expected, 114, 2, "C\xe9");
    putText(expected, 116, 40, "Obs");
    putText(expected, 156, 40, "Oidium sur la parcelle du bas, premiers ");
    putText(expected, 196, 40, "Jean");
    putText(expected, 236, 40, "Coop");
    putText(expected, 276, 40, "");
    // The leading blank is stored as typed; it goes only when the note is read back.
    putText(expected, 316, 40, " Labo");
    putText(expected, 356, 5, "06:30");
    putText(expected, 361, 20, "Montaison");
    putText(expected, 381, 20, "Sec");
    putText(expected, 401, 20, "Ensoleill\xe9 avec pass");
    putText(expected, 421, 10, "12");
    putText(expected, 431, 10, "60");
    putText(expected, 441, 10, "Nord-Est f");
    putInt(expected, 451, 1);
    putInt(expected, 453, 0);
    putInt(expected, 455, 0);
    putText(expected, 457, 100, "");
    EXPECT_EQ(slot(14), expected);

    // The first and last records hold the same number 13, low byte first, which is what ties the
    // three together.
    EXPECT_EQ(slot(13).mid(0, 2), QByteArray("\x0d\x00", 2));
    EXPECT_EQ(slot(13).mid(24, 10), "001_002   ");
    EXPECT_EQ(slot(15).mid(24, 10), "002_001   ");
    EXPECT_EQ(slot(15).mid(0, 2), QByteArray("\x0d\x00", 2));
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourTexto.fic"), 15);
    for (int recordNo : {13, 14, 15})
        EXPECT_EQ(body(recordNo), Body.rtf);
    // Nothing of the save is left beside them: no temporary, no kept copy.
    EXPECT_EQ(QDir(path(u"Enreg")).entryList({u".*"_qs}, QDir::Files | QDir::Hidden), QStringList());
    // The agenda lists a row per record, so one note on three parcels shows three times.
    EXPECT_EQ(agendaRows(AgendaMode::Campaign, "", 2015).size(), 3);
}

TEST_F(ObservationNotesTest, ANoteWithoutParcelIsOneRecordOfKeyUnderscore)
{
    // This fills slot 1 and sets the counter to 1, so the new note becomes number 2.
    addNote(2015, "01/03/2015", "__/__/____");
    ASSERT_EQ(saveNewNote(entry(), Body, u"Rendez-vous", 2015, {}), NoteSaveOutcome::Saved);
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourTexto.fic"), 2);
    const QByteArray written = slot(2);
    EXPECT_EQ(written.mid(0, 2), QByteArray("\x02\x00", 2));
    // The 92 bytes are key, name, crop and group, 10 + 40 + 40 + 2; without a parcel they hold the
    // underscore and blanks, not zeros.
    EXPECT_EQ(written.mid(24, 92), "_" + QByteArray(91, ' '));
    EXPECT_EQ(written.mid(116, 11), "Rendez-vous");
}

TEST_F(ObservationNotesTest, ANewNoteNeverOverwritesRecordsPastALaggingCounter)
{
    addNote(2015, "01/03/2015", "__/__/____");
    addNote(2015, "02/03/2015", "__/__/____");
    {
        const storage::FixtureWriteScope fixtureWrites;
        // Two records exist but the counter says 1. Trusting it alone would put the new note in
        // slot 2, over the second record; the save must take slot 3 and bring the counter to 3.
        storage::writeCount(u"Enreg/K7CourTexto.fic", 1);
    }
    ASSERT_EQ(saveNewNote(entry(), Body, note::DefaultFamily, 2015, {}), NoteSaveOutcome::Saved);
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourTexto.fic"), 3);
    EXPECT_EQ(slot(2).mid(4, 10), "02/03/2015");
}

TEST_F(ObservationNotesTest, RefusalsWriteNothing)
{
    // The second case lacks date, title and body at once, which fixes the order of the checks: the
    // date is reported first. In the last, 32765 + 3 makes 32768, one more than a signed 16-bit
    // number holds.
    struct Case {
        const char *name;
        QString noteDate;
        QString title;
        QString bodyText;
        int counter;
        NoteSaveOutcome outcome;
    } cases[] = {
        {"empty date", "__/__/____", "Titre", "Corps", 0, NoteSaveOutcome::MissingDate},
        {"date first", "__/__/____", "", "", 0, NoteSaveOutcome::MissingDate},
        {"blank title", "05/03/2015", "   ", "Corps", 0, NoteSaveOutcome::IncompleteData},
        {"blank body", "05/03/2015", "Titre", "   ", 0, NoteSaveOutcome::IncompleteData},
        {"file full", "05/03/2015", "Titre", "Corps", 32765, NoteSaveOutcome::FileFull},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            const storage::FixtureWriteScope fixtureWrites;
            storage::writeCount(u"Enreg/K7CourTexto.fic", c.counter);
        }
        NoteEntry e = entry();
        e.noteDate = c.noteDate;
        e.title = c.title;
        // The RTF is filled in each case, so a blank body can only be found from the plain text.
        const NoteBody body{c.bodyText, "{\\rtf1 x}"};
        EXPECT_EQ(saveNewNote(e, body, note::DefaultFamily, 2015, threeParcels()), c.outcome);
        // The note file never existed here, so a refusal must not even create it.
        EXPECT_FALSE(exists(u"Enreg/K7Texto.fic"));
        EXPECT_EQ(storage::readCount(u"Enreg/K7CourTexto.fic"), c.counter);
    }
    // 32765 + 2 fits exactly.
    EXPECT_EQ(saveNewNote(entry(), Body, note::DefaultFamily, 2015, {threeParcels()[0], threeParcels()[1]}),
              NoteSaveOutcome::Saved);
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourTexto.fic"), 32767);
}

TEST_F(ObservationNotesTest, AFailedWriteLeavesEveryFileAsItWas)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(u"Enreg/K7CourTexto.fic", 12);
    }
    const int writes = expectEveryWriteFailureUndone(m_folder.path(), [] {
        return saveNewNote(entry(), Body, note::DefaultFamily, 2015, threeParcels()) ==
               NoteSaveOutcome::Saved;
    });
    // A lower bound on the count keeps the sweep from passing when it met hardly any write.
    EXPECT_GE(writes, 3);
}

// Five files change, three bodies, the note file and the counter, hence the 5 given to the journal
// count. The writes after the journal add 6 + 2 + 1 + 1 = 10. A save that gains or loses a write
// must have this sum adjusted.
TEST_F(ObservationNotesTest, AKillOrAPowerCutAtAnyWriteIsPutBackAtTheNextStart)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(u"Enreg/K7CourTexto.fic", 12);
    }
    // The journal made and headed, an entry for each change, its flush told,
    // then the three bodies made and written in place behind it, the records
    // made and written, the counter, and the journal's removal.
    EXPECT_EQ(killOrCutPowerAtEveryWriteThenStart(
                  m_folder.path(), [] { saveNewNote(entry(), Body, note::DefaultFamily, 2015, threeParcels()); }),
              journalOnTheDisk(5) + 3 * 2 + 2 + 1 + 1);
}

TEST_F(ObservationNotesTest, AChangeRewritesWhatTheEntryShowsAndKeepsNumberCampaignParcelAndFamily)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(u"Enreg/K7CourTexto.fic", 12);
    }
    ASSERT_EQ(saveNewNote(entry(), Body, u"Commandes", 2023, threeParcels()), NoteSaveOutcome::Saved);
    // The middle record is the one changed, so a slip to either side would show in its neighbours.
    const QByteArray before = slot(14);

    NoteEntry changed = entry();
    changed.title = "Traité";
    changed.alert = false;
    const NoteBody newBody{"Nouveau", "{\\rtf1 Nouveau}"};
    ASSERT_EQ(saveNoteChange(14, changed, newBody, std::nullopt), NoteSaveOutcome::Saved);
    const QByteArray after = slot(14);
    // The dates fall in this range too and match because the changed entry keeps those of the
    // first save. The 156 bytes end with the family, 116 + 40.
    EXPECT_EQ(after.mid(0, 156), before.mid(0, 156)); // number, campaign, dates, parcel, family
    // The new title is shorter than the old one, so equality after trimming also proves that no
    // tail of the old title remains.
    EXPECT_EQ(after.mid(156, 40).trimmed(), "Trait\xe9");
    EXPECT_EQ(after.mid(451, 2), QByteArray("\0\0", 2));
    EXPECT_EQ(after.mid(453), before.mid(453));
    EXPECT_EQ(body(14), newBody.rtf);
    // Records of one note have separate body files, and a change to record 14 leaves that of
    // record 13 alone.
    EXPECT_EQ(body(13), Body.rtf);
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourTexto.fic"), 15);

    // A family chosen while the note is open is taken.
    ASSERT_EQ(saveNoteChange(14, changed, newBody, QString("Divers")), NoteSaveOutcome::Saved);
    EXPECT_EQ(slot(14).mid(116, 40).trimmed(), "Divers");
    EXPECT_EQ(slot(14).mid(2, 2), before.mid(2, 2));

    // The checks hold for a change as for a new note.
    changed.noteDate = "__/__/____";
    EXPECT_EQ(saveNoteChange(14, changed, newBody, std::nullopt), NoteSaveOutcome::MissingDate);
    // The refused change left the stored date as it was, not the mask.
    EXPECT_EQ(slot(14).mid(4, 10), "05/03/2015");
}

TEST_F(ObservationNotesTest, ReadingANoteGivesTheEntryAndTheBodyOfItsOwnOrItsFirstRecord)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(u"Enreg/K7CourTexto.fic", 12);
    }
    ASSERT_EQ(saveNewNote(entry(), Body, note::DefaultFamily, 2015, threeParcels()),
              NoteSaveOutcome::Saved);
    const NoteEntry read = readNote(15);
    EXPECT_EQ(read.noteDate, "05/03/2015");
    EXPECT_EQ(read.plannedDate, "__/__/____");
    // The 40 stored characters come back as 39, since reading trims the closing blank.
    EXPECT_EQ(read.title, "Oidium sur la parcelle du bas, premiers");
    EXPECT_EQ(read.thirdParties[2], "Labo");
    EXPECT_EQ(read.conditions[5], "Nord-Est f");
    EXPECT_TRUE(read.alert);

    EXPECT_EQ(noteBodyPath(15), storage::dataPath(u"Enreg/K7Obs15.rtf"));
    QFile::remove(path(u"Enreg/K7Obs15.rtf"));
    // With its own file gone, record 15 falls back to the body of record 13, the number it
    // carries.
    EXPECT_EQ(noteBodyPath(15), storage::dataPath(u"Enreg/K7Obs13.rtf"));
    QFile::remove(path(u"Enreg/K7Obs13.rtf"));
    // K7Obs14.rtf is still there, yet it is not taken: only the record's own body and the first
    // record's count.
    EXPECT_TRUE(noteBodyPath(15).isEmpty());
    EXPECT_TRUE(noteBodyPath(0).isEmpty());
    EXPECT_TRUE(noteBodyPath(40).isEmpty()); // past the file: no note
}

TEST_F(ObservationNotesTest, ADeletionWritesZeroBytesAndKeepsCounterBodyAndTheOtherRecords)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(u"Enreg/K7CourTexto.fic", 12);
    }
    ASSERT_EQ(saveNewNote(entry(), Body, note::DefaultFamily, 2015, threeParcels()),
              NoteSaveOutcome::Saved);
    const QByteArray last = slot(15);
    ASSERT_TRUE(deleteNote(14));
    // The whole record is zeroed, number and campaign included, which is the form a deleted note
    // takes.
    EXPECT_EQ(slot(14), QByteArray(Note::Length, '\0'));
    EXPECT_EQ(slot(15), last);
    EXPECT_EQ(body(14), Body.rtf);
    // The counter does not step back, so slots 14 and 15 keep their positions and a body file
    // still matches its record number.
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourTexto.fic"), 15);
    // The agenda skips the zeroed slot without renumbering the rows after it.
    EXPECT_EQ(recordNumbers(agendaRows(AgendaMode::Campaign, "", 2015)), QStringList({"13", "15"}));
    EXPECT_FALSE(deleteNote(0));
}
