/*
 * Checks the calculations and list readings behind plan 2 apart from any screen: varieties and
 * needs, contributions from plan 1, product lists, proposed doses, quantity boxes, stock and the
 * spreading budget. The figures follow the order of the work, as needs less contributions give
 * what remains, a dose is proposed from that, and the proposal turns the dose into quantities,
 * costs and units. Tests that read files write their own cards first, while the purely numeric
 * ones pass their values in. Nutrients go in the order N, P2O5, K2O throughout, and most results
 * are texts, so rounding and number format are part of what is checked.
 */
#include "fertplans/ForecastPlanBalanceRecord.h"
#include "fertplans/Plan2Dose.h"
#include "fertplans/Plan2Needs.h"
#include "fertplans/Plan2Products.h"
#include "panel/PanelFixture.h"
#include "records/FertilisationEntry.h"
#include "records/OrganicBalanceSummary.h"
#include "storage/FixtureWrites.h"
#include "storage/TextFile.h"

#include "Plan2Fixture.h"

using namespace fertplans;

namespace {

// Only the folders are created, so each test starts without counters, lists or cards and must
// write whatever it reads.
class Plan2WorkTest : public ProgramFolderTest {
protected:
    Plan2WorkTest()
    {
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
    }
};

NutrientValues values(std::initializer_list<double> first)
{
    // Nutrients not given are 0. The list must not be longer than the array, as std::copy does not
    // check the room left.
    NutrientValues all{};
    std::copy(first.begin(), first.end(), all.begin());
    return all;
}

} // namespace

TEST_F(Plan2WorkTest, VarietiesListNewestSeedFirstWithSulphurBeforeMagnesium)
{
    // This has to run before the first addSeed, which raises the seed counter. An absent result
    // differs from an empty list: the caller then leaves its boxes alone.
    EXPECT_FALSE(varietiesOf(u"Blé tendre"_qs)) << "no seed counted: the boxes keep what they show";
    const std::array<QString, 12> needs{u" 2.3 "_qs, u"1.1"_qs, u"2"_qs, u"0"_qs, u"7"_qs, u"3"_qs,
                                        u""_qs,     u""_qs,    u""_qs, u""_qs,  u""_qs, u"0.5"_qs};
    plan2::addSeed(1, u"Blé tendre"_qs, u"Apache"_qs, needs);
    plan2::addSeed(2, u"Orge"_qs, u"Etincel"_qs, needs);
    // A seed whose name starts with @@@@ is left out, even though its crop matches.
    plan2::addSeed(3, u"Blé tendre"_qs, u"Rubisko"_qs, needs, u"@@@@Rubisko"_qs);
    plan2::addSeed(4, u"  Blé tendre "_qs, u"Apache"_qs, needs);

    const std::vector<Variety> varieties = *varietiesOf(u"Blé tendre"_qs);
    ASSERT_EQ(varieties.size(), 2u);
    EXPECT_EQ(varieties[0].seed, 4);
    EXPECT_EQ(varieties[1].seed, 1);
    EXPECT_EQ(varieties[1].name, u"Apache"_qs);
    // The catalogue gives Mg before So, here 7 then 3, and the variety gives them the other way
    // round, 3 then 7. Spaces around a need are trimmed, and empty needs stay empty.
    const NeedTexts expected{u"2.3"_qs, u"1.1"_qs, u"2"_qs, u"0"_qs, u"3"_qs, u"7"_qs,
                                 u""_qs,    u""_qs,    u""_qs,  u""_qs,  u""_qs,  u"0.5"_qs};
    EXPECT_EQ(varieties[1].needsPerUnit, expected);
    EXPECT_EQ(varietyOfSeed(2).name, u"Etincel"_qs);
}

