/*
 * Checks the in-memory rules of the entry screen's boxes: picking an implement fills them from a
 * grid row, and leaving a box recomputes the ones that depend on it. Totals come from per-hectare
 * values times the surface, and a typed total is shared back over it. The last total time is
 * remembered, so that leaving the box without a change derives nothing. No file is touched.
 */
#include "records/InterventionEntry.h"

#include <gtest/gtest.h>

using namespace records;

namespace {

// Only the surface is set; the other boxes start as a new work leaves them, so what a test finds
// in them comes from its own steps.
InterventionWork onSurface(const QString &surface)
{
    InterventionWork work;
    work.boxes.numbers[box::Surface] = surface;
    return work;
}

// A GridInter row: number, implement, partner, h, mn, unit cost, cost per ha.
QStringList implementRow(const QString &hours, const QString &minutes,
                         const QString &unitCost = "40.00", const QString &costPerHa = "20.00")
{
    // The cells are read by position, so a row needs its columns in this order. The defaults fit
    // half an hour per ha: 40.00 an hour gives 20.00.
    return {"3", "Herse", "JD 6120", hours, minutes, unitCost, costPerHa, ""};
}

} // namespace

// The product is rounded once, in minutes, and only then split into hours and minutes; the minutes
// are padded to two digits.
TEST(InterventionWork, PickGivesTheTotalTimeInWholeMinutesHalvesToEven)
{
    struct Case {
        const char *surface, *hours, *minutes, *totalHours, *totalMinutes;
    };
    const Case cases[] = {
        {"2.50", "1", "20", "3", "20"}, // 200 minutes
        {"1.37", "1", "20", "1", "50"}, // 109.6 rounds to 110
        {"0.30", "0", "25", "0", "08"}, // 7.5 rounds to 8
        {"0.50", "0", "25", "0", "12"}, // 12.5 rounds to 12
    };
    for (const Case &c : cases) {
        InterventionWork work = onSurface(c.surface);
        work.pickImplement(implementRow(c.hours, c.minutes));
        EXPECT_EQ(work.boxes.times[box::TotalHours], c.totalHours) << c.surface;
        EXPECT_EQ(work.boxes.times[box::TotalMinutes], c.totalMinutes) << c.surface;
        // A pick also updates the remembered total, so leaving the time box straight afterwards is
        // not taken for a typed change.
        EXPECT_EQ(work.remembered,
                  (TotalTime{QString(c.totalHours).toDouble(), QString(c.totalMinutes).toDouble()}));
    }
}

// The cost follows the row's cost per hectare and the surface: 20.00 on 2.50 ha is 50.00.
TEST(InterventionWork, PickCopiesTheRowAndCostsTheSurface)
{
    InterventionWork work = onSurface("2.50");
    work.pickImplement(implementRow("0", "30"));
    EXPECT_EQ(work.boxes.title, "Herse");
    EXPECT_EQ(work.boxes.equipment, "JD 6120");
    EXPECT_EQ(work.boxes.numbers[box::UnitCost], "40.00");
    EXPECT_EQ(work.boxes.numbers[box::Cost], "50.00");

    // An implement without pairing empties the partner, time and cost boxes.
    work.pickImplement({"4", "Rouleau", "", "", "", "", "", ""});
    // Nothing of the implement picked before may linger. The texts become empty, while the cost is
    // computed from an empty cost per ha and reads 0.00.
    EXPECT_EQ(work.boxes.equipment, "");
    EXPECT_EQ(work.boxes.times[box::HoursPerHa], "");
    EXPECT_EQ(work.boxes.numbers[box::Cost], "0.00");
}

TEST(InterventionWork, ATypedTotalTimeGivesTheTimeAndCostsPerHectare)
{
    InterventionWork work = onSurface("4");
    work.boxes.numbers[box::UnitCost] = "30";
    work.boxes.times[box::TotalHours] = "2";
    work.boxes.times[box::TotalMinutes] = "0";
    // 120 minutes on 4 ha is 30 minutes per ha. At 30 an hour that costs 15.00 per ha and 60.00 in
    // all.
    EXPECT_TRUE(work.timeBoxLeft(box::TotalMinutes));
    EXPECT_EQ(work.boxes.times[box::HoursPerHa], "0");
    EXPECT_EQ(work.boxes.times[box::MinutesPerHa], "30");
    EXPECT_EQ(work.boxes.times[box::TotalMinutes], "00");
    EXPECT_EQ(work.boxes.numbers[box::Cost], "60.00");
    EXPECT_EQ(work.boxes.numbers[box::CostPerHa], "15.00");
    EXPECT_EQ(work.remembered, (TotalTime{2, 0}));
}

