/*
 * Takes SeedCatalogue through the life of a seed card and compares the files it leaves byte by
 * byte. A card is filled in through card(); save writes a new one at once, but answers
 * AskModification for one loaded by loadRow, and answerModification then writes or drops it. The
 * card is emptied after a write or a deletion, so the tests load the row again before going on.
 * Purchases belong to the open card and are written with it, while the stock in the file may
 * change behind it. The last tests cover box calculations and reference lists, which need no card.
 */
#include "SeedFixture.h"
#include "catalogues/AddressBookRecord.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/PurchaseLineRecord.h"
#include "catalogues/SeedReferences.h"
#include "storage/FixtureWrites.h"

using catalogues::SeedCatalogue;
using catalogues::SeedSave;
using catalogues::StockBox;
using namespace seedfixture;

namespace {

QByteArray repeated(const QByteArray &part, int times)
{
    QByteArray bytes;
    for (int i = 0; i < times; ++i)
        bytes += part;
    return bytes;
}

// The slot of a card saved with its family and crop alone, from the
// documented offsets.
QByteArray familyAndCropSlot(const QString &family, const QString &crop)
{
    // The pieces add up to 1883 bytes. Boxes left empty are not all stored as blanks: the purchase
    // date becomes its mask, and the 16 and 18 figures near the end become 0.00. The record number
    // is stored as 0 even in slot 1, so the number shown in a row comes from the position of the
    // slot.
    return int16Bytes(0) + padded(WorkingDate.toString(), 10) + padded(family, 40)
           + padded(crop, 40) + QByteArray(40, ' ') + "07" + "BT" + QByteArray(496, ' ')
           + "__/__/____" + QByteArray(461, ' ') + QByteArray(324, '\0') + QByteArray(100, ' ')
           + "S " + repeated("0.00  ", 16) + QByteArray(150, ' ') + repeated("0.00  ", 18);
}

} // namespace

TEST_F(SeedTest, TheLayoutTilesItsSlot)
{
    using S = catalogues::SeedRecord;
    // ProductRecordsTest.cpp lists the same fields, so a field added to the record has to go into
    // both lists.
    EXPECT_TRUE(storage::FieldSpans(
                    S::RecordNo, S::UpdateDate, S::Family, S::Crop, S::Variety, S::CropColour,
                    S::CropCode, S::GnisCode, S::Breeder, S::QuantityPerHa, S::DensityPerM2,
                    S::DensityPerMetre, S::DensityPerHa, S::Selection, S::Notes, S::Observation,
                    S::UnitPrice, S::UnitContent, S::PackageCount, S::TotalQuantity, S::Unit,
                    S::PurchaseDate, S::Supplier, S::Invoice, S::Prescriber, S::Stock,
                    S::StoragePlace, S::StorageType, S::StorageLocation, S::PurchaseObservation,
                    S::Equipment, S::FurtherEquipment, S::Reserved1, S::Reserved2, S::Spare1,
                    S::Spare2, S::Spare3, S::Spare4, S::KindLetter, S::CropNeeds,
                    S::BuriedResidueExports, S::NeedsObservation, S::CatchCropExports)
                    .tile(S::Length));
}

TEST_F(SeedTest, ACardWithFamilyAndCropAloneIsStoredInFullAtSlotOne)
{
    SeedCatalogue seeds = catalogue();
    // TextSem 0, 1 and 2 are the family, the crop and the variety, stored from offsets 12, 52 and
    // 92 at 40 bytes each.
    seeds.card().TextSem[0] = u"Céréales"_qs;
    seeds.card().TextSem[1] = u"Blé tendre"_qs;
    seeds.card().CoulCult = u"07"_qs;
    seeds.card().CodeCult = u"BT"_qs;
    ASSERT_EQ(seeds.save(WorkingDate), SeedSave::Saved);

    EXPECT_EQ(readBytes(storage::subpath::Seeds), familyAndCropSlot(u"Céréales"_qs, u"Blé tendre"_qs));
    EXPECT_EQ(storage::readCount(storage::subpath::SeedCounter), 1);
    // A save without purchases does not even create their file.
    EXPECT_FALSE(exists(storage::subpath::SeedPurchases));
    ASSERT_EQ(seeds.rows().size(), 1u);
    EXPECT_EQ(seeds.rows()[0].recordNo, 1);
    EXPECT_EQ(seeds.card().TextSem[0], QString());

    // Read back and written again unchanged: the same bytes.
    ASSERT_TRUE(seeds.loadRow(0));
    // The stored mask comes back as the text of the box. Were it turned into an empty or a real
    // date on the way, the rewrite below might not give the same bytes.
    EXPECT_EQ(seeds.card().MaskEdBoxDate, u"__/__/____");
    ASSERT_EQ(seeds.save(WorkingDate), SeedSave::AskModification);
    ASSERT_EQ(seeds.answerModification(true, WorkingDate), SeedSave::Saved);
    EXPECT_EQ(readBytes(storage::subpath::Seeds), familyAndCropSlot(u"Céréales"_qs, u"Blé tendre"_qs));
}

