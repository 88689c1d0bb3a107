/*
 * Turns the stored operations of one type into a journal grid and a grid of totals per label.
 * BuildJournal resets both grids, applies the type's JournalDescription, and passes the records
 * from listedOperations to a JournalBuilder. The builder writes the journal rows first and, row by
 * row, reads the finished cells back to add them to the totals of the row's label; only then can
 * it write the label rows and the closing TOTAUX row. For the columns it reads back, the totals
 * therefore follow the text shown in the journal, not the stored figures.
 */
#include "reports/OperationJournal.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "platform/GridModel.h"
#include "platform/Palette.h"
#include "reports/JournalDescriptions.h"
#include "reports/JournalTime.h"
#include "reports/ListedOperations.h"
#include "reports/ReportGrids.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>

namespace reports {

namespace {

constexpr int JournalColumns = 20;
constexpr int TotalsColumns = 22;

constexpr std::array<QStringView, JournalColumns> JournalHeaders{
    u"N° Journal", u"Date",   u"Ilôt-Parc", u"Parcelle", u"Sup",     u"Culture",   u"Intitulé",
    u"Qté/Ha",     u"Qté Parc", u"N/Ha",    u"P/Ha",     u"K/Ha",    u"CaO/Ha",    u"Tot/Ha",
    u"Tot/Parc",   u"Coût/Ha", u"Coût/Parc", u"Temps/Ha", u"Temps/Parc", u"Observation"};

// Per hectare and total columns stand side by side up to column 13, the total on the right, and
// writeLabelRow counts on this when it writes to sum.total - 1. The nutrients stand apart: 14 to
// 17 per hectare, 18 to 21 in total.
constexpr std::array<QStringView, TotalsColumns> TotalsHeaders{
    u"Intitulé", u"Sup",      u"Qté/Ha",   u"Qté/Tot", u"Brut/Ha",  u"Brut/Tot",  u"Compl/Ha",
    u"Compl/Tot", u"Tot/Ha",  u"Tot/Tot",  u"Coût/Ha", u"Coût/Tot", u"Temps/Ha",  u"Temps/Tot",
    u"N/Ha",     u"P2O5/Ha",  u"K2O/Ha",   u"CaO/Ha",  u"N/Tot",    u"P2O5/Tot",  u"K2O/Tot",
    u"CaO/Tot"};

// Indexed by JournalType, so the order must follow the enum; journalTypeOf turns a position back
// into a type.
const std::array<QStringView, JournalTypeCount> Captions{
    u"Interventions", u"Semis - Plantations", u"Fertilisation", u"Phytos", u"Récoltes", u"Divers"};

// The running totals of one label, in the order labels first appear.
struct LabelTotals {
    QString label;
    QSet<QString> parcels;
    double surface = 0;
    // Indexed by column of the totals grid; a column the type does not sum stays 0.
    std::array<double, TotalsColumns> sums{};
    qint64 minutes = 0;
    bool timed = false;
    bool untimed = false;
};

// A running sum kept as its grid cell holds it: rounded to the picture.
void addRounded(double &sum, double value, QStringView picture)
{
    // With the picture "0", adding 0.4 twice leaves 0, because the first 0.4 is already rounded
    // away before the second comes.
    sum = basic::parseNumber(basic::formatNumber(sum + value, picture));
}

QString cellText(const storage::Record &record, const JournalCell &cell)
{
    switch (cell.form) {
    case CellForm::Stored:
        return record.get(cell.fields[0]);
    case CellForm::Trimmed:
        return record.trimmed(cell.fields[0]);
    case CellForm::Thousandths:
        return basic::formatNumber(basic::parseNumber(record.get(cell.fields[0])), u"0.000");
    case CellForm::Sum: {
        double sum = 0;
        for (const storage::TextField field : cell.fields)
            sum += basic::parseNumber(record.get(field));
        return hundredths(sum);
    }
    }
    return {};
}

// The label is also the key that groups rows into totals, so two records share a total only if
// their texts are identical. A prefix "A", a lead "B " and a label "C" give "A B C"; a prefix
// field of width 0 means there is none.
QString labelOf(const JournalDescription &d, const storage::Record &record)
{
    QString label = d.labelLead.toString() + record.trimmed(d.label);
    if (d.labelPrefix.width > 0)
        label.prepend(record.trimmed(d.labelPrefix) + u' ');
    return label;
}

void writeTimes(const JournalDescription &d, const storage::Record &record,
                platform::GridModel &grid, int row)
{
    const records::WorkBlock &w = d.work;
    switch (d.timeRule) {
    case TimeRule::None:
        return;
    // An irrigation record shows its hours in the quantity columns 7 and 8 and gets no time text
    // here; other records go on to the time columns.
    case TimeRule::IrrigationQuantities:
        if (records::isIrrigation(record)) {
            grid.setTextMatrix(row, 7, basic::formatNumber(record.get(w.HoursPerHa), u"0"));
            grid.setTextMatrix(row, 8, basic::formatNumber(record.get(w.TotalHours), u"0"));
            return;
        }
        break;
    // From sequence 2 on the time columns are not written; sequence 1 still gets its times.
    case TimeRule::MixBelowTwo:
        if (record.get(d.mixSequence) >= 2)
            return;
        break;
    case TimeRule::Always:
        break;
    }
    grid.setTextMatrix(row, 17, journalTimeText(record.get(w.HoursPerHa), record.get(w.MinutesPerHa)));
    grid.setTextMatrix(row, 18, journalTimeText(record.get(w.TotalHours), record.get(w.TotalMinutes)));
}

// Accumulates while it writes: fillRows must run once, before fillTotals, because the labels,
// their sums and the total surface come from it. The totals are never reset, so each build needs a
// new builder, and the description and both grids must outlive it.
class JournalBuilder {
public:
    JournalBuilder(const JournalDescription &d, platform::GridModel &journal,
                   platform::GridModel &totals)
        : d(d), journal(journal), totals(totals)
    {
    }

