/*
 * Checks how a forecast balance plan turns into a fixed-length record, and what saving one changes
 * on disk. samplePlan gives an entry with values chosen for rounding and field length; one test
 * fixes its record byte for byte, and the save test then compares the stored plan with that same
 * record. A save touches the plan file, its counter and the crop plan, where the new plan number
 * goes on the chosen parcels only.
 */
#include "fertplans/ForecastPlanBalanceRecord.h"
#include "fertplans/Plan1Balance.h"

#include "cropplan/CropPlanFixture.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"

#include <QtEndian>

using namespace fertplans;
using R = ForecastPlanBalanceRecord;

namespace {

void putSingle(QByteArray &slot, int offset, float value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    slot.replace(offset, 4, QByteArray(bytes, 4));
}

Plan1Entry samplePlan()
{
    Plan1Entry entry;
    entry.campaign = 2025;
    // The blank date mask is stored as it stands: the golden bytes expect these ten characters at
    // offset 2.
    entry.planDate = QStringLiteral("__/__/____");
    entry.boxes.text[0] = QStringLiteral("85.5");
    entry.boxes.text[box::TotalN] = QStringLiteral("84.5");
    entry.boxes.text[OrganicMatterBox] = QStringLiteral("2.50");
    entry.boxes.soilType = 1;
    entry.boxes.previousCrop = PreviousCropType::Grassland;
    entry.crop = QStringLiteral("Blé tendre");
    entry.manure = QStringLiteral("Bovins Fumier");
    entry.observation = QString(150, u'o'); // as much as the box takes
    return entry;
}

} // namespace

TEST(ForecastPlanBalanceRecord, FieldsTileTheRecord)
{
    // A field added to the record or resized has to be matched here, since the listed spans must
    // fill R::Length. The files are laid out by R::SlotLength, a separate constant.
    EXPECT_TRUE(storage::FieldSpans(R::Campaign, R::PlanDate, R::PreviousCropType, R::Crop, R::SoilType, R::Ph,
                                    R::OrganicMatter, R::Stones, R::Depth, R::PCorrection, R::KCorrection,
                                    R::PreviousCrop, R::ResiduesNotBuried, R::PreviousYield, R::PreviousCropExports,
                                    R::GrasslandType, R::GrasslandPloughing, R::GrasslandContributions, R::Manure,
                                    R::ManureQuantity, R::AutumnManure, R::ManureContributions, R::CatchCrop,
                                    R::CatchCropLevel, R::CatchCropSowing, R::CatchCropDestruction,
                                    R::DestructionMethod, R::DestructionProduct, R::DestructionDose,
                                    R::MineralOnPreviousCrop, R::Climate, R::SoilNitrogen, R::TotalN, R::TotalP,
                                    R::TotalK, R::Observation, R::ReservedNumbers, R::ReservedDates,
                                    R::ReservedTexts)
                    .tile(R::Length));
}

TEST(ForecastPlanBalanceRecord, GoldenBytesOfAPlan)
{
    // Starting from zeros means a numeric field not put below is expected to be zero, while empty
    // text fields are put one by one.
    QByteArray expected(R::SlotLength, '\0');
    fixture::putInt16(expected, 0, 2025);
    fixture::putText(expected, 2, 10, QStringLiteral("__/__/____"));
    fixture::putInt16(expected, 12, 4);
    fixture::putText(expected, 14, 40, QStringLiteral("Blé tendre"));
    // Soil type 1 is stored as its label, whereas the previous crop above is stored as a number, 4
    // for grassland.
    fixture::putText(expected, 54, 40, QStringLiteral("Limono-argileux (25 à 35%)"));
    putSingle(expected, 98, 2.5f);
    fixture::putText(expected, 118, 40, QString());
    fixture::putInt16(expected, 160, 86); // 85.5 rounds to the even 86
    for (const int offset : {168, 208, 308, 348, 410, 460})
        fixture::putText(expected, offset, 40, QString());
    fixture::putText(expected, 254, 40, QStringLiteral("Bovins Fumier"));
    putSingle(expected, 298, 1.0f);
    fixture::putText(expected, 388, 10, QString());
    fixture::putText(expected, 398, 10, QString());
    fixture::putInt16(expected, 514, 84); // 84.5 rounds to the even 84
    fixture::putText(expected, 520, 150, QString(150, u'o'));
    for (const int offset : {674, 684})
        fixture::putText(expected, offset, 10, QString());
    for (const int offset : {694, 734})
        fixture::putText(expected, offset, 40, QString());

    EXPECT_EQ(forecastPlanBalanceRecord(samplePlan()).bytes(), expected);
}

TEST(ForecastPlanBalanceRecord, BoxesOutOfTheirFieldAreNamed)
{
    PlanBoxes boxes;
    boxes.text[7] = QStringLiteral("99999"); // a single-precision field takes it
    EXPECT_FALSE(boxOutOfRange(boxes));
    // 50000 exceeds 32767, the most a signed 16-bit field holds.
    boxes.text[box::IrrigationN] = QStringLiteral("50000");
    EXPECT_EQ(boxOutOfRange(boxes), box::IrrigationN);
    // One below the 16-bit minimum of -32768. IrrigationN is still out of range as well, so the
    // answer 0 also shows which of two such boxes is named.
    boxes.text[0] = QStringLiteral("-32769");
    EXPECT_EQ(boxOutOfRange(boxes), 0);
}

using Plan1Save = CropPlanTest;

TEST_F(Plan1Save, AppendsCountsAndStampsOnlyTheBalanceNumber)
{
    writePlan({fixture::planParcel(1, 1), fixture::planParcel(1, 2), fixture::planParcel(1, 3)});
    {
        // The scope ends with this block, so the save under test runs outside it.
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(storage::writeCount(storage::subpath::ForecastPlan1Counter, 12));
    }
    QByteArray before = readBytes(storage::subpath::CropPlan);

    EXPECT_EQ(savePlan1Balance(samplePlan(), {1, 3}), 13);
    EXPECT_EQ(storage::readCount(storage::subpath::ForecastPlan1Counter), 13);
    const QByteArray plans = readBytes(storage::subpath::ForecastPlan1);
    // Twelve plans were counted but none written here, so storing number 13 has to extend the file
    // across the twelve slots before it.
    ASSERT_EQ(plans.size(), 13 * R::SlotLength);
    EXPECT_EQ(plans.mid(12 * R::SlotLength), forecastPlanBalanceRecord(samplePlan()).bytes());

    QByteArray expected = before;
    // The balance number lies at byte 432 of an 826-byte parcel slot. Slot 3 starts at 2 * 826, so
    // its number is at 2084; slot 2 was not chosen and must not change.
    fixture::putInt16(expected, 432, 13);
    fixture::putInt16(expected, 2 * 826 + 432, 13);
    EXPECT_EQ(readBytes(storage::subpath::CropPlan), expected);

    EXPECT_EQ(savePlan1Balance(samplePlan(), {1}), 14); // a second save appends again
    // 14 in little-endian order. The length is given because the zero byte would otherwise end the
    // literal.
    EXPECT_EQ(readBytes(storage::subpath::CropPlan).mid(432, 2), QByteArray("\x0E\x00", 2));
}
