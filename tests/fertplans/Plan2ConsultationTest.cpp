/*
 * Covers reading a recorded plan 2 back, deleting it and saving it again with changes. A plan is
 * spread over several files: its lines, the parcels' plan number, the manure forecast in the
 * spreading register and the campaign's running totals. loadPlan gathers the lines and the share
 * that went into the totals, and deletePlan and saveModifiedPlan2 use that RecordedPlan to take
 * the old plan out. The fixture surrounds plan 12 of 2024 with lines that differ in plan or
 * campaign only, so touching too much shows up as well as touching too little.
 */
#include "cropplan/CropPlanParcelRecord.h"
#include "cropplan/ForecastPlanLine.h"
#include "fertplans/Plan2Consultation.h"
#include "panel/PanelFixture.h"
#include "records/OrganicBalanceSummary.h"
#include "support/WriteFaultSweep.h"

#include "Plan2Fixture.h"
#include "storage/FixtureWrites.h"
#include "storage/Save.h"

using namespace fertplans;
using L = cropplan::ForecastPlanLine;
using RegisterLine = records::SpreadingRegisterLine;

namespace {

// With the defaults this line's share is 8 times 50, 40 and 120, that is 400, 320 and 960 units.
// The expected totals below rest on these figures.
ChosenLine manure(const QString &surface = QStringLiteral("8"), const QString &n = QStringLiteral("50"))
{
    return plan2::line(u"Bovins"_qs, u"Fumier bovin"_qs, surface, u"20"_qs, u"160"_qs, {n, u"40"_qs, u"120"_qs});
}

// With the defaults it would add 12 * 20 = 240 units of the first element, but only if it were
// entered in the register.
ChosenLine mineral(const QString &surface = QStringLiteral("12"), const QString &n = QStringLiteral("20"))
{
    return plan2::line(u"Engrais"_qs, u"Ammonitrate"_qs, surface, u"60"_qs, u"720"_qs, {n, u"0"_qs, u"0"_qs});
}

// Plan 12 of 2024 on parcels 1 and 2, its lines in slots 7 (mineral) and 12
// (manure) among lines of other plans, its manure forecast in the register
// between an application of the same link and other plans' forecasts.
class Plan2ConsultationTest : public ProgramFolderTest {
protected:
    Plan2ConsultationTest()
    {
        const storage::FixtureWriteScope fixtureWrites;
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        fixture::writeCropPlan({fixture::planned(1, 2, u"8.00"_qs), fixture::planned(1, 3, u"4.00"_qs),
                                fixture::planned(2, 1, u"3.00"_qs)});
        for (int slot : {1, 2})
            cropplan::writeForecastPlan({slot}, 12, u"75."_qs);
        cropplan::writeBalancePlan({1}, 4);
        std::vector<storage::Record> lines;
        // Fills slots 1 to 13 with plan 3, then overwrites some. Index 6 is slot 7, index 8 is
        // slot 9 and index 11 is slot 12, as slots count from 1.
        for (int slot = 1; slot <= 13; ++slot)
            lines.push_back(forecastPlanLine(plan2::head(), mineral(), 3, 2024));
        lines[6] = forecastPlanLine(plan2::head(), mineral(), 12, 2024);
        lines[8] = forecastPlanLine(plan2::head(), mineral(), 12, 2023);
        lines[11] = forecastPlanLine(plan2::head(), manure(), 12, 2024);
        EXPECT_TRUE(cropplan::appendPlanLines(lines));
        storage::writeCount(storage::subpath::PlanNumberCounter, 14);

        // Register slot 1 is the application; the three forecasts after it take slots 2 to 4, and
        // only slot 2 belongs to plan 12 of 2024.
        plan2::addRegisterLine(2024, u"Epandage"_qs, u"Bovins"_qs, u"Fumier bovin"_qs, u"30"_qs);
        addForecast(manure(), 12, 2024);
        addForecast(manure(), 3, 2024);
        addForecast(manure(), 12, 2023);
        // The fifth to eighth values are the surface and the three unit totals, from which the
        // plan's 8, 400, 320 and 960 are taken off on deletion.
        writeBytes(u"Enreg/2024-PrevEpand.fic", "60,9000,3000,8000,28,1500,920,2760,1\r\n");
    }

