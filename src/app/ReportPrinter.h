#pragma once

#include "platform/Printer.h"

#include <QPointer>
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
// report grid in slices of whole rows. Once the job has begun, any failure
// cancels it silently and the caller stops.
class ReportPrintJob {
public:
    static constexpr int RowsPerPage = 42;
    static constexpr int PictureTop = 500;
    static constexpr int BodyTop = 750;
    static constexpr int PageNumberColumn = 140;

    // Shows the print dialog of the screen. False when it was cancelled:
    // nothing is printed and nothing is shown.
    bool begin(QWidget *screen);

    // The banner line of the job, or nothing when the farm identity file is
    // missing or incomplete, in which case the job has been cancelled.
    std::optional<QString> ReportBanner(const QString &title);

    // The banner, the date line with its subtitle and page number, and the
    // third line (blank when not given).
    void ReportPageHeading(const QString &banner, const QString &subtitle = {},
                           const QString &thirdLine = {});
    // The working date with, at print column 140, the page number, at `y`.
    void DateLine(int y, const QString &subtitle = {});
    // The report grid (header row on top) at its designed size; each page
    // draws only its own rows, so the time grows with pages.
    void PrintGridPages(const platform::GridModel &grid, const QString &banner,
                        const QString &subtitle = {}, bool breakAfterSinglePage = false);
    // The whole grid's picture, its top left corner at (x, y).
    void PrintGridPicture(const platform::GridModel &grid, int x, int y);
    void pageBreak();

    // Ends the document; false when the printer failed.
    bool end();
    void abort();

    platform::Printer &printer() { return *m_printer; }

private:
    void restoreCursor();

    std::unique_ptr<platform::Printer> m_printer;
    QPointer<QWidget> m_screen;
};

// The whole print of a report grid headed by the banner `title`: the print
// dialog, the pages, the end. A cancelled dialog prints nothing.
void printReportGrid(QWidget *screen, const platform::GridModel &grid, const QString &title);

} // namespace app
