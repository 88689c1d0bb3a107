/*
 * Checks the conversion of the old input catalogues, read from Apports, into the catalogues kept
 * in Propos. Each import test builds fixed-length old records byte by byte, with a list of quoted
 * names and numbers beside them. It then passes the result of readOldCatalogues to writeCatalogues
 * inside storage::save and compares the new files field by field; the refusal test stops after
 * reading. Phytosanitary products, fertilisers, manures and complements keep their old numbers,
 * while seeds and charge types are numbered anew without the deleted ones.
 */
#include "app/ProcessState.h"
#include "catalogues/ChargeCatalogue.h"
#include "catalogues/ChargeRecord.h"
#include "catalogues/ComplementCatalogue.h"
#include "catalogues/ComplementRecord.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/SeedCatalogue.h"
#include "catalogues/SeedRecord.h"
#include "exchange/CatalogueImport.h"
#include "exchange/OldInputRecords.h"
#include "exchange/OldPhytoProductRecord.h"
#include "platform/Collation.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "support/ProgramFolderTest.h"
#include "support/SlotBytes.h"

using catalogues::PhytoProductRecord;
using exchange::OldPhytoProductRecord;

namespace {

// A blank slot with a few fields set. Name, price, stock and observation carry stray spaces, so
// the tests can see them trimmed. The observation is two spaces and 38 letters, which fills its 40
// bytes exactly.
QByteArray oldProductSlot(const QByteArray &name)
{
    QByteArray slot(OldPhytoProductRecord::Length, ' ');
    slotbytes::putText(slot, 3, 40, "  " + name);
    slotbytes::putText(slot, 43, 11, " 12.5");
    slotbytes::putText(slot, 82, 10, "01/02/2003");
    slotbytes::putText(slot, 152, 10, " 7 ");
    slotbytes::putText(slot, 222, 40, "  " + QByteArray(38, 'o'));
    return slot;
}

} // namespace

// The fields, reserved ones included, must follow one another from byte 0 to Length with no gap or
// overlap. A wrong offset or width would shift what the import reads, without any error to show
// for it.
TEST(OldPhytoProductRecordTest, FieldsTileTheSlot)
{
    using O = OldPhytoProductRecord;
    EXPECT_TRUE(storage::FieldSpans(O::Reserved0, O::ProductName, O::UnitPrice, O::DosePerHa, O::CostPerHa,
                                    O::DoseUnit, O::PurchaseDate, O::Supplier, O::InvoiceRef, O::Stock,
                                    O::StorageType, O::StorageName, O::StorageLocation, O::Observation)
                    .tile(O::Length));
}

class CatalogueImportTest : public ProgramFolderTest {
protected:
    // Only the destination folder is prepared. A test supplies old files just for the catalogues
    // it is about, and the import has to accept that the others have none.
    CatalogueImportTest() { makeFolder(u"Propos"); }
};

