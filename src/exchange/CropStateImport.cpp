/*
 * Turns the old crop states into crop plan records and brings the imported parcels up to date with
 * their crops. readOldCropStates needs a register import whose links and parcels are already
 * filled: it finds the parcel of each state by identity, adds a plan and sets the crop in that
 * same RegisterImport. It writes no file; writeCropStates stores the plans and their counter, but
 * not the changed parcels.
 */
#include "exchange/CropStateImport.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "exchange/ImportCounts.h"
#include "exchange/OldCropStateRecord.h"
#include "exchange/OldFiles.h"
#include "exchange/OldParcelRecord.h"
#include "register/ParcelRecord.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QHash>

namespace exchange {

namespace {

using S = OldCropStateRecord;
using R = cropplan::CropPlanParcelRecord;
using P = parcels::ParcelRecord;

// The register figures in the crop plan's order, matching R::RegisterFigures.
constexpr storage::TextField RegisterFigures[] = {
    P::CultivableArea, P::SpeArea, P::PastureOutsideSpeArea, P::MaxN, P::MaxP, P::MaxK,
    P::SpreadingArea[0], P::SpreadingArea[1], P::SpreadingArea[2], P::SpreadingArea[3],
    P::SpreadingArea[4], P::SpreadingArea[5], P::SpreadingArea[6], P::SpreadingArea[7],
    P::SpreadingArea[8], P::OutsideZntArea, P::ZntArea[0], P::ZntArea[1], P::ZntArea[2], P::ZntArea[3]};
// Only the lengths are compared. The order has to be kept by hand, since cropPlanRecord pairs the
// two lists by index.
static_assert(std::size(RegisterFigures) == R::RegisterFigures.size());

// Joins two sources: the crop, start date and observation come from the old state, the parcel's
// numbers, name, register figures and analysis date from the register.
storage::Record cropPlanRecord(const storage::Record &old, const storage::Record &parcel, int registerNo,
                               qint16 campaign)
{
    storage::Record plan = cropplan::blankCropPlanRecord();
    plan.set(R::RegisterNo, qint16(registerNo));
    plan.set(R::Campaign, campaign);
    plan.set(R::IsletNo, parcel.get(P::IsletNo));
    plan.set(R::ParcelNo, parcel.get(P::ParcelNo));
    plan.set(R::ParcelName, parcel.get(P::ParcelName));
    for (std::size_t i = 0; i < std::size(RegisterFigures); ++i)
        plan.set(R::RegisterFigures[i], parcel.trimmed(RegisterFigures[i]));
    plan.set(R::AnalysisDate, parcel.get(P::AnalysisDate));
    plan.set(R::CropFamily, old.get(S::CropFamily));
    plan.set(R::CropName, old.get(S::CropName));
    plan.set(R::StartDate, old.get(S::EntryDate));
    plan.set(R::YieldTarget, u"0");
    plan.set(R::Yield, u"0");
    plan.set(R::Observation, old.get(OldParcelRecord::Observation));
    return plan;
}

} // namespace

CropStateImport readOldCropStates(RegisterImport &imported)
{
    CropStateImport states;
    const int count = oldRecordCount(oldpath::CropStateCounter, oldpath::CropStates, S::SlotLength);
    if (count > LargestImportNumber) {
        states.refused = {oldpath::CropStates.toString()};
        return states;
    }
    // Two parcels of one identity: the first imported takes the crop states.
    QHash<QString, int> parcelByIdentity;
    for (const ImportedParcel &link : imported.links)
        if (!parcelByIdentity.contains(link.identity))
            parcelByIdentity.insert(link.identity, link.recordNo);
    storage::RecordReader reader(oldpath::CropStates, S::SlotLength);
    while (reader.next() && reader.slot() <= count) {
        const storage::Record &old = reader.record();
        // An identity without a parcel gives 0, which cannot be mistaken for a parcel because
        // record numbers count from 1.
        const int registerNo = parcelByIdentity.value(oldParcelIdentity(old));
        const QString campaignText = old.trimmed(S::Campaign);
        // The campaign must be digits only: 2004 passes, an empty text or 2004/05 does not. Digits
        // too large for 16 bits, such as 40000, give no campaign either.
        bool digits = !campaignText.isEmpty();
        for (const QChar c : campaignText)
            digits = digits && c.isDigit();
        const std::optional<qint16> campaign =
            digits ? basic::toInt16(basic::parseNumber(campaignText)) : std::nullopt;
        // Such a state is counted and left out; unlike too high a record count, it does not refuse
        // the import.
        if (registerNo == 0 || !campaign) {
            ++states.skipped;
            continue;
        }
        storage::Record &parcel = imported.parcels[registerNo - 1];
        states.plans.push_back(cropPlanRecord(old, parcel, registerNo, *campaign));
        // Islet 12 and parcel 3 give 012_003. The area is read back from the plan just added, so
        // the push above must come first.
        states.states.push_back({reader.slot(),
                                 basic::formatNumber(parcel.get(P::IsletNo), u"000") + u'_'
                                     + basic::formatNumber(parcel.get(P::ParcelNo), u"000"),
                                 old.get(S::CropName), *campaign,
                                 basic::parseNumber(states.plans.back().get(R::CultivatedArea))});
        // When several states belong to one parcel, each gets its plan record, but the parcel ends
        // up with the crop and campaign of the last one read.
        parcel.set(P::CropFamily, old.get(S::CropFamily));
        parcel.set(P::CropName, old.get(S::CropName));
        parcel.set(P::CropColour, qint16(0));
        parcel.set(P::CropCode, u"");
        parcel.set(P::CropCampaign, *campaign);
    }
    return states;
}

bool writeCropStates(const CropStateImport &states)
{
    // The counter is written only after the record file has succeeded, so a failed rewrite does
    // not change it.
    return storage::rewriteRecordFile(storage::subpath::CropPlan, R::SlotLength, states.plans)
           && cropplan::writeCropPlanCounter(qint32(states.plans.size()));
}

} // namespace exchange
