/*
 * Checks the journal grid and its totals grid against records written to storage files. The tests
 * write records with storeCharges or the inherited store, then call build, which selects, sorts
 * and sums them and returns whether there was anything to list. The expectations read journal,
 * totals, column and totalsRow, which show the result of the last build, so records must be stored
 * before it. Row 0 of both grids holds the headings. The closing "TOTAUX" row is worked out from
 * the parcels, so its surface is not the sum of the rows above it.
 */
#include "ParcelKeys.h"
#include "JournalFixture.h"

using namespace reports;
using R = records::InterventionRecord;

namespace {

// Surface and cost are passed as text, which lets a test give an empty surface. Fields without a
// parameter here keep the content of a fresh record.
storage::Record charge(const QString &date, const QString &key, const QString &surface,
                       const QString &label, const QString &cost)
{
    storage::Record record(R::SlotLength);
    record.set(R::Head.Campaign, 2024);
    record.set(R::Head.Date, date);
    record.set(R::Head.ParcelKey, key);
    record.set(R::Title, label);
    record.set(R::Work.Surface, surface);
    record.set(R::Work.Cost, cost);
    return record;
}

} // namespace

class Journals : public JournalFixture {
protected:
    // Charges have their own file and counter but share the intervention layout, so the slot
    // length comes from that record type.
    void storeCharges(const std::vector<storage::Record> &records)
    {
        store(storage::subpath::Charges, storage::subpath::ChargeCounter, records, R::SlotLength);
    }
};

TEST_F(Journals, TheFilterKeepsLiveRecordsOfTheCampaignOnRetainedParcelsOnceEach)
{
    // A campaign of 0 marks a deleted record. Its other fields stay filled in and would pass the
    // filter, so this field alone must drop it.
    storage::Record deleted = charge(u"01/03/2024"_qs, A, u"1"_qs, u"Deleted"_qs, u"1"_qs);
    deleted.set(R::Head.Campaign, 0);
    // The date lies in 2024 and the parcel is retained, so only the campaign field can exclude
    // this record. The entry dated 01/01/2025 is the reverse case: it belongs to campaign 2024 and
    // is listed.
    storage::Record otherCampaign = charge(u"01/03/2024"_qs, A, u"1"_qs, u"Other"_qs, u"1"_qs);
    otherCampaign.set(R::Head.Campaign, 2023);
    // The place in this list, counted from 1, becomes the record number checked in column 0.
    // Inserting or moving an entry changes the expected numbers.
    storeCharges({
        charge(u"05/03/2024"_qs, A, u"1"_qs, u"Second"_qs, u"1"_qs),
        deleted,
        otherCampaign,
        charge(u"00/00/0000"_qs, A, u"1"_qs, u"NoDate"_qs, u"1"_qs),
        storage::Record(R::SlotLength), // never written
        charge(u"01/03/2024"_qs, u"002_001"_qs, u"1"_qs, u"NotRetained"_qs, u"1"_qs),
        charge(u"28/02/2024"_qs, B, u"1"_qs, u"First"_qs, u"1"_qs),
        charge(u"05/03/2024"_qs, B, u"1"_qs, u"SameDayLater"_qs, u"1"_qs),
        charge(u"01/01/2025"_qs, A, u"1"_qs, u"Last"_qs, u"1"_qs),
    });
    // A doubled entry lists its records once.
    ASSERT_TRUE(build(JournalType::Charges, {A + u" 2.5"_qs, B, A}));
    // Rows are ordered by calendar date, then by record number: 28/02/2024 (record 7), 05/03/2024
    // (1, then 8), 01/01/2025 (9). Dates compared as text would put the last one first.
    EXPECT_EQ(column(6), (std::vector<QString>{"First", "Second", "SameDayLater", "Last"}));
    EXPECT_EQ(column(0), (std::vector<QString>{"7", "1", "8", "9"}));
    EXPECT_EQ(journal.TextMatrix(1, 1), "28/02/2024");
    // The parcel cell keeps three trailing blanks, so it does not equal the bare key.
    EXPECT_EQ(journal.TextMatrix(1, 2), "001_002   ");
}

