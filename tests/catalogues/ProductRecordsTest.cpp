/*
 * Checks the byte layouts of four product records against slots built by hand. Each test first
 * passes the record's field constants to storage::FieldSpans, to be tiled over the record's
 * Length, then plants a few values at literal offsets and reads them back through the record's own
 * fields by way of readSecondSlot. The offsets are plain numbers and not taken from the constants,
 * so a field that moves in a record shows up as a wrong value here.
 */
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/SeedRecord.h"

#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"

using namespace catalogues;

class ProductRecordsTest : public ProgramFolderTest {
protected:
    // Slot 2 of a file of two slots, so that a wrong slot length shows.
    storage::Record readSecondSlot(QStringView subPath, const QByteArray &slot)
    {
        // The first slot is nothing but x, so a read that starts in slot 1 or straddles the two
        // slots brings back x's in place of the planted text. Records count from 1: read(2) starts
        // at byte slot.size().
        writeBytes(subPath, QByteArray(slot.size(), 'x') + slot);
        // The length comes from the bytes handed in and not from the record's constant, so the
        // size of the caller's array decides where slot 2 begins.
        return storage::RecordFile(subPath, static_cast<int>(slot.size())).read(2);
    }
};

TEST_F(ProductRecordsTest, SeedRecord)
{
    using R = SeedRecord;
    // Array fields go in whole, with all their entries. A field added to the record has to be
    // added here too, or its bytes become a gap.
    EXPECT_TRUE(storage::FieldSpans(R::RecordNo, R::UpdateDate, R::Family, R::Crop, R::Variety,
                                    R::CropColour, R::CropCode, R::GnisCode, R::Breeder,
                                    R::QuantityPerHa, R::DensityPerM2, R::DensityPerMetre,
                                    R::DensityPerHa, R::Selection, R::Notes, R::Observation,
                                    R::UnitPrice, R::UnitContent, R::PackageCount, R::TotalQuantity,
                                    R::Unit, R::PurchaseDate, R::Supplier, R::Invoice,
                                    R::Prescriber, R::Stock, R::StoragePlace, R::StorageType,
                                    R::StorageLocation, R::PurchaseObservation, R::Equipment,
                                    R::FurtherEquipment, R::Reserved1, R::Reserved2, R::Spare1,
                                    R::Spare2, R::Spare3, R::Spare4, R::KindLetter, R::CropNeeds,
                                    R::BuriedResidueExports, R::NeedsObservation,
                                    R::CatchCropExports)
                    .tile(R::Length));

    // Filled with spaces, as get returns a text at its full width, untrimmed: Stock comes back as
    // "125.50" and five spaces, 11 characters in all.
    QByteArray slot(1883, ' ');
    slot.replace(2, 10, "03/02/2025");
    // An accented letter is one byte in the file, 0xE9 for é. The literal is split before the last
    // a because a is also a hex digit and would be read as part of the escape.
    slot.replace(12, 5, "C\xE9r\xE9" "a");
    slot.replace(52, 3, "Bl\xE9");
    slot.replace(742, 6, "125.50");
    // The needs are 6 bytes apart from 1529, so entry 4 is at 1529 + 4 * 6 = 1553.
    slot.replace(1553, 4, "2.50");  // magnesia, before sulphur
    // Entry 15 of a run that starts at 1775: 1775 + 15 * 6 = 1865.
    slot.replace(1865, 5, "41.00"); // buried, high vegetation, N
    // Entry 17 is the last one: it starts at 1775 + 17 * 6 = 1877 and its six bytes end with the
    // slot, at 1883. The text leaves no padding, so a field one byte too narrow would lose its
    // last digit.
    slot.replace(1877, 6, "1234.5");
    const storage::Record record = readSecondSlot(u"Propos/K7Sem.fic", slot);
    EXPECT_EQ(record.get(R::UpdateDate), u"03/02/2025");
    EXPECT_TRUE(record.get(R::Family).startsWith(u"Céréa"));
    EXPECT_TRUE(record.get(R::Crop).startsWith(u"Blé "));
    EXPECT_EQ(record.get(R::Stock), u"125.50     ");
    EXPECT_EQ(record.get(R::CropNeeds[4]), u"2.50  ");
    EXPECT_EQ(record.get(R::CatchCropExports[15]), u"41.00 ");
    EXPECT_EQ(record.get(R::CatchCropExports[17]), u"1234.5");
}

