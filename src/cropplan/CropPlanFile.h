#pragma once

#include "cropplan/CropPlanParcelRecord.h"
#include "storage/Record.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <limits>
#include <vector>

namespace cropplan {

// Slot numbers are stored and handed over as 16-bit integers.
inline constexpr qint32 LastCropPlanSlot = std::numeric_limits<qint16>::max();

qint32 readCropPlanCounter();
bool writeCropPlanCounter(qint32 count);

storage::Record readCropPlanRecord(int slot);
bool writeCropPlanRecord(int slot, const storage::Record &record);

// A blank record as every creator starts it: zero bytes would not be blank text.
storage::Record blankCropPlanRecord();

struct CropPlanSlot {
    int slot = 0;
    storage::Record record;
};

// "000" islet followed by "000" parcel: the order of every campaign listing.
QString sortKey(qint16 isletNo, qint16 parcelNo);

// The live records of a campaign among slots 1 to the counter, by islet then
// parcel; two records of one key stay in slot order.
std::vector<CropPlanSlot> liveRecords(qint16 campaign);

// The in-place update of live parcels by another subsystem: reads each slot,
// lets `change` set its own fields and writes the slots back in one pass of
// the file, every other byte as read. A slot listed twice is changed twice.
// False, nothing written, when a slot is outside 1 to the counter; false for
// a failed write.
bool updateCropPlanRecords(const std::vector<int> &planSlots, const std::function<void(storage::Record &)> &change);

// The updates of the subsystems that follow parcels through their season,
// each over its own fields only, all the parcels of a save in one pass.

// Fertilisation plan 1: the balance's record number only (the yield
// objective belongs to plan 2).
bool writeBalancePlan(const std::vector<int> &planSlots, qint16 balancePlanNo);
// Fertilisation plan 2: its number and the yield objective; deleting the
// plan writes 0 and a blank objective.
bool writeForecastPlan(const std::vector<int> &planSlots, qint16 forecastPlanNo, const QString &yieldTarget);
// Harvests: the closing date of the parcels and their harvested yield.
bool writeHarvestClosing(const std::vector<int> &planSlots, const QString &endDate, const QString &yield);

// The running units per hectare an application adds: to the totals always,
// to the organic ones when the product is not a mineral fertiliser. A blank
// field counts 0; the sum is kept as plain decimal text ("30.5", "120"), or
// with the blank reserved for the sign (" 219") as the application save
// writes it.
struct AppliedUnits {
    double n = 0;
    double p = 0;
    double k = 0;
};
enum class SumText { Bare, SignBlank };
void addAppliedUnits(storage::Record &record, const AppliedUnits &units, bool organic,
                     SumText form = SumText::Bare);
bool addAppliedUnits(const std::vector<int> &planSlots, const AppliedUnits &units, bool organic,
                     SumText form = SumText::Bare);

} // namespace cropplan
