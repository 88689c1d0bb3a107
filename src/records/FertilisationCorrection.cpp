#include "records/FertilisationCorrection.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "catalogues/ManureProductRecord.h"
#include "cropplan/CropPlanFile.h"
#include "records/FertilisationRecord.h"
#include "records/InterventionEntry.h"
#include "records/JournalEntry.h"
#include "records/OperationStores.h"
#include "records/OrganicBalanceSummary.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/RecordFile.h"

#include <cmath>

namespace records {

namespace {

using F = FertilisationRecord;
using J = JournalEntry;

bool deleteFertilisationRecord(QStringView recordFile, int slot)
{
    const storage::RecordFile file(recordFile, F::SlotLength);
    storage::Record record = file.read(slot);
    for (const storage::TextField field : {F::Head.Date, F::Crop, F::ProductFamily})
        record.set(field, u"");
    return file.write(slot, record);
}

// One application's amounts: surface, quantity, and N, P2O5, K2O per
// hectare; the differences of a correction are amounts too.
struct Amounts {
    double surface = 0;
    double quantity = 0;
    std::array<double, 3> perHa{};

    std::array<double, 3> totals() const
    {
        return {perHa[0] * surface, perHa[1] * surface, perHa[2] * surface};
    }
};

Amounts recorded(const LoadedValues &v)
{
    return {v.recordedSurface, v.recordedQuantity, v.recordedUnits};
}

Amounts corrected(const InputForm &f)
{
    return {boxValue(f.numbers[box::Surface]), boxValue(f.numbers[box::Quantity]),
            {boxValue(f.units[0]), boxValue(f.units[1]), boxValue(f.units[2])}};
}

// The crop-plan record of the parcel `parcelKey` ("001_002") in a campaign.
int cropPlanSlot(qint16 campaign, const QString &parcelKey)
{
    using C = cropplan::CropPlanParcelRecord;
    for (const cropplan::CropPlanSlot &live : cropplan::liveRecords(campaign)) {
        const QString key = basic::formatNumber(live.record.get(C::IsletNo), u"000") + u'_'
                            + basic::formatNumber(live.record.get(C::ParcelNo), u"000");
        if (key == parcelKey)
            return live.slot;
    }
    return 0;
}

// Adds `sign` times an application's amounts to what its campaign keeps:
// the crop-plan units of its parcel, and a manure's spread totals. A parcel
// without a crop-plan record of that campaign has no units to move.
bool addToCampaign(qint16 campaign, const QString &parcelKey, QStringView familyWord, const Amounts &amounts,
                   double sign)
{
    const bool manure = catalogues::manureSpecies(familyWord) != nullptr;
    const std::array<double, 3> totals = amounts.totals();
    if (manure && !addSpreadApplication(campaign, {sign * amounts.surface,
                                                   {sign * totals[0], sign * totals[1], sign * totals[2]}}))
        return false;
    const int slot = cropPlanSlot(campaign, parcelKey);
    return slot == 0
           || cropplan::addAppliedUnits({slot},
                                        {sign * amounts.perHa[0], sign * amounts.perHa[1], sign * amounts.perHa[2]},
                                        manure, cropplan::SumText::SignBlank);
}

// One register line moving `after` less `before` out of the balances of the
// family's label and the product: a correction's difference, or a deleted
// application given back.
bool appendRegisterLine(qint16 campaign, int recordNo, const QString &date, QStringView familyWord,
                        const QString &productName, const Amounts &after, const Amounts &before)
{
    const std::array<double, 3> a = after.totals();
    const std::array<double, 3> b = before.totals();
    return appendSpreadingLine({campaign, spreading::ApplicationSource, recordNo, date, spreading::SpreadAct,
                                fertilisationFamilyLabel(familyWord), productName,
                                basic::bareNumberText(after.quantity - before.quantity),
                                {a[0] - b[0], a[1] - b[1], a[2] - b[2]}, false});
}

void showApplication(const storage::Record &r, LoadedOperation &loaded)
{
    InputForm &f = loaded.form;
    LoadedValues &v = loaded.values;
    v.family = r.trimmed(F::ProductFamily);
    f.names = {v.family + QStringLiteral("  ") + r.trimmed(F::ProductName), r.trimmed(F::ProductForm),
               r.trimmed(F::ProductPeriodType)};
    const double dose = boxValue(r.get(F::QtyPerHa));
    for (int k = 0; k < 12; ++k) {
        f.units[k] = r.trimmed(F::UnitsPerHa[k]);
        if (dose != 0)
            v.unitsPerQuantity[k] = boxValue(f.units[k]) / dose;
    }
    v.recordedUnits = {boxValue(f.units[0]), boxValue(f.units[1]), boxValue(f.units[2])};
    f.buried = r.get(F::Buried) == 1;
    v.recordedSurface = boxValue(f.numbers[box::Surface]);
}

// The entry keeps its kind, type and title as recorded; a modify that
// changes something marks it.
void storeApplicationEntry(storage::Record &, const InputForm &, const LoadedValues &) {}

void markCorrectedApplication(storage::Record &e)
{
    e.set(J::Reserved.Text1, u"214");
    e.set(J::Reserved.Text3, u"216");
}

constexpr InputKind Application{
    fertilisationCorrectedFile,
    FertilisationFields,
    F::ProductNo,
    u"0",
    fertilisationStockCard,
    showApplication,
    storeApplication,
    storeApplicationEntry,
    markCorrectedApplication,
};

} // namespace

const CorrectedFile &fertilisationCorrectedFile()
{
    static const CorrectedFile file{*operationKind(kind::Fertilisation), F::Head, F::SlotLength,
                                    deleteFertilisationRecord};
    return file;
}

QString fertilisationFamilyLabel(QStringView familyWord)
{
    if (familyWord == MineralFertiliserFamily)
        return familyWord.toString();
    if (const catalogues::ManureSpecies *species = catalogues::manureSpecies(familyWord))
        return species->caption.toString();
    return {};
}

std::optional<LoadedOperation> loadFertilisation(int journalNo)
{
    return loadInput(Application, journalNo);
}

void fertilisationBoxLeft(InputForm &f, int index, const LoadedValues &values, TotalTime &last)
{
    quantityBoxLeft(f, index, values, fertilisationStockCard(values.family), last, FertilisationFields.pictures);
    if ((index != box::QuantityPerHa && index != box::Quantity) || !(boxValue(f.numbers[index]) > 0))
        return;
    const double dose = boxValue(f.numbers[box::QuantityPerHa]);
    // The ratios are quotients of decimals: a product meant whole (350 x
    // 120 / 400) must not round down to the unit below.
    for (int k = 0; k < 12; ++k)
        f.units[k] = basic::bareNumberText(std::floor(dose * values.unitsPerQuantity[k] + 1e-9));
}

CorrectionResult modifyFertilisation(int journalNo, const InputForm &f, const LoadedValues &values)
{
    const Amounts before = recorded(values);
    const Amounts after = corrected(f);
    // What the recording put on its campaign comes off; the corrected
    // application goes on the campaign it now belongs to.
    return modifyInput(Application, journalNo, f, values, [&](const OpenedOperation &opened, qint16 campaign) {
        const storage::Record &r = opened.record;
        const QString parcelKey = r.trimmed(F::Head.ParcelKey);
        return !fertilisationStockCard(values.family)
               || (addToCampaign(values.recordedCampaign, parcelKey, values.family, before, -1)
                   && addToCampaign(campaign, parcelKey, values.family, after, 1)
                   && appendRegisterLine(campaign, values.recordNo, f.date, values.family, r.trimmed(F::ProductName),
                                         after, before));
    });
}

CorrectionOutcome deleteFertilisation(int journalNo, const LoadedValues &values)
{
    const Amounts before = recorded(values);
    return deleteInput(Application, journalNo, values, [&](const OpenedOperation &opened) {
        const storage::Record &r = opened.record;
        return !fertilisationStockCard(values.family)
               || (addToCampaign(values.recordedCampaign, r.trimmed(F::Head.ParcelKey), values.family, before, -1)
                   && appendRegisterLine(values.recordedCampaign, values.recordNo, r.get(F::Head.Date), values.family,
                                         r.trimmed(F::ProductName), {}, before));
    });
}

} // namespace records