TEST_F(SeedTest, NeedsAreStoredInTwoDecimalsCutToSixMagnesiaBeforeSulphur)
{
    SeedCatalogue seeds = catalogue();
    seeds.card().TextSem[0] = u"Céréales"_qs;
    seeds.card().TextSem[1] = u"Orge"_qs;
    seeds.card().TextSem[2] = QString(40, u'V');
    // Boxes 14 to 29 are stored from 1529 and boxes 30 to 47 from 1775, six bytes each and in box
    // order, except that 18 and 19 change places.
    auto &numbers = seeds.card().TextSemNb;
    numbers[14] = u"1234.5"_qs; // N
    numbers[18] = u"12.5"_qs;   // sulphur
    numbers[19] = u"3"_qs;      // magnesia
    numbers[29] = u"123456"_qs; // buried CaO
    numbers[30 + 3 * 4 + 2] = u"7"_qs; // buried, medium vegetation, K2O
    ASSERT_EQ(seeds.save(WorkingDate), SeedSave::Saved);

    const QByteArray slot = seedSlot(1);
    EXPECT_EQ(slot.mid(92, 40), QByteArray(40, 'V'));
    // Two decimals would make this 1234.50, seven characters, so the last one is cut. In the same
    // way 123456.00 is stored below as 123456: the cut costs decimals here, not leading digits.
    EXPECT_EQ(slot.mid(1529, 6), "1234.5");
    // Box 19 goes to entry 4, at 1529 + 4 * 6 = 1553, and box 18 to entry 5, at 1559.
    EXPECT_EQ(slot.mid(1553, 6), "3.00  ");
    EXPECT_EQ(slot.mid(1559, 6), "12.50 ");
    EXPECT_EQ(slot.mid(1619, 6), "123456");
    // The box is 30 + 3 * 4 + 2 = 44, entry 14 of its run: 1775 + 14 * 6 = 1859.
    EXPECT_EQ(slot.mid(1859, 6), "7.00  ");

    ASSERT_TRUE(seeds.loadRow(0));
    // Loading undoes the exchange of the two boxes and drops the padding, but the two decimals
    // stay.
    EXPECT_EQ(seeds.card().TextSemNb[18], u"12.50");
    EXPECT_EQ(seeds.card().TextSemNb[19], u"3.00");
    EXPECT_EQ(seeds.card().TextSemNb[44], u"7.00");
}

TEST_F(SeedTest, TheListSortsFamilyAndCropAndADeletedSlotKeepsItsNumber)
{
    SeedCatalogue seeds = catalogue();
    saveNew(seeds, u"oléagineux"_qs, u"Colza"_qs);
    saveNew(seeds, u"Céréales"_qs, u"Orge"_qs);
    saveNew(seeds, u"Céréales"_qs, u"blé"_qs);
    ASSERT_EQ(seeds.rows().size(), 3u);
    // Case does not count in the order; by character code Orge would come before blé.
    EXPECT_EQ(seeds.rows()[0].crop, u"blé");
    EXPECT_EQ(seeds.rows()[1].crop, u"Orge");
    // Row order and slot order differ: Colza was saved first and holds record 1, yet it is listed
    // last.
    EXPECT_EQ(seeds.rows()[2].recordNo, 1);

    seeds.card().TextSem[2] = u"lost"_qs;
    ASSERT_TRUE(seeds.deleteRow(rowOf(seeds, u"Orge"_qs)));
    // The slot stays in place, emptied to zeros, with @@@@ in the family field as the mark of a
    // deletion: 12 + 40 + 1831 = 1883 bytes. Removing it instead would shift the numbers of the
    // cards behind it.
    EXPECT_EQ(seedSlot(2), padded(u"@@@@"_qs, 40).prepend(QByteArray(12, '\0'))
                               + QByteArray(1883 - 52, '\0'));
    // A deletion also empties the card, so a text typed but not saved is lost.
    EXPECT_EQ(seeds.card().TextSem[2], QString());
    EXPECT_EQ(seeds.rows().size(), 2u);
    EXPECT_EQ(storage::readCount(storage::subpath::SeedCounter), 3);
    EXPECT_FALSE(seeds.deleteRow(5));

    saveNew(seeds, u"Céréales"_qs, u"Orge"_qs);
    // The freed slot 2 is not given out again, so the same crop comes back under number 4.
    EXPECT_EQ(seeds.rows()[rowOf(seeds, u"Orge"_qs)].recordNo, 4);

    // A counter left behind the file overwrites no card.
    {
        const storage::FixtureWriteScope fixtureWrites;
        // The counter says 1 while the file has four slots. The next card must follow the file and
        // become 5; going by the counter alone it would land on slot 2.
        storage::writeCount(storage::subpath::SeedCounter, 1);
    }
    saveNew(seeds, u"Céréales"_qs, u"Avoine"_qs);
    EXPECT_EQ(storage::readCount(storage::subpath::SeedCounter), 5);
    EXPECT_EQ(seedSlot(4).mid(52, 4), "Orge");
}

