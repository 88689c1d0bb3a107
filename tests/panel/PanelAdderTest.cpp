/*
 * Checks how PanelModel fills its rows from a crop plan by crop, group or islet, and how the
 * surface box, events and totals follow. The constructor writes a plan, selects 001_001 and loads
 * it, so a test starts with one row and a total of 12.50 unless it builds another model. Tests
 * that assign a new model must attach the surface box again and reload, because the assignment
 * replaces the loaded one. Expected totals are sums of the areas written here, so changing one
 * area changes several tests.
 */
#include "PanelFixture.h"

using fixture::CropPlanEntry;
using fixture::planned;

namespace {

CropPlanEntry crop(qint16 islet, qint16 parcel, const QString &name, const QString &area)
{
    CropPlanEntry entry = planned(islet, parcel, area);
    entry.crop = name;
    // Only Maïs gets a group, so adding "Grain" can reach the Maïs parcels and no Blé one.
    entry.group = name == u"Maïs" ? u"Grain"_qs : QString();
    return entry;
}

class PanelAdderTest : public PanelTest {
protected:
    PanelAdderTest()
    {
        // The 9 of this 2023 record exposes a missing campaign check: Blé would total 29.25
        // instead of 20.25.
        CropPlanEntry otherYear = crop(4, 1, u"Blé"_qs, u"9"_qs);
        otherYear.campaign = 2023;
        // Stored ahead of 002_001 though its key is higher, so key order and record order give
        // different results.
        CropPlanEntry code = crop(3, 2, u"Blé"_qs, u"4.25"_qs);
        code.code = u"BTH X"_qs;
        fixture::writeCropPlan({crop(1, 1, u"Blé"_qs, u"12.50"_qs), code, otherYear,
                                crop(2, 1, u"Blé"_qs, u"3.5"_qs), crop(2, 2, u"blé"_qs, u"1"_qs),
                                crop(1, 2, u"Maïs"_qs, u"2"_qs), crop(2, 3, u"Maïs"_qs, u"6"_qs)});
        panel::PanelHooks hooks;
        hooks.selectionChanged = [this](panel::PanelEvent e) { events << int(e); };
        model = panel::PanelModel(panel::PanelDescription{}, hooks);
        // The base fixture attached the box to the model that was just replaced, so the new one
        // needs it too.
        model.setSurfaceBox(&surface);
        fixture::writeSelection({u"001_001"_qs});
        model.LoadSelection();
    }

    // Holds the events as integers, in the order they were raised. The load in the constructor
    // adds none, because the default description does not report it.
    QList<int> events;
};

} // namespace

TEST_F(PanelAdderTest, CropAddsTheMissingParcelsOfTheCampaignInKeyOrder)
{
    EXPECT_EQ(total(0), u"12.50");
    // A typed value that differs from the 12.50 total shows that the adder adds to the box instead
    // of overwriting it. The new parcels bring 3.5 + 4.25 = 7.75.
    surface.setText(u"0.80"_qs);
    EXPECT_TRUE(model.addCrop(u" Blé "_qs));
    EXPECT_EQ(rowKeys(), (QStringList{u"001_001"_qs, u"002_001"_qs, u"003_002"_qs}));
    EXPECT_EQ(total(0), u"20.25");
    EXPECT_EQ(surface.text(), u"8.55"); // 0.80 + 7.75
    // An entry made by the adder is the key, a blank and the crop code padded to ten characters.
    // The entry read from the file keeps its bare key.
    EXPECT_EQ(model.entries(),
              (QStringList{u"001_001"_qs, u"002_001 BTH       "_qs, u"003_002 BTH X     "_qs}));
    EXPECT_TRUE(model.rows()[1].tinted);
    EXPECT_FALSE(model.rows()[2].tinted);
    EXPECT_EQ(events, QList<int>{int(panel::PanelEvent::AddedByCrop)});
    // Nothing new the second time: nothing changes, no notification.
    EXPECT_FALSE(model.addCrop(u"Blé"_qs));
    EXPECT_EQ(events.size(), 1);
    // Blanks around the name are ignored but case is not, so this finds only 002_002. It goes
    // after 003_002, as each add sorts its own parcels and leaves the earlier rows in place.
    EXPECT_TRUE(model.addCrop(u"blé"_qs));
    EXPECT_EQ(rowKeys().back(), u"002_002");
}