    void fillRows(const std::vector<records::NumberedRecord> &listed)
    {
        journal.setRows(std::max<int>(2, int(listed.size()) + 1));
        for (int i = 0; i < int(listed.size()); ++i)
            fillRow(i + 1, listed[i]);
    }

    void fillTotals()
    {
        // One row for the headers, one per label and one for TOTAUX: 3 labels make 5 rows, with
        // TOTAUX in row 4.
        totals.setRows(int(labels.size()) + 2);
        qint64 totalMinutes = 0;
        for (int i = 0; i < int(labels.size()); ++i) {
            writeLabelRow(i + 1, labels[i], totalMinutes);
            if ((i + 1) % 2 == 0)
                colourRow(totals, i + 1, platform::palette::RowTint);
        }
        writeTotalsRow(int(labels.size()) + 1, totalMinutes);
    }

private:
    void fillRow(int row, const records::NumberedRecord &numbered)
    {
        const storage::Record &record = numbered.record;
        const QString parcelKey = record.get(d.head.ParcelKey);
        const double surface = basic::parseNumber(record.get(d.surface));
        journal.setTextMatrix(row, 0, basic::bareNumberText(numbered.slot));
        journal.setTextMatrix(row, 1, record.get(d.head.Date));
        journal.setTextMatrix(row, 2, parcelKey);
        journal.setTextMatrix(row, 3, record.get(d.head.ParcelName));
        journal.setTextMatrix(row, 4, record.trimmed(d.surface));
        journal.setTextMatrix(row, 5, record.get(d.crop));
        const QString label = labelOf(d, record);
        journal.setTextMatrix(row, 6, label);
        for (const JournalCell &cell : d.cells)
            journal.setTextMatrix(row, cell.column, cellText(record, cell));
        writeTimes(d, record, journal, row);
        if (row % 2 == 0)
            colourRow(journal, row, platform::palette::RowTint);

        // A parcel's surface counts once, however many operations it has, with the figure of its
        // first listed record: two operations on 5 ha add 5, not 10. A parcel under two labels
        // counts in both label rows, so these can add up to more than the TOTAUX surface.
        if (!parcels.contains(parcelKey)) {
            parcels.insert(parcelKey);
            surfaceTotal += surface;
        }
        addToLabel(row, label, parcelKey, surface);
    }

