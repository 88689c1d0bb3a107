/*
 * Builds the rows of the agenda from the note file and passes requests between screens through the
 * shared process state. takeAgendaRequest reads and clears the request that chooses the mode,
 * agendaRows scans the notes for that mode, and handOverAgendaNote stores the number of the chosen
 * note with a new request.
 */
#include "records/Agenda.h"

#include "app/ProcessState.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "records/ObservationNoteRecord.h"
#include "storage/CountFile.h"
#include "storage/DateText.h"
#include "storage/RecordScan.h"
#include "storage/SubPaths.h"

#include <algorithm>

namespace records {

namespace {

using Note = ObservationNoteRecord;

AgendaRow agendaRow(int slot, const storage::Record &note)
{
    const auto trimmed = [&](storage::TextField field) {
        return basic::trimSpaces(note.get(field));
    };
    // The order is that of AgendaColumn, since the array is read by column number. The dates go in
    // untrimmed.
    return {QString::number(slot),       note.get(Note::NoteDate),
            note.get(Note::PlannedDate), trimmed(Note::Family),
            trimmed(Note::Title),        trimmed(Note::Author),
            trimmed(Note::ThirdParty1),  trimmed(Note::ThirdParty2),
            trimmed(Note::ThirdParty3)};
}

} // namespace

AgendaMode takeAgendaRequest()
{
    const bool today = app::state().AgendaRequest == 1;
    app::state().AgendaRequest = 0;
    return today ? AgendaMode::Today : AgendaMode::Campaign;
}

QList<AgendaRow> agendaRows(AgendaMode mode, const QString &workingDate, qint16 campaign)
{
    struct Kept {
        QString key;
        AgendaRow row;
    };
    // The sort key is kept beside the row because the row holds the date only as stored.
    QList<Kept> kept;
    const qint32 count = storage::readCount(storage::subpath::ObservationNoteCounter);
    // The slot is compared with the counter before next() moves on, so the scan stops once it has
    // reached the count, even if the file holds more.
    for (storage::RecordScan scan(storage::subpath::ObservationNotes, Note::SlotLength); scan.slot() < count && scan.next();) {
        const bool keep = mode == AgendaMode::Today ? scan.get(Note::PlannedDate) == workingDate
                                                    : scan.get(Note::Campaign) == campaign &&
                                                          campaign != 0; // 0: a deleted note
        if (keep) {
            const storage::Record note = scan.record();
            kept.append({storage::chronologicalKey(note.get(Note::NoteDate)), agendaRow(scan.slot(), note)});
        }
    }
    // Only the campaign's list is sorted. The sort must be stable, with a strict comparison, to
    // leave notes of equal date in record order.
    if (mode == AgendaMode::Campaign)
        std::stable_sort(kept.begin(), kept.end(),
                         [](const Kept &a, const Kept &b) { return a.key > b.key; });

    QList<AgendaRow> rows;
    for (Kept &note : kept)
        rows.append(std::move(note.row));
    return rows;
}

bool handOverAgendaNote(QStringView recordNoText)
{
    // A number that does not fit becomes 0 and is refused below, before the shared state is
    // touched.
    const qint32 noteNo = basic::toInt32(basic::parseNumber(recordNoText)).value_or(0);
    if (noteNo < 1)
        return false;
    app::state().AgendaNoteNo = noteNo;
    app::state().AgendaRequest = 1;
    return true;
}

} // namespace records
