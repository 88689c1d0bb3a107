// What the handheld returns is read by one rule: the figure the review grid
// shows is the one the integration computes with and writes, and a text the
// files cannot keep refuses its row rather than reaching them changed.
#include "catalogues/SeedRecord.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/SowingRecord.h"
#include "HandheldFixture.h"
#include "ReturnedFixture.h"

#include <gtest/gtest.h>

using namespace exchange;

namespace {

class ReturnedValuesTest : public ReturnedFixture {};

} // namespace

TEST_F(ReturnedValuesTest, ADecimalCommaGivesOneFigureInTheGridTheComputationsAndTheFiles)
{
    using R = records::InterventionRecord;
    using S = records::SowingRecord;
    using J = records::JournalEntry;
    storage::Record seed = handheldfixture::blank(catalogues::SeedRecord::SlotLength);
    seed.set(catalogues::SeedRecord::Family, u"Céréales");
    seed.set(catalogues::SeedRecord::Crop, u"Blé");
    seed.set(catalogues::SeedRecord::Stock, u"1000.00");
    handheldfixture::writeSlots(subpath::Seeds, {seed}, subpath::SeedCounter);
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 Les Grands Champs|Inter|Blé|7|2009|\r\n"
                            "x|12/04/2009|001_002 Les Grands Champs|Semis|Blé|8|2009|\r\n");
    put(u"Inter.txt"_qs, "7|12/04/2009||P|Herse|1|0|2,5|\r\n");
    put(u"Semis.txt"_qs, "8|12/04/2009||P|Céréales|Blé|Apache|2,5|180|||||\r\n");

    const ReturnedFiles files = integrateAll();
    ASSERT_EQ(files.operations.size(), 2u);
    const QStringList inter = files.grids.interventions.at(0);
    EXPECT_EQ(inter[7], u"02:30"_qs);
    EXPECT_EQ(inter[8], u"2.5"_qs);
    const QStringList sowing = files.grids.sowings.at(0);
    EXPECT_EQ(sowing[8], u"2.5"_qs);
    EXPECT_EQ(sowing[10], u"450.00"_qs);

    const storage::Record r = slot(subpath::Interventions, R::SlotLength, 1);
    EXPECT_EQ(r.trimmed(R::Work.Surface), u"2.5"_qs);
    EXPECT_EQ(r.get(R::Work.TotalHours), 2);
    EXPECT_EQ(r.get(R::Work.TotalMinutes), 30);
    EXPECT_EQ(slot(subpath::Journal, J::SlotLength, 1).trimmed(J::Surface), u"2.5"_qs);
    const storage::Record s = slot(subpath::Sowings, S::SlotLength, 1);
    EXPECT_EQ(s.trimmed(S::Work.Surface), u"2.50"_qs);
    EXPECT_EQ(s.trimmed(S::Quantity), u"450.00"_qs);
}

TEST_F(ReturnedValuesTest, ACharacterTheFilesCannotKeepRefusesItsRowAndWritesNothing)
{
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 Les Grands Champs|Inter|Blé|7|2009|\r\n"
                            "x|12/04/2009|001_002 Les Grands Champs|Inter|Blé|9|2009|\r\n");
    put(u"Inter.txt"_qs, "7|12/04/2009||P|Herse|1|0|2|vent \xE2\x86\x92 fort \xF0\x9F\x8C\xBE\r\n"
                         "9|12/04/2009||P|Herse|1|0|2|vent fort\r\n");
    const auto before = dataFiles();
    const ReturnedFiles files = readReturnedFiles(encours());
    ASSERT_EQ(files.refusals.size(), 1u);
    EXPECT_EQ(files.refusals[0].journal.number, 7);
    EXPECT_EQ(refusalLine(files.refusals[0]),
              u"Refusée : 12/04/2009 001_002 Inter n° 7 (caractère → impossible à enregistrer)"_qs);
    ASSERT_EQ(files.operations.size(), 1u); // the other row stands
    EXPECT_EQ(files.operations[0].journal.number, 9);
    EXPECT_EQ(dataFiles(), before);
}
