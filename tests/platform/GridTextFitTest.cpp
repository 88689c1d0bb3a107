// What a grid shows of its cells on screen: every column holds what it held
// in the original's font, a number is never cut, a text may end in "…" and
// shows whole in its tool tip, and a stored text ends at its first zero
// byte, on paper too.
#include "platform/FlexGrid.h"
#include "platform/RecordingPrinter.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

using platform::DrawnText;
using platform::GridModel;

namespace {

const QString Date = QStringLiteral("20/07/2026");

// The fonts a desktop may give the grids.
std::vector<QFont> desktopFonts()
{
    std::vector<QFont> fonts;
    for (const int points : {8, 9, 11, 14}) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        fonts.push_back(font);
        font.setBold(true);
        fonts.push_back(font);
    }
    return fonts;
}

// A window grid of one row and one column of `twips`, holding `text`.
std::unique_ptr<platform::FlexGrid> oneCell(const QFont &font, int twips, const QString &text)
{
    auto grid = std::make_unique<platform::FlexGrid>();
    grid->setFont(font);
    grid->setRows(1);
    grid->setCols(1);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setColWidth(0, twips);
    grid->setTextMatrix(0, 0, text);
    return grid;
}

QRect cellOf(const GridModel &grid, int col)
{
    return QRect(grid.colLeft(col), 0, grid.colPixels(col), grid.rowPixels(0));
}

} // namespace

TEST(TwipsScale, HoldsInEveryFontTheCharactersTheOriginalHeld)
{
    for (const QFont &font : desktopFonts()) {
        const auto grid = oneCell(font, 1000, Date);
        const QFontMetricsF metrics(font);
        const QRect room = GridModel::textRoom(cellOf(*grid, 0));
        EXPECT_LE(metrics.horizontalAdvance(Date), room.width()) << font.toString().toStdString();
        EXPECT_LE(metrics.height(), room.height()) << font.toString().toStdString();
        // The designed width held it: the column did not have to widen.
        EXPECT_EQ(grid->colPixels(0), platform::TwipsScale::of(font).pixelsX(1000));
    }
}

TEST(TwipsScale, KeepsTheDesignedSizesInANarrowFontAndHidesWhatIsBelowAPixel)
{
    QFont narrow = QApplication::font();
    narrow.setPixelSize(6);
    const platform::TwipsScale scale = platform::TwipsScale::of(narrow);
    EXPECT_EQ(scale.x, 1);
    EXPECT_EQ(scale.y, 1);
    EXPECT_EQ(scale.pixelsX(1000), 66);
    EXPECT_EQ(scale.twipsX(66), 990);

    const platform::TwipsScale wide = platform::TwipsScale::of(desktopFonts().back());
    EXPECT_GT(wide.x, 1);
    for (const int hidden : {0, 1, 14})
        EXPECT_EQ(wide.pixelsX(hidden), 0) << hidden;
    EXPECT_GT(wide.pixelsX(15), 0);
}

TEST(GridText, ShowsUpToTheFirstZeroByteAndTellsNumbersFromText)
{
    EXPECT_EQ(platform::shownText(QString(20, QChar(0))), u"");
    EXPECT_EQ(platform::shownText(u" "_qs + QString(40, QChar(0))), u" ");
    EXPECT_EQ(platform::shownText(u"Blé\0tendre"_qs), u"Blé");
    EXPECT_EQ(platform::shownText(u"Blé tendre"_qs), u"Blé tendre");

    for (const char16_t *whole : {u"1175.000", u"20/07/2026", u"001_002", u" 12.50 ", u"-3", u"+.5", u"12:30",
                                  u"000_000_000", u"13 h 16mn", u"12.5t"})
        EXPECT_TRUE(platform::showsWhole(whole)) << QString::fromUtf16(whole).toStdString();
    for (const char16_t *text : {u"", u" ", u"Blé", u"Ammonitrate 33.5", u"/", u"-", u"N° 12"})
        EXPECT_FALSE(platform::showsWhole(text)) << QString::fromUtf16(text).toStdString();
}

// A code is one word of at most ten characters with no small letter; a
// grid keeps it whole as it keeps a number.
TEST(GridText, TellsCodesFromWords)
{
    for (const char16_t *code : {u"BH", u"CP        ", u" ZNT5", u"R2", u"N°", u"ABCDEFGHIJ", u"20/07/2026"})
        EXPECT_TRUE(platform::cellShowsWhole(code)) << QString::fromUtf16(code).toStdString();
    for (const char16_t *text : {u"", u"Blé", u"Bh", u"MAIS DOUX", u"ABCDEFGHIJK", u"/", u"-", u"Ammonitrate"})
        EXPECT_FALSE(platform::cellShowsWhole(text)) << QString::fromUtf16(text).toStdString();
}

