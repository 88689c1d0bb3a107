/*
 * Prints two reports from the grids of their screens: the spreading register and the forecast
 * plans. Both follow one path: begin the job, print the banner, print the long grids page by page,
 * finish with a recap page of three tables, and end the job. If the job does not begin or no
 * banner comes back, they return before any column width or grid cell is changed.
 */
#include "reports/SpreadingPrints.h"

#include "app/ReportPrinter.h"
#include "platform/GridModel.h"
#include "reports/ReportGrids.h"
#include "reports/ReportPrintParts.h"

#include <optional>

namespace reports {

namespace {

// The parcel grid on paper: identification, crop, campaign, area, dates,
// plan and objective.
void narrowParcels(PrintWidths &parcels)
{
    // Width 0 takes a column off the paper, so 7 to 29 and 34 to 45 drop out while 30 to 33 stay
    // between them.
    parcels.set(7, 29, 0);
    parcels.set(34, 45, 0);
}

void composeGridRecap(platform::GridModel &GridRecap, const Strip &organic, const Strip &mineral,
                      const Strip &totals)
{
    // Four rows by five columns: row 0 is for the headers and column 0 for the captions, hence the
    // shifts by one in the loops below.
    setUpReportGrid(GridRecap, 4, 5, 1);
    GridRecap.setColWidth(0, 3000);
    const QStringList headers{u"N tot"_qs, u"N util"_qs, u"P2O5"_qs, u"K2O"_qs};
    const QStringList captions{u"  Apports organiques"_qs, u"  Apports minéraux"_qs, u"  TOTAL"_qs};
    const std::array<const Strip *, 3> values{&organic, &mineral, &totals};
    for (int row = 1; row <= 3; ++row) {
        GridRecap.setTextMatrix(row, 0, captions[row - 1]);
        for (int k = 0; k < StripCells; ++k)
            GridRecap.setTextMatrix(row, k + 1, (*values[row - 1])[k]);
    }
    // `headers` has four entries, so `StripCells` must not exceed 4.
    for (int k = 0; k < StripCells; ++k)
        GridRecap.setTextMatrix(0, k + 1, headers[k]);
}

} // namespace

void printSpreadingRegister(QWidget *screen, platform::GridModel &GridParcCamp,
                            platform::GridModel &GridJournal, const platform::GridModel &organic,
                            const platform::GridModel &mineral, const platform::GridModel &grandTotal)
{
    app::ReportPrintJob job;
    if (!job.begin(screen))
        return;
    const std::optional<QString> banner = job.ReportBanner(u"CAHIER D'EPANDAGES   "_qs);
    if (!banner)
        return;
    {
        // The block bounds the life of `parcels`, so the grid has its own widths back before the
        // next grid is printed.
        PrintWidths parcels(GridParcCamp);
        narrowParcels(parcels);
        job.PrintGridPages(GridParcCamp, *banner, u"     Parcelles concernées"_qs, true);
    }
    {
        PrintWidths journal(GridJournal);
        journal.set(3, 3, 3000);
        journal.set(5, 5, 2500);
        journal.set(9, 19, 0);
        job.PrintGridPages(GridJournal, *banner, u"     Apports de fertilisants"_qs, true);
    }
    printRecapPage(job, *banner, u"     Récapitulation des Amendements et Engrais"_qs,
                   {{organic, 500}, {mineral, 3000}, {grandTotal, 9000}});
    job.end();
}

void printForecastDedod(QWidget *screen, const ForecastPrintGrids &grids)
{
    app::ReportPrintJob job;
    if (!job.begin(screen))
        return;
    const std::optional<QString> banner = job.ReportBanner(u"DEDOD DE FERTILISATION PREVISIONNELS   "_qs);
    if (!banner)
        return;
    // This grid is read-only here, so it is printed with the widths it already has.
    job.PrintGridPages(grids.GridPlan, *banner, u"     Dedod de fertilisation prévisionnels en cours"_qs,
                       true);
    {
        PrintWidths parcels(grids.GridParcCamp);
        narrowParcels(parcels);
        job.PrintGridPages(grids.GridParcCamp, *banner, u"     Parcelles concernées"_qs, true);
    }
    // Has to come before `printRecapPage`, which takes GridRecap as its third table.
    composeGridRecap(grids.GridRecap, grids.organic, grids.mineral, grids.totals);
    printRecapPage(job, *banner, u"     Récapitulation des Amendements et Engrais prévus"_qs,
                   {{grids.GridAmendOrg, 500}, {grids.GridEngrais, 3000}, {grids.GridRecap, 9000}});
    job.end();
}

} // namespace reports
