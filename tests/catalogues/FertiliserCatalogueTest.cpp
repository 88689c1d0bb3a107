/*
 * Runs the fertiliser catalogue against real files and compares the bytes left in the name list,
 * the product records and the purchase lines. A new card is written by the save itself, while a
 * loaded card first gets a question and is written only by the answer to it. A successful save or
 * a declined change empties the card, so the tests load the row again before they go on. Product
 * numbers double as slot positions in the product file, which is why deletions and renames are
 * checked against both the list and the records.
 */
#include "FertiliserFixture.h"
#include "catalogues/PurchaseLineRecord.h"
#include "catalogues/SeedCard.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/WriteFault.h"

using catalogues::CompositionRow;
using catalogues::FertiliserCatalogue;
using catalogues::ProductSave;
using catalogues::FertiliserStockBox;
using namespace fertiliserfixture;

namespace {

using F = catalogues::FertiliserProductRecord;

// The written part of a slot for a card with a name, two elements (Urée 46,
// then Soufre with no percentage) and no periods, from the documented offsets.
QByteArray ureaSlot(const QByteArray &number)
{
    // The six element names take 40 bytes each (40 + 40 + 160) and their percentages 5 each (5 + 5
    // + 20), in two separate runs. An element without a percentage is stored as 0, while unused
    // elements stay blank. One run of 324 bytes holds zero bytes instead of spaces, so padding
    // everything alike would break the comparison.
    return number + padded(WorkingDate.toString(), 10) + padded(u"Urée 46"_qs, 40)
           + QByteArray(40 * 2 + 12 + 6 + 60 + 40, ' ') + padded(u"Urée"_qs, 40)
           + padded(u"Soufre"_qs, 40) + QByteArray(160, ' ') + "46   " + "0    "
           + QByteArray(20, ' ') + QByteArray(30 + 5 * 24 + 2 * 24 + 160 + 150 + 38, ' ')
           + "__/__/____" + QByteArray(40 + 20 + 40 + 10 + 60 + 100 + 80, ' ')
           + QByteArray(320 + 4, '\0') + QByteArray(100, ' ') + "E ";
}

} // namespace

TEST_F(FertiliserTest, ANewProductTakesTheNumberAfterTheListAndTheFileAndWritesOnlyItsRecord)
{
    writeNames({{u"azote 27"_qs, 3}, {u"Ammonitrate"_qs, 7}});
    // Seven filled slots agree with the highest listed number, 7, so the new product gets 8 and
    // its record starts at byte 7 * FertiliserSlot.
    writeBytes(storage::subpath::FertiliserProducts, QByteArray(7 * FertiliserSlot, 'x'));
    FertiliserCatalogue fertilisers = catalogue();
    fertilisers.card().TextEngr[0] = u"Urée 46"_qs;
    fertilisers.card().MaskEdBoxDate = u"__/__/____"_qs;
    fertilisers.card().GridMA = {{u"Urée"_qs, u"46"_qs}, {u"Soufre"_qs, {}}};
    // A new card may start with periods taken from the mineral grid; clearing them gives the blank
    // period columns that ureaSlot expects.
    fertilisers.card().ListEpand.clear();
    ASSERT_EQ(fertilisers.save(WorkingDate), ProductSave::Saved);

    const QByteArray file = readBytes(storage::subpath::FertiliserProducts);
    ASSERT_EQ(file.size(), 7 * FertiliserSlot + Written); // the tail of slot 8 is not written
    EXPECT_EQ(file.mid(7 * FertiliserSlot), ureaSlot(" 8 "));
    // The list is sorted without regard to case: plain byte order would put the capital U before
    // the small a. Numbers are padded to three digits and é is the single byte E9. The literal is
    // split after that escape because the following e is itself a hex digit and would be read as
    // part of it.
    EXPECT_EQ(readBytes(storage::subpath::FertiliserNames),
              QByteArray("\"Ammonitrate\",\"007\"\r\n\"azote 27\",\"003\"\r\n\"Ur\xE9"
                         "e 46\",\"008\"\r\n"));
    EXPECT_TRUE(fertilisers.card().TextEngr[0].isEmpty());

    // Loaded and saved again: the same bytes, the tail left as it stands.
    writeBytes(storage::subpath::FertiliserProducts, file + QByteArray(FertiliserSlot - Written, '\xAA'));
    fertilisers.loadList();
    ASSERT_TRUE(fertilisers.loadRow(rowOf(fertilisers, u"Urée 46"_qs)));
    EXPECT_EQ(fertilisers.card().GridMA.size(), 2u);
    // For a loaded card the save only returns the question; the record is rewritten by
    // answerModification.
    ASSERT_EQ(fertilisers.save(WorkingDate), ProductSave::AskModification);
    ASSERT_EQ(fertilisers.answerModification(true, WorkingDate), ProductSave::Saved);
    EXPECT_EQ(productSlot(8), ureaSlot(" 8 ") + QByteArray(FertiliserSlot - Written, '\xAA'));
}

