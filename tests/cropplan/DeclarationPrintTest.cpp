/*
 * Checks the printed surface declaration at two levels. Most tests take the list of PrintStep
 * values that declarationPrint builds from a commune, grid rows and a farm identity, flatten it
 * with transcript() into lines of text and, where sheets matter, cut it with pages(). The last
 * test sends the same steps through printDeclaration to a recording printer and looks at fonts and
 * positions. The line counts are tied to the form's fixed layout, so a line added to the sheet
 * shifts several expectations.
 */
#include "cropplan/DeclarationPrint.h"

#include "cropplan/SurfaceDeclaration.h"
#include "platform/RecordingPrinter.h"
#include "support/PrintChecks.h"

#include <gtest/gtest.h>

using cropplan::PrintStep;

namespace {

// The complete flag has to be set: declarationPrint returns nothing for an identity left at its
// defaults. Item 25 comes back in the heading with its digits spaced, 035123 as "0 3 5 1 2 3 ".
app::FarmIdentity identity()
{
    app::FarmIdentity farm;
    farm.items[0] = u"EARL du Chêne"_qs;
    farm.items[25] = u"035123"_qs;
    farm.complete = true;
    return farm;
}

// Builds one grid row by column index. An empty islet also empties cell 2, which is how a further
// row of the islet above looks; cells not set here stay null strings.
QStringList row(const QString &islet, const QString &crop, const QString &area,
                const QString &letter = u"A"_qs)
{
    QStringList cells(cropplan::DeclarationColumnCount);
    cells[1] = islet;
    cells[2] = islet.isEmpty() ? QString() : u"10"_qs;
    cells[3] = crop;
    cells[5] = area;
    cells[7] = letter;
    cells[11] = u"0"_qs;
    cells[13] = u"BH"_qs;
    cells[14] = u"Céréales"_qs;
    return cells;
}

// An islet of `count` rows.
std::vector<QStringList> islet(const QString &number, int count)
{
    // Only the first row carries the number, so the blank cells below it are what tie the rows
    // into one islet when sheets are filled.
    std::vector<QStringList> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(row(i == 0 ? number : QString(), u"Blé"_qs, u"1"_qs));
    return rows;
}

// The steps as printed lines: each text as "|column|text" (no column when it
// continues), pages separated by a "<page>" line; fonts left out.
std::vector<QString> transcript(const std::vector<PrintStep> &steps)
{
    // Pieces gather in `line` until a step ends it, in the order of the steps and not of their
    // columns. Text that no step closes never reaches the result.
    std::vector<QString> lines;
    QString line;
    for (const PrintStep &step : steps) {
        if (step.kind == PrintStep::Kind::NewPage) {
            lines.push_back(u"<page>"_qs);
        } else if (step.kind == PrintStep::Kind::Text) {
            if (step.column > 0)
                line += u'|' + QString::number(step.column) + u'|';
            line += step.text;
            if (step.endsLine) {
                lines.push_back(line);
                line.clear();
            }
        }
    }
    return lines;
}

std::vector<std::vector<QString>> pages(const std::vector<QString> &lines)
{
    // Starting with one empty page makes a transcript without a marker count as one sheet, and n
    // markers as n + 1.
    std::vector<std::vector<QString>> split(1);
    for (const QString &line : lines) {
        if (line == u"<page>")
            split.emplace_back();
        else
            split.back().push_back(line);
    }
    return split;
}

// The printed row lines of a page: those that print an islet column or a crop.
int rowLines(const std::vector<QString> &page)
{
    // Column 3 is printed even when the islet number is empty, so the further rows of an islet are
    // counted too.
    return int(std::count_if(page.begin(), page.end(),
                             [](const QString &l) { return l.startsWith(u"|3|"); }));
}

const cropplan::ChosenCommune Rennes{u"Rennes"_qs, 35238};

} // namespace

