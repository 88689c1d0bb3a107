/*
 * Pins the layout of a treatment record twice: the fields must cover its length in order, and
 * values laid at fixed byte positions must come back through them.
 */
#include "records/PhytoRecord.h"
#include "support/SlotBytes.h"

#include <gtest/gtest.h>

using P = records::PhytoRecord;

TEST(PhytoRecord, FieldsTileTheRecordAtTheirOffsets)
{
    EXPECT_TRUE(storage::FieldSpans(P::Head, P::CropGroup, P::ProductNo, P::Family, P::ProductName,
                                    P::Crop, P::Equipment, P::Operator, P::Prescriber, P::Work,
                                    P::Target, P::SprayVolumePerHa, P::Limits, P::UnitPrice,
                                    P::QtyPerHa, P::Qty, P::ProductCostPerHa, P::ProductCost,
                                    P::GlobalCostPerHa, P::GlobalCost, P::StockAfter, P::Reserved)
                    .tile(P::Length));

    // The bytes are placed by position and not through the fields, so a field that moved reads
    // something else. The byte E9 stands for é in the stored text.
    QByteArray slot(P::SlotLength, '\0');
    slotbytes::putText(slot, 68, 15, "Fongicides");
    slotbytes::putText(slot, 123, 40, "Bl\xe9");
    slotbytes::putText(slot, 283, 11, "2.50");
    slotbytes::putInt(slot, 300, 45);
    slotbytes::putText(slot, 450, 150, "Vent faible");
    slotbytes::putText(slot, 729, 11, "80.00");
    slotbytes::putInt(slot, 751, 2);
    const storage::Record record = storage::Record::fromBytes(slot);
    EXPECT_EQ(record.trimmed(P::Family), "Fongicides");
    EXPECT_EQ(record.trimmed(P::Crop), "Bl\u00e9");
    EXPECT_EQ(record.trimmed(P::Work.Surface), "2.50");
    EXPECT_EQ(record.get(P::Work.TotalMinutes), 45);
    EXPECT_EQ(record.trimmed(P::Work.Observation), "Vent faible");
    EXPECT_EQ(record.trimmed(P::GlobalCost), "80.00");
    // MixSequence is not in the tiled list, since its bytes lie within the Reserved stretch that
    // follows StockAfter.
    EXPECT_EQ(record.get(P::MixSequence), 2);
}