TEST_F(FertiliserTest, NumberingCountsTheListTheFileAndAShortLastSlot)
{
    struct Case {
        qint32 highestListed;
        int fileBytes;
        int expected;
    };
    // The new number is one above the larger of the highest listed number and the slots in the
    // file. With 7 listed, nine slots give 10, and eight slots plus a short ninth also give 10,
    // since a partly written slot is taken. With 12 listed the list wins and gives 13. With
    // nothing in either, numbering starts at 1.
    const Case cases[] = {
        {7, 9 * FertiliserSlot, 10},
        {7, 8 * FertiliserSlot + Written, 10},
        {12, 9 * FertiliserSlot, 13},
        {0, 0, 1},
    };
    for (const Case &c : cases) {
        if (c.highestListed > 0)
            writeNames({{u"Ammonitrate"_qs, c.highestListed}});
        else
            writeBytes(storage::subpath::FertiliserNames, "0,0\r\n");
        writeBytes(storage::subpath::FertiliserProducts, QByteArray(c.fileBytes, '\0'));
        FertiliserCatalogue fertilisers = catalogue();
        saveNew(fertilisers, u"Urée"_qs);
        fertilisers.loadList();
        EXPECT_EQ(fertilisers.items()[std::size_t(rowOf(fertilisers, u"Urée"_qs))].slot, c.expected)
            << c.highestListed << " " << c.fileBytes;
    }
}

TEST_F(FertiliserTest, RefusedCardsWriteNothingAndStayAsTyped)
{
    FertiliserCatalogue fertilisers = catalogue();
    saveNew(fertilisers, u"Ammonitrate"_qs);
    const QByteArray names = readBytes(storage::subpath::FertiliserNames);
    const QByteArray products = readBytes(storage::subpath::FertiliserProducts);
    // A name that starts with a space counts as no name at all, whereas trailing spaces are
    // ignored when names are compared, so "Ammonitrate  " collides with the stored product.
    const std::pair<QString, ProductSave> refusals[] = {
        {{}, ProductSave::NoName},
        {u" Urée"_qs, ProductSave::NoName},
        {u"Urée \"46\""_qs, ProductSave::QuoteInName},
        {u"Ammonitrate  "_qs, ProductSave::DuplicateName},
    };
    for (const auto &[name, outcome] : refusals) {
        // Clearing first makes every case a new card, so the save reports the refusal directly.
        fertilisers.clearCard();
        fertilisers.card().TextEngr[0] = name;
        fertilisers.card().TextEngr[3] = u"note"_qs;
        EXPECT_EQ(fertilisers.save(WorkingDate), outcome) << name.toStdString();
        EXPECT_EQ(fertilisers.card().TextEngr[0], name);
        EXPECT_EQ(fertilisers.card().TextEngr[3], u"note");
    }
    EXPECT_EQ(readBytes(storage::subpath::FertiliserNames), names);
    EXPECT_EQ(readBytes(storage::subpath::FertiliserProducts), products);
    // The title depends on the outcome: the duplicate message has a wording of its own.
    EXPECT_EQ(catalogues::saveTitle(ProductSave::DuplicateName),
              u"Enregistrement d'un Produit Engrais");
    EXPECT_EQ(catalogues::saveTitle(ProductSave::NoName), u"Enregistrement d'un Engrais");

    saveNew(fertilisers, u"ammonitrate"_qs); // another case is another product
    EXPECT_EQ(fertilisers.items().size(), 2u);
}

