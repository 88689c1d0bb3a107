/*
 * Checks the view that sets a parcel's forecast plan beside what was applied to it. Each test
 * writes plan lines and applications to disk, asks for the view by plan number, parcel key and
 * campaign, and compares the listed rows and the recap. Lines and applications that must be left
 * out carry large or distinct amounts, so one that slips in changes a sum as well as a row count.
 */
#include "records/FertilisationPlanView.h"

#include "FertilisationPlanFixture.h"

#include "support/ProgramFolderTest.h"

using namespace records;
using planfixture::application;
using planfixture::planLine;
using PlanLine = cropplan::ForecastPlanLine;
using F = records::FertilisationRecord;

namespace {

class FertilisationPlanViewTest : public ProgramFolderTest {
protected:
    // The folder is made in the constructor because both data files are written at the start of
    // each test body.
    FertilisationPlanViewTest() { makeFolder(u"Enreg"); }

    // A line of plan 4, 2024, "Blé" for 80 q/ha, needing N 150 and P2O5 62.5.
    static storage::Record wheatLine(const char16_t *product, const QString &totalN,
                                     const QString &p2o5)
    {
        storage::Record line = planLine(4, 2024, totalN, u"40"_qs);
        line.set(PlanLine::Crop, u"Blé");
        line.set(PlanLine::YieldObjective, u"80");
        line.set(PlanLine::Needs[0], u"150");
        line.set(PlanLine::Needs[1], u"62.5");
        line.set(PlanLine::Family, u"Engrais");
        line.set(PlanLine::Product, QStringView(product));
        line.set(PlanLine::Period, u"01/03/2024_15/03/2024");
        line.set(PlanLine::QuantityPerHa, qint16(300));
        line.set(PlanLine::Units[2], p2o5);
        return line;
    }

    // The campaign is fixed at 2024, so the parcel key and the date are what a test varies to have
    // an application kept or passed over.
    static storage::Record applied(const QString &key, const QString &date, const QString &n)
    {
        storage::Record record = application(2024, key, date);
        record.set(F::ProductName, u"Ammonitrate");
        record.set(F::UnitsPerHa[0], n);
        record.set(F::QtyPerHa, u"161.19");
        record.set(F::Work.Surface, u"2.00");
        return record;
    }
};

} // namespace

// Needs N 150 against 54 + 126 applied and 80 + 50 planned leaves -30 and -50;
// P2O5 needs 62.5 with nothing applied leave 62.5.
TEST_F(FertilisationPlanViewTest, RecapComparesNeedsAndPlanWithTheParcelsApplications)
{
    storage::Record buried = applied(u"001_002"_qs, u"20/04/2024"_qs, u"126"_qs);
    buried.set(F::Buried, qint16(1));
    // A blank date marks the deleted application. Its 500 would raise the applied N from 180 to
    // 680 if it were counted.
    storage::Record deleted = applied(u"001_002"_qs, u"          "_qs, u"500"_qs);
    planfixture::writePlanLines({wheatLine(u" Ammonitrate", u"80"_qs, u""_qs),
                                 planLine(4, 2025, u"999"_qs, u"1"_qs), // another campaign
                                 planLine(0, 0, u"999"_qs, u"1"_qs),    // a deleted line
                                 wheatLine(u" Lisier", u"50"_qs, u"20"_qs)});
    // Slots 1 and 5 are the ones to be listed: slot 2 is another parcel's, slot 3 another
    // campaign's and slot 4 is deleted.
    planfixture::writeApplications({applied(u"001_002"_qs, u"15/03/2024"_qs, u"54"_qs),
                                    applied(u"001_003"_qs, u"15/03/2024"_qs, u"70"_qs),
                                    application(2023, u"001_002"_qs, u"15/03/2023"_qs), deleted,
                                    buried});

    const FertilisationPlanView view = fertilisationPlanView(4, u"001_002"_qs, 2024);
    EXPECT_EQ(view.crop, u"Blé");
    EXPECT_EQ(view.yield, u"80");
    ASSERT_EQ(view.planRows.size(), 2u);
    const QStringList &plan = view.planRows[0].cells;
    ASSERT_EQ(plan.size(), PlanViewColumnCount);
    EXPECT_EQ(plan[1], u" Ammonitrate");
    EXPECT_EQ(plan[2], u"01/03/2024_15/03/2024");
    EXPECT_EQ(plan[3], u"300");
    EXPECT_EQ(plan[7], u"80");
    EXPECT_EQ(plan[8], u"40");
    EXPECT_EQ(plan[21], u"  N");
    EXPECT_EQ(plan[24], u"1");
    // Cell 24 carries the line's slot in the file, not its place in the list: the second row comes
    // from slot 4.
    EXPECT_EQ(view.planRows[1].cells[24], u"4");

    ASSERT_EQ(view.appliedRows.size(), 2u);
    const QStringList &first = view.appliedRows[0].cells;
    ASSERT_EQ(first.size(), PlanViewColumnCount);
    EXPECT_EQ(first[0], u"Engrais");
    // The record holds the name without a leading blank; the view adds it, which gives the form
    // the plan lines already have on disk.
    EXPECT_EQ(first[1], u" Ammonitrate");
    EXPECT_EQ(first[2], u"15/03/2024");
    EXPECT_EQ(first[3], u"161.19");
    EXPECT_EQ(first[7], u"54");
    EXPECT_EQ(first[8], u""); // no N util for an application
    EXPECT_EQ(first[23], u"2.00");
    EXPECT_EQ(view.appliedRows[1].cells[21], u"  O");

    using Row = std::array<QString, 4>;
    // The recap rows are needs, planned, applied, needs less applied, and planned less applied. A
    // need left blank stays blank in its own row but counts as 0 in the subtraction, hence "0" in
    // the last two columns of the fourth row.
    EXPECT_EQ(view.recap[0], (Row{u"150"_qs, u"62.5"_qs, u""_qs, u""_qs}));
    EXPECT_EQ(view.recap[1], (Row{u"130"_qs, u"20"_qs, u"0"_qs, u"0"_qs}));
    EXPECT_EQ(view.recap[2], (Row{u"180"_qs, u"0"_qs, u"0"_qs, u"0"_qs}));
    EXPECT_EQ(view.recap[3], (Row{u"-30"_qs, u"62.5"_qs, u"0"_qs, u"0"_qs}));
    EXPECT_EQ(view.recap[4], (Row{u"-50"_qs, u"20"_qs, u"0"_qs, u"0"_qs}));
}

// A parcel without a plan (number 0) lists no line, so the needs stay empty
// and what remains is minus what was applied.
TEST_F(FertilisationPlanViewTest, WithoutAPlanOnlyTheApplicationsCount)
{
    // This line carries plan number 0, the number asked for below, so it must be kept out although
    // the numbers agree. Its 80 would otherwise show as planned N.
    planfixture::writePlanLines({planLine(0, 0, u"80"_qs, u"40"_qs)});
    planfixture::writeApplications({applied(u"001_002"_qs, u"15/03/2024"_qs, u"54"_qs)});

    const FertilisationPlanView view = fertilisationPlanView(0, u"001_002"_qs, 2024);
    EXPECT_TRUE(view.planRows.empty());
    EXPECT_EQ(view.crop, u"");
    EXPECT_EQ(view.recap[0][0], u"");
    EXPECT_EQ(view.recap[1][0], u"0");
    EXPECT_EQ(view.recap[3][0], u"-54");
    EXPECT_EQ(view.recap[4][0], u"-54");
}
