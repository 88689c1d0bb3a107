// What the handheld returns is read by one rule: the figure the review grid
// shows is the one the integration computes with and writes, and a text the
// files cannot keep refuses its row rather than reaching them changed.
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "storage/CountFile.h"
#include "HandheldFixture.h"
#include "ReturnedFixture.h"

#include <gtest/gtest.h>

using namespace exchange;

namespace {

// Adds nothing to the fixture; a type of its own gives these tests their own suite name.
class ReturnedValuesTest : public ReturnedFixture {};

} // namespace

// The surface comes back as "2,5" in both detail files and must be read as 2.5 at each stage. If
// the comma cut the number to 2, the time would be 02:00 and the seed 360.00; the expected figures
// are 1 h x 2.5 = 02:30 and 180 x 2.5 = 450.00.
TEST_F(ReturnedValuesTest, ADecimalCommaGivesOneFigureInTheGridTheComputationsAndTheFiles)
{
    using R = records::InterventionRecord;
    using S = records::SowingRecord;
    using J = records::JournalEntry;
    storage::Record seed = handheldfixture::blank(catalogues::SeedRecord::SlotLength);
    seed.set(catalogues::SeedRecord::Family, u"Céréales");
    seed.set(catalogues::SeedRecord::Crop, u"Blé");
    seed.set(catalogues::SeedRecord::Stock, u"1000.00");
    handheldfixture::writeSlots(storage::subpath::Seeds, {seed}, storage::subpath::SeedCounter);
    // The kind in each row, Inter or Semis, tells which detail file holds the rows for its number.
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 Les Grands Champs|Inter|Blé|7|2009|\r\n"
                            "x|12/04/2009|001_002 Les Grands Champs|Semis|Blé|8|2009|\r\n");
    put(u"Inter.txt"_qs, "7|12/04/2009||P|Herse|1|0|2,5|\r\n");
    put(u"Semis.txt"_qs, "8|12/04/2009||P|Céréales|Blé|Apache|2,5|180|||||\r\n");

    const ReturnedFiles files = integrateAll();
    // Stops the test here if a row was refused, since the grid rows and record slots below are
    // then not there to read.
    ASSERT_EQ(files.operations.size(), 2u);
    const QStringList inter = files.grids.interventions.at(0);
    EXPECT_EQ(inter[7], u"02:30"_qs);
    EXPECT_EQ(inter[8], u"2.5"_qs);
    const QStringList sowing = files.grids.sowings.at(0);
    EXPECT_EQ(sowing[8], u"2.5"_qs);
    EXPECT_EQ(sowing[10], u"450.00"_qs);

    const storage::Record r = slot(storage::subpath::Interventions, R::SlotLength, 1);
    EXPECT_EQ(r.trimmed(R::Work.Surface), u"2.5"_qs);
    EXPECT_EQ(r.get(R::Work.TotalHours), 2);
    EXPECT_EQ(r.get(R::Work.TotalMinutes), 30);
    EXPECT_EQ(slot(storage::subpath::Journal, J::SlotLength, 1).trimmed(J::Surface), u"2.5"_qs);
    const storage::Record s = slot(storage::subpath::Sowings, S::SlotLength, 1);
    // The same surface has two written forms: a sowing keeps two decimals, 2.50, while the
    // intervention and the journal keep 2.5.
    EXPECT_EQ(s.trimmed(S::Work.Surface), u"2.50"_qs);
    EXPECT_EQ(s.trimmed(S::Quantity), u"450.00"_qs);
}

TEST_F(ReturnedValuesTest, ACharacterTheFilesCannotKeepRefusesItsRowAndWritesNothing)
{
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 Les Grands Champs|Inter|Blé|7|2009|\r\n"
                            "x|12/04/2009|001_002 Les Grands Champs|Inter|Blé|9|2009|\r\n");
    // The bytes are UTF-8: E2 86 92 is the arrow, and the four-byte sequence is a character that
    // takes two UTF-16 units in a QString. The space after \x92 matters to the compiler too,
    // because a hex escape takes in the hex digits that follow it and the f of "fort" is one.
    put(u"Inter.txt"_qs, "7|12/04/2009||P|Herse|1|0|2|vent \xE2\x86\x92 fort \xF0\x9F\x8C\xBE\r\n"
                         "9|12/04/2009||P|Herse|1|0|2|vent fort\r\n");
    const auto before = dataFiles();
    // Reading alone finds the refusal; nothing is integrated in this test, so the comparison at
    // the end shows that reading leaves the data files as they were.
    const ReturnedFiles files = readReturnedFiles(encours());
    ASSERT_EQ(files.refusals.size(), 1u);
    EXPECT_EQ(files.refusals[0].journal.number, 7);
    // The row holds two characters that cannot be kept, and the reason names the first of them.
    EXPECT_EQ(refusalLine(files.refusals[0]),
              u"Refusée : 12/04/2009 001_002 Inter n° 7 (caractère → impossible à enregistrer)"_qs);
    ASSERT_EQ(files.operations.size(), 1u); // the other row stands
    EXPECT_EQ(files.operations[0].journal.number, 9);
    EXPECT_EQ(dataFiles(), before);
}