TEST_F(FertiliserTest, ARenamedProductRenamesItsListEntryAndMayNotTakeAnotherName)
{
    FertiliserCatalogue fertilisers = catalogue();
    saveNew(fertilisers, u"Ammonitrate"_qs);
    saveNew(fertilisers, u"Urée"_qs);
    ASSERT_TRUE(fertilisers.loadRow(rowOf(fertilisers, u"Urée"_qs)));
    fertilisers.card().TextEngr[0] = u"Ammonitrate"_qs;
    ASSERT_EQ(fertilisers.save(WorkingDate), ProductSave::AskModification);
    // The name check for a loaded card comes with the answer, not with the question. The refusal
    // keeps the card loaded, so the corrected name below can be answered again without another
    // save call.
    EXPECT_EQ(fertilisers.answerModification(true, WorkingDate), ProductSave::DuplicateName);

    fertilisers.card().TextEngr[0] = u"Urée 46"_qs;
    ASSERT_EQ(fertilisers.answerModification(true, WorkingDate), ProductSave::Saved);
    const storage::NameList names = storage::readNameList(storage::subpath::FertiliserNames);
    ASSERT_EQ(names.items.size(), 2);
    // The renamed product keeps number 2, and so its slot; a new number would part the list entry
    // from its record.
    EXPECT_EQ(names.items[1], (storage::NameListItem{u"Urée 46"_qs, 2}));
    EXPECT_EQ(storage::RecordFile(storage::subpath::FertiliserProducts, FertiliserSlot).read(2).trimmed(F::TradeName),
              u"Urée 46");

    ASSERT_TRUE(fertilisers.loadRow(0));
    // Declining drops the changes and empties the card.
    EXPECT_EQ(fertilisers.answerModification(false, WorkingDate), ProductSave::Declined);
    EXPECT_TRUE(fertilisers.card().TextEngr[0].isEmpty());
}

TEST_F(FertiliserTest, DeletingAProductDropsItsNameOnlyAndEmptiesTheCardShowingIt)
{
    FertiliserCatalogue fertilisers = catalogue();
    saveNew(fertilisers, u"Ammonitrate"_qs);
    saveNew(fertilisers, u"Urée"_qs);
    const QByteArray products = readBytes(storage::subpath::FertiliserProducts);

    ASSERT_TRUE(fertilisers.loadRow(rowOf(fertilisers, u"Ammonitrate"_qs)));
    // The row is looked up by name because row numbers follow the sorted list, not the order of
    // saving.
    ASSERT_TRUE(fertilisers.deleteRow(rowOf(fertilisers, u"Urée"_qs)));
    EXPECT_EQ(fertilisers.card().TextEngr[0], u"Ammonitrate"); // another product stays shown
    ASSERT_TRUE(fertilisers.deleteRow(0));
    EXPECT_FALSE(fertilisers.isStoredCard());
    EXPECT_TRUE(fertilisers.card().TextEngr[0].isEmpty());
    EXPECT_EQ(readBytes(storage::subpath::FertiliserNames), "0,0\r\n");
    EXPECT_EQ(readBytes(storage::subpath::FertiliserProducts), products);
    EXPECT_FALSE(fertilisers.deleteRow(0));

    // The numbers of the deleted products are not given again.
    saveNew(fertilisers, u"Urée"_qs);
    // The list is empty here, but the two records are still in the product file, so the next
    // number is 3. Reusing 1 or 2 would overwrite a record that the deletion left in place.
    EXPECT_EQ(fertilisers.items()[0].slot, 3);
}

