/*
 * Checks what saving a plan 2 leaves on disk: the bytes of its plan and register lines, the
 * counters, the parcel stamps and the totals of planned organic spreading. The fixture prepares
 * four parcels and known counter values, and plan() builds a plan on the first three parcels, so
 * the fourth shows whether a save touches too much. Two sample lines, one mineral and one organic,
 * separate what each plan line writes from what only manure adds. The refusal tests call the
 * checks directly, without saving, and the last test makes the writes of a whole save fail.
 */
#include "cropplan/CropPlanParcelRecord.h"
#include "cropplan/ForecastPlanLine.h"
#include "fertplans/Plan2Save.h"
#include "panel/PanelFixture.h"
#include "records/OrganicBalanceSummary.h"
#include "storage/FixtureWrites.h"
#include "storage/TextFile.h"
#include "support/SlotBytes.h"
#include "support/WriteFaultSweep.h"

#include "Plan2Fixture.h"

using namespace fertplans;

namespace {

ChosenLine mineralLine()
{
    // 267 per hectare on 3.50 ha makes 934.5, kept as 934 by rounding half to even. The costs set
    // below replace the zeros of the shared helper, so the byte test sees figures other than 0 in
    // those fields.
    ChosenLine line = plan2::line(u"Engrais"_qs, u"Ammonitrate 15"_qs, u"3.50"_qs, u"267"_qs, u"934"_qs,
                                  {u"40"_qs, u"40"_qs, u"40"_qs});
    line[chosen::CostPerHa] = QStringLiteral("120.00");
    line[chosen::TotalCost] = QStringLiteral("420.00");
    line[chosen::Observation] = QStringLiteral("Avant semis");
    return line;
}

ChosenLine manureLine()
{
    // 20 per hectare on 8.00 ha makes 160. The N, P2O5 and K2O figures are per hectare, so the
    // save multiplies them by 8 before adding them to the totals file.
    return plan2::line(u"Bovins"_qs, u"Fumier bovin"_qs, u"8.00"_qs, u"20"_qs, u"160"_qs,
                       {u"100"_qs, u"40"_qs, u"120"_qs});
}

class Plan2SaveTest : public ProgramFolderTest {
protected:
    Plan2SaveTest()
    {
        // The scope ends with the constructor, so the tests that save do so outside it unless they
        // open their own.
        const storage::FixtureWriteScope fixtureWrites;
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        fixture::writeCropPlan({fixture::planned(1, 2, u"2.00"_qs), fixture::planned(1, 3, u"3.00"_qs),
                                fixture::planned(2, 1, u"3.00"_qs), fixture::planned(2, 2, u"1.00"_qs)});
        storage::writeCount(storage::subpath::PlanNumberCounter, 11);
        storage::writeCount(storage::subpath::ForecastPlan2Counter, 40);
        // The register counter says 100 while no register file is written, so the first line saved
        // must go to slot 101 and a mineral plan must leave the file absent.
        storage::writeCount(storage::subpath::SpreadingRegisterCounter, 100);
        writeBytes(u"Enreg/2024-PrevEpand.fic", "60,9000,3000,8000,20,1500,600,1800,1\r\n");
    }

    Plan2 plan(std::vector<ChosenLine> lines) const
    {
        // Each parcel pairs its crop plan slot with the label shown in refusals. Slot 3 is parcel
        // 002_001, the third one written by the constructor; slot 4 is left out on purpose of the
        // untouched check.
        return {2024, plan2::head(), std::move(lines),
                {{1, u"001_002"_qs}, {2, u"001_003"_qs}, {3, u"002_001"_qs}}};
    }

    QByteArray cropPlanSlot(int slot) const
    {
        // Slots count from 1, so slot 1 starts at byte 0.
        return readBytes(storage::subpath::CropPlan).mid((slot - 1) * cropplan::CropPlanParcelRecord::SlotLength,
                                                cropplan::CropPlanParcelRecord::SlotLength);
    }
};

} // namespace