TEST_F(Plan2WorkTest, NeedsLessChosenLinesAndPlan1Contributions)
{
    NeedTexts perUnit{u"2.3"_qs, u"1.2"_qs, u"2.5"_qs, u"0.5"_qs};
    // Each need is multiplied by the yield: 2.3 * 70 = 161 and 1.2 * 70 = 84. Needs left empty
    // count as 0 and come back as "0", as does everything for a yield of 0.
    const NeedTexts perHectare = needsPerHectare(perUnit, 70);
    EXPECT_EQ(perHectare[0], u"161"_qs);
    EXPECT_EQ(perHectare[1], u"84"_qs);
    EXPECT_EQ(perHectare[11], u"0"_qs);
    EXPECT_EQ(needsPerHectare(perUnit, 0)[0], u"0"_qs);

    // Both the chosen lines and the plan 1 contributions are taken off: 161 - 40 = 121, 84 - 100 =
    // -16 and 175 - 20 = 155. An empty contribution counts as 0. The fourth need, 0.5 * 70 = 35,
    // loses only the 10 of the chosen lines.
    const NeedTexts remaining =
        remainingNeeds(perHectare, values({40, 100, 0, 10}), {u"0"_qs, u""_qs, u"20"_qs});
    EXPECT_EQ(remaining[0], u"121"_qs);
    EXPECT_EQ(remaining[1], u"-16"_qs) << "no lower bound";
    EXPECT_EQ(remaining[2], u"155"_qs);
    EXPECT_EQ(remaining[3], u"25"_qs);

    // With the last argument true, nutrients after the first three keep their decimals: 50 - 12.5
    // stays 37.5, whereas N goes from 37.75 to 38.
    const NeedTexts plain = remainingNeeds({u"50"_qs, u"0"_qs, u"0"_qs, u"50"_qs, u""_qs, u""_qs, u""_qs, u""_qs,
                                            u""_qs, u""_qs, u""_qs, u"2"_qs},
                                           values({12.25, 0, 0, 12.5, 0, 0, 0, 0, 0, 0, 0, 0.5}), {}, true);
    EXPECT_EQ(plain[0], u"38"_qs) << "N, P2O5 and K2O stay whole";
    EXPECT_EQ(plain[3], u"37.5"_qs);
    EXPECT_EQ(plain[11], u"1.5"_qs);
}

TEST_F(Plan2WorkTest, Plan1ContributionsOfTheFirstParcel)
{
    const storage::FixtureWriteScope fixtureWrites; // the contributions only read
    fixture::writeCropPlan({fixture::planned(1, 1, u"2.00"_qs), fixture::planned(1, 2, u"2.00"_qs)});
    // Parcel slot 2 is linked to plan 3, and that number is the slot of the balance record written
    // below. Parcel 1 has no such link and slot 0 is no parcel, so both give no value; a negative
    // total is passed on unchanged.
    cropplan::writeBalancePlan({2}, 3);
    using B = ForecastPlanBalanceRecord;
    storage::Record balance(B::SlotLength);
    balance.set(B::TotalN, qint16(34));
    balance.set(B::TotalP, qint16(-5));
    balance.set(B::TotalK, qint16(95));
    ASSERT_TRUE(storage::RecordFile(storage::subpath::ForecastPlan1, B::SlotLength).write(3, balance));

    EXPECT_FALSE(plan1Contributions(1)) << "no plan 1: the boxes keep their text";
    EXPECT_FALSE(plan1Contributions(0));
    EXPECT_EQ(*plan1Contributions(2), (ContributionTexts{u"34"_qs, u"-5"_qs, u"95"_qs}));
}

TEST_F(Plan2WorkTest, ProposedDoses)
{
    struct Case {
        const char *what;
        NutrientValues remaining;
        NutrientValues contents;
        double divisor;
        std::optional<double> dose;
    };
    // The nutrient with the highest content drives, the later one on a tie, and its dose is need *
    // divisor / content, made whole half to even. Another nutrient the product holds lowers the
    // dose if its need is met sooner: for 15-15-15, K2O asks for 60 * 100 / 15 = 400 and P2O5
    // brings it down to 40 * 100 / 15 = 267. A nutrient the product lacks has no say, even in
    // excess. A dose that is not above 0 gives no proposal.
    const std::vector<Case> cases{
        {"15-15-15: K2O drives, P2O5 lowers", values({120, 40, 60}), values({15, 15, 15}), 100, 267},
        {"8-24-24: 187.5 half to even", values({60, 60, 45}), values({8, 24, 24}), 100, 188},
        {"manure: N lowers 19 to 18", values({100, 60, 150}), values({5.5, 2.3, 8}), 1, 18},
        {"46-0-0 against an excess of P2O5", values({50, -20, 30}), values({46, 0, 0}), 100, 109},
        {"N P2O5 tie over K2O: P2O5 drives", values({100, 30, 100}), values({20, 20, 10}), 100, 150},
        {"lowered to 0", values({1, 0, 150}), values({5.5, 0, 8}), 1, std::nullopt},
        {"driving need negative", values({50, 40, -5}), values({0, 20, 30}), 100, std::nullopt},
        {"no N, P2O5 or K2O", values({50, 40, 60}), values({0, 0, 0, 30}), 100, std::nullopt},
        {"27-0-0 against N 100", values({100, 0, 0}), values({27, 0, 0}), 100, 370},
        {"18-46-0 against 40/60/0", values({40, 60, 0}), values({18, 46, 0}), 100, 130},
        {"18-46-0 against 10/60/0: N lowers", values({10, 60, 0}), values({18, 46, 0}), 100, 56},
    };
    for (const Case &c : cases)
        EXPECT_EQ(proposedDose(c.remaining, c.contents, c.divisor), c.dose) << c.what;
}

