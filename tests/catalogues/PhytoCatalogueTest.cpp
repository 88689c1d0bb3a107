/*
 * Checks plant protection products at two levels: the conversion between a PhytoCard and its
 * fixed-length record, byte by byte and without files, and PhytoCatalogue working on real files.
 * The catalogue tests follow a card from choosing a family through saving, renaming and refusal to
 * the purchases and stock that hang on it. A save touches several files, so two tests make its
 * writes fail or stop one after another and look for a folder put back as it was. Loaded cards are
 * saved in two steps, saveCard and then answerModification.
 */
#include "PhytoFixture.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "support/WriteFaultSweep.h"

using catalogues::PhytoCard;
using catalogues::PhytoCatalogue;
using catalogues::ProductSave;
using namespace phytofixture;

namespace {

using P = catalogues::PhytoProductRecord;
// Index of the family in the catalogue; the tests also use 0 for herbicides and 3 for
// miscellaneous products.
constexpr int Fungicides = 2;

// Low byte first, as the record stores its 16-bit numbers: 35 becomes the bytes 35 and 0.
QByteArray le16(qint16 value)
{
    return QByteArray(1, char(value & 0xFF)) + QByteArray(1, char((value >> 8) & 0xFF));
}

// Copies the float's four bytes in the machine's own order, so the expected records hold on
// little-endian machines.
QByteArray single(float value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), 4);
}

// A card with three risks, a substance, two uses and packages.
PhytoCard fullCard()
{
    PhytoCard card;
    card.TextPhyto[0] = u"Opus Maxi"_qs;
    card.ListRisk = {u"R20"_qs, u"R36"_qs, u"R50"_qs};
    card.GridMA = {{u"Epoxiconazole"_qs, u"1.500"_qs, u"G/L"_qs}};
    // The cells are picked for their conversions: 2.5 and 3.5 lie halfway between two integers,
    // abc is no number, and the second use leaves most cells empty.
    card.GridPhyto = {{u"Blé"_qs, u"0.75"_qs, u"L"_qs, u"5"_qs, u"2.5"_qs, u"35"_qs, {}, u"2"_qs,
                       u"Epiaison"_qs},
                      {u"Orge"_qs, {}, {}, {}, u"3.5"_qs, u"abc"_qs, {}, {}, {}}};
    card.TextPhytoNb[catalogues::PhytoContentBox] = u"5"_qs;
    card.TextPhytoNb[catalogues::PhytoCountBox] = u"3"_qs;
    card.MaskEdBoxDate = u"__/__/____"_qs;
    return card;
}

} // namespace

