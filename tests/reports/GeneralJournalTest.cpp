/*
 * Stores operations of several kinds together with the journal entries that link to them, builds
 * the general journal and checks its five grids. The journal grid lists the entries of the
 * selected parcels; the others hold costs by category, totals, harvest values and the result, for
 * the campaign and per hectare. Operations and journal are written separately, so a link must
 * equal the slot its record gets in the file of its kind. Amounts are small enough to follow by
 * hand from the records to the grids.
 */
#include "ParcelKeys.h"
#include "JournalFixture.h"

#include "records/JournalEntry.h"
#include "reports/GeneralJournal.h"

using namespace reports;

class GeneralJournal : public JournalFixture {
protected:
    // Journal entries in slot order, each linking to its record.
    struct Entry {
        // A view does not own its text, so it must point at something that outlives the entry, as
        // the string literals used here do.
        QStringView kind;
        // Narrowed to 16 bits when stored, so it must stay within 1 to 32767.
        int link;
        QString date;
        QString key;
    };

    void storeJournal(const std::vector<Entry> &entries)
    {
        using J = records::JournalEntry;
        std::vector<storage::Record> records;
        for (const Entry &e : entries) {
            storage::Record entry(J::SlotLength);
            entry.set(J::Link, qint16(e.link));
            entry.set(J::Campaign, Campaign);
            entry.set(J::Date, e.date);
            entry.set(J::ParcelKey, e.key);
            entry.set(J::Kind, e.kind);
            records.push_back(entry);
        }
        store(storage::subpath::Journal, storage::subpath::JournalCounter, records, J::SlotLength);
    }

    // Fills the grids of the fixture, which a test reads afterwards. The order inside the braces
    // matters, since the four grids have the same type and a swap would still compile.
    GeneralJournalOutcome build(const QStringList &selection = {A, B})
    {
        return BuildGeneralJournal(Campaign, selection, journal, {recap, tot, harvests, result});
    }

    // Column 0 holds the row labels and is skipped, so index 7 of the result is column 8 of the
    // grid.
    static std::vector<QString> cells(const platform::GridModel &grid, int row, int cols)
    {
        std::vector<QString> texts;
        for (int col = 1; col <= cols; ++col)
            texts.push_back(grid.TextMatrix(row, col));
        return texts;
    }

    platform::GridModel recap, tot, harvests, result;
};

TEST_F(GeneralJournal, RowsNewestFirstAndTheResultsOfTheCampaign)
{
    using P = records::PhytoRecord;
    using H = records::HarvestRecord;
    using R = records::InterventionRecord;
    // The four numbers are hours and minutes per hectare, then in total: 45 min over 2.00 ha is 1
    // h 30. For the irrigation they are quantities, 20 per hectare and 60 for 3.00 ha.
    store(storage::subpath::Interventions, storage::subpath::InterventionCounter,
          {intervention(u"10/03/2024"_qs, A, u"2.00"_qs, u"Herse"_qs, {0, 45, 1, 30}, u"100.00"_qs),
           intervention(u"12/06/2024"_qs, B, u"3.00"_qs, u"Enrouleur"_qs, {20, 0, 60, 0}, u"60.00"_qs,
                        u"Irrigation"_qs)},
          R::SlotLength);
    store(storage::subpath::Charges, storage::subpath::ChargeCounter,
          {intervention(u"01/01/2024"_qs, B, u"3.00"_qs, u"Fermage"_qs, {0, 0, 0, 0}, u"150.00"_qs)},
          R::SlotLength);
    store(storage::subpath::Treatments, storage::subpath::TreatmentCounter,
          {operation<P>(u"15/04/2024"_qs, A, u"2.00"_qs, [](storage::Record &r) {
              r.set(P::Family, u"Fongicides");
              r.set(P::ProductName, u"Opus");
              r.set(P::Work.TotalMinutes, 45);
              r.set(P::GlobalCost, u"50.00");
          })},
          P::SlotLength);
    store(storage::subpath::Harvests, storage::subpath::HarvestCounter,
          {operation<H>(u"20/07/2024"_qs, A, u"2.00"_qs, [](storage::Record &r) {
              r.set(H::HarvestType, u"Grain");
              r.set(H::HarvestValueTotal, u"1000.00");
              r.set(H::UnitComplementsTotal, u"20.00");
              r.set(H::HaComplementsTotal, u"30.00");
              r.set(H::Work.TotalHours, 2);
              r.set(H::Work.Cost, u"80.00");
          })},
          H::SlotLength);
    // Seven entries, of which five are listed: Inconnu is no known kind, and the last entry names
    // a parcel outside the selection.
    storeJournal({{u"Inter", 1, u"10/03/2024"_qs, A},
                  {u"Phytos", 1, u"15/04/2024"_qs, A},
                  {u"Récolte", 1, u"20/07/2024"_qs, A},
                  {u"Divers", 1, u"01/01/2024"_qs, B},
                  {u"Inter", 2, u"12/06/2024"_qs, B},
                  {u"Inconnu", 1, u"30/12/2024"_qs, A},
                  {u"Inter", 1, u"10/03/2024"_qs, u"002_001"_qs}});

    // Parcel A is selected twice on purpose. Its entries must appear once and its surface count
    // once, as the per-hectare figures below confirm.
    ASSERT_EQ(build({A, B, A}), GeneralJournalOutcome::Built);
    EXPECT_EQ(journal.Rows(), 6);
    std::vector<QString> types;
    for (int row = 1; row < journal.Rows(); ++row)
        types.push_back(journal.TextMatrix(row, 6));
    // Rows follow the date, not the slot: the Divers entry sits in slot 4 but has the oldest date
    // and comes last. The treatment family keeps its padding to 15 characters.
    EXPECT_EQ(types, (std::vector<QString>{"Récolte", "Irrig", "Fongicides     ", "Inter", "Divers"}));
    EXPECT_EQ(cells(journal, 2, 9)[7], "20");
    // The irrigation has no time to show, because its 60 is a quantity; it is left out of the
    // total time as well.
    EXPECT_EQ(journal.TextMatrix(2, 17), "");
    EXPECT_EQ(journal.TextMatrix(4, 17), "1 h 30mn");
    EXPECT_EQ(journal.CellBackColor(2, 18), QColor(255, 255, 225));

    EXPECT_EQ(cells(recap, 1, 2), (std::vector<QString>{"50.00", "100.00"}));
    EXPECT_EQ(cells(recap, 2, 2), (std::vector<QString>{"", "0.00"}));
    EXPECT_EQ(cells(recap, 5, 2), (std::vector<QString>{"20.00", "60.00"}));
    // 100 + 60 + 50 gives 210.00, and the 150.00 of charges brings it to 360.00. The time is 1 h
    // 30 + 45 min + 2 h = 4 h 15.
    EXPECT_EQ(cells(tot, 1, 4), (std::vector<QString>{"210.00", "150.00", "360.00", "4 h 15mn"}));
    // The divisor is 5.00 ha, 2.00 for A and 3.00 for B: 360 / 5 is 72.00 and 255 minutes / 5 is
    // 51.
    EXPECT_EQ(cells(tot, 2, 4), (std::vector<QString>{"42.00", "30.00", "72.00", "0 h 51mn"}));
    // The complements are added up, 20 + 30 = 50.00, before joining the harvest value.
    EXPECT_EQ(cells(harvests, 1, 3), (std::vector<QString>{"1000.00", "50.00", "1050.00"}));
    EXPECT_EQ(cells(harvests, 2, 3), (std::vector<QString>{"200.00", "10.00", "210.00"}));
    // Costs are taken off the harvest without and with complements: 1000 - 360 and 1050 - 360. The
    // row below divides by the same 5.00 ha.
    EXPECT_EQ(cells(result, 1, 2), (std::vector<QString>{"640.00", "690.00"}));
    EXPECT_EQ(cells(result, 2, 2), (std::vector<QString>{"128.00", "138.00"}));
    EXPECT_EQ(recap.TextMatrix(6, 0), " Charges diverses");
    EXPECT_EQ(tot.TextMatrix(0, 4), "Temps");
}

