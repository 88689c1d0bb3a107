#include "records/TreatmentCorrection.h"

#include "basic/NumberText.h"
#include "catalogues/PhytoProductRecord.h"
#include "records/InterventionEntry.h"
#include "records/JournalEntry.h"
#include "records/OperationFiles.h"
#include "records/OperationStores.h"
#include "records/PhytoEntry.h"
#include "records/PhytoProducts.h"
#include "records/PhytoRecord.h"
#include "storage/RecordFile.h"

namespace records {

namespace {

using R = PhytoRecord;
using J = JournalEntry;
using P = catalogues::PhytoProductRecord;

bool deleteTreatmentRecord(QStringView recordFile, int slot)
{
    return storage::RecordFile(recordFile, R::SlotLength)
        .write(slot, deletedOperationRecord(R::SlotLength, {R::Head.Date, R::Head.ParcelName, R::Crop}));
}

} // namespace

const CorrectedFile &treatmentCorrectedFile()
{
    static const CorrectedFile file{*operationKind(kind::Phyto), R::Head, R::SlotLength, deleteTreatmentRecord};
    return file;
}

std::optional<LoadedOperation> loadTreatment(int journalNo)
{
    const std::optional<OpenedOperation> opened = openOperation(treatmentCorrectedFile(), journalNo);
    if (!opened)
        return std::nullopt;
    const storage::Record &r = opened->record;
    LoadedOperation loaded = loadedOperation(*opened, R::Head, TreatmentFields.people, R::Work, u"0");
    InputForm &f = loaded.form;
    LoadedValues &v = loaded.values;
    f.date = r.trimmed(R::Head.Date);
    v.family = r.trimmed(R::Family);
    f.names[0] = r.trimmed(R::ProductName);
    f.names[1] = r.trimmed(R::Crop);
    f.target = r.trimmed(R::Target);
    f.numbers[phyto::SprayVolume] = r.trimmed(R::SprayVolumePerHa);
    for (std::size_t i = 0; i < R::Limits.size(); ++i)
        f.numbers[phyto::LimitBoxes[i]] = basic::bareNumberText(r.get(R::Limits[i]));
    showProductLine(f, r, TreatmentFields.product);
    // The stored number as it stands: ticking the box from here would count
    // the treatment as a later product of its mix.
    f.mixSequence = r.get(R::MixSequence);
    v.productNo = r.get(R::ProductNo);
    if (const catalogues::PhytoFamily *family = phytoFamily(v.family))
        if (const std::optional<storage::Record> card = readPhytoProduct(*family, v.productNo)) {
            f.targets = writtenItems(*card, P::Targets);
            f.risks = writtenItems(*card, P::RiskPhrases);
        }
    loadStock(loaded, treatmentStockCard(v.family));
    return loaded;
}

void treatmentBoxLeft(InputForm &form, int index, const LoadedValues &values, TotalTime &last)
{
    quantityBoxLeft(form, index, values, treatmentStockCard(values.family), last, TreatmentFields.pictures);
}

CorrectionResult modifyTreatment(int journalNo, const InputForm &f, const LoadedValues &values)
{
    const CorrectedFile &file = treatmentCorrectedFile();
    if (const CorrectionResult checked = checkInputForm(file, journalNo, f);
        checked.outcome != CorrectionOutcome::Done)
        return checked;
    std::optional<OpenedOperation> opened = openOperation(file, journalNo);
    storage::Record &r = opened->record;
    const qint16 campaign = correctedCampaign(f.campaign, r.get(R::Head.Campaign));
    const double quantity = boxValue(f.numbers[box::Quantity]);
    const std::optional<catalogues::StockCard> card = treatmentStockCard(values.family);
    const std::optional<StockUpdate> stock = correctedStock(card, values, quantity);
    const QString stockText =
        stock ? stock->stock : catalogues::stockText(values.stockBefore - quantity, TreatmentFields.pictures.stock);
    storeTreatment(r, campaign, f, stockText);

    storage::Record &e = opened->entry;
    storeEntry(e, campaign, f);
    e.set(J::Kind, kind::Phyto);
    e.set(J::Type, values.family);
    e.set(J::Title, f.names[0]);
    J::Reserved.clear(e);

    return {writeWithStock(file, *opened, card, stock)};
}

CorrectionOutcome deleteTreatment(int journalNo, const LoadedValues &values)
{
    return deleteWithStock(treatmentCorrectedFile(), journalNo, treatmentStockCard(values.family), values);
}

} // namespace records