TEST_F(SeedTest, ADuplicateOrAFullCatalogueIsRefusedAndTheCardKept)
{
    SeedCatalogue seeds = catalogue();
    saveNew(seeds, u"Céréales"_qs, u"Blé"_qs);
    // The same crop under another family is accepted, as a duplicate is a matter of family and
    // crop together.
    saveNew(seeds, u"Fourrages"_qs, u"Blé"_qs);
    const QByteArray before = readBytes(storage::subpath::Seeds);

    // A blank at the end of the family does not make it a different one.
    seeds.card().TextSem[0] = u"Céréales "_qs;
    seeds.card().TextSem[1] = u"Blé"_qs;
    seeds.card().TextSem[2] = u"Apache"_qs;
    EXPECT_EQ(seeds.save(WorkingDate), SeedSave::DuplicateCrop);
    EXPECT_EQ(seeds.card().TextSem[2], u"Apache");

    // A blank in front is treated otherwise: the answer is NoCrop, not DuplicateCrop.
    seeds.card().TextSem[0] = u" Céréales"_qs;
    EXPECT_EQ(seeds.save(WorkingDate), SeedSave::NoCrop);
    seeds.card().TextSem[0] = u"Céréales"_qs;
    seeds.card().TextSem[1] = u"Orge"_qs;
    {
        const storage::FixtureWriteScope fixtureWrites;
        // 32767 is the largest number a 16-bit record number can hold, so there is none left for a
        // new card.
        storage::writeCount(storage::subpath::SeedCounter, 32767);
    }
    EXPECT_EQ(seeds.save(WorkingDate), SeedSave::CatalogueFull);
    // None of the three refusals touched the file, and what was typed is still on the card.
    EXPECT_EQ(readBytes(storage::subpath::Seeds), before);
    EXPECT_EQ(seeds.card().TextSem[2], u"Apache");
}

TEST_F(SeedTest, AModificationAnsweredNoWritesNothingAndYesRewritesItsSlot)
{
    SeedCatalogue seeds = catalogue();
    saveNew(seeds, u"Céréales"_qs, u"Blé"_qs);
    saveNew(seeds, u"Céréales"_qs, u"Orge"_qs);
    const QByteArray before = readBytes(storage::subpath::Seeds);
    ASSERT_TRUE(seeds.loadRow(rowOf(seeds, u"Orge"_qs)));
    seeds.card().TextSem[2] = u"Etincel"_qs;
    ASSERT_EQ(seeds.save(WorkingDate), SeedSave::AskModification);
    EXPECT_EQ(seeds.answerModification(false, WorkingDate), SeedSave::Declined);
    EXPECT_EQ(readBytes(storage::subpath::Seeds), before);
    // A no also lets go of the card, so the row has to be loaded and changed again before the
    // second try.
    EXPECT_FALSE(seeds.isStoredCard());

    ASSERT_TRUE(seeds.loadRow(rowOf(seeds, u"Orge"_qs)));
    seeds.card().TextSem[2] = u"Etincel"_qs;
    ASSERT_EQ(seeds.save(WorkingDate), SeedSave::AskModification);
    ASSERT_EQ(seeds.answerModification(true, WorkingDate), SeedSave::Saved);
    EXPECT_EQ(seedSlot(2).mid(92, 7), "Etincel");
    // A rewrite goes to the card's own slot and takes no new number.
    EXPECT_EQ(storage::readCount(storage::subpath::SeedCounter), 2);
}

