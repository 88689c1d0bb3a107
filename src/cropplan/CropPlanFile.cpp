/*
 * Reads and writes the crop plan's parcel records and their counter, lists a campaign's live
 * parcels and updates parcels in place. The season updates all go through updateCropPlanRecords,
 * which reads the slots, applies a change function and writes them together. The counter bounds
 * the listing and these updates, but the single-record read and write do not consult it: code that
 * appends a record must also advance the counter, or the listing will not reach it.
 */
#include "cropplan/CropPlanFile.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/RecordScan.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <map>

namespace cropplan {

using R = CropPlanParcelRecord;

qint32 readCropPlanCounter()
{
    return storage::readCount(storage::subpath::CropPlanCounter);
}

bool writeCropPlanCounter(qint32 count)
{
    return storage::writeCount(storage::subpath::CropPlanCounter, count);
}

storage::Record readCropPlanRecord(int slot)
{
    return storage::RecordFile(storage::subpath::CropPlan, R::SlotLength).read(slot);
}

bool writeCropPlanRecord(int slot, const storage::Record &record)
{
    return storage::RecordFile(storage::subpath::CropPlan, R::SlotLength).write(slot, record);
}

storage::Record blankCropPlanRecord()
{
    // Blanks suit the text fields, but a 16-bit integer made of two blanks would read as 8224
    // (0x2020). Each integer field therefore has to be in the list below and be set to 0.
    storage::Record record = storage::Record::fromBytes(QByteArray(R::SlotLength, ' '));
    for (const storage::Int16Field field :
         {R::RegisterNo, R::Campaign, R::IsletNo, R::ParcelNo, R::Reserved1, R::CropColour,
          R::BalancePlanNo, R::ForecastPlanNo, R::Reserved2, R::Reserved3, R::NutTrees,
          R::IrrigatedAid, R::EnergyCropAid})
        record.set(field, 0);
    return record;
}

QString sortKey(qint16 isletNo, qint16 parcelNo)
{
    // Zero padding makes text order follow number order for numbers up to 999: islet 2, parcel 15
    // gives "002015", which sorts before "010001", whereas a bare "10" would sort before "2".
    return basic::formatNumber(isletNo, u"000") + basic::formatNumber(parcelNo, u"000");
}

std::vector<CropPlanSlot> liveRecords(qint16 campaign)
{
    const qint32 count = readCropPlanCounter();
    // Each record's key made once, not twice per comparison.
    std::vector<std::pair<QString, CropPlanSlot>> keyed;
    for (storage::RecordScan scan(storage::subpath::CropPlan, R::SlotLength); scan.slot() < count && scan.next();) {
        // Most records are of other campaigns: only the campaign's are copied.
        if (scan.get(R::Campaign) != campaign)
            continue;
        storage::Record record = scan.record();
        // The campaign test above is only a cheap filter; isLiveRecord decides whether the record
        // is listed.
        if (isLiveRecord(record, campaign))
            keyed.push_back({sortKey(record.get(R::IsletNo), record.get(R::ParcelNo)),
                             {scan.slot(), std::move(record)}});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<CropPlanSlot> live;
    live.reserve(keyed.size());
    for (auto &[key, slot] : keyed)
        live.push_back(std::move(slot));
    return live;
}

bool updateCropPlanRecords(const std::vector<int> &planSlots, const std::function<void(storage::Record &)> &change)
{
    const qint32 count = readCropPlanCounter();
    // All slots are checked before anything is read or changed, so a single bad one refuses the
    // whole list: {3, 0} leaves slot 3 untouched.
    if (std::any_of(planSlots.begin(), planSlots.end(), [count](int slot) { return slot < 1 || slot > count; }))
        return false;
    // By slot, so that a slot listed twice takes both changes and the slots
    // go out in file order.
    std::map<int, storage::Record> changed;
    storage::RecordReader reader(storage::subpath::CropPlan, R::SlotLength);
    for (const int slot : planSlots) {
        // `first` is true only when the slot is new to the map. A repeated slot goes on from its
        // changed copy; reading it again would lose the first change, as nothing has been written
        // yet.
        auto [at, first] = changed.try_emplace(slot);
        if (first)
            at->second = reader.read(slot);
        change(at->second);
    }
    std::vector<storage::SlotRecord> records;
    records.reserve(changed.size());
    for (auto &[slot, record] : changed)
        records.push_back({slot, std::move(record)});
    return storage::RecordFile(storage::subpath::CropPlan, R::SlotLength).write(records);
}

bool writeBalancePlan(const std::vector<int> &planSlots, qint16 balancePlanNo)
{
    // Sets a value instead of adding one, so a slot listed twice ends up the same as if listed
    // once.
    return updateCropPlanRecords(planSlots,
                                 [&](storage::Record &record) { record.set(R::BalancePlanNo, balancePlanNo); });
}

bool writeForecastPlan(const std::vector<int> &planSlots, qint16 forecastPlanNo, const QString &yieldTarget)
{
    return updateCropPlanRecords(planSlots, [&](storage::Record &record) {
        record.set(R::ForecastPlanNo, forecastPlanNo);
        record.set(R::YieldTarget, yieldTarget);
    });
}

bool writeHarvestClosing(const std::vector<int> &planSlots, const QString &endDate, const QString &yield)
{
    return updateCropPlanRecords(planSlots, [&](storage::Record &record) {
        record.set(R::EndDate, endDate);
        record.set(R::Yield, yield);
    });
}

namespace {

// The total is kept as text, so it is parsed, added to and formatted again: "99" plus 120 becomes
// "219" in the Bare form and " 219" with the sign blank.
void addToField(storage::Record &record, storage::TextField field, double value, SumText form)
{
    const double sum = basic::parseNumber(record.get(field)) + value;
    record.set(field, form == SumText::Bare ? basic::bareNumberText(sum) : basic::numberText(sum));
}

} // namespace

void addAppliedUnits(storage::Record &record, const AppliedUnits &units, bool organic,
                     SumText form)
{
    addToField(record, R::TotalN, units.n, form);
    addToField(record, R::TotalP, units.p, form);
    addToField(record, R::TotalK, units.k, form);
    // Organic units count in both sets: 30 of n raises TotalN and OrganicN by 30 each, while a
    // mineral product raises TotalN alone.
    if (!organic)
        return;
    addToField(record, R::OrganicN, units.n, form);
    addToField(record, R::OrganicP, units.p, form);
    addToField(record, R::OrganicK, units.k, form);
}

// Adds to what the records hold, so repeating the call, or listing a slot twice, counts the units
// twice.
bool addAppliedUnits(const std::vector<int> &planSlots, const AppliedUnits &units, bool organic, SumText form)
{
    return updateCropPlanRecords(
        planSlots, [&](storage::Record &record) { addAppliedUnits(record, units, organic, form); });
}

} // namespace cropplan