    void addToLabel(int row, const QString &label, const QString &parcelKey, double surface)
    {
        auto found = labelRows.constFind(label);
        if (found == labelRows.constEnd()) {
            // The index stored is the place the new label is about to take. An index stays valid
            // when the vector grows, where a pointer to an element would not.
            found = labelRows.insert(label, int(labels.size()));
            labels.emplace_back().label = label;
        }
        // Here totals is the label's record and hides the grid member of the same name.
        LabelTotals &totals = labels[*found];
        if (!totals.parcels.contains(parcelKey)) {
            totals.parcels.insert(parcelKey);
            totals.surface += surface;
        }
        // A time text ending in "mn" marks the row as timed; a blank cell counts as untimed. One
        // label can have both kinds of rows.
        const QString time = journal.TextMatrix(row, 18);
        const bool timed = time.endsWith(u"mn");
        (timed ? totals.timed : totals.untimed) = true;
        for (const SummedColumn &sum : d.sums)
            if (!sum.untimedRowsOnly || !timed)
                addRounded(totals.sums[sum.total], basic::parseNumber(journal.TextMatrix(row, sum.journal)),
                           sum.picture);
        // Journal columns 9 to 12 hold amounts per hectare, so each row counts with its own
        // surface: 40 per hectare on 2.5 ha adds 100.
        if (d.nutrients)
            for (int k = 0; k < 4; ++k)
                addRounded(totals.sums[18 + k],
                           basic::parseNumber(journal.TextMatrix(row, 9 + k)) * surface, u"0");
        totals.minutes += minutesOfTimeText(time);
    }

    void writeLabelRow(int row, const LabelTotals &label, qint64 &totalMinutes)
    {
        totals.setTextMatrix(row, 0, label.label);
        totals.setTextMatrix(row, 1, hundredths(label.surface));
        for (const SummedColumn &sum : d.sums) {
            // Leaves both cells blank, rather than showing 0, for a label with timed rows only.
            if (sum.untimedRowsOnly && !label.untimed)
                continue;
            totals.setTextMatrix(row, sum.total, basic::formatNumber(label.sums[sum.total], sum.picture));
            totals.setTextMatrix(row, sum.total - 1,
                                 perHectare(label.sums[sum.total], label.surface, sum.picture));
        }
        if (d.nutrients)
            for (int k = 0; k < 4; ++k) {
                totals.setTextMatrix(row, 18 + k, basic::formatNumber(label.sums[18 + k], u"0"));
                // Rounded down: 207 over 10 ha gives 20. A zero surface gives an empty cell
                // instead of a division by zero.
                totals.setTextMatrix(row, 14 + k,
                                     label.surface == 0
                                         ? QString()
                                         : basic::bareNumberText(std::floor(label.sums[18 + k] / label.surface)));
            }
        // Always shows even 0 minutes as a duration. PlainWhenZero puts a plain 0 in both cells
        // instead, and TimedRowsOnly leaves the cells alone when the label has no timed row.
        const bool asDuration = d.labelTimes == LabelTimes::Always
                                || (d.labelTimes == LabelTimes::PlainWhenZero && label.minutes != 0)
                                || (d.labelTimes == LabelTimes::TimedRowsOnly && label.timed);
        if (asDuration) {
            totals.setTextMatrix(row, 13, durationText(label.minutes));
            totals.setTextMatrix(row, 12, label.surface == 0
                                              ? QString()
                                              : durationText(qint64(std::floor(label.minutes / label.surface))));
            // Only labels shown as durations reach the time in TOTAUX.
            totalMinutes += label.minutes;
        } else if (d.labelTimes == LabelTimes::PlainWhenZero) {
            totals.setTextMatrix(row, 12, u"0"_qs);
            totals.setTextMatrix(row, 13, u"0"_qs);
        }
    }

