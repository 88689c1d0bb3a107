/*
 * Runs the loading, recomputing, modifying and deleting that recorded inputs share, with the
 * differences supplied by the function pointers of InputKind. loadInput turns a record into an
 * InputForm plus the LoadedValues that later steps measure against, and the box handlers work on
 * that form and the remembered total time. modifyInput and deleteInput open the operation again by
 * its journal number and group their writes in one storage::save. The stock moves by the
 * difference from recordedQuantity, so the values of the last loading must come back unchanged.
 */
#include "records/InputCorrection.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "records/JournalEntry.h"
#include "records/InterventionEntry.h"
#include "records/OperationWrite.h"
#include "records/ProductEquipment.h"
#include "storage/Save.h"

namespace records {

namespace {

using J = JournalEntry;

void showWorkBlock(InputForm &f, const storage::Record &r, const WorkBlock &work, QStringView minutesPicture)
{
    f.numbers[box::Surface] = r.trimmed(work.Surface);
    const storage::Int16Field times[] = {work.HoursPerHa, work.MinutesPerHa, work.TotalHours, work.TotalMinutes};
    // Even indexes are hours and take a plain picture; odd ones are minutes, whose picture the
    // kind chooses.
    for (int k = 0; k < 4; ++k)
        f.times[k] = basic::formatNumber(r.get(times[k]), k % 2 == 0 ? u"0" : minutesPicture);
    f.numbers[box::UnitCost] = r.trimmed(work.HourlyCost);
    f.numbers[box::CostPerHa] = r.trimmed(work.CostPerHa);
    f.numbers[box::Cost] = r.trimmed(work.Cost);
    f.hour = r.trimmed(work.Hour);
    const storage::TextField conditions[] = {work.CropStage,   work.SoilState,  work.Weather,
                                             work.Temperature, work.Hygrometry, work.Wind};
    // A record without a crop stage starts at 1: conditions[0] then keeps what the form held, and
    // the other five keep their usual indexes.
    for (int i = work.hasCropStage() ? 0 : 1; i < 6; ++i)
        f.conditions[i] = r.trimmed(conditions[i]);
    f.observation = r.trimmed(work.Observation);
}

void showProductLine(InputForm &f, const storage::Record &r, const ProductFields &fields)
{
    f.unitPrice = r.trimmed(fields.unitPrice);
    f.numbers[box::QuantityPerHa] = r.trimmed(fields.quantityPerHa);
    f.numbers[box::Quantity] = r.trimmed(fields.quantity);
    for (int i = 0; i < 2; ++i) {
        f.productCosts[i] = r.trimmed(fields.productCosts[i]);
        f.globals[i] = r.trimmed(fields.globals[i]);
    }
}

// The stock card's update, from the stock the file holds now: less the
// corrected total less the recorded one (a deletion corrects to 0). Read at
// the write, so that a stock changed elsewhere meanwhile is kept.
std::optional<StockUpdate> correctedStock(const std::optional<catalogues::StockCard> &card, const LoadedValues &values,
                                          double correctedQuantity)
{
    if (!card)
        return std::nullopt;
    // The last argument is what goes back to the stock: 10 recorded and 15 corrected give -5,
    // while 10 corrected to 0 gives +10.
    return stockUpdate(*card, values.productNo, values.recordedQuantity - correctedQuantity);
}

// A product without a card, or past its file's end, has no stock to write.
bool writeCardStock(const std::optional<catalogues::StockCard> &card, const std::optional<StockUpdate> &stock)
{
    // Nothing to write counts as success, so the chain of writes in the save goes on.
    return !stock || writeStock(*card, *stock);
}

} // namespace

void refreshProductTotals(InputForm &f)
{
    const auto &n = f.numbers;
    productAndGlobalCosts(equipmentBoxes(f), f.unitPrice, n[box::QuantityPerHa], n[box::Quantity]);
}

// Works in a fixed order: the picture, then the dependent quantity, then the stock, then the
// costs, each step reading the texts the ones before it left in the form.
void quantityBoxLeft(InputForm &f, int index, const LoadedValues &values,
                     const std::optional<catalogues::StockCard> &card, TotalTime &last,
                     const QuantityPictures &pictures)
{
    auto &n = f.numbers;
    const bool quantityBox = index == box::QuantityPerHa || index == box::Quantity;
    // Formatted before it is read again below, so the computations use the rounded figure the box
    // shows.
    n[index] = basic::formatNumber(boxValue(n[index]), quantityBox ? pictures.quantity : u"0.00");
    if (index < box::Surface || index > box::Quantity)
        return;
    const double s = boxValue(n[box::Surface]);
    const double dose = boxValue(n[box::QuantityPerHa]);
    if (index == box::Surface) {
        equipmentOnSurface(equipmentBoxes(f), last, s);
        n[box::Quantity] = basic::formatNumber(s * dose, pictures.quantity);
    } else if (index == box::QuantityPerHa) {
        n[box::Quantity] = basic::formatNumber(s * dose, pictures.quantity);
    } else if (s != 0) {
        // A total of 12.5 on a surface of 5 gives 2.5 per hectare; with a surface of 0 nothing is
        // divided and the dose stays as it was.
        n[box::QuantityPerHa] = basic::formatNumber(boxValue(n[box::Quantity]) / s, pictures.quantity);
    }
    // The stock shown follows the quantity, whichever box moved it.
    const double quantity = boxValue(n[box::Quantity]);
    f.stock = card && values.stock
                  ? stockAfterCorrection(*card, *values.stock, values.recordedQuantity - quantity)
                  : catalogues::stockText(values.stockBefore - quantity, pictures.stock);
    // Comes last because it takes the equipment boxes and both quantities, which the steps above
    // may have changed.
    refreshProductTotals(f);
}

bool inputTimeBoxLeft(InputForm &f, int k, TotalTime &last)
{
    return equipmentTimeLeft(equipmentBoxes(f), last, k, boxValue(f.numbers[box::Surface]));
}

void dropInputEquipment(InputForm &f)
{
    dropEquipment(equipmentBoxes(f));
}

void nameEntry(storage::Record &e, QStringView kindWord, const QString &type, const QString &title)
{
    e.set(J::Kind, kindWord);
    e.set(J::Type, type);
    e.set(J::Title, title);
    J::Reserved.clear(e);
}

std::optional<LoadedOperation> loadInput(const InputKind &kind, int journalNo)
{
    const CorrectedFile &file = kind.file();
    const std::optional<OpenedOperation> opened = openOperation(file, journalNo);
    if (!opened)
        return std::nullopt;
    const storage::Record &r = opened->record;
    const OperationHead &head = file.head;
    const PeopleFields &people = kind.fields.people;
    LoadedOperation loaded;
    InputForm &f = loaded.form;
    LoadedValues &v = loaded.values;
    f.frameCaption = r.trimmed(head.ParcelKey) + QStringLiteral("  ") + r.trimmed(head.ParcelName);
    f.campaign = basic::bareNumberText(r.get(head.Campaign));
    f.date = r.get(head.Date);
    f.equipment = r.trimmed(people.equipment);
    f.operatorName = r.trimmed(people.operatorName);
    f.prescriber = r.trimmed(people.prescriber);
    showWorkBlock(f, r, kind.fields.work, kind.minutesPicture);
    v.recordNo = opened->recordNo;
    v.recordedCampaign = r.get(head.Campaign);
    v.productNo = r.get(kind.productNo);
    // Has to run before stockCard below: v.family is empty until this call, the one place in this
    // function that can fill it.
    kind.show(r, loaded);
    showProductLine(f, r, kind.fields.product);
    // Read back from the box showProductLine has just filled, so that call must stay above.
    v.recordedQuantity = boxValue(f.numbers[box::Quantity]);
    // The product's stock now, not the one the operation left.
    const std::optional<catalogues::StockCard> card = kind.stockCard(v.family);
    // None stands for a missing card; quantityBoxLeft chooses its way of computing the stock by
    // it, while the box itself just shows an empty text.
    v.stock = card ? currentStock(*card, v.productNo) : std::nullopt;
    f.stock = v.stock.value_or(QString());
    // The stock as if the operation had not taken its quantity: 40 now and 10 recorded give 50,
    // from which a corrected total of 15 leaves 35.
    v.stockBefore = boxValue(f.stock) + v.recordedQuantity;
    return loaded;
}

CorrectionResult checkInputForm(const CorrectedFile &file, int journalNo, const InputForm &f)
{
    return checkCorrection(file, journalNo, {f.date, f.names[0], boxValue(f.numbers[box::Surface]), f.times});
}

CorrectionResult modifyInput(const InputKind &kind, int journalNo, const InputForm &f, const LoadedValues &values,
                             const std::function<bool(const OpenedOperation &, qint16 campaign)> &alsoWrite)
{
    const CorrectedFile &file = kind.file();
    if (const CorrectionResult checked = checkInputForm(file, journalNo, f);
        checked.outcome != CorrectionOutcome::Done)
        return checked;
    // Dereferenced without a test of its own: the check above has already refused an operation
    // that is gone.
    std::optional<OpenedOperation> opened = openOperation(file, journalNo);
    // A copy taken before any change, as the comparison below needs the bytes the files held.
    const OpenedOperation stored = *opened;
    const qint16 campaign = correctedCampaign(f.campaign, opened->record.get(file.head.Campaign));
    const double quantity = boxValue(f.numbers[box::Quantity]);
    const std::optional<catalogues::StockCard> card = kind.stockCard(values.family);
    const std::optional<StockUpdate> stock = correctedStock(card, values, quantity);
    const QString stockText =
        stock ? stock->stock : catalogues::stockText(values.stockBefore - quantity, kind.fields.pictures.stock);
    kind.store(opened->record, campaign, f, stockText);
    storeJournalWork(opened->entry,
                     {campaign, f.date, f.equipment, f.operatorName, f.prescriber, f.numbers[box::Surface]});
    kind.storeEntry(opened->entry, f, values);
    // The record and its entry as the files hold them: the farmer changed
    // nothing they store, so nothing is written, neither the mark of a
    // corrected entry nor what moves by the record's change (the stock, an
    // application's totals and register line).
    if (opened->record.bytes() == stored.record.bytes() && opened->entry.bytes() == stored.entry.bytes())
        return {};
    // Must stay after the comparison: a mark set earlier would itself make the entry differ, and
    // an unchanged operation would be rewritten.
    if (kind.markEntry)
        kind.markEntry(opened->entry);

    // The chain stops at the first write that fails and hands false to storage::save; alsoWrite,
    // empty by default, runs last and gets the corrected record.
    const bool saved = storage::save([&] {
        return writeCardStock(card, stock) && writeCorrectedLine(file, *opened) == CorrectionOutcome::Done
               && (!alsoWrite || alsoWrite(*opened, campaign));
    });
    return {saved ? CorrectionOutcome::Done : CorrectionOutcome::WriteFailed};
}

CorrectionOutcome deleteInput(const InputKind &kind, int journalNo, const LoadedValues &values,
                              const std::function<bool(const OpenedOperation &)> &alsoWrite)
{
    const CorrectedFile &file = kind.file();
    // Opened before the deletion, so alsoWrite still gets the recorded figures once the line in
    // the file has been emptied.
    const std::optional<OpenedOperation> opened = openOperation(file, journalNo);
    if (!opened)
        return CorrectionOutcome::Gone;
    const std::optional<catalogues::StockCard> card = kind.stockCard(values.family);
    const bool saved = storage::save([&] {
        // Correcting to 0 gives back values.recordedQuantity, the figure of the loading, whatever
        // the boxes hold by now.
        return deleteCorrectedLine(file, journalNo, EntryDeletion::Emptied) == CorrectionOutcome::Done
               && writeCardStock(card, correctedStock(card, values, 0)) && (!alsoWrite || alsoWrite(*opened));
    });
    return saved ? CorrectionOutcome::Done : CorrectionOutcome::WriteFailed;
}

} // namespace records