TEST(PhytoCardTest, ARecordBuiltFromTheCardHoldsTheDocumentedBytes)
{
    const storage::Record record =
        catalogues::phytoRecordFromCard(fullCard(), 7, u"F", WorkingDate, {u"12.000"_qs});
    const QByteArray bytes = record.bytes().left(P::Length);
    ASSERT_EQ(bytes.size(), 3021);
    EXPECT_FALSE(record.unfitText()) << "a save would refuse this record";
    EXPECT_EQ(bytes.mid(0, 13), QByteArray(" 7 15/03/2024"));
    EXPECT_EQ(bytes.mid(13, 40), padded(u"Opus Maxi"_qs, 40));
    EXPECT_EQ(bytes.mid(103, 10), QByteArray("__/__/____"));
    EXPECT_EQ(bytes.mid(173, 10), QByteArray("12.000    "));
    // Ten risks of ten characters; the seven unused ones are blanks, not zero bytes.
    EXPECT_EQ(bytes.mid(445, 100), QByteArray("R20       R36       R50       ") + QByteArray(70, ' '));
    EXPECT_EQ(bytes.mid(545, 4), QByteArray(4, '\0'));
    EXPECT_EQ(bytes.mid(549, 40), padded(u"Epoxiconazole"_qs, 40));
    EXPECT_EQ(bytes.mid(589, 360), QByteArray(360, ' '));
    // The value is stored as a number's text, so the typed 1.500 loses its trailing zeros.
    EXPECT_EQ(bytes.mid(949, 8), QByteArray("1.5     "));
    // The unit keeps two characters of G/L, and a load therefore shows G/.
    EXPECT_EQ(bytes.mid(1029, 4), QByteArray("G/  "));
    // A use takes 40 + 4 + 5 + 5 + 4 * 2 + 40 = 102 bytes. The typed 2.5 is stored as 2: halves go
    // to the even neighbour.
    const QByteArray use1 = padded(u"Blé"_qs, 40) + single(0.75f) + "L    " + "5    " + le16(2)
                            + le16(35) + le16(0) + le16(2) + padded(u"Epiaison"_qs, 40);
    EXPECT_EQ(bytes.mid(1449, 102), use1);
    // Here 3.5 becomes 4, again the even neighbour, which tells this rounding from truncation. The
    // text abc is stored as 0, and empty text cells become blanks because the use has a name.
    const QByteArray use2 = padded(u"Orge"_qs, 40) + single(0) + "     " + "     " + le16(4)
                            + le16(0) + le16(0) + le16(0) + QByteArray(40, ' ');
    EXPECT_EQ(bytes.mid(1551, 102), use2);
    // A use without a row differs from a named one with empty cells: its second text field, the
    // four numbers and the last 40 characters stay zero bytes.
    const QByteArray unwritten = QByteArray(40, ' ') + QByteArray(4, '\0') + "     "
                                 + QByteArray(5 + 8 + 40, '\0');
    EXPECT_EQ(bytes.mid(1653, 102), unwritten);
    // Ten uses of 102 bytes end at 1449 + 1020 = 2469, where the content follows as a float and
    // the count as a 16-bit number.
    EXPECT_EQ(bytes.mid(2469, 6), single(5) + le16(3));
    EXPECT_EQ(bytes.mid(2595, 320), QByteArray(320, ' '));
    EXPECT_EQ(bytes.mid(2915, 4), QByteArray(4, '\0'));
    EXPECT_EQ(bytes.mid(2919, 100), QByteArray(100, ' '));
    EXPECT_EQ(bytes.mid(3019, 2), QByteArray("F "));

    // Three characters hold a leading blank and two digits, so number 100 is cut to 10 in the
    // text.
    EXPECT_EQ(catalogues::phytoRecordFromCard(fullCard(), 100, u"F", WorkingDate, {})
                  .bytes()
                  .left(3),
              QByteArray(" 10"));
}

TEST(PhytoCardTest, RowOneOfAGridIsWrittenOnlyWhenNamed)
{
    PhytoCard card;
    // Row one has a value and a unit but no name. It is dropped, yet its place is kept: Soufre
    // goes into entry two, at 549 + 40 = 589, with its value at 949 + 8 = 957.
    card.GridMA = {{QString(), u"3"_qs, u"%"_qs}, {u"Soufre"_qs, u"80"_qs, u"%"_qs}};
    card.GridPhyto = {catalogues::UseCells{}, {u"Vigne"_qs, u"2"_qs}};
    const QByteArray bytes =
        catalogues::phytoRecordFromCard(card, 1, u"D", WorkingDate, {}).bytes();
    EXPECT_EQ(bytes.mid(549, 40), QByteArray(40, ' '));
    EXPECT_EQ(bytes.mid(949, 8), QByteArray(8, ' '));
    EXPECT_EQ(bytes.mid(589, 6), QByteArray("Soufre"));
    EXPECT_EQ(bytes.mid(957, 8), QByteArray("80      "));
    // Offset 49 in a use is its second text field. Zero bytes there show that use one was not
    // written at all; a written use with an empty cell would have blanks.
    EXPECT_EQ(bytes.mid(1449 + 49, 5), QByteArray(5, '\0'));
    EXPECT_EQ(bytes.mid(1551, 5), QByteArray("Vigne"));
}

