/*
 * Checks the import of the old version's operations into the new record files. A test writes old
 * slots and their count file under Fichiers, readOld turns them into OperationImports, and
 * importAndWrite also saves these under Enreg, where a kept operation gives a record and a journal
 * entry that point at each other by number. Journal numbers go on from the count in
 * K7CourJournal.fic, while the record files start afresh. The crop states and seed links are
 * fixed, and what they lack decides which old slots are left out or lose their link.
 */
#include "OldFarmFixture.h"
#include "exchange/OldOperationRecords.h"
#include "exchange/OperationImport.h"
#include "records/InterventionRecord.h"
#include "records/FertilisationRecord.h"
#include "records/HarvestRecord.h"
#include "records/JournalEntry.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "support/ProgramFolderTest.h"
#include "support/SlotBytes.h"
#include "support/WriteFaultSweep.h"

using exchange::CropStateImport;
using records::JournalEntry;

namespace {

// Crop states 1 and 3 imported, 2 not.
CropStateImport importedStates()
{
    // An entry gives the old number, the new parcel key, the crop padded to its 40-character
    // field, the campaign and the area in hectares. That area stands in where an operation's own
    // figures give none, so the 19.80 and 4.50 expected below come from here.
    CropStateImport states;
    states.states = {{1, "012_001", QString::fromUtf8("Blé").leftJustified(40), 2005, 19.8},
                     {3, "007_001", QString::fromUtf8("Maïs").leftJustified(40), 2006, 4.5}};
    return states;
}

// The journal entry every import writes, "Inter" its kind.
QByteArray importedEntry(qint16 link, qint16 campaign, const QByteArray &key, const QByteArray &kind)
{
    // Bytes not set here stay spaces, and the caller adds what depends on the operation, such as
    // the title at 143 and the area at 303. The link is the record's number in its own file.
    QByteArray want(418, ' ');
    slotbytes::putInt(want, 0, link);
    slotbytes::putInt(want, 2, campaign);
    slotbytes::putText(want, 4, 10, "12/03/2005");
    slotbytes::putText(want, 14, 7, key);
    slotbytes::putText(want, 21, 40, "Un");
    slotbytes::putText(want, 103, 20, kind);
    slotbytes::putInt(want, 314, 0);
    slotbytes::putInt(want, 316, 0);
    return want;
}

} // namespace

class OperationImportTest : public ProgramFolderTest {
protected:
    void oldFile(QStringView subPath, const std::vector<QByteArray> &records)
    {
        // Slots follow one another without a separator, so each one but the last needs its full
        // length. The count file is not written here: each test adds it with writeBytes.
        QByteArray bytes;
        for (const QByteArray &record : records)
            bytes += record;
        writeBytes(subPath, bytes);
    }
    exchange::OperationImports readOld() const
    {
        // Old seed 3 becomes new seed 2, since the deleted one leaves no gap. The species come
        // from the old journal and are gathered on each call, so a test must write that journal
        // first.
        const exchange::ImportLinks links{{{1, 1}, {3, 2}}, // old seed 2 deleted
                                          exchange::oldFertilisationSpecies()};
        return exchange::readOldOperations(exchange::operationDescriptions(), importedStates(), links);
    }
    exchange::OperationImports importAndWrite()
    {
        const exchange::OperationImports imports = readOld();
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. After a
        // refusal the save is therefore still attempted, and the first failure reported is the one
        // that matters.
        EXPECT_FALSE(imports.refused);
        EXPECT_TRUE(storage::save([&imports] { return exchange::writeOperations(imports); }));
        return imports;
    }
    QByteArray slot(QStringView subPath, int slotLength, int slotNo) const
    {
        // Slots count from 1. Returning raw bytes lets the tests tell zero bytes from spaces.
        return storage::RecordFile(subPath, slotLength).read(slotNo).bytes();
    }
};