// A returned text longer than its field keeps what the field holds of it:
// the handheld's names are free text, and the operation is recorded all the
// same.
TEST_F(ReturnedValuesTest, LongReturnedTextsKeepTheBeginningTheirFieldsHold)
{
    using R = records::InterventionRecord;
    using S = records::SowingRecord;
    using J = records::JournalEntry;
    // The leading 001_002 is the key and is split off, so the 40 characters kept of the parcel's
    // name are counted from "Les".
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 Les Grands Champs du bas de la côte de Sainte-Marie|Inter|Blé|7|2009|\r\n"
                            "x|12/04/2009|001_002 Les Grands Champs|Semis|Blé|8|2009|\r\n");
    put(u"Inter.txt"_qs, "7|12/04/2009||P|Herse rotative Kuhn HR 4004 avec rouleau packer et semoir 4m|1|0|2|\r\n");
    put(u"Semis.txt"_qs, "8|12/04/2009||P|Céréales à paille d'hiver et de printemps en mélange|"
                         "Blé tendre d'hiver améliorant panifiable de force|"
                         "Apache lignée pure certifiée R1 traitée fongicide et insecticide|2|180|||||\r\n");
    const ReturnedFiles files = integrateAll();
    EXPECT_TRUE(files.refusals.empty());

    const storage::Record inter = slot(storage::subpath::Interventions, R::SlotLength, 1);
    // These checks use get and not trimmed, so they cover the whole field, trailing spaces
    // included. The cut counts characters, not bytes: the ô of "côte" counts once although it
    // takes two bytes in UTF-8.
    EXPECT_EQ(inter.get(R::Head.ParcelName), u"Les Grands Champs du bas de la côte de S"_qs);
    EXPECT_EQ(inter.get(R::Title), u"Herse rotative Kuhn HR 4004 avec rouleau"_qs);
    const storage::Record interEntry = slot(storage::subpath::Journal, J::SlotLength, 1);
    EXPECT_EQ(interEntry.get(J::ParcelName), u"Les Grands Champs du bas de la côte de S"_qs);
    EXPECT_EQ(interEntry.get(J::Title), u"Herse rotative Kuhn HR 4004 avec rouleau"_qs);

    const storage::Record sowing = slot(storage::subpath::Sowings, S::SlotLength, 1);
    EXPECT_EQ(sowing.get(S::Family), u"Céréales à paille d'hiver et de printemp"_qs);
    EXPECT_EQ(sowing.get(S::Crop), u"Blé tendre d'hiver améliorant panifiable"_qs);
    // The fortieth character is the space after "traitée", which trimmed would hide.
    EXPECT_EQ(sowing.get(S::Variety), u"Apache lignée pure certifiée R1 traitée "_qs);
    const storage::Record sowingEntry = slot(storage::subpath::Journal, J::SlotLength, 2);
    EXPECT_EQ(sowingEntry.get(J::Crop), u"Céréales à paille d'hiver et de printemp"_qs);
    // The same returned crop is cut at two lengths: 40 characters in the sowing record, 20 in the
    // journal's Type.
    EXPECT_EQ(sowingEntry.get(J::Type), u"Blé tendre d'hiver a"_qs);
    EXPECT_EQ(sowingEntry.get(J::Title), u"Apache lignée pure certifiée R1 traitée "_qs);
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), 2);
}