    // Appends at the slot after the current count and raises the counter last, so the counter
    // never covers a slot not yet written.
    static void addForecast(const ChosenLine &line, qint16 planNo, qint16 campaign)
    {
        const storage::FixtureWriteScope fixtureWrites;
        const int next = storage::readCount(storage::subpath::SpreadingRegisterCounter) + 1;
        ASSERT_TRUE(storage::RecordFile(storage::subpath::SpreadingRegister, RegisterLine::SlotLength)
                        .write(next, forecastSpreadingLine(line, planNo, campaign, u"01/12/2023"_qs)));
        ASSERT_TRUE(storage::writeCount(storage::subpath::SpreadingRegisterCounter, next));
    }

    // Slot numbers start at 1, so slot 1 is read from byte 0.
    QByteArray slot(QStringView file, int length, int number) const
    {
        return readBytes(file).mid((number - 1) * length, length);
    }
};

} // namespace

TEST_F(Plan2ConsultationTest, LoadsTheLinesOfThePlanAndCampaign)
{
    const LoadedPlan loaded = loadPlan(12, 2024);
    EXPECT_EQ(loaded.recorded.lineSlots, (std::vector<int>{7, 12}));
    ASSERT_EQ(loaded.lines.size(), 2u);
    EXPECT_EQ(loaded.lines[0][chosen::FileSlot], u"7");
    EXPECT_EQ(loaded.lines[1][chosen::Name], u" Fumier bovin");
    EXPECT_EQ(loaded.lines[1][chosen::Buried], u"N");
    EXPECT_EQ(loaded.lines[1][chosen::TotalQty], u"160");
    EXPECT_EQ(loaded.head.needs[0], u"161");
    EXPECT_EQ(loaded.head.crop, u"Blé tendre");
    EXPECT_EQ(loaded.recorded.contribution.surface, 8) << "only the manure was forecast";
    // 8 of surface times 50 per unit of surface.
    EXPECT_EQ(loaded.recorded.contribution.npk[0], 400);

    // The same plan number in another campaign is another plan: nothing is found, and the share is
    // zero.
    EXPECT_TRUE(loadPlan(12, 2025).lines.empty());
    EXPECT_EQ(loadPlan(12, 2025).recorded.contribution.surface, 0);
}

TEST_F(Plan2ConsultationTest, BuriedAndNeedsOfTheFirstLineWithAnNNeed)
{
    ChosenLine buried = manure();
    buried[chosen::Buried] = QStringLiteral("O");
    ChosenLine five = manure();
    storage::Record fifth = forecastPlanLine(plan2::head(QString()), five, 20, 2024);
    // A stored value that is neither 0 nor 1 has to read back as N, not as O.
    fifth.set(L::Buried, qint16(5));
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(cropplan::appendPlanLines(
            {fifth, forecastPlanLine(plan2::head(u"99"_qs), buried, 20, 2024), forecastPlanLine(plan2::head(), mineral(), 20, 2024)}));
    }
    const LoadedPlan loaded = loadPlan(20, 2024);
    ASSERT_EQ(loaded.lines.size(), 3u);
    EXPECT_EQ(loaded.lines[0][chosen::Buried], u"N");
    EXPECT_EQ(loaded.lines[1][chosen::Buried], u"O");
    EXPECT_EQ(loaded.lines[2][chosen::Buried], u"N");
    // The first line has no N need, so it is passed over; the second gives 99, and the third
    // line's own need is not reached.
    EXPECT_EQ(loaded.head.needs[0], u"99");
}

