/*
 * Tests the two searches over the postcode table: by department, and by the beginning of an item.
 * The constructor writes a small table with irregular rows, and cells() turns each match into one
 * "postcode town" string so that order and content are compared together. The last test swaps in a
 * table longer than the reading limit, then removes it.
 */
#include "catalogues/PostcodeTable.h"

#include "catalogues/PickListWindow.h"
#include "storage/SubPaths.h"
#include "support/CpuStopwatch.h"
#include "support/ProgramFolderTest.h"

#include <QFile>

using namespace catalogues;

namespace {

QStringList cells(const std::vector<PostcodeMatch> &matches)
{
    QStringList shown;
    for (const PostcodeMatch &match : matches)
        shown.append(match.postcode + u' ' + match.town);
    return shown;
}

} // namespace

class PostcodeTableTest : public ProgramFolderTest {
protected:
    PostcodeTableTest()
    {
        // The rows differ on purpose: postcodes without their leading zero, blanks around unquoted
        // fields, one postcode on two rows, and one row with two towns.
        writeBytes(storage::subpath::PostCodes, "1000,\"BOURG-EN-BRESSE\"\r\n"
                                       "01090,\"MONTMERLE\"\r\n"
                                       "01090,\"GUEREINS\"\r\n"
                                       "  2100 , SAINT-QUENTIN \r\n"
                                       "01300,\"BELLEY\",\"BRENS\"\r\n");
    }
};

TEST_F(PostcodeTableTest, DepartmentSearchTakesTheFirstTownAfterEachPostcode)
{
    // "1000" is completed to "01000" and so belongs to department 01. "BRENS", the second town of
    // its row, is left out here.
    EXPECT_EQ(cells(postcodesOfDepartment(u"01")),
              (QStringList{u"01000 BOURG-EN-BRESSE"_qs, u"01090 MONTMERLE"_qs,
                           u"01090 GUEREINS"_qs, u"01300 BELLEY"_qs}));
    EXPECT_EQ(cells(postcodesOfDepartment(u"02")), QStringList{u"02100 SAINT-QUENTIN"_qs});
    EXPECT_TRUE(postcodesOfDepartment(u"98").empty());
}

TEST_F(PostcodeTableTest, TownSearchFindsEveryItemBeginningWithTheText)
{
    // The text is trimmed to "B". Every item is searched, so "BRENS" is found too, and the matches
    // come sorted by town, not in file order.
    EXPECT_EQ(cells(townsBeginning(u" B "_qs, listSortsBefore)),
              (QStringList{u"01300 BELLEY"_qs, u"01000 BOURG-EN-BRESSE"_qs, u"01300 BRENS"_qs}));
    // Postcodes are items as well, so each matching one is shown as its own town.
    EXPECT_EQ(cells(townsBeginning(u"0109"_qs, listSortsBefore)),
              (QStringList{u"01090 01090"_qs, u"01090 01090"_qs}));
    // The search respects case.
    EXPECT_TRUE(townsBeginning(u"b"_qs, listSortsBefore).empty());
    EXPECT_TRUE(townsBeginning(u"  "_qs, listSortsBefore).empty());
}

TEST_F(PostcodeTableTest, AMissingTableFindsNothingAndALongOneIsReadToItsLimit)
{
    QByteArray table;
    // A pair is two items, a postcode and a town, so this runs ten pairs past the limit. Pair 3905
    // gets 100 + 3905 % 900 = 405, hence "01405".
    for (int pair = 0; pair < PostcodeItems / 2 + 10; ++pair)
        table += "01" + QByteArray::number(100 + pair % 900).rightJustified(3, '0') + ",\"TOWN"
                 + QByteArray::number(pair) + "\"\r\n";
    writeBytes(storage::subpath::PostCodes, table);
    CpuStopwatch timer;
    const std::vector<PostcodeMatch> found = townsBeginning(u"TOWN3905"_qs, listSortsBefore);
    const double elapsed = timer.elapsedMs();
    // TOWN39050 and the pairs after it lie past the items read.
    EXPECT_EQ(cells(found), QStringList{u"01405 TOWN3905"_qs});
    RecordProperty("town_search_ms", int(elapsed));
    EXPECT_LT(elapsed, 500); // the benchmark's target is 50 ms; kept wide for loaded machines

    QFile::remove(path(storage::subpath::PostCodes));
    EXPECT_TRUE(postcodesOfDepartment(u"01").empty());
    EXPECT_TRUE(townsBeginning(u"B"_qs, listSortsBefore).empty());
}