TEST_F(FertiliserTest, ADeletionThatCannotBeWrittenKeepsTheProductListedForTheNextSave)
{
    FertiliserCatalogue fertilisers = catalogue();
    saveNew(fertilisers, u"Ammonitrate"_qs);
    saveNew(fertilisers, u"Urée"_qs);
    {
        // The fault has to end with this block, because the save that follows must succeed.
        const storage::WriteFaultScope fullDisk(1);
        EXPECT_FALSE(fertilisers.deleteRow(rowOf(fertilisers, u"Urée"_qs)));
    }
    EXPECT_EQ(rowOf(fertilisers, u"Urée"_qs), 1);

    saveNew(fertilisers, u"Soufre"_qs);
    // The save writes the whole list from memory. Had the failed deletion removed Urée there, this
    // save would have dropped it from the file as well; it is still listed with number 2.
    EXPECT_EQ(readBytes(storage::subpath::FertiliserNames),
              QByteArray("\"Ammonitrate\",\"001\"\r\n\"Soufre\",\"003\"\r\n\"Ur\xE9"
                         "e\",\"002\"\r\n"));
}

TEST_F(FertiliserTest, PurchasesMoveTheStockAndTheSaveKeepsWhatTheFileGainedMeanwhile)
{
    FertiliserCatalogue fertilisers = catalogue();
    saveNew(fertilisers, u"Urée"_qs, u"40"_qs);
    ASSERT_TRUE(fertilisers.loadRow(0));
    // Adding a purchase returns the raised stock as text, 40 + 100 = 140, and leaves it to the
    // caller to put it in the box.
    const std::optional<QString> raised = fertilisers.purchases().add(
        {u"01/03/2024"_qs, u"300"_qs, u"25"_qs, u"4"_qs, u"100.00"_qs, u"Coop"_qs, u"F1"_qs},
        fertilisers.card().TextEngrNb[FertiliserStockBox]);
    ASSERT_EQ(raised, u"140");
    fertilisers.card().TextEngrNb[FertiliserStockBox] = *raised;
    fertilisers.card().TextEngrNb[catalogues::FertiliserContentBox] = u"25"_qs;
    fertilisers.card().TextEngrNb[catalogues::FertiliserCountBox] = u"2"_qs;
    fertilisers.card().MaskEdBoxDate = u"01/03/2024"_qs;
    ASSERT_EQ(fertilisers.save(WorkingDate), ProductSave::AskModification);
    ASSERT_EQ(fertilisers.answerModification(true, WorkingDate), ProductSave::Saved);
    const storage::RecordFile products(storage::subpath::FertiliserProducts, FertiliserSlot);
    EXPECT_EQ(products.read(1).trimmed(F::Stock), u"140");
    // The line is the purchase as added, under the trimmed name.
    using L = catalogues::PurchaseLineRecord;
    const storage::Record line = storage::RecordFile(storage::subpath::FertiliserPurchases, L::SlotLength).read(1);
    EXPECT_EQ(line.trimmed(L::ItemKey), u"Urée");
    EXPECT_EQ(line.trimmed(L::PackageCount), u"4");
    EXPECT_EQ(storage::readCount(storage::subpath::FertiliserPurchaseCounter), 1);

    // An application takes 15 from the file while the card is open: the
    // save keeps it and adds what the box gained.
    ASSERT_TRUE(fertilisers.loadRow(0));
    storage::Record stored = products.read(1);
    stored.set(F::Stock, u"125");
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(products.writeHead(1, stored, Written));
    }
    // The card was loaded with 140 and the box now says 150, a gain of 10. The file meanwhile
    // holds 125, so the save must write 125 + 10 = 135; storing the 150 would undo the 15 taken.
    fertilisers.card().TextEngrNb[FertiliserStockBox] = u"150"_qs;
    ASSERT_EQ(fertilisers.save(WorkingDate), ProductSave::AskModification);
    ASSERT_EQ(fertilisers.answerModification(true, WorkingDate), ProductSave::Saved);
    EXPECT_EQ(products.read(1).trimmed(F::Stock), u"135");
}

