#include "catalogues/EquipmentCosts.h"

#include <gtest/gtest.h>

using namespace catalogues;

TEST(EquipmentCostsTest, MinutesCountInHundredthsOfAnHourByTheFactor166)
{
    const int expected[][2] = {{0, 0},   {1, 2},   {5, 8},   {10, 17}, {15, 25},
                               {20, 33}, {25, 42}, {30, 50}, {35, 58}, {40, 66},
                               {45, 75}, {50, 83}, {55, 91}, {59, 98}};
    for (const auto &row : expected)
        EXPECT_EQ(hundredthsOfHour(row[0]), row[1]) << row[0];
}

TEST(EquipmentCostsTest, LeavingABoxDerivesTheOtherCost)
{
    const struct {
        PairingBoxes before;
        int box;
        PairingBoxes after;
        PairingLeave outcome;
    } cases[] = {
        // Leaving the minutes: cost per hectare from the hourly cost.
        {{u"40"_qs, u"1"_qs, u"30"_qs, u""_qs},
         2,
         {u"40"_qs, u"1"_qs, u"30"_qs, u"60.00"_qs},
         PairingLeave::Done},
        {{u"50"_qs, u"0"_qs, u"45"_qs, u""_qs},
         2,
         {u"50"_qs, u"0"_qs, u"45"_qs, u"37.50"_qs},
         PairingLeave::Done},
        {{u"100"_qs, u""_qs, u"25"_qs, u""_qs},
         2,
         {u"100"_qs, u""_qs, u"25"_qs, u"42.00"_qs},
         PairingLeave::Done},
        {{u"60"_qs, u""_qs, u"20"_qs, u""_qs},
         2,
         {u"60"_qs, u""_qs, u"20"_qs, u"19.80"_qs},
         PairingLeave::Done},
        {{u"30"_qs, u"2"_qs, u""_qs, u""_qs},
         2,
         {u"30"_qs, u"2"_qs, u"00"_qs, u"60.00"_qs},
         PairingLeave::Done},
        {{u"30"_qs, u""_qs, u"5"_qs, u""_qs},
         2,
         {u"30"_qs, u""_qs, u"05"_qs, u"2.40"_qs},
         PairingLeave::Done},
        // Leaving the cost per hectare: the hourly cost back.
        {{u""_qs, u"1"_qs, u"30"_qs, u"60"_qs},
         3,
         {u"40.00"_qs, u"1"_qs, u"30"_qs, u"60.00"_qs},
         PairingLeave::Done},
        {{u""_qs, u"0"_qs, u"30"_qs, u"45"_qs},
         3,
         {u"90.00"_qs, u"0"_qs, u"30"_qs, u"45.00"_qs},
         PairingLeave::Done},
        // Nothing to derive from: no cost or no time.
        {{u""_qs, u"1"_qs, u"30"_qs, u"7"_qs},
         0,
         {u"0.00"_qs, u"1"_qs, u"30"_qs, u"7"_qs},
         PairingLeave::Done},
        {{u"40"_qs, u""_qs, u""_qs, u"7"_qs},
         2,
         {u"40"_qs, u""_qs, u"00"_qs, u"7"_qs},
         PairingLeave::Done},
        {{u""_qs, u""_qs, u""_qs, u"12.5"_qs},
         3,
         {u""_qs, u""_qs, u"00"_qs, u"12.50"_qs},
         PairingLeave::Done},
        {{u"40"_qs, u"3"_qs, u"30"_qs, u"7"_qs},
         1,
         {u"40"_qs, u"3"_qs, u"30"_qs, u"7"_qs},
         PairingLeave::Done},
        // Minutes above 59 are refused from either box.
        {{u"40"_qs, u"1"_qs, u"60"_qs, u"7"_qs},
         2,
         {u"40"_qs, u"1"_qs, u""_qs, u"7"_qs},
         PairingLeave::MinutesRefused},
        {{u"40"_qs, u"1"_qs, u"75"_qs, u"9"_qs},
         3,
         {u"40"_qs, u"1"_qs, u""_qs, u"9.00"_qs},
         PairingLeave::MinutesRefused},
    };
    for (const auto &c : cases) {
        PairingBoxes boxes = c.before;
        EXPECT_EQ(leavePairingBox(boxes, c.box), c.outcome) << (&c - cases);
        EXPECT_EQ(boxes, c.after) << (&c - cases);
    }
}