TEST_F(Plan2ConsultationTest, ContributionCountsTheRegisteredLinesOnly)
{
    const std::vector<ChosenLine> lines{manure(u"8"_qs, u"50"_qs), mineral(u"12"_qs, u"20"_qs)};
    addForecast(mineral(), 30, 2024);
    addForecast(manure(), 30, 2024);
    // Both lines are registered: 8 * 50 + 12 * 20 = 640. The surface is 12, not the sum of 20.
    const OrganicShare both = recordedContribution(30, 2024, lines);
    EXPECT_EQ(both.surface, 12);
    EXPECT_EQ(both.npk[0], 640);
    // The same lines are passed, but plan 12 has only the manure in the register, so the mineral's
    // 240 units are left out.
    EXPECT_EQ(recordedContribution(12, 2024, lines).npk[0], 400);
    EXPECT_EQ(recordedContribution(31, 2024, lines).surface, 0);
}

TEST_F(Plan2ConsultationTest, DeleteUndoesThePlanInEveryFile)
{
    LoadedPlan loaded = loadPlan(12, 2024);
    // The parcels to clear are supplied here by hand; these are the two that the fixture gave plan
    // 12.
    loaded.recorded.parcelSlots = {1, 2};
    const QByteArray parcel = slot(storage::subpath::CropPlan, 826, 1);
    const QByteArray registerBefore = readBytes(storage::subpath::SpreadingRegister);

    // deletePlan runs inside storage::save, which receives its result.
    ASSERT_TRUE(storage::save([&] { return deletePlan(loaded.recorded); }));
    for (int number : {7, 12})
        EXPECT_EQ(slot(storage::subpath::ForecastPlan2, 632, number), QByteArray(632, '\0'));
    EXPECT_EQ(slot(storage::subpath::ForecastPlan2, 632, 9).mid(0, 2), QByteArray::fromHex("0C00")) << "2023's line stays";
    // Deleted lines leave zeroed slots behind. The count stays at 13, so the other lines keep
    // their slot numbers.
    EXPECT_EQ(storage::readCount(storage::subpath::ForecastPlan2Counter), 13);
    QByteArray cleared = parcel;
    // The two-byte plan number becomes zero and the three characters after it, 75. in the fixture,
    // become spaces. Five bytes replace five, so the rest of the slot does not shift.
    cleared.replace(434, 5, QByteArray(2, '\0') + "   ");
    EXPECT_EQ(slot(storage::subpath::CropPlan, 826, 1).toHex(' '), cleared.toHex(' '));
    EXPECT_EQ(cropplan::readCropPlanRecord(1).get(cropplan::CropPlanParcelRecord::BalancePlanNo), 4);

    QByteArray blanked = registerBefore;
    // A register slot is 304 bytes long, so slot 2 starts here. Text is blanked with spaces and
    // the number with zeros; the other bytes of the line stay.
    const int forecast = 304; // slot 2
    blanked.replace(forecast + 2, 40, QByteArray(40, ' '));
    blanked.replace(forecast + 42, 2, QByteArray(2, '\0'));
    blanked.replace(forecast + 54, 10, QByteArray(10, ' '));
    EXPECT_EQ(readBytes(storage::subpath::SpreadingRegister).toHex(' '), blanked.toHex(' '))
        << "the application, the other plan's and the other campaign's lines untouched";
    // 28 - 8 = 20, 1500 - 400 = 1100, 920 - 320 = 600 and 2760 - 960 = 1800.
    EXPECT_EQ(readBytes(u"Enreg/2024-PrevEpand.fic"), "60,9000,3000,8000,20,1100,600,1800,1\r\n");

    // The same RecordedPlan object is passed again. Taking its share off twice would give 12, 700,
    // 280 and 840.
    ASSERT_TRUE(storage::save([&] { return deletePlan(loaded.recorded); }));
    EXPECT_EQ(readBytes(u"Enreg/2024-PrevEpand.fic"), "60,9000,3000,8000,20,1100,600,1800,1\r\n")
        << "a second delete takes nothing more";
}

