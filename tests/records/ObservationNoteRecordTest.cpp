/*
 * Checks that the note record's fields cover its length end to end and that a raw slot built byte
 * by byte reads back with the expected values.
 */
#include "records/ObservationNoteRecord.h"

#include <gtest/gtest.h>

using records::ObservationNoteRecord;

TEST(ObservationNoteRecord, LayoutMatchesTheFile)
{
    using R = ObservationNoteRecord;
    EXPECT_TRUE(storage::FieldSpans(R::NoteNo, R::Campaign, R::NoteDate, R::PlannedDate,
                                    R::ParcelKey, R::ParcelName, R::Crop, R::CropGroup, R::Family,
                                    R::Title, R::Author, R::ThirdParty1, R::ThirdParty2,
                                    R::ThirdParty3, R::Hour, R::CropStage, R::SoilState, R::Weather,
                                    R::Temperature, R::Hygrometry, R::Wind, R::AgendaAlert,
                                    R::ReservedNumber1, R::ReservedNumber2, R::ReservedText1,
                                    R::ReservedText2, R::ReservedText3, R::ReservedText4)
                    .tile(R::Length));

    QByteArray slot(R::SlotLength, '\0');
    // Integers stand low byte first: E8 07 is 0x07E8, so the campaign reads as 2024.
    slot[2] = char(0xE8);
    slot[3] = char(0x07);
    slot.replace(14, 10, "17/12/2026");
    // Setting the low byte alone gives 1, the high byte beside it being zero already.
    slot[451] = 1;
    const storage::Record record = storage::Record::fromBytes(slot);
    EXPECT_EQ(record.get(R::Campaign), 2024);
    EXPECT_EQ(record.get(R::PlannedDate), u"17/12/2026");
    EXPECT_EQ(record.get(R::AgendaAlert), 1);
}
