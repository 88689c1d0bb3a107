/*
 * Checks platform::writeRtf in two ways: against the exact bytes expected for small documents, and
 * by reading its output back with readRtf. The round trips compare what describe lists for the
 * source and for the copy, so they depend on the reader as much as on the writer. Where a list of
 * runs may not show a detail, such as the size of an empty paragraph, the test asks the copy for
 * it directly.
 */
#include "DocumentDescription.h"

#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using platform::readRtf;
using platform::writeRtf;

namespace {

// Each property is set even when it is off, so a run inserted with this format takes nothing from
// the text before it.
QTextCharFormat format(const QString &family, qreal points, bool bold = false,
                       bool italic = false, bool underline = false)
{
    QTextCharFormat result;
    result.setFontFamilies({family});
    result.setFontPointSize(points);
    result.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    result.setFontItalic(italic);
    result.setFontUnderline(underline);
    return result;
}

// Nothing is set on the copy before the read, not even a default font, so what describe finds
// there has to come through the RTF.
QStringList roundTrip(const QTextDocument &document)
{
    QTextDocument copy;
    readRtf(writeRtf(document), copy);
    return describe(copy);
}

} // namespace

TEST(RtfWriter, WritesTheWindowsControlDialect)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("Blé "));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("gras"), bold);
    cursor.insertBlock();
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    cursor.insertText(QStringLiteral("a{b}\\c\t≤ €"), red);

    EXPECT_EQ(writeRtf(document),
              QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036"
                         "{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                         "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                         "\\viewkind4\\uc1\\pard\\f0\\fs20 Bl\\'e9 \\b gras\\par\r\n"
                         "\\cf1\\b0 a\\{b\\}\\\\c\\tab\\u8804? \\'80\\par\r\n"
                         "}\r\n"));
}

TEST(RtfWriter, WritesAnEmptyDocumentAsOneEmptyParagraph)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 8));
    // With no colour in use the colour table is left out. The one empty paragraph still gets its
    // \par and its size, 8 points as \fs16.
    EXPECT_EQ(writeRtf(document),
              QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036"
                         "{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                         "\\viewkind4\\uc1\\pard\\f0\\fs16\\par\r\n"
                         "}\r\n"));
}

TEST(RtfWriter, RoundTripKeepsTextAndFormatting)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextCursor cursor(&document);
    const QString times = QStringLiteral("Times New Roman");
    cursor.insertText(QStringLiteral("Titre "), format(times, 16, true));
    cursor.insertText(QStringLiteral("penché"), format(times, 16, true, true));
    cursor.insertText(QStringLiteral(" souligné"), format(times, 16, false, false, true));
    // A paragraph without text keeps its size in the block's character format alone. The half
    // point must survive too: 7.5 points are 15 half-points.
    cursor.insertBlock(QTextBlockFormat(), format(times, 7.5));
    cursor.insertBlock(QTextBlockFormat(), format(QStringLiteral("Arial"), 10));
    cursor.insertText(QStringLiteral("{x}\\y\tz\u2028l’œuvre — 5 m² ≥ 3 \U0001F33E\u00A0fin"));
    QTextCharFormat green;
    green.setForeground(QColor(0, 128, 0));
    cursor.insertText(QStringLiteral(" vert"), green);
    const QStringList expected = describe(document);
    // The marks between the three paragraphs count as entries: 3 runs, 2 marks and 2 runs make 7.
    ASSERT_EQ(expected.size(), 7); // three runs, an empty paragraph, two runs

    EXPECT_EQ(roundTrip(document), expected);
    QTextDocument copy;
    readRtf(writeRtf(document), copy);
    EXPECT_EQ(copy.findBlockByNumber(1).charFormat().fontPointSize(), 7.5);
    // Writing the copy must give the same bytes, so that repeated loading and saving does not
    // alter a document.
    EXPECT_EQ(writeRtf(copy), writeRtf(document));
}

TEST(RtfWriter, RoundTripOfAWindowsDocumentKeepsIt)
{
    const QByteArray windows =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\fnil MS Sans Serif;}}\r\n{\\colortbl ;\\red0\\green0\\blue255;}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs20 D\\'e9but \\b\\i gras\\b0\\i0  \\ul\\cf1 bleu\\ulnone\\cf0\\par\r\n"
        "\\f1\\fs17 \\'c9t\\'e9\\par\r\n\\par\r\n}\r\n";
    QTextDocument document;
    readRtf(windows, document);
    EXPECT_EQ(roundTrip(document), describe(document));
    // The second of the two closing \par marks ends an empty third paragraph, hence the line end
    // after the last word.
    EXPECT_EQ(paragraphText(document), QStringLiteral("Début gras bleu\nÉté\n"));
}

TEST(RtfWriter, LeavesOutWhatTheControlCannotHold)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextCursor(&document).insertText(QStringLiteral("a\u0001\u007F\uFFFCb"));
    QTextDocument copy;
    readRtf(writeRtf(document), copy);
    EXPECT_EQ(paragraphText(copy), QStringLiteral("ab"));
}