TEST(PhytoCardTest, LoadingShowsPresentEntriesInOrderWithRowOneKeptForEntryOne)
{
    PhytoCard card = fullCard();
    // The fifth crop consists of two NUL characters and must count as absent; the leading blank of
    // Colza must not.
    card.GridPhyto = {{u"Blé"_qs}, {u"Orge"_qs}, {u" Colza"_qs}, {u"Maïs"_qs}, {u"\0\0"_qs}};
    card.ListRisk = {u"R20"_qs, u" R36"_qs};
    storage::Record record = catalogues::phytoRecordFromCard(card, 3, u"F", WorkingDate, {u"4"_qs});
    PhytoCard loaded = catalogues::phytoCardFromRecord(record);
    ASSERT_EQ(loaded.GridPhyto.size(), 4u); // a leading blank no longer hides an entry
    EXPECT_EQ(loaded.GridPhyto[2][0], u"Colza"_qs);
    // An empty dose is stored as a float zero, so it comes back as 0 and not as an empty cell.
    EXPECT_EQ(loaded.GridPhyto[0][1], u"0"_qs);
    EXPECT_EQ(loaded.ListRisk, QStringList({u"R20"_qs, u"R36"_qs}));
    EXPECT_EQ(loaded.GridMA[0][1], u"1.5     "_qs); // all eight stored characters
    EXPECT_EQ(loaded.GridMA[0][2], u"G/"_qs);
    // The total is worked out from the card's content and count: 5 * 3 = 15.00.
    EXPECT_EQ(loaded.TextPhytoNb[catalogues::PhytoTotalBox], u"15.00"_qs);
    EXPECT_EQ(loaded.TextMAJ, WorkingDate);

    // Emptying the first crop keeps its row, so the count stays at four and Orge stays in row two.
    record.set(P::Uses[0].Crop, u"");
    loaded = catalogues::phytoCardFromRecord(record);
    ASSERT_EQ(loaded.GridPhyto.size(), 4u);
    EXPECT_TRUE(loaded.GridPhyto[0][0].isEmpty());
    EXPECT_EQ(loaded.GridPhyto[1][0], u"Orge"_qs);

    // Uses 1, 2 and 4 filled: three rows without a gap.
    record.set(P::Uses[0].Crop, u"Blé");
    // A gap further down is closed instead: use 4 moves up to the third row.
    record.set(P::Uses[2].Crop, u"");
    EXPECT_EQ(catalogues::phytoCardFromRecord(record).GridPhyto.size(), 3u);
}

TEST(PhytoCardTest, NumbersOutOfTheirSixteenBitsAreNamed)
{
    PhytoCard card = fullCard();
    // The abc in the second use does not count as out of range, since it is read as 0.
    EXPECT_FALSE(catalogues::firstOutOfRangeNumber(card));
    // This cell is stored in 16 signed bits, from -32768 to 32767.
    card.GridPhyto[1][5] = u"40000"_qs;
    EXPECT_EQ(catalogues::firstOutOfRangeNumber(card), u"40000"_qs);
    card.TextPhytoNb[catalogues::PhytoCountBox] = u"-33000"_qs;
    // Both numbers are now out of range, and the count box is reported before the grid.
    EXPECT_EQ(catalogues::firstOutOfRangeNumber(card), u"-33000"_qs);
}

TEST_F(PhytoTest, TheListIsSortedAndANewProductTakesTheNumberAfterListAndFile)
{
    // Written out of order on purpose; the catalogue sorts the list when it reads it.
    writeNames(Fungicides, {{u"Zeta"_qs, 3}, {u"Alpha"_qs, 7}, {u"Mid"_qs, 2}});
    PhytoCatalogue phytos = catalogue(Fungicides);
    ASSERT_EQ(phytos.items().size(), 3u);
    EXPECT_EQ(phytos.items()[0].text, u"Alpha"_qs);
    EXPECT_EQ(phytos.items()[2].text, u"Zeta"_qs);

    // The list ends at number 7 but the file holds nine slots. The new product takes the higher of
    // the two plus one, 10, so it overwrites no existing record.
    writeBytes(storage::subpath::Fungicides, QByteArray(9 * PhytoSlot, 'x'));
    saveNew(phytos, u"Nouveau"_qs);
    EXPECT_EQ(storage::RecordFile(storage::subpath::Fungicides, PhytoSlot).read(10).get(P::ProductName).trimmed(),
              u"Nouveau"_qs);
    EXPECT_TRUE(readBytes(storage::subpath::FungicideNames).contains("\"Nouveau\",\"010\""));

    // A line numbered 0 ends the list.
    writeBytes(storage::subpath::HerbicideNames, "\"B\",\"002\"\r\n\"C\",\"x\"\r\n\"A\",\"004\"\r\n");
    // The x reads as number 0, so C and the A after it are not loaded.
    PhytoCatalogue herbicides = catalogue(0);
    ASSERT_EQ(herbicides.items().size(), 1u);
    saveNew(herbicides, u"D"_qs);
    // With B as the sole product read, the next number is 2 + 1 = 3, and the rewritten list no
    // longer holds the lines that followed the stop.
    EXPECT_EQ(readBytes(storage::subpath::HerbicideNames), QByteArray("\"B\",\"002\"\r\n\"D\",\"003\"\r\n"));

    PhytoCatalogue empty = catalogue(3);
    saveNew(empty, u"Premier"_qs);
    EXPECT_EQ(readBytes(storage::subpath::MiscPhytoNames), QByteArray("\"Premier\",\"001\"\r\n"));
    // The letter stored at the end of the record follows the family: D here, F for fungicides.
    EXPECT_EQ(readBytes(storage::subpath::MiscPhytos).mid(3019, 2), QByteArray("D "));
}