TEST_F(SeedTest, TheStoredStockIsTheFileStockPlusWhatTheBoxGained)
{
    SeedCatalogue seeds = catalogue();
    saveNew(seeds, u"Céréales"_qs, u"Blé"_qs, u"40.00"_qs);
    EXPECT_EQ(seedSlot(1).mid(742, 11), padded(u"40.00"_qs, 11));

    // The amount written is the stock now in the file plus the box less the stock that was loaded,
    // here 40. The second case gives 30 + (140 - 40) = 130.00 and the last 30 + (12 - 40) = 2.00.
    // With no change in the box the file's text stays as it is, 30.5 and not 30.50.
    const struct {
        QString storedMeanwhile; // by a sowing while the card was open
        QString box;
        QString written;
    } cases[] = {
        {u"40.00"_qs, u"140.00"_qs, u"140.00"_qs},
        {u"30.00"_qs, u"140.00"_qs, u"130.00"_qs},
        {u"30.5"_qs, u"40.00"_qs, u"30.5"_qs}, // untouched: as the file has it
        {u"30.00"_qs, u"12"_qs, u"2.00"_qs},   // typed over
    };
    for (const auto &c : cases) {
        // The order matters: this stock is the one the card loads and measures its gain from,
        // while the one set after loadRow stands for a change made behind the open card.
        setStoredStock(1, u"40.00"_qs);
        ASSERT_TRUE(seeds.loadRow(0));
        setStoredStock(1, c.storedMeanwhile);
        seeds.card().TextSemNb[StockBox] = c.box;
        ASSERT_EQ(seeds.save(WorkingDate), SeedSave::AskModification);
        ASSERT_EQ(seeds.answerModification(true, WorkingDate), SeedSave::Saved);
        EXPECT_EQ(seedSlot(1).mid(742, 11), padded(c.written, 11)) << c.box.toStdString();
    }
}

TEST_F(SeedTest, APurchaseIsWrittenAfterItsSeedAndListedOnEveryCardOfItsCrop)
{
    SeedCatalogue seeds = catalogue();
    saveNew(seeds, u"Fourrages"_qs, u"Blé"_qs);
    seeds.resetCard();
    seeds.card().TextSem[0] = u"Céréales"_qs;
    seeds.card().TextSem[1] = u"Blé"_qs;
    // add returns nothing when the total is zero, so the dereference relies on the 100.00 given
    // here. The empty stock counts as zero, and the result is put in the box for the save to
    // store.
    seeds.card().TextSemNb[StockBox] = *seeds.purchases().add(
        {u"__/__/____"_qs, u"2"_qs, u"25"_qs, u"4"_qs, u"100.00"_qs, u"Coop"_qs, u"F1"_qs}, u"");
    EXPECT_EQ(seeds.card().TextSemNb[StockBox], u"100.00");
    ASSERT_EQ(seeds.save(WorkingDate), SeedSave::Saved);

    EXPECT_EQ(seedSlot(2).mid(742, 11), padded(u"100.00"_qs, 11));
    // Skips the number and the flag, 2 + 2 bytes, and takes the ten of the date and the first four
    // of the key. A date left at its mask is stored as the mask.
    EXPECT_EQ(readBytes(storage::subpath::SeedPurchases).mid(4, 14), "__/__/____" + padded(u"Blé"_qs, 4));
    EXPECT_EQ(storage::readCount(storage::subpath::SeedPurchaseCounter), 1);
    for (const QString &family : {u"Céréales"_qs, u"Fourrages"_qs}) {
        int row = 0;
        // Both families were saved above, so the search finds its row.
        while (seeds.rows()[static_cast<std::size_t>(row)].family != family)
            ++row;
        ASSERT_TRUE(seeds.loadRow(row));
        ASSERT_EQ(seeds.purchases().rows().size(), 1u);
        EXPECT_EQ(seeds.purchases().rows()[0].lineNo, 1);
    }
}

