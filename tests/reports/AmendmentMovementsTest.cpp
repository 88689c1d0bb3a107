/*
 * Writes spreading register lines to disk, has BuildAmendmentMovements fill a grid from them and
 * compares the rows. The tests share line(), which makes a record, store(), which writes records
 * and the counter, and movementRows(), which builds the report and reads it back. They cover which
 * lines count as movements, their order, slot numbers beyond 16 bits and the widening of a column.
 * The register has to be stored before the report is built, since the report reads the files.
 */
#include "reports/AmendmentMovements.h"

#include "platform/GridModel.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

namespace {

using L = records::SpreadingRegisterLine;

class AmendmentMovementsTest : public ProgramFolderTest {
protected:
    // Builds a complete line in which the caller picks just the fields that decide whether it is
    // listed; the rest is fixed so that a whole row can be compared. Some numbers carry a leading
    // space, which the report is expected to strip: " 30" comes back as "30".
    static storage::Record line(qint16 campaign, const QString &date, const QString &species,
                                const QString &product)
    {
        storage::Record r(L::SlotLength);
        r.set(L::Campaign, campaign);
        r.set(L::SourceFile, u"K7Engrais"_qs);
        r.set(L::SourceNo, qint16(12));
        r.set(L::Date, date);
        r.set(L::Act, u"Epandage"_qs);
        r.set(L::Species, species);
        r.set(L::ProductName, product);
        r.set(L::Quantity, u" 30"_qs);
        r.set(L::Balance, u"-30"_qs);
        // One unit and one balance are filled, at opposite ends of their triples, so a shifted or
        // swapped column shows up in the row comparison.
        for (int k = 0; k < 3; ++k) {
            r.set(L::Units[k], k == 0 ? u" 60"_qs : QString());
            r.set(L::Balances[k], k == 2 ? u"-90"_qs : QString());
        }
        return r;
    }
    // The grid's rows under its header, each as its cells.
    static std::vector<QStringList> movementRows()
    {
        platform::GridModel grid;
        reports::BuildAmendmentMovements(grid);
        std::vector<QStringList> rows;
        for (int row = 1; row < grid.Rows(); ++row) {
            QStringList cells;
            for (int col = 0; col < grid.Cols(); ++col)
                cells << grid.TextMatrix(row, col);
            rows.push_back(cells);
        }
        return rows;
    }
    // The register as it stands: the report only reads it.
    void store(const std::vector<storage::Record> &lines, int count)
    {
        const storage::FixtureWriteScope fixtureWrites;
        makeFolder(u"Enreg");
        const storage::RecordFile out(storage::subpath::SpreadingRegister, L::SlotLength);
        // Slots are numbered from 1, so lines[0] lands in slot 1.
        for (int i = 0; i < int(lines.size()); ++i)
            ASSERT_TRUE(out.write(i + 1, lines[i]));
        ASSERT_TRUE(storage::writeCount(storage::subpath::SpreadingRegisterCounter, count));
    }
};

TEST_F(AmendmentMovementsTest, OrganicDatedLinesOfEveryCampaignNewestSlotFirst)
{
    // Slots 1 and 5 qualify. Slot 2 has campaign 0, slot 3 a blank date, and slot 4 the mineral
    // species, recognised despite its trailing space. The counter says 7 although five lines
    // exist, so slots 6 and 7 must add no rows.
    store({line(2015, u"10/05/2015"_qs, u"Bov"_qs, u"Fumier"_qs),
           line(0, u"10/05/2015"_qs, u"Bov"_qs, u"emptied"_qs),
           line(2015, u"          "_qs, u"Bov"_qs, u"no date"_qs),
           line(2015, u"01/03/2015"_qs, u"Engrais "_qs, u"mineral"_qs),
           line(2012, u"01/01/2012"_qs, u"Ov"_qs, u"Compost"_qs)},
          7);
    const std::vector<QStringList> rows = movementRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][7], u"Compost"_qs);
    // The source file name keeps its padding in the cell: 9 characters and 31 spaces make 40.
    // Quantity, units and balances arrive trimmed.
    EXPECT_EQ(rows[1], QStringList({"1", u"K7Engrais"_qs + QString(31, u' '), "12", "10/05/2015", "2015",
                                    "Epandage", "Bov", "Fumier", "30", "-30", "60", "", "", "", "",
                                    "-90"}));
}

TEST_F(AmendmentMovementsTest, NoCounterListsNothing)
{
    EXPECT_TRUE(movementRows().empty());
    // A line is on disk this time, but a counter of 0 announces no slot to read.
    store({line(2015, u"10/05/2015"_qs, u"Bov"_qs, u"Fumier"_qs)}, 0);
    EXPECT_TRUE(movementRows().empty());
}

// The register may grow past the 32,767 lines a 16-bit number holds: the
// list neither wraps nor stops there.
TEST_F(AmendmentMovementsTest, LinesPastSlot32767AreListed)
{
    // The counter already announces 32770 while slot 1 is the single one written; the block below
    // adds the last slot and leaves the gap between them. In 16 signed bits 32770 would wrap to
    // -32766.
    store({line(2015, u"10/05/2015"_qs, u"Bov"_qs, u"Fumier"_qs)}, 32770);
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(storage::RecordFile(storage::subpath::SpreadingRegister, L::SlotLength)
                        .write(32770, line(2016, u"02/02/2016"_qs, u"Ov"_qs, u"Compost"_qs)));
    }
    const std::vector<QStringList> rows = movementRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], u"32770");
    EXPECT_EQ(rows[0][7], u"Compost");
    EXPECT_EQ(rows[1][0], u"1");
}

// A column narrower than its numbers widens to the widest a row shows, as
// it would with the same texts written in its cells; a number of a line that
// is no movement does not widen it.
TEST_F(AmendmentMovementsTest, AColumnWidensToTheWidestNumberOfItsRowsOnly)
{
    std::vector<storage::Record> lines;
    for (const char16_t *quantity : {u"25", u"-12345", u"25", u"1.5"}) {
        lines.push_back(line(2015, u"10/05/2015"_qs, u"Bov"_qs, u"Fumier"_qs));
        lines.back().set(L::Quantity, QString::fromUtf16(quantity));
    }
    // This mineral line has the widest quantity, -999999, but is not listed. The column must
    // therefore fit -12345 instead.
    lines.push_back(line(2015, u"10/05/2015"_qs, u"Engrais"_qs, u"Ammonitrate"_qs));
    lines.back().set(L::Quantity, u"-999999"_qs);
    store(lines, 5);
    constexpr int Quantity = 8;

    platform::GridModel built;
    reports::BuildAmendmentMovements(built);
    built.setColWidth(Quantity, 100);
    // The reference grid gets the same size and starting width, then receives the texts cell by
    // cell, so its final width is what the built grid has to match.
    platform::GridModel written;
    written.setCols(built.Cols());
    written.setRows(built.Rows());
    written.setColWidth(Quantity, 100);
    const int empty = written.colPixels(Quantity);
    for (int row = 1; row < built.Rows(); ++row)
        written.setTextMatrix(row, Quantity, built.TextMatrix(row, Quantity));
    // Proves that the texts really outgrew the starting width; otherwise the comparison below
    // would hold even if nothing widened.
    EXPECT_GT(written.colPixels(Quantity), empty);
    EXPECT_EQ(built.colPixels(Quantity), written.colPixels(Quantity));
}

} // namespace