TEST(OldOperationRecordTest, FieldsTileTheRecords)
{
    using I = exchange::OldInterventionRecord;
    // The fields, reserved stretches included, must follow one another without gap or overlap up
    // to the record's length. Resizing one means moving those after it, or they read the wrong
    // bytes.
    EXPECT_TRUE(storage::FieldSpans(I::Date, I::CropStateNo, I::ParcelName, I::Title, I::TotalHours,
                                    I::TotalMinutes, I::UnitCost, I::CostPerHa, I::Cost, I::Observation)
                    .tile(I::Length));
    using S = exchange::OldSowingRecord;
    EXPECT_TRUE(storage::FieldSpans(S::SeedNo, S::Date, S::CropStateNo, S::ParcelName, S::Family, S::Crop,
                                    S::Variety, S::UnitPrice, S::QuantityPerHa, S::DensityPerHa, S::DensityPerM2,
                                    S::DensityPerMetre, S::CostPerHa, S::Cost, S::Reserved253, S::Observation,
                                    S::Reserved497)
                    .tile(S::Length));
    using F = exchange::OldFertilisationRecord;
    EXPECT_TRUE(storage::FieldSpans(F::Date, F::CropStateNo, F::ParcelName, F::ProductName, F::UnitPrice,
                                    F::QuantityPerHa, F::Quantity, F::CostPerHa, F::Cost,
                                    storage::TextField{F::UnitsPerHa[0].offset, 60}, F::Observation, F::Reserved444)
                    .tile(F::Length));
    using J = exchange::OldJournalRecord;
    EXPECT_TRUE(storage::FieldSpans(J::Reserved0, J::Date, J::Number, J::ParcelName, J::Kind, J::Designation,
                                    J::RecordNo)
                    .tile(J::Length));
    using H = exchange::OldHarvestRecord;
    // A complement takes 40 + 40 + 11 + 11 = 102 bytes, and goes in as one block.
    const auto c = [](int k) { return storage::TextField{H::Complements[k].Title.offset, 102}; };
    EXPECT_TRUE(storage::FieldSpans(H::Reserved0, H::Date, H::CropStateNo, H::ParcelName, H::Crop, H::YieldPerHa,
                                    H::UnitPrice, H::Area, c(0), c(1), c(2), c(3), H::Observation)
                    .tile(H::Length));
    // The blocks above do not show what is inside a complement, so the last one is opened up: one
    // span covers the bytes before it, and its four fields must end exactly where the observation
    // starts.
    const exchange::OldHarvestComplement &last = H::Complements[3];
    EXPECT_TRUE(storage::FieldSpans(storage::TextField{0, last.Title.offset}, last.Title, last.Origin,
                                    last.AmountPerUnit, last.AmountPerHa)
                    .tile(H::Observation.offset));
    using C = exchange::OldChargeRecord;
    EXPECT_TRUE(storage::FieldSpans(C::Reserved0, C::Date, C::CropStateNo, C::ParcelName, C::Title, C::CostPerHa,
                                    C::Cost, C::Observation)
                    .tile(C::Length));
    using P = exchange::OldPhytoRecord;
    EXPECT_TRUE(storage::FieldSpans(P::Date, P::CropStateNo, P::ParcelName, P::ProductName, P::QuantityPerHa,
                                    P::Reserved104, P::Quantity, P::UnitPrice, P::CostPerHa, P::Cost, P::Observation,
                                    P::Reserved394)
                    .tile(P::Length));
}

