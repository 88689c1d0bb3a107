/*
 * Checks the layout of a spreading period record: a 40-character name followed by seven rows of 24
 * letters, one per half-month. One test looks at the field spans alone, the other writes raw bytes
 * and reads them back through the record file.
 */
#include "catalogues/SpreadingPeriodGrid.h"

#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"

using catalogues::SpreadingPeriodGrid;

class SpreadingPeriodGridTest : public ProgramFolderTest {};

TEST_F(SpreadingPeriodGridTest, FieldsCoverTheWholeSlot)
{
    // 40 + 7 x 24 = 208, the whole slot.
    EXPECT_TRUE(storage::FieldSpans(SpreadingPeriodGrid::Name, SpreadingPeriodGrid::Rows)
                    .tile(SpreadingPeriodGrid::Length));
}

TEST_F(SpreadingPeriodGridTest, DecodesTheDocumentedOffsets)
{
    QByteArray slot(208, 'V');
    slot.replace(0, 40, QByteArray("Type3") + QByteArray(35, ' '));
    slot.replace(40, 24, "RVVVVVVVVVVVVVVVRRRRRRRR");  // row 1
    // Row 5 starts at 40 + 4 x 24 = 136.
    slot.replace(136, 24, "RRVVVVVVVVVVRRRRRRRRRRRR"); // row 5
    slot[207] = 'J';                                     // last half-month of row 7
    // A blank first slot precedes the filled one, so reading record 2 also checks that records are
    // numbered from 1.
    writeBytes(u"Propos/K7PropGridEngrAmend.fic", QByteArray(208, ' ') + slot);

    const storage::Record grid =
        storage::RecordFile(u"Propos/K7PropGridEngrAmend.fic", SpreadingPeriodGrid::SlotLength).read(2);
    EXPECT_EQ(grid.get(SpreadingPeriodGrid::Name).trimmed(), u"Type3");
    EXPECT_EQ(grid.get(SpreadingPeriodGrid::Rows[0]), u"RVVVVVVVVVVVVVVVRRRRRRRR");
    EXPECT_EQ(grid.get(SpreadingPeriodGrid::Rows[4]), u"RRVVVVVVVVVVRRRRRRRRRRRR");
    EXPECT_EQ(grid.get(SpreadingPeriodGrid::Rows[6]), u"VVVVVVVVVVVVVVVVVVVVVVVJ");
}
