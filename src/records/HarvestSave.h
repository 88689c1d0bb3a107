#pragma once

#include "records/HarvestEntry.h"
#include "records/HarvestRecord.h"
#include "records/InterventionSave.h"

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace records {

// What the harvest save takes besides the boxes of HarvestWork.
struct HarvestInput {
    qint16 campaign = 0;
    QString date; // the date box's text
    QString crop; // TextEnr(0)
    QString harvestType;
    QString worker;
    QString hour;
    std::array<QString, 6> conditions; // stage, soil, weather, temperature, hygrometry, wind
    QString observation;
    std::array<QString, 2> qualityNotes;
    qint16 residueFate = 0; // 0 none, else the option's index + 1
};

namespace harvest {
inline constexpr QStringView SaveTitle = u"Enregistrement Récolte";
inline constexpr QStringView ClosingQuestion = u"Faut-il clôturer la Campagne ?";
inline constexpr QStringView WriteFailedText =
    u"Les fichiers des Récoltes n'ont pas pu être écrits entièrement";
inline constexpr QStringView ClosingFailedText =
    u"La clôture de la Campagne n'a pas pu être écrite pour toutes les parcelles";
inline constexpr OperationFile Harvests{storage::subpath::Harvests, storage::subpath::HarvestCounter,
                                             HarvestRecord::SlotLength};
} // namespace harvest

// The message of a refusal or failure of the harvest save.
QString harvestSaveMessage(InterventionSaveOutcome outcome);

// The refusals of the harvest save, in its order: the parcels (an empty
// panel leaves no crop either), the date, then the crop and the surface. Saved when nothing stands in the way.
InterventionSaveOutcome checkHarvest(const HarvestInput &input, const HarvestWork &work,
                                     const std::vector<RetainedParcel> &parcels);

// Writes one harvest record and one journal entry per parcel, each holding
// the other's number, then both counters. Every box that depends on the
// surface is recomputed for each parcel's surface (the surface box with one
// parcel, its own area with several); on success `work` shows the last
// parcel's figures. Nothing is written unless everything fits.
InterventionSaveOutcome saveHarvest(const HarvestInput &input, HarvestWork &work,
                                    const std::vector<RetainedParcel> &parcels);

// The campaign closing: the harvest date as end date and the main yield
// into each crop-plan record, every other byte kept. False when a write
// failed, every record then left as it was; a slot not above 0 is skipped.
bool closeCampaign(const std::vector<int> &cropPlanSlots, const QString &date,
                   const QString &yield);

} // namespace records