TEST_F(OperationImportTest, InterventionsAreNumberedAnewAndLinkedAfterTheJournal)
{
    // Four old slots give two records: the second is deleted and the third belongs to crop state
    // 2, which importedStates lacks. The fourth thus becomes record 2.
    OldIntervention deleted;
    deleted.date = "**********";
    OldIntervention orphan; // of a crop state not imported
    orphan.cropState = "2";
    OldIntervention free;
    free.cropState = "3";
    free.costPerHa = "25";
    // A cost of 0 over 25 per hectare is a known area of 0.00, so the parcel's area must not
    // replace it.
    free.cost = "0";
    free.hours = "";
    free.minutes = "2";
    oldFile(u"Fichiers/Inter.fic", {oldInterventionSlot({}), oldInterventionSlot(deleted),
                                    oldInterventionSlot(orphan), oldInterventionSlot(free)});
    writeBytes(u"Fichiers/CourInter.fic", "4\r\n");
    // The ten journal entries must survive, with new ones starting at 11. The five old record
    // slots must go, although just two are written in their place.
    writeBytes(u"Enreg/K7Journal.fic", QByteArray(10 * 418, 'j'));
    writeBytes(u"Enreg/K7CourJournal.fic", "10\r\n");
    writeBytes(u"Enreg/K7Inter.fic", QByteArray(5 * 707, 'x'));

    const exchange::OperationImports imports = importAndWrite();
    // Two old slots give no record, but one of them is counted as skipped.
    EXPECT_EQ(imports.steps[0].skipped, 1);

    QByteArray record(707, ' ');
    // The record points to journal entry 11, and that entry points back to record 1 further down.
    slotbytes::putInt(record, 0, 11);
    slotbytes::putInt(record, 2, 2005);
    slotbytes::putText(record, 4, 10, "12/03/2005");
    slotbytes::putText(record, 14, 10, "012_001");
    slotbytes::putText(record, 24, 40, "Un");
    slotbytes::putText(record, 64, 40, "Bl\xe9");
    slotbytes::putText(record, 106, 20, "Inter");
    slotbytes::putText(record, 126, 40, "Labour");
    slotbytes::putText(record, 286, 11, "19.80"); // no cost per hectare: the parcel's area
    slotbytes::putInt(record, 297, 0);
    slotbytes::putInt(record, 299, 0);
    slotbytes::putInt(record, 301, 1);
    slotbytes::putInt(record, 303, 30);
    slotbytes::putText(record, 305, 11, "15");
    slotbytes::putText(record, 327, 11, "75");
    // The z sits on the field's last byte, so a cut one character early is noticed.
    slotbytes::putText(record, 453, 150, QByteArray(149, 'o') + "z");
    slotbytes::putInt(record, 603, 0);
    slotbytes::putInt(record, 605, 0);
    EXPECT_EQ(slot(u"Enreg/K7Inter.fic", 707, 1), record);

    QByteArray entry = importedEntry(1, 2005, "012_001", "Inter");
    slotbytes::putText(entry, 143, 40, "Labour");
    slotbytes::putText(entry, 303, 11, "19.80");
    EXPECT_EQ(slot(u"Enreg/K7Journal.fic", 418, 11), entry);

    const QByteArray second = slot(u"Enreg/K7Inter.fic", 707, 2);
    // Integers take two bytes, low byte first: 0c00 is 12 and d607 is 0x07d6, or 2006.
    EXPECT_EQ(second.mid(0, 4), QByteArray::fromHex("0c00d607")); // entry 12, campaign 2006
    EXPECT_EQ(second.mid(64, 4), "Ma\xefs");
    EXPECT_EQ(second.mid(286, 11), "0.00       ");
    EXPECT_EQ(second.mid(316, 11), "25         ");
    // The blank hours become 0, followed by 2 minutes.
    EXPECT_EQ(second.mid(301, 4), QByteArray::fromHex("00000200"));
    EXPECT_EQ(slot(u"Enreg/K7Journal.fic", 418, 12).mid(0, 2), QByteArray::fromHex("0200"));

    EXPECT_EQ(readBytes(u"Enreg/K7Inter.fic").size(), 2 * 707); // written anew
    EXPECT_EQ(readBytes(u"Enreg/K7Journal.fic").left(10 * 418), QByteArray(10 * 418, 'j'));
    EXPECT_EQ(readBytes(u"Enreg/K7CourInter.fic"), "2\r\n");
    EXPECT_EQ(readBytes(u"Enreg/K7CourJournal.fic"), "12\r\n");
}

TEST_F(OperationImportTest, ASeedNumberNoFieldHoldsRefusesTheImportNamingItsRecord)
{
    OldSowing faulty;
    // 9E9 reads as nine billion. The valid slot before it shows that the refusal names the faulty
    // slot, counted from 1, and not merely the file.
    faulty.seed = "9E9";
    oldFile(u"Fichiers/Semis.fic", {oldSowingSlot({}), oldSowingSlot(faulty)});
    writeBytes(u"Fichiers/CourSemis.fic", "2");
    EXPECT_EQ(exchange::refusalText(readOld().refused), "Nombre hors limites dans Fichiers/Semis.fic, enregistrement 2");
}

