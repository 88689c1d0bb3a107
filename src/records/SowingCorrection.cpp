/*
 * Adapts the shared input correction to sowings. The constant Sowing gathers the file, fields,
 * stock card and callbacks of a sowing, and loading, modifying and deleting pass it to loadInput,
 * modifyInput and deleteInput, so what is particular to a sowing belongs in it.
 */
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

using S = SowingRecord;

// Overwrites the slot instead of removing it, so the other slots, found by number, do not shift.
bool deleteSowingRecord(QStringView recordFile, int slot)
{
    return storage::RecordFile(recordFile, S::SlotLength)
        .write(slot, deletedOperationRecord(S::SlotLength, {S::Head.Date, S::Family, S::Crop}));
}

void showSowing(const storage::Record &r, LoadedOperation &loaded)
{
    InputForm &f = loaded.form;
    f.gnis = r.trimmed(S::GnisCode);
    f.names = {r.trimmed(S::Family), r.trimmed(S::Crop), r.trimmed(S::Variety)};
    f.numbers[box::DensityPerMetre] = r.trimmed(S::DensityPerMetre);
    f.numbers[box::DensityPerM2] = r.trimmed(S::DensityPerM2);
    f.numbers[box::DensityPerHa] = r.trimmed(S::DensityPerHa);
    // Only 1 counts as ticked; any other stored value leaves the box unticked.
    f.catchCrop = r.get(S::CatchCrop) == 1;
    f.irrigation = r.get(S::Irrigation) == 1;
}

// The initialisers go by position, so their order has to follow InputKind's members. The stock
// card lambda ignores its argument, as all sowings draw on the seed card.
constexpr InputKind Sowing{
    sowingCorrectedFile,
    SowingFields,
    S::SeedNo,
    u"00",
    [](QStringView) -> std::optional<catalogues::StockCard> { return catalogues::seedStockCard(); },
    showSowing,
    storeSowing,
    [](storage::Record &e, const InputForm &f, const LoadedValues &) { nameEntry(e, kind::Sowing, f.names[1], f.names[2]); },
    nullptr,
};

} // namespace

const CorrectedFile &sowingCorrectedFile()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const CorrectedFile file{*operationKind(kind::Sowing), S::Head, S::SlotLength, deleteSowingRecord};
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
