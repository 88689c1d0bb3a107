/*
 * Drives a print job from the printer dialog to the end of the document. begin must succeed before
 * any other call, as the rest uses the printer it obtained; ReportBanner then supplies the line
 * that heads each page, and end or abort closes the job and restores the cursor. ReportPageHeading
 * stores its texts, from which printRows repeats the heading when a table runs on. Positions are
 * in twips from the top of the page.
 */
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

bool ReportPrintJob::begin(QWidget *screen, const QString &title)
{
    m_screen = screen;
    m_printer = choosePrinter(screen, title);
    if (!m_printer)
        return false;
    m_printer->setOrientation(platform::Printer::Orientation::Landscape);
    // Set before anything is measured or printed, because line heights and column positions depend
    // on the font.
    m_printer->setFont(ReportFont);
    if (screen)
        platform::setHourglass(screen, true);
    return true;
}

std::optional<QString> ReportPrintJob::ReportBanner(const QString &title)
{
    const FarmIdentity identity = readFarmIdentity();
    if (!identity.complete) {
        // The job is already cancelled when the caller receives nothing, so the caller just
        // returns and calls neither end nor abort.
        abort();
        return std::nullopt;
    }
    return QStringLiteral("Verdane  Orvalandrie3     ") + title + identity.item(1)
           + QStringLiteral("  ") + identity.item(3) + QStringLiteral("  ") + identity.item(20)
           + QStringLiteral("  ") + identity.item(4) + QStringLiteral("    Siret : ")
           + identity.item(19) + QStringLiteral("   Campagne ")
           + QString::number(state().CurrentCampaign);
}

int ReportPrintJob::ReportPageHeading(const QString &banner, const QString &subtitle, const QString &thirdLine)
{
    // Kept for printRows, so a table that runs on repeats the heading last printed.
    m_heading = {banner, subtitle, thirdLine};
    platform::Printer &printer = *m_printer;
    int y = printer.printHeading(0, 0, banner);
    DateLine(y, subtitle);
    // DateLine returns no height; its two texts share one line, so a single line height is added.
    y += printer.lineHeight();
    if (!thirdLine.isEmpty())
        y += printer.printHeading(0, y, thirdLine);
    return y;
}

void ReportPrintJob::DateLine(int y, const QString &subtitle)
{
    platform::Printer &printer = *m_printer;
    printer.printHeading(0, y, state().WorkingDate + subtitle);
    // Numbers print with a blank for their sign: two blanks follow "Page".
    printer.printHeading(printer.columnX(PageNumberColumn), y,
                      QStringLiteral("Page ") + basic::numberText(printer.page()));
}

void ReportPrintJob::PrintGridPages(const platform::GridModel &grid, const QString &banner,
                                    const QString &subtitle, bool breakAfterSinglePage)
{
    const platform::PaperTable table = this->table(grid);
    // The table starts at 500 under a short heading and lower when the heading needs more: a
    // heading ending at 620 puts it at 620.
    const int top = std::max(ReportPageHeading(banner, subtitle), PictureTop);
    // The row count includes the header row. A grid of exactly 42 rows takes the other path even
    // if it would fit.
    if (grid.Rows() < RowsPerPage && top + table.height(0, grid.Rows()) <= m_printer->ScaleHeight()) {
        m_printer->paintGrid(table, 0, grid.Rows(), 0, top);
        if (breakAfterSinglePage)
            pageBreak();
        return;
    }
    printRows(table, 0, top, RowsPerPage);
    // After the paged path the break is unconditional, so whatever is printed next starts on a
    // fresh page; breakAfterSinglePage only concerns the one-page case.
    pageBreak();
}

platform::PaperTable ReportPrintJob::table(const platform::GridModel &grid, int x, std::optional<int> room) const
{
    return m_printer->table(grid, x, room);
}

QRectF ReportPrintJob::PrintTable(const platform::PaperTable &table, int x, int y)
{
    const int rows = table.grid().Rows();
    if (y + table.height(0, rows) <= m_printer->ScaleHeight())
        return m_printer->paintGrid(table, 0, rows, x, y);
    return printRows(table, x, y, rows);
}

// The rows keep the distance to the header row they had when the grid
// printed as a picture: a strip of 240 twips over rows 250 twips below its
// top.
QRectF ReportPrintJob::printRows(const platform::PaperTable &table, int x, int top, int perPage)
{
    // 750 less 500 less the 240 of the header strip leaves 10 twips between header and rows.
    constexpr int HeaderGap = BodyTop - PictureTop - platform::GridModel::DefaultRowHeight;
    const bool header = table.grid().FixedRows() > 0;
    const int rows = table.grid().Rows();
    int first = header ? 1 : 0;
    const int foot = m_printer->ScaleHeight();
    for (;;) {
        int bodyTop = top;
        if (header)
            bodyTop += int(std::ceil(m_printer->paintGrid(table, 0, 1, x, top).height())) + HeaderGap;
        // Starting at one row guarantees progress: a row taller than the page is still printed,
        // and the loop ends. With a header, 100 rows in all and room for 42 a page, the pages take
        // rows 1 to 42, 43 to 84 and 85 to 99.
        int count = 1;
        while (first + count < rows && count < perPage && bodyTop + table.height(first, count + 1) <= foot)
            ++count;
        const QRectF printed = m_printer->paintGrid(table, first, count, x, bodyTop);
        first += count;
        if (first >= rows)
            return printed;
        pageBreak();
        // Comes after the page break because the heading prints the current page number. The top
        // is worked out anew for each page from the heading's height.
        top = std::max(ReportPageHeading(m_heading.banner, m_heading.subtitle, m_heading.thirdLine), PictureTop);
    }
}

void ReportPrintJob::pageBreak()
{
    m_printer->newPage();
}

bool ReportPrintJob::end()
{
    const bool printed = m_printer->endDoc();
    // The cursor is restored whether or not the printer succeeded, so the result is held until
    // then.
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
    // The guarded pointer turns null if the screen is destroyed during the job, and begin also
    // accepts a null screen.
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
