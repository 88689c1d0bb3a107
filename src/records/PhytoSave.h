#pragma once

#include "records/InterventionSave.h"
#include "records/PhytoEntry.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace records {

// What the treatment save takes besides the entry boxes.
struct PhytoInput {
    qint16 campaign = 0;
    QString family; // the screen's family word
};

namespace phyto {
inline constexpr QStringView SaveTitle = u"Enregistrement Phytos";
inline constexpr QStringView NoParcelText = u"Aucune parcelle retenue";
inline constexpr QStringView WriteFailedText =
    u"Les fichiers des Phytos n'ont pas pu être écrits entièrement";
} // namespace phyto

// The message of a refused or failed save, shown after a beep with the
// critical icon in a box titled phyto::SaveTitle.
QString phytoSaveMessage(InterventionSaveOutcome outcome);

// Records the treatment: one record and one linked journal entry per parcel,
// the amounts computed on each parcel's surface, then both counters, then
// the product's stock, read afresh, lowered by the quantity (the total
// quantity box with one parcel, the parcels' quantities with several) and
// only the stock rewritten. Nothing is written unless everything fits; a
// failed write puts back what was written before it. On success
// `work.boxes.stock` holds the product's new stock.
InterventionSaveOutcome saveTreatment(const PhytoInput &input, PhytoWork &work,
                                      const std::vector<PhytoParcel> &parcels);

} // namespace records
