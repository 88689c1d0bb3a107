#pragma once

#include "catalogues/SeedRecord.h"
#include "fertplans/PreviousCampaign.h"
#include "records/FertilisationRecord.h"
#include "records/HarvestRecord.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <gtest/gtest.h>

// The records a plan 1 reads for its type parcel, each appended after the
// last one its counter counts.
namespace fixture {

inline void appendCounted(QStringView file, QStringView counter, const storage::Record &record)
{
    const storage::FixtureWriteScope fixtureWrites;
    const int next = storage::readCount(counter) + 1;
    ASSERT_TRUE(storage::RecordFile(file, record.length()).write(next, record));
    ASSERT_TRUE(storage::writeCount(counter, next));
}

inline void addHarvest(const fertplans::ParcelRef &parcel, qint16 campaign, const QString &crop, const QString &yield,
                       qint16 fate = 0)
{
    using H = records::HarvestRecord;
    storage::Record record(H::SlotLength);
    record.set(H::Head.Campaign, campaign);
    record.set(H::Head.Date, u"15/07/2024");
    record.set(H::Head.ParcelKey, parcel.key);
    record.set(H::Head.ParcelName, parcel.name);
    record.set(H::Crop, crop);
    record.set(H::MainQtyPerHa, yield);
    record.set(H::ResidueFate, fate);
    appendCounted(storage::subpath::Harvests, storage::subpath::HarvestCounter, record);
}

inline void addApplication(const fertplans::ParcelRef &parcel, qint16 campaign, const QString &family,
                           const QString &product, double n, const QString &quantity = QStringLiteral("30"))
{
    using F = records::FertilisationRecord;
    storage::Record record(F::SlotLength);
    record.set(F::Head.Campaign, campaign);
    record.set(F::Head.Date, u"01/03/2024");
    record.set(F::Head.ParcelKey, parcel.key);
    record.set(F::Head.ParcelName, parcel.name);
    record.set(F::ProductName, product);
    record.set(F::ProductFamily, family);
    record.set(F::UnitsPerHa[0], QString::number(n));
    record.set(F::UnitsPerHa[1], u"10");
    record.set(F::QtyPerHa, quantity);
    appendCounted(storage::subpath::Fertilisations, storage::subpath::FertilisationCounter, record);
}

// A seed whose catch-crop exports are 0 to 17 in field order.
inline void addSeed(const QString &family, const QString &crop, const QString &needN, const QString &buriedN)
{
    using S = catalogues::SeedRecord;
    storage::Record record(S::SlotLength);
    record.set(S::Family, family);
    record.set(S::Crop, crop);
    record.set(S::CropNeeds[0], needN);
    record.set(S::BuriedResidueExports[0], buriedN);
    for (int i = 0; i < 18; ++i)
        record.set(S::CatchCropExports[i], QString::number(i));
    appendCounted(storage::subpath::Seeds, storage::subpath::SeedCounter, record);
}

} // namespace fixture