TEST_F(Plan2WorkTest, ProposalFiguresAndExcessWarning)
{
    // 267 * 3.5 = 934.5 goes to the even 934. The cost per hectare, 267 * 0.45 = 120.15, is made
    // whole before it is multiplied by the surface, so the total is 120 * 3.5 = 420 and not 421.
    const Proposal mineral = proposal(267, 3.5, 0.45, values({15, 15, 15}), values({120, 40, 60}), 100);
    EXPECT_EQ(mineral.qtyPerHa, u"267"_qs);
    EXPECT_EQ(mineral.totalQty, u"934"_qs);
    EXPECT_EQ(mineral.costPerHa, u"120.00"_qs);
    EXPECT_EQ(mineral.totalCost, u"420.00"_qs);
    EXPECT_EQ(mineral.units[0], u"40"_qs);
    EXPECT_EQ(mineral.units[1], u"40"_qs);
    EXPECT_EQ(mineral.units[2], u"40"_qs);
    EXPECT_EQ(mineral.units[3], u"0"_qs);
    EXPECT_EQ(mineral.usableN, u"40"_qs);
    EXPECT_FALSE(mineral.excess);

    const Proposal dear = proposal(188, 2, 0.5, values({8, 24, 24}), values({60, 60, 45}), 100);
    EXPECT_EQ(dear.totalQty, u"376"_qs);
    EXPECT_EQ(dear.costPerHa, u"94.00"_qs);
    EXPECT_EQ(dear.totalCost, u"188.00"_qs);
    EXPECT_EQ(dear.units[0] + u'/' + dear.units[1] + u'/' + dear.units[2], u"15/45/45"_qs);

    // For manure the divisor is 1, so contents multiply the dose directly: 18 * 5.5 = 99, 18 * 2.3
    // = 41.4 kept as 41, and 18 * 8 = 144.
    const Proposal manure = proposal(18, 1, 2, values({5.5, 2.3, 8}), values({100, 60, 150}), 1);
    EXPECT_EQ(manure.units[0] + u'/' + manure.units[1] + u'/' + manure.units[2], u"99/41/144"_qs);

    // The product holds no P2O5, but the need was already at -20, past the tolerated -10, so the
    // warning still appears.
    EXPECT_EQ(proposal(109, 1, 0, values({46}), values({50, -20, 30}), 100).excess,
              u"ATTENTION, Ces apports entraînent un excès d'Acide phosphorique"_qs);
    EXPECT_FALSE(proposal(100, 1, 0, values({1}), values({90}), 1).excess) << "-10 is tolerated";
    // N ends at 90 - 101 = -11 and K2O at 80 - 101 = -21; the warning names N because it comes
    // first, not because it is the larger excess.
    EXPECT_EQ(proposal(101, 1, 0, values({1, 0, 1}), values({90, 0, 80}), 1).excess,
              u"ATTENTION, Ces apports entraînent un excès d'Azote"_qs)
        << "-11: the first excess only";
}