TEST_F(FertiliserTest, DeletingAStoredLineLowersTheStoredStockAndEmptiesTheCard)
{
    FertiliserCatalogue fertilisers = catalogue();
    saveNew(fertilisers, u"Urée"_qs, u"90"_qs);
    ASSERT_TRUE(fertilisers.loadRow(0));
    // The box holds 90 and the purchase brings 50, so the stock to be saved is 140.
    fertilisers.card().TextEngrNb[FertiliserStockBox] = *fertilisers.purchases().add(
        {u"__/__/____"_qs, {}, u"25"_qs, u"2"_qs, u"50"_qs, {}, {}}, u"90");
    ASSERT_EQ(fertilisers.card().TextEngrNb[FertiliserStockBox], u"140");
    ASSERT_EQ(fertilisers.save(WorkingDate), ProductSave::AskModification);
    ASSERT_EQ(fertilisers.answerModification(true, WorkingDate), ProductSave::Saved);

    ASSERT_TRUE(fertilisers.loadRow(0));
    ASSERT_EQ(fertilisers.purchases().rows().size(), 1u);
    EXPECT_EQ(fertilisers.purchases().rows()[0].total, u"50");
    // This edit is never saved on its own; it shows that deleting a line writes the rest of the
    // card too.
    fertilisers.card().TextEngr[3] = u"changed"_qs;
    ASSERT_TRUE(fertilisers.deletePurchaseLine(0, WorkingDate));
    const storage::Record stored = storage::RecordFile(storage::subpath::FertiliserProducts, FertiliserSlot).read(1);
    // The deletion takes the line's 50 off the 140 and writes the result with two decimals.
    EXPECT_EQ(stored.trimmed(F::Stock), u"90.00");
    EXPECT_EQ(stored.trimmed(F::Notes[0]), u"changed");
    EXPECT_FALSE(fertilisers.isStoredCard());
    ASSERT_TRUE(fertilisers.loadRow(0));
    EXPECT_TRUE(fertilisers.purchases().rows().empty());
}

TEST_F(FertiliserTest, TheCompositionGridKeepsRowOneAndSixSlots)
{
    // The rows hold no header, yet row numbers count it as 0, so the first element is row 1. An
    // empty grid is one blank row, which the first addition fills instead of adding a second.
    catalogues::CompositionRows rows{CompositionRow{}};
    EXPECT_FALSE(catalogues::addCompositionRow(rows, u"  "_qs, u"5"_qs));
    EXPECT_TRUE(catalogues::addCompositionRow(rows, u"N"_qs, u"46"_qs));
    EXPECT_TRUE(catalogues::addCompositionRow(rows, u"S"_qs, {}));
    EXPECT_EQ(rows, (catalogues::CompositionRows{{u"N"_qs, u"46"_qs}, {u"S"_qs, {}}}));
    catalogues::removeCompositionRow(rows, 2);
    catalogues::removeCompositionRow(rows, 0); // the header
    EXPECT_EQ(rows.size(), 1u);
    // Removing the last remaining row blanks it, so the grid goes back to its starting state and
    // never becomes empty.
    catalogues::removeCompositionRow(rows, 1);
    EXPECT_EQ(rows, catalogues::CompositionRows{CompositionRow{}});

    FertiliserCatalogue fertilisers = catalogue();
    fertilisers.card().TextEngr[0] = u"Complet"_qs;
    fertilisers.card().GridMA.clear();
    // The record has room for six elements; the seventh is dropped without making the save fail.
    for (int element = 1; element <= 7; ++element)
        fertilisers.card().GridMA.push_back({QString::number(element), u"1,5"_qs});
    ASSERT_EQ(fertilisers.save(WorkingDate), ProductSave::Saved);
    ASSERT_TRUE(fertilisers.loadRow(0));
    ASSERT_EQ(fertilisers.card().GridMA.size(), 6u);
    // Loaded percentages keep the padding of their five-byte field.
    EXPECT_EQ(fertilisers.card().GridMA[5].percent, u"1    "); // the comma ends the number
}

