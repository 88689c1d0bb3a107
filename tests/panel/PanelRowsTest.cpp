/*
 * Checks the texts the parcel panel puts in its grids and how its model picks rows, without
 * building a widget. The first two tests turn a description, and for rows a fixed record, into
 * cells or headings. The last one writes crop plan records and a selection, loads a model in
 * forecast plan mode and reads back rows, entries, total and captions. The plan number comes from
 * the shared application state, so it is set before the load.
 */
#include "PanelFixture.h"

#include "cropplan/CropPlanParcelRecord.h"
#include "panel/PanelRows.h"

namespace {

using R = cropplan::CropPlanParcelRecord;

// The stray spaces tell trimmed columns from padded ones: "  Blé " comes out as "Blé", while " 75"
// keeps its leading space and is filled on the right.
storage::Record sampleRecord()
{
    storage::Record record = cropplan::blankCropPlanRecord();
    record.set(R::Campaign, 2024);
    record.set(R::IsletNo, 3);
    record.set(R::ParcelNo, 12);
    record.set(R::CropName, u"  Blé "_qs);
    record.set(R::CropCode, u"BTH"_qs);
    record.set(R::ForecastPlanNo, 12);
    record.set(R::YieldTarget, u"8"_qs);
    record.set(R::Yield, u" 75"_qs);
    record.set(R::OrganicN, u" 40"_qs);
    record.set(R::TotalK, u"60 "_qs);
    record.set(R::AfgnCode, u" A1"_qs);
    record.set(R::EnergyCropAid, 1);
    return record;
}

struct RowCase {
    const char *host;
    panel::PanelDescription description;
    std::vector<std::pair<int, QString>> cells;
};

panel::PanelDescription fertilisation()
{
    panel::PanelDescription d;
    d.columns = panel::PanelColumns::Fertilisation;
    return d;
}

panel::PanelDescription spreadingRegister()
{
    panel::PanelDescription d;
    d.campaignShowsPlan = true;
    return d;
}

} // namespace

TEST(PanelRowsTest, CellsFollowTheHostsColumns)
{
    const std::vector<RowCase> cases = {
        {"reference",
         {},
         {{0, u"7"_qs}, {1, u"003"_qs}, {2, u"012"_qs}, {4, u"Blé"_qs}, {5, u"2024"_qs},
          {26, u"BTH       "_qs}, {32, u"12"_qs}, {33, u"8  "_qs}, {34, u" 75        "_qs},
          {38, QString()}, {40, u"A1"_qs}, {45, u"X"_qs}}},
        {"fertilisation",
         fertilisation(),
         {{38, u"40"_qs}, {43, u"60"_qs}, {44, QString()}, {45, QString()}}},
        {"spreading register", spreadingRegister(), {{5, u"2024 (0012)"_qs}}},
    };
    for (const RowCase &c : cases) {
        const QStringList cells = panel::parcelRow(7, sampleRecord(), c.description);
        // Stops the test on a row of the wrong size, since the loop below indexes the cells by
        // column number.
        ASSERT_EQ(cells.size(), panel::PanelColumnCount) << c.host;
        for (const auto &[column, text] : c.cells)
            EXPECT_EQ(cells[column], text) << c.host << " column " << column;
    }
    // The rows the buttons and adders fill show the campaign alone.
    EXPECT_EQ(panel::parcelRow(7, sampleRecord(), spreadingRegister(), panel::RowFill::Add)[5], u"2024");
}

TEST(PanelRowsTest, HeadersOfTheFertilisationKind)
{
    // The caller's text becomes heading 12, while the column kind decides heading 45: empty for
    // fertilisation, "Ener" by default.
    const QStringList headers = panel::panelHeaders(fertilisation(), u"Minéraux"_qs);
    EXPECT_EQ(headers[12], u"Minéraux");
    EXPECT_EQ(headers[38], u"Tot N Mo");
    EXPECT_EQ(headers[43], u"Total K");
    EXPECT_EQ(headers[45], QString());
    EXPECT_EQ(panel::panelHeaders({}, u"Minér"_qs)[45], u"Ener");
}

TEST_F(PanelTest, PlanConsultationShowsTheRecordsOfThePlanWhateverTheSelection)
{
    // Slots 1 and 2, parcels 002_001 and 001_001, join plan 5; 001_002 stays outside it although
    // it is the selected one. The rows come out in islet order, not writing order, and the total
    // is 1 + 2 = 3.00.
    fixture::writeCropPlan({fixture::planned(2, 1, u"1"_qs), fixture::planned(1, 1, u"2"_qs),
                            fixture::planned(1, 2, u"4"_qs)});
    {
        const storage::FixtureWriteScope fixtureWrites;
        for (const int slot : {1, 2})
            cropplan::writeForecastPlan({slot}, 5, u"70"_qs);
        // A campaign of 2019 on slot 1 must not drop that record from the plan's rows.
        cropplan::updateCropPlanRecords({1}, [](storage::Record &r) { r.set(R::Campaign, 2019); });
    }
    app::state().SelectedPlanNo = 5;
    panel::PanelDescription plan = fertilisation();
    plan.rowSource = panel::RowSource::ForecastPlan;
    plan.untreatedZoneTotals = false;
    model = panel::PanelModel(plan);
    fixture::writeSelection({u"001_002"_qs});
    model.LoadSelection();
    EXPECT_EQ(rowKeys(), (QStringList{u"001_001"_qs, u"002_001"_qs}));
    // The selection is still loaded as entries, even though no row comes from it.
    EXPECT_EQ(model.entries(), QStringList{u"001_002"_qs});
    EXPECT_EQ(total(0), u"3.00");
    EXPECT_EQ(model.spreadingCaptions()[0], u" Engrais Minéraux");
    EXPECT_EQ(model.captionWidth(), panel::LongCaptionWidth);
    model.addCrop(u"Blé"_qs); // any other total change writes the short captions
    EXPECT_EQ(model.spreadingCaptions()[0], u" Minéraux");
}