TEST(InterventionWork, TotalTimesThatCannotBeSharedChangeNothingElse)
{
    // Minutes above 59: the box empties and keeps the focus.
    InterventionWork work = onSurface("4");
    work.boxes.times[box::TotalMinutes] = "75";
    EXPECT_FALSE(work.timeBoxLeft(box::TotalMinutes));
    EXPECT_EQ(work.boxes.times[box::TotalMinutes], "");

    // A zero surface, or more minutes than a 16-bit count holds.
    for (const auto &[surface, hours] : {std::pair{"0", "2"}, std::pair{"4", "547"}}) {
        // Either value stops the sharing: there is nothing to divide by 0, and 547 hours make
        // 32820 minutes, above 32767. The box is still accepted, but the per-hectare time, the
        // cost and the remembered total stay.
        InterventionWork w = onSurface(surface);
        w.boxes.times = {"1", "15", hours, "0"};
        w.boxes.numbers[box::Cost] = "9.00";
        EXPECT_TRUE(w.timeBoxLeft(box::TotalMinutes));
        EXPECT_EQ(w.boxes.times[box::HoursPerHa], "1") << surface;
        EXPECT_EQ(w.boxes.times[box::MinutesPerHa], "15");
        EXPECT_EQ(w.boxes.numbers[box::Cost], "9.00");
        EXPECT_EQ(w.remembered, TotalTime{});
    }

    // Leaving the hours box, or a total equal to the remembered one, only reformats.
    InterventionWork same = onSurface("4");
    // The per-hectare time of 1 h 00 does not match 2 h on 4 ha on purpose: a recomputation would
    // turn it into 0 h 30.
    same.remembered = {2, 0};
    same.boxes.times = {"1", "00", "2", "0"};
    same.timeBoxLeft(box::TotalMinutes);
    EXPECT_EQ(same.boxes.times, (std::array<QString, 4>{"1", "00", "2", "00"}));
}

TEST(InterventionWork, IrrigationQuantitiesFollowTheSurface)
{
    InterventionWork work = onSurface("2.5");
    work.irrigation = true;
    // In irrigation the minutes column of the row carries the quantity per ha, so 30 on 2.5 ha
    // gives 75.00.
    work.pickImplement({"1", "Enrouleur", "", "", "30", "0.5", "15.00", ""});
    EXPECT_EQ(work.boxes.numbers[box::QuantityPerHa], "30");
    EXPECT_EQ(work.boxes.numbers[box::Quantity], "75.00");
    EXPECT_EQ(work.boxes.times[box::TotalHours], ""); // no time in irrigation

    work.boxes.numbers[box::Quantity] = "100";
    // A typed quantity is shared back: 100 on 2.5 ha is 40.00 per ha, which at 0.5 a unit costs
    // 20.00 per ha and 50.00 in all.
    work.numberBoxLeft(box::Quantity, "2.50");
    EXPECT_EQ(work.boxes.numbers[box::Quantity], "100.00");
    EXPECT_EQ(work.boxes.numbers[box::QuantityPerHa], "40.00");
    EXPECT_EQ(work.boxes.numbers[box::CostPerHa], "20.00");
    EXPECT_EQ(work.boxes.numbers[box::Cost], "50.00");

    // No surface: the quantity per hectare keeps its text.
    InterventionWork none = onSurface("");
    none.boxes.numbers[box::QuantityPerHa] = "12";
    none.boxes.numbers[box::Quantity] = "100";
    none.numberBoxLeft(box::Quantity, "0.00");
    EXPECT_EQ(none.boxes.numbers[box::QuantityPerHa], "12");
}

TEST(InterventionWork, ASurfaceOtherThanTheCultivatedTotalRecomputesTotals)
{
    InterventionWork work = onSurface("5.00");
    work.boxes.times = {"1", "00", "5", "00"};
    work.boxes.numbers[box::CostPerHa] = "10";
    // The second argument is the cultivated total. A surface equal to it recomputes nothing, so
    // the cost stays empty despite a cost per ha of 10.
    work.numberBoxLeft(box::Surface, "5.00");
    EXPECT_EQ(work.boxes.times[box::TotalHours], "5");
    EXPECT_EQ(work.boxes.numbers[box::Cost], "");

    work.boxes.numbers[box::Surface] = "2";
    // Once the surface differs, 1 h 00 and 10 per ha on 2 ha give 2 h and 20.00.
    work.numberBoxLeft(box::Surface, "5.00");
    EXPECT_EQ(work.boxes.numbers[box::Surface], "2.00");
    EXPECT_EQ(work.boxes.times[box::TotalHours], "2");
    EXPECT_EQ(work.boxes.numbers[box::Cost], "20.00");
}