// A row added takes the cost typed last, and the other follows it, whatever
// order the boxes were typed in and whichever box was left last.
TEST(EquipmentCostsTest, AddingTheRowKeepsTheCostTypedLastAndDerivesTheOther)
{
    using enum TypedLast;
    const struct {
        PairingBoxes before;
        TypedLast typed;
        PairingBoxes after;
        PairingLeave outcome;
    } cases[] = {
        // The minutes left while there was no hourly cost yet.
        {{u"60"_qs, u"0"_qs, u"10"_qs, u""_qs}, HourlyCostOrTime, {u"60.00"_qs, u"0"_qs, u"10"_qs, u"10.20"_qs},
         PairingLeave::Done},
        // The hours changed after the cost was derived: the cost follows them.
        {{u"40.00"_qs, u"2"_qs, u"30"_qs, u"60.00"_qs},
         HourlyCostOrTime,
         {u"40.00"_qs, u"2"_qs, u"30"_qs, u"100.00"_qs},
         PairingLeave::Done},
        // The cost per hectare typed last, its box left (the hourly cost
        // derived from it, 0.505): it stays as typed, where the hourly cost
        // would give 1.01 back.
        {{u"0.51"_qs, u"1"_qs, u"59"_qs, u"1"_qs}, CostPerHectare, {u"0.51"_qs, u"1"_qs, u"59"_qs, u"1.00"_qs},
         PairingLeave::Done},
        {{u"0.51"_qs, u"1"_qs, u"59"_qs, u"1.00"_qs}, HourlyCostOrTime, {u"0.51"_qs, u"1"_qs, u"59"_qs, u"1.01"_qs},
         PairingLeave::Done},
        // No hourly cost: it comes from the cost per hectare.
        {{u""_qs, u"1"_qs, u"30"_qs, u"90"_qs}, HourlyCostOrTime, {u"60.00"_qs, u"1"_qs, u"30"_qs, u"90.00"_qs},
         PairingLeave::Done},
        // No time: each cost as typed, in money form.
        {{u"40"_qs, u""_qs, u""_qs, u"12.5"_qs}, CostPerHectare, {u"40.00"_qs, u""_qs, u"00"_qs, u"12.50"_qs},
         PairingLeave::Done},
        {{u""_qs, u""_qs, u""_qs, u""_qs}, HourlyCostOrTime, {u"0.00"_qs, u""_qs, u"00"_qs, u"0.00"_qs},
         PairingLeave::Done},
        {{u"40"_qs, u"1"_qs, u"75"_qs, u"9"_qs}, HourlyCostOrTime, {u"40.00"_qs, u"1"_qs, u""_qs, u"9.00"_qs},
         PairingLeave::MinutesRefused},
        {{u"40"_qs, u"1"_qs, u"75"_qs, u"9"_qs}, CostPerHectare, {u"40.00"_qs, u"1"_qs, u""_qs, u"9.00"_qs},
         PairingLeave::MinutesRefused},
    };
    for (const auto &c : cases) {
        PairingBoxes boxes = c.before;
        EXPECT_EQ(settlePairingCosts(boxes, c.typed), c.outcome) << (&c - cases);
        EXPECT_EQ(boxes, c.after) << (&c - cases);
    }
}

TEST(EquipmentCostsTest, IrrigationCostIsThePriceTimesTheVolume)
{
    const struct {
        const char16_t *price, *volume, *cost;
        int box;
        const char16_t *priceAfter, *volumeAfter, *costAfter;
    } cases[] = {
        {u"0.12", u"1500", u"", 1, u"0.12", u"1500.00", u"180.00"},
        {u"0.125", u"1000", u"", 0, u"0.13", u"1000", u"130.00"}, // the rounded price
        {u"0", u"250", u"9", 0, u"0.00", u"250", u"0.00"},
        {u"0", u"250", u"9", 1, u"0", u"250.00", u"9"},
        {u"0.5", u"", u"9", 0, u"0.50", u"", u"9"},
        {u"0.5", u"100", u"9", 3, u"0.5", u"100", u"9"},
        {u"1000000", u"100", u"", 1, u"1000000", u"100.00", u"100000000.00"},
    };
    for (const auto &c : cases) {
        std::array<QString, 13> boxes;
        boxes[0] = QString::fromUtf16(c.price);
        boxes[1] = QString::fromUtf16(c.volume);
        boxes[2] = QString::fromUtf16(c.cost);
        leaveIrrigationBox(boxes, c.box);
        EXPECT_EQ(boxes[0], QString::fromUtf16(c.priceAfter));
        EXPECT_EQ(boxes[1], QString::fromUtf16(c.volumeAfter));
        EXPECT_EQ(boxes[2], QString::fromUtf16(c.costAfter));
    }
}