TEST_F(ProductRecordsTest, FertiliserProductRecord)
{
    using R = FertiliserProductRecord;
    EXPECT_TRUE(storage::FieldSpans(R::ProductNoText, R::UpdateDate, R::TradeName, R::Maker,
                                    R::Formulation, R::AuthorisationNo, R::AuthorisationType,
                                    R::Content, R::PeriodType, R::CompositionElements,
                                    R::CompositionPercents, R::Acidification, R::SpreadingPeriods,
                                    R::ReservedPeriods, R::Notes, R::Observation, R::UnitPrice,
                                    R::UnitContent, R::PackageCount, R::TotalQuantity, R::Unit,
                                    R::PurchaseDate, R::Supplier, R::Invoice, R::Prescriber,
                                    R::Stock, R::StoragePlace, R::StorageType, R::StorageLocation,
                                    R::PurchaseObservation, R::Equipment, R::ReservedEquipment,
                                    R::ReservedNumber1, R::ReservedNumber2, R::ReservedText1,
                                    R::ReservedText2, R::ReservedText3, R::ReservedText4,
                                    R::FamilyLetter)
                    .tile(R::Length));

    // The filler is zero bytes here, so fields that are only partly filled are compared by their
    // start. Stock and FamilyLetter are planted at full width and compared whole.
    QByteArray slot(1929, '\0');
    slot.replace(13, 9, "Ammonitre");
    slot.replace(53, 4, "Yara");
    slot.replace(93, 8, "Granul\xE9");
    slot.replace(206, 2, "12"); // iron, last of the twelve contents
    // Index 5 of the percentages. They are an array of their own after the elements, so this
    // offset also depends on the size of the whole elements array.
    slot.replace(516, 3, "0.5");
    // Ten bytes, one less than the stock of a seed. The leading blanks have to survive the read.
    slot.replace(1177, 10, "  1500.25 ");
    slot.replace(1851, 2, "E ");
    const storage::Record record = readSecondSlot(u"Propos/K7Engrais.fic", slot);
    EXPECT_TRUE(record.get(R::TradeName).startsWith(u"Ammonitre"));
    EXPECT_TRUE(record.get(R::Formulation).startsWith(u"Granulé"));
    EXPECT_TRUE(record.get(R::Content[11]).startsWith(u"12"));
    EXPECT_TRUE(record.get(R::CompositionPercents[5]).startsWith(u"0.5"));
    EXPECT_EQ(record.get(R::Stock), u"  1500.25 ");
    EXPECT_EQ(record.get(R::FamilyLetter), u"E ");
}

TEST_F(ProductRecordsTest, ManureProductRecord)
{
    using R = ManureProductRecord;
    EXPECT_TRUE(storage::FieldSpans(R::RecordNumberText, R::UpdateDate, R::ProductName, R::Maker,
                                    R::SurfaceType, R::AuthorisationNumber, R::AuthorisationType,
                                    R::Content, R::Ph, R::DryMatter, R::PeriodType,
                                    R::CompositionElement, R::CompositionPercent, R::Acidification,
                                    R::SpreadingPeriods, R::Note, R::Observation, R::Unit,
                                    R::NEquivalence, R::SpareCoefficient, R::NEquivalenceOther,
                                    R::QuantityPerAnimal, R::LivestockUnitCoefficient,
                                    R::Reserved1102, R::UnitPrice, R::UnitContent, R::PackageCount,
                                    R::TotalQuantity, R::UnitShort, R::AnalysisDate, R::Laboratory,
                                    R::Invoice, R::Prescriber, R::Stock, R::StoragePlace,
                                    R::StorageType, R::StorageLocation, R::SupplierObservation,
                                    R::Equipment, R::ReservedEquipment, R::ReservedNumber1,
                                    R::ReservedNumber2, R::ReservedText1, R::ReservedText2,
                                    R::ReservedText3, R::ReservedText4, R::SpeciesLetter)
                    .tile(R::Length));

    QByteArray slot(1947, '\0');
    // The record number is a text of three characters here, not the two-byte integer of a seed, so
    // the date starts at 3 and the name at 3 + 10 = 13.
    slot.replace(3, 10, "11/04/2025");
    slot.replace(13, 6, "Fumier");
    slot.replace(53, 6, "Ferme ");
    slot.replace(1087, 4, "0.25");
    slot.replace(1251, 10, "12.5      ");
    slot.replace(1925, 2, "B ");
    const storage::Record record = readSecondSlot(u"Propos/K7AmendBov.fic", slot);
    EXPECT_EQ(record.get(R::UpdateDate), u"11/04/2025");
    EXPECT_TRUE(record.get(R::ProductName).startsWith(u"Fumier"));
    EXPECT_TRUE(record.get(R::Maker).startsWith(u"Ferme "));
    EXPECT_TRUE(record.get(R::NEquivalenceOther).startsWith(u"0.25"));
    EXPECT_EQ(record.get(R::Stock), u"12.5      ");
    EXPECT_EQ(record.get(R::SpeciesLetter), u"B ");
    // Nothing is planted in these two arrays. The offset of a late entry depends on both the start
    // and the step of its array, so one comparison covers the two.
    EXPECT_EQ(R::SpreadingPeriods[6].offset, 705);
    EXPECT_EQ(R::NEquivalence[5].offset, 1072);
}

