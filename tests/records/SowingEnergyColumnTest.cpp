#include "RecordScreenFixture.h"

#include "cropplan/CropGroups.h"
#include "platform/FlexGrid.h"
#include "records/K7_EnrInter.h"
#include "records/K7_EnrSemis.h"
#include "storage/FixtureWrites.h"

namespace {

constexpr int EnergyColumn = 45;

// Three parcels of 2024 with the energy-crop aid: 001_001 retained, 001_002
// of the group "Grain", 001_003 of no group.
class SowingEnergyColumnTest : public RecordScreenTest {
protected:
    SowingEnergyColumnTest()
    {
        {
            const storage::FixtureWriteScope fixtureWrites;
            fixture::CropPlanEntry grouped = planned(1, 2, u"Blé"_qs, u"3.00"_qs);
            grouped.group = u"Grain"_qs;
            fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs), grouped,
                                    planned(1, 3, u"Orge"_qs, u"1.00"_qs)});
            for (int slot = 1; slot <= 3; ++slot) {
                storage::Record record = cropplan::readCropPlanRecord(slot);
                record.set(cropplan::CropPlanParcelRecord::EnergyCropAid, 1);
                cropplan::writeCropPlanRecord(slot, record);
            }
        }
        // The group as its screen makes it.
        EXPECT_EQ(cropplan::createCropGroup(u"Grain"_qs, u"Blé"_qs), cropplan::GroupCreation::Done);
        fixture::writeSelection({u"001_001"_qs});
    }
};

QStringList energyCells(const platform::FlexGrid &grid)
{
    QStringList cells;
    for (int row = 1; row < grid.Rows(); ++row)
        cells << grid.TextMatrix(row, EnergyColumn);
    return cells;
}

} // namespace

// The intervention screen's panel shows the aid; the sowing screen's leaves
// the column empty whatever fills a row: the load, the list of the
// campaign's parcels, a right click and a group.
TEST_F(SowingEnergyColumnTest, TheSowingPanelLeavesTheEnergyColumnEmpty)
{
    auto *intervention = open<records::K7_EnrInter>();
    EXPECT_EQ(energyCells(*intervention->Panel->GridParcCamp), QStringList{u"X"_qs});
    app::screens().unload(records::K7_EnrInter::Name);

    auto *sowing = open<records::K7_EnrSemis>();
    panel::ParcelSelectionPanel *panel = sowing->Panel;
    EXPECT_EQ(energyCells(*panel->GridParcCamp), QStringList{QString()});

    emit panel->CommandParc[0]->Click(); // "Parcelles"
    EXPECT_EQ(energyCells(*panel->GridAssol), (QStringList{QString(), QString()}));
    panel->GridAssol->setRow(2); // 001_003
    panel->GridAssol->setRowSel(2);
    panel->GridAssol_MouseDown(2, 0, 0, 0);
    emit panel->CommandParc[2]->Click(); // "Groupes"
    panel->ListGroupes->setListIndex(0);
    panel->ImageGroupesOui_Click();
    ASSERT_EQ(panel->GridParcCamp->Rows(), 4);
    EXPECT_EQ(energyCells(*panel->GridParcCamp), (QStringList{QString(), QString(), QString()}));
}
