/*
 * Checks the arithmetic behind the harvest entry boxes without a screen or a file. Each test fills
 * a HarvestWork with texts, calls the method that stands for a user's action, such as leaving a
 * box, taking a complement or picking equipment, and reads the texts it wrote. The surface drives
 * the rest: figures per hectare are multiplied by it to give totals, and a typed total is divided
 * by it. Texts stay as typed until a method formats them, so "2" and "2.00" are different results
 * here.
 */
#include "records/HarvestEntry.h"

#include <gtest/gtest.h>

using namespace records;

namespace {

HarvestWork onSurface(const char *surface)
{
    HarvestWork work;
    work.number(box::Surface) = surface;
    return work;
}

// The texts of TextNb(4) to TextNb(7) and TextNbTot(0) to TextNbTot(5).
struct Shown {
    std::array<QString, 4> quantities;
    std::array<QString, 6> values;
};

Shown shown(const HarvestWork &work)
{
    Shown s;
    // Relies on the four quantity boxes having consecutive numbers from MainPerHa on: main per
    // hectare, main total, straw per hectare, straw total.
    for (int k = 0; k < 4; ++k)
        s.quantities[std::size_t(k)] = work.number(harvest::MainPerHa + k);
    for (int k = 0; k < 6; ++k)
        s.values[std::size_t(k)] = work.values[std::size_t(k)];
    return s;
}

} // namespace

