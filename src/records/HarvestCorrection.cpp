#include "records/HarvestCorrection.h"

#include "app/DateEntry.h"
#include "basic/FormatPicture.h"
#include "basic/Trim.h"
#include "records/HarvestRecord.h"
#include "records/JournalEntry.h"
#include "records/OperationFiles.h"

namespace records {

const CorrectedFile &harvestCorrectedFile()
{
    static const CorrectedFile file{*operationKind(kind::Harvest), HarvestRecord::Head,
                                    HarvestRecord::SlotLength, deleteHarvestRecord};
    return file;
}

namespace {

CorrectionResult refusalOf(int journalNo, const HarvestLine &line, const TimeBoxes &times)
{
    using Outcome = CorrectionOutcome;
    if (!openOperation(harvestCorrectedFile(), journalNo))
        return {Outcome::Gone};
    if (app::checkDateText(line.input.date) != app::DateEntry::Valid)
        return {Outcome::MissingDate};
    if (basic::trimSpaces(line.input.crop).isEmpty() || !(line.work.surface() > 0))
        return {Outcome::IncompleteData};
    if (const int tooBig = timeBoxTooBig(times); tooBig >= 0)
        return {Outcome::TooBig, tooBig};
    return {};
}

} // namespace

CorrectionResult checkHarvestLine(int journalNo, const HarvestLine &line)
{
    HarvestWork recomputed = line.work;
    recomputed.recomputeFor(line.work.surface());
    return refusalOf(journalNo, line, recomputed.equipment.boxes.times);
}

CorrectionResult modifyHarvestLine(int journalNo, HarvestLine &line)
{
    using J = JournalEntry;
    using R = HarvestRecord;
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
    const qint16 campaign = correctedCampaign(line.campaign, opened.record.get(R::Head.Campaign));

    storage::Record &record = opened.record;
    record.set(R::Head.Campaign, campaign);
    record.set(R::Head.Date, line.input.date);
    writeHarvestFields(record, line.input, work, work.number(box::Surface), surface, times);

    storage::Record &entry = opened.entry;
    entry.set(J::Campaign, campaign);
    entry.set(J::Date, line.input.date);
    entry.set(J::SecondTitle, work.equipment.boxes.title);
    entry.set(J::Operator, line.input.worker);
    entry.set(J::Surface, basic::formatNumber(surface, u"0.00"));
    J::Reserved.clear(entry);

    const CorrectionOutcome written = writeCorrectedLine(file, opened);
    if (written == CorrectionOutcome::Done)
        line.work = work;
    return {written};
}

} // namespace records
