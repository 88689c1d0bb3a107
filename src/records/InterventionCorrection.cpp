/*
 * Reopens a recorded operation from its journal number, checks the corrected input, and rewrites
 * or deletes the journal entry together with the record it links to. Both paths go through
 * openOperation, which accepts a pair only when entry and record point at each other. A
 * modification runs the checks first, then fills both in memory and hands them to
 * writeCorrectedLine. Both files are written inside one storage::save call, whose result decides
 * between Done and WriteFailed.
 */
#include "records/InterventionCorrection.h"

#include "app/DateEntry.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "records/InterventionEntry.h"
#include "records/InterventionRecord.h"
#include "records/OperationFiles.h"
#include "records/OperationStores.h"
#include "records/OperationWrite.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

namespace records {

namespace {

using J = JournalEntry;
using R = InterventionRecord;

storage::RecordFile journalFile()
{
    return storage::RecordFile(storage::subpath::Journal, J::SlotLength);
}

// Slots count from 1, so a link of 0 is refused here before anything is read.
bool withinFile(const storage::RecordFile &file, int slot)
{
    return slot >= 1 && slot <= MaxLinkedRecordNo && slot <= file.slotCount();
}

} // namespace

// The stored campaign stays unless the text gives 2000 to 2050: "2051" keeps it, while "2024.7" is
// cut to 2024.
qint16 correctedCampaign(const QString &text, qint16 stored)
{
    const double year = basic::parseNumber(text);
    return year >= 2000 && year <= 2050 ? qint16(year) : stored;
}

std::optional<OpenedOperation> openOperation(const CorrectedFile &file, int journalNo)
{
    const storage::RecordFile journal = journalFile();
    if (!withinFile(journal, journalNo))
        return std::nullopt;
    OpenedOperation opened{journalNo, 0, journal.read(journalNo), storage::Record(0)};
    opened.recordNo = opened.entry.get(J::Link);
    // A campaign of 0 marks an entry as deleted, and the kind word keeps a journal number of
    // another kind from being opened with this file's layout.
    if (opened.entry.get(J::Campaign) == 0 || opened.entry.trimmed(J::Kind) != file.kind.word)
        return std::nullopt;
    const storage::RecordFile records(file.kind.recordFile, file.slotLength);
    if (!withinFile(records, opened.recordNo))
        return std::nullopt;
    opened.record = records.read(opened.recordNo);
    // The record must link back to this journal entry; otherwise a stale link could lead to
    // changing another operation's record.
    if (opened.record.get(file.head.Link) != journalNo)
        return std::nullopt;
    return opened;
}

// Rounds halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; empty when the result does
// not fit 16 bits, as with 40000.
std::optional<qint16> correctedTime(const QString &text)
{
    return basic::toInt16(basic::roundHalfEven(basic::parseNumber(text)));
}

CorrectionResult checkCorrection(const CorrectedFile &file, int journalNo, const CorrectionCheck &check)
{
    using Outcome = CorrectionOutcome;
    if (!openOperation(file, journalNo))
        return {Outcome::Gone};
    if (app::checkDateText(check.date) != app::DateEntry::Valid)
        return {Outcome::MissingDate};
    if (basic::trimSpaces(check.name).isEmpty() || !(check.surface > 0))
        return {Outcome::IncompleteData};
    // The result carries the index of the first time that does not fit, so the caller can tell
    // which box to point at.
    for (int k = 0; k < 4; ++k)
        if (!correctedTime(check.times[std::size_t(k)]))
            return {Outcome::TooBig, k};
    return {};
}

CorrectionResult checkInterventionLine(const CorrectedFile &file, int journalNo,
                                       const InterventionLine &line)
{
    return checkCorrection(file, journalNo, {line.date, line.title, line.work.surface(), line.work.times});
}

CorrectionResult modifyInterventionLine(const CorrectedFile &file, int journalNo,
                                        const InterventionLine &line)
{
    using Outcome = CorrectionOutcome;
    if (const CorrectionResult checked = checkInterventionLine(file, journalNo, line);
        checked.outcome != Outcome::Done)
        return checked;
    std::optional<OpenedOperation> opened = openOperation(file, journalNo);
    std::array<qint16, 4> integers{};
    // The check above has already refused times without a value, so each optional holds one here.
    for (int k = 0; k < 4; ++k)
        integers[k] = *correctedTime(line.work.times[k]);
    // The fallback is the record's own campaign, and the one result goes into both entry and
    // record.
    const qint16 campaign = correctedCampaign(line.campaign, opened->record.get(R::Head.Campaign));
    storeJournalWork(opened->entry, {campaign, line.date, line.equipment, line.operatorName, line.prescriber,
                                     line.work.numbers[box::Surface]});
    storeIntervention(opened->record, campaign, line, integers);

    return {writeCorrectedLine(file, *opened)};
}

CorrectionOutcome writeCorrectedLine(const CorrectedFile &file, const OpenedOperation &opened)
{
    const bool saved = storage::save([&] {
        // The record is written only once the journal write has succeeded.
        return journalFile().write(opened.journalNo, opened.entry)
               && storage::RecordFile(file.kind.recordFile, file.slotLength).write(opened.recordNo, opened.record);
    });
    return saved ? CorrectionOutcome::Done : CorrectionOutcome::WriteFailed;
}

CorrectionOutcome deleteCorrectedLine(const CorrectedFile &file, int journalNo,
                                         EntryDeletion deletion)
{
    std::optional<OpenedOperation> opened = openOperation(file, journalNo);
    if (!opened)
        return CorrectionOutcome::Gone;
    storage::Record entry = deletedJournalEntry();
    // Blanking keeps the entry's other fields but clears the three openOperation tests, so
    // deleting the same number again gives Gone.
    if (deletion == EntryDeletion::Blanked) {
        entry = opened->entry;
        entry.set(J::Link, qint16(0));
        entry.set(J::Campaign, qint16(0));
        entry.set(J::Kind, u"");
    }
    const bool saved = storage::save([&] {
        return journalFile().write(journalNo, entry) && file.deleteRecord(file.kind.recordFile, opened->recordNo);
    });
    return saved ? CorrectionOutcome::Done : CorrectionOutcome::WriteFailed;
}

} // namespace records
