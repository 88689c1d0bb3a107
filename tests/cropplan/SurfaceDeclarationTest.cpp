/*
 * Checks the surface declaration from its rules up to its totals: aidGroupsOf sorts a crop into
 * aid groups, readIsletTable supplies communes and islets, declarationRows joins them with the
 * plan for one campaign and commune, and declarationTotals sums the rows. A crop may belong to
 * several groups or none, so group sums need not add up to the cultivated area. The fixture's
 * islet file is deliberately out of order, which lets the sorting show.
 */
#include "cropplan/SurfaceDeclaration.h"

#include "CropPlanFixture.h"
#include "storage/FixtureWrites.h"

using R = cropplan::CropPlanParcelRecord;

TEST(DeclarationRulesTest, EachRuleAddsTheAreaToItsGroup)
{
    struct Case {
        const char *name;
        // Given as crop family, crop code, crop name, declaration letter and number of nut trees.
        cropplan::ClassifiedRow row;
        // Zero-based group numbers in ascending order; empty when the crop falls in no group.
        std::vector<int> groups;
    };
    const QString cereals = u"Céréales"_qs;
    // Neighbouring cases differ by one condition. Maize with code MA goes to group 1 alone, with
    // MG to 0 and 1, and to none when its name starts in lower case: names and letters are matched
    // by case. Groups also add up: tobacco reaches 4 whatever its letter, and the letter N adds
    // 11, while rice reaches 4 only with A.
    const Case cases[] = {
        {"cereal", {cereals, u"BH"_qs, u"Blé tendre"_qs, u"A"_qs, 0}, {0}},
        {"excluded codes", {cereals, u"RZ"_qs, u"Riz"_qs, u"A"_qs, 0}, {4}},
        {"maize excluded code", {cereals, u"MA"_qs, u"Maïs grain"_qs, u"A"_qs, 0}, {1}},
        {"maize other code", {cereals, u"MG"_qs, u"Maïs grain"_qs, u"A"_qs, 0}, {0, 1}},
        {"maize lower case", {cereals, u"MA"_qs, u"maïs grain"_qs, u"A"_qs, 0}, {}},
        {"other excluded", {cereals, u"ME"_qs, u"Méteil"_qs, u"A"_qs, 0}, {}},
        {"lower-case letter", {cereals, u"BH"_qs, u"Blé"_qs, u"a"_qs, 0}, {}},
        {"oilseed", {u"Oléagineux"_qs, u"CZH"_qs, u"Colza"_qs, u"A"_qs, 0}, {0}},
        {"fibre", {u"Fibres"_qs, u"LIN"_qs, u"Lin"_qs, u"A"_qs, 0}, {2}},
        {"protein", {u"Protéagineux"_qs, u"POI"_qs, u"Pois"_qs, u"A"_qs, 0}, {3}},
        {"hops any letter", {u"Divers"_qs, u"HO"_qs, u"Houblon"_qs, u"N"_qs, 0}, {4, 11}},
        {"tobacco any letter", {u"Divers"_qs, u"TA"_qs, u"Tabac"_qs, u"N"_qs, 0}, {4, 11}},
        {"rice needs A", {u"Divers"_qs, u"RZ"_qs, u"Riz"_qs, u"N"_qs, 0}, {11}},
        {"nut trees", {u"Arboriculture"_qs, u"NOX"_qs, u"Noyer"_qs, u"A"_qs, 12}, {5}},
        {"nut trees not A", {u"Arboriculture"_qs, u"NOX"_qs, u"Noyer"_qs, u"N"_qs, 12}, {11}},
        {"starch potato", {u"Divers"_qs, u"PF"_qs, u"Pomme de terre"_qs, u"A"_qs, 0}, {6}},
        {"seeds", {u"Semences"_qs, u"SBH"_qs, u"Blé semence"_qs, u"A"_qs, 0}, {7}},
        {"processed TM needs A", {u"Divers"_qs, u"TM"_qs, u"Tomate"_qs, u"N"_qs, 0}, {11}},
        {"processed TM", {u"Divers"_qs, u"TM"_qs, u"Tomate"_qs, u"A"_qs, 0}, {8}},
        {"processed any letter", {u"Divers"_qs, u"AG"_qs, u"Agrumes"_qs, u"N"_qs, 0}, {8, 11}},
        {"set-aside", {u"Surfaces gelées"_qs, u"GEL"_qs, u"Gel"_qs, u"G"_qs, 0}, {9}},
        {"fodder", {u"Fourrages"_qs, u"PT"_qs, u"Prairie"_qs, u"F"_qs, 0}, {10}},
        {"codes without letter", {u"Divers"_qs, u"XX"_qs, u"Autre"_qs, QString(), 0}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cropplan::aidGroupsOf(c.row), c.groups) << c.name;
}

class SurfaceDeclarationTest : public CropPlanTest {
protected:
    void SetUp() override
    {
        // Four slots, unsorted: two islets in one commune, one slot numbered 0, and a commune code
        // containing a letter.
        writeBytes(storage::subpath::Islets, fixture::isletSlot(7, u"10.5"_qs, u"35238"_qs, u"Rennes"_qs)
                                        + fixture::isletSlot(2, u"4"_qs, u"35238"_qs, u"Rennes"_qs)
                                        + fixture::isletSlot(0, u"9"_qs, u"29019"_qs, u"Brest"_qs)
                                        + fixture::isletSlot(3, u"6"_qs, u"2A004"_qs, u"Ajaccio"_qs));
        // The counter covers all four slots, the one with islet number 0 included.
        writeBytes(storage::subpath::IsletCounter, "4\r\n");
    }
};

TEST_F(SurfaceDeclarationTest, CommunesAndIsletsComeFromTheIsletFile)
{
    const cropplan::IsletTable table = cropplan::readIsletTable();
    // Rennes appears once for its two islets, and Brest, known only from islet 0, is not listed. A
    // name of 18 spaces comes first.
    ASSERT_EQ(table.communes.size(), 3u);
    EXPECT_EQ(table.communes[0].name, QString(18, u' '));
    EXPECT_EQ(table.communes[1].name, u"Rennes");
    EXPECT_EQ(table.communes[1].code, 35238);
    // The code 2A004 is read as a number up to its first non-digit, which leaves 2.
    EXPECT_EQ(table.communes[2].code, 2);
    ASSERT_EQ(table.islets.size(), 3u);
    // Islets are sorted by number, without islet 0: 002, 003, 007. The last therefore holds the
    // 10.5 of the first slot.
    EXPECT_EQ(table.islets[0].isletNo, u"002");
    EXPECT_EQ(table.islets[1].isletNo, u"003");
    EXPECT_EQ(table.islets[2].referenceArea, u"10.5");
}

TEST_F(SurfaceDeclarationTest, RowsByIsletThenParcelWithTheReferenceAreaOnce)
{
    auto parcel = [](qint16 islet, qint16 number, const QString &area, qint16 campaign = 2024) {
        fixture::PlanParcel p = fixture::planParcel(islet, number, campaign);
        p.cultivated = area;
        return p;
    };
    // For Rennes in 2024 three of the five remain: islet 3 lies in another commune, and the last
    // parcel is of 2023. They come out as 002 parcel 1, 007 parcel 1, 007 parcel 2.
    writePlan({parcel(7, 2, u"3"_qs), parcel(2, 1, u"4"_qs), parcel(7, 1, u"5.5"_qs),
               parcel(3, 1, u"6"_qs), parcel(7, 3, u"9"_qs, 2023)});
    // Record 3 is parcel 1 of islet 7; its irrigated aid must appear as an X in column 6 of the
    // second row.
    storage::Record irrigated = cropplan::readCropPlanRecord(3);
    irrigated.set(R::IrrigatedAid, 1);
    {
        const storage::FixtureWriteScope fixtureWrites;
        cropplan::writeCropPlanRecord(3, irrigated);
    }

    const cropplan::IsletTable table = cropplan::readIsletTable();
    const std::vector<QStringList> rows = *cropplan::declarationRows(2024, u"Rennes"_qs, table);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].mid(0, 6), (QStringList{u"2"_qs, u"002"_qs, u"4"_qs, u"Blé tendre"_qs,
                                              QString(), u"4"_qs}));
    EXPECT_EQ(rows[1].mid(0, 3), (QStringList{u"3"_qs, u"007"_qs, u"10.5"_qs}));
    EXPECT_EQ(rows[1][6], u"X");
    EXPECT_EQ(rows[1][11], u"0");
    EXPECT_EQ(rows[1][13], u"BH");
    EXPECT_EQ(rows[1][14], u"Céréales");
    // The second parcel of islet 007 leaves the three leading columns empty, so the islet's
    // reference area is not summed again.
    EXPECT_EQ(rows[2].mid(0, 3), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(rows[2][5], u"3");

    const cropplan::DeclarationTotals totals = cropplan::declarationTotals(rows);
    // 4 + 10.5, each islet once; repeating 10.5 on the third row would give 25. The cultivated
    // areas are 4 + 5.5 + 3 = 12.5, all in group 0.
    EXPECT_DOUBLE_EQ(totals.referenceArea, 14.5);
    EXPECT_DOUBLE_EQ(totals.cultivatedArea, 12.5);
    EXPECT_DOUBLE_EQ(totals.groups[0], 12.5);
    EXPECT_DOUBLE_EQ(totals.grandTotal, 12.5);

    // A blank commune gives a result that holds no rows, which differs from the absent result of
    // an empty crop plan.
    EXPECT_TRUE(cropplan::declarationRows(2024, QString(18, u' '), table)->empty());
}

