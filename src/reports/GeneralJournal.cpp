/*
 * Builds the general journal of a campaign: a grid with one row per journal entry, and four small
 * grids of costs, harvest values and margins. Entries are read and sorted first; the link in each
 * leads to a record in the operation file of its kind, and the type journals' descriptions say
 * which fields of that record go where. Filling a row also adds to shared running sums, so the
 * results are written after the last row. The grids are set up before anything is read, so an
 * early return leaves them with headers and no values.
 */
#include "reports/GeneralJournal.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "platform/GridModel.h"
#include "platform/Palette.h"
#include "records/HarvestRecord.h"
#include "records/JournalEntry.h"
#include "records/OperationFiles.h"
#include "reports/JournalDescriptions.h"
#include "reports/JournalTime.h"
#include "reports/ReportGrids.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace reports {

namespace {

// The charge categories, in the order of the recapitulation's rows.
enum Category { Interventions, Sowing, Fertilisation, Phytos, Irrigation, Charges, Harvests };
// Harvests, numbered 6, falls outside: the arrays of this size have no place for it.
constexpr int ChargeCategories = 6;

struct Kind {
    QStringView word;
    JournalType type;
    QStringView typeLabel; // empty: the treatment's family as stored
    Category category;
};

// Irrigation has no entry of its own, as fillRow derives it from an intervention record. A word
// has to match the journal's trimmed kind exactly.
constexpr std::array<Kind, 6> Kinds{{
    {records::kind::Intervention, JournalType::Interventions, u"Inter", Interventions},
    {records::kind::Sowing, JournalType::Sowing, u"Semis", Sowing},
    {records::kind::Fertilisation, JournalType::Fertilisation, u"Fertil", Fertilisation},
    {records::kind::Phyto, JournalType::Phytos, u"", Phytos},
    {records::kind::Harvest, JournalType::Harvests, u"Récolte", Harvests},
    {records::kind::Charge, JournalType::Charges, u"Divers", Charges},
}};

constexpr std::array<QStringView, 19> Headers{
    u"N° Journal", u"Date",   u"Ilôt-Parc", u"Parcelle", u"Sup",     u"Culture", u"Type",
    u"Intitulé",   u"Qté/Ha", u"Qté Parc",  u"N/Ha",     u"P/Ha",    u"K/Ha",    u"CaO/Ha",
    u"Coût/Ha",    u"Coût/Parc", u"Temps/Ha", u"Temps/Parc", u"Observation"};


// The running sums of one build.
struct Sums {
    std::array<double, ChargeCategories> cost{};
    std::array<double, ChargeCategories> area{};
    // Parcels already counted, by category, so that a parcel's surface enters an area once however
    // many entries it has.
    std::array<QSet<QString>, ChargeCategories> parcels;
    QSet<QString> journalParcels;
    double journalArea = 0;
    qint64 workMinutes = 0;
    double harvestValue = 0;
    double complementValue = 0;
};

// The general journal's column of a type journal's cell: quantities and
// nutrients one to the right (after "Type"), costs and observation one to the
// left (no totals columns); quantities as stored.
std::optional<JournalCell> generalCell(const JournalDescription &d, JournalCell cell)
{
    // Columns 13 and 14, and 9 to 12 in journals without nutrients, are dropped: harvests put
    // money there, which would land under the nutrient headings.
    const bool shown = cell.column == 7 || cell.column == 8 || cell.column >= 15
                       || (d.nutrients && cell.column >= 9 && cell.column <= 12);
    if (!shown)
        return std::nullopt;
    // Quantities in 7 and 8 go to 8 and 9, nutrients in 9 to 12 go to 10 to 13, costs in 15 and 16
    // go to 14 and 15, and the observation goes from 19 to 18.
    cell.column += cell.column < 15 ? 1 : -1;
    if (cell.form == CellForm::Thousandths)
        cell.form = CellForm::Trimmed;
    return cell;
}

// One field is enough: the cells that add several fields sit in columns 13 and 14, which
// generalCell drops.
QString generalCellText(const storage::Record &record, const JournalCell &cell)
{
    return cell.form == CellForm::Stored ? record.get(cell.fields[0]) : record.trimmed(cell.fields[0]);
}

void writeLabels(platform::GridModel &grid, std::initializer_list<QStringView> headers,
                 std::initializer_list<QStringView> labels)
{
    int col = 1;
    for (const QStringView header : headers)
        grid.setTextMatrix(0, col++, header.toString());
    int row = 1;
    for (const QStringView label : labels)
        grid.setTextMatrix(row++, 0, label.toString());
}

void setUpJournalGrid(platform::GridModel &grid)
{
    setUpReportGrid(grid, 2, int(Headers.size()), 0);
    // Hidden by its zero width, but fillRow still stores the operation's slot number there.
    grid.setColWidth(0, 0);
    for (const int col : {3, 5, 7})
        grid.setColWidth(col, 4000);
    grid.setColWidth(4, 700);
    grid.setColWidth(18, 10000);
    for (int col = 0; col < int(Headers.size()); ++col)
        grid.setTextMatrix(0, col, Headers[col].toString());
}

// One open record file per kind, read by slot number.
class OperationFiles {
public:
    storage::Record read(const Kind &kind, int slot)
    {
        // An empty pointer means this type's file has not been opened yet; later reads of the type
        // share the reader.
        auto &reader = m_readers[kind.type];
        if (!reader) {
            const JournalDescription &d = journalDescription(kind.type);
            reader = std::make_unique<storage::RecordReader>(d.file.records, d.file.slotLength);
        }
        return reader->read(slot);
    }

private:
    std::map<JournalType, std::unique_ptr<storage::RecordReader>> m_readers;
};

class GeneralJournalBuilder {
public:
    explicit GeneralJournalBuilder(platform::GridModel &grid) : grid(grid) {}

