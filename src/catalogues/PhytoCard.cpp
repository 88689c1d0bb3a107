/*
 * Converts a product card between its screen boxes and its fixed-length record, and edits the rows
 * of the card's two grids. Loading goes through phytoCardFromRecord and saving through
 * phytoRecordFromCard; both walk one table of box and field pairs, so a plain text box is mapped
 * once for both directions. Lists, grids, package numbers, dates and the bee flag stand outside
 * that table and are handled separately in each function. firstOutOfRangeNumber has to pass before
 * a record is built, because building stores 0 for an integer that does not fit.
 */
#include "catalogues/PhytoCard.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "catalogues/FieldContent.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/SeedCard.h"

namespace catalogues {

namespace {

using P = PhytoProductRecord;

enum class PhytoBox { TextPhyto, TextPhytoNb, ComboPhyto, TextStockage };

struct PhytoBoxedField {
    storage::TextField field;
    PhytoBox box;
    int index;
};

// Stock is listed for loading only, as phytoRecordFromCard skips it. Each index must lie inside
// the array its box kind selects, since boxOf does not check it.
constexpr PhytoBoxedField PhytoCardFields[] = {
    {P::ProductName, PhytoBox::TextPhyto, 0},
    {P::UnitPrice, PhytoBox::TextPhytoNb, PhytoUnitPriceBox},
    {P::DosePerHa, PhytoBox::TextPhytoNb, PhytoDoseBox},
    {P::SprayVolume, PhytoBox::TextPhytoNb, PhytoSprayVolumeBox},
    {P::CostPerHa, PhytoBox::TextPhytoNb, PhytoCostBox},
    {P::Supplier, PhytoBox::ComboPhyto, 10},
    {P::InvoiceRef, PhytoBox::TextPhyto, 2},
    {P::Stock, PhytoBox::TextPhytoNb, PhytoStockBox},
    {P::StorageType, PhytoBox::TextStockage, 0},
    {P::StorageName, PhytoBox::ComboPhyto, 12},
    {P::StorageLocation, PhytoBox::TextStockage, 1},
    {P::AuthorisationNo, PhytoBox::TextPhytoNb, PhytoAuthorisationBox},
    {P::Maker, PhytoBox::ComboPhyto, 0},
    {P::Formulation, PhytoBox::ComboPhyto, 1},
    {P::Toxicity, PhytoBox::ComboPhyto, 2},
    {P::Prescriber, PhytoBox::ComboPhyto, 11},
    {P::Equipment, PhytoBox::ComboPhyto, 13},
};

// A template so that loading gets writable boxes from a mutable card, while saving gets const ones
// from a const card.
template <typename Card>
auto &boxOf(Card &card, PhytoBox box, int index)
{
    const auto at = static_cast<std::size_t>(index);
    switch (box) {
    case PhytoBox::TextPhyto:
        return card.TextPhyto[at];
    case PhytoBox::ComboPhyto:
        return card.ComboPhyto[at];
    case PhytoBox::TextStockage:
        return card.TextStockage[at];
    case PhytoBox::TextPhytoNb:
        break;
    }
    return card.TextPhytoNb[at];
}

// Columns 4 to 7 of a use row.
constexpr int FirstUseInteger = 4;

std::optional<qint16> wholeCell(const QString &cell)
{
    return basic::toInt16(basic::parseNumber(cell));
}

// The entries a grid writes: row 1 once named, rows 2 to 10 whenever the
// grid has them.
template <typename Row>
std::size_t writtenRows(const std::vector<Row> &rows)
{
    // Keeps the entry index inside the record's ten-entry field arrays: a grid of 12 rows gives
    // 10, one of 3 rows gives 3.
    return std::min<std::size_t>(rows.size(), P::Entries);
}

template <typename Row>
bool isWritten(const std::vector<Row> &rows, std::size_t entry)
{
    // Only entry 0 can be a placeholder, since the grids keep row 1 even when it is empty. front()
    // needs at least one row, which holds because callers loop below writtenRows.
    return entry > 0 || !rows.front()[0].isEmpty();
}

// The present entries in field order, entry 1 on row 1 (empty when absent).
template <typename Row>
std::vector<Row> placedRows(const std::vector<std::optional<Row>> &entries)
{
    // Row 1 is reserved for entry 1, and later gaps are closed. With entries 1, 3 and 4 present
    // the rows are 1, 2 and 3, so the next save stores the former entry 3 as entry 2.
    std::vector<Row> rows{entries.front().value_or(Row{})};
    for (std::size_t entry = 1; entry < entries.size(); ++entry)
        if (entries[entry])
            rows.push_back(*entries[entry]);
    return rows;
}

// The cells must stay in the column order that writeUse reads back, with the four integers in
// columns 4 to 7.
UseCells useRow(const storage::Record &record, const AuthorisedUse &use)
{
    return {record.trimmed(use.Crop),
            basic::bareSingleText(record.get(use.Dose)),
            record.trimmed(use.Unit),
            record.trimmed(use.Znt),
            QString::number(record.get(use.ReEntryHours)),
            QString::number(record.get(use.Dar)),
            QString::number(record.get(use.Drb)),
            QString::number(record.get(use.MaxApplications)),
            record.trimmed(use.Stage)};
}

void writeUse(storage::Record &record, const AuthorisedUse &use, const UseCells &row)
{
    record.set(use.Crop, row[0]);
    record.set(use.Dose, static_cast<float>(basic::parseNumber(row[1])));
    record.set(use.Unit, row[2]);
    record.set(use.Znt, row[3]);
    // Listed in column order, so integers[0] takes row[4] and integers[3] takes row[7].
    const storage::Int16Field integers[] = {use.ReEntryHours, use.Dar, use.Drb, use.MaxApplications};
    for (int column = 0; column < 4; ++column)
        record.set(integers[column], wholeCell(row[FirstUseInteger + column]).value_or(0));
    record.set(use.Stage, row[8]);
}

// An entry never written: blank texts, zero numbers, zero bytes in the
// buffer zone and stage.
void writeBlankUse(storage::Record &record, const AuthorisedUse &use)
{
    // The crop is the first field of an entry, so this range covers all 102 bytes. The zeros must
    // go in first, or they would wipe the blanks put into the crop and unit below.
    record.fill({use.Crop.offset, AuthorisedUse::Length}, '\0');
    record.fill(use.Crop, ' ');
    record.fill(use.Unit, ' ');
}

template <typename Row>
bool addLine(std::vector<Row> &rows, const Row &line)
{
    if (basic::trimSpaces(line[0]).isEmpty())
        return false;
    // Row 1 is reused whenever its first cell is empty, even with more rows below it, as after
    // removeSubstanceLine has emptied it.
    if (rows.empty() || !rows.front()[0].isEmpty())
        rows.push_back(line);
    else
        rows.front() = line;
    return true;
}

template <typename Row>
bool isLaterLine(const std::vector<Row> &rows, int row)
{
    // Rejects the header (row 0), row 1, which each caller treats in its own way, and rows past
    // the end. In a grid of 3 lines, row 3 passes and is erased at index 2.
    return row > 1 && row <= static_cast<int>(rows.size());
}

} // namespace

bool addSubstanceLine(std::vector<SubstanceCells> &rows, const SubstanceCells &line)
{
    return addLine(rows, line);
}

bool addUseLine(std::vector<UseCells> &rows, const UseCells &line)
{
    return addLine(rows, line);
}

void removeSubstanceLine(std::vector<SubstanceCells> &rows, int row)
{
    if (row == 1 && !rows.empty())
        rows.front() = {};
    else if (isLaterLine(rows, row))
        rows.erase(rows.begin() + (row - 1));
}

void removeUseLine(std::vector<UseCells> &rows, int row)
{
    // A sole line is emptied instead of erased, so the grid keeps its row 1. With more lines, row
    // 2 moves up into its place.
    if (row == 1 && rows.size() == 1)
        rows.front() = {};
    else if ((row == 1 && rows.size() > 1) || isLaterLine(rows, row))
        rows.erase(rows.begin() + (row - 1));
}

std::optional<QString> costPerHectare(QStringView dose, QStringView unitPrice)
{
    const double perHectare = basic::parseNumber(dose);
    const double price = basic::parseNumber(unitPrice);
    // A zero or negative factor gives no result at all, not a cost of 0. A dose of 2.5 at a price
    // of 12 gives 30, shown with two decimals.
    if (perHectare <= 0 || price <= 0)
        return std::nullopt;
    return basic::formatNumber(perHectare * price, u"#######0.00");
}

QString threeDecimalValue(QStringView text)
{
    return basic::formatNumber(basic::parseNumber(text), u"#######0.000");
}

void PhytoCard::emptyBoxes()
{
    // Saved before the assignment below, which resets every member and gives each grid back its
    // single empty row.
    const QString updated = TextMAJ;
    *this = PhytoCard{};
    TextMAJ = updated;
}

PhytoCard phytoCardFromRecord(const storage::Record &record)
{
    PhytoCard card;
    for (const PhytoBoxedField &boxed : PhytoCardFields)
        boxOf(card, boxed.box, boxed.index) = record.trimmed(boxed.field);
    card.TextMAJ = record.get(P::UpdateDate);
    card.LabelDose = record.trimmed(P::DoseUnit);
    card.MaskEdBoxDate = record.trimmed(P::PurchaseDate);
    card.RichTextPhyto = record.trimmed(P::Observation);
    card.CheckAbeille = record.get(P::BeeFlag) != 0;
    // Every entry adds an element, present or not, so placedRows can tell an absent entry 1 from a
    // later gap and can rely on front().
    std::vector<std::optional<SubstanceCells>> substances;
    std::vector<std::optional<UseCells>> uses;
    for (int entry = 0; entry < P::Entries; ++entry) {
        // Blank entries are skipped, so the list closes gaps: risk phrases in entries 1 and 3
        // become items 0 and 1, and a save writes them back as entries 1 and 2.
        if (holdsText(record.get(P::RiskPhrases[entry])))
            card.ListRisk.append(record.trimmed(P::RiskPhrases[entry]));
        if (holdsText(record.get(P::Targets[entry])))
            card.ListCibles.append(record.trimmed(P::Targets[entry]));
        substances.push_back(holdsText(record.get(P::SubstanceNames[entry]))
                                 ? std::optional(SubstanceCells{
                                       record.trimmed(P::SubstanceNames[entry]),
                                       record.get(P::SubstanceQuantities[entry]),
                                       record.trimmed(P::SubstanceUnits[entry])})
                                 : std::nullopt);
        const AuthorisedUse &use = P::Uses[static_cast<std::size_t>(entry)];
        uses.push_back(holdsText(record.get(use.Crop)) ? std::optional(useRow(record, use))
                                                        : std::nullopt);
    }
    card.GridMA = placedRows(substances);
    card.GridPhyto = placedRows(uses);
    // Content and count must both be set before the total, which is worked out from these two
    // boxes.
    card.TextPhytoNb[PhytoContentBox] = basic::bareSingleText(record.get(P::PackageContent));
    card.TextPhytoNb[PhytoCountBox] = QString::number(record.get(P::PackageCount));
    // As the content box's change handler leaves it.
    card.TextPhytoNb[PhytoTotalBox] = *totalQuantityAfterChange(
        PhytoContentBox, card.TextPhytoNb[PhytoContentBox], card.TextPhytoNb[PhytoCountBox]);
    return card;
}

std::optional<QString> firstOutOfRangeNumber(const PhytoCard &card)
{
    // The count is tested before the grid, so it is the value reported when both hold a number
    // that is too large, such as 40000.
    const QString &count = card.TextPhytoNb[PhytoCountBox];
    if (!wholeCell(count))
        return count;
    // Looks at exactly the rows phytoRecordFromCard writes; a large number on an unnamed row 1
    // does not block a save.
    for (std::size_t entry = 0; entry < writtenRows(card.GridPhyto); ++entry)
        for (int column = FirstUseInteger; column < FirstUseInteger + 4; ++column)
            if (isWritten(card.GridPhyto, entry) && !wholeCell(card.GridPhyto[entry][column]))
                return card.GridPhyto[entry][column];
    return std::nullopt;
}

storage::Record phytoRecordFromCard(const PhytoCard &card, int number, QStringView familyLetter,
                                    QStringView workingDate, const StockMove &stock)
{
    storage::Record record(P::SlotLength);
    // Blanks come first as the default for text fields, and the integers are then zeroed: two
    // blank bytes left in a 16-bit field would read as 8224. The last 20 bytes of the slot are not
    // filled.
    record.fill({0, P::Length}, ' ');
    record.fill({P::BeeFlag.offset, 4}, '\0'); // the bee flag and the spare integer
    // Four bytes cover both SpareNumber1 and SpareNumber2, which lie side by side.
    record.fill({P::SpareNumber1.offset, 4}, '\0');
    record.set(P::RecordNoText, QStringLiteral(" %1").arg(number));
    record.set(P::UpdateDate, workingDate);
    for (const PhytoBoxedField &boxed : PhytoCardFields)
        if (boxed.field.offset != P::Stock.offset) // the stock moves as every stock does
            record.set(boxed.field, boxOf(card, boxed.box, boxed.index));
    record.set(P::DoseUnit, card.LabelDose);
    record.set(P::PurchaseDate, card.MaskEdBoxDate);
    // The stock comes from the caller's move, not from the card's stock box.
    moveStock(record, P::Stock, stock);
    record.set(P::Observation, card.RichTextPhyto);
    record.set(P::BeeFlag, card.CheckAbeille ? 1 : 0);
    // Every use is blanked here before the grid is written, so writeUse only has to fill the named
    // ones. Substances need no such step, as the blank fill above already covers their text
    // fields.
    for (int entry = 0; entry < P::Entries; ++entry) {
        if (entry < card.ListRisk.size())
            record.set(P::RiskPhrases[entry], card.ListRisk[entry]);
        if (entry < card.ListCibles.size())
            record.set(P::Targets[entry], card.ListCibles[entry]);
        writeBlankUse(record, P::Uses[static_cast<std::size_t>(entry)]);
    }
    for (std::size_t entry = 0; entry < writtenRows(card.GridMA); ++entry) {
        // An unnamed row 1 leaves entry 1 blank without shifting the rest: row 2 still goes to
        // entry 2.
        if (!isWritten(card.GridMA, entry))
            continue;
        const SubstanceCells &row = card.GridMA[entry];
        record.set(P::SubstanceNames[entry], row[0]);
        record.set(P::SubstanceQuantities[entry],
                   basic::bareNumberText(basic::parseNumber(row[1])));
        record.set(P::SubstanceUnits[entry], row[2]);
    }
    for (std::size_t entry = 0; entry < writtenRows(card.GridPhyto); ++entry)
        if (isWritten(card.GridPhyto, entry))
            writeUse(record, P::Uses[entry], card.GridPhyto[entry]);
    // Only content and count are stored; the total box is worked out again on loading.
    record.set(P::PackageContent,
               static_cast<float>(basic::parseNumber(card.TextPhytoNb[PhytoContentBox])));
    record.set(P::PackageCount, wholeCell(card.TextPhytoNb[PhytoCountBox]).value_or(0));
    record.set(P::FamilyLetter, familyLetter);
    return record;
}

} // namespace catalogues
