/*
 * Checks the arithmetic behind the sowing entry form on a SowingWork alone, with no screen open. A
 * seed card and an equipment pairing are written to disk, read back and handed to pickSeed, which
 * fills the text boxes. A test then changes a box directly and calls numberBoxLeft or timeBoxLeft,
 * the step that carries the change to the boxes that depend on it. Setting a box without that call
 * leaves the other boxes as they were, and some expected values rest on this.
 */
#include "SowingFixture.h"
#include "basic/NumberText.h"
#include "records/SowingEntry.h"
#include "records/SowingSeeds.h"

using namespace records;
using namespace sowingfixture;

namespace {

// A seed of 150/ha at 0.80, stock 1000, picked on 2.50 ha, its equipment
// at 35.00/ha (87.50 on the surface) and 1 h 20/ha.
class SowingEntryTest : public ProgramFolderTest {
protected:
    SowingEntryTest()
    {
        makeFolder(u"Propos");
        writeSeed(1, {});
        writePairing(1, u"Semis"_qs, u"Semoir"_qs, u"A"_qs, 1, 20, u"40.00"_qs, u"35.00"_qs);
        // Both cards have to be on disk by now: the pick reads them back through seedCard and
        // sowingPairing.
        pick(u"2.50"_qs, u"Semoir A"_qs);
    }

    void pick(const QString &surface, const QString &equipment)
    {
        // The surface goes in first because pickSeed multiplies the card's figures by it.
        work.boxes.numbers[box::Surface] = surface;
        work.pickSeed(1, seedCard(1), equipment, sowingPairing(equipment));
    }
    const QString &number(int k) const { return work.boxes.numbers[std::size_t(k)]; }
    QString time() const
    {
        return work.boxes.times[box::TotalHours] + u" h "_qs + work.boxes.times[box::TotalMinutes];
    }

    SowingWork work;
};

} // namespace

TEST_F(SowingEntryTest, APickFillsTheBoxesFromTheCardAndItsPairing)
{
    EXPECT_EQ(work.pickedSeedNo(), 1);
    EXPECT_EQ(work.pickedSeedStock(), 1000);
    EXPECT_EQ(work.boxes.stock, u"625.00"_qs); // what the proposed 375.00 leaves
    EXPECT_EQ(number(box::Quantity), u"375.00"_qs);
    EXPECT_EQ(work.boxes.productCosts, (std::array{u"120.00"_qs, u"300.00"_qs}));
    // The two texts are joined, "1" and "20", not added up. 80 minutes per hectare on 2.50 ha make
    // the 200 minutes of the next line.
    EXPECT_EQ(work.boxes.times[box::HoursPerHa] + work.boxes.times[box::MinutesPerHa], u"120"_qs);
    EXPECT_EQ(time(), u"3 h 20"_qs);
    EXPECT_EQ(number(box::Cost), u"87.50"_qs);
    EXPECT_EQ(work.boxes.globals, (std::array{u"155.00"_qs, u"387.50"_qs}));
}

TEST_F(SowingEntryTest, APickWithoutPairingKeepsTheEquipmentBoxesAndRecomputesTheGlobals)
{
    // Neither key has a pairing, so 87.50 and 3 h 20 are left from the constructor's pick. The new
    // card counts all the same: 100 per hectare at 0.80 is 80.00, and the kept 35.00 makes it
    // 115.00.
    for (const QString &equipment : {u""_qs, u"Semoir B"_qs}) {
        writeSeed(1, {.quantityPerHa = u"100"_qs});
        pick(u"2.50"_qs, equipment);
        EXPECT_EQ(number(box::Cost), u"87.50"_qs);
        EXPECT_EQ(time(), u"3 h 20"_qs);
        EXPECT_EQ(work.boxes.globals, (std::array{u"115.00"_qs, u"287.50"_qs}));
    }
    // A pairing of another type, or discarded, is no pairing; the last match wins.
    writePairing(2, u"Sol"_qs, u"Semoir"_qs, u"B"_qs, 9, 0, u"1"_qs, u"1"_qs);
    writePairing(3, u"@@@@"_qs, u"Semoir"_qs, u"B"_qs, 9, 0, u"1"_qs, u"1"_qs);
    EXPECT_FALSE(sowingPairing(u"Semoir B"_qs));
    // Same key as slot 1 but two hours, so the 2 read back shows which slot was taken. The blanks
    // around the key do not prevent the match.
    writePairing(4, u"Semis"_qs, u"Semoir"_qs, u"A"_qs, 2, 0, u"1"_qs, u"1"_qs);
    EXPECT_EQ(sowingPairing(u" Semoir A "_qs)->get(catalogues::TractorPairRecord::MatAssosHeures), 2);
}

TEST_F(SowingEntryTest, QuantitiesDriveTheStockAndTheCosts)
{
    work.numberBoxLeft(box::QuantityPerHa);
    EXPECT_EQ(number(box::Quantity), u"375.00"_qs);
    EXPECT_EQ(work.boxes.stock, u"625.00"_qs);
    EXPECT_EQ(work.boxes.productCosts, (std::array{u"120.00"_qs, u"300.00"_qs}));
    EXPECT_EQ(work.boxes.globals, (std::array{u"155.00"_qs, u"387.50"_qs}));

    // 400 on 2.50 ha is 160.00 per hectare. The stock is worked out from the card's 1000 again,
    // not from the 625.00 last shown.
    work.boxes.numbers[box::Quantity] = u"400"_qs;
    work.numberBoxLeft(box::Quantity);
    EXPECT_EQ(number(box::QuantityPerHa), u"160.00"_qs);
    EXPECT_EQ(work.boxes.stock, u"600.00"_qs);
    EXPECT_EQ(work.boxes.productCosts, (std::array{u"128.00"_qs, u"320.00"_qs}));

    // On no surface the quantity per hectare stays.
    work.boxes.numbers[box::Surface].clear();
    work.boxes.numbers[box::Quantity] = u"100"_qs;
    work.numberBoxLeft(box::Quantity);
    EXPECT_EQ(number(box::QuantityPerHa), u"160.00"_qs);
    EXPECT_EQ(work.boxes.stock, u"900.00"_qs);
}