TEST_F(Journals, NothingToListLeavesOnlyTheHeadersAndAMissingFileIsNotCreated)
{
    // No treatment file has been stored at this point. The existence check has to follow the
    // build, because it proves that reading did not create the file.
    EXPECT_FALSE(build(JournalType::Phytos));
    EXPECT_FALSE(exists(storage::subpath::Treatments));
    // An empty grid still has two rows: the headings and one blank row.
    EXPECT_EQ(journal.Rows(), 2);
    EXPECT_EQ(totals.Rows(), 2);
    EXPECT_EQ(journal.TextMatrix(0, 6), "Intitulé");
    EXPECT_EQ(totals.TextMatrix(0, 21), "CaO/Tot");
    EXPECT_EQ(totals.TextMatrix(1, 0), "");
    // This time a matching record exists, and it is the empty parcel list that leaves nothing to
    // show.
    storeCharges({charge(u"01/03/2024"_qs, A, u"1"_qs, u"X"_qs, u"1"_qs)});
    EXPECT_FALSE(build(JournalType::Charges, {}));
    EXPECT_EQ(journalTypeOf(u"Semis - Plantations"_qs), JournalType::Sowing);
    EXPECT_EQ(journalTypeOf(u""_qs), std::nullopt);
}

TEST_F(Journals, ChargesCountEachParcelOnceWithItsFirstSurface)
{
    storeCharges({
        charge(u"01/03/2024"_qs, A, u"1.00"_qs, u"Fermage"_qs, u"10.00"_qs),
        charge(u"02/03/2024"_qs, B, u"2.00"_qs, u"Fermage"_qs, u"20.00"_qs),
        charge(u"03/03/2024"_qs, B, u"2.00"_qs, u"Fermage"_qs, u"20.00"_qs),
        charge(u"04/03/2024"_qs, A, u"1.20"_qs, u"Fermage"_qs, u"10.00"_qs),
        charge(u"05/03/2024"_qs, A, u"1.20"_qs, u"fermage"_qs, u"12.00"_qs),
    });
    ASSERT_TRUE(build(JournalType::Charges));
    EXPECT_EQ(journal.Rows(), 6);
    EXPECT_EQ(totals.Rows(), 4);
    // Label: its parcels once each; "TOTAUX": 1.00 for A, its first surface.
    EXPECT_EQ(totalsRow(1, {0, 1, 2, 3, 10, 11}),
              (std::vector<QString>{"Fermage", "3.00", "0.00", "0.00", "20.00", "60.00"}));
    // Labels are grouped with regard to case, so this spelling gets its own row: 12.00 over 1.20
    // ha gives 10.00 per hectare.
    EXPECT_EQ(totalsRow(2, {0, 1, 10, 11}), (std::vector<QString>{"fermage", "1.20", "10.00", "12.00"}));
    // The five costs add up to 72.00. The surface is 1.00 for A plus 2.00 for B, hence 24.00 per
    // hectare; the later 1.20 recorded for A is ignored.
    EXPECT_EQ(totalsRow(3, {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}),
              (std::vector<QString>{"TOTAUX", "3.00", "", "", "0.00", "0.00", "0.00", "0.00", "24.00",
                                    "72.00", "", ""}));
    // A charge has no quantities, so both quantity columns are hidden by a zero width instead of
    // being removed, which keeps the column numbers the same for the other journal types.
    EXPECT_EQ(journal.ColWidth(7), 0);
    EXPECT_EQ(journal.ColWidth(8), 0);
    EXPECT_EQ(journal.ColWidth(19), 10000);
    // Stripes on even rows, "TOTAUX" blue on light yellow.
    const QColor stripe(255, 255, 225);
    EXPECT_EQ(journal.CellBackColor(2, 19), stripe);
    EXPECT_NE(journal.CellBackColor(3, 0), stripe);
    EXPECT_EQ(totals.CellBackColor(2, 21), stripe);
    EXPECT_EQ(totals.CellBackColor(3, 0), QColor(0, 0, 225));
    EXPECT_EQ(totals.CellForeColor(3, 21), stripe);
    EXPECT_EQ(journal.BackColorFixed(), QColor(0, 0, 128));
}

