/*
 * Reads a harvest record back into the texts of the entry boxes, and writes corrected boxes over
 * the record and its journal entry. storedHarvestLine fills a HarvestLine; checkHarvestLine and
 * modifyHarvestLine both recompute the work for its own surface before judging it through one
 * shared check, so both refuse a line on the same grounds. modifyHarvestLine writes the record and
 * its entry together, and hands the recomputed figures back only once they are written.
 */
#include "records/HarvestCorrection.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "records/HarvestRecord.h"
#include "records/JournalEntry.h"
#include "records/OperationFiles.h"
#include "records/OperationStores.h"

namespace records {

const CorrectedFile &harvestCorrectedFile()
{
    // Built on the first call and shared afterwards. The dereference needs operationKind to know
    // kind::Harvest.
    static const CorrectedFile file{*operationKind(kind::Harvest), HarvestRecord::Head,
                                    HarvestRecord::SlotLength, deleteHarvestRecord};
    return file;
}

HarvestLine storedHarvestLine(const storage::Record &r)
{
    using R = HarvestRecord;
    HarvestLine line;
    line.campaign = basic::bareNumberText(r.get(R::Head.Campaign));
    HarvestInput &in = line.input;
    in.date = r.get(R::Head.Date);
    in.crop = r.trimmed(R::Crop);
    in.harvestType = r.trimmed(R::HarvestType);
    in.worker = r.trimmed(R::Worker);
    in.hour = r.trimmed(R::Work.Hour);
    const storage::TextField conditions[] = {R::Work.CropStage, R::Work.SoilState, R::Work.Weather,
                                             R::Work.Temperature, R::Work.Hygrometry, R::Work.Wind};
    // Fields and boxes are matched by index alone, so the list above must follow the order of the
    // condition boxes.
    for (std::size_t i = 0; i < in.conditions.size(); ++i)
        in.conditions[i] = r.trimmed(conditions[i]);
    in.observation = r.trimmed(R::Work.Observation);
    in.qualityNotes = {r.trimmed(R::QualityNote1), r.trimmed(R::QualityNote2)};
    in.residueFate = r.get(R::ResidueFate);

    HarvestWork &w = line.work;
    // Must be set before the surface can change: without it, a new surface would empty the
    // complement totals read below.
    w.surfaceKeepsComplementTotals = true;
    InterventionBoxes &e = w.equipment.boxes;
    e.title = r.trimmed(R::Equipment);
    e.numbers[box::UnitCost] = r.trimmed(R::Work.HourlyCost);
    e.numbers[box::CostPerHa] = r.trimmed(R::Work.CostPerHa);
    e.numbers[box::Cost] = r.trimmed(R::Work.Cost);
    e.numbers[box::Surface] = r.trimmed(R::Work.Surface);
    const storage::Int16Field times[] = {R::Work.HoursPerHa, R::Work.MinutesPerHa,
                                         R::Work.TotalHours, R::Work.TotalMinutes};
    for (std::size_t k = 0; k < e.times.size(); ++k)
        e.times[k] = basic::bareNumberText(r.get(times[k]));
    w.unitPrices = {r.trimmed(R::MainUnitPrice), r.trimmed(R::StrawUnitPrice)};
    const storage::TextField quantities[] = {R::MainQtyPerHa, R::MainQtyTotal, R::StrawQtyPerHa,
                                             R::StrawQtyTotal, R::DryMatter, R::Moisture,
                                             R::SpecificWeight, R::Impurities, R::ProteinValue};
    for (std::size_t i = 0; i < w.quantities.size(); ++i)
        w.quantities[i] = r.trimmed(quantities[i]);
    const storage::TextField values[] = {R::MainValuePerHa,       R::MainValueTotal,
                                         R::StrawValuePerHa,      R::StrawValueTotal,
                                         R::HarvestValuePerHa,    R::HarvestValueTotal,
                                         R::UnitComplementsTotal, R::HaComplementsTotal};
    // The record holds eight totals, so the loop runs over the field list and not over the nine
    // values; the ninth is derived next.
    for (std::size_t i = 0; i < std::size(values); ++i)
        w.values[i] = r.trimmed(values[i]);
    // Stored totals of 12 and 3.5 give 15.5 here.
    w.values[harvest::ComplementsTotal] =
        moneyText(boxValue(w.values[harvest::ComplementsPerUnit])
                  + boxValue(w.values[harvest::ComplementsPerHa]));

    for (int k = 0; k < R::ComplementCount; ++k) {
        const HarvestComplement &block = R::Complements[std::size_t(k)];
        // The test is on the parsed number, so a block with a blank or zero number is skipped
        // whatever its other fields hold.
        if (!(boxValue(r.trimmed(block.ComplementNo)) > 0))
            continue;
        w.complements.resize(std::size_t(k) + 1);
        int column = 0;
        // Seven fields fill seven cells, and the order of the visits decides the column each text
        // lands in.
        block.forEachField([&](storage::TextField field) {
            w.complements[std::size_t(k)].cells[std::size_t(column++)] = r.trimmed(field);
        });
    }
    return line;
}

namespace {

// Takes the times apart from the line because the callers have recomputed them for the surface,
// while the line still holds the earlier ones.
CorrectionResult refusalOf(int journalNo, const HarvestLine &line, const TimeBoxes &times)
{
    return checkCorrection(harvestCorrectedFile(), journalNo,
                           {line.input.date, line.input.crop, line.work.surface(), times});
}

} // namespace

CorrectionResult checkHarvestLine(int journalNo, const HarvestLine &line)
{
    // The line is const and its total time may not match its surface yet, so a copy is recomputed
    // and only its time boxes are used.
    HarvestWork recomputed = line.work;
    recomputed.recomputeFor(line.work.surface());
    return refusalOf(journalNo, line, recomputed.equipment.boxes.times);
}

CorrectionResult modifyHarvestLine(int journalNo, HarvestLine &line)
{
    using J = JournalEntry;
    using R = HarvestRecord;
    // The figures are worked out on a copy, so a refusal or a failed write leaves the caller's
    // boxes as they were.
    HarvestWork work = line.work;
    const double surface = work.surface();
    work.recomputeFor(surface);
    if (const CorrectionResult refused = refusalOf(journalNo, line, work.equipment.boxes.times);
        refused.outcome != CorrectionOutcome::Done)
        return refused;
    const CorrectedFile &file = harvestCorrectedFile();
    OpenedOperation opened = *openOperation(file, journalNo);
    std::array<qint16, 4> times{};
    for (std::size_t k = 0; k < times.size(); ++k)
        times[k] = *correctedTime(work.equipment.boxes.times[k]);
    // Worked out before storeHarvest rewrites the record, since the stored campaign is the
    // fallback.
    const qint16 campaign = correctedCampaign(line.campaign, opened.record.get(R::Head.Campaign));

    storeHarvest(opened.record, campaign, line.input, work, work.number(box::Surface), surface, times);

    storage::Record &entry = opened.entry;
    entry.set(J::Campaign, campaign);
    entry.set(J::Date, line.input.date);
    entry.set(J::SecondTitle, work.equipment.boxes.title);
    entry.set(J::Operator, line.input.worker);
    // The entry takes the parsed surface with two decimals, not the text of the box: 12.5 is
    // stored as 12.50.
    entry.set(J::Surface, basic::formatNumber(surface, u"0.00"));
    J::Reserved.clear(entry);

    const CorrectionOutcome written = writeCorrectedLine(file, opened);
    if (written == CorrectionOutcome::Done)
        line.work = work;
    return {written};
}

} // namespace records
