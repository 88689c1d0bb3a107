/*
 * Prints to a RecordingPrinter and reads its log to check how pages are counted, how a picture is
 * cut and where print columns fall, then writes a PDF through DevicePrinter and looks into its
 * bytes. Text with ink or a picture fills a page. On a page without either, newPage has no effect,
 * and endDoc drops such a last page unless it is the only one.
 */
#include "platform/DevicePrinter.h"
#include "platform/RecordingPrinter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::Printer;
using platform::RecordingPrinter;

// A page that would hold nothing but its heading and blanks is not
// printed: its break is not taken and the next page takes its number.
TEST(PrinterTest, PagesAreCountedAndNoPageHoldsOnlyItsHeadingOrBlanks)
{
    RecordingPrinter printer;
    // Goes through printHeading because printText would make the page count as filled. The number
    // is read at the call, so the heading must come after newPage.
    const auto heading = [&] {
        printer.printHeading(0, 0, QStringLiteral("17/12/2026"));
        printer.printHeading(9000, 0, QStringLiteral("Page ") + QString::number(printer.page()));
    };
    heading();
    printer.printText(0, 300, QStringLiteral("un"));
    printer.newPage();
    EXPECT_EQ(printer.page(), 2);
    heading();
    printer.printText(0, 300, QStringLiteral("   "));
    printer.newPage();
    printer.newPage();
    EXPECT_EQ(printer.page(), 2);
    heading();
    printer.printText(0, 300, QStringLiteral("   "));
    printer.printText(0, 600, QStringLiteral("deux"));
    printer.printHeading(0, 900, QStringLiteral("Récapitulation"));
    printer.newPage();
    heading();
    EXPECT_TRUE(printer.endDoc());

    const platform::PrintLog &log = *printer.log();
    EXPECT_EQ(log.pages, 2);
    QStringList page2;
    for (const platform::PrintLog::Text &text : log.textsOn(2))
        page2 << text.text;
    EXPECT_EQ(page2, (QStringList{u"17/12/2026"_qs, u"Page 2"_qs, u"   "_qs, u"deux"_qs, u"Récapitulation"_qs}));
    // Page 1 has three texts and page 2 five: the heading and blanks written on pages that were
    // not kept have left the log.
    EXPECT_EQ(log.texts.size(), 8u);
    EXPECT_TRUE(log.ended);

    // A document of nothing but its heading still gives its page.
    RecordingPrinter headingOnly;
    headingOnly.printHeading(0, 0, QStringLiteral("Verdane  Orvalandrie3"));
    EXPECT_TRUE(headingOnly.endDoc());
    EXPECT_EQ(headingOnly.log()->pages, 1);
    EXPECT_EQ(headingOnly.log()->texts.size(), 1u);
}

TEST(PrinterTest, APictureIsCutInTwipsAndPaintedUnscaled)
{
    QImage picture(100, 48, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 0; x < 100; ++x)
        picture.setPixel(x, 16, qRgb(255, 0, 0)); // first pixel row of the second 240-twip row

    RecordingPrinter printer;
    // At 15 twips a pixel, the cut from 240 for 480 twips is rows 16 to 47, so the red row 16
    // becomes the first row of the painted image.
    printer.paintPicture(picture, 0, 750, QRect(0, 240, 1500, 480));
    const auto &painted = printer.log()->pictures.at(0);
    EXPECT_EQ(painted.sourcePixels, QRect(0, 16, 100, 32));
    EXPECT_EQ(painted.image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(painted.y, 750);

    // A source running past the picture paints only what exists.
    printer.paintPicture(picture, 0, 0, QRect(0, 480, 1500, 10080));
    // 480 twips is row 32, and 10080 would take 672 rows, but the picture has 48, which leaves 16.
    EXPECT_EQ(printer.log()->pictures.at(1).sourcePixels, QRect(0, 32, 100, 16));
}

TEST(PrinterTest, PrintColumnsFollowTheCharacterCellOfTheFont)
{
    RecordingPrinter printer;
    printer.setFont({QStringLiteral("Courier New"), 8, true});
    // Columns count from 1, so column 140 lies 139 cells from the left.
    EXPECT_EQ(printer.columnX(1), 0);
    EXPECT_NEAR(printer.columnX(140), 139 * printer.characterCell().width(), 1);
    EXPECT_GT(printer.lineHeight(), 100); // about 9 points of 20 twips
}

TEST(PrinterTest, APdfIsWrittenThroughTheDevicePrinter)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("etat.pdf"));
    auto printer = platform::DevicePrinter::toPdf(fileName);
    const int portraitHeight = printer->ScaleHeight();
    printer->setOrientation(Printer::Orientation::Landscape);
    EXPECT_LT(printer->ScaleHeight(), portraitHeight);
    EXPECT_GT(printer->ScaleHeight(), 10000); // the short side of a sheet, less its margins
    printer->setFont({QStringLiteral("Courier New"), 8, true});
    printer->printText(0, 0, QStringLiteral("Verdane  Orvalandrie3     ÉTAT"));
    printer->newPage();
    QImage picture(200, 32, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    printer->paintPicture(picture, 0, 500);
    // The page with a picture and no text counts, while this last break leads to a page that stays
    // empty and is not written.
    printer->newPage();
    ASSERT_TRUE(printer->endDoc());

    QFile pdf(fileName);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The character after Page is part of the search so that the /Type /Pages entry of the page
    // tree is not counted.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 2);
}