TEST_F(PanelAdderTest, GroupAndIsletFillAnEmptyGridFromRowOne)
{
    // Emptying also blanks the surface box, so the next add starts from nothing and the box ends
    // up equal to the total.
    model.emptySelection();
    EXPECT_TRUE(model.addGroup(u"Grain"_qs));
    EXPECT_EQ(rowKeys(), (QStringList{u"001_002"_qs, u"002_003"_qs}));
    EXPECT_EQ(total(0), u"8.00");
    EXPECT_EQ(surface.text(), u"8.00");
    // 002_003 already has its row from the group, so only 3.5 + 1 is added to the 8.00.
    EXPECT_TRUE(model.addIslet(2));
    EXPECT_EQ(rowKeys(), (QStringList{u"001_002"_qs, u"002_003"_qs, u"002_001"_qs, u"002_002"_qs}));
    EXPECT_EQ(total(0), u"12.50");
    EXPECT_FALSE(model.addIslet(4)); // islet 4 is of 2023 only
}

TEST_F(PanelAdderTest, ButtonListsComeFromTheLiveRecordsOfTheCampaign)
{
    EXPECT_TRUE(model.listIslets());
    EXPECT_EQ(model.islets(), (QStringList{u"001"_qs, u"002"_qs, u"003"_qs}));
    EXPECT_TRUE(model.listCrops());
    // Each crop's area rounded half to even at each parcel: Blé 12.50 gives
    // 12, + 4.25 gives 16, + 3.5 gives 20 (the rounded sum is 20.25's 20, a
    // half rounded away from zero would give 13, 17 and 21).
    EXPECT_EQ(model.crops(), (std::vector<panel::PanelCrop>{{u"Blé"_qs, 20}, {u"blé"_qs, 1}, {u"Maïs"_qs, 8}}));
    // A preview line is the key without its underscore, three blanks and the parcel name.
    model.previewGroup(u"Grain"_qs);
    EXPECT_EQ(model.groupPreview(),
              (QStringList{u"001002   Parcelle 1-2"_qs, u"002003   Parcelle 2-3"_qs}));
    EXPECT_TRUE(model.listAvailable());
    EXPECT_EQ(model.availableRows().size(), 5u); // every live parcel but 001_001
}

TEST_F(PanelAdderTest, ChargeScreenKeepsTheCultivatedTotalInItsBox)
{
    panel::PanelDescription charge;
    charge.surfaceTracksCultivatedTotal = true;
    charge.areaTotalsToSurface = true;
    // This model has no hooks, and it reads the same selection file, so it starts again from
    // 001_001 and 12.50.
    model = panel::PanelModel(charge);
    model.setSurfaceBox(&surface);
    model.LoadSelection();
    surface.setText(u"0.80"_qs);
    // The typed 0.80 is dropped here, unlike on the default host: 12.50 + 10.5 gives 23.00.
    model.addIslet(2); // 3.5 + 1 + 6: the box shows the cultivated total
    EXPECT_EQ(surface.text(), u"23.00");
    model.addCrop(u"Blé"_qs); // 4.25 more, added to what the box held
    EXPECT_EQ(surface.text(), u"27.25");
    // Row 1 is 001_001, so 27.25 - 12.50 leaves 14.75. Several parcels remain, and the box stays
    // disabled.
    model.removeRow(1);
    EXPECT_EQ(surface.text(), u"14.75");
    EXPECT_FALSE(surface.enabled());
    model.takeAreaTotalAsSurface(3);
    EXPECT_EQ(surface.text(), u"0.00");
}

TEST_F(PanelAdderTest, HostsChooseWhenTheyAreToldAndWhatTheLoadHandsThem)
{
    QStringList calls;
    panel::PanelDescription plan1;
    plan1.surfaceBox = false;
    // Only these two events reach selectionChanged, so the addCrop below leaves no trace in the
    // calls.
    plan1.notifies = {panel::PanelEvent::Loaded, panel::PanelEvent::RowRemoved};
    panel::PanelHooks hooks;
    hooks.selectionChanged = [&](panel::PanelEvent e) { calls << u"changed %1"_qs.arg(int(e)); };
    hooks.beforeLoad = [&] { calls << u"before"_qs; };
    // Cell 4 holds the crop name. Rows are handed over in key order, so Blé of 001_001 comes
    // before Maïs of 002_003 although the file lists them the other way round.
    hooks.rowLoaded = [&](const QStringList &cells) { calls << cells[4]; };
    hooks.emptied = [&] { calls << u"emptied"_qs; };
    model = panel::PanelModel(plan1, hooks);
    model.setSurfaceBox(&surface);
    surface.setText(u"kept"_qs);
    fixture::writeSelection({u"002_003"_qs, u"001_001"_qs});
    model.LoadSelection();
    // Rows that an adder appends are not passed to rowLoaded, which serves the load alone.
    model.addCrop(u"Blé"_qs);
    model.removeRow(1);
    model.emptySelection();
    EXPECT_EQ(calls, (QStringList{u"before"_qs, u"Blé"_qs, u"Maïs"_qs,
                                  u"changed %1"_qs.arg(int(panel::PanelEvent::Loaded)),
                                  u"changed %1"_qs.arg(int(panel::PanelEvent::RowRemoved)),
                                  u"emptied"_qs}));
    EXPECT_EQ(surface.text(), u"kept"); // no surface box on this host
}

