// Nothing printed passes the right or bottom edge of the printable area: a
// picture too large for the rest of the page is made smaller in proportion,
// a grid prints as a table within it, a text too long for its line prints
// in a smaller font, down to 7 points, and goes on below beyond that.
#include "platform/GridModel.h"
#include "platform/RecordingPrinter.h"
#include "platform/TextWidths.h"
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

// A grid prints as a table within the rest of the page, whatever its
// designed widths.
TEST(PrinterFit, AGridPrintsWithinTheRestOfThePage)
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
    const QRectF painted = printer.paintGrid(printer.table(grid, 1000), 0, 2, 1000, 500);
    EXPECT_LE(painted.right(), Page.width());
    EXPECT_EQ(painted.height(), 480);
    const auto &log = *printer.log();
    ASSERT_EQ(log.tables.size(), 1u);
    EXPECT_EQ(log.tables[0].target, painted);
    ASSERT_EQ(log.cells.size(), 6u);
    for (const auto &cell : log.cells) {
        EXPECT_LE(cell.room.right(), Page.width()) << cell.col;
        EXPECT_LE(cell.widest, cell.room.width()) << cell.col;
        EXPECT_EQ(cell.lines.join(QString()), cell.shown);
    }
    // Within a room of its own when given one.
    EXPECT_LE(printer.table(grid, 0, 9000).width(), 9000);
}

TEST(PrinterFit, ATextTooLongForItsLinePrintsWholeInASmallerFont)
{
    RecordingPrinter printer;
    printer.setOrientation(Printer::Orientation::Landscape);
    const Printer::Font font{QStringLiteral("Courier New"), 8, true};
    printer.setFont(font);
    const QString line = QStringLiteral("Verdane  Orvalandrie3     ") + QString(150, u'X');
    const QString blanks = QStringLiteral("Stade :") + QString(300, u' ');
    EXPECT_EQ(printer.printText(1000, 0, line), printer.lineHeight());
    EXPECT_EQ(printer.printText(0, 300, blanks), printer.lineHeight());

    const auto &texts = printer.log()->texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, line);
    EXPECT_LT(texts[0].font.size, font.size);
    EXPECT_GE(texts[0].font.size, platform::PaperTable::SmallestPoints);
    EXPECT_LE(1000 + texts[0].width, Page.width());
    EXPECT_GT(1000 + texts[0].width, Page.width() * 0.97); // no smaller than it needs
    // Blanks print nothing: only ink counts.
    EXPECT_EQ(texts[1].font, font);
    // The next text takes the job's font again.
    printer.printText(0, 600, QStringLiteral("Page  1"));
    EXPECT_EQ(printer.log()->texts.back().font, font);
}

// A text that would need less than 7 points goes on, at 7 points, on the
// lines below, broken at its blanks, each line as far in as the first.
TEST(PrinterFit, ATextTooLongEvenAtSevenPointsGoesOnBelow)
{
    RecordingPrinter printer;
    printer.setOrientation(Printer::Orientation::Landscape);
    const Printer::Font font{QStringLiteral("Courier New"), 8, true};
    printer.setFont(font);
    QStringList words;
    for (int i = 0; i < 40; ++i)
        words << QStringLiteral("Parcelle%1").arg(i, 2, 10, QChar(u'0'));
    const QString line = QStringLiteral("   ") + words.join(u' ');
    EXPECT_EQ(printer.textHeight(0, line), printer.printText(0, 1000, line));

    const auto &texts = printer.log()->texts;
    ASSERT_EQ(texts.size(), 3u);
    QStringList printed;
    for (const auto &text : texts) {
        EXPECT_EQ(text.font.size, platform::PaperTable::SmallestPoints);
        EXPECT_EQ(text.x, texts[0].x);
        EXPECT_GT(text.x, 0);
        EXPECT_LE(text.x + text.width, Page.width());
        printed << text.text;
    }
    EXPECT_EQ(printed.join(u' '), words.join(u' '));
    EXPECT_GT(texts[1].y, texts[0].y);
    EXPECT_EQ(printer.textHeight(0, line), texts[2].y + (texts[1].y - texts[0].y) - 1000);
    EXPECT_EQ(printer.font(), font);
}

// A text broken over lines keeps its runs of blanks whole on every line it
// takes: only the blanks where a line breaks, and those at its ends, go.
TEST(PrinterFit, ATextBrokenOverLinesKeepsItsRunsOfBlanks)
{
    const platform::TextWidths widths(Printer::twipsFont({QStringLiteral("Courier New"), 8, true}));
    const double cell = widths.width(u"0");
    ASSERT_EQ(widths.width(u"Orvalandrie3  "), 14 * cell) << "a font of fixed pitch";
    struct Case {
        const char *text;
        int columns;
        QStringList lines;
    };
    const Case cases[] = {
        {"Verdane  Orvalandrie3     SUIVI PARCELLAIRE    EARL", 40,
         {u"Verdane  Orvalandrie3     SUIVI"_qs, u"PARCELLAIRE    EARL"_qs}},
        {"a  b   c", 8, {u"a  b   c"_qs}},
        {"Page    2", 6, {u"Page"_qs, u"2"_qs}},
        {"  blé   ", 10, {u"blé"_qs}},
        {"Orvalandrie3  X", 5, {u"Orval"_qs, u"andri"_qs, u"e3  X"_qs}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(widths.wrapped(QString::fromUtf8(c.text), (c.columns + 0.5) * cell), c.lines) << c.text;
}