TEST_F(Plan2SaveTest, PlanLineBytes)
{
    // The buffer starts as zeros, and whatever is not put below must be zero in the record as
    // well, such as bytes 528 to 531 between the observation and the last text.
    QByteArray expected(632, '\0');
    using slotbytes::putInt;
    using slotbytes::putText;
    putInt(expected, 0, 12);
    putInt(expected, 2, 2024);
    putText(expected, 4, 40, "Bl\xE9 tendre");
    putText(expected, 44, 40, "Apache");
    putText(expected, 84, 5, "75.00");
    const QList<QByteArray> needs{"161", "84", "175"};
    for (int k = 0; k < 12; ++k)
        putText(expected, 89 + 5 * k, 5, k < 3 ? needs[k] : "");
    putText(expected, 149, 40, "Engrais");
    putText(expected, 189, 40, " Ammonitrate 15");
    putText(expected, 229, 21, "_");
    putText(expected, 250, 40, "");
    putInt(expected, 290, 0);
    putText(expected, 292, 11, "3.50");
    // Little-endian numbers: 0B01 is 267 per hectare, A603 is 934 in total, 7800 is a cost of 120
    // per hectare, and the last four bytes, A4010000, are the total cost of 420. Only that last
    // one is 32 bits wide.
    expected.replace(303, 10, QByteArray::fromHex("0B01A6037800A4010000"));
    // The thirteen units start with total N and usable N, both 40, then the two other given
    // figures, also 40; the nine left are 0.
    for (int u = 0; u < 13; ++u)
        putText(expected, 313 + 5 * u, 5, u < 4 ? "40" : "0");
    putText(expected, 378, 150, "Avant semis");
    putText(expected, 532, 100, "");
    EXPECT_EQ(forecastPlanLine(plan2::head(), mineralLine(), 12, 2024).bytes().toHex(' '), expected.toHex(' '));

    ChosenLine rounded = mineralLine();
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    rounded[chosen::QtyPerHa] = QStringLiteral("2.5");
    rounded[chosen::TotalQty] = QStringLiteral("3.5");
    // The leading space makes this name 41 characters for a field of 40, so the line must cut the
    // last x before setting the text; otherwise the record would report a text that does not fit.
    rounded[chosen::Name] = u' ' + QString(40, u'x');
    rounded[chosen::Buried] = QStringLiteral("1");
    const storage::Record record = forecastPlanLine(plan2::head(), rounded, 12, 2024);
    using L = cropplan::ForecastPlanLine;
    EXPECT_EQ(record.get(L::QuantityPerHa), 2);
    EXPECT_EQ(record.get(L::TotalQuantity), 4);
    EXPECT_EQ(record.get(L::Product), u' ' + QString(39, u'x'));
    EXPECT_FALSE(record.unfitText()) << "a save would refuse a full-width product name";
    EXPECT_EQ(record.get(L::Buried), 1);
}

TEST_F(Plan2SaveTest, ForecastRegisterLineBytes)
{
    // Unlike the plan line, this record starts as spaces, so the fields that the forecast leaves
    // unset read as blanks. Only the last four bytes are zeros.
    QByteArray expected(304, ' ');
    using slotbytes::putInt;
    using slotbytes::putText;
    putInt(expected, 0, 2024);
    putText(expected, 2, 40, "K7Assol");
    putInt(expected, 42, 12);
    putText(expected, 44, 10, "17/12/2026");
    putText(expected, 54, 10, "PrevEpand");
    putText(expected, 64, 40, "Bovins");
    putText(expected, 104, 40, " Fumier bovin");
    // The quantity is the total of 160, while the three nutrient texts further on stay per
    // hectare.
    putText(expected, 144, 7, "160");
    putText(expected, 158, 7, "100");
    putText(expected, 165, 7, "40");
    putText(expected, 172, 7, "120");
    expected.replace(200, 4, QByteArray(4, '\0'));
    EXPECT_EQ(forecastSpreadingLine(manureLine(), 12, 2024, u"17/12/2026"_qs).bytes().toHex(' '),
              expected.toHex(' '));
}

