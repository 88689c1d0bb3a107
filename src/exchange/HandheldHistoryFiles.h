#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

namespace storage {
class Record;
}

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

// The same file from the eight values given, each padded to its width on the
// right (this version) or on the left (the previous version's files).
enum class SummaryPadding { Right, Left };
HandheldFile spreadingSummaryFile(qint16 campaign, const QStringList &values, SummaryPadding padding);

// Visits the slots 1 to the counter's number, never past the file's end (a
// last partial slot counting as one).
void forEachCounted(QStringView records, QStringView counter, int slotLength,
                    const std::function<void(int, const storage::Record &)> &visit);

// The five-digit form of record numbers in the exchange lines.
QString number5(int value);

} // namespace exchange