TEST_F(Plan2WorkTest, LeavingTheQuantityBoxes)
{
    PlannedQuantities boxes;
    boxes.surface = u"4"_qs;
    boxes.totalQty = u"300"_qs;
    boxes.unitPrice = u"0.5"_qs;
    boxes.units[0] = u"7"_qs;
    // Box 5 is the total, so the dose is worked back from it: 300 / 4 = 75 per hectare. Costs
    // follow at 37.50 and 150.00, the stock drops from 1000 to 700, and the units become 75 * 5 =
    // 375 in place of the 7 set above. The result is true when the units were recalculated.
    EXPECT_TRUE(leaveQuantityBox(5, boxes, 1000, values({5}), 1, 1));
    EXPECT_EQ(boxes.totalQty, u"300.00"_qs);
    EXPECT_EQ(boxes.qtyPerHa, u"75.00"_qs);
    EXPECT_EQ(boxes.costPerHa, u"37.50"_qs);
    EXPECT_EQ(boxes.totalCost, u"150.00"_qs);
    EXPECT_EQ(boxes.stock, u"700.00"_qs);
    EXPECT_EQ(boxes.units[0], u"375"_qs);

    PlannedQuantities typed;
    typed.surface = u"2.5"_qs;
    typed.qtyPerHa = u"300"_qs;
    typed.unitPrice = u"0.45"_qs;
    // Box 4 is the quantity per hectare and works forwards: 300 * 2.5 = 750 in total, which leaves
    // 250 of the 1000 in stock.
    leaveQuantityBox(4, typed, 1000, values({}), 100, 1);
    EXPECT_EQ(typed.totalQty + u'/' + typed.costPerHa + u'/' + typed.totalCost + u'/' + typed.stock,
              u"750.00/135.00/337.50/250.00"_qs);
    typed.totalQty = u"1000"_qs;
    leaveQuantityBox(5, typed, 1000, values({}), 100, 1);
    EXPECT_EQ(typed.qtyPerHa, u"400.00"_qs);

    PlannedQuantities manure;
    manure.surface = u"1"_qs;
    manure.qtyPerHa = u"30"_qs;
    // The last argument is the share of N that is usable: 30 * 5 = 150 units, of which 0.6 gives
    // 90. As a float, 0.6 is not exact, and rounding the result hides that.
    EXPECT_TRUE(leaveQuantityBox(4, manure, 0, values({5}), 1, 0.6f));
    EXPECT_EQ(manure.units[0], u"150"_qs);
    EXPECT_EQ(manure.usableN, u"90"_qs);
    EXPECT_EQ(usableNitrogen(0.6f, manure.units[0]), u"90"_qs);

    PlannedQuantities zero = manure;
    zero.qtyPerHa = u"0"_qs;
    EXPECT_FALSE(leaveQuantityBox(4, zero, 50, values({5}), 1, 1)) << "a quantity of 0 keeps the units";
    EXPECT_EQ(zero.totalQty, u"0.00"_qs);
    EXPECT_EQ(zero.stock, u"50.00"_qs);
    EXPECT_EQ(zero.units[0], u"150"_qs);

    PlannedQuantities noSurface;
    noSurface.qtyPerHa = u"12"_qs;
    noSurface.totalQty = u"30"_qs;
    // The empty surface reads as 0, so the dose is not worked out from the total and even its text
    // keeps the typed form, without decimals.
    leaveQuantityBox(5, noSurface, 0, values({}), 100, 1);
    EXPECT_EQ(noSurface.qtyPerHa, u"12"_qs) << "no division by a zero surface";

    PlannedQuantities surface = manure;
    surface.surface = u"2.5"_qs;
    // Box 3 is the surface: the dose of 30 stays and the total follows, 30 * 2.5 = 75. Units are
    // per hectare, so a new surface does not change them.
    EXPECT_FALSE(leaveQuantityBox(3, surface, 0, values({9}), 1, 1)) << "the surface leaves the units";
    EXPECT_EQ(surface.surface, u"2.50"_qs);
    EXPECT_EQ(surface.totalQty, u"75.00"_qs);
}