TEST_F(PhytoTest, RefusalsWriteNothingAndKeepTheCard)
{
    writeNames(0, {{u"Glypho"_qs, 1}});
    // Built directly, without a family, because the first refusal is about the missing choice.
    PhytoCatalogue phytos(picklistfixture::caseInsensitive);
    phytos.card().TextPhyto[0] = u"Opus"_qs;
    EXPECT_EQ(phytos.saveCard(WorkingDate), ProductSave::NoFamily);
    EXPECT_EQ(phytos.saveMessage(ProductSave::NoFamily),
              u"Veuillez choisir le type de produit dans la liste"_qs);

    phytos.chooseFamily(Fungicides);
    struct Case {
        QString name;
        QString count;
        ProductSave expected;
    };
    // A leading blank counts as no name. A trailing blank does not hide a duplicate, and the
    // search covers the other families too. A quote is refused because names stand between quotes
    // in the list file.
    const Case cases[] = {
        {u" Opus"_qs, {}, ProductSave::NoName},
        {u"Glypho "_qs, {}, ProductSave::DuplicateName}, // named in another family
        {u"Op\"us"_qs, {}, ProductSave::QuoteInName},
        {u"Opus"_qs, u"40000"_qs, ProductSave::NumberOutOfRange},
    };
    for (const Case &c : cases) {
        phytos.card().TextPhyto[0] = c.name;
        phytos.card().TextPhytoNb[catalogues::PhytoCountBox] = c.count;
        EXPECT_EQ(phytos.saveCard(WorkingDate), c.expected) << c.name.toStdString();
        // The card keeps the text exactly as typed, so the user can correct it.
        EXPECT_EQ(phytos.card().TextPhyto[0], c.name);
    }
    // The message quotes the refused value, which the last case left in the count box; that case
    // has to stay last.
    EXPECT_EQ(phytos.saveMessage(ProductSave::NumberOutOfRange),
              u"La valeur 40000 est trop grande pour être enregistrée, enregistrement impossible"_qs);
    EXPECT_TRUE(readBytes(storage::subpath::FungicideNames).isEmpty());
    EXPECT_TRUE(readBytes(storage::subpath::Fungicides).isEmpty());
}

TEST_F(PhytoTest, AConfirmedRenameKeepsTheNumberAndExcludesItselfFromTheDuplicateTest)
{
    PhytoCatalogue phytos = catalogue(Fungicides);
    saveNew(phytos, u"Opus"_qs);
    saveNew(phytos, u"Amistar"_qs);
    // The row is looked up by name because the list is sorted: Opus is number 1 but stands after
    // Amistar.
    ASSERT_TRUE(phytos.loadRow(rowOf(phytos, u"Opus"_qs)));
    phytos.card().TextPhyto[0] = u"Opus"_qs;
    ASSERT_EQ(phytos.saveCard(WorkingDate), ProductSave::AskModification);
    // Saving under an unchanged name must not find the product itself as its own duplicate.
    ASSERT_EQ(phytos.answerModification(true, WorkingDate), ProductSave::Saved);

    ASSERT_TRUE(phytos.loadRow(rowOf(phytos, u"Opus"_qs)));
    phytos.card().TextPhyto[0] = u"Opus Neo"_qs;
    ASSERT_EQ(phytos.saveCard(WorkingDate), ProductSave::AskModification);
    ASSERT_EQ(phytos.answerModification(true, WorkingDate), ProductSave::Saved);
    // The rename changes the text and keeps number 001, so the record stays in its slot.
    EXPECT_EQ(readBytes(storage::subpath::FungicideNames),
              QByteArray("\"Amistar\",\"002\"\r\n\"Opus Neo\",\"001\"\r\n"));

    ASSERT_TRUE(phytos.loadRow(rowOf(phytos, u"Opus Neo"_qs)));
    phytos.card().TextPhyto[0] = u"Amistar"_qs;
    // The answer is given without a saveCard before it, which shows that answerModification tests
    // for duplicates itself.
    ASSERT_EQ(phytos.answerModification(true, WorkingDate), ProductSave::DuplicateName);
}

