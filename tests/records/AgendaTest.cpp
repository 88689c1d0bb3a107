/*
 * Checks which observation notes the agenda lists, in what order, and how the agenda's request and
 * chosen note pass through the process state. The tests write notes with addNote from the base
 * fixture, whose order gives the record numbers, then read them back through agendaRows. Today's
 * mode selects by planned date, the campaign mode by the note's campaign.
 */
#include "records/Agenda.h"

#include "ObservationNoteFixture.h"
#include "app/ProcessState.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"

using namespace records;

// Adds to the note fixture a way to compare one column of the rows, and one to make the stored
// count differ from the number of records.
class AgendaTest : public ObservationNoteTest {
protected:
    static QStringList column(const QList<AgendaRow> &rows, AgendaColumn c)
    {
        QStringList texts;
        for (const AgendaRow &row : rows)
            texts.append(row[c]);
        return texts;
    }

    // The agenda only reads: the count of its notes is written as it stands.
    static void writeNoteCount(qint32 count)
    {
        // The scope lasts until the function returns, so it is still open during the write below.
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(u"Enreg/K7CourTexto.fic", count);
    }
};

TEST_F(AgendaTest, TodaysAgendaKeepsTheNotesPlannedForTheWorkingDateOnly)
{
    addNote(2026, "01/12/2026", "17/12/2026", "A");
    addNote(2026, "02/12/2026", "16/12/2026", "Hier");
    addNote(0, "", "");
    addNote(2027, "03/12/2026", "17/12/2026", "B");
    addNote(2026, "04/12/2026", "__/__/____", "Sans date");
    addNote(2026, "05/12/2026", "17/12/26", "Autre forme");

    // The campaign passed in does not filter this mode: B belongs to 2027 and is listed all the
    // same. The planned date must match as written, so 17/12/26 is not taken for 17/12/2026.
    const QList<AgendaRow> rows = agendaRows(AgendaMode::Today, "17/12/2026", 2026);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (AgendaRow{"1", "01/12/2026", "17/12/2026", "Maladie", "A", "Jean", "Coop",
                                  "", "Labo"}));
    EXPECT_EQ(column(rows, AgendaTitleColumn), QStringList({"A", "B"}));
}

TEST_F(AgendaTest, TheCampaignsNotesComeNewestFirst)
{
    addNote(2024, "12/01/2024", "__/__/____", "Janvier");
    addNote(2024, "20/11/2023", "__/__/____", "Novembre");
    addNote(2023, "06/03/2024", "__/__/____", "Autre campagne");
    addNote(0, "", "");
    addNote(2024, "05/03/2024", "__/__/____", "Mars");
    addNote(2024, "05/03/2024", "__/__/____", "Mars"); // the same note on two more parcels
    addNote(2024, "05/03/2024", "__/__/____", "Mars");

    const QList<AgendaRow> rows = agendaRows(AgendaMode::Campaign, "17/12/2026", 2024);
    // The order follows the date, not its text: compared as text, 20/11/2023 would come before
    // 12/01/2024 and 05/03/2024. The note of campaign 2023 is left out although it is dated 2024.
    EXPECT_EQ(column(rows, AgendaTitleColumn),
              QStringList({"Mars", "Mars", "Mars", "Janvier", "Novembre"}));
    // Notes of the same date stay in record order. The emptied note keeps its place as record 4,
    // so the first of March is number 5.
    EXPECT_EQ(column(rows, AgendaRecordNoColumn), QStringList({"5", "6", "7", "1", "2"}));
    EXPECT_EQ(rows[0][AgendaPlannedDateColumn], u"__/__/____");
}

TEST_F(AgendaTest, OnlyTheCountedNotesAreRead)
{
    EXPECT_TRUE(agendaRows(AgendaMode::Campaign, "17/12/2026", 2024).isEmpty()); // no files

    addNote(2024, "12/01/2024", "17/12/2026");
    addNote(2024, "13/01/2024", "17/12/2026");
    writeNoteCount(1);
    // Two notes match, but the count of 1 ends the reading after the first.
    EXPECT_EQ(agendaRows(AgendaMode::Today, "17/12/2026", 2024).size(), 1);
    writeNoteCount(0);
    EXPECT_TRUE(agendaRows(AgendaMode::Campaign, "17/12/2026", 2024).isEmpty());
    writeNoteCount(9); // the file is shorter
    EXPECT_EQ(agendaRows(AgendaMode::Campaign, "17/12/2026", 2024).size(), 2);
    // Campaign 0 lists no deleted note.
    addNote(0, "", "");
    EXPECT_TRUE(agendaRows(AgendaMode::Campaign, "17/12/2026", 0).isEmpty());
}

TEST_F(AgendaTest, TheRequestIsTakenOnceAndADoubleClickHandsTheNoteOver)
{
    app::state().AgendaRequest = 1;
    // Taking the request sets it back to 0, so a second take without a new request gives the
    // campaign's agenda.
    EXPECT_EQ(takeAgendaRequest(), AgendaMode::Today);
    EXPECT_EQ(app::state().AgendaRequest, 0);
    EXPECT_EQ(takeAgendaRequest(), AgendaMode::Campaign);

    EXPECT_FALSE(handOverAgendaNote(u"")); // the empty row of an empty agenda
    EXPECT_EQ(app::state().AgendaRequest, 0);
    EXPECT_EQ(app::state().AgendaNoteNo, 0);
    EXPECT_TRUE(handOverAgendaNote(u"12"));
    EXPECT_EQ(app::state().AgendaNoteNo, 12);
    // The hand-over leaves the request at 1, the value that takeAgendaRequest turned into today's
    // agenda above.
    EXPECT_EQ(app::state().AgendaRequest, 1);
}