TEST_F(Plan2WorkTest, MineralListSkipsNumberZeroAndSorts)
{
    // Number 0 is skipped and reading goes on, since A after it is still listed. B is listed
    // although it has no card, so the list relies on the names alone.
    plan2::writeNames(storage::subpath::FertiliserNames, {{u"B"_qs, 2}, {u""_qs, 0}, {u"A"_qs, 1}});
    plan2::addMineral(1, u"A"_qs, {u"15"_qs, u"15"_qs, u"15"_qs});
    const std::vector<ListedProduct> products = mineralProducts();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].name, u"A"_qs);
    EXPECT_EQ(products[1].number, 2);
    EXPECT_EQ(mineralProducts(false)[0].name, u"B"_qs) << "the name list's order";
    // A null species means a mineral product. The name cell starts with a space, as the names of
    // chosen lines do.
    const QStringList row = productGridRow(readPlanProduct(nullptr, 1), 1, true);
    ASSERT_EQ(row.size(), 20);
    EXPECT_EQ(row[0], u"1"_qs);
    EXPECT_EQ(row[1], u" A"_qs);
    EXPECT_EQ(row[2], u"15"_qs);
    EXPECT_EQ(row[15], u"0.45"_qs);
    EXPECT_EQ(row[16], u"Granulés"_qs);
}

TEST_F(Plan2WorkTest, ManureListTakesTheRegisterNamesOfTheCampaign)
{
    // Here number 0 ends the list instead of being skipped: Après comes after it and is not
    // listed, although a register line of the campaign names it.
    plan2::writeNames(plan2::pigs().names, {{u"Lisier"_qs, 1}, {u" Fumier bovin "_qs, 2}, {u"Compost"_qs, 3},
                                            {u"Fin"_qs, 0}, {u"Après"_qs, 4}});
    // The register line need not be of the same species: this cattle line is enough to list the
    // pig product of that name, once the spaces around it are trimmed.
    plan2::addRegisterLine(2024, u"Cheptel"_qs, u"Bovins"_qs, u"Fumier bovin"_qs, u"100"_qs);
    plan2::addRegisterLine(0, u"Entrée"_qs, u"Bovins"_qs, u"Lisier "_qs, u"10"_qs);
    plan2::addRegisterLine(2024, u"Epandage"_qs, u"Engrais"_qs, u"Compost"_qs, u"10"_qs);
    plan2::addRegisterLine(2023, u"Cheptel"_qs, u"Porcins"_qs, u"Compost"_qs, u"10"_qs);
    plan2::addRegisterLine(2024, u"Cheptel"_qs, u"Porcins"_qs, u"Après"_qs, u"10"_qs);
    plan2::addRegisterLine(2024, u"Cheptel"_qs, u"Porcins"_qs, u"lisier"_qs, u"10"_qs);

    const std::vector<ListedProduct> products = manureProducts(plan2::pigs(), 2024);
    ASSERT_EQ(products.size(), 2u) << "a mineral line, another campaign and the items after 000 never list";
    EXPECT_EQ(products[0].name, u"Fumier bovin"_qs);
    EXPECT_EQ(products[0].number, 2);
    EXPECT_EQ(products[1].name, u"Lisier"_qs);
    // The register has cattle lines, but no cattle name list was written, so there is nothing to
    // match them with.
    EXPECT_TRUE(manureProducts(plan2::cattle(), 2024).empty());
}

TEST_F(Plan2WorkTest, SpreadingCategories)
{
    // The type word is always eight characters, padded with spaces or cut, and the categories are
    // compared with that form.
    EXPECT_EQ(productTypeWord(u"Boues"), u"Boues   "_qs);
    EXPECT_EQ(productTypeWord(u"Fumier et fientes"), u"Fumier e"_qs);
    struct Case {
        QStringView word;
        int row;
        int buriedRow;
    };
    // Burying moves only two of these categories to another row, from 1 to 2 and from 4 to 5. Case
    // matters, and an unknown word gives row 0.
    for (const Case &c : {Case{u"Fumier e", 1, 2}, Case{u"Boues   ", 3, 3}, Case{u"Lisier e", 4, 5},
                          Case{u"Eaux bla", 6, 6}, Case{u"Autres 2", 8, 8}, Case{u"boues   ", 0, 0},
                          Case{u"Granulés", 0, 0}}) {
        EXPECT_EQ(records::spreadingCategoryRow(c.word.toString(), false), c.row) << c.word.toString().toStdString();
        EXPECT_EQ(records::spreadingCategoryRow(c.word.toString(), true), c.buriedRow)
            << c.word.toString().toStdString();
    }
}