TEST(DeclarationPrintTest, DigitLayouts)
{
    // The number is set to the right in six characters, each digit followed by a blank and the
    // point replaced by one. "12.50" gets one leading place, while "1234.567" is cut to "1234.5"
    // and loses its last two decimals.
    EXPECT_EQ(cropplan::spacedDigits(u"12.50"_qs), u"  1 2  5 0 ");
    EXPECT_EQ(cropplan::spacedDigits(u"2.5"_qs), u"      2  5 ");
    EXPECT_EQ(cropplan::spacedDigits(u"1234.567"_qs), u"1 2 3 4  5 ");
    EXPECT_EQ(cropplan::spacedCharacters(u"AB"_qs), u"  A B");
    EXPECT_EQ(cropplan::spacedCharacters(u"ABCD"_qs), u"A B C");

    struct Box {
        double total;
        int width;
        QString characters;
        std::vector<bool> blanks;
    };
    // The gaps depend on the width: at 6 none stands before the fourth and fifth boxes, at 5 none
    // before the third and fourth, at 7 none before the fifth alone. A total too long for its
    // boxes loses characters on the right, 123.45 becoming "123.4".
    const Box boxes[] = {
        {12.5, 6, u" 12.50"_qs, {true, true, true, false, false, true}},
        {123.45, 5, u"123.4"_qs, {true, true, false, false, true}},
        {7, 7, u"   7.00"_qs, {true, true, true, true, false, true, true}},
    };
    for (const Box &box : boxes) {
        const std::vector<cropplan::BoxedCharacter> printed = cropplan::boxedTotal(box.total, box.width);
        QString characters;
        std::vector<bool> blanks;
        for (const cropplan::BoxedCharacter &c : printed) {
            characters += c.character;
            blanks.push_back(c.blankBefore);
        }
        EXPECT_EQ(characters, box.characters) << box.total;
        EXPECT_EQ(blanks, box.blanks) << box.total;
    }
}

TEST(DeclarationPrintTest, NothingPrintsWithoutACommuneOrACompleteIdentity)
{
    // Each call lacks one condition only: the first has a complete identity but no commune, the
    // second a commune but a default identity.
    EXPECT_FALSE(cropplan::declarationPrint(std::nullopt, {}, identity()));
    EXPECT_FALSE(cropplan::declarationPrint(Rennes, {}, app::FarmIdentity{}));
}

TEST(DeclarationPrintTest, AnEmptyGridPrintsOneSheetOfZeros)
{
    // A blank name of 18 characters is printed as it stands, and code 0 is filled up to five
    // digits, "0 0   0 0 0".
    const std::vector<PrintStep> steps =
        *cropplan::declarationPrint(cropplan::ChosenCommune{QString(18, u' '), 0}, {}, identity());
    EXPECT_EQ(steps[0].kind, PrintStep::Kind::Font);
    EXPECT_TRUE(steps[0].bold);
    const std::vector<QString> lines = transcript(steps);
    const std::vector<QString> heading = {
        u" "_qs, u""_qs, u""_qs, u""_qs, u"|74|EARL du Chêne"_qs, u""_qs,
        u"|74|0 3 5 1 2 3 "_qs, u""_qs, u"|100| 1 "_qs, u""_qs, u""_qs,
        u"|40|"_qs + QString(18, u' ') + u"|92|0 0   0 0 0"_qs};
    ASSERT_GE(lines.size(), heading.size());
    EXPECT_EQ(std::vector<QString>(lines.begin(), lines.begin() + heading.size()), heading);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), u"<page>"_qs), 0);
    // 9 lines under the heading, 2 for each of the 17 slots, then the totals.
    const std::size_t totalsLine = heading.size() + 9 + 34;
    EXPECT_EQ(lines[totalsLine], u"|9|    0  0 0 |55|    0  0 0 ");
    // With 12 heading lines the totals stand at index 55, the group totals at 71 and the boxed
    // total at 74, which makes 75 lines.
    EXPECT_EQ(lines.size(), totalsLine + 1 + 15 + 1 + 2 + 1);
    EXPECT_TRUE(lines[totalsLine + 16].startsWith(u"|2| "));
    // The boxed cultivated total: 6-point blanks before all but the fifth box.
    EXPECT_EQ(lines.back(), u"|91|       0. 0 0");
}

TEST(DeclarationPrintTest, RowLineFieldsTotalsAndCutting)
{
    QStringList parcel = row(u"007"_qs, u"Blé tendre d'hiver de printemps"_qs, u"12.50"_qs);
    parcel[4] = u"AB"_qs;
    parcel[6] = u"X"_qs;
    parcel[8] = u"PHAE2"_qs;
    parcel[11] = u"3"_qs;
    parcel[12] = u"X"_qs;
    const std::vector<QString> lines = transcript(*cropplan::declarationPrint(Rennes, {parcel}, identity()));
    const auto printed = std::find_if(lines.begin(), lines.end(),
                                      [](const QString &l) { return l.startsWith(u"|3|"); });
    ASSERT_NE(printed, lines.end());
    // Column 112 comes before 89 because the transcript follows the steps, so reordering them
    // fails here even if the paper looks the same. The crop name is cut to 24 characters.
    EXPECT_EQ(*printed, u"|3|007|9|        1 0 |22|Blé tendre d'hiver de pr|46|     A B"
                        u"|54|     1 2  5 0 |70|X|75|A|106|PHAE2|112||89||93|3|99|X"_qs);
    // The group total "Céréales (hors maïs)" and the fruit total (3 nut trees).
    const QString groups = *(printed + 2 * 17 - 1 + 1 + 15 + 1);
    EXPECT_TRUE(groups.startsWith(u"|2|   1 2.5 0|11|"));
    EXPECT_TRUE(groups.contains(u"|44| 1 2.5 0|52|"));
}

