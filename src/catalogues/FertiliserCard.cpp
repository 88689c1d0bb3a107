/*
 * Moves a fertiliser product between its fixed-width record and the boxes of its card, and edits
 * the composition grid. One table pairs fields with boxes and drives both directions, while dates,
 * contents, composition, spreading periods and stock are handled apart. The grid functions keep at
 * least one row, blank if need be, and the adding, reading and writing code all allow for that
 * blank first row.
 */
#include "catalogues/FertiliserCard.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/CardBoxes.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/FieldContent.h"

namespace catalogues {

namespace {

using F = FertiliserProductRecord;

// A pair added here is both read and saved without further code, except for the stock, which is
// only read through this table.
constexpr BoxedField FertiliserCardFields[] = {
    {F::TradeName, Box::TextEngr, 0},
    {F::Maker, Box::ComboEngr, 0},
    {F::Formulation, Box::ComboEngr, 1},
    {F::AuthorisationNo, Box::TextEngrNb, AuthorisationNoBox},
    {F::AuthorisationType, Box::TextEngr, 1},
    {F::PeriodType, Box::ComboEngr, 3},
    {F::Acidification, Box::ComboEngr, 2},
    {F::Notes[0], Box::TextEngr, 3},
    {F::Notes[1], Box::TextEngr, 4},
    {F::Notes[2], Box::TextEngr, 5},
    {F::Notes[3], Box::TextEngr, 6},
    {F::Observation, Box::TextObs, 0},
    {F::UnitPrice, Box::TextEngrNb, FertiliserUnitPriceBox},
    {F::UnitContent, Box::TextEngrNb, FertiliserContentBox},
    {F::PackageCount, Box::TextEngrNb, FertiliserCountBox},
    {F::TotalQuantity, Box::TextEngrNb, FertiliserTotalBox},
    {F::Unit, Box::ComboEngr, 8},
    {F::Supplier, Box::ComboEngr, 10},
    {F::Invoice, Box::TextEngr, 2},
    {F::Prescriber, Box::ComboEngr, 11},
    {F::Stock, Box::TextEngrNb, FertiliserStockBox},
    {F::StoragePlace, Box::ComboEngr, 12},
    {F::StorageType, Box::TextStockage, 0},
    {F::StorageLocation, Box::TextStockage, 1},
    {F::PurchaseObservation, Box::TextObs, 1},
    {F::Equipment, Box::ComboEngr, 13},
};

} // namespace

std::span<const BoxedField> fertiliserBoxedFields()
{
    return FertiliserCardFields;
}

// Only the element is required; the percentage is taken unchecked.
bool addCompositionRow(CompositionRows &rows, const QString &element, const QString &percent)
{
    if (basic::trimSpaces(element).isEmpty())
        return false;
    // A blank first row is a placeholder and is overwritten: adding to {blank} gives one row,
    // adding again gives two. The empty() test must come first, as front() needs a row.
    if (rows.empty() || !rows.front().element.isEmpty())
        rows.push_back({element, percent});
    else
        rows.front() = {element, percent};
    return true;
}

// Rows count from 1, and a number outside the grid changes nothing.
void removeCompositionRow(CompositionRows &rows, int row)
{
    if (row < 1 || row > static_cast<int>(rows.size()))
        return;
    // The first row is blanked instead of erased, so the grid never runs empty; the rows below
    // stay put and the next addition fills the gap.
    if (row == 1)
        rows.front() = {};
    else
        rows.erase(rows.begin() + (row - 1));
}

// Blank lines are dropped and later ones move up. With lines "", "K", LineOne yields a blank row
// and K, FirstNamedLine only K. The percents must be at least as many as the elements.
CompositionRows compositionFromRecord(const storage::Record &record,
                                      std::span<const storage::TextField> elements,
                                      std::span<const storage::TextField> percents,
                                      FirstCompositionRow first)
{
    CompositionRows rows;
    for (std::size_t line = 0; line < elements.size(); ++line) {
        const QString element = record.get(elements[line]);
        if (holdsText(element))
            rows.push_back({element, record.get(percents[line])});
        else if (line == 0 && first == FirstCompositionRow::LineOne)
            rows.push_back({});
    }
    if (rows.empty())
        rows.push_back({});
    return rows;
}

void writeComposition(storage::Record &record, const CompositionRows &rows,
                      std::span<const storage::TextField> elements,
                      std::span<const storage::TextField> percents)
{
    // Rows beyond the record's lines are not stored, and lines beyond the rows keep what the
    // record already held.
    for (std::size_t line = 0; line < elements.size() && line < rows.size(); ++line) {
        const CompositionRow &row = rows[line];
        // Skipping leaves line one's bytes untouched; the next row still goes to line two.
        if (line == 0 && row.element.isEmpty())
            continue;
        record.set(elements[line], row.element);
        record.set(percents[line], basic::bareNumberText(basic::parseNumber(row.percent)));
    }
}

// TextMAJ and ListEpand are left as they are.
void FertiliserCard::emptyBoxes()
{
    TextEngr.fill({});
    ComboEngr.fill({});
    TextEngrNb.fill({});
    TextCompo.fill({});
    TextStockage.fill({});
    TextObs.fill({});
    MaskEdBoxDate.clear();
    GridMA = {CompositionRow{}};
}

FertiliserCard fertiliserCardFromRecord(const storage::Record &record)
{
    FertiliserCard card;
    for (const BoxedField &boxed : FertiliserCardFields)
        boxOf(card, boxed.box, boxed.index) = record.trimmed(boxed.field);
    for (std::size_t element = 0; element < F::Content.size(); ++element)
        card.TextCompo[element] = record.trimmed(F::Content[element]);
    card.MaskEdBoxDate = record.trimmed(F::PurchaseDate);
    card.TextMAJ = record.get(F::UpdateDate);
    card.GridMA = compositionFromRecord(record, F::CompositionElements, F::CompositionPercents,
                                        FirstCompositionRow::FirstNamedLine);
    // Blank periods are added too, so that a list position remains the record's row number.
    for (storage::TextField row : F::SpreadingPeriods)
        card.ListEpand.append(record.get(row));
    return card;
}

storage::Record fertiliserRecordFromCard(const FertiliserCard &card, int number,
                                         QStringView workingDate, const StockMove &stock)
{
    // Zero bytes throughout: the reserved equipment and integers.
    storage::Record record(F::SlotLength);
    // Both fills must come before the fields are set, or they would blank them; the bytes between
    // the two ranges stay zero.
    record.fill({0, F::ReservedEquipment[0].offset}, ' ');
    record.fill({F::ReservedText1.offset, F::Length - F::ReservedText1.offset}, ' ');
    record.set(F::ProductNoText, QStringLiteral(" %1").arg(number));
    record.set(F::UpdateDate, workingDate);
    for (const BoxedField &boxed : FertiliserCardFields)
        if (boxed.field.offset != F::Stock.offset) // the stock moves as every stock does
            record.set(boxed.field, boxOf(card, boxed.box, boxed.index));
    for (std::size_t element = 0; element < F::Content.size(); ++element)
        record.set(F::Content[element], card.TextCompo[element]);
    record.set(F::PurchaseDate, card.MaskEdBoxDate);
    // Writes the stock from the given move, not from the card's stock box.
    moveStock(record, F::Stock, stock);
    writeComposition(record, card.GridMA, F::CompositionElements, F::CompositionPercents);
    // Runs over all the record's rows: those past the end of the list are set empty, and list
    // entries past the last row are not saved.
    for (std::size_t row = 0; row < F::SpreadingPeriods.size(); ++row)
        record.set(F::SpreadingPeriods[row],
                   row < static_cast<std::size_t>(card.ListEpand.size())
                       ? card.ListEpand[static_cast<qsizetype>(row)]
                       : QString());
    record.set(F::FamilyLetter, u"E");
    return record;
}

} // namespace catalogues