TEST(HarvestEntryTest, QuantitiesAndValuesFollowTheBoxLeft)
{
    struct Case {
        const char *name;
        const char *surface;
        int box;
        const char *typed;
        std::array<const char *, 4> quantities;
        std::array<const char *, 6> values;
    };
    // In the first case 40 x 2.5 gives 100.00, valued at 15 as 600.00 per hectare and 1500.00 in
    // total. In the second 75 / 2.5 gives 30.00, worth nothing because the straw has no price. The
    // quantity pair that was not touched stays empty, while the six values are written each time.
    const Case cases[] = {
        {"main per ha", "2.5", harvest::MainPerHa, "40", {"40.00", "100.00", "", ""},
         {"600.00", "1500.00", "0.00", "0.00", "600.00", "1500.00"}},
        {"straw total", "2.5", harvest::StrawTotal, "75", {"", "", "30.00", "75.00"},
         {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        // No surface to share a total out: the quantity per hectare stays.
        {"main total on no surface", "", harvest::MainTotal, "12", {"", "12.00", "", ""},
         {"0.00", "180.00", "0.00", "0.00", "0.00", "180.00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HarvestWork work = onSurface(c.surface);
        work.unitPrices[0] = "15";
        work.number(c.box) = c.typed;
        work.numberBoxLeft(c.box);
        const Shown s = shown(work);
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(s.quantities[k], c.quantities[k]) << "TextNb(" << 4 + k << ")";
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_EQ(s.values[k], c.values[k]) << "TextNbTot(" << k << ")";
    }
}

TEST(HarvestEntryTest, ANewSurfaceEmptiesWhatDependedOnIt)
{
    HarvestWork work = onSurface("2.5");
    work.unitPrices = {"15", "3"};
    work.number(harvest::MainPerHa) = "40";
    work.numberBoxLeft(harvest::MainPerHa);
    work.number(harvest::FirstQuality) = "14";
    ASSERT_TRUE(work.takeComplement({"1", "Prime", "", "3", ""}));

    // The complement line stays in the list but is emptied, because its totals were computed for
    // the old surface. Prices and quality figures do not depend on the surface and are kept.
    work.surfaceChanged();
    EXPECT_EQ(work.number(harvest::MainPerHa), "");
    EXPECT_EQ(work.number(harvest::MainTotal), "");
    EXPECT_EQ(work.values, decltype(work.values){});
    ASSERT_EQ(work.complements.size(), 1u);
    EXPECT_FALSE(work.complements[0].holdsComplement());
    EXPECT_EQ(work.unitPrices[0], "15");
    EXPECT_EQ(work.number(harvest::FirstQuality), "14");

    // Leaving the surface with a new text fires the change, then writes the totals.
    work.number(box::Surface) = "3";
    work.number(harvest::MainPerHa) = "40";
    // True means that the surface text was new. The 40 typed just before is then lost, because the
    // change empties the quantities before the totals are computed, here to 0.00.
    EXPECT_TRUE(work.numberBoxLeft(box::Surface));
    EXPECT_EQ(work.number(box::Surface), "3.00");
    EXPECT_EQ(work.number(harvest::MainPerHa), "");
    EXPECT_EQ(work.number(harvest::MainTotal), "0.00");
    EXPECT_EQ(work.values[5], "0.00");
    // Left again unchanged: the quantities per hectare stay, the totals follow.
    work.number(harvest::MainPerHa) = "10";
    // The box already holds "3.00", so no change is seen and the typed 10 survives: 10 x 3.00 =
    // 30.00, and 30.00 x 15 = 450.00.
    EXPECT_FALSE(work.numberBoxLeft(box::Surface));
    EXPECT_EQ(work.number(harvest::MainTotal), "30.00");
    EXPECT_EQ(work.values[1], "450.00");
}

TEST(HarvestEntryTest, QualityBoxesAreOnlyFormatted)
{
    HarvestWork work = onSurface("2");
    work.number(harvest::MainTotal) = "99";
    // Formatting turns the empty box into 0.00. The main total keeps its unformatted "99" and the
    // values stay empty, which shows that no recomputation ran.
    work.numberBoxLeft(harvest::FirstQuality);
    EXPECT_EQ(work.number(harvest::FirstQuality), "0.00");
    EXPECT_EQ(work.number(harvest::MainTotal), "99");
    EXPECT_EQ(work.values[0], "");
}

TEST(HarvestEntryTest, SurfaceLeftGivesTheWorkTimeAndCost)
{
    struct Case {
        const char *surface;
        std::array<const char *, 2> perHa;
        std::array<const char *, 2> total;
        const char *cost;
    };
    // The time is multiplied in minutes, then split again: 1 h 20 is 80 minutes, times 1.5 is 120,
    // or 2 h 00. Minutes get two digits and hours do not. The cost is 20 per hectare times the
    // surface, so 0.35 ha costs 7.00.
    const Case cases[] = {
        {"1.5", {"1", "20"}, {"2", "00"}, "30.00"},
        {"0.35", {"0", "50"}, {"0", "18"}, "7.00"}, // 17.5 minutes round to 18
        {"1.5", {"1", "30"}, {"2", "15"}, "30.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.surface);
        HarvestWork work = onSurface(c.surface);
        work.equipment.boxes.times = {c.perHa[0], c.perHa[1], "", ""};
        work.number(box::CostPerHa) = "20";
        work.numberBoxLeft(box::Surface);
        EXPECT_EQ(work.equipment.boxes.times[2], c.total[0]);
        EXPECT_EQ(work.equipment.boxes.times[3], c.total[1]);
        EXPECT_EQ(work.number(box::Cost), c.cost);
    }
}

TEST(HarvestEntryTest, ATypedTotalTimeGivesTheTimeAndCostPerHectare)
{
    HarvestWork work = onSurface("1.5");
    work.number(box::UnitCost) = "40";
    work.equipment.boxes.times = {"", "", "2", "15"};
    // The same sums run backwards: 2 h 15 is 135 minutes, and 135 / 1.5 gives 90, or 1 h 30 per
    // hectare. The cost is 2.25 hours at 40, so 90.00, which makes 60.00 per hectare.
    EXPECT_TRUE(work.equipment.timeBoxLeft(box::TotalMinutes));
    EXPECT_EQ(work.equipment.boxes.times[0], "1");
    EXPECT_EQ(work.equipment.boxes.times[1], "30");
    EXPECT_EQ(work.number(box::Cost), "90.00");
    EXPECT_EQ(work.number(box::CostPerHa), "60.00");
}

TEST(HarvestEntryTest, ComplementsAreValuedSummedAndRemoved)
{
    HarvestWork work = onSurface("2.00");
    // The five texts given are the number, title, origin, amount per unit and amount per hectare.
    // The line adds two totals in cells 5 and 6, each amount times the surface: 3.00 x 2.00 = 6.00
    // and nothing for the empty one.
    ASSERT_TRUE(work.takeComplement({"3", "Prime qualité", "Coop", "3.00", ""}));
    EXPECT_EQ(work.complements[0].cells[5], "6.00");
    EXPECT_EQ(work.complements[0].cells[6], "0.00");
    EXPECT_EQ(work.values[6], "6.00");
    EXPECT_EQ(work.values[7], "0.00");
    EXPECT_EQ(work.values[8], "6.00");

    ASSERT_TRUE(work.takeComplement({"5", "Aide surface", "PAC", "", "50.00"}));
    ASSERT_EQ(work.complements.size(), 2u);
    EXPECT_EQ(work.complements[1].cells[5], "0.00");
    EXPECT_EQ(work.complements[1].cells[6], "100.00");
    EXPECT_EQ((std::array{work.values[6], work.values[7], work.values[8]}),
              (std::array<QString, 3>{"6.00", "100.00", "106.00"}));

    // Lines are numbered from 1. After a removal the two partial sums are written plainly, "6" and
    // "0", and just the overall total keeps two decimals.
    work.removeComplement(2);
    EXPECT_EQ(work.complements.size(), 1u);
    EXPECT_EQ((std::array{work.values[6], work.values[7], work.values[8]}),
              (std::array<QString, 3>{"6", "0", "6.00"}));

    // The first line is emptied, not removed, and the next complement takes it.
    work.removeComplement(1);
    ASSERT_EQ(work.complements.size(), 1u);
    EXPECT_FALSE(work.complements[0].holdsComplement());
    ASSERT_TRUE(work.takeComplement({"5", "Aide surface", "PAC", "", "50.00"}));
    EXPECT_EQ(work.complements.size(), 1u);
    EXPECT_EQ(work.complements[0].cells[1], "Aide surface");
}

TEST(HarvestEntryTest, ASeventhComplementIsRefusedAndAnEmptiedFirstLineReused)
{
    HarvestWork work = onSurface("1");
    for (int n = 1; n <= 6; ++n)
        ASSERT_TRUE(work.takeComplement({QString::number(n), "C", "", "1", ""}));
    // This copy proves that the refused seventh complement changes neither the lines nor the sums.
    const HarvestWork six = work;
    EXPECT_FALSE(work.takeComplement({"7", "C", "", "1", ""}));
    EXPECT_EQ(work.complements, six.complements);
    EXPECT_EQ(work.values, six.values);

    work.removeComplement(1);
    // The list still has six lines, yet there is room, because the emptied first line is filled
    // before the limit counts.
    EXPECT_TRUE(work.takeComplement({"7", "Septième", "", "1", ""}));
    EXPECT_EQ(work.complements[0].cells[1], "Septième");
    EXPECT_EQ(work.complements.size(), 6u);
}

TEST(HarvestEntryTest, AnEquipmentPickEmptiesTheEntryButTheSurfaceStrawPriceAndComplements)
{
    HarvestWork work = onSurface("2");
    work.unitPrices = {"15", "3"};
    work.number(harvest::MainPerHa) = "40";
    work.number(harvest::FirstQuality + 2) = "75";
    ASSERT_TRUE(work.takeComplement({"1", "Prime", "", "3", ""}));
    // The pick brings 1 h 30 and 120.00 per hectare, which 2 ha turn into 3 h 00 and 240.00. The
    // complement line itself is kept although its displayed total is emptied, and the surface
    // keeps its text "2" unformatted.
    work.pickEquipment({"4", "Moissonneuse", "Tracteur", "1", "30", "90.00", "120.00", ""});
    EXPECT_EQ(work.equipment.boxes.title, "Moissonneuse");
    EXPECT_EQ(work.number(box::Cost), "240.00");
    EXPECT_EQ(work.equipment.boxes.times[2], "3");
    EXPECT_EQ(work.equipment.boxes.times[3], "00");
    EXPECT_EQ(work.number(harvest::MainPerHa), "");
    EXPECT_EQ(work.number(harvest::FirstQuality + 2), "");
    EXPECT_EQ(work.unitPrices, (std::array<QString, 2>{"", "3"}));
    EXPECT_EQ(work.values[8], "");
    EXPECT_TRUE(work.complements[0].holdsComplement());
    EXPECT_EQ(work.number(box::Surface), "2");
}