TEST_F(Plan2SaveTest, SaveWritesLinesCountersStampsAndTheOrganicForecast)
{
    // Both slots are read before the save, as the comparisons below need their former bytes.
    const QByteArray untouched = cropPlanSlot(4);
    const QByteArray before = cropPlanSlot(1);
    // The plan number is the counter plus one: 11 gives 12. The two lines likewise take the slots
    // after 40, which are 41 and 42.
    ASSERT_EQ(saveNewPlan2(plan({mineralLine(), manureLine()}), u"17/12/2026"_qs), 12);

    EXPECT_EQ(storage::readCount(storage::subpath::ForecastPlan2Counter), 42);
    EXPECT_EQ(storage::readCount(storage::subpath::PlanNumberCounter), 12);
    const std::vector<cropplan::PlanLineSlot> lines = cropplan::planLines(12, 2024);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].slot, 41);
    EXPECT_EQ(lines[0].record.bytes(), forecastPlanLine(plan2::head(), mineralLine(), 12, 2024).bytes());
    EXPECT_EQ(lines[1].slot, 42);

    QByteArray stamped = before;
    // The stamp is five bytes: plan number 12 as a 16-bit integer, then the first three characters
    // of the yield text, so "75.00" is kept as "75.". Every other byte of the slot must stay as it
    // was.
    stamped.replace(434, 5, QByteArray::fromHex("0C00") + "75.");
    EXPECT_EQ(cropPlanSlot(1).toHex(' '), stamped.toHex(' '));
    EXPECT_EQ(cropPlanSlot(3).mid(434, 5), QByteArray::fromHex("0C00") + "75.");
    EXPECT_EQ(cropPlanSlot(4), untouched);

    EXPECT_EQ(storage::readCount(storage::subpath::SpreadingRegisterCounter), 101) << "organic lines only";
    const QByteArray registerBytes = readBytes(storage::subpath::SpreadingRegister);
    EXPECT_EQ(registerBytes.size(), 101 * 304);
    // Slot 101 starts at byte 100 * 304; the hundred slots before it exist only as space in the
    // file.
    EXPECT_EQ(registerBytes.mid(100 * 304), forecastSpreadingLine(manureLine(), 12, 2024, u"17/12/2026"_qs).bytes());
    // The manure line adds its 8 ha and its units times 8 to the planned figures: 20 + 8 = 28,
    // 1500 + 800 = 2300, 600 + 320 = 920 and 1800 + 960 = 2760. The first four figures and the
    // final 1 do not change.
    EXPECT_EQ(readBytes(u"Enreg/2024-PrevEpand.fic"), "60,9000,3000,8000,28,2300,920,2760,1\r\n");
}

TEST_F(Plan2SaveTest, MineralPlanLeavesRegisterAndTotals)
{
    ASSERT_EQ(saveNewPlan2(plan({mineralLine()}), u"17/12/2026"_qs), 12);
    EXPECT_EQ(storage::readCount(storage::subpath::SpreadingRegisterCounter), 100);
    EXPECT_FALSE(exists(storage::subpath::SpreadingRegister));
    EXPECT_EQ(readBytes(u"Enreg/2024-PrevEpand.fic"), "60,9000,3000,8000,20,1500,600,1800,1\r\n");
}

