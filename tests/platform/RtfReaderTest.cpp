/*
 * Feeds RTF byte strings to platform::readRtf and compares the documents it fills with the
 * expected text and formatting, from a note as the Windows control saves it to damaged and random
 * input. A body without a header goes through withHeader, and read then loads the whole into a new
 * QTextDocument. From there textOf reduces the result to its text, while describe lists its runs
 * with font, size, style and colour. Cases that concern text alone share one parameterised suite;
 * formatting, tables, isRtf and speed have tests of their own.
 */
#include "DocumentDescription.h"

#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "support/CpuStopwatch.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>
#include <random>

using platform::readRtf;

namespace {

// As the Windows rich-text control saves a note: accents as \'hh, one run of
// each style, two sizes and two fonts, a colour and a \uN character.
const QByteArray WindowsNote =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\fnil MS Sans Serif;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Riched20 5.50.99.2050;}\\viewkind4\\uc1\\pard\\f0\\fs20 Bl\\'e9 d\\'92hiver "
    "\\b lev\\'e9\\b0 , \\i tr\\'e8s\\i0  \\ul bien\\ulnone .\\par\r\n"
    "\\f1\\fs28 Co\\'fbt : 12 \\'80 \\u8805? \\cf1 rouge\\cf0\\par\r\n"
    "}\r\n";

// Each call fills a document of its own, so nothing is left over from an earlier read. It is
// returned by pointer because a QTextDocument, being a QObject, can be neither copied nor moved.
std::unique_ptr<QTextDocument> read(const QByteArray &rtf)
{
    auto document = std::make_unique<QTextDocument>();
    readRtf(rtf, *document);
    return document;
}

// The temporary document lives until the end of the full expression, so it is still there while
// paragraphText walks it.
QString textOf(const QByteArray &rtf)
{
    return paragraphText(*read(rtf));
}

// The space after \pard ends that control word and is not text, so a body that opens with a space
// keeps it. No size is set here: a body without \fs reads at RTF's default of 24 half-points,
// which is 12 points.
QByteArray withHeader(const QByteArray &body)
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\pard " + body + "}";
}

} // namespace

TEST(RtfReader, ReadsTextAndFormattingAsTheWindowsControlWritesThem)
{
    EXPECT_EQ(describe(*read(WindowsNote)),
              QStringList({
                  QStringLiteral("Arial 10: Blé d’hiver "),
                  QStringLiteral("Arial 10 b: levé"),
                  QStringLiteral("Arial 10: , "),
                  QStringLiteral("Arial 10 i: très"),
                  QStringLiteral("Arial 10:  "),
                  QStringLiteral("Arial 10 u: bien"),
                  QStringLiteral("Arial 10: ."),
                  QStringLiteral("¶"),
                  QStringLiteral("MS Sans Serif 14: Coût : 12 € ≥ "),
                  QStringLiteral("MS Sans Serif 14 #ff0000: rouge"),
              }));
}

// The closing brace brings back the format from before the group, so the space after it is neither
// bold nor italic but still 10 points. \plain goes further and drops the size too, hence 12 for
// the last run.
TEST(RtfReader, FormattingEndsWithItsGroupAndWithPlain)
{
    EXPECT_EQ(describe(*read(withHeader("\\fs20 {\\b\\i gras} \\ul\\b sous\\plain  fin"))),
              QStringList({
                  QStringLiteral("Arial 10 b i: gras"),
                  QStringLiteral("Arial 10:  "),
                  QStringLiteral("Arial 10 b u: sous"),
                  QStringLiteral("Arial 12:  fin"),
              }));
}

// The empty paragraph has no run to carry a size, so the 16 points (\fs32) must be kept in the
// block's own character format. The block count is asserted first because the next line relies on
// a second block.
TEST(RtfReader, EmptyParagraphKeepsTheSizeAtItsMark)
{
    const auto document = read(withHeader("\\fs20 a\\par\\fs32\\par\\fs20 b\\par"));
    ASSERT_EQ(document->blockCount(), 3);
    EXPECT_EQ(document->findBlockByNumber(1).charFormat().fontPointSize(), 16);
}

