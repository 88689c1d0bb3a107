/*
 * Checks the ways parcels enter and leave the retained rows by hand: right clicks on the available
 * list, removal, emptying, and the choice of the surface column. The constructor loads without a
 * selection and lists the available parcels, so tests start from a placeholder row and three
 * parcels of 2024. A right click rewrites the selection file at once, whereas removal and emptying
 * change only the model until a save.
 */
#include "PanelFixture.h"

using fixture::CropPlanEntry;
using fixture::planned;

namespace {

class PanelRetainTest : public PanelTest {
protected:
    PanelRetainTest()
    {
        CropPlanEntry a = planned(1, 1, u"2.00"_qs);
        a.sludge = u"0.5"_qs;
        CropPlanEntry other = planned(1, 2, u"8"_qs);
        // Keeps 001_002 out of the available list, which goes straight from 001_001 to 001_003.
        other.campaign = 2023;
        fixture::writeCropPlan({a, planned(1, 3, u"3.00"_qs), planned(2, 1, u"1.25"_qs), other});
        model.LoadSelection();
        model.listAvailable();
    }

    QStringList availableKeys() const
    {
        QStringList keys;
        for (const panel::PanelRow &row : model.availableRows())
            keys << (row.isParcel() ? row.key() : u"-"_qs);
        return keys;
    }
};

} // namespace

TEST_F(PanelRetainTest, RightClickFillsThePlaceholderThenAddsRows)
{
    EXPECT_EQ(availableKeys(), (QStringList{u"001_001"_qs, u"001_003"_qs, u"002_001"_qs}));
    model.retainAvailable(1, 1);
    EXPECT_EQ(rowKeys(), QStringList{u"001_001"_qs});
    // The first available row is blanked and not taken out, so the rows below keep their numbers
    // for the next click.
    EXPECT_EQ(availableKeys(), (QStringList{u"-"_qs, u"001_003"_qs, u"002_001"_qs}));
    EXPECT_EQ(surface.text(), u"2.00");
    EXPECT_TRUE(surface.enabled());
    // The entry is the key, a blank and the sludge area. Without such an area the blank remains,
    // as in "001_003 ".
    EXPECT_EQ(fixture::selectionFile(), QStringList{u"001_001 0.5"_qs});
    EXPECT_TRUE(model.rows()[0].tinted);

    model.retainAvailable(2, 3);
    EXPECT_EQ(rowKeys(), (QStringList{u"001_001"_qs, u"001_003"_qs, u"002_001"_qs}));
    EXPECT_EQ(availableKeys(), QStringList{u"-"_qs});
    EXPECT_EQ(total(0), u"6.25");
    EXPECT_EQ(total(6), u"0.50");
    EXPECT_EQ(surface.text(), u"6.25");
    // The box can be edited while one parcel is retained and is locked from the second on.
    EXPECT_FALSE(surface.enabled());
    EXPECT_EQ(fixture::selectionFile(), (QStringList{u"001_001 0.5"_qs, u"001_003 "_qs, u"002_001 "_qs}));
    // Rows 1 and 3 are tinted after a right click, not the even ones.
    EXPECT_EQ(model.rows()[1].tinted, false);
    EXPECT_EQ(model.rows()[2].tinted, true);
}

TEST_F(PanelRetainTest, UpwardSelectionRetainsNothingButStillRewritesTheFile)
{
    // Written behind the model's back: the model holds no entries, so the rewrite leaves an empty
    // file in place of "old".
    fixture::writeSelection({u"old"_qs});
    model.retainAvailable(3, 2);
    EXPECT_EQ(rowKeys(), QStringList{u"-"_qs});
    EXPECT_EQ(fixture::selectionFile(), QStringList{});
    EXPECT_EQ(surface.text(), u"0.00");
    EXPECT_EQ(availableKeys().size(), 3);
}

TEST_F(PanelRetainTest, RightClickOnTheEmptiedFirstRowChangesNothing)
{
    model.retainAvailable(1, 1);
    fixture::writeSelection({u"kept"_qs});
    // The clicked row is already blank, so the call stops before it writes the file, unlike the
    // upward selection.
    model.retainAvailable(1, 1);
    EXPECT_EQ(fixture::selectionFile(), QStringList{u"kept"_qs});
    // A selection starting on it takes only the rows below.
    model.retainAvailable(1, 2);
    EXPECT_EQ(rowKeys(), (QStringList{u"001_001"_qs, u"001_003"_qs}));
}

