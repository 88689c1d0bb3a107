/*
 * Runs the import of returned handheld files from end to end and checks what lands on disk. Each
 * test lays down the catalogue slots and counters it needs, puts a Journal2.txt and the detail
 * file its rows call for into the handheld folder, then integrates and reads the written slots
 * back. A journal row and its detail rows are joined by a shared number, the 7 of "Blé|7|2009" and
 * of "7|12/04/2009". Catalogues must be in place before the import, which takes costs, stocks and
 * product numbers from them. The last tests compare the bytes of the data files to show that a
 * repeated, refused or failed import changes nothing.
 */
#include "catalogues/EquipmentRecords.h"
#include "catalogues/SeedRecord.h"
#include "exchange/ReturnedIntegration.h"
#include "records/FertilisationRecord.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/OrganicBalanceSummary.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "HandheldFixture.h"
#include "support/WriteFaultSweep.h"
#include "ReturnedFixture.h"

#include <gtest/gtest.h>

using namespace exchange;
using handheldfixture::blank;
using handheldfixture::writeSlots;

class ReturnedIntegrationTest : public ReturnedFixture {
protected:
    // Slots count from 1, so the first entry written after a counter of 4 is entry(5).
    static storage::Record entry(int number)
    {
        return slot(storage::subpath::Journal, records::JournalEntry::SlotLength, number);
    }
};

// The row gives 0 h 45 per hectare over 2 ha, so 1 h 30 of work. At the pairing's 40 an hour that
// is 30.00 per hectare and 60.00 in all.
TEST_F(ReturnedIntegrationTest, InterventionTakesItsPairingCosts)
{
    using P = catalogues::TractorPairRecord;
    using R = records::InterventionRecord;
    using J = records::JournalEntry;
    storage::Record pair = blank(P::SlotLength);
    pair.set(P::MatAssosFamille, u"Sol");
    pair.set(P::MatAssosNom, u"Herse");
    pair.set(P::MatAssosTract, u"Tracteur 120 ch");
    pair.set(P::MatAssosCoutH, u"40");
    // A second pairing for the same equipment, marked deleted by the @@@@ in its family. If the
    // search took it, its 99 an hour would give 74.25 per hectare instead of 30.00.
    storage::Record deleted = pair;
    deleted.set(P::MatAssosFamille, u"@@@@");
    deleted.set(P::MatAssosCoutH, u"99");
    writeSlots(storage::subpath::TractorPairs, {pair, deleted});
    {
        // The inner block ends this scope before the import runs, so it covers the test's own
        // write and not those of the integration.
        const storage::FixtureWriteScope fixtureWrites;
        // Starting the journal at 4 makes the two numbers differ: the intervention is record 1 and
        // its entry is 5. Were both 1, links stored the wrong way round would go unnoticed.
        storage::writeCount(storage::subpath::JournalCounter, 4);
    }
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 Les Grands Champs|Inter|Blé|7|2009|\r\n");
    put(u"Inter.txt"_qs, "7|12/04/2009||P|Herse|0|45|2|hersage\r\n");
    integrateAll();

    const storage::Record r = slot(storage::subpath::Interventions, R::SlotLength, 1);
    EXPECT_EQ(r.get(R::Head.Link), 5);
    EXPECT_EQ(r.get(R::Head.Campaign), 2009);
    // get keeps the padding that trimmed drops: the key is 7 characters and fills a field of 10.
    EXPECT_EQ(r.get(R::Head.ParcelKey), u"001_002   "_qs);
    EXPECT_EQ(r.trimmed(R::Family), u"Inter"_qs);
    EXPECT_EQ(r.trimmed(R::Equipment), u"Tracteur 120 ch"_qs);
    EXPECT_EQ(r.get(R::Work.TotalHours), 1);
    EXPECT_EQ(r.get(R::Work.TotalMinutes), 30);
    EXPECT_EQ(r.trimmed(R::Work.HourlyCost), u"40"_qs);
    EXPECT_EQ(r.trimmed(R::Work.CostPerHa), u"30.00"_qs);
    EXPECT_EQ(r.trimmed(R::Work.Cost), u"60.00"_qs);
    EXPECT_EQ(r.trimmed(R::Work.Observation), u"hersage"_qs);
    EXPECT_EQ(r.get(R::Reserved.Number1), 0);
    // The link goes both ways: record 1 names entry 5, and entry 5 names record 1.
    const storage::Record e = entry(5);
    EXPECT_EQ(e.get(J::Link), 1);
    EXPECT_EQ(e.trimmed(J::Kind), u"Inter"_qs);
    EXPECT_EQ(e.trimmed(J::Title), u"Herse"_qs);
    EXPECT_EQ(e.trimmed(J::Surface), u"2"_qs);
    EXPECT_EQ(storage::readCount(storage::subpath::InterventionCounter), 1);
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), 5);
}

