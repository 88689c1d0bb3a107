#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace exchange {

// The export's first files, from the campaign's crop plan.
struct HandheldCropPlanFiles {
    QByteArray campaign;   // Encours/Campagne.txt: the campaign, bare
    QByteArray parcelList; // Histo/ParcAssol.txt: a line per parcel of an islet
    QByteArray cropList;   // Prop/Cultures.txt: a quoted line per distinct crop
    QByteArray cropRecap;  // Prop/AssolRecap.txt: the areas per crop and their total
};

HandheldCropPlanFiles handheldCropPlanFiles(qint16 campaign);

// The shapes both exports fill, each from its own crop plan.
QByteArray campaignFileBytes(qint16 campaign);
// A quoted line per distinct crop, in the order of a sorted list.
QByteArray cropListBytes(const QStringList &crops);
// One crop plan line's contribution to the summary: its label ("family  crop")
// and its two areas.
struct RecapArea {
    QString label;
    double cultivated = 0;
    double spreadable = 0;
};
// The contribution of a line with these stored texts.
RecapArea recapArea(const QString &family, const QString &crop, const QString &cultivated,
                    const QString &spreadable);
// A line per distinct label in sorted order with its area totals, an empty
// line and the "TOTAL" line; no area gives the empty file.
QByteArray cropRecapBytes(const std::vector<RecapArea> &areas);

} // namespace exchange
