/*
 * Ties the islet and parcel rows of the register to the card being filled in. Choosing an islet
 * numbers a new card and gives it a commune and areas; confirming the islet frame adds or updates
 * an islet row, in memory only. Deletion is checked against the parcel rows first, and erasing the
 * islet then writes its slot in the file. Islet numbers are compared by value, so "7" and "007"
 * are the same islet.
 */
#include "register/Islets.h"

#include "register/BoxValues.h"
#include "register/IsletRecord.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <algorithm>

namespace parcels {

namespace {

// Two of the boxes are cleared instead of taking the area.
void fillAreas(ParcelCard &card, const QString &area)
{
    card.areas.fill(area);
    card.areas[areabox::Uncultivated].clear();
    card.areas[areabox::PastureOutsideSpe].clear();
}

double usedArea(const std::vector<ParcelRow> &parcels, double isletNo)
{
    double used = 0;
    for (const ParcelRow &parcel : parcels)
        if (boxValue(parcel.isletNo) == isletNo)
            used += boxValue(parcel.gross);
    return used;
}

} // namespace

// Gaps are not filled: parcels 1, 2 and 5 give 6. A number that can't be read counts as 0, and an
// islet without parcels gives 1.
qint16 nextParcelNo(const std::vector<ParcelRow> &parcels, double isletNo)
{
    qint16 highest = 0;
    for (const ParcelRow &parcel : parcels)
        if (boxValue(parcel.isletNo) == isletNo)
            highest = std::max(highest, boxInt16(parcel.parcelNo).value_or(0));
    return static_cast<qint16>(highest + 1);
}

IsletChoice chooseCardIslet(ParcelCard &card, bool editingExistingParcel,
                            const std::vector<ParcelRow> &parcels,
                            const std::vector<IsletRow> &islets)
{
    const double isletNo = boxValue(card.islet);
    if (isletNo == 0)
        return IsletChoice{MissingIsletNumber};
    card.islet = threeDigits(isletNo);
    // An existing parcel keeps its number, commune and areas; only the islet text was rewritten.
    if (editingExistingParcel)
        return {};

    QString &commune = card.text[cardtext::Commune];
    QString &insee = card.text[cardtext::Insee];
    commune.clear();
    insee.clear();
    // There is no break, so the last matching parcel decides. If it gives no commune, the last
    // parcel of the whole grid serves instead.
    for (const ParcelRow &parcel : parcels) {
        if (boxValue(parcel.isletNo) == isletNo) {
            commune = parcel.commune;
            insee = parcel.insee;
        }
    }
    if (commune.isEmpty() && !parcels.empty()) {
        commune = parcels.back().commune;
        insee = parcels.back().insee;
    }

    // Must be read before the number is overwritten. A blank card for an islet without parcels
    // gets 1 and opens the frame; a card that already had a number does not, even if it gets 1
    // again.
    const bool hadNoNumber = boxValue(card.parcelNo) == 0;
    card.parcelNo = threeDigits(nextParcelNo(parcels, isletNo));
    const bool openFrame = hadNoNumber && boxValue(card.parcelNo) == 1;

    // Runs last because a listed islet overrides the commune and code taken from the parcels.
    for (const IsletRow &row : islets) {
        if (boxValue(row.isletNo) == isletNo) {
            commune = row.commune;
            insee = row.insee;
            fillAreas(card, row.available);
        }
    }
    return IsletChoice{std::nullopt, openFrame};
}

IsletConfirmation confirmIsletFrame(IsletFrame &frame, std::vector<IsletRow> &islets,
                                    ParcelCard &card, const std::vector<ParcelRow> &parcels)
{
    if (boxValue(frame.reference) == 0)
        return IsletConfirmation{MissingIsletSurface};
    frame.reference = normalisedArea(frame.reference);
    frame.ineligible = normalisedArea(frame.ineligible);

    // Resets the frame, editedRow included, so the next confirmation is treated as a new islet.
    // The frame's areas must be copied out before this is called.
    const auto closed = [&frame] {
        frame = IsletFrame{};
        return IsletConfirmation{std::nullopt, true};
    };

    if (frame.editedRow >= 0 && frame.editedRow < int(islets.size())) {
        IsletRow &row = islets[frame.editedRow];
        row.reference = frame.reference;
        row.ineligible = frame.ineligible;
        // With a reference of 12.50 and 4.00 used, 8.50 stays available. The used area is the one
        // already in the row, and the card is not changed.
        row.available = areaText(boxValue(row.reference) - boxValue(row.used));
        return closed();
    }

    const double isletNo = boxValue(card.islet);
    IsletRow *target = nullptr;
    // A first row whose islet number reads 0 is a placeholder and is filled before any row is
    // added.
    if (islets.empty() || boxValue(islets.front().isletNo) == 0) {
        if (islets.empty())
            islets.emplace_back();
        target = &islets.front();
    } else {
        for (IsletRow &row : islets) {
            if (boxValue(row.isletNo) != isletNo)
                continue;
            // Already listed: its areas are updated and the frame stays open.
            const double used = usedArea(parcels, isletNo);
            // Here the used area is summed again from the parcel rows, and only the card's gross
            // box takes the result.
            row.reference = frame.reference;
            row.ineligible = frame.ineligible;
            row.used = areaText(used);
            row.available = areaText(boxValue(row.reference) - used);
            card.areas[areabox::Gross] = row.available;
            row.commune = card.text[cardtext::Commune];
            row.insee = card.text[cardtext::Insee];
            return {};
        }
        target = &islets.emplace_back();
    }
    *target = IsletRow{QString(), card.islet, frame.reference, frame.ineligible,
                       QStringLiteral("0.00"), frame.reference, QString(), QString()};
    fillAreas(card, frame.reference);
    return closed();
}

IsletDeletion checkIsletDeletion(const IsletRow &row, const std::vector<ParcelRow> &parcels)
{
    // Without a slot there is nothing in the file to erase, so the parcels are not even looked at.
    if (boxValue(row.slot) == 0)
        return IsletDeletion::Nothing;
    const double isletNo = boxValue(row.isletNo);
    const bool hasParcel = std::any_of(parcels.begin(), parcels.end(), [&](const ParcelRow &p) {
        return boxValue(p.isletNo) == isletNo;
    });
    return hasParcel ? IsletDeletion::HasParcels : IsletDeletion::Ask;
}

bool eraseIslet(const IsletRow &row)
{
    const std::optional<qint16> slot = boxInt16(row.slot);
    // A row without a usable slot counts as success, since no write is needed.
    if (!slot || *slot <= 0)
        return true;
    using I = IsletRecord;
    storage::Record record(I::SlotLength);
    for (const storage::TextField field :
         {I::ReferenceArea, I::IneligibleArea, I::InseeCode, I::CommuneName, I::Reserved72, I::Reserved112})
        record.set(field, u"");
    // The record is overwritten in place, so the other islets keep their slots.
    return storage::save([&] { return storage::RecordFile(storage::subpath::Islets, I::SlotLength).write(*slot, record); });
}

} // namespace parcels