TEST_F(PanelRetainTest, RightClickSkipsParcelsAlreadyRetainedOrOfAnotherCampaign)
{
    model.addCrop(u"Blé"_qs); // retains the three parcels of 2024 meanwhile
    app::state().CurrentCampaign = 2023;
    // The campaign is checked at the click and not only when the list is made.
    model.retainAvailable(1, 3);
    EXPECT_EQ(rowKeys().size(), 3);
    app::state().CurrentCampaign = 2024;
    model.retainAvailable(1, 3);
    EXPECT_EQ(rowKeys().size(), 3);
    // 2.00 + 3.00 + 1.25; a parcel retained twice would raise this sum.
    EXPECT_EQ(total(0), u"6.25");
}

TEST_F(PanelRetainTest, RemovalTakesOutTheRowsEntryWhereverItStands)
{
    fixture::writeSelection({u"002_001"_qs, u"001_001"_qs, u"001_003"_qs, u"002_001 again"_qs});
    model.LoadSelection();
    EXPECT_EQ(rowKeys(), (QStringList{u"001_001"_qs, u"001_003"_qs, u"002_001"_qs}));
    // Row 3 is 002_001, first and last in the file. Entries are found by key and not by row
    // number, and both of them go.
    model.removeRow(3);
    EXPECT_EQ(model.entries(), (QStringList{u"001_001"_qs, u"001_003"_qs}));
    model.removeRow(1);
    EXPECT_EQ(model.entries(), QStringList{u"001_003"_qs});
    EXPECT_EQ(total(0), u"3.00");
    // 001_001 alone had a sludge area, so its 0.5 comes off and leaves zero.
    EXPECT_EQ(total(6), u"0.00");
    EXPECT_EQ(surface.text(), u"3.00");

    // Removing the last parcel brings the placeholder back with "0.00" texts, whereas emptying
    // blanks them.
    model.removeRow(1);
    EXPECT_EQ(rowKeys(), QStringList{u"-"_qs});
    EXPECT_EQ(total(0), u"0.00");
    EXPECT_EQ(surface.text(), u"0.00");
    // Again on the placeholder: nothing to take off, the texts stay "0.00".
    model.removeRow(1);
    EXPECT_EQ(total(1), u"0.00");
    EXPECT_TRUE(model.SaveSelection());
    EXPECT_EQ(fixture::selectionFile(), QStringList{});
}

TEST_F(PanelRetainTest, EmptyingClearsEverythingButTheFile)
{
    fixture::writeSelection({u"001_001"_qs});
    model.LoadSelection();
    EXPECT_TRUE(model.emptySelection());
    EXPECT_EQ(model.entries(), QStringList{});
    EXPECT_EQ(rowKeys(), QStringList{u"-"_qs});
    EXPECT_EQ(total(0), QString());
    // Emptying also blanks the spreading totals and puts back the short column headers, which a
    // load of an empty crop plan does not do.
    EXPECT_EQ(total(3), QString());
    EXPECT_EQ(surface.text(), QString());
    EXPECT_EQ(model.headers()[12], u"Minér");
    EXPECT_EQ(fixture::selectionFile(), QStringList{u"001_001"_qs});
    // An empty crop plan: "Vider" does nothing.
    model.retainAvailable(1, 1);
    {
        const storage::FixtureWriteScope fixtureWrites;
        cropplan::writeCropPlanCounter(0);
    }
    EXPECT_FALSE(model.emptySelection());
    EXPECT_EQ(rowKeys(), QStringList{u"001_001"_qs});
}

TEST_F(PanelRetainTest, TotalDoubleClickChoosesTheSurfaceColumnOfTheSave)
{
    // Both columns total 5.00 with the parcel areas swapped. The box reads the same either way, so
    // only parcelSurface shows which column is in use.
    CropPlanEntry a = planned(1, 1, u"3.00"_qs);
    a.grazing = u"2.00"_qs;
    CropPlanEntry b = planned(1, 2, u"2.00"_qs);
    b.grazing = u"3.00"_qs;
    fixture::writeCropPlan({a, b});
    fixture::writeSelection({u"001_001"_qs, u"001_002"_qs});
    model.LoadSelection();
    // The P HSPE total equals the cultivated one; the surface stays cultivated.
    EXPECT_EQ(model.parcelSurface(0), u"3.00");
    EXPECT_EQ(model.parcelSurface(1), u"2.00");
    // Index 2 is the grazing total, so the parcels now give 2.00 and 3.00 in place of 3.00 and
    // 2.00.
    model.takeTotalAsSurface(2);
    EXPECT_EQ(surface.text(), u"5.00");
    EXPECT_EQ(model.parcelSurface(0), u"2.00");
    EXPECT_EQ(model.parcelSurface(1), u"3.00");
    // Any other write by the panel returns to the cultivated areas.
    model.removeRow(2);
    EXPECT_EQ(model.surfaceColumn(), 6);
    // With one parcel left, the text typed in the box is that parcel's surface, ahead of its
    // recorded 3.00.
    surface.setText(u"3.5"_qs);
    EXPECT_EQ(model.parcelSurface(0), u"3.5");
}
