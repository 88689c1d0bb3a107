/*
 * Checks the organic calculations as plain functions, with no screen or file involved: livestock
 * output, the nitrogen balance chain, closing summaries, movement codes and quantities. The
 * balance tests start from mustShowSources() and alter single fields. Results are largely display
 * texts, so the expected strings also fix leading blanks and the difference between "0" and an
 * empty text. Rounding differs between functions, some going to the nearest whole and others down,
 * so it can't be unified without changing results.
 */
#include "organic/OrganicFigures.h"

#include <gtest/gtest.h>

using namespace organic;

namespace {

// The rows and the net figure agree: 1000 in less 400 out is the 600 in movements. The chain takes
// availability from the net and the entry and output totals from the rows, so a change to one does
// not carry over to the other.
BalanceSources mustShowSources()
{
    BalanceSources in;
    in.livestockN = QStringLiteral("6400");
    in.pastureN = 1400;
    in.livestock = {6400, 0, 0};
    in.movements = {600, 0, 0};
    in.movementRows = {{QStringLiteral("E"), 1000}, {QStringLiteral("S"), 400}};
    in.removedN = 250;
    in.planSurface = 45;
    in.flatSurface = 42;
    in.withPlan = true;
    return in;
}

} // namespace

TEST(LivestockFigures, HousedShareOfTheYearIsSpread)
{
    struct Case {
        LivestockInput in;
        // The order is N, uncontrolled N, P, K, quantity, so the second text is not P. An empty
        // text stands for no value.
        QString n, nm, p, k, quantity;
    };
    // First row: 20 animals x 10 x 70 % housed = 140, and 140 x 4.2 = 588; the 30 % at pasture
    // gives 60 x 4.2 = 252. In the third row 50.5 on either side appears as 51 and 50, which still
    // add up to 101. A content of 0 gives no figure, while a housed share of 0 gives "0".
    const Case cases[] = {
        {{20, 30, 10, {4.2, 1.8, 6}}, "588", "252", "252", "840", "140"},
        {{10, 25, 12, {5.5, 0, 0}}, "495", "165", {}, {}, "90"},
        {{1, 50, 1, {101, 0, 0}}, "51", "50", {}, {}, "1"},
        {{8, 100, 2, {3, 1, 1}}, "0", "48", "0", "0", "0"},
    };
    for (const Case &c : cases) {
        const LivestockFigures f = livestockFigures(c.in);
        EXPECT_EQ(f.spreadable[0].value_or(QString()), c.n);
        EXPECT_EQ(f.nUncontrolled.value_or(QString()), c.nm);
        EXPECT_EQ(f.spreadable[1].value_or(QString()), c.p);
        EXPECT_EQ(f.spreadable[2].value_or(QString()), c.k);
        EXPECT_EQ(f.quantity.value_or(QString()), c.quantity);
    }
    EXPECT_FALSE(livestockFigures({10, 0, 0, {5, 0, 0}}).quantity);
}

TEST(BalanceFigures, ChainEndsWithBothPressures)
{
    const BalanceFigures f = balanceFigures(mustShowSources());
    EXPECT_EQ(f.livestockN, u"6400");
    EXPECT_EQ(f.entryN, u"1000");
    EXPECT_EQ(f.outputN, u"400");
    // 6400 + 600 = 7000, and nothing is spread yet. Taking off the 250 removed leaves 6750, which
    // over a surface of 45 is 150.
    EXPECT_EQ(f.available[0], u"7000");
    EXPECT_EQ(f.remaining[0], u"7000");
    EXPECT_EQ(f.toSpread, u"6750");
    EXPECT_EQ(f.firstPressure, u" 150");
    EXPECT_EQ(markerLeft(f.firstPressure), 1500);
    EXPECT_EQ(f.secondPressure, u"186");
    EXPECT_EQ(markerLeft(f.secondPressure), 1860);
}

TEST(BalanceFigures, FlatRateNegativeAndZeroSurfaces)
{
    BalanceSources in = mustShowSources();
    in.withPlan = false;
    // 6750 / 42 = 160.7, cut to 160.
    EXPECT_EQ(balanceFigures(in).firstPressure, u" 160");

    in.withPlan = true;
    in.removedN = 8000;
    const BalanceFigures negative = balanceFigures(in);
    // (7000 - 8000) / 45 = -22.2 goes down to -23, not towards zero.
    EXPECT_EQ(negative.firstPressure, u"-23");
    EXPECT_EQ(markerLeft(negative.firstPressure), 700);

    in.withPlan = false;
    in.flatSurface = 0;
    const BalanceFigures none = balanceFigures(in);
    // A surface of 0 gives an empty text instead of a division, and the marker then rests at its
    // lower end.
    EXPECT_EQ(none.firstPressure, u"");
    EXPECT_EQ(markerLeft(none.firstPressure), 700);

    // A lower-case kind counts as an output; spread figures lower what remains.
    in.movementRows = {{QStringLiteral("e"), 100}};
    in.spread = {500, 0, 0};
    const BalanceFigures lower = balanceFigures(in);
    EXPECT_EQ(lower.outputN, u"100");
    EXPECT_EQ(lower.entryN, u"0");
    EXPECT_EQ(lower.remaining[0], u"6500");
}