TEST_F(CatalogueImportTest, PhytoListsAreCopiedAsReadAndRecordsConvertedUpToTheHighestNumber)
{
    // The pairs are out of order and one number is quoted, to show that the list is copied as it
    // stands, neither sorted nor rewritten.
    writeBytes(u"Apports/ListeHerbicides.fic", "\"Alpha\",1\r\n\"Gamma\",\"3\"\r\n\"Beta\",2\r\n");
    writeBytes(u"Apports/Herbicides.fic", oldProductSlot("Alpha") + oldProductSlot("Beta") + oldProductSlot("Gamma"));
    // Pair 3 points beyond the two records, so it is dropped and the highest number left is 1.
    // Only the first record is then converted: Deux, which no pair names, lies above that number.
    writeBytes(u"Apports/ListeDivers.fic", "\"Un\",1\r\n\"Trois\",3\r\n");
    writeBytes(u"Apports/Divers.fic", oldProductSlot("Un") + oldProductSlot("Deux"));
    // A new catalogue with no old files to match: its list is emptied while its records stay
    // untouched.
    writeBytes(u"Propos/K7PhytosInsecticides.fic", QByteArray(3 * 3041, 'x'));
    writeBytes(u"Propos/K7ListePhytosInsecticides.fic", "\"Ancien\",\"001\"\r\n");

    const exchange::CatalogueImports imports = exchange::readOldCatalogues(exchange::numberedCatalogues());
    ASSERT_FALSE(imports.refused);
    ASSERT_TRUE(storage::save([&] { return exchange::writeCatalogues(imports); }));

    EXPECT_EQ(readBytes(u"Propos/K7ListePhytosHerbicides.fic"), "\"Alpha\",1\r\n\"Gamma\",\"3\"\r\n\"Beta\",2\r\n");
    EXPECT_EQ(readBytes(u"Propos/K7PhytosHerbicides.fic").size(), 3 * 3041);
    EXPECT_EQ(readBytes(u"Propos/K7ListePhytosDivers.fic"), "\"Un\",1\r\n"); // pair 3 beyond the 2-slot file
    EXPECT_EQ(readBytes(u"Propos/K7PhytosDivers.fic").size(), 3041);
    EXPECT_EQ(readBytes(u"Propos/K7ListePhytosInsecticides.fic"), "");
    EXPECT_EQ(readBytes(u"Propos/K7PhytosInsecticides.fic"), QByteArray(3 * 3041, 'x')); // not emptied

    // Records are counted from 1 and keep their place: Gamma is second in the list but numbered 3,
    // so it is read from slot 3.
    const storage::Record gamma =
        storage::RecordFile(u"Propos/K7PhytosHerbicides.fic", PhytoProductRecord::SlotLength).read(3);
    // Text is trimmed, then padded to the width of the new field: two leading spaces go from the
    // name, and the observation of 38 letters is filled out to 100.
    EXPECT_EQ(gamma.get(PhytoProductRecord::ProductName), QStringLiteral("Gamma").leftJustified(40));
    EXPECT_EQ(gamma.get(PhytoProductRecord::UnitPrice), QStringLiteral("12.5").leftJustified(11));
    EXPECT_EQ(gamma.get(PhytoProductRecord::Stock), QStringLiteral("7").leftJustified(10));
    EXPECT_EQ(gamma.get(PhytoProductRecord::Observation), QString(38, u'o').leftJustified(100));
    // The record's own number and its family letter are left blank, although the number is known
    // from its position.
    EXPECT_EQ(gamma.get(PhytoProductRecord::RecordNoText), "   ");
    EXPECT_EQ(gamma.get(PhytoProductRecord::FamilyLetter), "  ");
    // Parts that the import does not fill hold zero bytes, not spaces. The last check covers the
    // end of the slot: 20 bytes from 3021 up to 3041.
    const QByteArray bytes = gamma.bytes();
    EXPECT_EQ(bytes.mid(3, 10), QByteArray(10, '\0'));
    EXPECT_EQ(bytes.mid(75, 11), QByteArray(11, '\0'));
    EXPECT_EQ(bytes.mid(949, 100), QByteArray(100, '\0'));
    EXPECT_EQ(bytes.mid(3021), QByteArray(20, '\0'));
    // An unused entry has a dose of zero and a crop made of spaces, so text fields that are set to
    // nothing differ from the zero bytes above.
    EXPECT_EQ(gamma.get(PhytoProductRecord::Uses[0].Dose), 0.0f);
    EXPECT_EQ(gamma.get(PhytoProductRecord::Uses[0].Crop), QString(40, u' '));
}

// The same rule for the old fertiliser and manure records: the fields cover the slot from end to
// end, in the order given.
TEST(OldInputRecordsTest, FieldsTileTheSlots)
{
    using F = exchange::OldFertiliserProductRecord;
    EXPECT_TRUE(storage::FieldSpans(F::Reserved0, F::TradeName, F::UnitPrice, F::Content, F::PurchaseDate,
                                    F::Supplier, F::Invoice, F::Stock, F::StoragePlace, F::StorageType,
                                    F::StorageLocation, F::Observation)
                    .tile(F::Length));
    using M = exchange::OldManureProductRecord;
    EXPECT_TRUE(storage::FieldSpans(M::Reserved0, M::ProductName, M::UnitCode, M::Content, M::NEquivalence,
                                    M::FurtherCoefficient, M::QuantityPerAnimal, M::LivestockUnitCoefficient,
                                    M::Observation, M::Stock, M::Reserved163)
                    .tile(M::Length));
}