TEST_F(Plan2SaveTest, RefusalsBeforeAnyWrite)
{
    const storage::FixtureWriteScope fixtureWrites; // the refusals only read
    // Parcel 2 carries plan 7, which has no lines, and parcel 3 carries plan 9, which gets one
    // below. Only a plan that still has lines blocks its parcel.
    cropplan::writeForecastPlan({2}, 7, u"70."_qs);
    cropplan::writeForecastPlan({3}, 9, u"70."_qs);
    Plan2 planOfNine = plan({mineralLine()});
    planOfNine.lines[0][chosen::Surface] = QStringLiteral("1");
    ASSERT_TRUE(cropplan::appendPlanLines({forecastPlanLine(plan2::head(), mineralLine(), 9, 2024)}));
    ChosenLine tooMuch = mineralLine();
    tooMuch[chosen::TotalQty] = QStringLiteral("37000");

    struct Case {
        const char *what;
        Plan2 plan;
        int keptPlanNo;
        QString refusal;
    };
    Plan2 noParcel = plan({mineralLine()});
    noParcel.parcels.clear();
    // The kept number is 0 for a new plan. The last case passes 9, so parcel 002_001 no longer
    // blocks and the check reaches the oversized line.
    const std::vector<Case> cases{
        {"no line", plan({}), 0, u"Vous devez compléter les données"_qs},
        {"no parcel", noParcel, 0, u"Pas de Parcelle en cours"_qs},
        {"plan 9 still has lines", plan({mineralLine()}), 0, u"La parcelle 002_001 porte déjà le plan 9"_qs},
        {"too much", plan({tooMuch}), 9, u"Valeur trop grande : Ammonitrate 15, Qté tot 37000 (32767 au plus)"_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(planRefusal(c.plan, c.keptPlanNo).value_or(QString()), c.refusal) << c.what;
    EXPECT_FALSE(planRefusal(plan({mineralLine()}), 9)) << "plan 7 has no line left: the parcel takes a new plan";

    // With the counter at the top of a 16-bit number, a new plan would need 32768. The parcel is
    // checked before the number, so its refusal still comes first until the stamp of plan 9 is
    // cleared below.
    storage::writeCount(storage::subpath::PlanNumberCounter, 32767);
    EXPECT_EQ(planRefusal(plan({mineralLine()}), 0).value_or(QString()),
              u"La parcelle 002_001 porte déjà le plan 9"_qs);
    EXPECT_EQ(planRefusal(plan({mineralLine()}), 9).value_or(QString()), QString())
        << "a modified plan keeps its number";
    cropplan::writeForecastPlan({3}, 0, u""_qs);
    EXPECT_EQ(planRefusal(plan({mineralLine()}), 0).value_or(QString()), u"Valeur trop grande : numéro de plan"_qs);
}

// A refused line names its product, the grid's heading of the number, the
// number as the plan would keep it, made whole half to even, and the bound
// its field passes.
TEST_F(Plan2SaveTest, ALineBeyondItsFieldsSaysTheValueAndTheBound)
{
    // Rounding comes before the bound check: 32767.5 becomes 32768 and is refused, while 32767.4
    // further down becomes 32767 and fits. The total cost has a 32-bit field, hence its far higher
    // limit.
    const struct {
        int column;
        const char *value;
        const char *refusal;
    } cases[] = {
        {chosen::QtyPerHa, "32767.5", "Qté/ha 32768 (32767 au plus)"},
        {chosen::TotalQty, "63300", "Qté tot 63300 (32767 au plus)"},
        {chosen::TotalQty, "-32769", "Qté tot -32769 (-32768 au moins)"},
        {chosen::CostPerHa, "40000.00", "Coût/ha 40000 (32767 au plus)"},
        {chosen::TotalCost, "2147483648", "Coût tot 2147483648 (2147483647 au plus)"},
    };
    for (const auto &c : cases) {
        ChosenLine line = mineralLine();
        line[c.column] = QString::fromLatin1(c.value);
        EXPECT_EQ(lineRefusal(line).value_or(QString()),
                  u"Valeur trop grande : Ammonitrate 15, "_qs + QString::fromUtf8(c.refusal))
            << c.value;
    }
    ChosenLine fits = mineralLine();
    fits[chosen::QtyPerHa] = u"32767.4"_qs;
    fits[chosen::TotalCost] = u"2147483647"_qs;
    EXPECT_FALSE(lineRefusal(fits));
}

TEST_F(Plan2SaveTest, FailedWriteLeavesEveryFileAsItWas)
{
    // The plan holds both kinds of line, so the save goes through the plan lines, counters, parcel
    // stamps, register and totals. The callback reports whether the save returned a plan number.
    expectEveryWriteFailureUndone(m_folder.path(), [&] {
        return saveNewPlan2(plan({mineralLine(), manureLine()}), u"17/12/2026"_qs).has_value();
    });
}