TEST(BalanceFigures, MarkerStaysOnTheScale)
{
    // The position is ten times the pressure, held between 700 and 2700: 65 would give 650 and is
    // raised to 700.
    EXPECT_EQ(markerLeft(u" 65"), 700);
    EXPECT_EQ(markerLeft(u"270"), 2700);
    EXPECT_EQ(markerLeft(u"300"), 2700);
    EXPECT_EQ(markerLeft(u"153"), 1530);
}

TEST(ConsultationPressures, RoundedAndEmptyOverNoSurface)
{
    EXPECT_EQ(consultationPressures(12000, 80, 42), std::make_pair(QString("150"), QString("286")));
    EXPECT_EQ(consultationPressures(12000, 70, 0), std::make_pair(QString("171"), QString()));
    // 187.5 rounds up to 188 here, while the balance chain cuts the same quotient to 187.
    EXPECT_EQ(consultationPressures(6750, 36, 36).first, u"188");
    BalanceSources in = mustShowSources();
    in.planSurface = 36;
    in.removedN = 250;
    EXPECT_EQ(balanceFigures(in).firstPressure, u" 187");
}

TEST(ClosingValues, RecordedAndForecastLines)
{
    ClosingBoxes boxes;
    boxes.withPlan = true;
    boxes.planSurface = 52.5;
    boxes.flatSurface = 30;
    boxes.available = {120.7, 35, -3.2};
    boxes.remainingArea = 32.5;
    boxes.baseArea = 40;
    boxes.spread = {80.6, 20, 41.99};
    const std::array<double, 4> atLoad{1, 2, 3, 4};
    const SummaryValues recorded = recordedSummary(boxes, atLoad, atLoad);
    // Values go down to the whole number, so -3.2 becomes -4. The area is 40 - 32.5 = 7.5.
    EXPECT_EQ(summaryLine(recorded), u"52.5,120,35,-4,7.5,80,20,41,1");
    // What the stored values gained since the load is added to the boxes: 80.6 + (22 - 2) = 100.6,
    // written as 100.
    EXPECT_EQ(summaryLine(recordedSummary(boxes, atLoad, {3.5, 22, 13, 19})),
              u"52.5,120,35,-4,10,100,30,56,1");
    // The forecast takes its first four values from the recorded line and the other five from the
    // earlier forecast, if there is one.
    EXPECT_EQ(summaryLine(forecastSummary(recorded, SummaryValues{10, 20, 30, 40, 5.5, 60, 70, 80, 2})),
              u"52.5,120,35,-4,5.5,60,70,80,2");
    EXPECT_EQ(summaryLine(forecastSummary(recorded, std::nullopt)), u"52.5,120,35,-4,0,0,0,0,1");
}

TEST(MovementCode, NumbersPast99KeepTheirKindLetter)
{
    struct Case {
        int number;
        QChar kind;
        QString code;
    };
    // From 100 on, two characters count in steps of 36 (0 to 9, then A to Z) after a first letter:
    // 110 is 100 + 10, hence AA, and 999 is 100 + 24 x 36 + 35, hence YZ. The code stays three
    // characters long, and 1000 has none.
    const Case cases[] = {{7, u'E', "7E "}, {42, u'S', "42S"}, {100, u'E', "A0E"},
                          {110, u'E', "AAE"}, {999, u'S', "YZS"}, {1000, u'E', ""}};
    for (const Case &c : cases) {
        EXPECT_EQ(movementCode(c.number, c.kind), c.code) << c.number;
        if (!c.code.isEmpty()) {
            EXPECT_EQ(movementNumber(c.code), c.number);
        }
    }
    EXPECT_EQ(movementNumber(u"E"), 0);
    EXPECT_EQ(movementNumber(u""), 0);
}

TEST(MovementFigures, QuantityTotalsAndSpreadingLines)
{
    EXPECT_EQ(fittedQuantity(12.5), QString("12.5"));
    EXPECT_EQ(fittedQuantity(1234.56), QString("1234.6"));
    EXPECT_EQ(fittedQuantity(123456.7), QString("123457"));
    EXPECT_EQ(fittedQuantity(1234567), std::nullopt);
    // This rounds to 1000000, seven digits, so the limit applies after rounding.
    EXPECT_EQ(fittedQuantity(999999.7), std::nullopt);

    const auto totals = movementNutrients(12.5, {7.2, 3.1, 9});
    EXPECT_EQ(totals, (std::array<QString, 3>{"90", "39", "113"}));
    EXPECT_EQ(movementNutrients(2.5, {6.5, 0, 0})[0], u"16");
    EXPECT_EQ(movementCost(12.5, 18.4), u"230.0");
    EXPECT_EQ(movementCost(2.5, 12), u"30.0");

    EXPECT_EQ(spreadingUnits(2.5, 10, {6, 2.3, 8.1}), (std::array<QString, 3>{" 24", " 9", " 32"}));
    // 12 x 8.1 / 1.6 = 60.75 is cut to 60, whereas movementNutrients() above rounds 38.75 to 39.
    EXPECT_EQ(spreadingUnits(1.6, 12, {6, 2.3, 8.1}), (std::array<QString, 3>{" 45", " 17", " 60"}));
    EXPECT_EQ(remainingStockText(20, 23, "tonnes"), u"Stock restant : -3 tonnes");

    EXPECT_EQ(fitted7(" 1234.56"), u" 1234.6");
    EXPECT_EQ(fitted7("588"), u"588");
}
