/*
 * Exercises PurchaseLines, which holds the purchases of one catalogue item, in memory and in the
 * file. add and cancel work on pending rows and exchange the stock as text; writePending, run
 * inside storage::save, turns those rows into numbered lines and raises the counter; list reads an
 * item's stored lines back. Rows go by index, stored ones first and pending ones after them, while
 * lines go by their number in the file. What is written is compared with slots made by lineSlot.
 */
#include "PickListFixture.h"
#include "catalogues/PurchaseLineRecord.h"
#include "catalogues/PurchaseLines.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/Save.h"
#include "support/ProgramFolderTest.h"

#include <QFile>

using catalogues::PurchaseEntry;
using catalogues::PurchaseLines;
using catalogues::PurchaseRow;
using catalogues::SeedPurchaseBook;
using picklistfixture::int16Bytes;
using picklistfixture::padded;

namespace {

// A 569-byte line built from the documented offsets.
QByteArray lineSlot(qint16 number, qint16 flag, const QString &date, const QString &key,
                    const QString &price, const QString &content, const QString &count,
                    const QString &supplier, const QString &invoice)
{
    // The widths add up to the slot: 2 + 2 + 10 + 40 + 160 + 3 * 11 + 22 + 40 + 40 + 220 = 569. No
    // total is among them; a listed line gets its total from content times count.
    return int16Bytes(number) + int16Bytes(flag) + padded(date, 10) + padded(key, 40)
           + QByteArray(160, ' ') + padded(price, 11) + padded(content, 11) + padded(count, 11)
           + QByteArray(22, ' ') + padded(supplier, 40) + padded(invoice, 40)
           + QByteArray(220, ' ');
}

PurchaseEntry entry(const QString &content, const QString &count, const QString &total)
{
    // The supplier starts with a blank, which must be gone from the rows and from the stored
    // lines.
    return {u"12/03/2024"_qs, u"3.5"_qs, content, count, total, u" Semences de l'Ouest"_qs,
            u"F 102"_qs};
}

class PurchaseLinesTest : public ProgramFolderTest {
protected:
    PurchaseLinesTest() { makeFolder(u"Propos"); }

    void writeLines(const QList<QByteArray> &lines)
    {
        const storage::FixtureWriteScope fixtureWrites;
        QByteArray bytes;
        for (const QByteArray &line : lines)
            bytes += line;
        writeBytes(storage::subpath::SeedPurchases, bytes);
        // The counter is the number of slots, blank ones included, not the number of live lines.
        storage::writeCount(storage::subpath::SeedPurchaseCounter, static_cast<qint32>(lines.size()));
    }

    PurchaseLines lines{SeedPurchaseBook};
};

} // namespace

TEST_F(PurchaseLinesTest, TheLayoutTilesItsSlot)
{
    using L = catalogues::PurchaseLineRecord;
    EXPECT_TRUE(storage::FieldSpans(L::RecordNo, L::LineFlag, L::PurchaseDate, L::ItemKey,
                                    L::Reserved40, L::UnitPrice, L::UnitContent, L::PackageCount,
                                    L::Reserved11, L::Supplier, L::Invoice, L::ReservedTail40,
                                    L::ReservedTail10)
                    .tile(L::Length));
}