TEST_F(SowingEntryTest, LeavingTheSurfaceRecomputesQuantityCostTimeAndTheStockLeft)
{
    work.boxes.numbers[box::QuantityPerHa] = u"150"_qs;
    // 3 ha at 80 minutes make 240, shown as 4 h 00 with the minutes on two digits.
    work.boxes.numbers[box::Surface] = u"3"_qs;
    work.numberBoxLeft(box::Surface);
    EXPECT_EQ(number(box::Surface), u"3.00"_qs);
    EXPECT_EQ(number(box::Quantity), u"450.00"_qs);
    EXPECT_EQ(number(box::Cost), u"105.00"_qs);
    EXPECT_EQ(time(), u"4 h 00"_qs);
    EXPECT_EQ(work.boxes.stock, u"550.00"_qs);

    // Other boxes only take the number picture.
    work.boxes.numbers[box::DensityPerHa].clear();
    const InputForm before = work.boxes;
    work.numberBoxLeft(box::DensityPerHa);
    EXPECT_EQ(number(box::DensityPerHa), u"0.00"_qs);
    // Emptied again so that the whole form can be compared with the copy taken before the call.
    work.boxes.numbers[box::DensityPerHa].clear();
    EXPECT_EQ(work.boxes, before);
}

TEST_F(SowingEntryTest, TotalTimesRoundToWholeMinutesHalfToEven)
{
    // 25 minutes per hectare give 7.5, 12.5 and 62.5. The ties go to the even 8, 12 and 62, where
    // rounding half up would give 13 and 63 for the last two.
    const struct {
        const char *surface;
        const char *total;
    } cases[] = {{"0.3", "0 h 08"}, {"0.5", "0 h 12"}, {"2.5", "1 h 02"}};
    for (const auto &c : cases) {
        work.boxes.times[box::HoursPerHa] = u"0"_qs;
        work.boxes.times[box::MinutesPerHa] = u"25"_qs;
        work.computeOn(basic::parseNumber(QString::fromLatin1(c.surface)));
        EXPECT_EQ(time(), QString::fromLatin1(c.total)) << c.surface;
    }
}

TEST_F(SowingEntryTest, ATypedTotalTimeDrivesTimePerHaAndEquipmentCosts)
{
    // The Surface box is not left, so the seed total stays at the 300.00 worked out on 2.50 ha.
    // 300 minutes on 2 ha are 2 h 30 per hectare, 100.00 at 40.00 an hour, and 300.00 plus 200.00
    // gives the 500.00 below.
    work.boxes.numbers[box::Surface] = u"2"_qs;
    work.boxes.times[box::TotalHours] = u"5"_qs;
    work.boxes.times[box::TotalMinutes] = u"0"_qs;
    EXPECT_TRUE(work.timeBoxLeft(box::TotalHours)); // the hours alone change nothing else
    EXPECT_EQ(work.boxes.times[box::HoursPerHa], u"1"_qs);
    EXPECT_TRUE(work.timeBoxLeft(box::TotalMinutes));
    EXPECT_EQ(work.boxes.times[box::HoursPerHa] + u" h "_qs + work.boxes.times[box::MinutesPerHa],
              u"2 h 30"_qs);
    EXPECT_EQ(number(box::Cost), u"200.00"_qs);
    EXPECT_EQ(number(box::CostPerHa), u"100.00"_qs);
    EXPECT_EQ(work.boxes.globals, (std::array{u"220.00"_qs, u"500.00"_qs}));
}

TEST_F(SowingEntryTest, ATotalTimeThatCannotBeSharedOutChangesNothing)
{
    // 75 minutes is refused with false and its box emptied, whereas the cases below return true
    // and leave the boxes alone.
    work.boxes.times[box::TotalMinutes] = u"75"_qs;
    EXPECT_FALSE(work.timeBoxLeft(box::TotalMinutes));
    EXPECT_EQ(work.boxes.times[box::TotalMinutes], u""_qs);

    // Without a surface there is nothing to divide by; 546 h 08 is 32768 minutes, one more than a
    // signed 16-bit number holds.
    for (const auto &[surface, hours] : {std::pair{u""_qs, u"5"_qs}, {u"2"_qs, u"546"_qs}}) {
        work.boxes.numbers[box::Surface] = surface;
        work.boxes.times[box::TotalHours] = hours;
        work.boxes.times[box::TotalMinutes] = u"08"_qs;
        const InputForm before = work.boxes;
        EXPECT_TRUE(work.timeBoxLeft(box::TotalMinutes));
        EXPECT_EQ(work.boxes, before);
    }
}

TEST_F(SowingEntryTest, DroppingTheEquipmentLeavesTheSeedCosts)
{
    work.dropEquipment();
    EXPECT_EQ(work.boxes.equipment, u""_qs);
    EXPECT_EQ(work.boxes.times, (std::array<QString, 4>{}));
    EXPECT_EQ(number(box::UnitCost) + number(box::CostPerHa) + number(box::Cost), u""_qs);
    EXPECT_EQ(work.boxes.globals, work.boxes.productCosts);
}
