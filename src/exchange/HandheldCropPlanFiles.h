#pragma once

#include <QByteArray>

namespace exchange {

// The export's first files, from the campaign's crop plan.
struct HandheldCropPlanFiles {
    QByteArray campaign;   // Encours/Campagne.txt: the campaign, bare
    QByteArray parcelList; // Histo/ParcAssol.txt: a line per parcel of an islet
    QByteArray cropList;   // Prop/Cultures.txt: a quoted line per distinct crop
    QByteArray cropRecap;  // Prop/AssolRecap.txt: the areas per crop and their total
};

HandheldCropPlanFiles handheldCropPlanFiles(qint16 campaign);

} // namespace exchange