TEST_F(SurfaceDeclarationTest, ARowInTwoGroupsCountsTwiceInTheGrandTotal)
{
    // A row built by hand with only what the totals need: area in column 5, letter in 7, crop code
    // in 13. Code TA gives group 4 and letter N group 11, so the grand total is 2.5 + 2.5 = 5
    // while the cultivated area counts the row once.
    QStringList row(cropplan::DeclarationColumnCount);
    row[5] = u"2.5"_qs;
    row[7] = u"N"_qs;
    row[13] = u"TA"_qs;
    const cropplan::DeclarationTotals totals = cropplan::declarationTotals({row});
    EXPECT_DOUBLE_EQ(totals.groups[4], 2.5);
    EXPECT_DOUBLE_EQ(totals.groups[11], 2.5);
    EXPECT_DOUBLE_EQ(totals.grandTotal, 5);
    EXPECT_DOUBLE_EQ(totals.cultivatedArea, 2.5);
}

TEST_F(SurfaceDeclarationTest, AnEmptyCropPlanGivesNoRowsToShow)
{
    // No plan was written here, only islets, so the optional result is empty; callers must test it
    // before dereferencing.
    EXPECT_FALSE(cropplan::declarationRows(2024, u"Rennes"_qs, cropplan::readIsletTable()));
}
