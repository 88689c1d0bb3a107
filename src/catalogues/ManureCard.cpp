/*
 * Copies an organic manure product between its fixed-width record and the text boxes of its card.
 * One table pairs record fields with boxes and drives both directions, so an entry added there is
 * loaded and saved alike. The contents, the analysis date, the composition grid, the spreading
 * periods and the saving of the stock need steps of their own around that table. Loading starts
 * from a fresh card and saving from a zeroed record, so neither carries over anything of an
 * earlier product.
 */
#include "catalogues/ManureCard.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/CardBoxes.h"
#include "catalogues/CardStock.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/SeedCard.h"

namespace catalogues {

namespace {

using M = ManureProductRecord;

// In file order, which the load follows: the unit box takes Unit, then
// UnitShort.
constexpr BoxedField ManureCardFields[] = {
    {M::ProductName, Box::TextEngr, 0},
    {M::Maker, Box::ComboEngr, 0},
    {M::SurfaceType, Box::ComboEngr, 1},
    {M::AuthorisationNumber, Box::TextEngrNb, 0},
    {M::AuthorisationType, Box::TextEngr, 1},
    {M::Ph, Box::TextCompo, 12},
    {M::DryMatter, Box::TextCompo, 13},
    {M::PeriodType, Box::ComboEngr, 3},
    {M::Acidification, Box::ComboEngr, 2},
    {M::Note[0], Box::TextEngr, 3},
    {M::Note[1], Box::TextEngr, 4},
    {M::Note[2], Box::TextEngr, 5},
    {M::Note[3], Box::TextEngr, 6},
    {M::Observation, Box::TextObs, 0},
    {M::Unit, Box::ComboEngr, 8},
    {M::NEquivalence[0], Box::TextEngrNb, 14},
    {M::NEquivalence[1], Box::TextEngrNb, 15},
    {M::NEquivalence[2], Box::TextEngrNb, 16},
    {M::NEquivalence[3], Box::TextEngrNb, 17},
    {M::NEquivalence[4], Box::TextEngrNb, 18},
    {M::NEquivalence[5], Box::TextEngrNb, 19},
    {M::SpareCoefficient[0], Box::TextEngrNb, 20},
    {M::SpareCoefficient[1], Box::TextEngrNb, 21},
    {M::NEquivalenceOther, Box::TextEngrNb, OtherEquivalenceBox},
    {M::QuantityPerAnimal, Box::TextEngrNb, 23},
    {M::LivestockUnitCoefficient, Box::TextEngrNb, 24},
    {M::UnitPrice, Box::TextEngrNb, 8},
    {M::UnitContent, Box::TextEngrNb, 10},
    {M::PackageCount, Box::TextEngrNb, 11},
    {M::TotalQuantity, Box::TextEngrNb, 12},
    {M::UnitShort, Box::ComboEngr, 8},
    {M::Laboratory, Box::ComboEngr, 10},
    {M::Invoice, Box::TextEngr, 2},
    {M::Prescriber, Box::ComboEngr, 11},
    {M::Stock, Box::TextEngrNb, ManureStockBox},
    {M::StoragePlace, Box::ComboEngr, 12},
    {M::StorageType, Box::TextStockage, 0},
    {M::StorageLocation, Box::TextStockage, 1},
    {M::SupplierObservation, Box::TextObs, 1},
    {M::Equipment, Box::ComboEngr, 13},
};

// Tells a field that was never assigned from one written as blanks: blanks give false. The load
// relies on that difference to decide whether a spreading line becomes a list entry.
bool isZeroBytes(QStringView field)
{
    for (QChar c : field)
        if (c != u'\0')
            return false;
    return true;
}

} // namespace

std::span<const BoxedField> manureBoxedFields()
{
    return ManureCardFields;
}

void ManureCard::clear()
{
    TextEngr.fill({});
    ComboEngr.fill({});
    TextEngrNb.fill({});
    TextCompo.fill({});
    TextStockage.fill({});
    TextObs.fill({});
    // Has to follow the fill of TextEngrNb, which would otherwise empty box 22 again.
    TextEngrNb[OtherEquivalenceBox] = QStringLiteral("0.25");
    MaskEdBoxDate = EmptyPurchaseDate.toString();
    ListEpand.clear();
    GridMA = {CompositionRow{}};
}

ManureCard manureCardFromRecord(const storage::Record &record)
{
    ManureCard card;
    // ComboEngr 8 is assigned twice here and the later entry wins, so a loaded card shows the
    // short unit, and a save then writes that same box to both unit fields.
    for (const BoxedField &boxed : ManureCardFields)
        boxOf(card, boxed.box, boxed.index) = record.trimmed(boxed.field);
    for (std::size_t element = 0; element < M::Content.size(); ++element)
        card.TextCompo[element] = record.trimmed(M::Content[element]);
    // Replaces the trimmed text that the table has just put in box 24 with the field as stored, so
    // it must stay after the loop.
    card.TextEngrNb[24] = record.get(M::LivestockUnitCoefficient);
    card.TextMAJ = record.get(M::UpdateDate);
    const QString analysed = record.trimmed(M::AnalysisDate);
    // A stored date counts only when its text parses to a number above zero; anything else shows
    // as the empty date.
    card.MaskEdBoxDate =
        basic::parseNumber(analysed) > 0 ? analysed : EmptyPurchaseDate.toString();
    card.GridMA = compositionFromRecord(record, M::CompositionElement, M::CompositionPercent,
                                        FirstCompositionRow::LineOne);
    // Reads five of the seven lines. A line of zero bytes is skipped and later ones move up in the
    // list, while a line of blanks adds an empty entry and so keeps its place.
    for (std::size_t line = 0; line < 5; ++line) {
        const QString row = record.get(M::SpreadingPeriods[line]);
        if (!isZeroBytes(row))
            card.ListEpand.append(basic::trimSpaces(row));
    }
    return card;
}

storage::Record manureRecordFromCard(const ManureCard &card, int number, QStringView workingDate,
                                     QStringView speciesLetter)
{
    storage::Record record(M::SlotLength);
    record.set(M::RecordNumberText, QStringLiteral(" %1").arg(number));
    record.set(M::UpdateDate, workingDate);
    for (const BoxedField &boxed : ManureCardFields)
        if (boxed.field.offset != M::Stock.offset) // the stock moves as every stock does
            record.set(boxed.field, boxOf(card, boxed.box, boxed.index));
    moveStock(record, M::Stock, {card.TextEngrNb[ManureStockBox]});
    for (std::size_t element = 0; element < M::Content.size(); ++element)
        record.set(M::Content[element], card.TextCompo[element]);
    record.set(M::AnalysisDate, card.MaskEdBoxDate);
    // The lines without a row stay zero bytes.
    writeComposition(record, card.GridMA, M::CompositionElement, M::CompositionPercent);
    for (std::size_t line = 0; line < M::SpreadingPeriods.size(); ++line)
        record.set(M::SpreadingPeriods[line], line < 5 ? card.ListEpand.value(qsizetype(line))
                                                       : QString());
    // The record starts as zero bytes, so these fields need their blanks written explicitly.
    for (storage::TextField reserved :
         {M::ReservedText1, M::ReservedText2, M::ReservedText3, M::ReservedText4})
        record.fill(reserved, ' ');
    record.set(M::SpeciesLetter, speciesLetter);
    return record;
}

} // namespace catalogues
