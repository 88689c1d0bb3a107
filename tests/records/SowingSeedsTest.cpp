/*
 * Checks the seeds offered for a sowing, as seedRows builds them from the seed catalogue, and the
 * test that liveSeed makes on a single slot. The tests write seeds into slots counted from 1 and
 * compare the rows, flattened to short strings, with the expected list. Slot order matters because
 * it settles ties in the sort, and the seed counter limits how many slots are read.
 */
#include "SowingFixture.h"
#include "records/SowingSeeds.h"
#include "storage/FixtureWrites.h"

using namespace records;
using namespace sowingfixture;

namespace {

class SowingSeedsTest : public ProgramFolderTest {
protected:
    SowingSeedsTest() { makeFolder(u"Propos"); }

    // Family and crop of each seed row, further rows as "+equipment".
    static QStringList listed(const QString &firstCrop, bool catchCrop = false)
    {
        QStringList shown;
        // A row with an empty seed number continues the seed above it, so only its equipment is
        // shown; a blank equipment cell gives a bare "+".
        for (const ImplementRow &row : seedRows(firstCrop, catchCrop))
            shown << (row.cells[SeedNoColumn].isEmpty()
                          ? u'+' + row.cells[SeedEquipmentColumn]
                          : row.cells[1] + u'/' + row.cells[2]);
        return shown;
    }
    static void write(const std::vector<std::pair<QString, QString>> &familyAndCrop)
    {
        int slot = 0;
        for (const auto &[family, crop] : familyAndCrop)
            writeSeed(++slot, {.family = family, .crop = crop});
    }
};

} // namespace

TEST_F(SowingSeedsTest, TheFirstParcelsCropChoosesTheSeedsUnlessCatchCrop)
{
    write({{u"Céréales"_qs, u"Orge"_qs},
           {u"Céréales"_qs, u"Blé tendre"_qs},
           {u"Céréales"_qs, u"blé"_qs},
           {u"@@@@"_qs, u"Blé"_qs},
           {u"Céréales"_qs, u"Blé dur"_qs},
           {u"Céréales"_qs, u"Blé"_qs}});
    // The match is case-sensitive and accepts longer names: Blé keeps Blé dur and Blé tendre but
    // drops blé and Orge. Slot 4, whose family is @@@@, appears in no list.
    EXPECT_EQ(listed(u"Blé"_qs),
              (QStringList{u"Céréales/Blé"_qs, u"Céréales/Blé dur"_qs, u"Céréales/Blé tendre"_qs}));
    // blé and Blé sort together, in the catalogue's order.
    const QStringList all{u"Céréales/blé"_qs, u"Céréales/Blé"_qs, u"Céréales/Blé dur"_qs,
                          u"Céréales/Blé tendre"_qs, u"Céréales/Orge"_qs};
    EXPECT_EQ(listed(u""_qs), all);
    EXPECT_EQ(listed(u"Maïs"_qs, true), all);
    // Slots past the counter are not read.
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(storage::subpath::SeedCounter, 2);
    }
    EXPECT_EQ(listed(u""_qs), (QStringList{u"Céréales/Blé tendre"_qs, u"Céréales/Orge"_qs}));
}

TEST_F(SowingSeedsTest, FamiliesSortWithoutRegardToCaseKeepingTheCatalogueOrder)
{
    write({{u"Céréales"_qs, u"Orge"_qs}, {u"céréales"_qs, u"Blé"_qs}, {u"Céréales"_qs, u"Blé"_qs}});
    // The two Blé rows tie once case is ignored, so slot 2 stays ahead of slot 3, and Orge from
    // slot 1 comes last.
    EXPECT_EQ(listed(u""_qs),
              (QStringList{u"céréales/Blé"_qs, u"Céréales/Blé"_qs, u"Céréales/Orge"_qs}));
    const std::vector<ImplementRow> rows = seedRows(u""_qs, false);
    EXPECT_EQ(rows[0].cells[SeedNoColumn], u"2"_qs);
    EXPECT_EQ(rows[0].cells.size(), SeedColumnCount);
}

TEST_F(SowingSeedsTest, FurtherEquipmentRowsFollowTheirSeedUnlessAllNul)
{
    using S = catalogues::SeedRecord;
    write({{u"A"_qs, u"Avoine"_qs}, {u"B"_qs, u"Betterave"_qs}, {u"C"_qs, u"Colza"_qs}});
    const storage::RecordFile seeds(storage::subpath::Seeds, S::SlotLength);
    storage::Record spaces = seeds.read(1);
    // Setting an empty text still leaves a field other than all NUL, so seed 1 gets a blank row
    // for each of its four further fields, while the untouched seed 3 gets none.
    for (const storage::TextField field : S::FurtherEquipment)
        spaces.set(field, u"");
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(seeds.write(1, spaces));
    }
    storage::Record third = seeds.read(2);
    third.set(S::FurtherEquipment[1], u"Semoir Tracteur B");
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(seeds.write(2, third));
    }

    EXPECT_EQ(listed(u""_qs), (QStringList{u"A/Avoine"_qs, u"+"_qs, u"+"_qs, u"+"_qs, u"+"_qs,
                                           u"B/Betterave"_qs, u"+Semoir Tracteur B"_qs,
                                           u"C/Colza"_qs}));
    // The last row of a block is tinted when its row number is even.
    std::vector<bool> tinted;
    for (const ImplementRow &row : seedRows(u""_qs, false))
        tinted.push_back(row.tinted);
    // The blocks end at rows 5, 7 and 8, counted from 1; only 8 is even, so Colza's single row is
    // the tinted one.
    EXPECT_EQ(tinted, (std::vector<bool>{false, false, false, false, false, false, false, true}));
}

TEST_F(SowingSeedsTest, OnlyALiveSeedOfTheCatalogueIsRead)
{
    write({{u"Céréales"_qs, u"Blé"_qs}, {u"@@@@"_qs, u"Orge"_qs}});
    EXPECT_TRUE(liveSeed(1));
    // Slot 2 is refused for its @@@@ family, 0 lies below the first slot and 3 past the two
    // written.
    EXPECT_FALSE(liveSeed(2));
    EXPECT_FALSE(liveSeed(0));
    EXPECT_FALSE(liveSeed(3));
}