    void fillRow(int row, int link, const Kind &kind, const storage::Record &record)
    {
        const JournalDescription &d = journalDescription(kind.type);
        // Interventions and charges share a record layout, so the type is checked before the
        // record is asked whether it is irrigation.
        const bool irrigation = kind.type == JournalType::Interventions && records::isIrrigation(record);
        const Category category = irrigation ? Irrigation : kind.category;
        const QString parcelKey = record.get(d.head.ParcelKey);
        const double surface = basic::parseNumber(record.get(d.surface));
        grid.setTextMatrix(row, 0, basic::bareNumberText(link));
        grid.setTextMatrix(row, 1, record.get(d.head.Date));
        grid.setTextMatrix(row, 2, parcelKey);
        grid.setTextMatrix(row, 3, record.get(d.head.ParcelName));
        grid.setTextMatrix(row, 4, record.trimmed(d.surface));
        grid.setTextMatrix(row, 5, record.get(d.crop));
        grid.setTextMatrix(row, 6, irrigation        ? u"Irrig"_qs
                                   : kind.typeLabel.isEmpty() ? record.get(d.labelPrefix)
                                                              : kind.typeLabel.toString());
        grid.setTextMatrix(row, 7, d.labelLead.toString() + record.trimmed(d.label));
        // Has to run before the cost is added below, as that is read back from column 15.
        for (const JournalCell &cell : d.cells)
            if (const std::optional<JournalCell> shown = generalCell(d, cell))
                grid.setTextMatrix(row, shown->column, generalCellText(record, *shown));
        const records::WorkBlock &w = d.work;
        // Irrigation keeps quantities in the hour fields: they go under the quantity headings, the
        // time columns stay empty and no work time is added.
        if (irrigation) {
            grid.setTextMatrix(row, 8, basic::formatNumber(record.get(w.HoursPerHa), u"0"));
            grid.setTextMatrix(row, 9, basic::formatNumber(record.get(w.TotalHours), u"0"));
        } else {
            grid.setTextMatrix(row, 16, journalTimeText(record.get(w.HoursPerHa), record.get(w.MinutesPerHa)));
            grid.setTextMatrix(row, 17, journalTimeText(record.get(w.TotalHours), record.get(w.TotalMinutes)));
            // A treatment with mix sequence 2 or more shows its time but adds none: sequences 1, 2
            // and 3 at 1 h 30 each add 90 minutes, not 270.
            if (kind.type != JournalType::Phytos || record.get(d.mixSequence) < 2)
                sums.workMinutes += qint64(record.get(w.TotalHours)) * 60 + record.get(w.TotalMinutes);
        }
        if (row % 2 == 0)
            colourRow(grid, row, platform::palette::RowTint);

        // Harvests count here too, so this comes before their return. The first row of a parcel
        // sets its surface: 4 ha with three entries counts as 4, not 12.
        if (!sums.journalParcels.contains(parcelKey)) {
            sums.journalParcels.insert(parcelKey);
            sums.journalArea += surface;
        }
        if (category == Harvests) {
            using H = records::HarvestRecord;
            sums.harvestValue += basic::parseNumber(record.get(H::HarvestValueTotal));
            sums.complementValue += basic::parseNumber(record.get(H::UnitComplementsTotal))
                                    + basic::parseNumber(record.get(H::HaComplementsTotal));
            // Leaves before the category arrays, which Harvests would overrun; a harvest's own
            // cost stays out of the charges.
            return;
        }
        if (!sums.parcels[category].contains(parcelKey)) {
            sums.parcels[category].insert(parcelKey);
            sums.area[category] += surface;
        }
        // Column 15 holds the total cost, which came from column 16 of the type journal.
        sums.cost[category] += basic::parseNumber(grid.TextMatrix(row, 15));
    }

