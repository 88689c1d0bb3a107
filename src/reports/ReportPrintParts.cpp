/*
 * Saves and restores grid column widths around a print, and stacks grids down a page by carrying
 * the bottom of each one to the next.
 */
#include "reports/ReportPrintParts.h"

#include "app/ReportPrinter.h"
#include "platform/GridModel.h"

#include <algorithm>
#include <cmath>

namespace reports {

PrintWidths::PrintWidths(platform::GridModel &grid) : m_grid(grid)
{
    for (int col = 0; col < grid.Cols(); ++col)
        m_widths.push_back(grid.ColWidth(col));
}

// Restores by column number, so the grid must outlive this object and keep at least the columns it
// had.
PrintWidths::~PrintWidths()
{
    for (int col = 0; col < int(m_widths.size()); ++col)
        m_grid.setColWidth(col, m_widths[col]);
}

void PrintWidths::set(int first, int last, int width)
{
    for (int col = first; col <= last; ++col)
        m_grid.setColWidth(col, width);
}

void printRecapPage(app::ReportPrintJob &job, const QString &banner, const QString &subtitle,
                    std::initializer_list<RecapPicture> pictures)
{
    const int foot = job.printer().ScaleHeight();
    int below = job.ReportPageHeading(banner, subtitle);
    for (const RecapPicture &picture : pictures) {
        const platform::PaperTable table = job.table(picture.grid);
        const double height = table.height(0, picture.grid.Rows());
        int top = std::max(picture.top, below);
        // A grid already at PictureTop or above stays there even if it is too tall, since a new
        // page would start it no higher.
        if (top + height > foot && top > app::ReportPrintJob::PictureTop) {
            job.pageBreak();
            top = std::max(job.ReportPageHeading(banner, subtitle), app::ReportPrintJob::PictureTop);
        }
        // Rounded up, so the next grid cannot overlap a fraction of this one.
        below = int(std::ceil(job.PrintTable(table, 0, top).bottom()));
    }
}

} // namespace reports
