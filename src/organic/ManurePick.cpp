/*
 * Turns clicks in two list boxes into one picked product and its card. A species row fills the
 * product list, and a product row then reads one record through the number stored with that row.
 * The species listed and the species picked are held apart, and the pick changes only in
 * productPicked.
 */
#include "organic/ManurePick.h"

#include "basic/Trim.h"
#include "catalogues/ManureProductRecord.h"
#include "platform/ListBox.h"
#include "storage/CatalogueNameList.h"
#include "storage/RecordFile.h"

namespace organic {

void ManurePick::speciesClicked(const platform::ListBox &species, platform::ListBox &products)
{
    const int index = species.ListIndex();
    if (index < 0)
        return;
    m_listedSpecies = index;
    products.Clear();
    const storage::NameList names = storage::readNameList(
        catalogues::ManureSpeciesGroups[std::size_t(index)].names, storage::ZeroNumber::Skipped);
    for (const storage::NameListItem &item : names.items) {
        if (item.number <= 0)
            continue;
        products.AddItem(item.name);
        products.setItemData(products.NewIndex(), item.number);
    }
    products.setFocus();
}

std::optional<storage::Record> ManurePick::productPicked(const platform::ListBox &products)
{
    // Both guards come before the assignments, so a call without a selection leaves the earlier
    // pick whole.
    const int index = products.ListIndex();
    if (index < 0 || m_listedSpecies < 0)
        return std::nullopt;
    // The listed species becomes the picked one, so record and catalogue stay a matching pair.
    m_pickedSpecies = m_listedSpecies;
    m_product = basic::trimSpaces(products.List(index));
    m_record = products.ItemData(index);
    using P = catalogues::ManureProductRecord;
    return storage::RecordFile(catalogues::ManureSpeciesGroups[std::size_t(m_pickedSpecies)].products,
                               P::SlotLength)
        .read(m_record);
}

QString ManurePick::speciesLabel() const
{
    return m_pickedSpecies < 0
               ? QString()
               : catalogues::ManureSpeciesGroups[std::size_t(m_pickedSpecies)].caption.toString();
}

} // namespace organic