TEST_F(PurchaseLinesTest, TwoAddsRaiseTheStockTwiceAndTheSaveWritesOneLinePerAdd)
{
    // The stock goes in and comes out as text: 40 + 100 gives 140.00, which the next add takes as
    // its starting stock to reach 190.00.
    EXPECT_EQ(lines.add(entry(u"25"_qs, u"4"_qs, u"100.00"_qs), u"40"), u"140.00");
    EXPECT_EQ(lines.add(entry(u"10"_qs, u"5"_qs, u"50"_qs), u"140.00"), u"190.00");
    ASSERT_EQ(lines.rows().size(), 2u);
    // The row keeps the total without its idle decimals, although it was entered as 100.00.
    EXPECT_EQ(lines.rows()[0].total, u"100");
    EXPECT_EQ(lines.rows()[1].supplier, u"Semences de l'Ouest");
    EXPECT_DOUBLE_EQ(lines.pendingQuantity(), 150);

    // An entry does not know its item; the key is given only at the save and is stored without the
    // blanks around it.
    ASSERT_TRUE(storage::save([&] { return lines.writePending(u" Blé tendre "_qs); }));
    EXPECT_EQ(readBytes(storage::subpath::SeedPurchases),
              lineSlot(1, 0, u"12/03/2024"_qs, u"Blé tendre"_qs, u"3.5"_qs, u"25"_qs, u"4"_qs,
                       u"Semences de l'Ouest"_qs, u"F 102"_qs)
                  + lineSlot(2, 0, u"12/03/2024"_qs, u"Blé tendre"_qs, u"3.5"_qs, u"10"_qs,
                             u"5"_qs, u"Semences de l'Ouest"_qs, u"F 102"_qs));
    EXPECT_EQ(storage::readCount(storage::subpath::SeedPurchaseCounter), 2);
}

TEST_F(PurchaseLinesTest, AZeroTotalAddsNothingAndACancelTakesBackWhatItsRowAdded)
{
    // An empty total and a zero one both leave no row behind, so the cancel below has nothing to
    // take back.
    EXPECT_EQ(lines.add(entry(u"25"_qs, u"4"_qs, u""_qs), u"40"), std::nullopt);
    EXPECT_EQ(lines.add(entry(u"25"_qs, u"4"_qs, u"0.00"_qs), u"40"), std::nullopt);
    EXPECT_EQ(lines.cancel(u"40"), std::nullopt);
    EXPECT_TRUE(lines.rows().empty());

    ASSERT_EQ(lines.add(entry(u"25"_qs, u"4"_qs, u"100"_qs), u"40"), u"140.00");
    ASSERT_EQ(lines.add(entry(u"10"_qs, u"5"_qs, u"50"_qs), u"140.00"), u"190.00");
    // The total box changed since: the row's own quantity goes back.
    EXPECT_EQ(lines.cancel(u"190.00"), u"140.00");
    // Cancelling runs from the last row back: first 190 - 50, then 140 - 100.
    EXPECT_EQ(lines.cancel(u"140.00"), u"40.00");
    EXPECT_EQ(lines.cancel(u"40.00"), std::nullopt);
    EXPECT_FALSE(lines.hasPending());
    // With nothing pending the save still succeeds, and it does not create the file.
    EXPECT_TRUE(storage::save([&] { return lines.writePending(u"Blé"_qs); }));
    EXPECT_FALSE(exists(storage::subpath::SeedPurchases));
}

TEST_F(PurchaseLinesTest, TheStockTextOfEachCatalogue)
{
    const struct {
        const catalogues::PurchaseBook &book;
        QString afterAdd;
        QString afterCancel;
    } cases[] = {
        {SeedPurchaseBook, u"12.50"_qs, u"0.00"_qs},
        {catalogues::FertiliserPurchaseBook, u"12.5"_qs, u"0"_qs},
        {catalogues::PhytoPurchaseBook, u"12.500"_qs, u"0"_qs},
    };
    // An empty stock counts as zero, so the text after the add is 12.5 in the catalogue's own
    // format. The return to zero is written as 0.00 for seeds and as a bare 0 for the other two.
    for (const auto &c : cases) {
        PurchaseLines book(c.book);
        const std::optional<QString> added = book.add(entry(u"12.5"_qs, u"1"_qs, u"12.50"_qs), u"");
        EXPECT_EQ(added, c.afterAdd);
        EXPECT_EQ(book.cancel(*added), c.afterCancel);
    }
    PurchaseLines phyto(catalogues::PhytoPurchaseBook);
    writeBytes(storage::subpath::PhytoPurchases, lineSlot(1, 0, {}, u"Karate"_qs, {}, u"2"_qs, u"1"_qs, {}, {}));
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(storage::subpath::PhytoPurchaseCounter, 1);
    }
    phyto.list(u"Karate"_qs);
    // 10.126 - 2 * 1 = 8.126, given as 8.13: a deletion rounds to two decimals even in the
    // catalogue whose add gives three.
    EXPECT_EQ(phyto.stockAfterDeletion(u"10.126", 0), u"8.13");
}