TEST(DeclarationPrintTest, IsletsMoveWholeToTheNextSheet)
{
    // Sixteen rows fill a sheet, so the single row of islet 002 opens the second, whose heading
    // carries the number 2.
    std::vector<QStringList> rows = islet(u"001"_qs, 16);
    for (QStringList &r : islet(u"002"_qs, 1))
        rows.push_back(r);
    std::vector<std::vector<QString>> sheets = pages(transcript(*cropplan::declarationPrint(Rennes, rows, identity())));
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(rowLines(sheets[0]), 16);
    EXPECT_EQ(rowLines(sheets[1]), 1);
    EXPECT_NE(std::find(sheets[1].begin(), sheets[1].end(), u"|100| 2 "_qs), sheets[1].end());

    // 10 + 7 rows are one too many for a sheet. Islet 002 is not split into 6 and 1 but moves
    // whole, leaving the first sheet with 10.
    rows = islet(u"001"_qs, 10);
    for (QStringList &r : islet(u"002"_qs, 7))
        rows.push_back(r);
    sheets = pages(transcript(*cropplan::declarationPrint(Rennes, rows, identity())));
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(rowLines(sheets[0]), 10);
    EXPECT_EQ(rowLines(sheets[1]), 7);
}

TEST(DeclarationPrintTest, AnIsletLongerThanASheetRunsOn)
{
    // Twenty rows fit no sheet, so this islet is split: 16 rows, then 4, and the 2 rows of islet
    // 002 follow on the same second sheet.
    std::vector<QStringList> rows = islet(u"001"_qs, 20);
    for (QStringList &r : islet(u"002"_qs, 2))
        rows.push_back(r);
    const std::vector<std::vector<QString>> sheets =
        pages(transcript(*cropplan::declarationPrint(Rennes, rows, identity())));
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(rowLines(sheets[0]), 16);
    EXPECT_EQ(rowLines(sheets[1]), 6);
}

TEST(DeclarationPrintTest, TheRecordingPrinterGetsPortraitSheetsWithTheRowsBelowTheHeading)
{
    std::vector<QStringList> rows = islet(u"001"_qs, 2);
    rows[0][3] = QString(30, u'C'); // longer than its column
    platform::RecordingPrinter printer;
    ASSERT_TRUE(cropplan::printDeclaration(*cropplan::declarationPrint(Rennes, rows, identity()), printer));
    const platform::PrintLog &log = *printer.log();
    EXPECT_TRUE(log.ended);
    EXPECT_EQ(log.pages, 1);
    EXPECT_EQ(log.orientations.front(), platform::Printer::Orientation::Portrait);

    // Returns the first text that matches exactly, so a repeated text such as the single blank is
    // found where it was printed first.
    auto find = [&](const QString &text) {
        return std::find_if(log.texts.begin(), log.texts.end(),
                            [&](const platform::PrintLog::Text &t) { return t.text == text; });
    };
    const auto farm = find(u"EARL du Chêne"_qs);
    const auto islet = find(u"001"_qs);
    const auto opening = find(u" "_qs); // the blank that opens the first page
    ASSERT_NE(farm, log.texts.end());
    ASSERT_NE(islet, log.texts.end());
    ASSERT_NE(opening, log.texts.end());
    EXPECT_TRUE(opening->font.bold);
    EXPECT_EQ(farm->font.size, 9.5);
    EXPECT_EQ(farm->font.name, u"Courier New");
    EXPECT_FALSE(farm->font.bold);
    EXPECT_LT(farm->y, islet->y);
    // The crop name, cut to its 24 characters, leaves the line where it was.
    const auto crop = find(QString(24, u'C'));
    ASSERT_NE(crop, log.texts.end());
    EXPECT_EQ(crop->y, islet->y);
    EXPECT_GT(crop->x, islet->x);
    // The boxed totals of the aid groups stand on one line of the sheet.
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
}
