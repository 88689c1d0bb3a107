/*
 * Reads the reference files behind the catalogue combos and returns plain texts and numbers,
 * touching no control. The address book lists all pass through itemsOf, and a number it returns
 * for a storage place is what storagePlaceDetails takes to read that record again.
 */
#include "catalogues/CatalogueReferences.h"

#include "basic/Trim.h"
#include "catalogues/AddressBook.h"
#include "catalogues/AddressBookRecord.h"
#include "catalogues/EquipmentRecords.h"
#include "storage/DataPath.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace catalogues {

namespace {

ComboItems itemsOf(const std::vector<AddressBookEntry> &entries)
{
    ComboItems items;
    // Both lists grow together, so the same index in texts and numbers means the same record.
    for (const AddressBookEntry &entry : entries) {
        items.texts.append(entry.label);
        items.numbers.push_back(entry.recordNo);
    }
    return items;
}

} // namespace

ComboItems thirdPartiesItems(QStringView category)
{
    return itemsOf(thirdPartiesOfCategory(category));
}

ComboItems storagePlaceItems()
{
    return itemsOf(liveAddresses(storage::subpath::StoragePlaces, storage::subpath::StoragePlaceCounter));
}

ComboItems laboratoryItems()
{
    return itemsOf(liveAddresses(storage::subpath::Laboratories, storage::subpath::LaboratoryCounter));
}

std::pair<QString, QString> storagePlaceDetails(qint32 number)
{
    using R = AddressBookRecord;
    const storage::Record place = storage::RecordFile(storage::subpath::StoragePlaces, R::SlotLength).read(number);
    return {basic::trimSpaces(place.get(R::Name)), basic::trimSpaces(place.get(R::Address))};
}

std::optional<QStringList> equipmentPairs(QStringView equipmentType, QStringView otherType)
{
    using P = TractorPairRecord;
    // A missing file is told apart from a file without a match, which gives an empty list:
    // refillEquipmentPairs leaves its combo alone only in the first case.
    if (!storage::fileExists(storage::subpath::TractorPairs))
        return std::nullopt;
    QStringList pairs;
    for (storage::RecordReader reader(storage::subpath::TractorPairs, P::SlotLength); reader.next();) {
        const storage::Record &pair = reader.record();
        const QString type = basic::trimSpaces(pair.get(P::MatAssosFamille));
        // An empty otherType is left out of the test, or it would match pairs whose type is blank.
        if (type == equipmentType || (!otherType.isEmpty() && type == otherType))
            pairs.append(basic::trimSpaces(pair.get(P::MatAssosNom)) + u' '
                         + basic::trimSpaces(pair.get(P::MatAssosTract)));
    }
    return pairs;
}

} // namespace catalogues