TEST_F(Journals, AZeroSurfaceLeavesItsPerHectareCellsEmpty)
{
    storeCharges({charge(u"01/03/2024"_qs, A, u""_qs, u"Taxe"_qs, u"10.00"_qs)});
    ASSERT_TRUE(build(JournalType::Charges));
    // An empty surface counts as 0.00. The per-hectare cells stay blank because there is nothing
    // to divide by, while the cost of 10.00 still reaches the label row and "TOTAUX".
    EXPECT_EQ(totalsRow(1, {1, 2, 10, 11}), (std::vector<QString>{"0.00", "", "", "10.00"}));
    EXPECT_EQ(totalsRow(2, {1, 10, 11}), (std::vector<QString>{"0.00", "", "10.00"}));
}

TEST_F(Journals, InterventionsTotalTimePerEquipmentAndIrrigationQuantities)
{
    // The four numbers are two hour and minute pairs, shown in columns 17 and 18. For the family
    // "Irrigation" the first number of each pair is a quantity instead, shown in columns 7 and 8,
    // and the time cells stay blank.
    store(storage::subpath::Interventions, storage::subpath::InterventionCounter,
          {intervention(u"01/04/2024"_qs, A, u"2.00"_qs, u"Herse"_qs, {1, 30, 3, 0}, u"60.00"_qs),
           intervention(u"02/04/2024"_qs, B, u"1.00"_qs, u"Herse"_qs, {0, 45, 0, 45}, u"20.00"_qs),
           intervention(u"03/04/2024"_qs, A, u"2.00"_qs, u"Enrouleur"_qs, {25, 0, 50, 0}, u"30.00"_qs,
                        u"Irrigation"_qs)},
          R::SlotLength);
    ASSERT_TRUE(build(JournalType::Interventions));
    EXPECT_EQ(column(17), (std::vector<QString>{"1 h 30mn", "0 h 45mn", ""}));
    EXPECT_EQ(column(18), (std::vector<QString>{"3 h 00mn", "0 h 45mn", ""}));
    EXPECT_EQ(column(7), (std::vector<QString>{"", "", "25"}));
    EXPECT_EQ(column(8), (std::vector<QString>{"", "", "50"}));
    // 3 h 00 plus 0 h 45 makes 225 minutes, and over 3.00 ha that is 75 minutes, or 1 h 15. The
    // cost works the same way: 80.00 / 3.00 = 26.67.
    EXPECT_EQ(totalsRow(1, {0, 1, 2, 3, 10, 11, 12, 13}),
              (std::vector<QString>{"Herse", "3.00", "", "", "26.67", "80.00", "1 h 15mn", "3 h 45mn"}));
    EXPECT_EQ(totalsRow(2, {0, 1, 2, 3, 11, 12, 13}),
              (std::vector<QString>{"Enrouleur", "2.00", "25", "50", "30.00", "", ""}));
    // Parcel A appears under both pieces of equipment but counts once, so the surface is 3.00 and
    // 110.00 / 3.00 = 36.67. Irrigation adds its cost but no time, and its quantities are not
    // totalled here.
    EXPECT_EQ(totalsRow(3, {1, 2, 3, 10, 11, 12, 13}),
              (std::vector<QString>{"3.00", "", "", "36.67", "110.00", "1 h 15mn", "3 h 45mn"}));
}

