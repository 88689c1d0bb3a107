#pragma once

#include "records/InterventionSave.h"
#include "records/SowingEntry.h"

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace records {

namespace sowing {
inline constexpr QStringView SaveTitle = u"Enregistrement Semis - Plantation";
inline constexpr QStringView WriteFailedText =
    u"Les fichiers des Semis n'ont pas pu être écrits entièrement";
} // namespace sowing

// The message of a refused or failed save, shown after a beep with the
// critical icon in a box titled sowing::SaveTitle.
QString sowingSaveMessage(InterventionSaveOutcome outcome);

// The refusals of the sowing save, in its order: the date, the seed and the
// surface, then the parcels. Saved when nothing stands in the way.
InterventionSaveOutcome checkSowing(const SowingWork &work, const std::vector<RetainedParcel> &parcels);

// Writes one sowing record of the campaign and one journal entry per
// parcel, each holding the other's number, then both counters, then the
// picked seed's card with its stock, read afresh, lowered by the quantities
// of the records. With one parcel the boxes are stored as they stand; with
// several, each parcel's boxes are computed for its own area. Nothing is
// written unless everything fits. On success `work` holds the boxes as the
// last parcel left them and the seed's new stock.
InterventionSaveOutcome saveSowing(qint16 campaign, SowingWork &work, const std::vector<RetainedParcel> &parcels);

} // namespace records
