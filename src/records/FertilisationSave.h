#pragma once

#include "records/FertilisationEntry.h"
#include "records/InterventionSave.h"
#include "records/OperationWrite.h"

#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <vector>

namespace records {

// A retained parcel of an application: its crop-plan record, and the area
// of the column the application's surface comes from (in `parcel.surface`).
struct FertilisationParcel {
    int cropPlanSlot = 0;
    RetainedParcel parcel;
};

// The application: the picked product and the entry boxes, whose surface is
// typed for one parcel, else the chosen total.
struct FertilisationInput {
    qint16 campaign = 0;
    QString family;      // "Engrais" or the manure species code; empty without a pick
    QString familyLabel; // "Engrais" or the species caption
    int productNo = 0;   // 0 without a pick
    QString productName;
    QString productForm;
    QString productPeriodType;
    InputForm boxes;
};

namespace fert {
inline constexpr QStringView SaveTitle = u"Enregistrement Fertilisation";
inline constexpr QStringView WriteFailedText =
    u"Les fichiers des Fertilisations n'ont pas pu être écrits entièrement";
} // namespace fert

// The message of a refused or failed save, shown after a beep with the
// critical icon in a box titled fert::SaveTitle.
QString fertilisationSaveMessage(InterventionSaveOutcome outcome);

// What the farmer is told, before the save writes, of the retained parcels
// that receive nothing (see saveFertilisation), `column` being the header of
// the panel's column their surfaces come from; shown with the information
// icon in a box titled fert::SaveTitle, the save then going on with the
// other parcels.
QString nothingReceivedMessage(const std::vector<FertilisationParcel> &nothing, const QString &column);

struct FertilisationSaveResult {
    InterventionSaveOutcome outcome = InterventionSaveOutcome::Saved;
    QString stock; // the product's stock after the application, "0.000"
};

// Records the application: one record and one linked journal entry per
// parcel that receives it, then both counters, one spreading register line,
// the units per hectare added to each such parcel's crop plan, a manure's
// spread totals of the campaign and last the product's stock, read afresh,
// lowered by the quantity. Nothing is written unless everything fits; a
// failed write puts back everything written before it.
// With one parcel its record takes the typed surface. With several, each
// one's surface is its cell in the chosen column, as the panel's total
// counts it, so that the records add up to what the stock, the register
// line and the spread totals count; a parcel whose cell reads as 0 (0.00,
// empty, or no number) receives nothing: no record, no journal entry, no
// units in its crop plan. Once everything is checked, before anything is
// written, `beforeWriting` is given those parcels, when there are any.
using NothingReceived = std::function<void(const std::vector<FertilisationParcel> &nothing)>;
FertilisationSaveResult saveFertilisation(const FertilisationInput &input,
                                          const std::vector<FertilisationParcel> &parcels,
                                          const NothingReceived &beforeWriting = {});

} // namespace records
