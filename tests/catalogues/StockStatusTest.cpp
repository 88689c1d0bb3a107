/*
 * Checks the rows of the stock overview built from four catalogues: seeds, organic manures,
 * mineral fertilisers and plant-protection products. Each test writes cards plus the counter or
 * name lists that lead to them, then calls stockStatusRows and compares texts, colours and file
 * paths. Seeds are found through a counter, the other products through name lists. A section
 * consists of a title and its product rows, with a blank row between sections.
 */
#include "catalogues/StockStatus.h"

#include "PickListFixture.h"
#include "StockCatalogueFixture.h"
#include "platform/Palette.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/FixtureWrites.h"

#include <gmock/gmock.h>

using namespace catalogues;

using picklistfixture::caseInsensitive;

namespace {

// The visible texts of a row, columns 0 to 5, then the screen of column 9.
QStringList visible(const StockRow &row)
{
    // The end of the range is exclusive, so the + 1 brings in the update column: six texts, then
    // the screen name.
    QStringList texts(row.cells.begin(), row.cells.begin() + StockUpdateColumn + 1);
    texts.append(row.cells[StockScreenColumn]);
    return texts;
}

} // namespace

class StockStatusTest : public StockCatalogueTest {
protected:
    // The stock status only reads: its catalogues are written as they stand.
    const storage::FixtureWriteScope fixtureWrites;
};

TEST_F(StockStatusTest, EmptyCataloguesGiveNoRow)
{
    // Three forms of empty: a zero counter, a list without names and a file with just a line
    // break. None may produce even a section title.
    storage::writeCount(u"Propos/K7ListeSem.fic", 0);
    storage::writeNameList(u"Propos/K7ListeEngr.fic", {});
    writeBytes(u"Propos/K7ListeAmendBov.fic", "\r\n");
    EXPECT_TRUE(stockStatusRows(caseInsensitive).isEmpty());
}

TEST_F(StockStatusTest, FourSectionsInTheirOrderWithTheirColumns)
{
    writeSeed(1, "Prairie", "Ray-grass", "  40 ");
    // Left out of the result, as "@@@@" in the family marks a deleted card.
    writeSeed(2, "@@@@", "", "99");
    writeSeed(3, "C\u00e9r\u00e9ales", "Orge", "12.5");
    writeSeed(4, "c\u00e9r\u00e9ales", "Bl\u00e9", "");
    // Card 5 exists on file, but the counter of 4 ends the reading before it.
    writeSeed(5, "Zz beyond the counter", "", "");
    storage::writeCount(u"Propos/K7ListeSem.fic", 4);

    writeManure(u"Propos/K7AmendBov.fic", 1, "Lisier", "12.5");
    // A stock that is not a number is shown as 0.00 for manures, and 12.5 becomes 12.50. Seed
    // stocks are only trimmed: "  40 " gives "40", and an empty one stays empty.
    writeManure(u"Propos/K7AmendBov.fic", 2, "Compost", "abc");
    storage::writeNameList(u"Propos/K7ListeAmendBov.fic", {{"Lisier", 1}, {"Compost", 2}});
    writeManure(u"Propos/K7AmendPor.fic", 1, "Lisier de porcs", "3");
    storage::writeNameList(u"Propos/K7ListeAmendPor.fic", {{"Lisier de porcs", 1}});

    // A pair numbered 0 in the middle: skipped here, the end of a manure or
    // plant-protection list.
    writeFertiliser(1, "Ammonitre", " 1500.25 ");
    writeFertiliser(2, "Ur\u00e9e", "7");
    // The literal is split after \xE9 because the following "e" is a hexadecimal digit and would
    // be read as part of the escape. The names are listed out of order to check the sorting.
    writeBytes(u"Propos/K7ListeEngr.fic",
               "\"Ur\xE9" "e\",\"002\"\r\n\"Oubli\",\"000\"\r\n\"Ammonitre\",\"001\"\r\n");
    writePhyto(u"Propos/K7PhytosFongicides.fic", 1, "Opus", "2.000");
    writePhyto(u"Propos/K7PhytosFongicides.fic", 2, "Amistar", "1");
    // The 000 entry ends this list, so Amistar must not appear. In the fertiliser list the same
    // entry is passed over and Ammonitre is still found.
    writeBytes(u"Propos/K7ListePhytosFongicides.fic",
               "\"Opus\",\"001\"\r\n\"Oubli\",\"000\"\r\n\"Amistar\",\"002\"\r\n");

    const QList<StockRow> rows = stockStatusRows(caseInsensitive);
    const QString seed = "K7_ProposSem", manure = "K7_ProposAmendOrg",
                  fertiliser = "K7_ProposEngraisMineraux", phyto = "K7_ProposPhytos";
    // The two spellings of the cereal family count as equal, so the crop decides and Blé comes
    // before Orge, each keeping its own spelling. Within Bovins, Compost precedes Lisier although
    // the list names it second.
    const QList<QStringList> expected = {
        {"", "SEMENCES ET PLANTS", "", "", "", "", ""},
        {"4", "c\u00e9r\u00e9ales", "Bl\u00e9", "Apache", "", "02/03/2025", seed},
        {"3", "C\u00e9r\u00e9ales", "Orge", "Apache", "12.5", "02/03/2025", seed},
        {"1", "Prairie", "Ray-grass", "Apache", "40", "02/03/2025", seed},
        {"", "", "", "", "", "", ""},
        {"", "AMENDEMENTS ORGANIQUES", "", "", "", "", ""},
        {"2", "Bovins", "Compost", "Ferme", "0.00", "04/05/2025", manure},
        {"1", "Bovins", "Lisier", "Ferme", "12.50", "04/05/2025", manure},
        {"1", "Porcs", "Lisier de porcs", "Ferme", "3.00", "04/05/2025", manure},
        {"", "", "", "", "", "", ""},
        {"", "ENGRAIS ET AMENDEMENTS MINERAUX", "", "", "", "", ""},
        {"1", "Ammonitre", "Yara", "Granul\u00e9", "1500.25", "06/07/2025", fertiliser},
        {"2", "Ur\u00e9e", "Yara", "Granul\u00e9", "7", "06/07/2025", fertiliser},
        {"", "", "", "", "", "", ""},
        {"", "PRODUITS PHYTOSANITAIRES", "", "", "", "", ""},
        {"1", "Fongicides", "Opus", "Bayer", "2.00", "08/09/2025", phyto},
    };
    // Fatal on purpose: the loop below uses the same index in both lists.
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(visible(rows[i]), expected[i]) << "grid row " << i + 1;

    EXPECT_EQ(rows[1].cells[StockFileColumn], storage::dataPath(u"Propos/K7Sem.fic"));
    // Each row carries the path of its own file: record 1 of the pigs is told from record 1 of the
    // cattle by this column.
    EXPECT_EQ(rows[8].cells[StockFileColumn], storage::dataPath(u"Propos/K7AmendPor.fic"));
    EXPECT_EQ(rows[15].cells[StockFileColumn],
              storage::dataPath(u"Propos/K7PhytosFongicides.fic"));

    // Grid row n is rows[n - 1]: titles gold on any row, other even rows tinted.
    const QColor gold(StockTitleColour), tint(platform::palette::RowTint), plain;
    // The sixth entry is gold although grid row 6 is even, as titles come first. Blank rows follow
    // the parity rule too: grid row 10 is tinted, grid row 5 is plain.
    const QList<QColor> colours = {gold, tint, plain, tint, plain, gold, plain, tint,
                                   plain, tint, gold, tint, plain, tint, gold, tint};
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].background, colours[i]) << "grid row " << i + 1;
}

