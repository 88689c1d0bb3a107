/*
 * Empties the records folder and rebuilds its starting files, then removes the current crops from
 * the parcel register. The table ResetFiles drives the rebuilding: each entry pairs a path with a
 * kind of content, which writeResetFile turns into the matching storage call. Success is gathered
 * in a flag with the call placed before "&& ok", so a failure is remembered without skipping the
 * later steps.
 */
#include "app/RecordsReset.h"

#include "app/ParcelColourFile.h"
#include "app/ProcessState.h"
#include "organic/ManureForecastRecord.h"
#include "register/ParcelRecord.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/DateText.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"

#include <iterator>
#include <vector>

namespace app {

namespace {

enum class Content { Parameters, ZeroCounter, ManureMovementCounters, FreeForecastSlot };

struct ResetFile {
    QStringView subPath;
    Content content;
};

// The files of the reset Enreg in the order they are written.
constexpr ResetFile ResetFiles[] = {
    {subpath::ParametersFile, Content::Parameters},
    {subpath::CropPlanCounter, Content::ZeroCounter},
    {subpath::MapMode, Content::ZeroCounter}, // the selection panel's list mode
    {subpath::JournalCounter, Content::ZeroCounter},
    {subpath::InterventionCounter, Content::ZeroCounter},
    {subpath::ChargeCounter, Content::ZeroCounter},
    {subpath::TreatmentCounter, Content::ZeroCounter},
    {subpath::HarvestCounter, Content::ZeroCounter},
    {subpath::SowingCounter, Content::ZeroCounter},
    {subpath::FertilisationCounter, Content::ZeroCounter},
    {subpath::CropGroupCounter, Content::ZeroCounter},
    {subpath::LivestockCounter, Content::ZeroCounter},
    {subpath::ManureMovementCounters, Content::ManureMovementCounters},
    {subpath::SpreadingRegisterCounter, Content::ZeroCounter},
    {subpath::ObservationNoteCounter, Content::ZeroCounter},
    {subpath::ManureForecast, Content::FreeForecastSlot},
    {subpath::PlanNumberCounter, Content::ZeroCounter},
    {subpath::ForecastPlan2Counter, Content::ZeroCounter},
    {subpath::ForecastPlan1Counter, Content::ZeroCounter},
};
// Stops the build when the table's length changes, so that adding or removing a file is a
// deliberate act in both places.
static_assert(std::size(ResetFiles) == 19);

bool writeFreeForecastSlot(QStringView subPath)
{
    using R = organic::ManureForecastRecord;
    storage::Record record(R::SlotLength);
    record.set(R::Campaign, 0);
    for (const storage::TextField field :
         {R::SpeciesLabel, R::ProductName, R::RunningQuantity, R::Spare})
        record.set(field, u"");
    // The old file goes first so that the new one holds slot 1 and nothing after it. The write
    // stands left of && and so runs even when the deletion failed, though the result is then
    // false.
    const bool deleted = storage::deleteFile(subPath);
    return storage::RecordFile(subPath, R::SlotLength).write(1, record) && deleted;
}

bool writeResetFile(const ResetFile &file, qint16 campaign)
{
    switch (file.content) {
    case Content::Parameters: // "True" in place of the column mode reads as all columns shown
        return storage::writeTextValueFile(file.subPath, {{u"True", int(campaign)}});
    case Content::ZeroCounter:
        return storage::writeCount(file.subPath, 0);
    case Content::ManureMovementCounters:
        return storage::writeCounts(file.subPath, {0, 0, 0});
    case Content::FreeForecastSlot:
        return writeFreeForecastSlot(file.subPath);
    }
    // Reached only by a value outside the enumeration; it counts as a failure.
    return false;
}

// Clears the current crop of every register slot up to the parcel counter
// and deletes each slot's colour file. Slots past the end of the file are
// not made up: the register is never lengthened here.
bool clearCurrentCrops()
{
    using parcels::ParcelRecord;
    const qint32 parcelCount = storage::readCount(subpath::ParcelCounter);
    if (parcelCount <= 0)
        return true;
    std::vector<storage::Record> records;
    // The slot count is tested before next(), so no record past the counter is read. A counter of
    // 12 over a file of 9 slots gives 9 records, and only those are written back.
    for (storage::RecordReader reader(subpath::Parcels, ParcelRecord::SlotLength);
         reader.slot() < parcelCount && reader.next();)
        records.push_back(reader.record());

    const storage::RecordFile file(subpath::Parcels, ParcelRecord::SlotLength);
    bool ok = true;
    int slot = 0;
    for (storage::Record &record : records) {
        record.set(ParcelRecord::CropFamily, u"");
        record.set(ParcelRecord::CropName, u"");
        record.set(ParcelRecord::CropColour, 0);
        record.set(ParcelRecord::CropCode, u"");
        record.set(ParcelRecord::CropCampaign, 0);
        // Slots are numbered from 1, hence the increment before the write. Each record returns to
        // the slot it was read from, as the vector keeps the reading order.
        ok = file.write(++slot, record) && ok;
        // The islet and parcel numbers are not among the fields cleared above, so they still lead
        // to the parcel's colour file.
        ok = deleteParcelColourFile(record.get(ParcelRecord::IsletNo),
                                    record.get(ParcelRecord::ParcelNo))
             && ok;
    }
    return ok;
}

} // namespace

bool RecordsReset()
{
    bool ok = storage::createFolder(subpath::RecordsFolder);
    // Must come before the writing loop, which would otherwise have its new files deleted again.
    ok = storage::deleteFilesIn(subpath::RecordsFolder) && ok;

    const QDate today = app::today();
    ProcessState &process = state();
    process.WorkingDate = storage::dateText(today);
    // Set before the loop below, since the parameters file is written with this campaign.
    process.CurrentCampaign = static_cast<qint16>(today.year());

    for (const ResetFile &file : ResetFiles)
        ok = writeResetFile(file, process.CurrentCampaign) && ok;
    return clearCurrentCrops() && ok;
}

} // namespace app