TEST_F(CatalogueImportTest, FertilisersAndManuresCarryTheirNumberTextUnitAndLetter)
{
    // The old records have no update date, so the import stamps them with the working date; it is
    // fixed here to make the result predictable.
    app::state().WorkingDate = QStringLiteral("17/12/2026");
    QByteArray fertiliser(exchange::OldFertiliserProductRecord::Length, ' ');
    slotbytes::putText(fertiliser, 3, 40, "Ammonitrate");
    slotbytes::putText(fertiliser, 50, 5, " 33.5");
    QByteArray fertilisers;
    // 105 identical records, enough to reach numbers of three digits, which do not fit the number
    // text checked below.
    for (int i = 0; i < 105; ++i)
        fertilisers += fertiliser;
    writeBytes(u"Apports/ListeEngrais.fic", "\"Ammonitrate\",7\r\n\"Autre\",105\r\n\"Cent\",100\r\n");
    writeBytes(u"Apports/Engrais.fic", fertilisers);

    QByteArray manures;
    // Unit codes 1, 0 and 2: only 1 gives tonnes, the two others both give M3.
    for (const qint16 unit : {1, 0, 2}) {
        QByteArray manure(exchange::OldManureProductRecord::Length, ' ');
        slotbytes::putText(manure, 3, 40, "Fumier");
        slotbytes::putInt(manure, 43, unit);
        slotbytes::putText(manure, 60, 5, "0.1");
        // This value lies 40 bytes after the first coefficient and ends up in NEquivalenceOther,
        // apart from the numbered ones.
        slotbytes::putText(manure, 100, 5, "0.9");
        manures += manure;
    }
    writeBytes(u"Apports/ListeAmendOrgAutAnim.fic", "\"Fumier\",1\r\n\"Lisier\",2\r\n\"Compost\",3\r\n");
    writeBytes(u"Apports/AmendOrgAutAnim.fic", manures);

    ASSERT_TRUE(storage::save(
        [] { return exchange::writeCatalogues(exchange::readOldCatalogues(exchange::numberedCatalogues())); }));

    using F = catalogues::FertiliserProductRecord;
    const storage::RecordFile fertiliserFile(u"Propos/K7Engrais.fic", F::SlotLength);
    EXPECT_EQ(fertiliserFile.slotCount(), 105);
    // The text is a space and then the number, cut to three characters: 7 gives " 7 ", while 100
    // and 105 both give " 10". It cannot serve to identify a record from 100 upwards; the slot's
    // position does that.
    EXPECT_EQ(fertiliserFile.read(7).get(F::ProductNoText), " 7 ");
    EXPECT_EQ(fertiliserFile.read(100).get(F::ProductNoText), " 10");
    EXPECT_EQ(fertiliserFile.read(105).get(F::ProductNoText), " 10");
    const storage::Record seventh = fertiliserFile.read(7);
    EXPECT_EQ(seventh.get(F::UpdateDate), "17/12/2026");
    // The content keeps its leading space, unlike the trimmed texts of the phytosanitary products.
    EXPECT_EQ(seventh.get(F::Content[0]), " 33.5");
    // Composition entries without a counterpart in the old record get a written zero for the
    // percentage and spaces for the element.
    EXPECT_EQ(seventh.get(F::CompositionPercents[5]), "0    ");
    EXPECT_EQ(seventh.get(F::CompositionElements[0]), QString(40, u' '));
    // The slot is longer than its fields, and the remainder is filled with zero bytes.
    EXPECT_EQ(seventh.bytes().mid(F::Length), QByteArray(F::SlotLength - F::Length, '\0'));
    EXPECT_EQ(readBytes(u"Propos/K7ListeEngr.fic"), "\"Ammonitrate\",7\r\n\"Autre\",105\r\n\"Cent\",100\r\n");

    using M = catalogues::ManureProductRecord;
    const storage::RecordFile manureFile(u"Propos/K7AmendAutAnim.fic", M::SlotLength);
    EXPECT_EQ(manureFile.read(1).get(M::Unit), "T       ");
    EXPECT_EQ(manureFile.read(2).get(M::Unit), "M3      ");
    EXPECT_EQ(manureFile.read(3).get(M::Unit), "M3      ");
    // The species letter comes from the catalogue being imported, as the old record has no such
    // field.
    EXPECT_EQ(manureFile.read(1).get(M::SpeciesLetter), "A ");
    EXPECT_EQ(manureFile.read(1).get(M::NEquivalence[0]), "0.1  ");
    EXPECT_EQ(manureFile.read(1).get(M::NEquivalenceOther), "0.9  ");
    EXPECT_EQ(manureFile.read(1).bytes().mid(3, 10), QByteArray(10, '\0'));
    EXPECT_EQ(manureFile.read(1).bytes().at(1102), '\0');
}