TEST_F(FertiliserTest, ANewCardTakesTheMineralGridPeriodsAndALoadTheStoredRows)
{
    const QString winter = u"RVVVVVVVVVVVVVVVRRRRRRRR"_qs;
    writeMineralGrid({winter, winter, winter, winter, winter, QString(24, u'V'), QString(24, u'V')});
    FertiliserCatalogue fertilisers = catalogue();
    // A new card shows all seven rows of the grid, but the record stores five, so the loaded card
    // below has five. The changed second row comes back as saved, not as the grid has it.
    ASSERT_EQ(fertilisers.card().ListEpand.size(), 7);
    EXPECT_EQ(fertilisers.card().ListEpand[0], winter);
    fertilisers.card().TextEngr[0] = u"Urée"_qs;
    fertilisers.card().ListEpand[1] = QString(24, u'J');
    ASSERT_EQ(fertilisers.save(WorkingDate), ProductSave::Saved);
    ASSERT_TRUE(fertilisers.loadRow(0));
    EXPECT_EQ(fertilisers.card().ListEpand,
              (QStringList{winter, QString(24, u'J'), winter, winter, winter}));
}

TEST_F(FertiliserTest, TheTotalQuantityFollowsContentAndCount)
{
    using catalogues::totalQuantityAfterChange;
    // The result is content times count with two decimals: 25 * 40 gives 1000.00 and 2.5 * 3 gives
    // 7.50. An empty text does not always count as zero: the last call returns no value, which a
    // caller must tell apart from 0.00.
    EXPECT_EQ(totalQuantityAfterChange(11, u"25", u"40"), u"1000.00");
    EXPECT_EQ(totalQuantityAfterChange(11, u"2.5", u"3"), u"7.50");
    EXPECT_EQ(totalQuantityAfterChange(10, u"", u"40"), u"0.00");
    EXPECT_EQ(totalQuantityAfterChange(11, u"25", u""), std::nullopt);
}

// A write that fails puts back what the save wrote before it.
TEST_F(FertiliserTest, AFailedWriteLeavesTheFilesAsTheyWere)
{
    FertiliserCatalogue fertilisers = catalogue();
    saveNew(fertilisers, u"Ammonitrate"_qs);
    const QByteArray names = readBytes(storage::subpath::FertiliserNames);
    const QByteArray products = readBytes(storage::subpath::FertiliserProducts);
    // A file cannot be opened for writing where a folder stands, so the purchase line added below
    // makes the save fail after its other writes.
    makeFolder(storage::subpath::FertiliserPurchases); // a folder where the lines should be
    fertilisers.card().TextEngr[0] = u"Urée"_qs;
    ASSERT_TRUE(fertilisers.purchases().add(
        {u"__/__/____"_qs, {}, u"25"_qs, u"2"_qs, u"50"_qs, {}, {}}, u"0"));
    EXPECT_EQ(fertilisers.save(WorkingDate), catalogues::ProductSave::WriteFailed);
    EXPECT_EQ(readBytes(storage::subpath::FertiliserNames), names);
    EXPECT_EQ(readBytes(storage::subpath::FertiliserProducts), products);
    // The list in memory must not keep the new product either, or it would show an entry that the
    // files do not have.
    EXPECT_EQ(fertilisers.items().size(), 1u);
    EXPECT_EQ(fertilisers.card().TextEngr[0], u"Urée"); // the card stays as typed
}
