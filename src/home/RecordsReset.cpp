/*
 * Builds the starting bytes of each record file from one table and writes them in one of two ways:
 * file by file into the emptied folder, or as a list from which the folder is made whole at once.
 * Both ways set the working date and campaign before building any bytes, since the campaign goes
 * into the parameters file, and both clear the register's current crops. RecordsReset clears them
 * last and carries on after a failure; createRecordFiles clears them first, in a save, and makes
 * no folder if that fails.
 */
#include "home/RecordsReset.h"

#include "app/ParcelColourFile.h"
#include "app/ProcessState.h"
#include "organic/ManureForecastRecord.h"
#include "register/ParcelRecord.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/DateText.h"
#include "storage/FileWrite.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"
#include "storage/WholeFolder.h"

#include <iterator>
#include <optional>
#include <vector>

namespace home {

namespace {

enum class ResetContent { Parameters, ZeroCounter, ManureMovementCounters, FreeForecastSlot };

struct ResetFile {
    QStringView subPath;
    ResetContent content;
};

// The files of the reset Enreg in the order they are written.
constexpr ResetFile ResetFiles[] = {
    {storage::subpath::ParametersFile, ResetContent::Parameters},
    {storage::subpath::CropPlanCounter, ResetContent::ZeroCounter},
    {storage::subpath::MapMode, ResetContent::ZeroCounter}, // the selection panel's list mode
    {storage::subpath::JournalCounter, ResetContent::ZeroCounter},
    {storage::subpath::InterventionCounter, ResetContent::ZeroCounter},
    {storage::subpath::ChargeCounter, ResetContent::ZeroCounter},
    {storage::subpath::TreatmentCounter, ResetContent::ZeroCounter},
    {storage::subpath::HarvestCounter, ResetContent::ZeroCounter},
    {storage::subpath::SowingCounter, ResetContent::ZeroCounter},
    {storage::subpath::FertilisationCounter, ResetContent::ZeroCounter},
    {storage::subpath::CropGroupCounter, ResetContent::ZeroCounter},
    {storage::subpath::LivestockCounter, ResetContent::ZeroCounter},
    {storage::subpath::ManureMovementCounters, ResetContent::ManureMovementCounters},
    {storage::subpath::SpreadingRegisterCounter, ResetContent::ZeroCounter},
    {storage::subpath::ObservationNoteCounter, ResetContent::ZeroCounter},
    {storage::subpath::ManureForecast, ResetContent::FreeForecastSlot},
    {storage::subpath::PlanNumberCounter, ResetContent::ZeroCounter},
    {storage::subpath::ForecastPlan2Counter, ResetContent::ZeroCounter},
    {storage::subpath::ForecastPlan1Counter, ResetContent::ZeroCounter},
};
// Stops the build when a row is lost or added by accident; a wanted change to the table has to
// change this number too.
static_assert(std::size(ResetFiles) == 19);

storage::Record freeForecastSlot()
{
    using R = organic::ManureForecastRecord;
    storage::Record record(R::SlotLength);
    record.set(R::Campaign, 0);
    for (const storage::TextField field :
         {R::SpeciesLabel, R::ProductName, R::RunningQuantity, R::Spare})
        record.set(field, u"");
    return record;
}

// Only the parameters file uses the campaign. Both callers take an empty optional as a failure.
std::optional<QByteArray> resetBytes(const ResetFile &file, qint16 campaign)
{
    using storage::textValueFileBytes;
    switch (file.content) {
    case ResetContent::Parameters: // "True" in place of the column mode reads as all columns shown
        return textValueFileBytes({{u"True", int(campaign)}});
    case ResetContent::ZeroCounter: return textValueFileBytes({storage::countLine({0})});
    case ResetContent::ManureMovementCounters: return textValueFileBytes({storage::countLine({0, 0, 0})});
    case ResetContent::FreeForecastSlot:
        return storage::recordFileBytes(organic::ManureForecastRecord::SlotLength, {freeForecastSlot()});
    }
    // Reached only with a value outside the enumeration.
    return std::nullopt;
}

// The file's name in Enreg.
QString recordName(const ResetFile &file)
{
    // Cuts off the folder name and the one separator after it: with "Enreg", the first 6
    // characters go. Each sub-path in ResetFiles must therefore lie directly under RecordsFolder.
    return file.subPath.sliced(storage::subpath::RecordsFolder.size() + 1).toString();
}

// WorkingDate := today, CurrentCampaign := its year, which it gives.
qint16 startFromToday()
{
    const QDate today = app::today();
    app::ProcessState &process = app::state();
    process.WorkingDate = storage::dateText(today);
    process.CurrentCampaign = static_cast<qint16>(today.year());
    return process.CurrentCampaign;
}

// Clears the current crop of every register slot up to the parcel counter
// and deletes each slot's colour file. Slots past the end of the file are
// not made up: the register is never lengthened here.
bool clearCurrentCrops()
{
    using parcels::ParcelRecord;
    const qint32 parcelCount = storage::readCount(storage::subpath::ParcelCounter);
    // With no parcels there is nothing to clear, which counts as success.
    if (parcelCount <= 0)
        return true;
    std::vector<storage::Record> records;
    // Reading stops at the counter or at the end of the file, whichever comes first: with a
    // counter of 5 and 3 slots in the file, 3 records are cleared and no fourth is written. All
    // reading is over before the first write.
    for (storage::RecordReader reader(storage::subpath::Parcels, ParcelRecord::SlotLength);
         reader.slot() < parcelCount && reader.next();)
        records.push_back(reader.record());

    const storage::RecordFile file(storage::subpath::Parcels, ParcelRecord::SlotLength);
    bool ok = true;
    int slot = 0;
    for (storage::Record &record : records) {
        record.set(ParcelRecord::CropFamily, u"");
        record.set(ParcelRecord::CropName, u"");
        record.set(ParcelRecord::CropColour, 0);
        record.set(ParcelRecord::CropCode, u"");
        record.set(ParcelRecord::CropCampaign, 0);
        // Slots count from 1, so the first record read goes back to slot 1. The write stands
        // before ok so that one failure does not keep the later slots from being cleared.
        ok = file.write(++slot, record) && ok;
        // The islet and parcel numbers are not among the fields cleared above, so they still name
        // the right colour file.
        ok = app::deleteParcelColourFile(record.get(ParcelRecord::IsletNo),
                                    record.get(ParcelRecord::ParcelNo))
             && ok;
    }
    return ok;
}

} // namespace

bool RecordsReset()
{
    bool ok = storage::createFolder(storage::subpath::RecordsFolder);
    ok = storage::deleteFilesIn(storage::subpath::RecordsFolder) && ok;
    const qint16 campaign = startFromToday();
    for (const ResetFile &file : ResetFiles) {
        const std::optional<QByteArray> bytes = resetBytes(file, campaign);
        // An empty optional is caught before it is dereferenced, and ok comes last so that the
        // remaining files are still written after a failure.
        ok = bytes && storage::replaceFile(storage::dataPath(file.subPath), *bytes) && ok;
    }
    return clearCurrentCrops() && ok;
}

bool createRecordFiles()
{
    const qint16 campaign = startFromToday();
    std::vector<storage::FileBytes> files;
    for (const ResetFile &file : ResetFiles) {
        const std::optional<QByteArray> bytes = resetBytes(file, campaign);
        // Nothing has been written to disk yet, but WorkingDate and CurrentCampaign are already
        // set.
        if (!bytes)
            return false;
        files.push_back({recordName(file), *bytes});
    }
    // Enreg whole stands for the register beside it: without its crops
    // taken off, it is not made, and the next start asks again.
    return storage::save(clearCurrentCrops) && storage::createWholeFolder(storage::subpath::RecordsFolder, files);
}

} // namespace home