// A returned title longer than the record keeps is its equipment by what
// the record keeps, and takes that equipment's pairing.
TEST_F(ReturnedIntegrationTest, ATitleLongerThanTheRecordTakesThePairingOfWhatItKeeps)
{
    using P = catalogues::TractorPairRecord;
    using R = records::InterventionRecord;
    // Forty characters, which is the returned title without its final "ker". Comparing the full
    // returned title with the pairing's name would find nothing.
    const QString harrow = u"Herse rotative Kuhn HR 3040, rouleau pac"_qs;
    storage::Record pair = blank(P::SlotLength);
    pair.set(P::MatAssosFamille, u"Sol");
    pair.set(P::MatAssosNom, harrow);
    pair.set(P::MatAssosTract, u"Tracteur 120 ch");
    pair.set(P::MatAssosCoutH, u"40");
    writeSlots(storage::subpath::TractorPairs, {pair});
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 Les Grands Champs|Inter|Blé|7|2009|\r\n");
    put(u"Inter.txt"_qs, "7|12/04/2009||P|Herse rotative Kuhn HR 3040, rouleau packer|0|45|2|hersage\r\n");
    integrateAll();

    const storage::Record r = slot(storage::subpath::Interventions, R::SlotLength, 1);
    EXPECT_EQ(r.trimmed(R::Title), harrow);
    EXPECT_EQ(r.trimmed(R::Equipment), u"Tracteur 120 ch"_qs);
    EXPECT_EQ(r.trimmed(R::Work.Cost), u"60.00"_qs);
}

// Quantities and costs follow from 2 ha at 160 per hectare: 320 sown, 160 x 2.5 = 400.00 of seed
// per hectare and 800.00 in all. The stock goes from 100 to 100 - 320 = -220.00, since a shortage
// is recorded as a negative stock and does not refuse the sowing.
TEST_F(ReturnedIntegrationTest, SowingLowersItsSeedStock)
{
    using S = catalogues::SeedRecord;
    using R = records::SowingRecord;
    storage::Record seed = blank(S::SlotLength);
    seed.set(S::Family, u"Céréales");
    seed.set(S::Crop, u"Blé");
    seed.set(S::Variety, u"Apache");
    seed.set(S::GnisCode, u"GN123");
    seed.set(S::UnitPrice, u"2.5");
    seed.set(S::Stock, u"100.00");
    writeSlots(storage::subpath::Seeds, {seed}, storage::subpath::SeedCounter);
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 Les Grands Champs|Semis|Blé|1|2009|\r\n");
    put(u"Semis.txt"_qs, "1|12/04/2009||P|Céréales|Blé|Apache|2|160|300 000|30|||\r\n");
    integrateAll();

    const storage::Record r = slot(storage::subpath::Sowings, R::SlotLength, 1);
    EXPECT_EQ(r.get(R::SeedNo), 1);
    EXPECT_EQ(r.trimmed(R::GnisCode), u"GN123"_qs);
    EXPECT_EQ(r.trimmed(R::Work.Surface), u"2.00"_qs);
    EXPECT_EQ(r.trimmed(R::QuantityPerHa), u"160.00"_qs);
    EXPECT_EQ(r.trimmed(R::Quantity), u"320.00"_qs);
    EXPECT_EQ(r.trimmed(R::SeedCostPerHa), u"400.00"_qs);
    EXPECT_EQ(r.trimmed(R::SeedCost), u"800.00"_qs);
    EXPECT_EQ(r.trimmed(R::GlobalCost), u"800.00"_qs);
    EXPECT_EQ(r.trimmed(R::DensityPerHa), u"300 000"_qs);
    // The sowing record keeps the stock left after it, and the seed's own slot must hold the same
    // figure.
    EXPECT_EQ(r.trimmed(R::Stock), u"-220.00"_qs);
    EXPECT_EQ(slot(storage::subpath::Seeds, S::SlotLength, 1).trimmed(S::Stock), u"-220.00"_qs);
    // In the entry of a sowing, Crop holds the seed's family, so Céréales is expected and not the
    // Blé of the journal row.
    EXPECT_EQ(entry(1).trimmed(records::JournalEntry::Crop), u"Céréales"_qs);
}