TEST_F(OperationImportTest, SowingsFollowTheSeedRenumberingAndComputeTheirQuantity)
{
    OldSowing blankCost;
    blankCost.seed = "2";
    blankCost.costPerHa = "";
    // The file ends at byte 567 of its second slot, and that slot must still be read as a record.
    oldFile(u"Fichiers/Semis.fic", {oldSowingSlot({}), oldSowingSlot(blankCost).left(567)});
    writeBytes(u"Fichiers/CourSemis.fic", "2");
    // The count exists but the journal file does not: the first new entry must still land in slot
    // 11.
    writeBytes(u"Enreg/K7CourJournal.fic", "10\r\n");
    importAndWrite();

    using R = records::SowingRecord;
    const storage::Record first = storage::RecordFile(u"Enreg/K7Semis.fic", R::SlotLength).read(1);
    EXPECT_EQ(first.get(R::Head.Link), 11);
    EXPECT_EQ(first.get(R::SeedNo), 2); // old seed 3
    EXPECT_EQ(first.trimmed(R::Crop), "Orge");
    // The area is cost over cost per hectare, 75 / 30 = 2.50. The quantity is built on it: 180 per
    // hectare times 2.50 gives 450.00.
    EXPECT_EQ(first.trimmed(R::Work.Surface), "2.50");
    EXPECT_EQ(first.trimmed(R::Quantity), "450.00");
    EXPECT_EQ(first.trimmed(R::DensityPerM2), "300");
    // Bytes the import leaves alone are zeros in a sowing, where an intervention has spaces, hence
    // the comparison of raw bytes.
    EXPECT_EQ(first.bytes().mid(339, 11), QByteArray(11, '\0')); // the hourly cost: never written
    EXPECT_EQ(first.bytes().mid(331, 8), QByteArray(8, '\0'));
    const QByteArray entry = slot(u"Enreg/K7Journal.fic", 418, 11);
    EXPECT_EQ(entry.mid(61, 40), QByteArray(40, ' '));
    EXPECT_EQ(entry.mid(103, 20), QByteArray("Semis").leftJustified(20));
    EXPECT_EQ(entry.mid(123, 20), QByteArray("C\xe9r\xe9" "ales d'hiver et ")); // the family's first 20
    EXPECT_EQ(entry.mid(143, 40), QByteArray("Orge").leftJustified(40));

    const storage::Record second = storage::RecordFile(u"Enreg/K7Semis.fic", R::SlotLength).read(2);
    // A missing seed link does not drop the sowing, as a missing crop state would: it is kept with
    // seed number 0.
    EXPECT_EQ(second.get(R::SeedNo), 0); // a deleted seed
    EXPECT_EQ(second.trimmed(R::Work.Surface), "19.80"); // no cost per hectare: the parcel's area
    // 180 per hectare times 19.8.
    EXPECT_EQ(second.trimmed(R::Quantity), "3564.00");
    // A blank cost stays blank, since a 0 would turn an unknown cost into none.
    for (const storage::TextField field : {R::Work.CostPerHa, R::SeedCostPerHa, R::GlobalCostPerHa})
        EXPECT_EQ(second.trimmed(field), "");
    EXPECT_EQ(readBytes(u"Enreg/K7CourSemis.fic"), "2\r\n");
    EXPECT_EQ(readBytes(u"Enreg/K7CourJournal.fic"), "12\r\n");
}

