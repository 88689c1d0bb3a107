// The paper check finds each fault it lists in a print made to show it, and
// none in the same print made right.
#include "support/PrintChecks.h"

#include <functional>

#include <gmock/gmock.h>

namespace {

using platform::PrintLog;

// One page: a table of two rows at 8 points with a cell that prints whole,
// and a title above it.
PrintLog rightPrint()
{
    PrintLog log;
    log.pages = 1;
    log.ended = true;
    const platform::Printer::Font font{QStringLiteral("Courier New"), 10};
    log.texts.push_back({1, 500, 300, QStringLiteral("Journal général"), font, 1800});
    // Rows 1 and 2, 300 high each, fill the 600 from y 1000 to 1600. The title at y 300 stays
    // above, and the picture, from x 7000, stands right of the table's edge at 6500, so nothing
    // overlaps.
    log.tables.push_back({1, 1, 2, QRectF(500, 1000, 6000, 600), 8});
    // The text is 1200 wide and 200 tall in a room of 1500 by 300; the cases below break these
    // limits with 1600 and 400.
    log.cells.push_back({1, 1, 0, QRectF(500, 1000, 1500, 300), QStringLiteral("Blé tendre"),
                         {QStringLiteral("Blé tendre")}, {}, 1200, 200, {}, 8});
    log.cells.push_back({1, 2, 0, QRectF(500, 1300, 1500, 300), QStringLiteral("4336.50"),
                         {QStringLiteral("4336.50")}, {}, 800, 200, {}, 8});
    log.pictures.push_back({1, 7000, 300, QRect(0, 0, 10, 10), QImage(), QRectF(7000, 300, 400, 400)});
    return log;
}

TEST(PrintChecks, FindEachFaultTheyListAndNoneInARightPrint)
{
    // Must hold first: a fault already in the right print could make a case below pass without its
    // spoiling.
    EXPECT_THAT(printFaults(rightPrint()), ::testing::IsEmpty());
    const QSize page = platform::a4PrintableArea(platform::Printer::Orientation::Portrait);
    // Each case changes the right print in one way; said is part of the message expected, and
    // fault names the case when the check fails.
    const struct {
        const char *fault;
        std::function<void(PrintLog &)> spoil;
        const char *said;
    } cases[] = {
        {"a cell cut", [](PrintLog &log) { log.cells[0].lines = {QStringLiteral("Blé ten")}; }, "prints as"},
        {"a cell elided", [](PrintLog &log) { log.cells[0].lines = {QStringLiteral("Blé t…")}; }, "prints as"},
        {"a cell past its column", [](PrintLog &log) { log.cells[0].widest = 1600; }, "runs past its column"},
        {"a cell past its row", [](PrintLog &log) { log.cells[0].tall = 400; }, "runs past its row"},
        {"a number over two lines",
         [](PrintLog &log) { log.cells[1].lines = {QStringLiteral("4336"), QStringLiteral(".50")}; },
         "is broken over 2 lines"},
        {"a table under 7 points", [](PrintLog &log) { log.tables[0].points = 6.5; }, "prints at 6.5 points"},
        {"a text under 7 points", [](PrintLog &log) { log.texts[0].font.size = 6; }, "prints at 6 points"},
        {"a text past the right edge", [&](PrintLog &log) { log.texts[0].x = page.width() - 100; },
         "passes the edge of the page"},
        {"a text past the foot", [&](PrintLog &log) { log.texts[0].y = page.height(); },
         "passes the edge of the page"},
        {"a table past the edge", [&](PrintLog &log) { log.tables[0].target.moveLeft(page.width() - 1000); },
         "passes the edge of the page"},
        {"a picture past the edge", [](PrintLog &log) { log.pictures[0].target.moveTop(-200); },
         "passes the edge of the page"},
        {"two texts over each other",
         [](PrintLog &log) {
             // The title runs from x 500 to 2300 and its copy, on the same line, starts at 1100,
             // so the two share 1200. The new text lets the message tell which one is run into.
             PrintLog::Text other = log.texts[0];
             other.x += 600;
             other.text = QStringLiteral("Campagne 2026");
             log.texts.push_back(other);
         },
         "runs into \"Campagne 2026\""},
        {"a text over a table", [](PrintLog &log) { log.texts[0].y = 1100; }, "prints over a table"},
        {"two tables over each other",
         [](PrintLog &log) {
             // Moved down 300, the copy covers y 1300 to 1900 and so the second row of the first
             // table, which ends at 1600.
             PrintLog::Table other = log.tables[0];
             other.firstRow = 3;
             other.target.translate(0, 300);
             log.tables.push_back(other);
         },
         "prints over the table of rows 1 to 2"},
    };
    for (const auto &c : cases) {
        // A fresh print for each case, so that no fault carries over to the next.
        PrintLog log = rightPrint();
        c.spoil(log);
        // One message must contain the words; others may stand beside it without failing the case.
        EXPECT_THAT(printFaults(log), ::testing::Contains(::testing::HasSubstr(c.said))) << c.fault;
    }
}

} // namespace