TEST_F(CatalogueImportTest, ComplementsConvertUpToTheHighestNumberListed)
{
    using O = exchange::OldComplementRecord;
    EXPECT_TRUE(storage::FieldSpans(O::Reserved0, O::Title, O::Origin, O::AmountPerUnit, O::AmountPerHectare,
                                    O::Observation)
                    .tile(O::Length));
    // Four records of which the list names 1, 2 and 4. The highest number decides how far the
    // import goes, so Balles, the third, is converted although no pair names it.
    QByteArray complements;
    for (const char *title : {"Paille", "Menue paille", "Balles", "Son"}) {
        QByteArray slot(O::Length, ' ');
        slotbytes::putText(slot, 3, 40, title);
        slotbytes::putText(slot, 83, 11, " 12,5");
        complements += slot;
    }
    writeBytes(u"Apports/ListeCompl.fic", "\"Paille\",1\r\n\"Menue paille\",2\r\n\"Son\",4\r\n");
    writeBytes(u"Apports/Compl.fic", complements);

    ASSERT_TRUE(storage::save(
        [] { return exchange::writeCatalogues(exchange::readOldCatalogues(exchange::numberedCatalogues())); }));

    using C = catalogues::ComplementRecord;
    const storage::RecordFile file(u"Propos/K7Compl.fic", C::SlotLength);
    EXPECT_EQ(file.slotCount(), 4);
    // The new record carries its number as an integer, equal to its slot, since the old numbering
    // is kept.
    EXPECT_EQ(file.read(4).get(C::RecordNo), 4);
    EXPECT_EQ(file.read(4).trimmed(C::Title), "Son");
    EXPECT_EQ(file.read(3).trimmed(C::Title), "Balles");
    // The amount is copied as text, with its leading space and decimal comma, and only padded to
    // 11 characters. It is not read as a number.
    EXPECT_EQ(file.read(1).get(C::AmountPerUnit), " 12,5      ");
    EXPECT_EQ(readBytes(u"Propos/K7ListeCompl.fic"), "\"Paille\",1\r\n\"Menue paille\",2\r\n\"Son\",4\r\n");
}

TEST_F(CatalogueImportTest, ChargeTypesDropDeletedOnesAndAreNumberedAnew)
{
    using O = exchange::OldChargeTypeRecord;
    EXPECT_TRUE(storage::FieldSpans(O::Reserved0, O::Title, O::CostPerHectare, O::Observation).tile(O::Length));
    app::state().WorkingDate = QStringLiteral("17/12/2026");
    QByteArray types;
    // A title of asterisks marks a deleted type. The list does not name its number, 2, either.
    for (const char *title : {"Assurance grêle", "**********", "Fioul"}) {
        QByteArray slot(O::SlotLength, 'z'); // the tail of the slot is not read
        // The old files hold one byte per character, so the two UTF-8 bytes of ê are replaced by
        // its Latin-1 code. The import turns it back into the right letter, as the name check
        // shows.
        slotbytes::putText(slot, 3, 40, QByteArray(title).replace("ê", "\xEA"));
        slotbytes::putText(slot, 43, 11, "  45.5");
        slotbytes::putText(slot, 54, 40, "observation");
        types += slot;
    }
    // The file ends where the last record's fields end, without the rest of the slot. That record
    // must still be read in full and not taken for a truncated one.
    types.chop(O::SlotLength - O::Length); // the last record leaves its slot short
    writeBytes(u"Apports/ListeStructure.fic", "\"Assurance grêle\",1\r\n\"Fioul\",3\r\n");
    writeBytes(u"Apports/Structure.fic", types);
    // An existing catalogue longer than the new one, to show that the import replaces it: two
    // records remain, with nothing left from the 3185 bytes before.
    writeBytes(u"Propos/K7ChargesDiv.fic", QByteArray(5 * 637, 'c'));

    ASSERT_TRUE(storage::save(
        [] { return exchange::writeCatalogues(exchange::readOldCatalogues(exchange::numberedCatalogues())); }));

    using C = catalogues::ChargeRecord;
    const storage::RecordFile file(u"Propos/K7ChargesDiv.fic", C::SlotLength);
    EXPECT_EQ(file.slotCount(), 2);
    // This catalogue's list is just the number of its records, not pairs of names and numbers.
    EXPECT_EQ(readBytes(u"Propos/K7ListeChargesDiv.fic"), "2\r\n");
    EXPECT_EQ(file.read(1).trimmed(C::Name), QStringLiteral("Assurance grêle"));
    // Fioul was number 3 and becomes 2, closing the gap left by the deleted type.
    EXPECT_EQ(file.read(2).get(C::SlotNo), 2);
    EXPECT_EQ(file.read(2).trimmed(C::Name), "Fioul");
    // Set by the import for want of an old field: the old record has a title, a cost and an
    // observation, but no type.
    EXPECT_EQ(file.read(2).trimmed(C::Type), "Divers autres");
    EXPECT_EQ(file.read(2).get(C::CostPerHectare), "  45.5     ");
    EXPECT_EQ(file.read(2).get(C::UpdateDate), "17/12/2026");
}