    Sums sums;

private:
    platform::GridModel &grid;
};

void writeResults(const Sums &sums, const ResultsGrids &results)
{
    const double area = sums.journalArea;
    for (int c = 0; c < ChargeCategories; ++c) {
        results.GridRecap.setTextMatrix(c + 1, 2, hundredths(sums.cost[c]));
        // Uses the category's own area, while writePair uses the whole journal's, so these figures
        // need not add up to the totals: 300 spent on 10 ha is 30 here but 15 over a journal of 20
        // ha.
        results.GridRecap.setTextMatrix(c + 1, 1, perHectare(sums.cost[c], sums.area[c]));
    }
    const double proportional = sums.cost[Interventions] + sums.cost[Sowing] + sums.cost[Fertilisation]
                                + sums.cost[Phytos] + sums.cost[Irrigation];
    const double fixed = sums.cost[Charges];
    const auto writePair = [&](platform::GridModel &grid, int col, double total) {
        grid.setTextMatrix(1, col, hundredths(total));
        grid.setTextMatrix(2, col, perHectare(total, area));
    };
    writePair(results.GridTot, 1, proportional);
    writePair(results.GridTot, 2, fixed);
    writePair(results.GridTot, 3, proportional + fixed);
    results.GridTot.setTextMatrix(1, 4, durationOrEmpty(sums.workMinutes));
    // The check keeps an area of 0 out of the division. Minutes are rounded down: 500 over 3 ha
    // gives 166.
    results.GridTot.setTextMatrix(
        2, 4, area == 0 ? QString() : durationOrEmpty(qint64(std::floor(sums.workMinutes / area))));
    writePair(results.GridRecoltes, 1, sums.harvestValue);
    writePair(results.GridRecoltes, 2, sums.complementValue);
    writePair(results.GridRecoltes, 3, sums.harvestValue + sums.complementValue);
    // Harvest value less all charges, first without the complements, then with them.
    writePair(results.GridResult, 1, sums.harvestValue - (proportional + fixed));
    writePair(results.GridResult, 2, sums.harvestValue + sums.complementValue - (proportional + fixed));
}

} // namespace

void setUpResultsGrids(const ResultsGrids &results)
{
    // One header row, then six rows in the order of Category, because writeResults puts category c
    // in row c + 1.
    setUpReportGrid(results.GridRecap, 7, 3, 1);
    results.GridRecap.setColWidth(0, 2000);
    writeLabels(results.GridRecap, {u"/ Hectare", u"Total"},
                {u" Interventions", u" Semis & Plantations", u" Fertilisation", u" Phytos",
                 u" Irrigation", u" Charges diverses"});
    setUpReportGrid(results.GridTot, 3, 5, 1);
    writeLabels(results.GridTot, {u"Ch. prop", u"Ch. fixes", u"Ch. tot", u"Temps"}, {u" Total", u" Hectare"});
    setUpReportGrid(results.GridRecoltes, 3, 4, 1);
    writeLabels(results.GridRecoltes, {u"Récoltes", u"Compl.", u"Total"}, {u" Total", u" Hectare"});
    setUpReportGrid(results.GridResult, 3, 3, 1);
    writeLabels(results.GridResult, {u"Av. Compl", u"Total"}, {u" Total", u" Hectare"});
}

GeneralJournalOutcome BuildGeneralJournal(qint16 campaign, const QStringList &selectionEntries,
                                          platform::GridModel &GridJournal,
                                          const ResultsGrids &results)
{
    setUpResultsGrids(results);
    setUpJournalGrid(GridJournal);
    if (storage::readCount(storage::subpath::JournalCounter) == 0)
        return GeneralJournalOutcome::EmptyJournal;

    // Newest first, entries of one date in record order; each entry once,
    // only those of a kind with an operation file.
    struct Listed {
        QString key;
        // Points into Kinds, or is null for a word not found there.
        const Kind *kind;
        records::NumberedRecord entry;
    };
    std::vector<Listed> listed;
    for (records::NumberedRecord &entry :
         records::readJournal(campaign, {std::nullopt, selectionEntries})) {
        using J = records::JournalEntry;
        const QString word = basic::trimSpaces(entry.record.get(J::Kind));
        const auto kind = std::find_if(Kinds.begin(), Kinds.end(),
                                       [&](const Kind &k) { return k.word == word; });
        // The key is made before the entry is moved away, as a braced list is evaluated from left
        // to right.
        listed.push_back({dateKey(entry.record.get(J::Date)),
                          kind == Kinds.end() ? nullptr : &*kind, std::move(entry)});
    }
    // Tested before the unknown kinds are erased, so a selection holding nothing else still ends
    // as Built, with no row filled.
    if (listed.empty())
        return GeneralJournalOutcome::NothingSelected;
    // Has to come before the fill loop, which dereferences kind.
    std::erase_if(listed, [](const Listed &l) { return l.kind == nullptr; });
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Listed &a, const Listed &b) { return a.key > b.key; });

    // One row more than the entries, for the header, and at least 2: three entries give 4 rows,
    // none gives 2.
    GridJournal.setRows(std::max<int>(2, int(listed.size()) + 1));
    GeneralJournalBuilder builder(GridJournal);
    OperationFiles files;
    int row = 0;
    for (const Listed &l : listed) {
        // The link is the operation's slot number in the file of its kind.
        const int link = l.entry.record.get(records::JournalEntry::Link);
        builder.fillRow(++row, link, *l.kind, files.read(*l.kind, link));
    }
    writeResults(builder.sums, results);
    return GeneralJournalOutcome::Built;
}

} // namespace reports