TEST_F(PurchaseLinesTest, AnItemListsItsLinesNewestFirstAndADeletionEmptiesTheSlot)
{
    writeLines({lineSlot(1, 0, u"01/02/2024"_qs, u"Blé"_qs, u"2"_qs, u"25"_qs, u"2"_qs,
                         u"Coop"_qs, u"A1"_qs),
                lineSlot(2, 0, u"__/__/____"_qs, u"blé"_qs, {}, u"5"_qs, u"5"_qs, {}, {}),
                lineSlot(3, 1, u"03/02/2024"_qs, u"Blé"_qs, {}, u"5"_qs, u"5"_qs, {}, {}),
                lineSlot(0, 0, {}, {}, {}, {}, {}, {}, {}),
                lineSlot(5, 0, u"05/02/2024"_qs, u" Blé"_qs, u"1.5"_qs, u"12.5"_qs, u"4"_qs,
                         u"Négoce"_qs, u"B7"_qs)});
    lines.list(u"Blé"_qs);
    ASSERT_EQ(lines.rows().size(), 2u);
    EXPECT_EQ(lines.rows()[0], (PurchaseRow{5, u"05/02/2024"_qs, u"12.5"_qs, u"4"_qs, u"50"_qs,
                                            u"Négoce"_qs, u"B7"_qs, u"1.5"_qs}));
    EXPECT_EQ(lines.rows()[1].lineNo, 1);
    EXPECT_EQ(lines.rows()[1].total, u"50");

    // The argument is a row index and not a line number: with two rows listed, 2 is already past
    // the end.
    EXPECT_FALSE(lines.isStoredLine(-1));
    EXPECT_FALSE(lines.isStoredLine(2));
    EXPECT_EQ(lines.stockAfterDeletion(u"140", 0), u"90.00");
    ASSERT_TRUE(storage::save([&] { return lines.eraseLine(0); }));
    EXPECT_EQ(readBytes(storage::subpath::SeedPurchases).mid(4 * 569),
              QByteArray(4, '\0') + QByteArray(565, ' '));
    lines.list(u"Blé"_qs);
    EXPECT_EQ(lines.rows().size(), 1u);

    // A purchase added on the card comes after the stored lines and is the
    // only one written; the counter never goes down.
    lines.add(entry(u"1"_qs, u"1"_qs, u"1"_qs), u"0");
    EXPECT_FALSE(lines.isStoredLine(1));
    ASSERT_TRUE(storage::save([&] { return lines.writePending(u"Blé"_qs); }));
    EXPECT_EQ(storage::readCount(storage::subpath::SeedPurchaseCounter), 6);
    lines.list(u"Blé"_qs);
    EXPECT_EQ(lines.rows()[0].lineNo, 6);

    // A counter lost: the next line still goes after the last one.
    QFile::remove(path(storage::subpath::SeedPurchaseCounter));
    lines.add(entry(u"1"_qs, u"1"_qs, u"1"_qs), u"0");
    ASSERT_TRUE(storage::save([&] { return lines.writePending(u"Blé"_qs); }));
    // Without a counter the six slots in the file still lead to number 7.
    EXPECT_EQ(storage::readCount(storage::subpath::SeedPurchaseCounter), 7);
}

TEST_F(PurchaseLinesTest, NoLineNumberPast32767)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(storage::subpath::SeedPurchaseCounter, 32766);
    }
    // Line numbers are signed 16-bit values: this purchase gets 32767 and the next would need
    // 32768. add takes both, and it is pendingFit that reports the overflow.
    lines.add(entry(u"1"_qs, u"1"_qs, u"1"_qs), u"0");
    EXPECT_TRUE(lines.pendingFit());
    lines.add(entry(u"1"_qs, u"1"_qs, u"1"_qs), u"0");
    EXPECT_FALSE(lines.pendingFit());
}