TEST_F(StockStatusTest, AMissingFileLeavesOutOnlyWhatItWouldHaveGiven)
{
    // No seed counter: no seed section even with cards on file.
    writeSeed(1, "Prairie", "Luzerne", "1");
    // A species whose record file is missing, and a list entry past the end.
    storage::writeNameList(u"Propos/K7ListeAmendOv.fic", {{"Fumier", 1}});
    writeManure(u"Propos/K7AmendVol.fic", 1, "Fientes", "2");
    // "Perdu" points to record 2 of a file that holds one card, so it must give no row while
    // "Fientes" keeps its own.
    storage::writeNameList(u"Propos/K7ListeAmendVol.fic", {{"Fientes", 1}, {"Perdu", 2}});
    // Written as record 3 with no cards before it; the row must show the 3 named in the list.
    writeFertiliser(3, "Solo", "5");
    storage::writeNameList(u"Propos/K7ListeEngr.fic", {{"Solo", 3}});

    const QList<StockRow> rows = stockStatusRows(caseInsensitive);
    // Title, Fientes, blank row, title, Solo. The sheep species has a list but no record file and
    // adds nothing.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].cells[StockFamilyColumn], u"AMENDEMENTS ORGANIQUES");
    EXPECT_EQ(visible(rows[1]),
              QStringList({"1", "Volailles", "Fientes", "Ferme", "2.00", "04/05/2025",
                           "K7_ProposAmendOrg"}));
    EXPECT_EQ(rows[3].cells[StockFamilyColumn], u"ENGRAIS ET AMENDEMENTS MINERAUX");
    EXPECT_EQ(rows[4].cells[StockRecordNoColumn], u"3");
}

TEST_F(StockStatusTest, ACardWithAnEmptyFamilyStillHasItsRow)
{
    // An empty family is not the deletion mark, so the card is listed, and it sorts ahead of
    // Prairie.
    writeSeed(1, "", "Moutarde", "1");
    writeSeed(2, "Prairie", "Luzerne", "2");
    storage::writeCount(u"Propos/K7ListeSem.fic", 2);
    writeFertiliser(1, "Ammonitre", "3");
    storage::writeNameList(u"Propos/K7ListeEngr.fic", {{"Ammonitre", 1}});

    const QList<StockRow> rows = stockStatusRows(caseInsensitive);
    // Title, two seeds, blank row, title, one fertiliser.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[1].cells[StockProductColumn], u"Moutarde");
    EXPECT_EQ(rows[5].cells[StockFamilyColumn], u"Ammonitre");
}
