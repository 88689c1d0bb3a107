/*
 * Stores observation notes as fixed-length records, with a rich-text body file for each record.
 * Both ways of saving start with checkEntry() and share setEntryFields(), and readNote() goes
 * through the same field tables in the other direction. A body file is tied to its record by the
 * slot number in its name, so a slot must never be renumbered. Record numbers passed in are range
 * checked before a file is touched, and the writes run inside storage::save(), so that record,
 * body and counter change together or not at all.
 */
#include "records/ObservationNotes.h"

#include "app/SaveRefusal.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "records/JournalEntry.h"
#include "records/ObservationNoteRecord.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

namespace records {

namespace {

using Note = ObservationNoteRecord;

constexpr storage::TextField ThirdPartyFields[] = {Note::ThirdParty1, Note::ThirdParty2,
                                                   Note::ThirdParty3};
// Paired by index with NoteEntry::conditions, as the table above is with thirdParties. The loops
// run to the size of the entry's array, so table and array must keep the same length and order.
constexpr storage::TextField ConditionFields[] = {Note::CropStage,   Note::SoilState,
                                                  Note::Weather,     Note::Temperature,
                                                  Note::Hygrometry,  Note::Wind};

storage::RecordFile noteFile()
{
    return storage::RecordFile(storage::subpath::ObservationNotes, Note::SlotLength);
}

// The fields the entry shows; the others stay as the record holds them.
void setEntryFields(storage::Record &record, const NoteEntry &entry)
{
    record.set(Note::NoteDate, entry.noteDate);
    record.set(Note::PlannedDate, entry.plannedDate);
    record.set(Note::Title, entry.title);
    record.set(Note::Author, entry.author);
    for (std::size_t i = 0; i < entry.thirdParties.size(); ++i)
        record.set(ThirdPartyFields[i], entry.thirdParties[i]);
    record.set(Note::Hour, entry.hour);
    for (std::size_t i = 0; i < entry.conditions.size(); ++i)
        record.set(ConditionFields[i], entry.conditions[i]);
    record.set(Note::AgendaAlert, qint16(entry.alert ? 1 : 0));
}

storage::Record newNoteRecord(const NoteEntry &entry, QStringView family, qint16 campaign,
                              qint16 noteNo, const RetainedParcel &parcel)
{
    storage::Record record(Note::SlotLength);
    record.set(Note::NoteNo, noteNo);
    record.set(Note::Campaign, campaign);
    // The key is worked out from the campaign, the note date and the parcel. saveNoteChange() does
    // not work it out again, even when the date changes.
    record.set(Note::ParcelKey, OperationParcel{campaign, entry.noteDate, parcel}.key());
    record.set(Note::ParcelName, parcel.name);
    record.set(Note::Crop, parcel.crop);
    record.set(Note::CropGroup, parcel.group);
    record.set(Note::Family, family);
    setEntryFields(record, entry);
    for (storage::TextField blank : {Note::ReservedText1, Note::ReservedText2,
                                     Note::ReservedText3, Note::ReservedText4})
        record.set(blank, u"");
    return record;
}

NoteSaveOutcome checkEntry(const NoteEntry &entry, const NoteBody &body)
{
    // Tested first, so an entry that lacks both its date and its title is reported as missing the
    // date.
    if (basic::parseNumber(entry.noteDate) == 0)
        return NoteSaveOutcome::MissingDate;
    // The body is judged by its plain text, because the rich text of an empty box still holds
    // markup.
    if (basic::trimSpaces(entry.title).isEmpty() || basic::trimSpaces(body.plainText).isEmpty())
        return NoteSaveOutcome::IncompleteData;
    // Here Saved only means that nothing is refused; the callers go on to write.
    return NoteSaveOutcome::Saved;
}

} // namespace

QString noteSaveMessage(NoteSaveOutcome outcome)
{
    switch (outcome) {
    case NoteSaveOutcome::MissingDate:
        return note::MissingDateText.toString();
    case NoteSaveOutcome::IncompleteData:
        return note::IncompleteDataText.toString();
    case NoteSaveOutcome::FileFull:
        return note::FileFullText.toString();
    case NoteSaveOutcome::WriteFailed:
        return app::failedSaveText(note::WriteFailedText);
    case NoteSaveOutcome::Saved:
        break;
    }
    return {};
}

bool isNoteRecordNo(int recordNo)
{
    return recordNo >= 1 && recordNo <= MaxLinkedRecordNo;
}

QString noteBodySubPath(int recordNo)
{
    return QStringLiteral("Enreg/K7Obs") + QString::number(recordNo) + QStringLiteral(".rtf");
}

NoteSaveOutcome saveNewNote(const NoteEntry &entry, const NoteBody &body, QStringView family,
                            qint16 campaign, const std::vector<RetainedParcel> &parcels)
{
    if (const NoteSaveOutcome refusal = checkEntry(entry, body); refusal != NoteSaveOutcome::Saved)
        return refusal;
    // A note without parcels goes through the same loop with one default parcel, so there is at
    // least one record to write and one body to name.
    static const RetainedParcel NoParcel;
    const std::vector<RetainedParcel> noted = parcels.empty() ? std::vector{NoParcel} : parcels;
    const qint32 last = storage::highestSlotInUse(storage::subpath::ObservationNoteCounter,
                                                  storage::subpath::ObservationNotes, Note::SlotLength);
    // A negative result is refused like a full file. The sum is made in 64 bits so that it cannot
    // overflow: after slot 32765 two parcels still fit, three do not. The narrowing to qint16
    // below relies on this test.
    if (last < 0 || last + qint64(noted.size()) > MaxLinkedRecordNo)
        return NoteSaveOutcome::FileFull;

    const qint16 noteNo = qint16(last + 1);
    std::vector<storage::SlotRecord> records;
    QStringList bodySubPaths;
    for (const RetainedParcel &parcel : noted) {
        // The size is read before the push. After slot 40, three parcels get slots 41, 42 and 43,
        // and all three records carry note number 41.
        const int slot = last + 1 + int(records.size());
        records.push_back({slot, newNoteRecord(entry, family, campaign, noteNo, parcel)});
        bodySubPaths.append(noteBodySubPath(slot));
    }
    std::vector<storage::FileBytes> bodies;
    // Each record gets its own copy of the body, so changing the note in one record later leaves
    // the body of its other parcels as it was.
    for (const QString &path : storage::dataPaths(bodySubPaths))
        bodies.push_back({path, body.rtf});
    // The bodies the records name first, the counter that counts them last.
    const bool saved = storage::save([&] {
        return storage::replaceFiles(bodies) && noteFile().write(records)
               && storage::writeCount(storage::subpath::ObservationNoteCounter, last + qint32(records.size()));
    });
    return saved ? NoteSaveOutcome::Saved : NoteSaveOutcome::WriteFailed;
}

NoteSaveOutcome saveNoteChange(int recordNo, const NoteEntry &entry, const NoteBody &body,
                               const std::optional<QString> &family)
{
    if (const NoteSaveOutcome refusal = checkEntry(entry, body); refusal != NoteSaveOutcome::Saved)
        return refusal;
    // Comes after the entry check, so a missing date or title is reported before a bad number.
    if (!isNoteRecordNo(recordNo))
        return NoteSaveOutcome::WriteFailed;
    // The stored record is the starting point, so what the entry does not show is written back
    // unchanged.
    storage::Record record = noteFile().read(recordNo);
    setEntryFields(record, entry);
    if (family)
        record.set(Note::Family, *family);
    const bool saved = storage::save([&] {
        return storage::replaceFile(storage::dataPath(noteBodySubPath(recordNo)), body.rtf)
               && noteFile().writeHead(recordNo, record, Note::Length);
    });
    return saved ? NoteSaveOutcome::Saved : NoteSaveOutcome::WriteFailed;
}

NoteEntry readNote(int recordNo)
{
    if (!isNoteRecordNo(recordNo))
        return {};
    const storage::Record record = noteFile().read(recordNo);
    NoteEntry entry;
    entry.noteDate = record.get(Note::NoteDate);
    entry.plannedDate = record.get(Note::PlannedDate);
    entry.title = record.trimmed(Note::Title);
    entry.author = record.trimmed(Note::Author);
    for (std::size_t i = 0; i < entry.thirdParties.size(); ++i)
        entry.thirdParties[i] = record.trimmed(ThirdPartyFields[i]);
    entry.hour = record.trimmed(Note::Hour);
    for (std::size_t i = 0; i < entry.conditions.size(); ++i)
        entry.conditions[i] = record.trimmed(ConditionFields[i]);
    entry.alert = record.get(Note::AgendaAlert) != 0;
    return entry;
}

QString noteBodyPath(int recordNo)
{
    if (!isNoteRecordNo(recordNo))
        return {};
    const qint16 noteNo = noteFile().read(recordNo).get(Note::NoteNo);
    // For record 43 of note 41, K7Obs43.rtf is tried first, then K7Obs41.rtf. A deleted record
    // holds note number 0, which isNoteRecordNo() rejects, so only its own number is tried.
    for (int named : {recordNo, int(noteNo)}) {
        if (isNoteRecordNo(named) && storage::fileExists(noteBodySubPath(named)))
            return storage::dataPath(noteBodySubPath(named));
    }
    return {};
}

bool deleteNote(int recordNo)
{
    // A number out of range returns false before any write starts. The slot is cleared in place
    // and no other one moves, so the remaining records keep their numbers and their body files.
    return isNoteRecordNo(recordNo) && storage::save([recordNo] {
               return noteFile().writeHead(recordNo, storage::Record(Note::SlotLength), Note::Length);
           });
}

} // namespace records
