#include "reports/JournalPrints.h"

#include "app/ReportPrinter.h"
#include "platform/GridModel.h"
#include "reports/GeneralJournal.h"
#include "reports/ReportPrintParts.h"

#include <optional>

namespace reports {

void printTypeJournal(QWidget *screen, const QString &type, platform::GridModel &GridJournal,
                      platform::GridModel &GridToTProduits)
{
    app::ReportPrintJob job;
    if (!job.begin(screen))
        return;
    PrintWidths journalWidths(GridJournal);
    journalWidths.set(3, 3, 3000);
    journalWidths.set(5, 5, 2500);
    journalWidths.set(9, 19, 0);
    const std::optional<QString> banner = job.ReportBanner(u"JOURNAL "_qs + type + u"   "_qs);
    if (!banner)
        return;
    job.PrintGridPages(GridJournal, *banner, {}, true);
    PrintWidths totalsWidths(GridToTProduits);
    totalsWidths.set(18, 21, 0);
    job.ReportPageHeading(*banner, {}, u"     Récapitulation  "_qs + type);
    job.PrintGridPicture(GridToTProduits, 0, app::ReportPrintJob::BodyTop);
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
    job.ReportPageHeading(*banner, {},
                          u"     Récapitulation"_qs + QString(34, u' ') + u"Apports et Charges"_qs
                              + QString(46, u' ') + u"Récoltes"_qs);
    job.PrintGridPicture(results.GridRecap, 0, 750);
    job.PrintGridPicture(results.GridTot, 5000, 750);
    job.PrintGridPicture(results.GridRecoltes, 11000, 750);
    job.PrintGridPicture(results.GridResult, 5000, 1700);
    job.end();
}

} // namespace reports