TEST_F(OperationImportTest, FertilisationsTakeTheirFamilyFromTheOldJournal)
{
    OldFertilisation orphan;
    orphan.cropState = "2";
    OldFertilisation mineral;
    mineral.cropState = "3";
    mineral.quantityPerHa = "";
    oldFile(u"Fichiers/Engrais.fic", {oldFertilisationSlot({}), oldFertilisationSlot(orphan),
                                      oldFertilisationSlot(mineral)});
    writeBytes(u"Fichiers/CourEngrais.fic", "3");
    // The family is looked up by record number among the fertilisation kinds. Number 1 passes over
    // Inter and finds Bovins; number 3 meets Engrais before Bovins. The lookup needs the old
    // number: the third slot becomes record 2, and searching for 2 would find "Ovins, Capri".
    oldFile(u"Fichiers/Journal.fic", {oldJournalSlot("Inter", 1), oldJournalSlot("Bovins", 1),
                                      oldJournalSlot("Engrais", 3), oldJournalSlot("Bovins", 3),
                                      oldJournalSlot("Ovins, Capri", 2)});
    writeBytes(u"Fichiers/CourJournal.fic", "5");
    writeBytes(u"Enreg/K7CourJournal.fic", "10\r\n");
    importAndWrite();

    using R = records::FertilisationRecord;
    EXPECT_EQ(readBytes(u"Enreg/K7Engrais.fic").size(), 2 * 1004); // the orphan takes no slot
    const storage::RecordFile file(u"Enreg/K7Engrais.fic", R::SlotLength);
    const storage::Record first = file.read(1);
    EXPECT_EQ(first.get(R::Head.Link), 11);
    // The record shortens Bovins to Bov, while its journal entry keeps the whole word.
    EXPECT_EQ(first.trimmed(R::ProductFamily), "Bov");
    // The area comes from the quantities, 1000 / 400 = 2.50, and falls back on the parcel's when
    // the dose is blank, as in the second record.
    EXPECT_EQ(first.trimmed(R::Work.Surface), "2.50");
    EXPECT_EQ(first.get(R::UnitPrice), "12.5       ");
    EXPECT_EQ(first.trimmed(R::UnitsPerHa[0]), "60");
    EXPECT_EQ(first.trimmed(R::UnitsPerHa[11]), "3");
    EXPECT_EQ(first.trimmed(R::GlobalCost), "80");
    EXPECT_EQ(first.trimmed(R::Crop), QString::fromUtf8("Blé"));
    // Bytes 964 to 1003 close the 1004-byte slot and stay zero.
    EXPECT_EQ(first.bytes().mid(964), QByteArray(40, '\0'));
    const QByteArray entry = slot(u"Enreg/K7Journal.fic", 418, 11);
    EXPECT_EQ(entry.mid(103, 20), QByteArray("Fertilisation").leftJustified(20));
    EXPECT_EQ(entry.mid(123, 20), QByteArray("Bovins").leftJustified(20));
    EXPECT_EQ(entry.mid(143, 40), QByteArray("Fumier").leftJustified(40));

    const storage::Record second = file.read(2);
    EXPECT_EQ(second.get(R::Head.Link), 12);
    EXPECT_EQ(second.trimmed(R::ProductFamily), "Engrais"); // the first entry of its number
    EXPECT_EQ(second.trimmed(R::QtyPerHa), "");
    EXPECT_EQ(second.trimmed(R::Qty), "1000");
    EXPECT_EQ(second.trimmed(R::Work.Surface), "4.50"); // no dose: the parcel's area
    EXPECT_EQ(second.trimmed(R::Work.CostPerHa), "0"); // copied, even 0
    EXPECT_EQ(slot(u"Enreg/K7Journal.fic", 418, 12).mid(123, 20), QByteArray("Engrais").leftJustified(20));
    EXPECT_EQ(readBytes(u"Enreg/K7CourEngrais.fic"), "2\r\n");
    EXPECT_EQ(readBytes(u"Enreg/K7CourJournal.fic"), "12\r\n");
}

