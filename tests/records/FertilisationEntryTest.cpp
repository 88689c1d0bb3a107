/*
 * Checks the arithmetic behind the fertilisation entry boxes without a screen or files. Each test
 * fills a FertilisationWork with a picked product and box texts, calls the handler for the box
 * just left, and reads the boxes worked out from it. The box passed to the handler decides the
 * direction: a total quantity gives the dose per hectare, and a typed total time gives the time
 * per hectare. The last two tests cover the plain functions that average past applications and
 * choose a spreading category.
 */
#include "records/FertilisationEntry.h"

#include <gtest/gtest.h>

using namespace records;

namespace {

// A product of `n` N, 0 P, `k` K picked on `surface` ha with `stock` in store.
FertilisationWork picked(bool mineral, double n, double k, const char *surface, double stock = 0)
{
    FertilisationWork work;
    work.mineral = mineral;
    work.contents[0] = n;
    work.contents[2] = k;
    work.productStock = stock;
    work.boxes.numbers[box::Surface] = QString::fromLatin1(surface);
    return work;
}

} // namespace

// Units per hectare from the picked product: per 100 kg for a mineral
// fertiliser, per unit for a manure; the campaign columns add them.
TEST(FertilisationEntry, UnitsFollowTheDoseAndTheFamily)
{
    struct Case {
        bool mineral;
        double n;
        const char *dose;
        const char *units;
        const char *organic;
        const char *total;
    };
    // The mineral dose gives 300 ÷ 100 × 18 = 54 and adds to the total column only, 30 + 54 = 84.
    // The manure gives 30 × 5.5 = 165 and adds to both, 20 + 165 = 185 and 30 + 165 = 195.
    for (const Case &c : std::initializer_list<Case>{{true, 18, "300", "54", "20", "84"},
                                                     {false, 5.5, "30", "165", "185", "195"}}) {
        SCOPED_TRACE(c.units);
        FertilisationWork work = picked(c.mineral, c.n, 0, "2.00");
        work.appliedOrganic = {20, 0, 0};
        work.appliedTotal = {30, 0, 0};
        work.boxes.numbers[box::QuantityPerHa] = QString::fromLatin1(c.dose);
        work.numberBoxLeft(box::QuantityPerHa);
        EXPECT_EQ(work.boxes.units[0], QString::fromLatin1(c.units));
        EXPECT_EQ(work.boxes.units[12], QString::fromLatin1(c.organic));
        EXPECT_EQ(work.boxes.units[15], QString::fromLatin1(c.total));
    }
}

TEST(FertilisationEntry, QuantitiesStockAndCosts)
{
    FertilisationWork work = picked(true, 18, 0, "2.50", 1000);
    work.boxes.unitPrice = u"0.40"_qs;
    work.boxes.numbers[box::CostPerHa] = u"10"_qs;
    work.boxes.numbers[box::Quantity] = u"500"_qs;
    work.numberBoxLeft(box::Quantity);
    // 500 over 2.50 ha gives 200 per hectare, from which the cost per hectare and the units
    // follow.
    EXPECT_EQ(work.boxes.numbers[box::QuantityPerHa], u"200.00"_qs);
    EXPECT_EQ(work.boxes.stock, u"500.000"_qs); // in the card's picture, as the save writes it
    // Per hectare first, then in all: 200 × 0.40 and 500 × 0.40.
    EXPECT_EQ(work.boxes.productCosts, (std::array{u"80.00"_qs, u"200.00"_qs}));
    // The 10 per hectare already in the cost box plus the product's 80.
    EXPECT_EQ(work.boxes.globals[0], u"90.00"_qs);
    EXPECT_EQ(work.boxes.units[0], u"36"_qs);

    // A dose of 0 leaves the units; a zero surface keeps the dose per hectare.
    work.boxes.numbers[box::QuantityPerHa] = u"0"_qs;
    work.numberBoxLeft(box::QuantityPerHa);
    EXPECT_EQ(work.boxes.units[0], u"36"_qs);
    work.boxes.numbers[box::Surface] = u""_qs;
    work.boxes.numbers[box::QuantityPerHa] = u"200.00"_qs;
    work.boxes.numbers[box::Quantity] = u"300"_qs;
    work.numberBoxLeft(box::Quantity);
    EXPECT_EQ(work.boxes.numbers[box::QuantityPerHa], u"200.00"_qs);
    // Counted from the picked product's stock, 1000 - 300, not from the 500 shown after the
    // previous quantity.
    EXPECT_EQ(work.boxes.stock, u"700.000"_qs);
    EXPECT_EQ(work.boxes.productCosts[1], u"120.00"_qs);
}

