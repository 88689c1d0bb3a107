/*
 * Checks the rules that recompute a correction form when one of its boxes is left, with no screen
 * or file involved. A test fills an InputForm with the texts of the boxes, calls the rule for the
 * box left and compares the texts that result. LoadedValues supplies what was known when the
 * operation was loaded, and the rules also take a TotalTime that can be carried from call to call.
 */
#include "records/FertilisationCorrection.h"
#include "records/InputCorrection.h"
#include "records/InterventionEntry.h"
#include "records/SowingRecord.h"

#include <gtest/gtest.h>

using namespace records;

namespace {

// The other boxes stay empty, so a test sets only those its rule needs.
InputForm formOnSurface(const QString &surface)
{
    InputForm form;
    form.numbers[box::Surface] = surface;
    return form;
}

// An operation loaded without its product's card, the stock before it `stock`.
LoadedValues stockBefore(double stock)
{
    LoadedValues values;
    values.stockBefore = stock;
    return values;
}

} // namespace

TEST(InputCorrectionRules, ATypedTotalTimeGivesTheTimePerHectareAndTheCosts)
{
    InputForm form = formOnSurface(u"4.00"_qs);
    form.numbers[box::UnitCost] = u"36.00"_qs;
    form.productCosts = {u"10.00"_qs, u"40.00"_qs};
    form.times = {QString(), QString(), u"2"_qs, u"30"_qs};
    TotalTime last;
    EXPECT_TRUE(inputTimeBoxLeft(form, box::TotalMinutes, last));
    // 2 h 30 is 150 minutes; over 4 ha that is 37.5, shown as 38.
    EXPECT_EQ(form.times[0] + u'|' + form.times[1], u"0|38");
    // 2.5 h x 36.00 = 90.00, and 22.50 per hectare. Adding the product costs gives 10.00 + 22.50 =
    // 32.50 and 40.00 + 90.00 = 130.00.
    EXPECT_EQ(form.numbers[box::Cost], u"90.00");
    EXPECT_EQ(form.numbers[box::CostPerHa], u"22.50");
    EXPECT_EQ(form.globals[0] + u'|' + form.globals[1], u"32.50|130.00");

    // 75 is no valid number of minutes: the box is emptied, the call returns false and the costs
    // keep their last values.
    form.times[3] = u"75"_qs;
    EXPECT_FALSE(inputTimeBoxLeft(form, box::TotalMinutes, last));
    EXPECT_EQ(form.times[3], u"");
    EXPECT_EQ(form.numbers[box::Cost], u"90.00");
}

TEST(InputCorrectionRules, TheQuantityBoxesKeepQuantitiesTimesCostsAndStockInStep)
{
    // A dose on 3 ha from a stock of 100 before the operation.
    InputForm form = formOnSurface(u"3"_qs);
    form.numbers[box::QuantityPerHa] = u"50"_qs;
    form.unitPrice = u"2"_qs;
    TotalTime last;
    quantityBoxLeft(form, box::QuantityPerHa, stockBefore(100), std::nullopt, last, SowingFields.pictures);
    EXPECT_EQ(form.numbers[box::Quantity], u"150.00");
    // 100 - 3 x 50 = -50: the stock may go below zero.
    EXPECT_EQ(form.stock, u"-50.00");
    EXPECT_EQ(form.productCosts[0] + u'|' + form.productCosts[1], u"100.00|300.00");

    // The surface gives the total time and quantity, and the stock follows.
    form = formOnSurface(u"2.5"_qs);
    form.times = {u"0"_qs, u"45"_qs, QString(), QString()};
    form.numbers[box::QuantityPerHa] = u"10"_qs;
    // This value is ignored: the stock is worked out from the one before the operation, 100 - 25 =
    // 75.
    form.stock = u"7"_qs;
    quantityBoxLeft(form, box::Surface, stockBefore(100), std::nullopt, last, SowingFields.pictures);
    EXPECT_EQ(form.numbers[box::Surface], u"2.50");
    // 45 x 2.5 = 112.5 minutes becomes 112, whereas 37.5 became 38 above; in both cases the half
    // goes to the even number.
    EXPECT_EQ(form.times[2] + u'|' + form.times[3], u"1|52");
    EXPECT_EQ(last, (TotalTime{1, 52}));
    EXPECT_EQ(form.numbers[box::Quantity], u"25.00");
    EXPECT_EQ(form.stock, u"75.00");

    // A total on a zero surface keeps the dose; a density box is only formatted.
    form = formOnSurface(QString());
    form.numbers[box::QuantityPerHa] = u"12"_qs;
    form.numbers[box::Quantity] = u"5"_qs;
    form.numbers[6] = u"3,5"_qs;
    quantityBoxLeft(form, box::Quantity, stockBefore(10), std::nullopt, last, SowingFields.pictures);
    EXPECT_EQ(form.numbers[box::QuantityPerHa], u"12");
    EXPECT_EQ(form.stock, u"5.00");
    const InputForm before = form;
    quantityBoxLeft(form, 6, stockBefore(10), std::nullopt, last, SowingFields.pictures);
    // The comma is not taken as a decimal point, so "3,5" counts as 3.
    EXPECT_EQ(form.numbers[6], u"3.00");
    // With box 6 put back, equality with the copy proves that no other part of the form moved.
    form.numbers[6] = before.numbers[6];
    EXPECT_EQ(form, before);
}

TEST(InputCorrectionRules, AnApplicationsDoseGivesEachElementRoundedDown)
{
    // Recorded 400/ha with 120 N and 90 P2O5.
    LoadedValues values;
    // The ratios are 0.3 and 0.225 per unit of dose. At 350 they give 105 and 78.75, cut to 78;
    // the third element has no ratio and gives 0.
    values.unitsPerQuantity[0] = 120.0 / 400;
    values.unitsPerQuantity[1] = 90.0 / 400;
    InputForm form = formOnSurface(u"2"_qs);
    form.units = {u"120"_qs, u"90"_qs};
    form.numbers[box::QuantityPerHa] = u"350"_qs;
    TotalTime last;
    fertilisationBoxLeft(form, box::QuantityPerHa, values, last);
    EXPECT_EQ(form.units[0] + u'|' + form.units[1] + u'|' + form.units[2], u"105|78|0");
    EXPECT_EQ(form.numbers[box::Quantity], u"700.00");

    // A dose of 0 leaves the elements; the surface never moves them.
    form.numbers[box::QuantityPerHa] = u"0"_qs;
    fertilisationBoxLeft(form, box::QuantityPerHa, values, last);
    EXPECT_EQ(form.units[0], u"105");
    // The elements are per hectare, so a new surface has no bearing on them.
    form.numbers[box::Surface] = u"9"_qs;
    fertilisationBoxLeft(form, box::Surface, values, last);
    EXPECT_EQ(form.units[0], u"105");
}
