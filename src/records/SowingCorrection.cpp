#include "records/SowingCorrection.h"

#include "records/InterventionEntry.h"
#include "records/JournalEntry.h"
#include "records/OperationStores.h"
#include "records/SowingEntry.h"
#include "records/OperationFiles.h"
#include "records/SowingRecord.h"
#include "storage/RecordFile.h"

namespace records {

namespace {

using R = SowingRecord;

bool deleteSowingRecord(QStringView recordFile, int slot)
{
    return storage::RecordFile(recordFile, R::SlotLength)
        .write(slot, deletedOperationRecord(R::SlotLength, {R::Head.Date, R::Family, R::Crop}));
}

void showSowing(const storage::Record &r, LoadedOperation &loaded)
{
    InputForm &f = loaded.form;
    f.gnis = r.trimmed(R::GnisCode);
    f.names = {r.trimmed(R::Family), r.trimmed(R::Crop), r.trimmed(R::Variety)};
    f.numbers[box::DensityPerMetre] = r.trimmed(R::DensityPerMetre);
    f.numbers[box::DensityPerM2] = r.trimmed(R::DensityPerM2);
    f.numbers[box::DensityPerHa] = r.trimmed(R::DensityPerHa);
    f.catchCrop = r.get(R::CatchCrop) == 1;
    f.irrigation = r.get(R::Irrigation) == 1;
}

constexpr InputKind Sowing{
    sowingCorrectedFile,
    SowingFields,
    R::SeedNo,
    u"00",
    [](QStringView) -> std::optional<catalogues::StockCard> { return catalogues::seedStockCard(); },
    showSowing,
    storeSowing,
    [](storage::Record &e, const InputForm &f, const LoadedValues &) { nameEntry(e, kind::Sowing, f.names[1], f.names[2]); },
};

} // namespace

const CorrectedFile &sowingCorrectedFile()
{
    static const CorrectedFile file{*operationKind(kind::Sowing), R::Head, R::SlotLength, deleteSowingRecord};
    return file;
}

std::optional<LoadedOperation> loadSowing(int journalNo)
{
    return loadInput(Sowing, journalNo);
}

void sowingBoxLeft(InputForm &form, int index, const LoadedValues &values, TotalTime &last)
{
    quantityBoxLeft(form, index, values, catalogues::seedStockCard(), last, SowingFields.pictures);
}

CorrectionResult modifySowing(int journalNo, const InputForm &form, const LoadedValues &values)
{
    return modifyInput(Sowing, journalNo, form, values);
}

CorrectionOutcome deleteSowing(int journalNo, const LoadedValues &values)
{
    return deleteInput(Sowing, journalNo, values);
}

} // namespace records