TEST_F(SeedTest, ALineDeletionStoresTheLoweredStockWithoutThePendingPurchases)
{
    SeedCatalogue seeds = catalogue();
    seeds.card().TextSem[0] = u"Céréales"_qs;
    seeds.card().TextSem[1] = u"Blé"_qs;
    // 90 + 50 = 140, the stock that the new card is saved with.
    seeds.card().TextSemNb[StockBox] = *seeds.purchases().add(
        {u"01/03/2024"_qs, {}, u"25"_qs, u"2"_qs, u"50"_qs, {}, {}}, u"90");
    ASSERT_EQ(seeds.save(WorkingDate), SeedSave::Saved);
    EXPECT_EQ(seedSlot(1).mid(742, 6), "140.00");

    const struct {
        QString storedMeanwhile;
        QString written;
    } cases[] = {{u"140.00"_qs, u"90.00"_qs}, {u"120.00"_qs, u"70.00"_qs}};
    for (const auto &c : cases) {
        setStoredStock(1, u"140.00"_qs);
        ASSERT_TRUE(seeds.loadRow(0));
        ASSERT_EQ(seeds.purchases().rows().size(), 1u);
        setStoredStock(1, c.storedMeanwhile);
        seeds.card().TextSem[2] = u"Apache"_qs;
        // This raises the box to 160, but the deletion works from the stock in the file: 140 - 50
        // = 90, or 120 - 50 = 70 when it fell meanwhile. The pending 20 is dropped with the card.
        seeds.card().TextSemNb[StockBox] = *seeds.purchases().add(
            {u"02/03/2024"_qs, {}, u"10"_qs, u"2"_qs, u"20"_qs, {}, {}}, u"140.00");
        // Row 0 is the stored line and row 1 the pending one, which has no line in the file to
        // delete.
        EXPECT_FALSE(seeds.deletePurchaseLine(1, WorkingDate)); // the pending row
        ASSERT_TRUE(seeds.deletePurchaseLine(0, WorkingDate));
        EXPECT_EQ(seedSlot(1).mid(742, 11), padded(c.written, 11));
        // The deletion saves the rest of the card as well, so the variety just typed is kept.
        EXPECT_EQ(seedSlot(1).mid(92, 6), "Apache");
        EXPECT_EQ(storage::readCount(storage::subpath::SeedPurchaseCounter), 1);
        // The card is closed afterwards, and both its stored and its pending rows are gone.
        EXPECT_FALSE(seeds.isStoredCard());
        EXPECT_TRUE(seeds.purchases().rows().empty());
        // The line back for the next case.
        storage::Record line(catalogues::PurchaseLineRecord::SlotLength);
        // These fields are enough for the line to be listed again with its total of 25 * 2 = 50.
        // The counter was never lowered, so it needs no repair.
        line.set(catalogues::PurchaseLineRecord::RecordNo, 1);
        line.set(catalogues::PurchaseLineRecord::ItemKey, u"Blé");
        line.set(catalogues::PurchaseLineRecord::UnitContent, u"25");
        line.set(catalogues::PurchaseLineRecord::PackageCount, u"2");
        {
            const storage::FixtureWriteScope fixtureWrites;
            storage::RecordFile(storage::subpath::SeedPurchases, 569).write(1, line);
        }
    }
}