TEST_F(CatalogueImportTest, SeedsAreNumberedAnewAndJoinedWithTheirCropNeeds)
{
    using O = exchange::OldSeedRecord;
    using N = exchange::OldCropNeedsRecord;
    // Both old layouts are checked, because a seed is put together from two files: its own record
    // and the needs of its crop.
    EXPECT_TRUE(storage::FieldSpans(O::RecordNoText, O::Family, O::Crop, O::Variety, O::UnitPrice, O::QuantityPerHa,
                                    O::DensityPerHa, O::DensityPerM2, O::DensityPerMetre, O::Reserved178,
                                    O::Reserved189, O::PurchaseDate, O::Supplier, O::Invoice)
                    .tile(O::Length));
    EXPECT_TRUE(storage::FieldSpans(N::Reserved0, N::Family, N::Crop, N::Needs, N::Observation,
                                    N::BuriedResidueExports)
                    .tile(N::Length));
    QByteArray seeds;
    // The middle seed is deleted, marked by asterisks in its family while its crop still reads
    // Blé. It must not take a new number.
    for (const auto &[family, crop] : {std::pair{"Céréales", "Blé"}, {"**********", "Blé"}, {"Céréales", "Orge"}}) {
        QByteArray slot(O::Length, ' ');
        // The number is worked out before the slot is appended: the first pass has 0 bytes and
        // gives 1, the next has one slot and gives 2.
        slotbytes::putText(slot, 0, 3, QByteArray::number(seeds.size() / O::Length + 1));
        slotbytes::putText(slot, 3, 40, QString::fromUtf8(family).toLatin1());
        slotbytes::putText(slot, 43, 40, QString::fromUtf8(crop).toLatin1());
        slotbytes::putText(slot, 134, 11, "180");
        seeds += slot;
    }
    // The needs of one crop only, Orge, in the family that it shares with Blé. Need number n lies
    // at byte 83 + 5n, so sulphur at 103 is number 4 and magnesium at 108 is number 5.
    QByteArray needs(N::Length, ' ');
    slotbytes::putText(needs, 3, 40, QString::fromUtf8("Céréales").toLatin1());
    slotbytes::putText(needs, 43, 40, "Orge");
    slotbytes::putText(needs, 83, 5, "12,5");
    slotbytes::putText(needs, 88, 5, "");
    slotbytes::putText(needs, 93, 5, "1234");
    slotbytes::putText(needs, 103, 5, "0.4"); // sulphur
    slotbytes::putText(needs, 108, 5, "0.7"); // magnesium
    slotbytes::putText(needs, 183, 5, " 9 ");
    writeBytes(u"Apports/ListeSemis.fic", "\"Blé\",1\r\n\"Orge\",3\r\n");
    writeBytes(u"Apports/Semis.fic", seeds);
    writeBytes(u"Apports/BesoinsCultures.fic", needs);
    writeBytes(u"Apports/CourBesoinsCultures.fic", "1\r\n");

    const exchange::CatalogueImports imports = exchange::readOldCatalogues(exchange::numberedCatalogues());
    ASSERT_TRUE(storage::save([&] { return exchange::writeCatalogues(imports); }));
    const auto seedCatalogue = std::find_if(imports.catalogues.begin(), imports.catalogues.end(), [](const auto &c) {
        return c.description->newRecords == u"Propos/K7Sem.fic";
    });
    ASSERT_NE(seedCatalogue, imports.catalogues.end());
    // Old seed 1 stays 1 and old seed 3 becomes 2; the deleted 2 has no entry, so a lookup must be
    // ready to find nothing for it.
    EXPECT_EQ(seedCatalogue->newNumbers, (QHash<int, int>{{1, 1}, {3, 2}})); // what sowings follow

    using S = catalogues::SeedRecord;
    const storage::RecordFile file(u"Propos/K7Sem.fic", S::SlotLength);
    EXPECT_EQ(file.slotCount(), 2);
    EXPECT_EQ(readBytes(u"Propos/K7ListeSem.fic"), "2\r\n");
    EXPECT_EQ(file.read(1).trimmed(S::Crop), QStringLiteral("Blé"));
    // Without a needs record the fields are blank, not zero. Blé is in the same family as Orge, so
    // sharing the family is not enough to receive its needs.
    EXPECT_EQ(file.read(1).get(S::CropNeeds[0]), QString(6, u' ')); // no needs for Blé
    const storage::Record barley = file.read(2);
    EXPECT_EQ(barley.trimmed(S::Crop), "Orge");
    EXPECT_EQ(barley.get(S::KindLetter), "S ");
    EXPECT_EQ(barley.trimmed(S::QuantityPerHa), "180");
    // The needs are read as numbers and written with two decimals. Reading stops at the comma, so
    // "12,5" gives 12.00, and an empty need gives 0.00.
    EXPECT_EQ(barley.get(S::CropNeeds[0]), "12.00 ");
    EXPECT_EQ(barley.get(S::CropNeeds[1]), "0.00  ");
    EXPECT_EQ(barley.get(S::CropNeeds[2]), "1234.0"); // "1234.00" cut to the field
    // Sulphur and magnesium change places: the old order has 0.4 then 0.7, the new one 0.70 then
    // 0.40. Copying by index would swap the two needs.
    EXPECT_EQ(barley.get(S::CropNeeds[4]), "0.70  "); // magnesium first
    EXPECT_EQ(barley.get(S::CropNeeds[5]), "0.40  ");
    // The residue exports are only trimmed and padded: " 9 " becomes "9" and not "9.00".
    EXPECT_EQ(barley.get(S::BuriedResidueExports[0]), "9     ");
}