TEST(FertilisationEntry, TimesFromTheSurfaceAndFromATypedTotal)
{
    FertilisationWork work = picked(true, 0, 0, "2.5");
    work.boxes.times = {u"0"_qs, u"45"_qs, QString(), QString()};
    // 45 minutes × 2.5 ha is 112.5 minutes, shown as 1 hour 52.
    work.numberBoxLeft(box::Surface);
    EXPECT_EQ(work.boxes.times[box::TotalHours], u"1"_qs);
    EXPECT_EQ(work.boxes.times[box::TotalMinutes], u"52"_qs);

    FertilisationWork typed = picked(true, 0, 0, "3");
    typed.boxes.numbers[box::UnitCost] = u"60.00"_qs;
    typed.boxes.times = {QString(), QString(), u"2"_qs, u"30"_qs};
    // The typed 2 h 30 over 3 ha gives 50 minutes per hectare, and 2.5 hours at 60.00 cost 150.00,
    // or 50.00 per hectare.
    ASSERT_TRUE(typed.timeBoxLeft(box::TotalMinutes));
    EXPECT_EQ(typed.boxes.times[box::HoursPerHa], u"0"_qs);
    EXPECT_EQ(typed.boxes.times[box::MinutesPerHa], u"50"_qs);
    EXPECT_EQ(typed.boxes.numbers[box::Cost], u"150.00"_qs);
    EXPECT_EQ(typed.boxes.numbers[box::CostPerHa], u"50.00"_qs);

    typed.boxes.times[box::TotalMinutes] = u"75"_qs;
    // 75 is not a valid number of minutes, so the handler returns false.
    EXPECT_FALSE(typed.timeBoxLeft(box::TotalMinutes));

    typed.boxes.productCosts = {u"8.00"_qs, u"24.00"_qs};
    typed.dropEquipment();
    // Without equipment, the overall costs come down to those of the product alone.
    EXPECT_EQ(typed.boxes.globals, typed.boxes.productCosts);
    EXPECT_EQ(typed.boxes.times, TimeBoxes{});
}

TEST(FertilisationEntry, AppliedAveragesPerHectare)
{
    // N 50 and 30 organic on 10 + 10 ha of SPE: 4 per hectare.
    const AppliedAverages averages =
        appliedAverages({{{50, 0, 0}, {50, 0, 0}, 5, 10}, {{30, 0, 0}, {100, 0, 0}, 20, 10}});
    // Organic and total units are divided by different areas: 80 ÷ (10 + 10) = 4, but 150 ÷ (5 +
    // 20) = 6.
    EXPECT_EQ(averages.organic[0], 4);
    EXPECT_EQ(averages.total[0], 6);
    // No area: the sums stay undivided.
    EXPECT_EQ(appliedAverages({{{7, 0, 0}, {9, 0, 0}, 0, 0}}).total[0], 9);
}

TEST(FertilisationEntry, SpreadingCategoryOfTheFormAndTheBuriedBox)
{
    struct Case {
        const char *form;
        int open;
        int buried;
    };
    // The buried box changes the row for Fumier and Lisier only. Boues with more words after it
    // falls to 0, as an empty form does, whereas Autres 2 is still found with text after it.
    for (const Case &c : std::initializer_list<Case>{{"Fumier en tas", 1, 2},
                                                     {"Boues", 3, 3},
                                                     {"Boues d'epuration", 0, 0},
                                                     {"Lisier et purin", 4, 5},
                                                     {"Eaux blanches", 6, 6},
                                                     {"Autres 1", 7, 7},
                                                     {"Autres 2 x", 8, 8},
                                                     {"", 0, 0}}) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(spreadingCategoryRow(QString::fromLatin1(c.form), false), c.open);
        EXPECT_EQ(spreadingCategoryRow(QString::fromLatin1(c.form), true), c.buried);
    }
}