TEST_F(SeedTest, TheTotalQuantityFollowsTheContentAndThePackages)
{
    // A change of content gives a total even when the count is blank, which then counts as zero. A
    // change of the package count gives none while either box is blank, and the old total stays.
    const struct {
        int box;
        QString content;
        QString count;
        std::optional<QString> total;
    } cases[] = {
        {catalogues::UnitContentBox, u"25"_qs, u"4"_qs, u"100.00"_qs},
        {catalogues::PackageCountBox, u"25"_qs, u"4"_qs, u"100.00"_qs},
        {catalogues::PackageCountBox, u"25"_qs, u""_qs, std::nullopt}, // keeps 100.00
        {catalogues::UnitContentBox, u"30"_qs, u""_qs, u"0.00"_qs},
        {catalogues::PackageCountBox, u""_qs, u"3"_qs, std::nullopt},
        {catalogues::UnitContentBox, u"12.5"_qs, u"3"_qs, u"37.50"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(catalogues::totalQuantityAfterChange(c.box, c.content, c.count), c.total)
            << c.content.toStdString() << " x " << c.count.toStdString();
}

TEST_F(SeedTest, TheNeedsOkFillsTheBuriedExportsOnlyWhenAllThreeReadZero)
{
    const struct {
        // The x is no number and reads as zero, like an empty box, so the first case is filled. In
        // the second, 0.5 alone is enough to protect all three boxes.
        std::array<QString, 3> exports;
        std::array<QString, 3> after;
    } cases[] = {
        {{u""_qs, u"0"_qs, u"x"_qs}, {u"20"_qs, u""_qs, u"40"_qs}},
        {{u""_qs, u"0.5"_qs, u""_qs}, {u""_qs, u"0.5"_qs, u""_qs}},
    };
    for (const auto &c : cases) {
        std::array<QString, 48> numbers;
        // Boxes 14 to 16 are the source of boxes 26 to 28. Box 15 is left empty, and the expected
        // result shows it copied as such over the 0.
        numbers[14] = u"20"_qs;
        numbers[16] = u"40"_qs;
        numbers[17] = u"9"_qs; // CaO is never copied
        for (int i = 0; i < 3; ++i)
            numbers[static_cast<std::size_t>(26 + i)] = c.exports[static_cast<std::size_t>(i)];
        catalogues::fillBuriedExports(numbers);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(numbers[static_cast<std::size_t>(26 + i)], c.after[static_cast<std::size_t>(i)]);
        EXPECT_EQ(numbers[29], QString());
    }
}

TEST_F(SeedTest, TheReferenceCombosReadTheirFiles)
{
    // Asked before the file exists: the answer is no list at all, which is not the same as an
    // empty one.
    EXPECT_EQ(catalogues::equipmentPairs(u"Semis"), std::nullopt);
    using P = catalogues::TractorPairRecord;
    const storage::RecordFile pairs(storage::subpath::TractorPairs, P::SlotLength);
    const struct {
        const char *type;
        const char *name;
        const char *tractor;
    } written[] = {{"Semis", "Semoir", "Fendt"}, {"@@@@", "Semoir", "Deutz"},
                   {"Sol", "Herse", "Fendt"},    {"Semis", "Semoir", "Claas + Herse"}};
    const storage::FixtureWriteScope fixtureWrites; // the lists only read what is written here
    int slot = 0;
    for (const auto &pair : written) {
        storage::Record record(P::SlotLength);
        record.set(P::MatAssosFamille, QString::fromUtf8(pair.type));
        record.set(P::MatAssosNom, QString::fromUtf8(pair.name));
        record.set(P::MatAssosTract, QString::fromUtf8(pair.tractor));
        ASSERT_TRUE(pairs.write(++slot, record));
    }
    // The pair marked @@@@ and the one of another type are left out. The others keep their order
    // in the file, with name and tractor joined by a blank.
    EXPECT_EQ(catalogues::equipmentPairs(u"Semis"),
              (QStringList{u"Semoir Fendt"_qs, u"Semoir Claas + Herse"_qs}));

    using A = catalogues::AddressBookRecord;
    const storage::RecordFile places(storage::subpath::StoragePlaces, A::SlotLength);
    const char *labels[] = {"Hangar", "@@@Silo", "Cave"};
    for (int number = 1; number <= 3; ++number) {
        storage::Record record(A::SlotLength);
        record.set(A::RecordNo, static_cast<qint16>(number));
        record.set(A::CategoryKey, u"Autre");
        record.set(A::Label, QString::fromUtf8(labels[number - 1]));
        record.set(A::Name, u" Sec ");
        record.set(A::Address, u"Cour");
        ASSERT_TRUE(places.write(number, record));
    }
    // Three places are written but the counter says 2, so Cave in slot 3 is not listed; the place
    // in slot 2 drops out for its @@@ mark. The numbers run alongside the texts and give the
    // record behind each of them.
    storage::writeCount(storage::subpath::StoragePlaceCounter, 2);
    const catalogues::ComboItems items = catalogues::storagePlaceItems();
    EXPECT_EQ(items.texts, QStringList{u"Hangar"_qs});
    EXPECT_EQ(items.numbers, std::vector<qint16>{1});
    // The details are read by number, past the counter too, and come back without their outer
    // blanks.
    EXPECT_EQ(catalogues::storagePlaceDetails(3), std::make_pair(u"Sec"_qs, u"Cour"_qs));
    // The colour code is trimmed and filled up to two digits, and a blank code becomes 00.
    EXPECT_EQ(catalogues::colourPictureName(u"7 "), u"07.jpg");
    EXPECT_EQ(catalogues::colourPictureName(u"  "), u"00.jpg");
}