TEST_F(Journals, HarvestsAddTheirComplementsAndShowZeroDurations)
{
    using H = records::HarvestRecord;
    const auto harvest = [](const QString &key, const QString &surface, std::array<qint16, 2> time) {
        return operation<H>(u"10/07/2024"_qs, key, surface, [&](storage::Record &r) {
            r.set(H::HarvestType, u"Grain");
            r.set(H::HarvestValuePerHa, u"100.00");
            r.set(H::HarvestValueTotal, u"250.00");
            r.set(H::UnitComplementsTotal, u"10.00");
            r.set(H::HaComplementsTotal, u"25.00");
            r.set(H::MainQtyTotal, u"80");
            r.set(H::Work.TotalHours, time[0]);
            r.set(H::Work.TotalMinutes, time[1]);
        });
    };
    store(storage::subpath::Harvests, storage::subpath::HarvestCounter,
          {harvest(A, u"2.50"_qs, {0, 0}), harvest(B, u"1.50"_qs, {0, 0})}, H::SlotLength);
    ASSERT_TRUE(build(JournalType::Harvests));
    EXPECT_EQ(journal.TextMatrix(0, 8), "Qté/Parc");
    EXPECT_EQ(journal.TextMatrix(0, 12), "Compl/Parc");
    EXPECT_EQ(journal.TextMatrix(1, 13), "135.00");
    // The complements are added to the harvest value: 250.00 + 10.00 + 25.00 = 285.00.
    EXPECT_EQ(journal.TextMatrix(1, 14), "285.00");
    // A zero duration is blank in the journal but reads "0 h 00mn" in the totals below.
    EXPECT_EQ(journal.TextMatrix(1, 18), "");
    EXPECT_EQ(journal.ColWidth(13), 1000);
    EXPECT_EQ(totals.ColWidth(7), 1000);
    // Two harvests of 285.00 make 570.00, and over 2.50 + 1.50 ha that is 142.50. Likewise the
    // quantity 80 + 80 = 160.00 gives 40.00 per hectare.
    EXPECT_EQ(totalsRow(1, {1, 2, 3, 6, 7, 8, 9, 12, 13}),
              (std::vector<QString>{"4.00", "40.00", "160.00", "12.50", "50.00", "142.50", "570.00",
                                    "0 h 00mn", "0 h 00mn"}));
    EXPECT_EQ(totalsRow(2, {1, 2, 6, 8, 9, 12, 13}),
              (std::vector<QString>{"4.00", "", "", "142.50", "570.00", "0 h 00mn", "0 h 00mn"}));
}

TEST_F(Journals, TreatmentsShowThousandthsAndTheFirstTimeOfAMix)
{
    using P = records::PhytoRecord;
    const auto treatment = [](const QString &key, const QString &surface, const QString &qty,
                              qint16 mix) {
        return operation<P>(u"15/05/2024"_qs, key, surface, [&](storage::Record &r) {
            r.set(P::Family, u"Fongicides");
            r.set(P::ProductName, u"Opus");
            r.set(P::QtyPerHa, u"0.5");
            r.set(P::Qty, qty);
            r.set(P::Work.TotalHours, 1);
            r.set(P::MixSequence, mix);
        });
    };
    // Both records store one hour, but they differ in their mix sequence, 1 and 2. The quantity
    // ".50" has no leading zero and must still be read as a number.
    store(storage::subpath::Treatments, storage::subpath::TreatmentCounter,
          {treatment(A, u"1.00"_qs, u".50"_qs, 1), treatment(B, u"2.00"_qs, u"1.00"_qs, 2)}, P::SlotLength);
    ASSERT_TRUE(build(JournalType::Phytos));
    EXPECT_EQ(column(6), (std::vector<QString>{"Fongicides Opus", "Fongicides Opus"}));
    EXPECT_EQ(column(7), (std::vector<QString>{"0.500", "0.500"}));
    // Only the first record of the mix shows its hour. The totals therefore hold 60 minutes, not
    // 120, which over 3.00 ha gives 20 minutes.
    EXPECT_EQ(column(18), (std::vector<QString>{"1 h 00mn", ""}));
    EXPECT_EQ(totalsRow(1, {1, 2, 3, 12, 13}),
              (std::vector<QString>{"3.00", "0.500", "1.500", "0 h 20mn", "1 h 00mn"}));
    EXPECT_EQ(totalsRow(2, {2, 3, 12, 13}), (std::vector<QString>{"", "", "0 h 20mn", "1 h 00mn"}));
}