TEST_F(ReturnedIntegrationTest, ManureApplicationFeedsRegisterPlanAndTotals)
{
    using M = catalogues::ManureProductRecord;
    using R = records::FertilisationRecord;
    using L = records::SpreadingRegisterLine;
    using C = cropplan::CropPlanParcelRecord;
    storage::Record card = blank(M::SlotLength);
    card.set(M::ProductName, u"Fumier de mouton");
    card.set(M::UnitPrice, u"3");
    card.set(M::Stock, u"12.5");
    writeSlots(catalogues::ManureSpeciesGroups[1].products, {card});
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 Les Grands Champs|Engrais|Blé|3|2009|\r\n");
    // The text before the underscore names the species group and the rest names the product. The
    // group is stored as "Ov" in the fertilisation record and in full in the journal entry.
    put(u"Engrais.txt"_qs, "3|12/04/2009||P|Ovins, Caprins_Fumier de mouton|50|100|30|20|10|\r\n");
    integrateAll();

    const storage::Record r = slot(storage::subpath::Fertilisations, R::SlotLength, 1);
    EXPECT_EQ(r.trimmed(R::ProductFamily), u"Ov"_qs);
    EXPECT_EQ(r.trimmed(R::ProductName), u"Fumier de mouton"_qs);
    EXPECT_EQ(r.trimmed(R::Work.Surface), u"2.00"_qs);
    EXPECT_EQ(r.trimmed(R::UnitsPerHa[0]), u"30"_qs);
    EXPECT_EQ(r.trimmed(R::ProductCostPerHa), u"150.00"_qs);
    EXPECT_EQ(r.trimmed(R::StockAfter), u"-87.500"_qs);
    EXPECT_EQ(entry(1).trimmed(records::JournalEntry::Type), u"Ovins, Caprins"_qs);
    const storage::Record line = slot(storage::subpath::SpreadingRegister, L::SlotLength, 1);
    // The register holds units for the whole surface: 30, 20 and 10 per hectare over 2 ha make 60,
    // 40 and 20. The crop plan below keeps the figures per hectare, 30 and 10.
    EXPECT_EQ(line.trimmed(L::Units[0]), u"60"_qs);
    EXPECT_EQ(line.trimmed(L::Units[1]), u"40"_qs);
    EXPECT_EQ(line.trimmed(L::Units[2]), u"20"_qs);
    EXPECT_EQ(line.trimmed(L::Balance), u"-100"_qs);
    const storage::Record plan = cropplan::readCropPlanRecord(1);
    EXPECT_EQ(plan.trimmed(C::TotalN), u"30"_qs);
    EXPECT_EQ(plan.trimmed(C::OrganicK), u"10"_qs);
    // A failed read becomes an empty list here, so it is reported by the size check that follows.
    // From index 4 come the surface, then the three totals of units.
    const QStringList totals = records::readSpreadTotals(Campaign).value_or(QStringList());
    ASSERT_GE(totals.size(), 8);
    EXPECT_EQ(totals.mid(4, 4), (QStringList{u"2"_qs, u"60"_qs, u"40"_qs, u"20"_qs}));
}