// A crop's code is stored in ten characters, its blanks after it: they
// show nothing and never cut it, in a column too narrow for them.
TEST(GridText, ACodeShowsWholeWhateverTheBlanksAfterIt)
{
    for (const QFont &font : desktopFonts()) {
        const auto grid = oneCell(font, 400, QStringLiteral("CP        "));
        const DrawnText code = grid->drawnText(0, 0, cellOf(*grid, 0));
        EXPECT_EQ(code.text, u"CP") << font.toString().toStdString();
        EXPECT_FALSE(code.elided);
        EXPECT_EQ(code.font, font);
        // A longer code widens its column.
        grid->setTextMatrix(0, 0, QStringLiteral("ABCDEFGHIJ"));
        EXPECT_EQ(grid->drawnText(0, 0, cellOf(*grid, 0)).text, u"ABCDEFGHIJ");
        EXPECT_GE(GridModel::textRoom(cellOf(*grid, 0)).width(),
                  QFontMetricsF(font).horizontalAdvance(u"ABCDEFGHIJ"_qs));
    }
}

// A heading shows whole: its column widens for it, as for a number, where
// the same text below it is elided.
TEST(GridText, AColumnWidensToHoldItsHeadingWhole)
{
    const QString heading = QStringLiteral("Campagne de la parcelle");
    const auto grid = oneCell(QApplication::font(), 800, heading);
    grid->setRows(2);
    const int narrow = grid->colPixels(0);
    grid->setFixedRows(1);
    EXPECT_GT(grid->colPixels(0), narrow);
    EXPECT_FALSE(grid->drawnText(0, 0, cellOf(*grid, 0)).elided);
    grid->setTextMatrix(1, 0, heading + heading);
    EXPECT_TRUE(grid->drawnText(1, 0, QRect(0, 0, grid->colPixels(0), grid->rowPixels(1))).elided);
}

TEST(GridText, AWindowWidensAColumnToHoldItsNumberWholeAndNarrowsItWhenCleared)
{
    for (const QFont &font : desktopFonts()) {
        const auto grid = oneCell(font, 500, QStringLiteral("1234567.00"));
        const QRect cell = cellOf(*grid, 0);
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(u"1234567.00"_qs), GridModel::textRoom(cell).width());
        const DrawnText drawn = grid->drawnText(0, 0, cell);
        EXPECT_EQ(drawn.text, u"1234567.00");
        EXPECT_FALSE(drawn.elided);
        EXPECT_EQ(drawn.font, font); // not made smaller

        // A column's width changed after its number was written: it holds
        // the number whole when narrowed, and its design when wide enough.
        grid->setColWidth(0, 5000);
        EXPECT_EQ(grid->colPixels(0), platform::TwipsScale::of(font).pixelsX(5000));
        grid->setColWidth(0, 500);
        EXPECT_EQ(grid->colPixels(0), cell.width());

        grid->Clear();
        EXPECT_EQ(grid->colPixels(0), platform::TwipsScale::of(font).pixelsX(500));
        // A hidden column stays hidden, whatever it holds.
        grid->setColWidth(0, 0);
        grid->setTextMatrix(0, 0, QStringLiteral("1175.000"));
        EXPECT_EQ(grid->colPixels(0), 0);
    }
}

TEST(GridText, ATextTooWideEndsInAnEllipsisAndTheWholeTextIsItsToolTip)
{
    const auto grid = oneCell(QApplication::font(), 500, QStringLiteral("Ammonitrate 33.5 Yara"));
    const QRect cell = cellOf(*grid, 0);
    EXPECT_EQ(grid->colPixels(0), platform::TwipsScale::of(QApplication::font()).pixelsX(500));
    const DrawnText drawn = grid->drawnText(0, 0, cell);
    EXPECT_TRUE(drawn.elided);
    EXPECT_TRUE(drawn.text.endsWith(u'…'));
    EXPECT_LE(drawn.width, GridModel::textRoom(cell).width());

    grid->show();
    const QPoint at = grid->cellGeometry(0, 0).center();
    QHelpEvent help(QEvent::ToolTip, at, grid->mapToGlobal(at));
    QApplication::sendEvent(grid.get(), &help);
    EXPECT_EQ(QToolTip::text(), u"Ammonitrate 33.5 Yara");
}

TEST(GridText, PrintedTextEndsAtItsFirstZeroByte)
{
    platform::RecordingPrinter printer;
    printer.printText(0, 0, u"Récolte"_qs + QString(13, QChar(0)));
    ASSERT_EQ(printer.log()->texts.size(), 1u);
    EXPECT_EQ(printer.log()->texts[0].text, u"Récolte");
}