TEST_F(Journals, SowingsTotalPerVarietyAndAnEmptyVarietyKeepsItsRow)
{
    using S = records::SowingRecord;
    const auto sowing = [](const QString &key, const QString &surface, const QString &variety,
                           const QString &qty) {
        return operation<S>(u"20/10/2024"_qs, key, surface, [&](storage::Record &r) {
            r.set(S::Family, u"Blé tendre");
            r.set(S::Variety, variety);
            r.set(S::Quantity, qty);
        });
    };
    store(storage::subpath::Sowings, storage::subpath::SowingCounter,
          {sowing(A, u"1.00"_qs, u""_qs, u"100"_qs), sowing(A, u"2.00"_qs, u"Apache"_qs, u"300"_qs),
           sowing(B, u"3.00"_qs, u"Apache"_qs, u"450"_qs)},
          S::SlotLength);
    ASSERT_TRUE(build(JournalType::Sowing));
    EXPECT_EQ(column(8), (std::vector<QString>{"100", "300", "450"}));
    // The empty variety forms a group of its own with a blank label; its record is not dropped or
    // merged into the next variety.
    EXPECT_EQ(totalsRow(1, {0, 1, 3, 12, 13}), (std::vector<QString>{"", "1.00", "100.00", "0", "0"}));
    EXPECT_EQ(totalsRow(2, {0, 1, 2, 3}), (std::vector<QString>{"Apache", "5.00", "150.00", "750.00"}));
    // Parcel A was sown twice, on 1.00 and 2.00 ha, and keeps its first surface: 1.00 + 3.00 =
    // 4.00, although the variety rows show 1.00 and 5.00.
    EXPECT_EQ(totalsRow(3, {0, 1, 12, 13}), (std::vector<QString>{"TOTAUX", "4.00", "", ""}));
}

TEST_F(Journals, FertilisationTotalsNutrientsAndKeepsShortTimesInTheTotal)
{
    using F = records::FertilisationRecord;
    const auto application = [](const QString &key, const QString &surface, const QString &n,
                                std::array<qint16, 2> time) {
        return operation<F>(u"01/03/2024"_qs, key, surface, [&](storage::Record &r) {
            r.set(F::ProductName, u"Ammonitrate");
            r.set(F::ProductFamily, u"Engrais");
            r.set(F::UnitsPerHa[0], n);
            r.set(F::Work.TotalHours, time[0]);
            r.set(F::Work.TotalMinutes, time[1]);
        });
    };
    store(storage::subpath::Fertilisations, storage::subpath::FertilisationCounter,
          {application(A, u"2.00"_qs, u"40"_qs, {0, 0}), application(B, u"3.00"_qs, u"60"_qs, {0, 0}),
           application(u"001_003"_qs, u"40.00"_qs, u""_qs, {0, 30})},
          F::SlotLength);
    // The product of the third parcel: 30 minutes over 40 ha.
    ASSERT_TRUE(build(JournalType::Fertilisation, {A, B, u"001_003"_qs}));
    EXPECT_EQ(journal.TextMatrix(1, 6), " Ammonitrate");
    EXPECT_EQ(journal.TextMatrix(1, 9), "40");
    EXPECT_EQ(journal.ColWidth(9), 1000);
    EXPECT_EQ(totals.ColWidth(21), 1000);
    // Units are weighted by surface: 40 x 2.00 + 60 x 3.00 = 260. Over 45.00 ha that is 5.78,
    // shown as 5 here and as 6 on the "TOTAUX" row. The 30 minutes come to less than one minute
    // per hectare, yet stay in the total time.
    EXPECT_EQ(totalsRow(1, {1, 14, 18, 12, 13}),
              (std::vector<QString>{"45.00", "5", "260", "0 h 00mn", "0 h 30mn"}));
    EXPECT_EQ(totalsRow(2, {0, 1, 14, 18, 12, 13}),
              (std::vector<QString>{"TOTAUX", "45.00", "6", "260", "", "0 h 30mn"}));
    // Storing again replaces the earlier file, as the surface of 5.00 below shows. Without the
    // third parcel no time is left, so the time cells read "0", and 260 / 5.00 gives 52.
    store(storage::subpath::Fertilisations, storage::subpath::FertilisationCounter,
          {application(A, u"2.00"_qs, u"40"_qs, {0, 0}), application(B, u"3.00"_qs, u"60"_qs, {0, 0})},
          F::SlotLength);
    ASSERT_TRUE(build(JournalType::Fertilisation));
    EXPECT_EQ(totalsRow(1, {1, 14, 18, 12, 13}), (std::vector<QString>{"5.00", "52", "260", "0", "0"}));
}
