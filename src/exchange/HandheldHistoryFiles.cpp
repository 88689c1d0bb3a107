/*
 * Turns the stored records into the text files of the handheld's Histo folder, returning each as a
 * folder, a name and bytes for the caller to write. The histories per kind share one path:
 * forEachCounted walks the slots, kindHistory drops undated records and those its `keep` refuses,
 * and historyLine puts the common heading before the fields from `tail`. The journal has its own
 * line layout, and the spreading summary is a single line built from ready-made totals. Since the
 * lines are read by position, widths and cuts matter as much as content.
 */
#include "exchange/HandheldHistoryFiles.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/PhytoProductRecord.h"
#include "exchange/HandheldExchangeFile.h"
#include "records/FertilisationRecord.h"
#include "records/HarvestRecord.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/OperationFiles.h"
#include "records/OrganicBalanceSummary.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "storage/TextFile.h"
#include "storage/Windows1252.h"

#include <QStringList>

#include <algorithm>
#include <functional>

namespace exchange {

namespace {

// A date whose leading number reads 0 (blanks among them) is no date.
bool dated(const storage::Record &record, storage::TextField date)
{
    // Only the leading number counts: "12/05/2003" reads as 12 and is a date, "00/00/0000" reads
    // as 0 and is not.
    return basic::parseNumber(record.get(date)) != 0;
}

// The record number, date, parcel code and parcel name every history line
// starts with, then the kind's own fields, the observation last.
QString historyLine(int slot, const storage::Record &record, const records::OperationHead &head,
                    QStringList tail, storage::TextField observation)
{
    // The parcel code drops characters 3 and 4 of the key, counted from 0: "ABCDEFG" gives
    // "ABCFG".
    const QString key = record.get(head.ParcelKey);
    tail.append(record.get(observation).left(100));
    // The + puts nothing between the two halves, so whatever separates the parcel name from the
    // kind's first field has to come from the exchangeLine calls.
    return exchangeLine({number5(slot), record.get(head.Date), key.left(3) + key.mid(5, 2), record.get(head.ParcelName)},
                        true)
           + exchangeLine(tail);
}

QString journalKind(const QString &kind)
{
    // The cut comes before the comparison, so "Fertilisation" (13 letters) is matched as
    // "Fertilisatio"; testing the whole word would never succeed. "Récolte" and "Recolte" both
    // have 7 letters, so mid(7) keeps whatever followed the word.
    QString word = kind.left(12);
    if (word == u"Fertilisatio")
        word = QStringLiteral("Engrais");
    else if (word.startsWith(u"Récolte"))
        word = QStringLiteral("Recolte") + word.mid(7);
    // Padding brings the shorter words back to 12 characters: "Engrais" gets 5 blanks. The
    // journal's next column would shift without it.
    return word.leftJustified(12);
}

HandheldFile histoFile(const QString &name, const QStringList &lines)
{
    return {handheld::Histo, name, exchangeFileBytes(lines)};
}

using Keep = std::function<bool(const storage::Record &)>;
using Tail = std::function<QStringList(const storage::Record &)>;

// The lines of the dated records of a kind that `keep` keeps, in record order.
template <typename Layout>
HandheldFile kindHistory(const QString &name, QStringView records, QStringView counter, const Keep &keep,
                         const Tail &tail)
{
    QStringList lines;
    forEachCounted(records, counter, Layout::SlotLength, [&](int slot, const storage::Record &r) {
        // The number written is the record's slot, not its rank among the lines: if record 2 is
        // dropped, the file goes from 00001 to 00003.
        if (dated(r, Layout::Head.Date) && keep(r))
            lines.append(historyLine(slot, r, Layout::Head, tail(r), Layout::Work.Observation));
    });
    return histoFile(name, lines);
}

// Campaign 0 marks an emptied record. The test is a template so that an instance such as live<H>
// can serve directly as a `keep`.
template <typename Layout>
bool live(const storage::Record &r)
{
    return r.get(Layout::Head.Campaign) != 0;
}

HandheldFile phytoHistory(QStringView family)
{
    using P = records::PhytoRecord;
    // The families share the treatments file, so each call reads it whole and picks its own
    // records. Both lambdas run before kindHistory returns, which keeps the captured reference to
    // `family` valid.
    return kindHistory<P>(
        QStringLiteral("Histo") + family.toString() + QStringLiteral(".txt"), storage::subpath::Treatments,
        storage::subpath::TreatmentCounter,
        [&](const storage::Record &r) { return live<P>(r) && basic::trimSpaces(r.get(P::Family)) == family; },
        [](const storage::Record &r) -> QStringList {
            return {r.get(P::ProductName), r.get(P::QtyPerHa), r.get(P::Qty)};
        });
}

HandheldFile interventionHistory(bool irrigation)
{
    using I = records::InterventionRecord;
    // Both calls read the same file; comparing with the flag puts each live, dated record in
    // exactly one of the two histories.
    const Keep keep = [irrigation](const storage::Record &r) {
        return live<I>(r) && records::isIrrigation(r) == irrigation;
    };
    if (irrigation) {
        // An irrigation's time integers hold its quantities.
        const auto quantity = [](const storage::Record &r, storage::Int16Field field) {
            // A 16-bit number has at most 6 characters, so it always fits the 11: 250 becomes
            // "250" and 8 blanks.
            return QString::number(r.get(field)).leftJustified(11);
        };
        return kindHistory<I>(QStringLiteral("HistoIrrigation.txt"), storage::subpath::Interventions,
                              storage::subpath::InterventionCounter, keep, [&](const storage::Record &r) -> QStringList {
                                  return {r.get(I::Title), quantity(r, I::Work.HoursPerHa),
                                          quantity(r, I::Work.TotalHours)};
                              });
    }
    return kindHistory<I>(QStringLiteral("HistoInter.txt"), storage::subpath::Interventions, storage::subpath::InterventionCounter,
                          keep, [](const storage::Record &r) -> QStringList {
                              // The cut applies to family and title together: a family of 12
                              // characters and the blank leave 27 for the title.
                              return {(basic::trimSpaces(r.get(I::Family)) + u' ' + r.get(I::Title)).left(40),
                                      basic::formatNumber(r.get(I::Work.HoursPerHa), u"00"),
                                      basic::formatNumber(r.get(I::Work.MinutesPerHa), u"00"),
                                      r.get(I::Work.Surface).left(6)};
                          });
}

HandheldFile harvestHistory()
{
    using H = records::HarvestRecord;
    return kindHistory<H>(QStringLiteral("HistoRecolte.txt"), storage::subpath::Harvests, storage::subpath::HarvestCounter, live<H>,
                          [](const storage::Record &r) -> QStringList {
                              // Twenty blanks are added whatever the type's length, so the column
                              // is the type's own text plus 20, not a text padded to a set width.
                              return {r.get(H::HarvestType) + QString(20, u' '), r.get(H::MainQtyPerHa),
                                      r.get(H::Work.Surface)};
                          });
}

HandheldFile sowingHistory()
{
    using S = records::SowingRecord;
    return kindHistory<S>(QStringLiteral("HistoSemis.txt"), storage::subpath::Sowings, storage::subpath::SowingCounter, live<S>,
                          [](const storage::Record &r) -> QStringList {
                              // Every sowing carries the same word, filled out to 40 characters,
                              // where an intervention has its family and title.
                              return {QStringLiteral("Semis").leftJustified(40), r.get(S::Crop), r.get(S::Variety),
                                      r.get(S::Work.Surface).left(6), r.get(S::QuantityPerHa),
                                      r.get(S::DensityPerHa), r.get(S::DensityPerM2), r.get(S::DensityPerMetre)};
                          });
}

// An emptied application is told by its blank date alone.
HandheldFile fertilisationHistory()
{
    using F = records::FertilisationRecord;
    return kindHistory<F>(QStringLiteral("HistoEngrais.txt"), storage::subpath::Fertilisations,
                          storage::subpath::FertilisationCounter, [](const storage::Record &) { return true; },
                          [](const storage::Record &r) -> QStringList {
                              return {r.get(F::ProductName), r.get(F::QtyPerHa), r.get(F::Qty),
                                      r.get(F::UnitsPerHa[0]), r.get(F::UnitsPerHa[1]), r.get(F::UnitsPerHa[2])};
                          });
}

} // namespace

void forEachCounted(QStringView records, QStringView counter, int slotLength,
                    const std::function<void(int, const storage::Record &)> &visit)
{
    const qint32 count = storage::readCount(counter);
    // The count is tested before next(), so no record past the counter is read. With a count of 5
    // and a file of 3 records, next() ends the loop after slot 3; a count of 0 visits nothing.
    for (storage::RecordReader reader(records, slotLength); reader.slot() < count && reader.next();)
        visit(reader.slot(), reader.record());
}

QString number5(int value)
{
    // 42 gives "00042".
    return basic::formatNumber(value, u"00000");
}

HandheldFile journalHistory()
{
    using J = records::JournalEntry;
    QStringList lines;
    forEachCounted(storage::subpath::Journal, storage::subpath::JournalCounter, J::SlotLength,
                   [&](int slot, const storage::Record &e) {
                       // An entry needs both a campaign and a link to be listed. Its date is not
                       // tested here: readHandheldHistory drops the undated lines when it shows
                       // the file.
                       if (e.get(J::Campaign) == 0 || e.get(J::Link) == 0)
                           return;
                       // readHandheldHistory cuts these lines at fixed places, so the widths must
                       // agree with its tables: 5 + 1 puts the date at 6, 10 more + 1 the parcel
                       // name at 17, 40 + 1 the kind at 58, and 12 + 1 the description at 71. The
                       // blank after the four-digit campaign fills the last column's 5 characters.
                       lines.append(exchangeLine({number5(slot), e.get(J::Date), e.get(J::ParcelName),
                                                  journalKind(e.get(J::Kind)),
                                                  (basic::trimSpaces(e.get(J::Type)) + u' ' + e.get(J::Title)).left(40),
                                                  number5(e.get(J::Link)),
                                                  basic::formatNumber(e.get(J::Campaign), u"0000") + u' '},
                                                 true));
                   });
    // Slots are visited in rising order, so the newest entry, the last one added, comes first only
    // after this reversal.
    std::ranges::reverse(lines);
    return histoFile(QStringLiteral("Histo.txt"), lines);
}

std::vector<HandheldFile> operationHistories()
{
    std::vector<HandheldFile> files;
    for (const catalogues::PhytoFamily &family : catalogues::PhytoFamilies)
        files.push_back(phytoHistory(family.word));
    files.push_back(interventionHistory(false));
    files.push_back(interventionHistory(true));
    files.push_back(harvestHistory());
    files.push_back(sowingHistory());
    files.push_back(fertilisationHistory());
    return files;
}

HandheldFile spreadingSummary(qint16 campaign)
{
    // A campaign without totals passes an empty list, which spreadingSummaryFile turns into eight
    // blank columns.
    return spreadingSummaryFile(campaign, records::readSpreadTotals(campaign).value_or(QStringList()),
                                SummaryPadding::Right);
}

HandheldFile spreadingSummaryFile(qint16 campaign, const QStringList &values, SummaryPadding padding)
{
    constexpr int Widths[] = {7, 6, 6, 6, 7, 6, 6, 6};
    QStringList padded;
    // value(i) gives an empty text past the end of a short list, where an index would fail.
    // Justifying never cuts: "12" in the first column becomes 7 characters, with its 5 blanks
    // after it or before it, but a text of 8 would push the later columns along.
    for (int i = 0; i < 8; ++i)
        padded.append(padding == SummaryPadding::Right ? values.value(i).leftJustified(Widths[i])
                                                       : values.value(i).rightJustified(Widths[i]));
    // The quotes and the line end are added by hand around the single line. Campaign 2003 gives
    // "2003-PlanSPE.txt".
    return {handheld::Histo, QString::number(campaign) + QStringLiteral("-PlanSPE.txt"),
            storage::toWindows1252(u'"' + exchangeLine(padded) + u'"' + storage::LineEnd.toString())};
}

} // namespace exchange
