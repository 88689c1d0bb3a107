#pragma once

#include "platform/Printer.h"

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace platform {
class GridModel;
}

namespace app {

// The print job of a report screen: the print dialog, landscape in bold
// 8-point Courier New, every page headed by the banner and the date line, the
// report grids as tables in pages of whole rows. Once the job has begun, any
// failure cancels it silently and the caller stops.
class ReportPrintJob {
public:
    static constexpr int RowsPerPage = 42;
    static constexpr int PictureTop = 500;
    static constexpr int BodyTop = 750;
    static constexpr int PageNumberColumn = 140;

    // Shows the print dialog of the screen, the document named after the
    // screen or, when given, the print's title (choosePrinter). False when it
    // was cancelled: nothing is printed and nothing is shown.
    bool begin(QWidget *screen, const QString &title = {});

    // The banner line of the job, or nothing when the farm identity file is
    // missing or incomplete, in which case the job has been cancelled.
    std::optional<QString> ReportBanner(const QString &title);

    // The banner, the date line with its subtitle and page number, and the
    // third line (blank when not given); the heading of the pages a table
    // goes on to. Returns how far down it printed, in twips.
    int ReportPageHeading(const QString &banner, const QString &subtitle = {}, const QString &thirdLine = {});
    // The working date with, at print column 140, the page number, at `y`.
    void DateLine(int y, const QString &subtitle = {});
    // The report grid under the heading: on one page when it holds fewer than
    // 42 rows that fit it, else the header row and the next data rows on
    // every page, at most 42 and as many as fit above the foot of the page,
    // so that no row is printed twice and no page is left without rows.
    void PrintGridPages(const platform::GridModel &grid, const QString &banner,
                        const QString &subtitle = {}, bool breakAfterSinglePage = false);
    // The grid laid out for the page from `x`, within `room` twips when
    // given, else to the right edge of the page.
    platform::PaperTable table(const platform::GridModel &grid, int x = 0, std::optional<int> room = {}) const;
    // The whole table, its top left corner at (x, y). Rows that would pass
    // the foot of the page go on to the next pages, each under the page
    // heading and the table's header row. Returns where its last rows printed.
    QRectF PrintTable(const platform::PaperTable &table, int x, int y);
    void pageBreak();

    // Ends the document; false when the printer failed.
    bool end();
    void abort();

    platform::Printer &printer() { return *m_printer; }

private:
    struct Heading {
        QString banner;
        QString subtitle;
        QString thirdLine;
    };
    // The data rows under the header row (row 0, where the grid has a fixed
    // row), from `top` down, at most `perPage` rows a page; the next pages
    // start under the heading.
    QRectF printRows(const platform::PaperTable &table, int x, int top, int perPage);
    void restoreCursor();

    std::unique_ptr<platform::Printer> m_printer;
    QPointer<QWidget> m_screen;
    Heading m_heading;
};

// The whole print of a report grid headed by the banner `title`: the print
// dialog, the pages, the end. A cancelled dialog prints nothing.
void printReportGrid(QWidget *screen, const platform::GridModel &grid, const QString &title);

} // namespace app