// On a host whose surface follows its chosen column, every add, right click
// and removal shows that column's new total, never a mix with the
// cultivated areas; without a choice the column is the cultivated one.
TEST_F(PanelAdderTest, TheSurfaceFollowsTheChosenColumnOnEveryChange)
{
    // The sludge areas differ from the cultivated ones, so each expected text tells which column
    // the box was filled from.
    CropPlanEntry sludged = crop(1, 1, u"Blé"_qs, u"12.50"_qs);
    sludged.sludge = u"4.00"_qs;
    CropPlanEntry other = crop(2, 1, u"Blé"_qs, u"3.5"_qs);
    other.sludge = u"1.25"_qs;
    fixture::writeCropPlan({sludged, crop(1, 2, u"Maïs"_qs, u"2"_qs), other});
    panel::PanelDescription host;
    host.columns = panel::PanelColumns::Fertilisation;
    host.surfaceFollowsColumn = true;
    model = panel::PanelModel(host);
    model.setSurfaceBox(&surface);
    fixture::writeSelection({u"001_001"_qs});
    model.LoadSelection();
    EXPECT_EQ(surface.text(), u"12.50");

    // The index counts from the first spreading column, 12, so 3 leads to column 15.
    model.takeSpreadingTotalAsSurface(3); // " Boues", column 15
    EXPECT_EQ(surface.text(), u"4.00");
    // This Maïs parcel has no sludge area. The box stays at 4.00, where adding its cultivated 2
    // would give 6.00.
    ASSERT_TRUE(model.addCrop(u"Maïs"_qs));
    EXPECT_EQ(surface.text(), u"4.00");
    EXPECT_EQ(model.surfaceColumn(), 15);
    ASSERT_TRUE(model.addIslet(2));
    EXPECT_EQ(surface.text(), u"5.25");
    // Removing 001_001 takes its 4.00 off 5.25, and the chosen column survives the removal.
    model.removeRow(1);
    EXPECT_EQ(surface.text(), u"1.25");
    EXPECT_EQ(model.spreadingCaptions()[0], u" Minéraux");

    model.takeTotalAsSurface(0); // "Cultivé"
    ASSERT_TRUE(model.listAvailable());
    // 001_001 is the only parcel without a row, so it is the first available one. It returns at
    // the end: 2 + 3.5 + 12.50 = 18.00.
    model.retainAvailable(1, 1);
    EXPECT_EQ(rowKeys(), (QStringList{u"001_002"_qs, u"002_001"_qs, u"001_001"_qs}));
    EXPECT_EQ(surface.text(), u"18.00");
    EXPECT_EQ(model.surfaceColumn(), 6);
}

// The adders append by key, or on the hosts that ask for it in crop-plan order.
TEST_F(PanelAdderTest, AddersFollowKeyOrRecordOrder)
{
    // The higher key is stored first, so the two orders cannot give the same rows.
    fixture::writeCropPlan({crop(2, 1, u"Orge"_qs, u"1"_qs), crop(1, 3, u"Orge"_qs, u"1"_qs)});
    for (const bool recordOrder : {false, true}) {
        SCOPED_TRACE(recordOrder);
        panel::PanelDescription host;
        host.addersInRecordOrder = recordOrder;
        model = panel::PanelModel(host);
        fixture::writeSelection({});
        model.LoadSelection();
        ASSERT_TRUE(model.addCrop(u"Orge"_qs));
        EXPECT_EQ(rowKeys(), recordOrder ? (QStringList{u"002_001"_qs, u"001_003"_qs})
                                         : (QStringList{u"001_003"_qs, u"002_001"_qs}));
    }
}
