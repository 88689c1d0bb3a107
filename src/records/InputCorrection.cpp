#include "records/InputCorrection.h"

#include "app/DateEntry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "records/JournalEntry.h"
#include "basic/Trim.h"
#include "records/InterventionEntry.h"
#include "records/OperationWrite.h"
#include "records/ProductEquipment.h"
#include "storage/Save.h"

namespace records {

namespace {

ProductEquipmentBoxes equipmentBoxes(InputForm &f)
{
    auto &n = f.numbers;
    return {f.equipment, n[box::UnitCost], n[box::CostPerHa], n[box::Cost], f.times, f.productCosts, f.globals};
}

} // namespace

void refreshProductTotals(InputForm &f)
{
    const auto &n = f.numbers;
    productAndGlobalCosts(equipmentBoxes(f), f.unitPrice, n[box::QuantityPerHa], n[box::Quantity]);
}

void quantityBoxLeft(InputForm &f, int index, const LoadedValues &values,
                     const std::optional<catalogues::StockCard> &card, TotalTime &last,
                     const QuantityPictures &pictures)
{
    auto &n = f.numbers;
    const bool quantityBox = index == box::QuantityPerHa || index == box::Quantity;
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
        n[box::QuantityPerHa] = basic::formatNumber(boxValue(n[box::Quantity]) / s, pictures.quantity);
    }
    // The stock shown follows the quantity, whichever box moved it.
    const double quantity = boxValue(n[box::Quantity]);
    f.stock = card && values.stock
                  ? stockAfterCorrection(*card, *values.stock, values.recordedQuantity - quantity)
                  : catalogues::stockText(values.stockBefore - quantity, pictures.stock);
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

void showWorkBlock(InputForm &f, const storage::Record &r, const WorkBlock &work, QStringView minutesPicture)
{
    f.numbers[box::Surface] = r.trimmed(work.Surface);
    const storage::Int16Field times[] = {work.HoursPerHa, work.MinutesPerHa, work.TotalHours, work.TotalMinutes};
    for (int k = 0; k < 4; ++k)
        f.times[k] = basic::formatNumber(r.get(times[k]), k % 2 == 0 ? u"0" : minutesPicture);
    f.numbers[box::UnitCost] = r.trimmed(work.HourlyCost);
    f.numbers[box::CostPerHa] = r.trimmed(work.CostPerHa);
    f.numbers[box::Cost] = r.trimmed(work.Cost);
    f.hour = r.trimmed(work.Hour);
    const storage::TextField conditions[] = {work.CropStage,   work.SoilState,  work.Weather,
                                             work.Temperature, work.Hygrometry, work.Wind};
    for (int i = work.hasCropStage() ? 0 : 1; i < 6; ++i)
        f.conditions[i] = r.trimmed(conditions[i]);
    f.observation = r.trimmed(work.Observation);
}

LoadedOperation loadedOperation(const OpenedOperation &opened, const OperationHead &head,
                                const PeopleFields &people, const WorkBlock &work, QStringView minutesPicture)
{
    const storage::Record &r = opened.record;
    LoadedOperation loaded;
    InputForm &f = loaded.form;
    f.frameCaption = r.trimmed(head.ParcelKey) + QStringLiteral("  ") + r.trimmed(head.ParcelName);
    f.campaign = basic::bareNumberText(r.get(head.Campaign));
    f.date = r.get(head.Date);
    f.equipment = r.trimmed(people.equipment);
    f.operatorName = r.trimmed(people.operatorName);
    f.prescriber = r.trimmed(people.prescriber);
    showWorkBlock(f, r, work, minutesPicture);
    loaded.values.recordNo = opened.recordNo;
    loaded.values.recordedCampaign = r.get(head.Campaign);
    return loaded;
}

void loadStock(LoadedOperation &loaded, const std::optional<catalogues::StockCard> &card)
{
    LoadedValues &v = loaded.values;
    v.recordedQuantity = boxValue(loaded.form.numbers[box::Quantity]);
    // The product's stock now, not the one the operation left.
    v.stock = card ? currentStock(*card, v.productNo) : std::nullopt;
    loaded.form.stock = v.stock.value_or(QString());
    v.stockBefore = boxValue(loaded.form.stock) + v.recordedQuantity;
}

void storeEntry(storage::Record &e, qint16 campaign, const InputForm &f)
{
    storeJournalWork(e, {campaign, f.date, f.equipment, f.operatorName, f.prescriber, f.numbers[box::Surface]});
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

CorrectionResult checkInputForm(const CorrectedFile &file, int journalNo, const InputForm &f)
{
    using Outcome = CorrectionOutcome;
    if (!openOperation(file, journalNo))
        return {Outcome::Gone};
    if (app::checkDateText(f.date) != app::DateEntry::Valid)
        return {Outcome::MissingDate};
    if (basic::trimSpaces(f.names[0]).isEmpty() || !(boxValue(f.numbers[box::Surface]) > 0))
        return {Outcome::IncompleteData};
    if (const int tooBig = timeBoxTooBig(f.times); tooBig >= 0)
        return {Outcome::TooBig, tooBig};
    return {};
}

std::optional<StockUpdate> correctedStock(const std::optional<catalogues::StockCard> &card, const LoadedValues &values,
                                          double correctedQuantity)
{
    if (!card)
        return std::nullopt;
    return stockUpdate(*card, values.productNo, values.recordedQuantity - correctedQuantity);
}

} // namespace records

namespace records {

CorrectionOutcome writeWithStock(const CorrectedFile &file, const OpenedOperation &opened,
                                 const std::optional<catalogues::StockCard> &card, const std::optional<StockUpdate> &stock)
{
    const bool saved = storage::save([&] {
        return (!stock || writeStock(*card, *stock)) && writeCorrectedLine(file, opened) == CorrectionOutcome::Done;
    });
    return saved ? CorrectionOutcome::Done : CorrectionOutcome::WriteFailed;
}

CorrectionOutcome deleteWithStock(const CorrectedFile &file, int journalNo, const std::optional<catalogues::StockCard> &card,
                                  const LoadedValues &values)
{
    CorrectionOutcome outcome = CorrectionOutcome::Done;
    const bool saved = storage::save([&] {
        outcome = deleteCorrectedLine(file, journalNo, EntryDeletion::Emptied);
        if (outcome != CorrectionOutcome::Done)
            return false;
        const std::optional<StockUpdate> stock = correctedStock(card, values, 0);
        return !stock || writeStock(*card, *stock);
    });
    if (outcome != CorrectionOutcome::Done)
        return outcome;
    return saved ? CorrectionOutcome::Done : CorrectionOutcome::WriteFailed;
}

} // namespace records
