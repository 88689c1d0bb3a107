#include "records/SowingCorrection.h"

#include "records/InterventionEntry.h"
#include "records/OperationStores.h"
#include "records/SowingEntry.h"
#include "records/JournalEntry.h"
#include "records/OperationFiles.h"
#include "records/SowingRecord.h"
#include "storage/RecordFile.h"

namespace records {

namespace {

using R = SowingRecord;
using J = JournalEntry;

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
    LoadedOperation loaded = loadedOperation(*opened, R::Head, SowingFields.people, R::Work, u"00");
    InputForm &f = loaded.form;
    f.gnis = r.trimmed(R::GnisCode);
    f.names = {r.trimmed(R::Family), r.trimmed(R::Crop), r.trimmed(R::Variety)};
    f.numbers[box::DensityPerMetre] = r.trimmed(R::DensityPerMetre);
    f.numbers[box::DensityPerM2] = r.trimmed(R::DensityPerM2);
    f.numbers[box::DensityPerHa] = r.trimmed(R::DensityPerHa);
    f.catchCrop = r.get(R::CatchCrop) == 1;
    f.irrigation = r.get(R::Irrigation) == 1;
    showProductLine(f, r, SowingFields.product);
    loaded.values.productNo = r.get(R::SeedNo);
    loadStock(loaded, catalogues::seedStockCard());
    return loaded;
}

void sowingBoxLeft(InputForm &form, int index, const LoadedValues &values, TotalTime &last)
{
    quantityBoxLeft(form, index, values, catalogues::seedStockCard(), last, SowingFields.pictures);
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
    const std::optional<StockUpdate> stock = correctedStock(catalogues::seedStockCard(), values, quantity);
    const QString stockText =
        stock ? stock->stock : catalogues::stockText(values.stockBefore - quantity, SowingFields.pictures.stock);
    storeSowing(r, campaign, f, stockText);

    storage::Record &e = opened->entry;
    storeEntry(e, campaign, f);
    e.set(J::Kind, kind::Sowing);
    e.set(J::Type, f.names[1]);
    e.set(J::Title, f.names[2]);
    J::Reserved.clear(e);

    return {writeWithStock(file, *opened, catalogues::seedStockCard(), stock)};
}

CorrectionOutcome deleteSowing(int journalNo, const LoadedValues &values)
{
    return deleteWithStock(sowingCorrectedFile(), journalNo, catalogues::seedStockCard(), values);
}

} // namespace records
