#pragma once

#include "platform/ComboBox.h"
#include "platform/TextBox.h"
#include "platform/TextGuard.h"
#include "records/InterventionEntry.h"
#include "records/OperationGroups.h"
#include "records/PhytoEntry.h"
#include "records/PhytoRecord.h"
#include "records/RecordScreenParts.h"
#include "records/SowingEntry.h"
#include "records/SowingRecord.h"

#include <utility>

namespace records::parts {

// Binds the boxes every input screen has (a sowing, a treatment or an
// application, on entry and in correction) to where its record keeps them:
// the work costs, surface and quantities of TextNb, the unit price, the
// product and global costs, the stock, the equipment, the people, the
// conditions and the observation. The screen binds the boxes of its own kind.
template <typename Screen>
void bindInputBoxes(Screen &screen, const InputFields &fields)
{
    using platform::storedIn;
    const std::pair<int, storage::TextField> numbers[] = {
        {box::UnitCost, fields.work.HourlyCost},  {box::CostPerHa, fields.work.CostPerHa},
        {box::Cost, fields.work.Cost},            {box::Surface, fields.work.Surface},
        {box::QuantityPerHa, fields.product.quantityPerHa}, {box::Quantity, fields.product.quantity}};
    for (const auto &[index, field] : numbers)
        screen.TextNb[index]->setStored(storedIn(field));
    screen.TextNbPxUnit->setStored(storedIn(fields.product.unitPrice));
    for (int i : {0, 1}) {
        screen.TextNbTot[i]->setStored(storedIn(fields.product.productCosts[std::size_t(i)]));
        screen.TextNbGlob[i]->setStored(storedIn(fields.product.globals[std::size_t(i)]));
    }
    screen.TextStock->setStored(storedIn(fields.product.stock));
    screen.TextMatos->setStored(storedIn(fields.people.equipment));
    limitWorkEntryLists(screen.ComboEnr, screen.ComboHeure, screen.TextObs, fields.work,
                        fields.people.operatorName, fields.people.prescriber);
}

// The boxes of a sowing's own: its family, crop and variety, its GNIS code
// and its three densities.
template <typename Screen>
void bindSowingBoxes(Screen &screen)
{
    using platform::storedIn;
    using R = SowingRecord;
    const storage::TextField names[] = {R::Family, R::Crop, R::Variety};
    for (int index = 0; index < 3; ++index)
        screen.TextEnr[index]->setStored(storedIn(names[index]));
    screen.TextGnis->setStored(storedIn(R::GnisCode));
    const std::pair<int, storage::TextField> densities[] = {{box::DensityPerMetre, R::DensityPerMetre},
                                                            {box::DensityPerM2, R::DensityPerM2},
                                                            {box::DensityPerHa, R::DensityPerHa}};
    for (const auto &[index, field] : densities)
        screen.TextNb[index]->setStored(storedIn(field));
}

// The boxes of a treatment's own: its product and crop, its target and its
// spray volume; the product's limits and counts are 16-bit whole numbers.
template <typename Screen>
void bindTreatmentBoxes(Screen &screen)
{
    using platform::storedIn;
    using R = PhytoRecord;
    screen.TextEnr[0]->setStored(storedIn(R::ProductName));
    screen.TextEnr[1]->setStored(storedIn(R::Crop));
    screen.ComboEnr[8]->setStored(storedIn(R::Target));
    for (int index = phyto::SprayVolume + 1; index <= phyto::ReentryDelay; ++index)
        if (platform::TextBox *limit = screen.TextNb[index])
            limit->setUnbound();
    screen.TextNb[phyto::SprayVolume]->setStored(storedIn(R::SprayVolumePerHa));
}

} // namespace records::parts
