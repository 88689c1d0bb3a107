/*
 * Reads the register's files into the lists and choices the screen shows, and holds two rules for
 * the card's boxes. Parcels are listed first because the islet rows depend on them: isletUses sums
 * the parcels' gross areas by islet, and isletRow sets that sum against the islet's reference
 * area. Each file is read only as far as its counter says.
 */
#include "register/RegisterLists.h"

#include "catalogues/AddressBook.h"
#include "catalogues/PickListFile.h"
#include "register/BoxValues.h"
#include "register/IsletRecord.h"
#include "register/ParcelRecord.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <map>

namespace parcels {

namespace {

ParcelRow parcelRow(int slot, const storage::Record &record)
{
    using R = ParcelRecord;
    return ParcelRow{QString::number(slot),
                     threeDigits(record.get(R::IsletNo)),
                     threeDigits(record.get(R::ParcelNo)),
                     trimmedField(record, R::InseeCode),
                     trimmedField(record, R::ParcelName),
                     trimmedField(record, R::GrossArea),
                     trimmedField(record, R::CultivableArea),
                     trimmedField(record, R::OutsideZntArea),
                     trimmedField(record, R::SpeArea),
                     trimmedField(record, R::PastureOutsideSpeArea),
                     trimmedField(record, R::MaxN),
                     trimmedField(record, R::MaxP),
                     trimmedField(record, R::MaxK),
                     trimmedField(record, R::CommuneName),
                     trimmedField(record, R::CropName)};
}

// Live parcels in key order: islet "000" then parcel "000".
std::vector<ParcelRow> listParcels(qint32 parcelCount)
{
    // A multimap keeps parcels that share islet and parcel number; equal keys stay in slot order.
    // The padded numbers make text order match number order up to 999: islet 7, parcel 12 gives
    // "007012", ahead of "010001".
    std::multimap<QString, ParcelRow> byKey;
    // The count is tested before next(), so with a count of 3 nothing after slot 3 is read.
    for (storage::RecordReader reader(storage::subpath::Parcels, ParcelRecord::SlotLength);
         reader.slot() < parcelCount && reader.next();) {
        // Deleted parcels have islet number 0 and drop out here, while their slots still count
        // towards the limit.
        if (reader.record().get(ParcelRecord::IsletNo) <= 0)
            continue;
        ParcelRow row = parcelRow(reader.slot(), reader.record());
        byKey.emplace(row.isletNo + row.parcelNo, std::move(row));
    }
    std::vector<ParcelRow> rows;
    for (auto &[key, row] : byKey)
        rows.push_back(std::move(row));
    return rows;
}

// What the parcels of one islet use, summed in parcel order; the last parcel
// of the islet gives the commune and INSEE code.
struct IsletUse {
    double used = 0;
    QString commune;
    QString insee;
};

// Every islet's use in one pass over the parcels, by islet number.
std::map<double, IsletUse> isletUses(const std::vector<ParcelRow> &parcels)
{
    std::map<double, IsletUse> uses;
    for (const ParcelRow &parcel : parcels) {
        IsletUse &use = uses[boxValue(parcel.isletNo)];
        use.used += boxValue(parcel.gross);
        use.commune = parcel.commune;
        use.insee = parcel.insee;
    }
    return uses;
}

IsletRow isletRow(int slot, const storage::Record &record, const std::map<double, IsletUse> &uses)
{
    using R = IsletRecord;
    IsletRow row;
    row.slot = QString::number(slot);
    row.isletNo = threeDigits(record.get(R::IsletNo));
    row.reference = trimmedField(record, R::ReferenceArea);
    row.ineligible = trimmedField(record, R::IneligibleArea);
    // An islet without parcels is not in the map: it gets a use of 0 and no commune or INSEE code.
    // Those two come from the parcels, not from the islet's own record.
    const auto found = uses.find(record.get(R::IsletNo));
    const IsletUse use = found == uses.end() ? IsletUse{} : found->second;
    row.commune = use.commune;
    row.insee = use.insee;
    row.used = areaText(use.used);
    // With a reference of 10 and 3.75 used, 6.25 is left. The result turns negative when the
    // parcels use more than the reference area.
    row.available = areaText(boxValue(row.reference) - use.used);
    return row;
}

} // namespace

RegisterLists loadRegisterLists()
{
    RegisterLists lists;
    const qint32 parcelCount = storage::readCount(storage::subpath::ParcelCounter);
    lists.parcelCount = static_cast<qint16>(parcelCount);
    // Without parcels the islet file is not read at all, so both lists end up with just their
    // empty row.
    if (parcelCount > 0) {
        lists.parcels = listParcels(parcelCount);
        std::vector<IsletItem> items;
        const qint32 isletCount = storage::readCount(storage::subpath::IsletCounter);
        // Sorts the islets by number while keeping each one's slot, which the list item and the
        // grid row both need.
        std::multimap<QString, std::pair<int, storage::Record>> byNumber;
        for (storage::RecordReader reader(storage::subpath::Islets, IsletRecord::SlotLength);
             reader.slot() < isletCount && reader.next();) {
            const qint16 isletNo = reader.record().get(IsletRecord::IsletNo);
            if (isletNo > 0)
                byNumber.emplace(threeDigits(isletNo), std::pair{reader.slot(), reader.record()});
        }
        const std::map<double, IsletUse> uses = isletUses(lists.parcels);
        for (const auto &[text, slotRecord] : byNumber) {
            items.push_back({text, slotRecord.first});
            lists.islets.push_back(isletRow(slotRecord.first, slotRecord.second, uses));
        }
        lists.isletItems = std::move(items);
    }
    // The grids and their callers get at least one row, blank when there is nothing to show.
    if (lists.parcels.empty())
        lists.parcels.emplace_back();
    if (lists.islets.empty())
        lists.islets.emplace_back();
    return lists;
}

// Starts from a default card and carries over commune, INSEE code, tenure and soil type.
// Everything else returns to its default, including the green analysis marks and the empty date
// text.
void emptyCard(ParcelCard &card)
{
    ParcelCard empty;
    empty.text[cardtext::Commune] = card.text[cardtext::Commune];
    empty.text[cardtext::Insee] = card.text[cardtext::Insee];
    empty.tenure = card.tenure;
    empty.analysis.soilType = card.analysis.soilType;
    card = std::move(empty);
}

RegisterChoices loadRegisterChoices(QStringView ownerCategory)
{
    using catalogues::PickListRule;
    RegisterChoices choices;
    for (const catalogues::PickListEntry &entry :
         catalogues::readPickList(storage::subpath::SoilLaboratoryList, PickListRule::StopBelowZero))
        choices.laboratories.append(entry.label);
    // Owners keep their record number beside the label, unlike the laboratories, which are kept as
    // labels only.
    for (const catalogues::AddressBookEntry &owner :
         catalogues::thirdPartiesOfCategory(ownerCategory))
        choices.owners.push_back({owner.label, owner.recordNo});
    choices.maximumInputs =
        catalogues::readPickListLabels(storage::subpath::MaximumInputList, PickListRule::StopBelowZero);
    return choices;
}

// The index must lie between 0 and 8; its remainder by 3 gives the nutrient. Leaving box 7 with 40
// while box 4 holds 80 sets box 1, the P total, to "120".
void leaveMaximumBox(std::array<QString, ParcelCard::MaximumCount> &boxes, int i)
{
    boxes[i] = threeDigits(boxValue(boxes[i]));
    const int row = i % 3;
    if (i < 3)
        return; // a "Total" typed by hand stays
    const double sum = boxValue(boxes[row + 3]) + boxValue(boxes[row + 6]);
    // When both parts are zero the total is left alone, so one typed by hand without a breakdown
    // survives.
    if (sum > 0)
        boxes[row] = threeDigits(sum);
}

} // namespace parcels
