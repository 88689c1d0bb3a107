#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

namespace exchange {

// One file the export writes into a folder of the handheld's.
struct HandheldFile {
    QStringView folder; // handheld::Encours, Prop or Histo
    QString name;
    QByteArray bytes;
};

// Histo/Histo.txt: a line per live journal entry of every campaign, newest
// entry first.
HandheldFile journalHistory();

// The history per kind of operation, every campaign, in record order: the
// four plant-protection families, interventions, irrigations, harvests,
// sowings and fertilisations, each written even when it lists nothing (an
// old file would show another farm's or campaign's operations).
std::vector<HandheldFile> operationHistories();

// Histo/<campaign>-PlanSPE.txt: the first eight values of the campaign's
// spread totals, padded; blanks when the campaign has none.
HandheldFile spreadingSummary(qint16 campaign);

} // namespace exchange
