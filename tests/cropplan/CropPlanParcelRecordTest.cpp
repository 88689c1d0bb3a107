/*
 * Fixes the byte layout of a stored crop plan parcel and the rule that makes a record count for a
 * campaign. The layout is checked twice: the fields must tile the record, then each is read from
 * and written to a slot assembled by hand at literal offsets. Because those offsets do not come
 * from the record class, moving a field there fails here.
 */
#include "cropplan/CropPlanParcelRecord.h"

#include "CropPlanFixture.h"

using cropplan::CropPlanParcelRecord;
using R = CropPlanParcelRecord;

class CropPlanParcelRecordTest : public CropPlanTest {};

// A field added to the record must join this list. RegisterFigures is a single span here; the next
// test takes its 220 bytes, 48 to 267, apart as twenty texts of 11 bytes.
TEST_F(CropPlanParcelRecordTest, FieldsCoverTheWholeSlot)
{
    EXPECT_TRUE(storage::FieldSpans(
                    R::RegisterNo, R::Campaign, R::IsletNo, R::ParcelNo, R::ParcelName,
                    R::RegisterFigures, R::AnalysisDate, R::Reserved1, R::CropFamily, R::CropName,
                    R::CropColour, R::CropCode, R::CropGroup, R::StartDate, R::EndDate,
                    R::BalancePlanNo, R::ForecastPlanNo, R::YieldTarget, R::Yield, R::Reserved2,
                    R::Reserved3, R::Reserved4, R::Reserved5, R::Reserved6, R::Reserved7,
                    R::Observation, R::OrganicN, R::OrganicP, R::OrganicK, R::TotalN, R::TotalP,
                    R::TotalK, R::VarietyCode, R::AfgnCode, R::PhaeCode, R::CadCode, R::BioCode,
                    R::NutTrees, R::IrrigatedAid, R::EnergyCropAid)
                    .tile(R::Length));
}

// Every field at its documented offset, with a value of its own.
TEST_F(CropPlanParcelRecordTest, EveryFieldDecodesAndEncodesAtItsOffset)
{
    struct IntCase {
        storage::Int16Field field;
        int offset;
    };
    const IntCase ints[] = {{R::RegisterNo, 0},      {R::Campaign, 2},       {R::IsletNo, 4},
                            {R::ParcelNo, 6},        {R::Reserved1, 278},    {R::CropColour, 360},
                            {R::BalancePlanNo, 432}, {R::ForecastPlanNo, 434}, {R::Reserved2, 450},
                            {R::Reserved3, 452},     {R::NutTrees, 820},     {R::IrrigatedAid, 822},
                            {R::EnergyCropAid, 824}};
    struct TextCase {
        storage::TextField field;
        int offset;
        int width;
    };
    const TextCase texts[] = {
        {R::ParcelName, 8, 40},     {R::CultivatedArea, 48, 11},   {R::SpreadableArea, 59, 11},
        {R::GrazingOutsideSpeArea, 70, 11}, {R::NMax, 81, 11},     {R::PMax, 92, 11},
        {R::KMax, 103, 11},         {R::MineralArea, 114, 11},     {R::ManureUnburiedArea, 125, 11},
        {R::ManureBuriedArea, 136, 11}, {R::SludgeArea, 147, 11},  {R::SlurryUnburiedArea, 158, 11},
        {R::SlurryBuriedArea, 169, 11}, {R::WaterArea, 180, 11},   {R::Other1Area, 191, 11},
        {R::Other2Area, 202, 11},   {R::ZntArea, 213, 11},         {R::Znt5Area, 224, 11},
        {R::Znt20Area, 235, 11},    {R::Znt50Area, 246, 11},       {R::Znt100Area, 257, 11},
        {R::AnalysisDate, 268, 10}, {R::CropFamily, 280, 40},      {R::CropName, 320, 40},
        {R::CropCode, 362, 10},     {R::CropGroup, 372, 40},       {R::StartDate, 412, 10},
        {R::EndDate, 422, 10},      {R::YieldTarget, 436, 3},      {R::Yield, 439, 11},
        {R::Reserved4, 454, 10},    {R::Reserved5, 464, 10},       {R::Reserved6, 474, 40},
        {R::Reserved7, 514, 40},    {R::Observation, 554, 150},    {R::OrganicN, 704, 11},
        {R::OrganicP, 715, 11},     {R::OrganicK, 726, 11},        {R::TotalN, 737, 11},
        {R::TotalP, 748, 11},       {R::TotalK, 759, 11},          {R::VarietyCode, 770, 10},
        {R::AfgnCode, 780, 10},     {R::PhaeCode, 790, 10},        {R::CadCode, 800, 10},
        {R::BioCode, 810, 10}};

    QByteArray slot(R::SlotLength, '\0');
    // Integers get 301, 302 and so on up to 313 in table order. Being above 255, they need both
    // bytes, so a one-byte read or swapped bytes would show.
    int value = 300;
    for (const IntCase &c : ints)
        fixture::putInt16(slot, c.offset, ++value);
    // Each text carries its own offset, so a field read from the wrong place does not match; the é
    // also shows that an accented letter takes one byte.
    for (const TextCase &c : texts)
        fixture::putText(slot, c.offset, c.width, u"é"_qs + QString::number(c.offset));
    // Two equal slots, with record 2 read back: numbers count from 1, so a reader counting from 0
    // would look past the end.
    writeBytes(storage::subpath::CropPlan, slot + slot);

    const storage::Record record = cropplan::readCropPlanRecord(2);
    storage::Record written(R::SlotLength);
    value = 300;
    for (const IntCase &c : ints) {
        EXPECT_EQ(record.get(c.field), ++value) << c.offset;
        written.set(c.field, qint16(value));
    }
    for (const TextCase &c : texts) {
        const QString text = u"é"_qs + QString::number(c.offset);
        // Reading gives the full width, padded or cut: é8 gains 38 spaces in the 40 of ParcelName,
        // and é436 becomes é43 in the 3 of YieldTarget.
        EXPECT_EQ(record.get(c.field), text.leftJustified(c.width, u' ', true)) << c.offset;
        // The text goes in unpadded and uncut, leaving both to set.
        written.set(c.field, text);
    }
    // Compares the whole slot, so a write that spills into a neighbour or alters bytes past the
    // last field fails too.
    EXPECT_EQ(written.bytes(), slot);
}

TEST_F(CropPlanParcelRecordTest, LiveOnlyForItsCampaignWithAnIsletAboveZero)
{
    struct Case {
        qint16 campaign;
        qint16 isletNo;
        bool live;
    };
    // Both conditions are needed; the last case is how a removed parcel is left, with campaign and
    // islet at 0.
    for (const Case c : {Case{2024, 3, true}, Case{2023, 3, false}, Case{2024, 0, false},
                         Case{2024, -1, false}, Case{0, 0, false}}) {
        storage::Record record = cropplan::blankCropPlanRecord();
        record.set(R::Campaign, c.campaign);
        record.set(R::IsletNo, c.isletNo);
        EXPECT_EQ(cropplan::isLiveRecord(record, 2024), c.live) << c.campaign << " " << c.isletNo;
    }
}
