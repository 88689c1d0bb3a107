/*
 * Checks what LoadSelection makes of the selection file or the map's file, and what SaveSelection
 * writes back. Entries keep the file's order and text, while rows come from matching crop plan
 * records and are sorted by key. The remaining cases cover an empty plan, entries without a record
 * and repeated entries.
 */
#include "PanelFixture.h"

#include "panel/SelectionFiles.h"
#include "storage/TextFile.h"

using fixture::CropPlanEntry;

namespace {

// Each parcel fills a different optional area, so a total shows which parcels were counted. The
// keys are not in order, as 003_002 is stored before 002_005.
std::vector<CropPlanEntry> threeParcels()
{
    CropPlanEntry a = fixture::planned(1, 1, u"2.50"_qs);
    a.spe = u"2.00"_qs;
    CropPlanEntry b = fixture::planned(3, 2, u"1.25"_qs);
    b.sludge = u"1"_qs;
    CropPlanEntry c = fixture::planned(2, 5, u"4"_qs);
    c.znt = u"0.5"_qs;
    return {a, b, c};
}

} // namespace

TEST_F(PanelTest, LoadShowsNamedParcelsInKeyOrderAndKeepsFileOrder)
{
    fixture::writeCropPlan(threeParcels());
    // Text after the seven characters of the key does not hinder the match, and it stays in the
    // entry.
    fixture::writeSelection({u"003_002"_qs, u"001_001 BTH"_qs});
    model.LoadSelection();
    EXPECT_EQ(rowKeys(), (QStringList{u"001_001"_qs, u"003_002"_qs}));
    EXPECT_EQ(model.entries(), (QStringList{u"003_002"_qs, u"001_001 BTH"_qs}));
    EXPECT_EQ(total(0), u"3.75");
    EXPECT_EQ(total(1), u"2.00");
    EXPECT_EQ(total(2), u"0.00");
    EXPECT_EQ(total(6), u"1.00");  // " Boues"
    // Only 002_005 has an area in this column and it is not selected, hence zero.
    EXPECT_EQ(total(12), u"0.00"); // "HZNT"
    EXPECT_EQ(surface.text(), u"3.75");
    EXPECT_FALSE(model.rows()[0].tinted);
    EXPECT_TRUE(model.rows()[1].tinted);
}

TEST_F(PanelTest, LoadGivesARecordOneRowHoweverManyEntriesNameIt)
{
    fixture::writeCropPlan(threeParcels());
    fixture::writeSelection({u"001_001"_qs, u"001_001 x"_qs});
    model.LoadSelection();
    EXPECT_EQ(rowKeys(), QStringList{u"001_001"_qs});
    EXPECT_EQ(total(0), u"2.50");
    EXPECT_EQ(model.entries().size(), 2);
}

TEST_F(PanelTest, LoadWithAnEmptyCropPlanKeepsTheTotalsGridsAndTheSurface)
{
    fixture::writeCropPlan(threeParcels());
    fixture::writeSelection({u"001_001"_qs});
    model.LoadSelection();
    {
        const storage::FixtureWriteScope fixtureWrites;
        // Only the counter changes; the selection file still names 001_001.
        cropplan::writeCropPlanCounter(0);
    }
    surface.setText(u"9.99"_qs);
    model.LoadSelection();
    EXPECT_EQ(rowKeys(), QStringList{u"-"_qs});
    // The cultivated total is blank and not "0.00", which tells an empty plan from a selection
    // that matches nothing. The spreading totals and their headers stay as the first load left
    // them.
    EXPECT_EQ(total(0), QString());
    EXPECT_EQ(total(3), u"0.00");
    EXPECT_EQ(surface.text(), u"9.99");
    EXPECT_EQ(model.headers()[12], u"Minéraux");
}

TEST_F(PanelTest, LoadWithoutMatchShowsZeroTotals)
{
    fixture::writeCropPlan(threeParcels());
    // The first key has no record. The second is the beginning of a real key, and a partial key
    // must not match.
    fixture::writeSelection({u"009_009"_qs, u"001_0"_qs});
    model.LoadSelection();
    EXPECT_EQ(rowKeys(), QStringList{u"-"_qs});
    for (const QString &text : model.totals())
        EXPECT_EQ(text, u"0.00");
    EXPECT_EQ(surface.text(), u"0.00");
}

TEST_F(PanelTest, MapModeTakesTheKeysOfTheMapFileWhateverTheTitleLength)
{
    fixture::writeCropPlan(threeParcels());
    panel::writeMapMode(true);
    // At 123 characters, the title shows that the keys are found by line and not at a fixed
    // position.
    const QString title = u"abc"_qs + QString(120, u'T');
    {
        // The map's own program writes the file.
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeTextFile(storage::subpath::MapSelectionFile,
                               title + u"\r\n001_001xyz\r\n003_002abc\r\n002_005\r\n\r\nfin\r\n"_qs);
    }
    model.LoadSelection();
    EXPECT_TRUE(model.mapMode());
    // Neither the title, the blank line nor "fin" becomes an entry. Text glued to a key is kept
    // here, yet the rows still match by key alone.
    EXPECT_EQ(model.entries(),
              (QStringList{u"001_001xyz"_qs, u"003_002abc"_qs, u"002_005"_qs}));
    EXPECT_EQ(rowKeys(), (QStringList{u"001_001"_qs, u"002_005"_qs, u"003_002"_qs}));
}

TEST_F(PanelTest, ClosingWriteKeepsEntriesThatBeginWithAnIslet)
{
    // No crop plan is written, so these entries have no row and must survive the save all the
    // same. Islet 000 and the blank line are dropped.
    fixture::writeSelection({u"001_004"_qs, u"000_007"_qs, QString(), u"002_010 3.5"_qs});
    model.LoadSelection();
    EXPECT_TRUE(model.SaveSelection());
    EXPECT_EQ(fixture::selectionFile(), (QStringList{u"001_004"_qs, u"002_010 3.5"_qs}));
}