TEST_F(PhytoTest, PurchasesAreWrittenAfterTheProductAndListedOnItsCard)
{
    PhytoCatalogue phytos = catalogue(Fungicides);
    phytos.card().TextPhyto[0] = u"Opus"_qs;
    catalogues::PurchaseEntry entry{u"01/02/2024"_qs, u"12"_qs, u"5"_qs, u"2"_qs, u"10"_qs,
                                    u"Coop"_qs, u"F1"_qs};
    auto &stock = phytos.card().TextPhytoNb[catalogues::PhytoStockBox];
    // add takes the current stock text and returns the new one, which the caller has to put back
    // into the card. The two purchases give 10 and then 10 + 3 = 13.
    stock = *phytos.purchases().add(entry, stock);
    entry.content = u"3"_qs;
    entry.count = u"1"_qs;
    entry.total = u"3"_qs;
    stock = *phytos.purchases().add(entry, stock);
    EXPECT_EQ(stock, u"13.000"_qs);
    ASSERT_EQ(phytos.saveCard(WorkingDate), ProductSave::Saved);
    // Two lines have been stored under numbers 1 and 2, and the counter holds the last one given
    // out.
    EXPECT_EQ(readBytes(storage::subpath::PhytoPurchaseCounter).trimmed(), QByteArray("2"));

    ASSERT_TRUE(phytos.loadRow(rowOf(phytos, u"Opus"_qs)));
    ASSERT_EQ(phytos.purchases().rows().size(), 2u);
    EXPECT_EQ(phytos.purchases().rows()[0].lineNo, 2);
    EXPECT_EQ(phytos.card().TextPhytoNb[catalogues::PhytoStockBox], u"13.000"_qs);

    ASSERT_TRUE(phytos.deletePurchaseLine(0, WorkingDate));
    ASSERT_TRUE(phytos.loadRow(rowOf(phytos, u"Opus"_qs)));
    EXPECT_EQ(phytos.card().TextPhytoNb[catalogues::PhytoStockBox], u"10.00"_qs);
    EXPECT_EQ(phytos.purchases().rows().size(), 1u);
}

TEST(PhytoCardTest, GridLinesAreAddedIntoAFreeRowOneAndRemovedAsEachGridDoes)
{
    using catalogues::SubstanceCells;
    // An empty grid is one empty row, not an empty vector. The first named line fills that row,
    // which is why the size stays 1 below.
    std::vector<SubstanceCells> substances{SubstanceCells{}};
    EXPECT_FALSE(catalogues::addSubstanceLine(substances, {u"  "_qs, u"3"_qs, u"%"_qs}));
    ASSERT_TRUE(catalogues::addSubstanceLine(substances, {u"Soufre"_qs, u"80"_qs, u"%"_qs}));
    ASSERT_EQ(substances.size(), 1u);
    for (const char16_t *name : {u"Cuivre", u"Zinc"})
        catalogues::addSubstanceLine(substances, {QString::fromUtf16(name), {}, u"G/L"_qs});
    // Line numbers count from 1, with 0 for the header, while the vector counts from 0.
    catalogues::removeSubstanceLine(substances, 0); // the header: nothing
    catalogues::removeSubstanceLine(substances, 1); // line 1 stays, emptied
    ASSERT_EQ(substances.size(), 3u);
    EXPECT_TRUE(substances[0][0].isEmpty());
    catalogues::addSubstanceLine(substances, {u"Fer"_qs, {}, u"%"_qs});
    EXPECT_EQ(substances[0][0], u"Fer"_qs);
    catalogues::removeSubstanceLine(substances, 3);
    EXPECT_EQ(substances.size(), 2u);

    struct Case {
        int lines;
        int removed;
        std::size_t left;
        QString firstCrop;
    };
    const Case cases[] = {
        {2, 1, 1, u"Crop 2"_qs}, // line 2 moves up
        {1, 1, 1, {}},           // the only line stays empty
        {3, 2, 2, u"Crop 1"_qs},
        {2, 0, 2, u"Crop 1"_qs},
        {2, 5, 2, u"Crop 1"_qs},
    };
    for (const Case &c : cases) {
        std::vector<catalogues::UseCells> uses{catalogues::UseCells{}};
        for (int line = 1; line <= c.lines; ++line)
            catalogues::addUseLine(uses, {QStringLiteral("Crop %1").arg(line)});
        catalogues::removeUseLine(uses, c.removed);
        EXPECT_EQ(uses.size(), c.left) << c.lines << " " << c.removed;
        EXPECT_EQ(uses[0][0], c.firstCrop) << c.lines << " " << c.removed;
    }
}