// An old list's pair that names no record, whatever its number, is left as
// it is; a seed whose own number text no 16-bit field holds refuses the
// import, naming its record.
TEST_F(CatalogueImportTest, ANumberPastItsFieldsRangeIsLeftOrRefusedNamingItsRecord)
{
    using O = exchange::OldSeedRecord;
    // The second pair's number is -1 followed by 300 zeros, far below what an integer type holds.
    // It must neither overflow into a valid number nor stop the import.
    writeBytes(u"Apports/ListeHerbicides.fic", "\"Alpha\",1\r\n\"Moins\",-1" + QByteArray(300, '0') + "\r\n");
    writeBytes(u"Apports/Herbicides.fic", oldProductSlot("Alpha"));
    QByteArray seed(O::Length, ' ');
    // "9E9" fits the three characters of the number text but reads as 9,000,000,000, while a
    // signed 16-bit field ends at 32767.
    slotbytes::putText(seed, 0, 3, "9E9");
    writeBytes(u"Apports/ListeSemis.fic", "\"Blé\",1\r\n");
    writeBytes(u"Apports/Semis.fic", seed);

    const exchange::CatalogueImports imports = exchange::readOldCatalogues(exchange::numberedCatalogues());
    // One record remains to convert for the herbicides, so the absurd pair did not count towards
    // the highest number. The refusal below concerns another catalogue and is known from the
    // reading alone, before anything is written.
    EXPECT_EQ(imports.catalogues.front().oldRecords, 1);
    EXPECT_EQ(exchange::refusalText(imports.refused), "Nombre hors limites dans Apports/Semis.fic, enregistrement 1");
}

