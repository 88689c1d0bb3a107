// Nothing printed passes the right or bottom edge of the printable area: a
// picture or a grid too large for the rest of the page is made smaller in
// proportion, a text too long for its line prints in a smaller font.
#include "platform/GridModel.h"
#include "platform/RecordingPrinter.h"
#include "platform/Twips.h"

#include <gtest/gtest.h>

using platform::Printer;
using platform::RecordingPrinter;

namespace {

// A picture printing at `twips` on paper.
QImage pictureOf(QSize twips)
{
    QImage picture(twips / platform::TwipsPerPixel, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

const QSize Page = platform::a4PrintableArea(Printer::Orientation::Landscape);

} // namespace

TEST(PrinterFit, APictureTooLargeForTheRestOfThePageEndsOnItsEdge)
{
    struct Case {
        const char *what;
        QSize twips;
        QPoint at;
        QRectF painted;
    };
    const Case cases[] = {
        {"fits", {15000, 3000}, {0, 500}, {0, 500, 15000, 3000}},
        {"too wide", {24000, 3000}, {1440, 500}, {1440, 500, Page.width() - 1440., 3000. * (Page.width() - 1440) / 24000}},
        {"too tall", {3000, 12000}, {0, 1500}, {0, 1500, 3000. * (Page.height() - 1500) / 12000, Page.height() - 1500.}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RecordingPrinter printer;
        printer.setOrientation(Printer::Orientation::Landscape);
        const QRectF painted = printer.paintPicture(pictureOf(c.twips), c.at.x(), c.at.y());
        // Within what whole dots per metre can tell.
        EXPECT_NEAR(painted.left(), c.painted.left(), 3);
        EXPECT_NEAR(painted.top(), c.painted.top(), 3);
        EXPECT_NEAR(painted.width(), c.painted.width(), 3);
        EXPECT_NEAR(painted.height(), c.painted.height(), 3);
        EXPECT_EQ(printer.log()->pictures.at(0).target, painted);
    }
}

TEST(PrinterFit, AGridTooWideKeepsItsColumnsProportionsAndItsCellsWithinThePage)
{
    platform::GridModel grid;
    grid.setCols(3);
    grid.setRows(2);
    grid.setColWidth(0, 1100);
    grid.setColWidth(1, 4000);
    grid.setColWidth(2, 20000);
    grid.setTextMatrix(1, 0, QStringLiteral("20/07/2026"));
    grid.setTextMatrix(1, 2, QStringLiteral("Observation"));

    RecordingPrinter printer;
    printer.setOrientation(Printer::Orientation::Landscape);
    const QRectF painted = printer.paintGrid(grid, 0, 2, 0, 500);
    EXPECT_NEAR(painted.right(), Page.width(), 1);
    const auto &cells = printer.log()->cells;
    ASSERT_EQ(cells.size(), 6u);
    for (const auto &cell : cells) {
        EXPECT_LE(cell.room.right(), Page.width()) << cell.col;
        EXPECT_LE(cell.width, cell.room.width()) << cell.col;
        EXPECT_FALSE(cell.shrunk) << cell.col; // the font is made smaller with its cell
    }
    EXPECT_NEAR(cells[4].room.width() / cells[5].room.width(), 4000. / 20000, 0.01);
}

TEST(PrinterFit, ATextTooLongForItsLinePrintsWholeInASmallerFont)
{
    RecordingPrinter printer;
    printer.setOrientation(Printer::Orientation::Landscape);
    const Printer::Font font{QStringLiteral("Courier New"), 8, true};
    printer.setFont(font);
    const QString line = QStringLiteral("Verdane  Orvalandrie3     ") + QString(200, u'X');
    const QString blanks = QStringLiteral("Stade :") + QString(300, u' ');
    printer.printText(1000, 0, line);
    printer.printText(0, 300, blanks);

    const auto &texts = printer.log()->texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, line);
    EXPECT_LT(texts[0].font.size, font.size);
    EXPECT_LE(1000 + texts[0].width, Page.width());
    EXPECT_GT(1000 + texts[0].width, Page.width() * 0.97); // no smaller than it needs
    // Blanks print nothing: only ink counts.
    EXPECT_EQ(texts[1].font, font);
    // The next text takes the job's font again.
    printer.printText(0, 600, QStringLiteral("Page  1"));
    EXPECT_EQ(printer.log()->texts.back().font, font);
}