TEST_F(OperationImportTest, HarvestsComputeTheirTotalsFromTheAreaAndKeepTheirComplements)
{
    QByteArray harvest(800, ' ');
    slotbytes::putText(harvest, 6, 10, "12/03/2005");
    slotbytes::putText(harvest, 16, 3, "3");
    slotbytes::putText(harvest, 19, 40, "Un");
    // These 44 characters fit the old 60-character field but not the new one of 40, which keeps
    // the d and loses "efin".
    slotbytes::putText(harvest, 59, 60, QByteArray(39, 'c') + "de" + "fin"); // longer than 40
    slotbytes::putText(harvest, 119, 11, "70");
    slotbytes::putText(harvest, 130, 11, "150");
    // The old slot states its area, so none has to be derived from costs, and the totals build on
    // this 8.
    slotbytes::putText(harvest, 141, 11, "8");
    slotbytes::putText(harvest, 152, 40, "Prime");
    slotbytes::putText(harvest, 192, 40, "PAC");
    slotbytes::putText(harvest, 232, 11, "2");
    slotbytes::putText(harvest, 243, 11, "30");
    // Complements are 102 bytes apart, so the second title starts at 152 + 102 = 254.
    slotbytes::putText(harvest, 254, 40, "Paille");
    slotbytes::putText(harvest, 560, 240, QByteArray(150, 'o') + "cut");
    oldFile(u"Fichiers/Recolte.fic", {harvest});
    writeBytes(u"Fichiers/CourRecolte.fic", "1");
    writeBytes(u"Enreg/K7CourJournal.fic", "10\r\n");
    importAndWrite();

    using R = records::HarvestRecord;
    const storage::Record record = storage::RecordFile(u"Enreg/K7Recoltes.fic", R::SlotLength).read(1);
    // The campaign is that of crop state 3, not the year of the harvest date.
    EXPECT_EQ(record.get(R::Head.Campaign), 2006);
    EXPECT_EQ(record.get(R::Head.Link), 11);
    EXPECT_EQ(record.get(R::Head.Date), "12/03/2005");
    EXPECT_EQ(record.get(R::Crop), QString(39, u'c') + u'd');
    EXPECT_EQ(record.trimmed(R::Work.Surface), "8.00");
    // 70 x 8 = 560; 70 x 150 = 10500 per hectare, and 8 times that is 84000. The complement's 30
    // per hectare is not added to the harvest values.
    EXPECT_EQ(record.trimmed(R::MainQtyTotal), "560.00");
    EXPECT_EQ(record.trimmed(R::MainValuePerHa), "10500.00");
    EXPECT_EQ(record.trimmed(R::HarvestValuePerHa), "10500.00");
    EXPECT_EQ(record.trimmed(R::MainValueTotal), "84000.00");
    EXPECT_EQ(record.trimmed(R::HarvestValueTotal), "84000.00");
    // Text the old file has no value for is spaces in a harvest, unlike the zero bytes of a
    // sowing; the slot's last two bytes, checked below, are zero.
    EXPECT_EQ(record.get(R::Work.HourlyCost), QString(11, u' '));
    EXPECT_EQ(record.get(R::StrawQtyTotal), QString(11, u' '));
    EXPECT_EQ(record.get(R::Work.Observation), QString(150, u'o'));
    EXPECT_EQ(record.trimmed(R::Complements[0].Name), "Prime");
    EXPECT_EQ(record.trimmed(R::Complements[0].Origin), "PAC");
    EXPECT_EQ(record.trimmed(R::Complements[0].AmountPerHa), "30");
    EXPECT_EQ(record.trimmed(R::Complements[1].Name), "Paille");
    // The number stays blank even for Prime and Paille, which are filled: the count of spaces must
    // equal the field's width.
    for (const records::HarvestComplement &complement : R::Complements)
        EXPECT_EQ(complement.ComplementNo.width, record.get(complement.ComplementNo).count(u' '));
    EXPECT_EQ(record.get(R::Complements[5].Name), QString(40, u' '));
    EXPECT_EQ(record.bytes().mid(1642), QByteArray(2, '\0'));
    const QByteArray entry = slot(u"Enreg/K7Journal.fic", 418, 11);
    EXPECT_EQ(entry.mid(103, 20), QByteArray("R\xe9" "colte").leftJustified(20));
    EXPECT_EQ(entry.mid(123, 20), QByteArray(20, ' '));
    EXPECT_EQ(entry.mid(143, 40), QByteArray(39, 'c') + "d");
    EXPECT_EQ(entry.mid(303, 11), "8.00       ");
    EXPECT_EQ(readBytes(u"Enreg/K7CourRecoltes.fic"), "1\r\n");
}

