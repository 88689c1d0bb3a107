/*
 * Turns the panel's parcels and an operation's values into record bytes, for the operation record
 * and for the journal entry that points to it. A save takes its parcels from retainedParcels, then
 * uses writeHead and writeWork for the record and journalEntry for its entry. Both sides build the
 * parcel key with OperationParcel::key, so they agree on it. Records are changed in memory here
 * and not written to disk.
 */
#include "records/OperationWrite.h"

#include "basic/FormatPicture.h"
#include "basic/Trim.h"
#include "panel/PanelModel.h"
#include "records/JournalEntry.h"

namespace records {

std::vector<RetainedParcel> retainedParcels(const panel::PanelModel &model)
{
    std::vector<RetainedParcel> parcels;
    // Without this test the panel's empty row would be taken for a parcel.
    if (!model.hasParcels())
        return parcels;
    for (std::size_t i = 0; i < model.rows().size(); ++i) {
        const QStringList &cells = model.rows()[i].cells;
        // The cells are picked by column number, so a change to the grid's columns must be
        // repeated here; a row needs at least 28 cells. The surface is asked of the model by row
        // index instead of being read from a cell.
        parcels.push_back({cells[1], cells[2], cells[3], cells[4], cells[27],
                           model.parcelSurface(int(i))});
    }
    return parcels;
}

// Each part is trimmed before joining, so padding can't end up inside the key: "001 " and "004"
// give "001_004".
QString OperationParcel::key() const
{
    return basic::trimSpaces(parcel.islet) + u'_' + basic::trimSpaces(parcel.parcel);
}

// OperationParcel refers to its parcel without copying it, so the retained parcel must still exist
// when this runs.
void writeHead(storage::Record &record, const OperationHead &head, qint16 link,
               const OperationParcel &operation)
{
    record.set(head.Link, link);
    record.set(head.Campaign, operation.campaign);
    record.set(head.Date, operation.date);
    record.set(head.ParcelKey, operation.key());
    record.set(head.ParcelName, operation.parcel.name);
}

void writeWork(storage::Record &record, const WorkBlock &block, const WorkValues &values)
{
    record.set(block.Surface, values.surface);
    record.set(block.HoursPerHa, values.integers[0]);
    record.set(block.MinutesPerHa, values.integers[1]);
    record.set(block.TotalHours, values.integers[2]);
    record.set(block.TotalMinutes, values.integers[3]);
    record.set(block.HourlyCost, values.hourlyCost);
    record.set(block.CostPerHa, values.costPerHa);
    record.set(block.Cost, values.cost);
    record.set(block.Hour, values.hour);
    // The fields are listed in the order WorkValues gives its conditions, with the crop stage in
    // front only when the block has one.
    std::vector<storage::TextField> conditions;
    if (block.hasCropStage())
        conditions.push_back(block.CropStage);
    for (const storage::TextField field :
         {block.SoilState, block.Weather, block.Temperature, block.Hygrometry, block.Wind})
        conditions.push_back(field);
    // QStringList::value gives an empty string past the end, so a short list blanks the remaining
    // fields, and surplus texts are ignored.
    for (std::size_t i = 0; i < conditions.size(); ++i)
        record.set(conditions[i], values.conditions.value(qsizetype(i)));
    record.set(block.Observation, values.observation);
}

// The link, kind, title and parcel are left alone, so a correction can call this on a stored entry
// without breaking its tie to the record.
void storeJournalWork(storage::Record &entry, const JournalWork &work)
{
    using J = JournalEntry;
    entry.set(J::Campaign, work.campaign);
    entry.set(J::Date, work.date);
    entry.set(J::SecondTitle, work.equipment);
    entry.set(J::Operator, work.operatorName);
    entry.set(J::Prescriber, work.prescriber);
    entry.set(J::Surface, work.surface);
}

storage::Record journalEntry(int recordNo, const OperationParcel &operation, double surface,
                             const JournalTexts &texts)
{
    using J = JournalEntry;
    storage::Record j(J::SlotLength);
    // A link of 0 marks a deleted entry, so record numbers have to start at 1.
    j.set(J::Link, qint16(recordNo));
    storeJournalWork(j, {operation.campaign, operation.date, texts.secondTitle, texts.operatorName, texts.prescriber,
                         basic::formatNumber(surface, u"0.00")});
    j.set(J::ParcelKey, operation.key());
    j.set(J::ParcelName, operation.parcel.name);
    j.set(J::Crop, operation.parcel.crop);
    j.set(J::CropGroup, operation.parcel.group);
    j.set(J::Kind, texts.kind);
    // The kind text stands here as its first characters; the operation
    // record keeps it whole.
    j.set(J::Type, texts.type);
    j.set(J::Title, texts.title);
    J::Reserved.clear(j);
    return j;
}

} // namespace records