TEST_F(Plan2WorkTest, ManureStockFromTheRegisterAndTheChosenLines)
{
    for (auto [act, quantity] : std::initializer_list<std::pair<QString, QString>>{
             {u"Cheptel"_qs, u"100"_qs},
             {u"Entrée"_qs, u"20"_qs},
             {u"Sortie"_qs, u"30"_qs},
             {u"PrevEpand"_qs, u"40"_qs},
             {u"Epandage"_qs, u"25"_qs}})
        plan2::addRegisterLine(2024, act, u"Bovins"_qs, u" Fumier bovin"_qs, quantity);
    // None of these four lines counts: another campaign, another species, a name that matches only
    // in part, and a quantity that does not read as a number.
    plan2::addRegisterLine(2023, u"Cheptel"_qs, u"Bovins"_qs, u"Fumier bovin"_qs, u"7"_qs);
    plan2::addRegisterLine(2024, u"Cheptel"_qs, u"Ovins, Caprins"_qs, u"Fumier bovin"_qs, u"7"_qs);
    plan2::addRegisterLine(2024, u"Cheptel"_qs, u"Bovins"_qs, u"Fumier"_qs, u"7"_qs);
    plan2::addRegisterLine(2024, u"Cheptel"_qs, u"Bovins"_qs, u"Fumier bovin"_qs, u"t 9"_qs);
    const std::vector<ChosenLine> lines{
        plan2::line(u"Bovins"_qs, u"Fumier bovin"_qs, u"1"_qs, u"15"_qs, u"15"_qs, {}),
        plan2::line(u"Engrais"_qs, u"Fumier bovin"_qs, u"1"_qs, u"5"_qs, u"5"_qs, {})};

    // Stock is 100 + 20 - 30 = 90, from the first three acts. Planned is the forecast of 40 plus
    // the 15 of the chosen cattle line, 55; the Epandage line enters neither figure, and the
    // Engrais line has the same product name but another type.
    const ManureStock figures = manureStock(2024, u"Bovins"_qs, u"Fumier bovin"_qs, lines);
    EXPECT_EQ(figures.stock, 90);
    EXPECT_EQ(figures.planned, 55);
}

TEST_F(Plan2WorkTest, SpreadingBudgetCountsTheOrganicLinesOnTheirOwnSurface)
{
    // The totals hold the surface and the three limits, then the surface and the three amounts
    // already planned, and a last figure.
    const QStringList totals{u"100"_qs, u"9000"_qs, u"3000"_qs, u"8000"_qs, u"40"_qs,
                             u"3000"_qs, u"600"_qs, u"1800"_qs, u"1"_qs};
    const std::vector<ChosenLine> lines{
        plan2::line(u"Bovins"_qs, u"Fumier bovin"_qs, u"10"_qs, u"20"_qs, u"200"_qs, {u"45"_qs, u"10"_qs, u"0"_qs}),
        plan2::line(u"Engrais"_qs, u"Ammonitrate"_qs, u"3"_qs, u"100"_qs, u"300"_qs, {u"33"_qs, u"0"_qs, u"0"_qs})};
    // Units per hectare are multiplied by the line's own surface, so 45 * 10 gives 450 of N and 10
    // * 10 gives 100 of P2O5. The mineral line adds nothing.
    const OrganicShare share = organicShare(lines);
    EXPECT_EQ(share.surface, 10);
    // Only the nutrients of the share are passed, so the planned surface stays at 40 and 60 ha
    // remain. For N, 3000 + 450 = 3450 leaves 5550, and 5550 / 60 = 92.5 is shown as 92, half to
    // even.
    const SpreadingBudget budget = spreadingBudget(totals, share.npk);
    EXPECT_EQ(budget.surface, (std::array<QString, 3>{u"100.00"_qs, u"40.00"_qs, u"60.00"_qs}));
    EXPECT_EQ(budget.npk[0], (std::array<QString, 4>{u"9000"_qs, u"3450"_qs, u"5550"_qs, u"92"_qs}));
    EXPECT_EQ(budget.npk[1], (std::array<QString, 4>{u"3000"_qs, u"700"_qs, u"2300"_qs, u"38"_qs}));

    // With 40 ha planned out of 40, the remaining surface is 0 and no figure per hectare can be
    // divided out, which the flag reports.
    const SpreadingBudget full = spreadingBudget({u"40"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"40"_qs}, {});
    EXPECT_FALSE(full.perHectare) << "no surface left: the /ha boxes keep their text";
    EXPECT_EQ(spreadingBudget({}, {}).surface[2], u"0.00"_qs) << "a missing totals file reads as zeros";
}