TEST_F(GeneralJournal, OnlyTheFirstTreatmentOfAMixCountsItsTime)
{
    using P = records::PhytoRecord;
    // Both treatments last one hour and differ in their place in the mix. The rows each show their
    // hour, while the total counts the one with sequence 1.
    const auto treatment = [](qint16 mix) {
        return operation<P>(u"15/04/2024"_qs, A, u""_qs, [mix](storage::Record &r) {
            r.set(P::Work.TotalHours, 1);
            r.set(P::MixSequence, mix);
        });
    };
    store(storage::subpath::Treatments, storage::subpath::TreatmentCounter, {treatment(1), treatment(2)}, P::SlotLength);
    storeJournal({{u"Phytos", 1, u"15/04/2024"_qs, A}, {u"Phytos", 2, u"15/04/2024"_qs, A}});
    ASSERT_EQ(build(), GeneralJournalOutcome::Built);
    EXPECT_EQ(journal.TextMatrix(1, 17), "1 h 00mn");
    EXPECT_EQ(journal.TextMatrix(2, 17), "1 h 00mn");
    // No surface: the per-hectare row stays empty.
    EXPECT_EQ(cells(tot, 1, 4), (std::vector<QString>{"0.00", "0.00", "0.00", "1 h 00mn"}));
    // With a total surface of zero there is nothing to divide by, so the cells are blank and not
    // 0.00.
    EXPECT_EQ(cells(tot, 2, 4), (std::vector<QString>{"", "", "", ""}));
}

TEST_F(GeneralJournal, AnEmptyJournalOrSelectionLeavesTheLabelsOnly)
{
    EXPECT_EQ(build(), GeneralJournalOutcome::EmptyJournal);
    storeJournal({{u"Inter", 1, u"10/03/2024"_qs, A}});
    // Entries exist now but belong to parcel A, which gives a different outcome from an empty
    // journal.
    EXPECT_EQ(build({B}), GeneralJournalOutcome::NothingSelected);
    // The header and one blank row remain, and the figures are empty while the labels stand.
    EXPECT_EQ(journal.Rows(), 2);
    EXPECT_EQ(journal.TextMatrix(0, 18), "Observation");
    EXPECT_EQ(cells(recap, 1, 2), (std::vector<QString>{"", ""}));
    EXPECT_EQ(result.TextMatrix(2, 0), " Hectare");
}