TEST_F(OperationImportTest, ChargesAreKeptInTheInterventionLayoutUnderTheirKindWord)
{
    QByteArray charge(158, ' ');
    slotbytes::putText(charge, 3, 10, "12/03/2005");
    slotbytes::putText(charge, 13, 3, "1");
    slotbytes::putText(charge, 16, 40, "Un");
    slotbytes::putText(charge, 56, 40, "Fermage");
    slotbytes::putText(charge, 96, 11, "90");
    slotbytes::putText(charge, 107, 11, "450");
    slotbytes::putText(charge, 118, 40, QByteArray(39, 'o') + "z");
    QByteArray free = charge;
    // putText blanks the rest of the 11-character field, so 90 becomes 0 and not 00.
    slotbytes::putText(free, 96, 11, "0");
    oldFile(u"Fichiers/Structure.fic", {charge, free});
    writeBytes(u"Fichiers/CourStructure.fic", "2");
    writeBytes(u"Enreg/K7CourJournal.fic", "10\r\n");
    importAndWrite();

    QByteArray record(707, ' ');
    slotbytes::putInt(record, 0, 11);
    slotbytes::putInt(record, 2, 2005);
    slotbytes::putText(record, 4, 10, "12/03/2005");
    slotbytes::putText(record, 14, 10, "012_001");
    slotbytes::putText(record, 24, 40, "Un");
    slotbytes::putText(record, 64, 40, "Bl\xe9");
    slotbytes::putText(record, 106, 20, "Divers");
    slotbytes::putText(record, 126, 40, "Fermage");
    // 450 / 90 = 5.00.
    slotbytes::putText(record, 286, 11, "5.00");
    // A charge has no hours or minutes, yet 301 and 303 must hold the integer 0 like the others,
    // not the spaces the slot starts with. The text at 305, which an intervention fills, stays
    // blank.
    for (const int offset : {297, 299, 301, 303, 603, 605})
        slotbytes::putInt(record, offset, 0);
    slotbytes::putText(record, 316, 11, "90");
    slotbytes::putText(record, 327, 11, "450");
    slotbytes::putText(record, 453, 150, QByteArray(39, 'o') + "z");
    EXPECT_EQ(slot(u"Enreg/K7Divers.fic", 707, 1), record);

    QByteArray entry = importedEntry(1, 2005, "012_001", "Divers");
    slotbytes::putText(entry, 143, 40, "Fermage");
    slotbytes::putText(entry, 303, 11, "5.00");
    EXPECT_EQ(slot(u"Enreg/K7Journal.fic", 418, 11), entry);

    const QByteArray second = slot(u"Enreg/K7Divers.fic", 707, 2);
    EXPECT_EQ(second.mid(286, 11), "19.80      "); // no cost per hectare: the parcel's area
    // The zero cannot serve as a divisor, but it is still copied as the cost per hectare.
    EXPECT_EQ(second.mid(316, 11), "0          ");
    EXPECT_EQ(readBytes(u"Enreg/K7CourDivers.fic"), "2\r\n");
}