TEST_F(ProductRecordsTest, PhytoProductRecord)
{
    using R = PhytoProductRecord;
    // A use is a small layout of its own, built from a base offset. With base 0 it can be tiled
    // alone, before its ten copies are tiled as part of the product.
    EXPECT_TRUE(storage::FieldSpans(AuthorisedUse::at(0)).tile(AuthorisedUse::Length));
    EXPECT_TRUE(storage::FieldSpans(R::RecordNoText, R::UpdateDate, R::ProductName, R::UnitPrice,
                                    R::DosePerHa, R::SprayVolume, R::CostPerHa, R::DoseUnit,
                                    R::PurchaseDate, R::Supplier, R::InvoiceRef, R::Stock,
                                    R::StorageType, R::StorageName, R::StorageLocation,
                                    R::Observation, R::AuthorisationNo, R::Maker, R::Formulation,
                                    R::Toxicity, R::RiskPhrases, R::BeeFlag, R::SpareInt,
                                    R::SubstanceNames, R::SubstanceQuantities, R::SubstanceUnits,
                                    R::Targets, R::Uses, R::PackageContent, R::PackageCount,
                                    R::Prescriber, R::Equipment, R::SpareTexts, R::SpareNumber1,
                                    R::SpareNumber2, R::SpareText1, R::SpareText2, R::SpareText3,
                                    R::SpareText4, R::FamilyLetter)
                    .tile(R::Length));

    // The zero filler matters for the integers below: only their low byte is set, and the bytes
    // above it must be zero for them to read as 1, 7 and 4.
    QByteArray slot(3041, '\0');
    slot.replace(13, 7, "Roundup");
    slot.replace(173, 5, "3.000");
    slot.replace(355, 8, "Monsanto");
    slot[545] = 1;                       // bee flag
    slot.replace(1551, 4, "Bl\xE9 ");    // crop of use 2 (1449 + 102)
    // A little-endian float: 0x3FC00000 is 1.5. The length 4 has to be given, because the literal
    // begins with zero bytes and would otherwise end at once.
    slot.replace(1591, 4, "\x00\x00\xC0\x3F", 4); // its dose, 1.5
    slot[1607] = 7;                      // its DAR, 7 days
    // 0x41200000 is 10. The offset is the end of the ten uses, 1449 + 10 * 102 = 2469, and the
    // count follows four bytes later.
    slot.replace(2469, 4, "\x00\x00\x20\x41", 4); // package content, 10
    slot[2473] = 4;                      // package count
    slot.replace(3019, 2, "H ");
    const storage::Record record = readSecondSlot(u"Propos/K7PhytosHerbicides.fic", slot);
    EXPECT_TRUE(record.get(R::ProductName).startsWith(u"Roundup"));
    EXPECT_TRUE(record.get(R::Stock).startsWith(u"3.000"));
    EXPECT_TRUE(record.get(R::Maker).startsWith(u"Monsanto"));
    EXPECT_EQ(record.get(R::BeeFlag), 1);
    EXPECT_EQ(record.get(R::Uses[1].Crop).left(4), u"Blé ");
    // 1.5 and 10 are exact as floats, so plain equality will do.
    EXPECT_EQ(record.get(R::Uses[1].Dose), 1.5f);
    EXPECT_EQ(record.get(R::Uses[1].Dar), 7);
    // Use 10 starts at 1449 + 9 * 102 = 2367 and its stage 62 bytes further on. An error in the
    // step would count nine times here.
    EXPECT_EQ(R::Uses[9].Stage.offset, 2429);
    EXPECT_EQ(record.get(R::PackageContent), 10.0f);
    EXPECT_EQ(record.get(R::PackageCount), 4);
    EXPECT_EQ(record.get(R::FamilyLetter), u"H ");
}
