/*
 * Supplies what is particular to a plant-protection treatment to the shared correction of recorded
 * inputs. The Treatment table gathers the file description, the fields and the functions that
 * show, store and name a treatment, and the load, modify and delete functions pass it on with the
 * journal number. A change to how a treatment is read or written belongs in the table's functions,
 * so that these operations keep working from one description.
 */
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

using T = PhytoRecord;
using P = catalogues::PhytoProductRecord;

// Overwrites the slot instead of removing it, so the numbers of the other records stay valid. The
// three fields listed are handed to deletedOperationRecord along with the slot length.
bool deleteTreatmentRecord(QStringView recordFile, int slot)
{
    return storage::RecordFile(recordFile, T::SlotLength)
        .write(slot, deletedOperationRecord(T::SlotLength, {T::Head.Date, T::Head.ParcelName, T::Crop}));
}

// Reads v.productNo without setting it, so the product number has to be in `loaded` before this
// runs.
void showTreatment(const storage::Record &r, LoadedOperation &loaded)
{
    InputForm &f = loaded.form;
    LoadedValues &v = loaded.values;
    f.date = r.trimmed(T::Head.Date);
    v.family = r.trimmed(T::Family);
    f.names[0] = r.trimmed(T::ProductName);
    f.names[1] = r.trimmed(T::Crop);
    f.target = r.trimmed(T::Target);
    f.numbers[phyto::SprayVolume] = r.trimmed(T::SprayVolumePerHa);
    for (std::size_t i = 0; i < T::Limits.size(); ++i)
        f.numbers[phyto::LimitBoxes[i]] = basic::bareNumberText(r.get(T::Limits[i]));
    // The stored number as it stands: ticking the box from here would count
    // the treatment as a later product of its mix.
    f.mixSequence = r.get(T::MixSequence);
    // The family is looked up from the text just read, so v.family must be set first. When the
    // family is unknown or the card cannot be read, the targets and risk phrases stay as they were
    // and the rest of the treatment is still shown.
    if (const catalogues::PhytoFamily *family = phytoFamily(v.family))
        if (const std::optional<storage::Record> card = readPhytoProduct(*family, v.productNo)) {
            f.targets = writtenItems(*card, P::Targets);
            f.risks = writtenItems(*card, P::RiskPhrases);
        }
}

// The entries are matched by position with the members of InputKind, so their order matters.
constexpr InputKind Treatment{
    treatmentCorrectedFile,
    TreatmentFields,
    T::ProductNo,
    u"0",
    treatmentStockCard,
    showTreatment,
    storeTreatment,
    [](storage::Record &e, const InputForm &f, const LoadedValues &v) { nameEntry(e, kind::Phyto, v.family, f.names[0]); },
    nullptr,
};

} // namespace

const CorrectedFile &treatmentCorrectedFile()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The kind is dereferenced unchecked: kind::Phyto must be a known operation kind.
    static const CorrectedFile file{*operationKind(kind::Phyto), T::Head, T::SlotLength, deleteTreatmentRecord};
    return file;
}

std::optional<LoadedOperation> loadTreatment(int journalNo)
{
    return loadInput(Treatment, journalNo);
}

void treatmentBoxLeft(InputForm &form, int index, const LoadedValues &values, TotalTime &last)
{
    quantityBoxLeft(form, index, values, treatmentStockCard(values.family), last, TreatmentFields.pictures);
}

CorrectionResult modifyTreatment(int journalNo, const InputForm &form, const LoadedValues &values)
{
    return modifyInput(Treatment, journalNo, form, values);
}

CorrectionOutcome deleteTreatment(int journalNo, const LoadedValues &values)
{
    return deleteInput(Treatment, journalNo, values);
}

} // namespace records
