/*
 * Lays out forecast-plan and application files for tests. Records are first built in memory, then
 * a shared writer puts a list of them into consecutive slots and sets the file's counter, so a
 * record's place in the list decides its slot number. The crop plan is handled differently: its
 * parcel record must already be on disk, and only the plan number in it is changed.
 */
#pragma once

#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "cropplan/ForecastPlanLine.h"
#include "records/FertilisationRecord.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <gtest/gtest.h>

#include <vector>

// Forecast plan lines and applications written slot after slot, with their
// counters, and a crop-plan parcel's plan number.
namespace planfixture {

using L = cropplan::ForecastPlanLine;
using F = records::FertilisationRecord;

inline storage::Record planLine(qint16 planNo, qint16 campaign, const QString &totalN = {},
                                const QString &usableN = {})
{
    // Texts blank, as the plan entry writes them.
    storage::Record line = storage::Record::fromBytes(QByteArray(L::SlotLength, ' '));
    // Numbers need an explicit zero here, because two of the blanks that fill the slot would read
    // as 0x2020, that is 8224.
    for (const storage::Int16Field number : {L::Buried, L::QuantityPerHa, L::TotalQuantity,
                                             L::CostPerHa})
        line.set(number, qint16(0));
    line.set(L::TotalCost, qint32(0));
    line.set(L::PlanNo, planNo);
    line.set(L::Campaign, campaign);
    line.set(L::Units[L::TotalNUnit], totalN);
    line.set(L::Units[L::UsableNUnit], usableN);
    return line;
}

inline storage::Record application(qint16 campaign, const QString &key, const QString &date)
{
    storage::Record record(F::SlotLength);
    record.set(F::Head.Campaign, campaign);
    record.set(F::Head.ParcelKey, key);
    record.set(F::Head.Date, date);
    record.set(F::ProductFamily, records::MineralFertiliserFamily);
    return record;
}

inline void writeSlots(QStringView file, QStringView counter, int slotLength,
                       const std::vector<storage::Record> &records)
{
    const storage::FixtureWriteScope fixtureWrites;
    const storage::RecordFile target(file, slotLength);
    // Slots count from 1, so records[0] goes to slot 1. An ASSERT leaves only this function: after
    // a failed write the counter stays as it was and the calling test runs on.
    for (std::size_t i = 0; i < records.size(); ++i)
        ASSERT_TRUE(target.write(int(i) + 1, records[i]));
    ASSERT_TRUE(storage::writeCount(counter, int(records.size())));
}

inline void writePlanLines(const std::vector<storage::Record> &lines)
{
    writeSlots(storage::subpath::ForecastPlan2, storage::subpath::ForecastPlan2Counter, L::SlotLength, lines);
}

inline void writeApplications(const std::vector<storage::Record> &records)
{
    writeSlots(storage::subpath::Fertilisations, storage::subpath::FertilisationCounter, F::SlotLength, records);
}

inline void givePlan(int cropPlanSlot, qint16 planNo)
{
    const storage::FixtureWriteScope fixtureWrites;
    // The record is read first and changed in place, so that writing it back keeps the parcel's
    // other fields.
    storage::Record plan = cropplan::readCropPlanRecord(cropPlanSlot);
    plan.set(cropplan::CropPlanParcelRecord::ForecastPlanNo, planNo);
    ASSERT_TRUE(cropplan::writeCropPlanRecord(cropPlanSlot, plan));
}

} // namespace planfixture