// Two detail rows share the number 4 of one journal row, and each gets its own treatment record
// and its own entry. The surface is quantity over dose: 2.5 / 0.5 = 5 ha for the first, 4 / 3 =
// 1.333333333 for the second. The stocks go from 1 to -1.5 and from 12 to 8.
TEST_F(ReturnedIntegrationTest, TreatmentsOfOneRowEachLowerTheirProduct)
{
    using P = catalogues::PhytoProductRecord;
    using R = records::PhytoRecord;
    using J = records::JournalEntry;
    {
        const storage::FixtureWriteScope fixtureWrites;
        // Each name carries the number of its product slot, and the product records below hold no
        // name of their own. They must therefore be written in this order, Glyphosate in slot 1
        // and Roundup in slot 2.
        storage::writeNameList(catalogues::PhytoFamilies[0].names, {{u"Glyphosate"_qs, 1}, {u"Roundup"_qs, 2}});
    }
    storage::Record glyphosate = blank(P::SlotLength);
    glyphosate.set(P::Stock, u"1.000");
    glyphosate.set(P::UnitPrice, u"10");
    storage::Record roundup = blank(P::SlotLength);
    roundup.set(P::Stock, u"12");
    writeSlots(catalogues::PhytoFamilies[0].products, {glyphosate, roundup});
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 Les Grands Champs|Herbicides|Blé|4|2009|\r\n");
    put(u"Herbicides.txt"_qs, "4|12/04/2009||P|Glyphosate|0.5|2.5|\r\n4|12/04/2009||P|Roundup|3|4|\r\n");
    integrateAll();

    const storage::Record first = slot(storage::subpath::Treatments, R::SlotLength, 1);
    EXPECT_EQ(first.trimmed(R::QtyPerHa), u"0.5"_qs);
    EXPECT_EQ(first.trimmed(R::Work.Surface), u"5"_qs);
    EXPECT_EQ(first.trimmed(R::ProductCostPerHa), u"5.00"_qs);
    EXPECT_EQ(first.trimmed(R::ProductCost), u"25.00"_qs);
    EXPECT_EQ(first.trimmed(R::StockAfter), u"-1.500"_qs);
    const storage::Record second = slot(storage::subpath::Treatments, R::SlotLength, 2);
    EXPECT_EQ(second.get(R::ProductNo), 2);
    EXPECT_EQ(second.trimmed(R::Work.Surface), u"1.333333333"_qs);
    EXPECT_EQ(second.get(R::Head.Link), 2);
    EXPECT_EQ(entry(2).get(J::Link), 2);
    EXPECT_EQ(entry(2).trimmed(J::Kind), u"Phytos"_qs);
    EXPECT_EQ(entry(2).trimmed(J::Surface), u"1.333333333"_qs);
    EXPECT_EQ(slot(catalogues::PhytoFamilies[0].products, P::SlotLength, 1).trimmed(P::Stock), u"-1.500"_qs);
    EXPECT_EQ(slot(catalogues::PhytoFamilies[0].products, P::SlotLength, 2).trimmed(P::Stock), u"8.000"_qs);

    // A second import of the same files writes nothing.
    const auto before = dataFiles();
    // With no operation left to integrate, the loop in integrateAll has nothing to do. The count
    // is 1 because it goes by journal row, although the first import made two treatments from that
    // row.
    const ReturnedFiles again = integrateAll();
    EXPECT_TRUE(again.operations.empty());
    EXPECT_EQ(again.alreadyIntegrated, 1);
    EXPECT_EQ(dataFiles(), before);
}

// 32767 is the largest value of a signed 16-bit number, so the next journal entry, 32768, could
// not be linked to. Reading still accepts the row; the refusal comes from integrateOperation,
// before any data file has changed.
TEST_F(ReturnedIntegrationTest, CountersPastTheLinkLimitRefuseAndWriteNothing)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(storage::subpath::JournalCounter, 32767);
    }
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 P|Inter|Blé|7|2009|\r\n");
    put(u"Inter.txt"_qs, "7|12/04/2009||P|Herse|0|45|2|\r\n");
    const auto before = dataFiles();
    const ReturnedFiles files = readReturnedFiles(encours());
    ASSERT_EQ(files.operations.size(), 1u);
    EXPECT_EQ(integrateOperation(files.operations[0]).outcome, IntegrationOutcome::Refused);
    EXPECT_EQ(dataFiles(), before);
}

// One fertilisation writes to several files, so a failure part of the way through has earlier
// writes to take back.
TEST_F(ReturnedIntegrationTest, AnyFailedWritePutsTheWholeOperationBack)
{
    using M = catalogues::ManureProductRecord;
    storage::Record card = blank(M::SlotLength);
    card.set(M::Stock, u"12.5");
    writeSlots(catalogues::ManureSpeciesGroups[1].products, {card});
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 P|Engrais|Blé|3|2009|\r\n");
    // Both rows carry number 3 and form one operation, so a failure during the second row must
    // also undo what the first one wrote.
    put(u"Engrais.txt"_qs, "3|12/04/2009||P|Ovins, Caprins_Fumier de mouton|50|100|30|20|10|\r\n"
                           "3|12/04/2009||P|Ovins_Fumier de mouton|25|50|30|20|10|\r\n");
    const ReturnedFiles files = readReturnedFiles(encours());
    ASSERT_EQ(files.operations.size(), 1u);
    // The action must return true just when the operation went through, as that is how the sweep
    // tells success from failure.
    const int writes = expectEveryWriteFailureUndone(m_folder.path(), [&] {
        return integrateOperation(files.operations[0]).outcome == IntegrationOutcome::Integrated;
    });
    // Guards the sweep itself: had it met few writes or none, it could pass while proving very
    // little.
    EXPECT_GE(writes, 10);
}
