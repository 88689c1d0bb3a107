/*
 * Pins the byte layout of a parcel slot. One test checks that the fields together fill the slot,
 * the other puts raw bytes at fixed offsets and reads them back through the fields, so a shifted
 * offset cannot be hidden by writing and reading with the same wrong definition.
 */
#include "register/ParcelRecord.h"

#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"

using parcels::ParcelRecord;

class ParcelRecordTest : public ProgramFolderTest {};

TEST_F(ParcelRecordTest, FieldsCoverTheWholeSlot)
{
    using R = ParcelRecord;
    // A field added to the record or resized has to be reflected here, otherwise the spans no
    // longer add up to the record length.
    EXPECT_TRUE(storage::FieldSpans(R::RegisterNo, R::IsletNo, R::ParcelNo, R::InseeCode,
                                    R::CommuneName, R::ParcelName, R::UpdateDate, R::Tenure,
                                    R::OwnerName, R::GrossArea, R::Reserved157, R::UncultivatedArea,
                                    R::CultivableArea, R::OutsideZntArea, R::Reserved201, R::ZntArea,
                                    R::ZeroBytes256, R::WaterProximity, R::ZntObservation, R::MaxN,
                                    R::MaxP, R::MaxK, R::Reserved440, R::SpeArea,
                                    R::PastureOutsideSpeArea, R::SpreadingArea, R::Reserved572,
                                    R::Notes, R::Observation, R::Reserved937, R::Reserved1017,
                                    R::AnalysisDate, R::CropFamily, R::CropName, R::CropColour,
                                    R::CropCode, R::CropCampaign)
                    .tile(R::Length));
}

TEST_F(ParcelRecordTest, DecodesTheDocumentedOffsets)
{
    QByteArray slot(ParcelRecord::SlotLength, '\0');
    slot[2] = 3;                              // IsletNo 3
    slot[4] = 12;                             // ParcelNo 12
    slot.replace(407, 11, "040_030_010");     // MaxN
    // Text is stored one byte per character: E9 is the é of Blé.
    slot.replace(1087, 4, "Bl\xE9 ");         // CropName
    slot[1127] = 7;                           // CropColour
    // Numbers are stored low byte first: 0x07E8 = 7 x 256 + 232 = 2024.
    slot[1139] = char(0xE8);                  // CropCampaign 2024
    slot[1140] = char(0x07);
    writeBytes(u"Registre/K7Parcelles.fic", slot);
    const storage::Record record =
        storage::RecordFile(u"Registre/K7Parcelles.fic", ParcelRecord::SlotLength).read(1);
    EXPECT_EQ(record.get(ParcelRecord::IsletNo), 3);
    EXPECT_EQ(record.get(ParcelRecord::ParcelNo), 12);
    EXPECT_EQ(record.get(ParcelRecord::MaxN), u"040_030_010");
    EXPECT_EQ(record.get(ParcelRecord::CropName).left(4), u"Blé ");
    EXPECT_EQ(record.get(ParcelRecord::CropColour), 7);
    EXPECT_EQ(record.get(ParcelRecord::CropCampaign), 2024);
    // Array elements lie one after another. This last area starts at 245 and is 11 bytes wide, so
    // it ends at 256, where the next field begins; likewise 561 + 11 = 572 below.
    EXPECT_EQ(ParcelRecord::ZntArea[3].offset, 245);
    EXPECT_EQ(ParcelRecord::SpreadingArea[8].offset, 561);
    EXPECT_EQ(ParcelRecord::Notes[3].offset, 747);
}
