/*
 * Gives tests of the plant-protection catalogue a program folder with its Propos subfolder, and
 * helpers that work on the catalogue without a window. A test takes a catalogue with its family
 * already chosen, saves products by name and finds them again by their row.
 */
#pragma once

#include "PickListFixture.h"
#include "catalogues/PhytoCatalogue.h"
#include "catalogues/PhytoProductRecord.h"
#include "storage/CatalogueNameList.h"
#include "storage/FixtureWrites.h"

namespace phytofixture {

using picklistfixture::padded;

using picklistfixture::WorkingDate;
inline constexpr int PhytoSlot = catalogues::PhytoProductRecord::SlotLength;

// A plant-protection catalogue in a program folder with its Propos folder.
class PhytoTest : public ProgramFolderTest {
protected:
    PhytoTest() { makeFolder(u"Propos"); }

    static catalogues::PhytoCatalogue catalogue(int family)
    {
        catalogues::PhytoCatalogue phytos(picklistfixture::caseInsensitive);
        phytos.chooseFamily(family);
        return phytos;
    }
    // A failed ASSERT returns from this helper only; the calling test runs on.
    static void saveNew(catalogues::PhytoCatalogue &phytos, const QString &name)
    {
        // Emptied first, so that nothing of the previous card is saved under the new name.
        phytos.clearCard();
        phytos.card().TextPhyto[0] = name;
        ASSERT_EQ(phytos.saveCard(WorkingDate), catalogues::ProductSave::Saved);
    }
    // Matches the whole text exactly and gives the first such row, or -1 when there is none.
    static int rowOf(const catalogues::PhytoCatalogue &phytos, const QString &name)
    {
        for (std::size_t row = 0; row < phytos.items().size(); ++row)
            if (phytos.items()[row].text == name)
                return static_cast<int>(row);
        return -1;
    }
    static void writeNames(int family, const QList<storage::NameListItem> &items)
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(storage::writeNameList(
            catalogues::PhytoFamilies[static_cast<std::size_t>(family)].names, items));
    }
};

} // namespace phytofixture
