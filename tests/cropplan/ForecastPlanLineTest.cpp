/*
 * Checks the byte layout of a forecast plan line and the functions that read such lines back. The
 * tests build raw slots, write them with their counter into the program folder and then call the
 * readers, which number slots from 1. Slot bytes and counter belong together, since the counter
 * decides how many slots are read.
 */
#include "cropplan/ForecastPlanLine.h"

#include "CropPlanFixture.h"

#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"

using cropplan::ForecastPlanLine;
using L = ForecastPlanLine;

namespace {

// A plan line built from the documented offsets.
QByteArray lineBytes(int planNo, int campaign, const QString &totalN, const QString &usableN)
{
    // The slot starts as blanks, so the fields not set here hold blank bytes. The two N texts
    // adjoin: five characters from 313, five from 318.
    QByteArray slot(L::SlotLength, ' ');
    fixture::putInt16(slot, 0, planNo);
    fixture::putInt16(slot, 2, campaign);
    fixture::putText(slot, 313, 5, totalN);
    fixture::putText(slot, 318, 5, usableN);
    return slot;
}

} // namespace

class ForecastPlanLineTest : public ProgramFolderTest {
protected:
    // The count is given apart from the lines so that a test can store a slot the counter leaves
    // out. The write scope has to live until both files are written.
    void writeLines(const QList<QByteArray> &lines, int count)
    {
        const storage::FixtureWriteScope fixtureWrites;
        writeBytes(storage::subpath::ForecastPlan2, lines.join());
        storage::writeCount(storage::subpath::ForecastPlan2Counter, count);
    }
    static std::vector<int> slotNumbers(const std::vector<cropplan::PlanLineSlot> &lines)
    {
        std::vector<int> result;
        for (const auto &line : lines)
            result.push_back(line.slot);
        return result;
    }
};

TEST_F(ForecastPlanLineTest, FieldsCoverTheWholeSlot)
{
    // A field added to the layout must be added to this list too, or the spans no longer tile the
    // length.
    EXPECT_TRUE(storage::FieldSpans(L::PlanNo, L::Campaign, L::Crop, L::Variety, L::YieldObjective,
                                    L::Needs, L::Family, L::Product, L::Period, L::Stage, L::Buried,
                                    L::Surface, L::QuantityPerHa, L::TotalQuantity, L::CostPerHa,
                                    L::TotalCost, L::Units, L::Observation, L::ReservedNumbers,
                                    L::ReservedDates, L::ReservedTexts)
                    .tile(L::Length));
    EXPECT_EQ(L::Needs[11].offset, 144);
    EXPECT_EQ(L::Units[12].offset, 373);
}

// Readers select by plan and campaign within the counted slots, and never list
// a tombstone nor a slot past the counter.
TEST_F(ForecastPlanLineTest, ReadersSelectCountedLinesOfAPlanOrCampaign)
{
    // Slot 2 is the tombstone, with plan and campaign 0, which is why asking for 0 must give
    // nothing. Slot 6 belongs to 2026 but lies past the count of 5, so that campaign lists 3 and 5
    // only.
    writeLines({lineBytes(1, 2025, u"100"_qs, u"60"_qs), lineBytes(0, 0, {}, {}),
                lineBytes(2, 2026, {}, {}), lineBytes(1, 2025, u"50"_qs, u"0"_qs),
                lineBytes(2, 2026, {}, {}), lineBytes(3, 2026, {}, {})},
               5);

    EXPECT_EQ(slotNumbers(cropplan::planLines(1)), (std::vector<int>{1, 4}));
    EXPECT_EQ(slotNumbers(cropplan::planLines(2, 2026)), (std::vector<int>{3, 5}));
    EXPECT_TRUE(cropplan::planLines(2, 2025).empty());
    EXPECT_TRUE(cropplan::planLines(0).empty());
    EXPECT_EQ(slotNumbers(cropplan::campaignPlanLines(2026)), (std::vector<int>{3, 5}));
    EXPECT_TRUE(cropplan::campaignPlanLines(0).empty());
}

TEST_F(ForecastPlanLineTest, NEquivalenceIsTheLastQualifyingLineOrOne)
{
    writeLines({lineBytes(1, 2025, u"100"_qs, u"60"_qs), lineBytes(1, 2025, u"80"_qs, u"20"_qs),
                lineBytes(1, 2025, u"50"_qs, u"0"_qs), lineBytes(2, 2025, u"0"_qs, u"10"_qs)},
               4);

    // Plan 1 gives 20 / 80 = 0.25 from its second line: the first would give 0.6, and the third is
    // passed over for its zero usable N. Plan 2 has only a zero total and plan 9 no line, so both
    // fall back to 1.
    EXPECT_DOUBLE_EQ(cropplan::plannedNEquivalence(1), 0.25);
    EXPECT_DOUBLE_EQ(cropplan::plannedNEquivalence(2), 1.0);
    EXPECT_DOUBLE_EQ(cropplan::plannedNEquivalence(9), 1.0);
}