// The seeds, charge types and complements have nothing to import when their
// old list names no record: a list without pairs, the empty-list line 0,0,
// or pairs all numbered 0 (a number that does not read as one reads as 0).
// The catalogues then stay byte for byte as their screens wrote them; only
// the complements' list is copied, as read.
TEST_F(CatalogueImportTest, ACatalogueWhoseOldListNamesNoRecordStaysAsItWas)
{
    app::state().WorkingDate = QStringLiteral("17/12/2026");
    const catalogues::SortsBefore sortsBefore = [](QStringView a, QStringView b) {
        return platform::windowsCollate(a, b) < 0;
    };
    // The three catalogues are filled through their own classes, so the bytes to preserve are
    // those that the program itself writes and not an imitation.
    catalogues::SeedCatalogue seeds(sortsBefore);
    seeds.loadList();
    seeds.resetCard();
    seeds.card().TextSem[0] = QStringLiteral("Céréales");
    seeds.card().TextSem[1] = QStringLiteral("Blé tendre");
    ASSERT_EQ(seeds.save(app::state().WorkingDate), catalogues::SeedSave::Saved);
    catalogues::ChargeCatalogue charges(sortsBefore);
    charges.chooseType(QStringLiteral("Assurances"));
    charges.card().name = QStringLiteral("Grêle");
    charges.card().cost = QStringLiteral("12");
    ASSERT_EQ(charges.save(app::state().WorkingDate), catalogues::ChargeSave::Saved);
    catalogues::ComplementCatalogue complements(sortsBefore);
    complements.open();
    complements.card().ComplText[0] = QStringLiteral("Paille");
    complements.card().TextNb = {QStringLiteral("1.5"), QString()};
    ASSERT_EQ(complements.save(), catalogues::ComplementSave::Saved);
    // The complements' list is absent from these files because it is the one that the import does
    // replace; it is checked on its own at the end of each pass.
    const QStringView kept[] = {u"Propos/K7Sem.fic",        u"Propos/K7ListeSem.fic",
                                u"Propos/K7ChargesDiv.fic", u"Propos/K7ListeChargesDiv.fic",
                                u"Propos/K7Compl.fic"};
    std::map<QString, QByteArray> before;
    for (const QStringView file : kept)
        before[file.toString()] = readBytes(file);
    // Makes sure that each catalogue really holds one record. Otherwise the comparisons below
    // could succeed on empty files.
    ASSERT_EQ(before[u"Propos/K7Sem.fic"_qs].size(), catalogues::SeedRecord::SlotLength);
    ASSERT_EQ(before[u"Propos/K7ListeSem.fic"_qs], "1\r\n");
    ASSERT_EQ(before[u"Propos/K7ChargesDiv.fic"_qs].size(), catalogues::ChargeRecord::SlotLength);
    ASSERT_EQ(before[u"Propos/K7Compl.fic"_qs].size(), catalogues::ComplementRecord::SlotLength);
    // Old records a list that named them would import.
    writeBytes(u"Apports/Semis.fic", QByteArray(exchange::OldSeedRecord::Length, 's'));
    // With these records present, a catalogue that stays unchanged does so because of its list,
    // not for lack of old data.
    writeBytes(u"Apports/Structure.fic", QByteArray(exchange::OldChargeTypeRecord::SlotLength, 't'));
    writeBytes(u"Apports/Compl.fic", QByteArray(exchange::OldComplementRecord::Length, 'c'));

    for (const QByteArray &list : {QByteArray(), QByteArray("0,0\r\n"), QByteArray("\"A\",\"0\"\r\n\"B\",\"x\"\r\n")}) {
        for (const QStringView old : {u"Apports/ListeSemis.fic", u"Apports/ListeStructure.fic", u"Apports/ListeCompl.fic"})
            writeBytes(old, list);
        ASSERT_TRUE(storage::save(
            [] { return exchange::writeCatalogues(exchange::readOldCatalogues(exchange::numberedCatalogues())); }));
        // The passes follow one another without putting the files back, and each compares with the
        // bytes saved before the first, so a change made by one list would show up in the later
        // passes too.
        for (const QStringView file : kept)
            EXPECT_EQ(readBytes(file), before[file.toString()]) << file.toString().toStdString() << " " << list.toStdString();
        EXPECT_EQ(readBytes(u"Propos/K7ListeCompl.fic"), list.isEmpty() ? "" : list);
    }
}
