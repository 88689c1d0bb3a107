/*
 * Turns a seed card, held as arrays of text boxes, into a fixed-length record and back. A table
 * pairs boxes with record fields, and loading, saving, box lookup and the length check all walk
 * it. The needs and export boxes 14 to 47 have a computed mapping instead and are stored as "0.00"
 * text. Stock is the exception on saving: it is written through a StockMove rather than straight
 * from its box. The remaining functions work out the total quantity and the default buried
 * exports.
 */
#include "catalogues/SeedCard.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/SeedRecord.h"
#include "storage/DeletionMark.h"
#include "storage/StoredText.h"

namespace catalogues {

namespace {

using S = SeedRecord;

// A record field and the box that shows and fills it.
struct SeedBoxedField {
    storage::TextField field;
    SeedBox box;
    int index;
};

// The purchase date, the update date and the hidden crop boxes have no row here because they lie
// outside the box arrays; seedCardFromRecord and seedRecordFromCard handle them one by one. Each
// index must stay below the size of its array, since boxOf uses it unchecked.
constexpr SeedBoxedField SeedCardFields[] = {
    {S::Family, SeedBox::TextSem, 0},
    {S::Crop, SeedBox::TextSem, 1},
    {S::Variety, SeedBox::TextSem, 2},
    {S::GnisCode, SeedBox::TextSemNb, 0},
    {S::Breeder, SeedBox::ComboSem, 0},
    {S::QuantityPerHa, SeedBox::TextSemNb, 1},
    {S::DensityPerM2, SeedBox::TextSemNb, 3},
    {S::DensityPerMetre, SeedBox::TextSemNb, 2},
    {S::DensityPerHa, SeedBox::TextSemNb, 4},
    {S::Selection, SeedBox::ComboSem, 1},
    {S::Notes[0], SeedBox::TextSem, 3},
    {S::Notes[1], SeedBox::TextSem, 4},
    {S::Notes[2], SeedBox::TextSem, 5},
    {S::Notes[3], SeedBox::TextSem, 6},
    {S::Observation, SeedBox::TextObs, 0},
    {S::UnitPrice, SeedBox::TextSemNb, UnitPriceBox},
    {S::UnitContent, SeedBox::TextSemNb, UnitContentBox},
    {S::PackageCount, SeedBox::TextSemNb, PackageCountBox},
    {S::TotalQuantity, SeedBox::TextSemNb, TotalQuantityBox},
    {S::Unit, SeedBox::ComboSem, 2},
    {S::Supplier, SeedBox::ComboSem, 3},
    {S::Invoice, SeedBox::TextSem, 7},
    {S::Prescriber, SeedBox::ComboSem, 4},
    {S::Stock, SeedBox::TextSemNb, StockBox},
    {S::StoragePlace, SeedBox::ComboSem, 5},
    {S::StorageType, SeedBox::TextStockage, 0},
    {S::StorageLocation, SeedBox::TextStockage, 1},
    {S::PurchaseObservation, SeedBox::TextObs, 1},
    {S::Equipment, SeedBox::ComboSem, 6},
    {S::NeedsObservation, SeedBox::TextObs, 2},
};

// The box of a card, writable or not as the card is.
template <typename Card>
auto &boxOf(Card &card, SeedBox box, int index)
{
    const auto at = static_cast<std::size_t>(index);
    switch (box) {
    case SeedBox::TextSem:
        return card.TextSem[at];
    case SeedBox::ComboSem:
        return card.ComboSem[at];
    case SeedBox::TextStockage:
        return card.TextStockage[at];
    case SeedBox::TextSemNb:
        break;
    case SeedBox::TextObs:
        return card.TextObs[at];
    }
    return card.TextSemNb[at];
}

// The needs frame's boxes and their fields: the screen shows sulphur (box
// 18) above magnesia (box 19), the record keeps magnesia first.
storage::TextField needsField(int box)
{
    if (box < 26) {
        // Box 18 gives place 4 here, which maps to CropNeeds[5], sulphur; box 19 maps to
        // CropNeeds[4], magnesia. Loading and saving both go through this table, so the swap
        // undoes itself.
        static constexpr int NeedsPlace[12] = {0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11};
        return S::CropNeeds[static_cast<std::size_t>(NeedsPlace[box - FirstNeedsBox])];
    }
    if (box < 30)
        return S::BuriedResidueExports[static_cast<std::size_t>(box - 26)];
    return S::CatchCropExports[static_cast<std::size_t>(box - 30)];
}

} // namespace

QString needsText(QStringView box)
{
    return basic::formatNumber(basic::parseNumber(box), u"0.00");
}

std::optional<storage::TextField> seedField(SeedBox box, int index)
{
    // The needs range is handled first because its boxes have no row in SeedCardFields and would
    // otherwise come back as not stored.
    if (box == SeedBox::TextSemNb && index >= FirstNeedsBox && index <= LastNeedsBox)
        return needsField(index);
    for (const SeedBoxedField &boxed : SeedCardFields)
        if (boxed.box == box && boxed.index == index)
            return boxed.field;
    return std::nullopt;
}

std::optional<QString> unfitSeedValue(const SeedCard &card, const QString &stock)
{
    // The stock to store goes in first, ahead of the typed boxes. The loop adds the stock box as
    // typed too, so both texts have to fit.
    std::vector<storage::FieldText> stored{{stock, S::Stock}};
    for (const SeedBoxedField &boxed : SeedCardFields)
        if (boxed.box == SeedBox::TextSemNb)
            stored.push_back({boxOf(card, boxed.box, boxed.index), boxed.field});
    return storage::firstUnfitText(stored);
}

QString SeedCard::key() const
{
    return basic::trimSpaces(TextSem[0]) + u' ' + basic::trimSpaces(TextSem[1]);
}

void SeedCard::emptyBoxes()
{
    TextSem.fill({});
    ComboSem.fill({});
    TextStockage.fill({});
    TextSemNb.fill({});
    TextObs.fill({});
}

SeedCard seedCardFromRecord(const storage::Record &record)
{
    SeedCard card;
    for (const SeedBoxedField &boxed : SeedCardFields)
        boxOf(card, boxed.box, boxed.index) = basic::trimSpaces(record.get(boxed.field));
    for (int box = FirstNeedsBox; box <= LastNeedsBox; ++box)
        card.TextSemNb[static_cast<std::size_t>(box)] = basic::trimSpaces(record.get(needsField(box)));
    card.MaskEdBoxDate = basic::trimSpaces(record.get(S::PurchaseDate));
    card.TextMAJ = basic::trimSpaces(record.get(S::UpdateDate));
    // Unlike the boxes, the crop code and colour are taken over untrimmed.
    card.CodeCult = record.get(S::CropCode);
    card.CoulCult = record.get(S::CropColour);
    return card;
}

storage::Record seedRecordFromCard(const SeedCard &card, QStringView workingDate,
                                   const StockMove &stock)
{
    // Zero bytes throughout: the integers and the further equipment.
    storage::Record record(S::SlotLength);
    record.set(S::UpdateDate, workingDate);
    // Stock is told apart by its offset, which no other field of the table shares.
    for (const SeedBoxedField &boxed : SeedCardFields)
        if (boxed.field.offset != S::Stock.offset) // the stock moves as every stock does
            record.set(boxed.field, boxOf(card, boxed.box, boxed.index));
    moveStock(record, S::Stock, stock);
    record.set(S::CropColour, card.CoulCult);
    record.set(S::CropCode, card.CodeCult);
    record.set(S::PurchaseDate, card.MaskEdBoxDate);
    for (int box = FirstNeedsBox; box <= LastNeedsBox; ++box)
        record.set(needsField(box), needsText(card.TextSemNb[static_cast<std::size_t>(box)]));
    for (storage::TextField spare : {S::Spare1, S::Spare2, S::Spare3, S::Spare4})
        record.fill(spare, ' ');
    record.set(S::KindLetter, u"S");
    return record;
}

storage::Record deletedSeedRecord()
{
    storage::Record record(S::SlotLength);
    // Family carries the mark because loadList tests that field to skip the slot.
    record.set(S::Family, storage::DeletionMark);
    return record;
}

std::optional<QString> totalQuantityAfterChange(int index, QStringView content, QStringView count)
{
    const double perPackage = basic::parseNumber(content);
    const double packages = basic::parseNumber(count);
    // A changed content recalculates whatever the count, so a count of 0 gives a total of zero; a
    // changed count needs both numbers above zero, otherwise the total keeps its text. Content 25
    // and count 4 give 100 with two decimals.
    if (index == UnitContentBox || (index == PackageCountBox && perPackage > 0 && packages > 0))
        return basic::formatNumber(perPackage * packages, u"#######0.00");
    return std::nullopt;
}

void fillBuriedExports(std::array<QString, 48> &numbers)
{
    // One export that reads other than 0 stops the whole copy, so typed figures are not mixed with
    // copied ones. Box 29, CaO, is neither tested nor filled.
    for (int box : {26, 27, 28})
        if (basic::parseNumber(numbers[static_cast<std::size_t>(box)]) != 0)
            return;
    for (int need : {0, 1, 2})
        numbers[static_cast<std::size_t>(26 + need)] = numbers[static_cast<std::size_t>(14 + need)];
}

} // namespace catalogues
