#include "reports/JournalPrints.h"

#include "app/ReportPrinter.h"
#include "platform/GridModel.h"
#include "reports/GeneralJournal.h"
#include "reports/ReportPrintParts.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace reports {

namespace {

// Between the results and the grids above them, where those grow.
constexpr int ResultsGap = 200;

} // namespace

void printTypeJournal(QWidget *screen, const QString &type, platform::GridModel &GridJournal,
                      platform::GridModel &GridToTProduits)
{
    const QString title = u"JOURNAL "_qs + type;
    app::ReportPrintJob job;
    if (!job.begin(screen, title))
        return;
    PrintWidths journalWidths(GridJournal);
    journalWidths.set(3, 3, 3000);
    journalWidths.set(5, 5, 2500);
    journalWidths.set(9, 19, 0);
    // Three blanks part the title from the farm in the banner.
    const std::optional<QString> banner = job.ReportBanner(title + u"   "_qs);
    if (!banner)
        return;
    job.PrintGridPages(GridJournal, *banner, {}, true);
    PrintWidths totalsWidths(GridToTProduits);
    totalsWidths.set(18, 21, 0);
    const int top = job.ReportPageHeading(*banner, {}, u"     Récapitulation  "_qs + type);
    job.PrintTable(job.table(GridToTProduits), 0, std::max(top, app::ReportPrintJob::BodyTop));
    job.end();
}

void printGeneralJournal(QWidget *screen, platform::GridModel &GridJournal,
                         const ResultsGrids &results)
{
    app::ReportPrintJob job;
    if (!job.begin(screen))
        return;
    PrintWidths journalWidths(GridJournal);
    journalWidths.set(3, 3, 3000);
    journalWidths.set(5, 5, 2500);
    journalWidths.set(10, 18, 0);
    const std::optional<QString> banner = job.ReportBanner(u"JOURNAL GENERAL ET RESULTATS   "_qs);
    if (!banner)
        return;
    job.PrintGridPages(GridJournal, *banner, {}, true);
    const int top = std::max(job.ReportPageHeading(*banner, {},
                                                   u"     Récapitulation"_qs + QString(34, u' ')
                                                       + u"Apports et Charges"_qs + QString(46, u' ')
                                                       + u"Récoltes"_qs),
                             app::ReportPrintJob::BodyTop);
    // Side by side under their titles, each within the room up to the next;
    // the results under the two on the right, below the taller of them.
    job.PrintTable(job.table(results.GridRecap, 0, 5000), 0, top);
    const QRectF totals = job.PrintTable(job.table(results.GridTot, 5000, 6000), 5000, top);
    const QRectF harvests = job.PrintTable(job.table(results.GridRecoltes, 11000), 11000, top);
    const int below = int(std::ceil(std::max(totals.bottom(), harvests.bottom()))) + ResultsGap;
    job.PrintTable(job.table(results.GridResult, 5000), 5000, std::max(1700, below));
    job.end();
}

} // namespace reports