TEST(PhytoCardTest, CostPerHectareAndThreeDecimalBoxes)
{
    EXPECT_EQ(catalogues::costPerHectare(u"2", u"12.5"), u"25.00"_qs);
    // A zero gives no result at all rather than a cost of 0.00.
    EXPECT_EQ(catalogues::costPerHectare(u"0", u"12.5"), std::nullopt);
    EXPECT_EQ(catalogues::threeDecimalValue(u""), u"0.000"_qs);
    EXPECT_EQ(catalogues::threeDecimalValue(u"1.5"), u"1.500"_qs);
}

// Opus saved, then the new card Amistar with a purchase, not yet saved.
class PhytoPurchaseSaveTest : public PhytoTest {
protected:
    PhytoPurchaseSaveTest()
    {
        saveNew(phytos, u"Opus"_qs);
        phytos.card().TextPhyto[0] = u"Amistar"_qs;
        auto &stock = phytos.card().TextPhytoNb[catalogues::PhytoStockBox];
        stock = *phytos.purchases().add({u"01/02/2024"_qs, u"12"_qs, u"5"_qs, u"2"_qs, u"10"_qs,
                                         u"Coop"_qs, u"F1"_qs},
                                        stock);
    }

    // Initialised before the constructor body above runs and after the PhytoTest base, so the
    // program folder is ready when the catalogue opens.
    PhytoCatalogue phytos = catalogue(Fungicides);
};

TEST_F(PhytoPurchaseSaveTest, EveryFailingWriteLeavesTheFilesAsTheyWere)
{
    // The lambda tells the sweep whether the save went through. It works on the same open card
    // each time, so a failed save must also leave the catalogue able to try again.
    const int writes = expectEveryWriteFailureUndone(m_folder.path(), [&] {
        return phytos.saveCard(WorkingDate) == ProductSave::Saved;
    });
    // Record, name list, line, line counter; the line file and its counter
    // made first.
    EXPECT_EQ(writes, 10 + 2);
    // Once the sweep is over the save has gone through: Amistar is listed once, as number 2, and
    // its purchase has line number 1.
    EXPECT_EQ(readBytes(storage::subpath::FungicideNames),
              QByteArray("\"Amistar\",\"002\"\r\n\"Opus\",\"001\"\r\n"));
    EXPECT_EQ(storage::readCount(storage::subpath::PhytoPurchaseCounter), 1);
}

TEST_F(PhytoPurchaseSaveTest, AKillAtAnyWriteIsPutBackAtTheNextStart)
{
    // Those of a failed write, the journal's flush told and its removal.
    EXPECT_EQ(killAtEveryWriteThenStart(m_folder.path(), [&] { (void)phytos.saveCard(WorkingDate); }), 12 + 2);
}

TEST_F(PhytoTest, AStockLoweredByATreatmentMeanwhileIsKeptWithTheCardsPurchases)
{
    PhytoCatalogue phytos = catalogue(Fungicides);
    phytos.card().TextPhyto[0] = u"Opus"_qs;
    phytos.card().TextPhytoNb[catalogues::PhytoStockBox] = u"10"_qs;
    ASSERT_EQ(phytos.saveCard(WorkingDate), ProductSave::Saved);
    ASSERT_TRUE(phytos.loadRow(0));
    auto &stock = phytos.card().TextPhytoNb[catalogues::PhytoStockBox];
    // The purchase has neither a date nor a price; its total of 3 is what raises the box from 10
    // to 13.
    stock = *phytos.purchases().add({u"__/__/____"_qs, {}, u"3"_qs, u"1"_qs, u"3"_qs, {}, {}},
                                    stock);
    EXPECT_EQ(stock, u"13.000"_qs);

    // A treatment writes the lowered stock while the card is open.
    const storage::RecordFile file(storage::subpath::Fungicides, PhytoSlot);
    storage::Record stored = file.read(1);
    stored.set(P::Stock, u"6.000");
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(file.writeHead(1, stored, P::Length));
    }
    ASSERT_EQ(phytos.saveCard(WorkingDate), ProductSave::AskModification);
    ASSERT_EQ(phytos.answerModification(true, WorkingDate), ProductSave::Saved);
    // The card adds its own purchases to what the file holds now: 6 + (13 - 10) = 9. Storing the
    // 13 from the box would wipe out the 4 used by the treatment.
    EXPECT_EQ(file.read(1).trimmed(P::Stock), u"9.000");
}
