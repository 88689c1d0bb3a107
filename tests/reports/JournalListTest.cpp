/*
 * Checks the function that turns the journal file into the rows of the index, without opening a
 * screen. Each test writes a journal, calls journalRows with a campaign, a category and the
 * retained parcels, and compares one column of the result, often the journal number in column 8.
 */
#include "JournalIndexFixture.h"

#include "reports/JournalList.h"
#include "storage/FixtureWrites.h"

namespace {

using reports::journalRows;

class JournalListTest : public PanelTest {
protected:
    QStringList column(const std::vector<reports::JournalRow> &rows, int col) const
    {
        QStringList cells;
        for (const reports::JournalRow &row : rows)
            cells << row.cells[col];
        return cells;
    }
    const QStringList retained = {u"001_002 BLE TENDRE"_qs};
};

TEST_F(JournalListTest, KeepsLiveEntriesOfTheCampaignAndRetainedParcelsNewestFirst)
{
    fixture::writeJournal(fixture::mixedJournal());
    // An empty category means no filter on the kind.
    const auto rows = journalRows(2024, {}, retained);
    EXPECT_EQ(column(rows, 1), (QStringList{u"01/04/2024"_qs, u"10/03/2024"_qs, u"05/03/2024"_qs,
                                             u"12/11/2023"_qs}));
    EXPECT_EQ(column(rows, 8), (QStringList{u"3"_qs, u"8"_qs, u"1"_qs, u"7"_qs}));
    // The first cell is the linked record's number and the last the journal number; the title gets
    // a leading blank.
    EXPECT_EQ(rows[0].cells, (QStringList{u"5"_qs, u"01/04/2024"_qs, u"001_002"_qs,
                                          u"Parcelle 001_002"_qs, u"BLE TENDRE"_qs, u"Inter"_qs,
                                          u"Semoir"_qs, u" Semis direct"_qs, u"3"_qs}));
    EXPECT_EQ(rows[0].journalNo, 3);
}

TEST_F(JournalListTest, TheCategoryComparesTheWholeKindWordExactly)
{
    fixture::writeJournal(fixture::mixedJournal());
    EXPECT_EQ(column(journalRows(2024, u"Récolte"_qs, retained), 8), QStringList{u"7"_qs});
    EXPECT_EQ(column(journalRows(2024, u"Inter"_qs, retained), 8), (QStringList{u"3"_qs, u"1"_qs}));
    // The one Divers entry is of campaign 2022 and of another parcel.
    EXPECT_TRUE(journalRows(2024, u"Divers"_qs, retained).empty());
}

TEST_F(JournalListTest, NoSelectionOrNoCounterListsNothing)
{
    fixture::writeJournal(fixture::mixedJournal());
    // An empty selection lists nothing; it does not mean all parcels.
    EXPECT_TRUE(journalRows(2024, {}, {}).empty());
    {
        const storage::FixtureWriteScope fixtureWrites;
        // The nine slots stay on file: the counter alone decides how many are read.
        storage::writeCount(storage::subpath::JournalCounter, 0);
    }
    EXPECT_TRUE(journalRows(2024, {}, retained).empty());
}

TEST_F(JournalListTest, EqualDatesPutTheHigherJournalNumberFirst)
{
    // Entries with equal dates need a fixed order, so the later written comes first.
    fixture::writeJournal({{.date = u"05/03/2024"_qs}, {.date = u"05/03/2024"_qs},
                           {.date = u"05/03/2024"_qs}});
    EXPECT_EQ(column(journalRows(2024, {}, retained), 8), (QStringList{u"3"_qs, u"2"_qs, u"1"_qs}));
}

} // namespace