TEST_F(OperationImportTest, TreatmentsOfEveryFamilyAreNumberedInOneSequence)
{
    // The braces fill the crop state and the product, the first two members of OldTreatment; the
    // others keep their defaults.
    const auto treatment = [](const QByteArray &cropState, const QByteArray &product) {
        return oldTreatmentSlot({cropState, product});
    };
    // The treatment without a crop state uses up no number, so Basta is record 2, and Opus, from
    // another file, goes on with 3.
    oldFile(u"Fichiers/Herbicides.fic", {treatment("1", "Round"), treatment("", "Sans parcelle"),
                                         treatment("3", "Basta")});
    writeBytes(u"Fichiers/CourHerbicides.fic", "3");
    oldFile(u"Fichiers/Fongicides.fic", {treatment("1", "Opus")});
    writeBytes(u"Fichiers/CourFongicides.fic", "1");
    writeBytes(u"Enreg/K7CourJournal.fic", "10\r\n");
    importAndWrite();

    using R = records::PhytoRecord;
    const storage::RecordFile file(u"Enreg/K7Phytos.fic", R::SlotLength);
    const struct {
        const char *family, *product;
    } expected[] = {{"Herbicides", "Round"}, {"Herbicides", "Basta"}, {"Fongicides", "Opus"}};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const storage::Record record = file.read(n);
        // Record n and journal entry 10 + n advance together across the families, as the journal
        // already counted ten.
        EXPECT_EQ(record.get(R::Head.Link), 10 + n);
        EXPECT_EQ(record.trimmed(R::Family), expected[n - 1].family);
        EXPECT_EQ(record.trimmed(R::ProductName), expected[n - 1].product);
        const QByteArray entry = slot(u"Enreg/K7Journal.fic", 418, 10 + n);
        // Builds n as two bytes, low byte first: 2 gives 0200. This works while n has a single
        // digit.
        EXPECT_EQ(entry.mid(0, 2), QByteArray::fromHex("0" + QByteArray::number(n) + "00"));
        EXPECT_EQ(entry.mid(103, 20), QByteArray("Phytos").leftJustified(20));
        EXPECT_EQ(entry.mid(123, 20), QByteArray(expected[n - 1].family).leftJustified(20));
    }
    const storage::Record first = file.read(1);
    // 300 / 60 = 5.00 hectares, and 1.5 per hectare over 5 gives 7.50.
    EXPECT_EQ(first.trimmed(R::Work.Surface), "5.00");
    EXPECT_EQ(first.trimmed(R::Qty), "7.50");
    EXPECT_EQ(first.trimmed(R::UnitPrice), "20");
    EXPECT_EQ(first.trimmed(R::GlobalCostPerHa), "60");
    EXPECT_EQ(first.bytes().mid(302, 11), QByteArray(11, '\0')); // the hourly cost: never written
    EXPECT_EQ(first.bytes().mid(651, 12), QByteArray(12, '\0'));
    // Spaces here against zero bytes just above: this record holds both kinds of empty field.
    EXPECT_EQ(first.get(R::StockAfter), QString(11, u' '));
    EXPECT_EQ(readBytes(u"Enreg/K7Phytos.fic").size(), 3 * 855);
    EXPECT_EQ(readBytes(u"Enreg/K7CourPhytos.fic"), "3\r\n");
    EXPECT_EQ(readBytes(u"Enreg/K7CourJournal.fic"), "13\r\n");
}

TEST_F(OperationImportTest, AJournalPastTheLargestNumberIsRefusedBeforeAnyWrite)
{
    oldFile(u"Fichiers/Inter.fic", {oldInterventionSlot({}), oldInterventionSlot({})});
    writeBytes(u"Fichiers/CourInter.fic", "2");
    // Two entries after 32766 would reach 32768, one more than a signed two-byte number holds,
    // while a single one would still fit. The refusal comes from readOld, before writeOperations
    // is called.
    writeBytes(u"Enreg/K7CourJournal.fic", "32766\r\n");
    EXPECT_EQ(exchange::refusalText(readOld().refused), "Nombre trop grand (plus de 32767) dans Fichiers/Inter.fic");
}

TEST_F(OperationImportTest, AFailingWriteLeavesEveryFileAsItWas)
{
    OldIntervention second;
    second.cropState = "3";
    oldFile(u"Fichiers/Inter.fic", {oldInterventionSlot({}), oldInterventionSlot(second)});
    writeBytes(u"Fichiers/CourInter.fic", "2");
    // The record file and the journal count exist beforehand, but the journal file does not.
    // Undoing a failed save thus means both restoring old bytes and leaving no new file behind.
    writeBytes(u"Enreg/K7Inter.fic", QByteArray(3 * 707, 'x'));
    writeBytes(u"Enreg/K7CourJournal.fic", "1\r\n");
    // Read once, outside the sweep, so that each attempt saves the same import.
    const exchange::OperationImports imports = readOld();
    // As one save, as the import runs it.
    expectEveryWriteFailureUndone(m_folder.path(),
                                  [&] { return storage::save([&] { return exchange::writeOperations(imports); }); });
}