// One row of the suite below: body is what withHeader wraps, and text is the expected result with
// \n between paragraphs. The name becomes part of the test's name, so it must be unique and hold
// no spaces or punctuation.
struct TextCase {
    const char *name;
    QByteArray body;
    QString text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase. Without it a failing case would be printed as a dump of the object's bytes.
void PrintTo(const TextCase &textCase, std::ostream *out)
{
    *out << textCase.name;
}

class RtfReaderText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfReaderText, ReadsTheText)
{
    EXPECT_EQ(textOf(withHeader(GetParam().body)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderText,
    ::testing::Values(
        // Paragraph marks: the last one ends the document, it adds no paragraph.
        TextCase{"LastMark", "a\\par }", QStringLiteral("a")},
        TextCase{"NoLastMark", "a\\par\r\nb", QStringLiteral("a\nb")},
        TextCase{"EmptyLastParagraph", "a\\par\\par ", QStringLiteral("a\n")},
        TextCase{"LeadingMark", "\\par a", QStringLiteral("\na")},
        TextCase{"BackslashLineEnd", "a\\\r\nb", QStringLiteral("a\nb")},
        TextCase{"LineEndsAreNotText", "a\r\nb\nc", QStringLiteral("abc")},
        // Control symbols and character words.
        TextCase{"EscapedSymbols", "\\\\ \\{ \\}", QStringLiteral("\\ { }")},
        TextCase{"SpecialSpacesAndHyphens", "a\\~b\\-c\\_d",
                 QStringLiteral("a\u00A0b\u00ADc\u2011d")},
        TextCase{"TabAndLine", "a\\tab b\\line c", QStringLiteral("a\tb\u2028c")},
        TextCase{"Quotes", "\\lquote a\\rquote  \\ldblquote b\\rdblquote\\emdash\\endash\\bullet",
                 QStringLiteral("‘a’ “b”—–•")},
        TextCase{"DelimitingSpaceOnlyOne", "\\b  a", QStringLiteral(" a")},
        TextCase{"ParameterEndsWord", "\\fs20x", QStringLiteral("x")},
        // Code page 1252, both as \'hh and as raw bytes.
        TextCase{"HexBytes", "\\'e9\\'E0\\'92\\'80\\'9c\\'ab", QStringLiteral("éà’€œ«")},
        TextCase{"RawHighBytes", "\xe9t\xe9 \x80", QStringLiteral("été €")},
        // \uN and its stand-in characters.
        TextCase{"Unicode", "\\u8805?x", QStringLiteral("≥x")},
        TextCase{"UnicodeNegative", "\\u-10179?\\u-8694?", QStringLiteral("\U0001F60A")},
        TextCase{"UnicodeStandInAsHex", "\\u8364\\'80x", QStringLiteral("€x")},
        TextCase{"TwoStandIns", "\\uc2\\u8805 >=x", QStringLiteral("≥x")},
        TextCase{"NoStandIn", "\\uc0\\u8805 x", QStringLiteral("≥x")},
        TextCase{"StandInCountIsPerGroup", "{\\uc2 \\u8805 ab}\\u8805 ab",
                 QStringLiteral("≥≥b")},
        TextCase{"BraceEndsStandIns", "{\\uc3 \\u8805 a}b", QStringLiteral("≥b")},
        TextCase{"LoneSurrogate", "\\u-10179?x", QStringLiteral("\uFFFDx")},
        // Destinations that hold no document text.
        TextCase{"IgnorableDestination", "a{\\*\\generator Msftedit 5.41;}b", QStringLiteral("ab")},
        TextCase{"Info", "{\\info{\\title Titre}{\\author Moi}}a", QStringLiteral("a")},
        TextCase{"Stylesheet", "{\\stylesheet{\\s0 Normal;}}a", QStringLiteral("a")},
        TextCase{"Picture", "{\\pict\\wmetafile8\\picw10 0a0b0c{\\*\\blipuid 1}}a",
                 QStringLiteral("a")},
        TextCase{"BinaryBytesMayHoldBraces", "{\\pict\\bin4 }{\\x}a", QStringLiteral("a")},
        TextCase{"FieldResultKept",
                 "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt lien}}", QStringLiteral("lien")},
        TextCase{"UnknownWordsIgnored", "\\qc\\li720\\lang1036\\kerning1 a\\pard b",
                 QStringLiteral("ab")},
        // Damaged input: read what can be read.
        TextCase{"TextAfterTheEnd", "a}}} b", QStringLiteral("a")},
        TextCase{"TruncatedHex", "a\\'e", QStringLiteral("a")},
        TextCase{"BadHex", "a\\'zzb", QStringLiteral("azzb")},
        TextCase{"HugeNumbers", "\\fs99999999999999999999 a\\u99999999? b \\f-3\\cf-1 c",
                 QStringLiteral("a b c")},
        TextCase{"HugeStandInCount", "\\uc99999\\u233 abcdefghijkl", QStringLiteral("éijkl")},
        TextCase{"HugeBinary", "a\\bin999999999999 b", QStringLiteral("a")},
        TextCase{"LongWord", "\\" + QByteArray(5000, 'x') + " a", QStringLiteral("a")},
        TextCase{"ControlBytes", QByteArray("a\0b\x01\x1f" "c", 6), QStringLiteral("abc")},
        TextCase{"FrameMarksAsUnicode", "a\\u64976?\\u8233?b", QStringLiteral("a\nb")},
        TextCase{"DeepNesting",
                 QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "y",
                 QStringLiteral("xy")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RtfReader, DamagedTablesAndUnknownReferencesFallBackToTheDefaults)
{
    // Arial lacks its closing semicolon, and the second font has a nested group after its name.
    // Neither \f7 nor \cf5 and \cf2 exist in the tables: the font falls back to \deff0, and the
    // colour to none. The empty first entry of the colour table is number 0, so \red9 is \cf1.
    const QByteArray rtf = "{\\rtf1\\deff0{\\fonttbl{\\f0 Arial}{\\f1\\fcharset0 Tim\\'e9s;"
                           "{\\*\\panose 0203}}}{\\colortbl;\\red9;}\\f7\\cf5 a\\f1\\cf1 b\\cf2 c}";
    EXPECT_EQ(describe(*read(rtf)),
              QStringList({QStringLiteral("Arial 12: a"), QStringLiteral("Timés 12 #090000: b"),
                           QStringLiteral("Timés 12: c")}));
}

// Input may stop anywhere, even inside a table, a \'hh or a control word. The text completed
// before that point is kept and the unfinished piece gives no character.
TEST(RtfReader, ReadsWhatPrecedesTheEndOfDamagedInput)
{
    EXPECT_EQ(textOf("no brace at all"), QString());
    EXPECT_EQ(textOf("{\\rtf1{\\fonttbl{\\f0 Arial"), QString());
    EXPECT_EQ(textOf("{\\rtf1 abc\\par\\b d"), QStringLiteral("abc\nd"));
    EXPECT_EQ(textOf("{\\rtf1 a\\'e"), QStringLiteral("a"));
    EXPECT_EQ(textOf("{\\rtf1 a\\"), QStringLiteral("a"));
    EXPECT_EQ(textOf("{\\rtf1 a\\u"), QStringLiteral("a"));
}

TEST(RtfReader, SurvivesBinaryJunk)
{
    // The seed is fixed and the standard defines the sequence of mt19937, so each run reads the
    // same bytes and a failure can be repeated.
    std::mt19937 random(20240611);
    for (int round = 0; round < 20; ++round) {
        QByteArray junk = "{\\rtf1 ";
        for (int i = 0; i < 20000; ++i) {
            // Mostly RTF's own special bytes, so the parser is driven hard.
            static const char special[] = "{}\\'*u0123456789-abf ;";
            const unsigned value = random();
            junk += (value & 1) ? special[value % (sizeof special - 1)] : char(value >> 8);
        }
        read(junk);
    }
    // No result is compared: the test is passed once each of the 20 reads has returned.
    SUCCEED();
}

// Blank characters and line ends may precede the opening brace, but other text may not, and a
// signature cut short does not count.
TEST(RtfReader, RecognisesRtf)
{
    EXPECT_TRUE(platform::isRtf("{\\rtf1\\ansi}"));
    EXPECT_TRUE(platform::isRtf(" \r\n{\\rtf1}"));
    EXPECT_FALSE(platform::isRtf("Texte {\\rtf1}"));
    EXPECT_FALSE(platform::isRtf("{\\rt"));
    EXPECT_FALSE(platform::isRtf(""));
}

TEST(RtfReaderTest, FortyThousandFontsAndColoursReadAndWriteInUnderASecond)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (int f = 0; f < 40000; ++f)
        rtf += "{\\f" + QByteArray::number(f) + "\\fnil Font" + QByteArray::number(f) + ";}";
    rtf += "}{\\colortbl ;";
    // Red and green together make each colour distinct: entry 300 has red 44 and green 1, and
    // green stays within a byte since 39999 / 256 is 156. The lone semicolon before them is entry
    // 0, so colour c is called by \cf(c + 1).
    for (int c = 0; c < 40000; ++c)
        rtf += "\\red" + QByteArray::number(c % 256) + "\\green" + QByteArray::number(c / 256) + "\\blue0;";
    rtf += "}\\pard ";
    // Every font used in turn, colours on the first runs only: runs that differ
    // by their font alone.
    for (int f = 0; f < 40000; ++f)
        rtf += "\\f" + QByteArray::number(f) + (f < 100 ? "\\cf" + QByteArray::number(f + 1) : "\\cf0")
               + " x ";
    rtf += "\\par}";
    // The watch is made after the input is built, so that building it does not count as reading
    // time.
    CpuStopwatch timer;
    const std::unique_ptr<QTextDocument> document = read(rtf);
    EXPECT_LT(timer.elapsedMs(), 1000);
    // Each of the 40000 runs adds "x" and one space, the space before the x being the delimiter of
    // the control word: 80000 characters, and the last \par adds none.
    EXPECT_EQ(paragraphText(*document).size(), 80000);
    timer.start();
    const QByteArray written = platform::writeRtf(*document);
    EXPECT_LT(timer.elapsedMs(), 1000);
    EXPECT_TRUE(written.contains("{\\f39999\\fnil\\fcharset0 Font39999;}"));
}
