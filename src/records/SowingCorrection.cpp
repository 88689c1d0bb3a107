#include "records/SowingCorrection.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "records/InterventionEntry.h"
#include "records/SowingEntry.h"
#include "records/JournalEntry.h"
#include "records/OperationFiles.h"
#include "records/SowingRecord.h"
#include "storage/RecordFile.h"

namespace records {

namespace {

using R = SowingRecord;
using J = JournalEntry;

constexpr ProductFields SeedLine{R::UnitPrice, R::QuantityPerHa, R::Quantity, {R::SeedCostPerHa, R::SeedCost},
                                 {R::GlobalCostPerHa, R::GlobalCost}, R::Stock};

bool deleteSowingRecord(QStringView recordFile, int slot)
{
    return storage::RecordFile(recordFile, R::SlotLength)
        .write(slot, deletedOperationRecord(R::SlotLength, {R::Head.Date, R::Family, R::Crop}));
}

} // namespace

const CorrectedFile &sowingCorrectedFile()
{
    static const CorrectedFile file{*operationKind(kind::Sowing), R::Head, R::SlotLength, deleteSowingRecord};
    return file;
}

std::optional<LoadedOperation> loadSowing(int journalNo)
{
    const std::optional<OpenedOperation> opened = openOperation(sowingCorrectedFile(), journalNo);
    if (!opened)
        return std::nullopt;
    const storage::Record &r = opened->record;
    LoadedOperation loaded;
    InputForm &f = loaded.form;
    f.frameCaption = r.trimmed(R::Head.ParcelKey) + QStringLiteral("  ") + r.trimmed(R::Head.ParcelName);
    f.gnis = r.trimmed(R::GnisCode);
    f.campaign = basic::bareNumberText(r.get(R::Head.Campaign));
    f.date = r.get(R::Head.Date);
    f.names = {r.trimmed(R::Family), r.trimmed(R::Crop), r.trimmed(R::Variety)};
    f.equipment = r.trimmed(R::Equipment);
    f.operatorName = r.trimmed(R::Operator);
    f.prescriber = r.trimmed(R::Prescriber);
    showWorkBlock(f, r, R::Work, u"00");
    f.numbers[box::DensityPerMetre] = r.trimmed(R::DensityPerMetre);
    f.numbers[box::DensityPerM2] = r.trimmed(R::DensityPerM2);
    f.numbers[box::DensityPerHa] = r.trimmed(R::DensityPerHa);
    f.catchCrop = r.get(R::CatchCrop) == 1;
    f.irrigation = r.get(R::Irrigation) == 1;
    showProductLine(f, r, SeedLine);

    LoadedValues &v = loaded.values;
    v.recordNo = opened->recordNo;
    v.productNo = r.get(R::SeedNo);
    v.recordedQuantity = boxValue(f.numbers[box::Quantity]);
    v.recordedCampaign = r.get(R::Head.Campaign);
    // The seed's stock now, not the one the sowing left.
    f.stock = currentStock(seedStockCard(), v.productNo).value_or(QString());
    v.stockBefore = boxValue(f.stock) + v.recordedQuantity;
    return loaded;
}

void sowingBoxLeft(InputForm &form, int index, const LoadedValues &values, TotalTime &last)
{
    quantityBoxLeft(form, index, values.stockBefore, last);
}

CorrectionResult modifySowing(int journalNo, const InputForm &f, const LoadedValues &values)
{
    const CorrectedFile &file = sowingCorrectedFile();
    if (const CorrectionResult checked = checkInputForm(file, journalNo, f);
        checked.outcome != CorrectionOutcome::Done)
        return checked;
    std::optional<OpenedOperation> opened = openOperation(file, journalNo);
    storage::Record &r = opened->record;
    const qint16 campaign = correctedCampaign(f.campaign, r.get(R::Head.Campaign));
    const double quantity = boxValue(f.numbers[box::Quantity]);
    const std::optional<StockUpdate> stock = correctedStock(seedStockCard(), values, quantity);
    const QString stockText = stock ? stock->stock : basic::formatNumber(values.stockBefore - quantity, u"0.00");

    r.set(R::Head.Campaign, campaign);
    r.set(R::Head.Date, f.date);
    r.set(R::GnisCode, f.gnis);
    r.set(R::Family, f.names[0]);
    r.set(R::Crop, f.names[1]);
    r.set(R::Variety, f.names[2]);
    r.set(R::Equipment, f.equipment);
    r.set(R::Operator, f.operatorName);
    r.set(R::Prescriber, f.prescriber);
    storeWorkBlock(r, R::Work, f, correctedTimes(f));
    r.set(R::DensityPerMetre, f.numbers[box::DensityPerMetre]);
    r.set(R::DensityPerM2, f.numbers[box::DensityPerM2]);
    r.set(R::DensityPerHa, f.numbers[box::DensityPerHa]);
    r.set(R::CatchCrop, qint16(f.catchCrop ? 1 : 0));
    r.set(R::Irrigation, qint16(f.irrigation ? 1 : 0));
    storeProductLine(r, SeedLine, f, stockText);
    R::Reserved.clear(r);

    storage::Record &e = opened->entry;
    e.set(J::Campaign, campaign);
    e.set(J::Date, f.date);
    e.set(J::Kind, kind::Sowing);
    e.set(J::Type, f.names[1]);
    e.set(J::Title, f.names[2]);
    e.set(J::SecondTitle, f.equipment);
    e.set(J::Operator, f.operatorName);
    e.set(J::Prescriber, f.prescriber);
    e.set(J::Surface, f.numbers[box::Surface]);
    J::Reserved.clear(e);

    return {writeWithStock(file, *opened, seedStockCard(), stock)};
}

CorrectionOutcome deleteSowing(int journalNo, const LoadedValues &values)
{
    return deleteWithStock(sowingCorrectedFile(), journalNo, seedStockCard(), values);
}

} // namespace records
