/*
 * Sends traceability sheets to the printer, either lines already on show or one freshly built
 * sheet per parcel. Both printouts start a job through `startSheetPrint`, then hand it to a
 * `SheetPrint`, whose position `m_y` moves down with what it prints and returns to 0 on a new
 * page. The job must have begun before a `SheetPrint` is made, as the constructor takes the line
 * height from the job's printer. The job is closed by `end` once the last line is out.
 */
#include "reports/SheetPrints.h"

#include "app/ProcessState.h"
#include "app/ReportPrinter.h"
#include "basic/NumberText.h"
#include "cropplan/CropPlanFile.h"
#include "panel/PanelRows.h"
#include "reports/SheetFiles.h"

namespace reports {

namespace {

constexpr int PageLines = 55;
constexpr int CampaignColumn = 70;

// Lines printed one under the other from the top of the first page.
class SheetPrint {
public:
    explicit SheetPrint(app::ReportPrintJob &job) : m_job(job), m_line(job.printer().lineHeight()) {}

    void text(const QString &line) { m_y += m_job.printer().printText(0, m_y, line); }
    void banner(const QString &banner) { m_y += m_job.printer().printHeading(0, m_y, banner); }
    void skipLine() { m_y += m_line; }
    void dateLine(bool withCampaign)
    {
        m_job.DateLine(m_y);
        // The heading shares the date's `m_y`, so both stand on one line and the position moves
        // down once.
        if (withCampaign)
            m_job.printer().printHeading(m_job.printer().columnX(CampaignColumn), m_y,
                                      basic::numberText(app::state().CurrentCampaign));
        m_y += m_line;
    }
    void newPage()
    {
        m_job.pageBreak();
        m_y = 0;
    }
    // The sheet's lines, a page broken before every 55th one, and before one
    // that would pass the foot of the page after lines that wrapped.
    void sheet(const std::vector<SheetLine> &lines, bool campaignOnLaterPages)
    {
        platform::Printer &printer = m_job.printer();
        for (std::size_t i = 1; i <= lines.size(); ++i) {
            // `i` counts from 1 and ignores breaks made for height, so without wrapped lines a
            // sheet of 120 falls into pages of 54, 55 and 11 lines. The height is tested before
            // printing, so a tall line moves whole to the next page.
            if (i % PageLines == 0 || m_y + printer.textHeight(0, lines[i - 1].text) > printer.ScaleHeight()) {
                newPage();
                dateLine(campaignOnLaterPages);
            }
            text(lines[i - 1].text);
        }
    }

private:
    app::ReportPrintJob &m_job;
    const int m_line;
    int m_y = 0;
};

// The job with its banner printed; nothing when it did not start.
std::optional<QString> startSheetPrint(app::ReportPrintJob &job, QWidget *screen)
{
    if (!job.begin(screen))
        return std::nullopt;
    return job.ReportBanner(QStringLiteral("SUIVI PARCELLAIRE    "));
}

} // namespace

void printSheetOnShow(QWidget *screen, const std::vector<SheetLine> &lines)
{
    app::ReportPrintJob job;
    const std::optional<QString> banner = startSheetPrint(job, screen);
    if (!banner)
        return;
    SheetPrint print(job);
    print.banner(*banner);
    print.dateLine(false);
    print.sheet(lines, true);
    job.end();
}

std::optional<TraceabilitySheet> printSheets(QWidget *screen, const std::vector<SheetParcel> &parcels,
                                             qint16 campaign, int precedentCount)
{
    app::ReportPrintJob job;
    const std::optional<QString> banner = startSheetPrint(job, screen);
    if (!banner)
        return std::nullopt;
    // Read after the job has begun, so a cancelled dialog costs no file scan, and before the loop,
    // so that the parcels share one set of maps.
    const SheetFiles files = SheetFiles::read(campaign);
    SheetPrint print(job);
    print.banner(*banner);
    std::optional<TraceabilitySheet> last;
    for (const SheetParcel &parcel : parcels) {
        last = BuildTraceabilitySheet(parcel, campaign, precedentCount, files);
        print.dateLine(false);
        print.skipLine();
        print.sheet(last->lines, false);
        print.newPage();
    }
    // A failed end discards the last sheet; an empty parcel list also gives nothing, as `last` was
    // never set.
    if (!job.end())
        return std::nullopt;
    return last;
}

std::vector<SheetParcel> campaignSheetParcels(qint16 campaign, const panel::PanelDescription &host)
{
    std::vector<SheetParcel> parcels;
    for (const cropplan::CropPlanSlot &live : cropplan::liveRecords(campaign))
        parcels.push_back(SheetParcel::fromPanelRow(panel::parcelRow(live.slot, live.record, host)));
    return parcels;
}

} // namespace reports