TEST_F(Plan2ConsultationTest, DeleteRoundsTheUnitsHalfToEven)
{
    writeBytes(u"Enreg/2024-PrevEpand.fic", "60,9000,3000,8000,28,2300,40000,2760,1\r\n");
    // No line or parcel slots, so only the totals are at stake. 1918 is what half to even gives
    // whether the share is rounded, 382.5 to 382, or the difference, 1917.5 to 1918. 40000 - 450 =
    // 39550 also shows that a total may exceed 32767.
    RecordedPlan plan{40, 2024, {}, {}, {8, {382.5, 450, 0}}};
    ASSERT_TRUE(storage::save([&] { return deletePlan(plan); }));
    EXPECT_EQ(readBytes(u"Enreg/2024-PrevEpand.fic"), "60,9000,3000,8000,20,1918,39550,2760,1\r\n");
}

TEST_F(Plan2ConsultationTest, ModifiedSaveRewritesThePlanUnderItsNumber)
{
    LoadedPlan loaded = loadPlan(12, 2024);
    loaded.recorded.parcelSlots = {1, 2};
    std::vector<ChosenLine> lines = loaded.lines;
    lines[1][chosen::Buried] = QStringLiteral("O");
    // Two halves that round in opposite directions: 12.5 goes down to 12 and 13.5 up to 14.
    lines[0][chosen::QtyPerHa] = QStringLiteral("12.5");
    lines[0][chosen::TotalQty] = QStringLiteral("13.5");
    // Slot 1 is kept, slot 2 is dropped and slot 3 is new, compared with the parcel slots recorded
    // above.
    const Plan2 plan{2024, loaded.head, lines, {{1, u"001_002"_qs}, {3, u"002_001"_qs}}};
    ASSERT_FALSE(planRefusal(plan, 12));

    ASSERT_TRUE(saveModifiedPlan2(plan, loaded.recorded, u"17/12/2026"_qs));
    EXPECT_EQ(storage::readCount(storage::subpath::PlanNumberCounter), 14);
    // The two lines are appended as slots 14 and 15 instead of reusing 7 and 12. The plan number
    // counter stays at 14, because the plan keeps number 12.
    EXPECT_EQ(storage::readCount(storage::subpath::ForecastPlan2Counter), 15);
    const std::vector<cropplan::PlanLineSlot> saved = cropplan::planLines(12, 2024);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].slot, 14);
    EXPECT_EQ(saved[0].record.get(L::QuantityPerHa), 12);
    EXPECT_EQ(saved[0].record.get(L::TotalQuantity), 14);
    EXPECT_EQ(saved[1].record.get(L::Buried), 1);
    using P = cropplan::CropPlanParcelRecord;
    EXPECT_EQ(cropplan::readCropPlanRecord(2).get(P::ForecastPlanNo), 0) << "removed from the panel";
    EXPECT_EQ(cropplan::readCropPlanRecord(3).get(P::ForecastPlanNo), 12) << "added to the panel";
    // Four register lines were there before; the mineral line adds none.
    EXPECT_EQ(storage::readCount(storage::subpath::SpreadingRegisterCounter), 5) << "the manure line only";
    const storage::Record forecast = storage::RecordFile(storage::subpath::SpreadingRegister, RegisterLine::SlotLength).read(5);
    EXPECT_EQ(forecast.get(RegisterLine::Date), u"17/12/2026");
    EXPECT_EQ(forecast.get(RegisterLine::SourceNo), 12);
    EXPECT_EQ(readBytes(u"Enreg/2024-PrevEpand.fic"), "60,9000,3000,8000,28,1500,920,2760,1\r\n")
        << "the old share off, the same share on";
}

TEST_F(Plan2ConsultationTest, FailedModifiedSaveLeavesEveryFileAsItWas)
{
    const LoadedPlan loaded = loadPlan(12, 2024);
    const Plan2 plan{2024, loaded.head, loaded.lines, {{1, u"001_002"_qs}}};
    expectEveryWriteFailureUndone(m_folder.path(), [&] {
        // Each attempt works on its own copy of the loaded record, so nothing a failed attempt did
        // to it can reach the next one.
        RecordedPlan recorded = loaded.recorded;
        recorded.parcelSlots = {1, 2};
        return saveModifiedPlan2(plan, recorded, u"17/12/2026"_qs);
    });
}