    void writeTotalsRow(int row, qint64 totalMinutes)
    {
        totals.setTextMatrix(row, 0, u"TOTAUX"_qs);
        totals.setTextMatrix(row, 1, hundredths(surfaceTotal));
        // These columns are summed whatever the type; one the type does not use gives 0.00. The
        // per hectare figure divides by the surface that counts a parcel once.
        for (const int col : {5, 9, 11}) {
            double sum = 0;
            for (const LabelTotals &label : labels)
                sum += label.sums[col];
            totals.setTextMatrix(row, col, hundredths(sum));
            totals.setTextMatrix(row, col - 1, perHectare(sum, surfaceTotal, u"0.00"));
        }
        if (d.nutrients)
            for (int k = 0; k < 4; ++k) {
                double sum = 0;
                for (const LabelTotals &label : labels)
                    sum += label.sums[18 + k];
                totals.setTextMatrix(row, 18 + k, basic::formatNumber(sum, u"0"));
                totals.setTextMatrix(row, 14 + k, perHectare(sum, surfaceTotal, u"0"));
            }
        if (d.labelTimes != LabelTimes::None) {
            const auto shown = d.labelTimes == LabelTimes::Always ? durationText : durationOrEmpty;
            totals.setTextMatrix(row, 13, shown(totalMinutes));
            totals.setTextMatrix(row, 12, surfaceTotal == 0
                                              ? QString()
                                              : shown(qint64(std::floor(totalMinutes / surfaceTotal))));
        }
        colourRow(totals, row, TotalsColour, platform::palette::RowTint);
    }

    const JournalDescription &d;
    platform::GridModel &journal;
    platform::GridModel &totals;
    QSet<QString> parcels;
    double surfaceTotal = 0;
    std::vector<LabelTotals> labels;
    QHash<QString, int> labelRows;
};

template <std::size_t N>
void setUpGrid(platform::GridModel &grid, const std::array<QStringView, N> &headers)
{
    setUpReportGrid(grid, 2, int(N), 0);
    for (int col = 0; col < int(N); ++col)
        grid.setTextMatrix(0, col, headers[col].toString());
}

void setWidths(platform::GridModel &grid, int first, int last, int width)
{
    for (int col = first; col <= last; ++col)
        grid.setColWidth(col, width);
}

} // namespace

QString journalCaption(JournalType type) { return Captions[int(type)].toString(); }

std::optional<JournalType> journalTypeOf(const QString &caption)
{
    const auto found = std::find(Captions.begin(), Captions.end(), caption);
    return found == Captions.end() ? std::nullopt
                                   : std::optional(JournalType(found - Captions.begin()));
}

void setUpJournalGrids(platform::GridModel &GridJournal, platform::GridModel &GridToTProduits)
{
    setUpGrid(GridJournal, JournalHeaders);
    GridJournal.setColWidth(0, 0);
    GridJournal.setColWidth(3, 4000);
    GridJournal.setColWidth(4, 700);
    setWidths(GridJournal, 5, 6, 4000);
    // A zero width hides these columns unless a type's description widens them in BuildJournal.
    setWidths(GridJournal, 9, 14, 0);
    GridJournal.setColWidth(19, 10000);
    setUpGrid(GridToTProduits, TotalsHeaders);
    GridToTProduits.setColWidth(0, 4000);
    GridToTProduits.setColWidth(1, 700);
    setWidths(GridToTProduits, 4, 9, 0);
    setWidths(GridToTProduits, 14, 21, 0);
}

bool BuildJournal(JournalType type, qint16 campaign, const QStringList &selectionEntries,
                  platform::GridModel &GridJournal, platform::GridModel &GridToTProduits)
{
    const JournalDescription &d = journalDescription(type);
    setUpJournalGrids(GridJournal, GridToTProduits);
    // Applied over the common widths just restored, so nothing remains from the type shown before;
    // first and last are both included.
    for (const WidthChange &change : d.widths)
        setWidths(change.totalsGrid ? GridToTProduits : GridJournal, change.first, change.last,
                  change.width);
    const std::vector<records::NumberedRecord> listed = listedOperations(d.file, d.head.ParcelKey, campaign, selectionEntries);
    if (listed.empty())
        return false;
    for (const auto &[col, header] : d.headers)
        GridJournal.setTextMatrix(0, col, header.toString());
    JournalBuilder builder(d, GridJournal, GridToTProduits);
    builder.fillRows(listed);
    builder.fillTotals();
    return true;
}

} // namespace reports
