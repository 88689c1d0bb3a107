/*
 * Stores crop groups in fixed slots bounded by a separate counter file, and finds the parcels that
 * carry a group. Creation appends at counter + 1 and deletion blanks a slot in place, so the
 * numbers of the other slots never shift. Parcels are tied to a group by its trimmed name, not by
 * its slot, so deleting a group leaves the name in the parcel records.
 */
#include "cropplan/CropGroups.h"

#include "basic/FormatPicture.h"
#include "basic/Trim.h"
#include "catalogues/PickListItem.h"
#include "cropplan/CropPlanFile.h"
#include "platform/Collation.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <algorithm>

namespace cropplan {

namespace {

using G = catalogues::PickListItem;
using R = CropPlanParcelRecord;

// The slot a creation writes, or a deletion when name and crop are empty:
// Code and Tag are never assigned and stay NUL bytes.
storage::Record groupSlot(const QString &name, const QString &crop)
{
    storage::Record record(G::SlotLength);
    record.set(G::Label, name);
    record.set(G::Number, 0);
    record.set(G::Detail, crop);
    record.set(G::Reserved, 0);
    return record;
}

// Trimming alone is not enough: a label made only of NUL characters is not empty, yet it names no
// group.
bool isGroup(const QString &label)
{
    const QString name = basic::trimSpaces(label);
    return !name.isEmpty() && std::any_of(name.begin(), name.end(), [](QChar c) { return c != u'\0'; });
}

} // namespace

std::vector<CropGroup> readCropGroups()
{
    const qint32 count = storage::readCount(storage::subpath::CropGroupCounter);
    std::vector<CropGroup> groups;
    // The bound is tested before next() advances: with a counter of 3, slot 3 is still read and
    // the loop then stops, even if the file is longer.
    for (storage::RecordReader reader(storage::subpath::CropGroups, G::SlotLength);
         reader.slot() < count && reader.next();) {
        const QString label = reader.record().get(G::Label);
        if (isGroup(label))
            groups.push_back({reader.slot(), basic::trimSpaces(label),
                              basic::trimSpaces(reader.record().get(G::Detail))});
    }
    std::stable_sort(groups.begin(), groups.end(), [](const CropGroup &a, const CropGroup &b) {
        return platform::windowsCollate(a.name, b.name) < 0;
    });
    return groups;
}

GroupCreation createCropGroup(const QString &name, const QString &crop)
{
    if (name.isEmpty())
        return GroupCreation::Done;
    const qint32 slot = storage::readCount(storage::subpath::CropGroupCounter) + 1;
    // The last slot is 32767: a counter of 32766 still allows one creation, a counter of 32767
    // allows none.
    if (slot > LastCropPlanSlot)
        return GroupCreation::GroupsFull;
    // The group before the counter that makes it count.
    const bool written = storage::save([&] {
        // When the slot write fails, && skips the counter, so the next creation takes the same
        // slot number again.
        return storage::RecordFile(storage::subpath::CropGroups, G::SlotLength).write(slot, groupSlot(name, crop))
               && storage::writeCount(storage::subpath::CropGroupCounter, slot);
    });
    return written ? GroupCreation::Done : GroupCreation::WriteFailed;
}

bool deleteCropGroup(int slot)
{
    if (slot < 1 || slot > storage::readCount(storage::subpath::CropGroupCounter))
        return false;
    return storage::save(
        [slot] { return storage::RecordFile(storage::subpath::CropGroups, G::SlotLength).write(slot, groupSlot({}, {})); });
}

QStringList parcelsOfGroup(qint16 campaign, const QString &groupName)
{
    QStringList parcels;
    // The comparison is exact and only the record's side is trimmed, so pass the name as CropGroup
    // holds it. An empty name would match the parcels without a group.
    for (const CropPlanSlot &live : liveRecords(campaign))
        if (basic::trimSpaces(live.record.get(R::CropGroup)) == groupName)
            parcels << sortKey(live.record.get(R::IsletNo), live.record.get(R::ParcelNo))
                           + u"   "_qs + basic::trimSpaces(live.record.get(R::ParcelName));
    // Each text starts with the zero-padded key, such as "002015" for islet 2, parcel 15, so the
    // name only decides between parcels of one key.
    std::stable_sort(parcels.begin(), parcels.end(), [](const QString &a, const QString &b) {
        return platform::windowsCollate(a, b) < 0;
    });
    return parcels;
}

QString cropGroupsCaption(const QString &crop)
{
    return u"Groupes culturaux  ("_qs + crop + u')';
}

} // namespace cropplan
