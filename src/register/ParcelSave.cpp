/*
 * Turns the parcel card into file records and back, and marks parcels as deleted. A parcel and its
 * soil analysis share one slot number, in two files. Saving first checks the whole card, then
 * chooses the slot, then writes the files inside one storage::save call, where the first failing
 * write ends the chain. One table ties the area boxes to their fields for load, save and outside
 * callers alike, so the directions cannot drift apart.
 */
#include "register/ParcelSave.h"

#include "app/ParcelColourFile.h"
#include "basic/Trim.h"
#include "register/BoxValues.h"
#include "register/IsletRecord.h"
#include "register/ParcelRecord.h"
#include "register/SoilAnalysis.h"
#include "register/SoilAnalysisRecord.h"
#include "storage/CountFile.h"
#include "storage/DeletionMark.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/StoredText.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <limits>

namespace parcels {

namespace {

using R = ParcelRecord;

// Built at compile time and indexed by box number, not by position in the record. Boxes 6 to 14
// are the spreading areas and 15 to 18 the ZNT areas: box 8 maps to SpreadingArea[2] and box 16 to
// ZntArea[1]. A new box needs an entry here as well as a larger AreaCount.
constexpr std::array<storage::TextField, ParcelCard::AreaCount> AreaFields = [] {
    std::array<storage::TextField, ParcelCard::AreaCount> fields{};
    fields[areabox::Gross] = R::GrossArea;
    fields[areabox::Uncultivated] = R::UncultivatedArea;
    fields[areabox::Cultivable] = R::CultivableArea;
    fields[areabox::OutsideZnt] = R::OutsideZntArea;
    fields[areabox::Spe] = R::SpeArea;
    fields[areabox::PastureOutsideSpe] = R::PastureOutsideSpeArea;
    for (int i = 0; i < 9; ++i)
        fields[areabox::FirstSpreading + i] = R::SpreadingArea[i];
    for (int i = 0; i < 4; ++i)
        fields[areabox::FirstZnt + i] = R::ZntArea[i];
    return fields;
}();

// Slots count from 1, so zero, a negative number or a text that gives no 16-bit number yields no
// slot. Load and delete both rely on this before they touch a file.
std::optional<qint16> slotOf(const QString &registerNoText)
{
    const std::optional<qint16> slot = boxInt16(registerNoText);
    return slot && *slot > 0 ? slot : std::nullopt;
}

// The 16-bit numbers the save stores, checked before anything is written.
struct CardNumbers {
    qint16 islet;
    qint16 parcel;
    qint16 cropColour;
    qint16 cropCampaign;
};

// All four must convert or none is returned, so later code never meets a half-filled set of
// numbers.
std::optional<CardNumbers> cardNumbers(const ParcelCard &card)
{
    const auto islet = boxInt16(card.islet);
    const auto parcel = boxInt16(card.parcelNo);
    const auto colour = boxInt16(card.crop[cropbox::Colour]);
    const auto campaign = boxInt16(card.crop[cropbox::Campaign]);
    if (!islet || !parcel || !colour || !campaign)
        return std::nullopt;
    return CardNumbers{*islet, *parcel, *colour, *campaign};
}

bool isIncomplete(const ParcelCard &card, const std::optional<CardNumbers> &numbers)
{
    // The test for missing numbers must come first, because the next one reads through the
    // optional. Only the islet number is refused for being zero; parcel number, colour and
    // campaign just have to fit in 16 bits.
    return !numbers || numbers->islet == 0 || basic::trimSpaces(card.text[cardtext::Commune]).isEmpty()
           || boxValue(card.text[cardtext::Insee]) == 0 || boxValue(card.areas[areabox::Gross]) == 0;
}

// An empty list passes, so a parcel can be saved without any islet row.
bool isletNumbersFit(const std::vector<IsletRow> &rows)
{
    return std::all_of(rows.begin(), rows.end(),
                       [](const IsletRow &row) { return boxInt16(row.isletNo).has_value(); });
}

constexpr storage::TextField MaximumFields[] = {R::MaxN, R::MaxP, R::MaxK};

// The three maxima of a row as stored: "Total_Minéral_Org.", three digits each.
QString joinedMaxima(const std::array<QString, ParcelCard::MaximumCount> &boxes, int row)
{
    const auto digits = [&](int i) { return threeDigits(boxValue(boxes[i])); };
    return digits(row) + u'_' + digits(row + 3) + u'_' + digits(row + 6);
}

// The first value the save would have to cut to fit its field, so that an
// area is never stored ten times smaller.
std::optional<QString> unfitValue(const ParcelCard &card, const std::vector<IsletRow> &isletRows)
{
    std::vector<storage::FieldText> stored;
    for (int i = 0; i < ParcelCard::AreaCount; ++i)
        stored.push_back({normalisedArea(card.areas[i]), AreaFields[i]});
    for (int row = 0; row < 3; ++row)
        stored.push_back({joinedMaxima(card.maxima, row), MaximumFields[row]});
    for (const IsletRow &islet : isletRows) {
        stored.push_back({islet.reference, IsletRecord::ReferenceArea});
        stored.push_back({islet.ineligible, IsletRecord::IneligibleArea});
    }
    return storage::firstUnfitText(stored);
}

// Needs a card that has passed the checks in saveParcel, since it reports no problem itself.
storage::Record parcelRecordOf(const ParcelCard &card, const CardNumbers &numbers, qint16 slot,
                               const QString &workingDate)
{
    storage::Record record(R::SlotLength);
    record.set(R::RegisterNo, slot);
    record.set(R::IsletNo, numbers.islet);
    record.set(R::ParcelNo, numbers.parcel);
    record.set(R::InseeCode, card.text[cardtext::Insee]);
    record.set(R::CommuneName, card.text[cardtext::Commune]);
    record.set(R::ParcelName, card.text[cardtext::Name]);
    // The date stored is the working date of this save, not the update date shown on the card.
    record.set(R::UpdateDate, workingDate);
    // Only 0 to 3 are stored as they are. A card with no option set holds -1, is saved as 0 and so
    // loads again with tenure 0.
    record.set(R::Tenure, static_cast<qint16>(card.tenure >= 0 && card.tenure <= 3 ? card.tenure : 0));
    record.set(R::OwnerName, card.owner);

    for (int i = 0; i < ParcelCard::AreaCount; ++i)
        record.set(AreaFields[i], normalisedArea(card.areas[i]));

    record.set(R::WaterProximity, card.waterProximity);
    record.set(R::ZntObservation, card.zntObservation);
    for (int row = 0; row < 3; ++row)
        record.set(MaximumFields[row], joinedMaxima(card.maxima, row));
    for (int i = 0; i < 4; ++i)
        record.set(R::Notes[i], card.text[cardtext::FirstNote + i]);
    record.set(R::Observation, card.observation);
    record.set(R::AnalysisDate, card.analysis.date);
    record.set(R::CropFamily, card.crop[cropbox::Family]);
    record.set(R::CropName, card.crop[cropbox::Name]);
    record.set(R::CropColour, numbers.cropColour);
    record.set(R::CropCode, card.crop[cropbox::Code]);
    record.set(R::CropCampaign, numbers.cropCampaign);

    // Reserved fields blank, the one at 256 left as zero bytes.
    for (const storage::TextField field : {R::Reserved157, R::Reserved201, R::Reserved440})
        record.set(field, u"");
    for (const storage::TextField field : R::Reserved572)
        record.set(field, u"");
    for (const storage::TextField field : R::Reserved937)
        record.set(field, u"");
    for (const storage::TextField field : R::Reserved1017)
        record.set(field, u"");
    return record;
}

} // namespace

// The box number is not checked: it must lie between 0 and AreaCount - 1.
storage::TextField areaField(int box)
{
    return AreaFields[box];
}

namespace {

// A record refused for a value its field could not hold whole has written
// nothing, and what came before it was put back: the refusal names the value.
SaveOutcome failed(qint16 slot)
{
    // The refusal is asked for first because it explains the failure better than a general write
    // error. It carries slot 0 and the text, whereas a plain write failure carries the slot
    // concerned.
    if (const std::optional<storage::FieldText> refused = storage::takeRefusedText())
        return SaveOutcome{false, ValueTooLong, 0, refused->text};
    return SaveOutcome{false, RegisterWriteFailed, slot};
}

} // namespace

std::optional<ParcelCard> loadParcelCard(const QString &registerNoText)
{
    const std::optional<qint16> slot = slotOf(registerNoText);
    if (!slot)
        return std::nullopt;
    const storage::Record record = storage::RecordFile(storage::subpath::Parcels, R::SlotLength).read(*slot);
    ParcelCard card;
    card.islet = threeDigits(record.get(R::IsletNo));
    card.parcelNo = threeDigits(record.get(R::ParcelNo));
    card.text[cardtext::Commune] = trimmedField(record, R::CommuneName);
    card.text[cardtext::Insee] = trimmedField(record, R::InseeCode);
    card.text[cardtext::Name] = trimmedField(record, R::ParcelName);
    card.updateDate = record.get(R::UpdateDate);
    card.tenure = record.get(R::Tenure);
    card.owner = trimmedField(record, R::OwnerName);
    for (int i = 0; i < ParcelCard::AreaCount; ++i)
        card.areas[i] = trimmedField(record, AreaFields[i]);
    card.waterProximity = trimmedField(record, R::WaterProximity);
    card.zntObservation = trimmedField(record, R::ZntObservation);
    for (int row = 0; row < 3; ++row) {
        const QString stored = record.get(MaximumFields[row]);
        // Reverses joinedMaxima: the parts start at characters 0, 4 and 8, and column 1 of row 2
        // goes to box 5. A stored text that is too short leaves the remaining boxes empty, since
        // mid() past the end returns an empty string.
        for (int column = 0; column < 3; ++column)
            card.maxima[row + 3 * column] = stored.mid(4 * column, 3);
    }
    for (int i = 0; i < 4; ++i)
        card.text[cardtext::FirstNote + i] = trimmedField(record, R::Notes[i]);
    card.observation = trimmedField(record, R::Observation);
    card.crop[cropbox::Family] = trimmedField(record, R::CropFamily);
    card.crop[cropbox::Name] = trimmedField(record, R::CropName);
    card.crop[cropbox::Colour] = twoDigits(record.get(R::CropColour));
    card.crop[cropbox::Code] = trimmedField(record, R::CropCode);
    card.crop[cropbox::Campaign] = QString::number(record.get(R::CropCampaign));
    // The analysis has no number of its own: it is found under the parcel's slot.
    card.analysis = analysisCardFrom(
        storage::RecordFile(storage::subpath::SoilAnalyses, SoilAnalysisRecord::SlotLength).read(*slot));
    return card;
}

// The position in the list decides the slot, so the row's own slot text is ignored. The used and
// available areas are not stored either, as the islet list works them out again from the parcels.
std::vector<storage::Record> isletRecords(const std::vector<IsletRow> &isletRows,
                                          const QString &cardCommune, const QString &cardInsee)
{
    using I = IsletRecord;
    std::vector<storage::Record> records;
    for (const IsletRow &row : isletRows) {
        storage::Record record(I::SlotLength);
        // The fallback to 0 cannot occur from saveParcel, which has already refused such rows; it
        // covers other callers.
        record.set(I::IsletNo, boxInt16(row.isletNo).value_or(0));
        record.set(I::ReferenceArea, row.reference);
        record.set(I::IneligibleArea, row.ineligible);
        // Code and commune are replaced independently, so a row lacking only one keeps the other.
        record.set(I::InseeCode, basic::trimSpaces(row.insee).isEmpty() ? cardInsee : row.insee);
        record.set(I::CommuneName,
                   basic::trimSpaces(row.commune).isEmpty() ? cardCommune : row.commune);
        record.set(I::Reserved72, u"");
        record.set(I::Reserved112, u"");
        records.push_back(std::move(record));
    }
    return records;
}

SaveOutcome saveParcel(const ParcelCard &card, const CardBinding &binding,
                       const std::vector<IsletRow> &isletRows, const QString &workingDate)
{
    const std::optional<CardNumbers> numbers = cardNumbers(card);
    // Everything here runs before the first write, so a refused card leaves the files as they
    // were. Past this point the numbers are present and may be dereferenced. A loaded parcel
    // without a positive slot is refused too, as there would be nowhere to write it.
    if (isIncomplete(card, numbers) || !isletNumbersFit(isletRows)
        || (binding.editingExistingParcel && binding.cardSlotNo <= 0))
        return SaveOutcome{false, IncompleteCard, 0};
    if (const std::optional<QString> unfit = unfitValue(card, isletRows))
        return SaveOutcome{false, ValueTooLong, 0, *unfit};

    qint16 slot = binding.cardSlotNo;
    qint32 parcelCount = binding.parcelCount;
    if (!binding.editingExistingParcel) {
        // The counter is read again from its file instead of using the binding's value, which may
        // have aged since the lists were loaded.
        parcelCount = storage::readCount(storage::subpath::ParcelCounter);
        // The slot must fit in 16 bits: a count of 32766 still gives slot 32767, while 32767 would
        // overflow.
        if (parcelCount < 0 || parcelCount >= std::numeric_limits<qint16>::max())
            return failed(0);
        // With 12 parcels counted, the new one goes to slot 13 and the counter is later set to 13.
        slot = static_cast<qint16>(parcelCount + 1);
    }

    // A write that fails puts back every file the save had written. The
    // parcel's own records come before the counter that makes it count.
    std::vector<storage::SlotRecord> islets;
    // Slots are numbered from 1 in row order. When there are fewer islets than before, the counter
    // written below keeps the list from reading the old slots beyond them.
    for (storage::Record &record :
         isletRecords(isletRows, card.text[cardtext::Commune], card.text[cardtext::Insee]))
        islets.push_back({int(islets.size()) + 1, std::move(record)});
    // The && chain sets the order and skips every write after a failed one. A loaded parcel is
    // already counted, so only a new one changes the parcel counter.
    const bool saved = storage::save([&] {
        return storage::RecordFile(storage::subpath::SoilAnalyses, SoilAnalysisRecord::SlotLength)
                   .write(slot, analysisRecordOf(card.analysis, card.text[cardtext::Name], parcelCount))
               && storage::RecordFile(storage::subpath::Parcels, R::SlotLength)
                      .write(slot, parcelRecordOf(card, *numbers, slot, workingDate))
               && storage::RecordFile(storage::subpath::Islets, IsletRecord::SlotLength).write(islets)
               && storage::writeCount(storage::subpath::IsletCounter, qint32(islets.size()))
               && app::writeParcelColourFile(numbers->islet, numbers->parcel, numbers->cropColour,
                                             card.crop[cropbox::Code])
               && (binding.editingExistingParcel || storage::writeCount(storage::subpath::ParcelCounter, slot));
    });
    if (!saved)
        return failed(slot);
    return SaveOutcome{true, std::nullopt, slot};
}

// Overwrites the whole slot rather than removing it, so the other parcels keep their register
// numbers. The islet number stays zero, which makes the parcel list skip the slot, and the parcel
// counter is not lowered.
bool deleteParcel(const QString &registerNoText)
{
    const std::optional<qint16> slot = slotOf(registerNoText);
    // With no slot named there is nothing to delete, which counts as success.
    if (!slot)
        return true;
    storage::Record record(R::SlotLength); // every byte zero but the texts below
    record.set(R::InseeCode, u"");
    record.set(R::CommuneName, u"");
    record.set(R::ParcelName, storage::DeletionMark);
    return storage::save([&] { return storage::RecordFile(storage::subpath::Parcels, R::SlotLength).write(*slot, record); });
}

} // namespace parcels
