#include "app/ReportPrinter.h"

#include "app/FarmIdentityFile.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "basic/NumberText.h"
#include "platform/Desktop.h"
#include "platform/GridModel.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

const platform::Printer::Font ReportFont{QStringLiteral("Courier New"), 8, true, false, false};

} // namespace

bool ReportPrintJob::begin(QWidget *screen)
{
    m_screen = screen;
    m_printer = choosePrinter(screen);
    if (!m_printer)
        return false;
    m_printer->setOrientation(platform::Printer::Orientation::Landscape);
    m_printer->setFont(ReportFont);
    if (screen)
        platform::setHourglass(screen, true);
    return true;
}

std::optional<QString> ReportPrintJob::ReportBanner(const QString &title)
{
    const FarmIdentity identity = readFarmIdentity();
    if (!identity.complete) {
        abort();
        return std::nullopt;
    }
    return QStringLiteral("Verdane  Orvalandrie3     ") + title + identity.item(1)
           + QStringLiteral("  ") + identity.item(3) + QStringLiteral("  ") + identity.item(20)
           + QStringLiteral("  ") + identity.item(4) + QStringLiteral("    Siret : ")
           + identity.item(19) + QStringLiteral("   Campagne ")
           + QString::number(state().CurrentCampaign);
}

void ReportPrintJob::ReportPageHeading(const QString &banner, const QString &subtitle,
                                       const QString &thirdLine)
{
    platform::Printer &printer = *m_printer;
    const int line = printer.lineHeight();
    printer.printText(0, 0, banner);
    DateLine(line, subtitle);
    if (!thirdLine.isEmpty())
        printer.printText(0, 2 * line, thirdLine);
}

void ReportPrintJob::DateLine(int y, const QString &subtitle)
{
    platform::Printer &printer = *m_printer;
    printer.printText(0, y, state().WorkingDate + subtitle);
    // Numbers print with a blank for their sign: two blanks follow "Page".
    printer.printText(printer.columnX(PageNumberColumn), y,
                      QStringLiteral("Page ") + basic::numberText(printer.page()));
}

// A grid short enough for one page prints whole under the heading. A longer
// one prints, on every page, the header band and the next 42 data rows, so
// that no row is printed twice and no page is left without rows.
void ReportPrintJob::PrintGridPages(const platform::GridModel &grid, const QString &banner,
                                    const QString &subtitle, bool breakAfterSinglePage)
{
    if (grid.Rows() < RowsPerPage) {
        ReportPageHeading(banner, subtitle);
        PrintGridPicture(grid, 0, PictureTop);
        if (breakAfterSinglePage)
            pageBreak();
        return;
    }
    const int dataRows = grid.Rows() - 1;
    for (int first = 0; first < dataRows; first += RowsPerPage) {
        ReportPageHeading(banner, subtitle);
        const QRectF header = m_printer->paintGrid(grid, 0, 1, 0, PictureTop);
        // Under a header made smaller to fit the page, the rows keep their
        // distance to it in the same proportion.
        const double scale = header.height() / std::max(grid.RowHeight(0), 1);
        const int bodyTop = PictureTop + int(std::lround((BodyTop - PictureTop) * std::min(scale, 1.0)));
        m_printer->paintGrid(grid, 1 + first, std::min(RowsPerPage, dataRows - first), 0, bodyTop);
        pageBreak();
    }
}

void ReportPrintJob::PrintGridPicture(const platform::GridModel &grid, int x, int y)
{
    m_printer->paintGrid(grid, 0, grid.Rows(), x, y);
}

void ReportPrintJob::pageBreak()
{
    m_printer->newPage();
}

bool ReportPrintJob::end()
{
    const bool printed = m_printer->endDoc();
    restoreCursor();
    return printed;
}

void ReportPrintJob::abort()
{
    m_printer->killDoc();
    restoreCursor();
}

void ReportPrintJob::restoreCursor()
{
    if (m_screen)
        platform::setHourglass(m_screen, false);
}

void printReportGrid(QWidget *screen, const platform::GridModel &grid, const QString &title)
{
    ReportPrintJob job;
    if (!job.begin(screen))
        return;
    const std::optional<QString> banner = job.ReportBanner(title);
    if (!banner)
        return;
    job.PrintGridPages(grid, *banner);
    job.end();
}

} // namespace app