// A value no field can hold without becoming another value (a number whose
// whole part is longer than its field), or holding a character the files
// lack, refuses its own operation, named in the progress list; the run
// integrates the others.
TEST_F(ReturnedValuesTest, AValueItsFieldCannotHoldRefusesItsOperationOnly)
{
    using P = catalogues::PhytoProductRecord;
    using F = catalogues::FertiliserProductRecord;
    using T = records::PhytoRecord;
    storage::Record product = handheldfixture::blank(P::SlotLength);
    product.set(P::Stock, u"10");
    handheldfixture::writeSlots(catalogues::PhytoFamilies[0].products, {product});
    storage::Record fertiliser = handheldfixture::blank(F::SlotLength);
    fertiliser.set(F::Stock, u"1000");
    handheldfixture::writeSlots(storage::subpath::FertiliserProducts, {fertiliser});
    put(u"Journal2.txt"_qs, "x|12/04/2009|001_002 Les Grands Champs|Inter|Blé|7|2009|\r\n"
                            "x|12/04/2009|001_002 Les Grands Champs|Engrais|Blé|8|2009|\r\n"
                            "x|12/04/2009|001_002 Les Grands Champs|Inter|Blé|9|2009|\r\n"
                            "x|12/04/2009|001_002 Les Grands Champs|Herbicides|Blé|10|2009|\r\n");
    // The surface of row 7 has 12 digits for a field of 11 characters; cut to fit, it would read
    // 12345678901, another number altogether. Row 9 has sound figures but an arrow in its title.
    put(u"Inter.txt"_qs, "7|12/04/2009||P|Herse|0|0|123456789012|\r\n"
                         "9|12/04/2009||P|Herse \xE2\x86\x92 rouleau|1|0|2|\r\n");
    // 123456 has six digits where the units field holds five.
    put(u"Engrais.txt"_qs, "8|12/04/2009||P|Ammonitrate 33.5|100|200|123456|0|0|\r\n");
    put(u"Herbicides.txt"_qs, "10|12/04/2009||P|Glyphosate|3|4|\r\n");
    // Not const, because the files that the treatment may change are taken out of it at the end.
    auto before = dataFiles();

    // Refusals come at two stages. The arrow of row 9 is caught on reading, so it is never among
    // the operations; the numbers of rows 7 and 8 are only found too long when they are put into
    // their fields.
    const ReturnedFiles files = readReturnedFiles(encours());
    ASSERT_EQ(files.refusals.size(), 1u);
    EXPECT_EQ(refusalLine(files.refusals[0]),
              u"Refusée : 12/04/2009 001_002 Inter n° 9 (caractère → impossible à enregistrer)"_qs);
    QStringList refused;
    // The result counts the operations integrated, and the callback receives each refused one with
    // its reason. Pairing that reason with the journal row gives the same form of line as a
    // refusal found on reading.
    const std::optional<int> integrated = integrateOperations(
        files.operations, [&](const ReturnedOperation &operation, const QString &reason) {
            refused << refusalLine({operation.journal, reason});
        });
    EXPECT_EQ(integrated, 1);
    // Refusals are reported in the order of the journal rows, 7 before 8.
    EXPECT_EQ(refused, (QStringList{u"Refusée : 12/04/2009 001_002 Inter n° 7 (La valeur 123456789012 ne tient "
                                    u"pas dans son champ de 11 caractères)"_qs,
                                    u"Refusée : 12/04/2009 001_002 Engrais n° 8 (La valeur 123456 ne tient pas "
                                    u"dans son champ de 5 caractères)"_qs}));

    // Only the treatment is written: its record, its entry, the counters and the stock.
    const storage::Record treatment = slot(storage::subpath::Treatments, T::SlotLength, 1);
    // The treatment is the last of four journal rows and still gets entry 1, so the refused
    // operations used up no number.
    EXPECT_EQ(treatment.get(T::Head.Link), 1);
    // A surface of 4 / 3 has endless decimals and is cut to the 11 characters of its field. Losing
    // decimals is accepted; losing digits of the whole part is what refuses an operation.
    EXPECT_EQ(treatment.get(T::Work.Surface), u"1.333333333"_qs);
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), 1);
    EXPECT_EQ(storage::readCount(storage::subpath::TreatmentCounter), 1);
    EXPECT_EQ(storage::readCount(storage::subpath::InterventionCounter), 0);
    EXPECT_EQ(storage::readCount(storage::subpath::FertilisationCounter), 0);
    auto after = dataFiles();
    // Files that the treatment may change are dropped from both maps, and what remains must match
    // byte for byte. Dropping them from both also covers a file that was first created by the
    // import.
    for (const QStringView file : {storage::subpath::Treatments, storage::subpath::TreatmentCounter, storage::subpath::Journal,
                                   storage::subpath::JournalCounter, storage::subpath::HandheldReceived,
                                   catalogues::PhytoFamilies[0].products}) {
        after.remove(path(file));
        before.remove(path(file));
    }
    EXPECT_EQ(after, before);
}
