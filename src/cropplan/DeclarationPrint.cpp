/*
 * Lays out the surface declaration on a preprinted-style grid of columns, first as a list of steps
 * and then on a printer. declarationPrint splits the rows into sheets, each with a heading, its
 * rows and a foot of that sheet's totals, and records font changes, texts and page breaks through
 * Sheet. printDeclaration replays the steps in order, keeping the current position itself. The
 * order matters because a column is measured in the font last set, and a text at column 0
 * continues where the previous one ended.
 */
#include "cropplan/DeclarationPrint.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "cropplan/SurfaceDeclaration.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cropplan {

namespace {

constexpr double BodySize = 9.5;

// Plain cuts a text to the room before the next field, the spaced layouts spread it over a fixed
// number of places, and PositiveOnly prints nothing for a value of 0 or less.
enum class Layout { Plain, SpacedDigits, SpacedCharacters, PositiveOnly };

// One field of a row line: its column in characters of its own size, and
// for the spaced layouts the size of the two blanks that lead them.
struct RowField {
    int column;
    double size;
    // Index into the row's cells; the table goes up to 12, so a row needs at least 13 cells.
    int cell;
    Layout layout;
    // 0 means that no small blanks are put before the text.
    double leadSize = 0;
};

// In the order they are printed; on paper they follow each other from left
// to right (the 7-point columns count smaller characters).
constexpr RowField RowFields[] = {
    {3, 9.5, 1, Layout::Plain},          {9, 9.5, 2, Layout::SpacedDigits},
    {22, 9.5, 3, Layout::Plain},         {46, 9.5, 4, Layout::SpacedCharacters, 8},
    {54, 9.5, 5, Layout::SpacedDigits, 7}, {70, 9.5, 6, Layout::Plain},
    {75, 9.5, 7, Layout::Plain},         {106, 7, 8, Layout::Plain},
    {112, 7, 9, Layout::Plain},          {89, 9.5, 10, Layout::Plain},
    {93, 9.5, 11, Layout::PositiveOnly}, {99, 9.5, 12, Layout::Plain},
};

// Where a group's total starts and how many characters it takes. boxedTotal has a spacing rule for
// widths 5, 6 and 7 alone.
struct GroupBox {
    int column;
    int width;
};
// Indexed by aid group, in the same order as PageTotals::groups.
constexpr GroupBox GroupBoxes[AidGroupCount] = {{2, 6},  {11, 6}, {21, 5}, {28, 5},
                                                {36, 5}, {44, 5}, {52, 5}, {60, 5},
                                                {68, 5}, {77, 5}, {84, 6}, {93, 6}};

// The characters a plain field may take before it would reach the next
// field's column.
int roomOf(std::size_t field)
{
    // The last field has no neighbour, and -1 tells printRow not to cut it.
    if (field + 1 >= std::size(RowFields))
        return -1;
    const RowField &own = RowFields[field];
    const RowField &next = RowFields[field + 1];
    // The next column is converted to characters of this field's size. From column 75 at 9.5
    // points to column 106 at 7 points: 105 * 7 / 9.5 is 77.4, cut to 77, and less the 74
    // characters before the field that leaves 3.
    return int(std::floor((next.column - 1) * next.size / own.size)) - (own.column - 1);
}

// Collects the print steps and remembers the font in force, so that repeated font calls add no
// step. Fonts must therefore be changed through font(), not by adding a step directly.
class Sheet {
public:
    std::vector<PrintStep> steps;

    void font(double size, bool bold = false)
    {
        if (size == m_size && bold == m_bold)
            return;
        PrintStep step;
        step.kind = PrintStep::Kind::Font;
        step.size = size;
        step.bold = bold;
        steps.push_back(step);
        m_size = size;
        m_bold = bold;
    }
    void text(int column, const QString &text, bool endsLine = false)
    {
        PrintStep step;
        step.column = column;
        step.text = text;
        step.endsLine = endsLine;
        steps.push_back(step);
    }
    void emptyLines(int count)
    {
        // Each blank line is an empty text that ends its line, and its height comes from the font
        // in force, so set the font first.
        for (int i = 0; i < count; ++i)
            text(0, QString(), true);
    }
    void newPage()
    {
        // The remembered font is kept across the break, so the next heading adds a font step only
        // if the font really changes.
        PrintStep step;
        step.kind = PrintStep::Kind::NewPage;
        steps.push_back(step);
    }

    // The box's column counts characters of the body's size, as its figures
    // do: set before the narrow blank that may lead them, the boxes of a
    // line stay on it.
    void boxed(int column, double total, int width, bool endsLine)
    {
        const std::vector<BoxedCharacter> characters = boxedTotal(total, width);
        font(BodySize);
        // An empty text prints nothing but moves to the column while the body size is in force.
        text(column, QString());
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (characters[i].blankBefore) {
                font(6);
                text(0, u" "_qs);
            }
            font(BodySize);
            // Only the last character may end the line; the characters before it continue at
            // column 0, right after one another.
            text(0, characters[i].character, endsLine && i + 1 == characters.size());
        }
    }

private:
    // No real font has size 0, so the first call to font() is sure to add a step.
    double m_size = 0;
    bool m_bold = false;
};

// Sums for a single sheet, started afresh on each page. A row's area may go to several groups, so
// the groups need not add up to cultivatedArea.
struct PageTotals {
    double referenceArea = 0;
    double cultivatedArea = 0;
    std::array<double, AidGroupCount> groups{};
};

QString everyCharacterSpaced(const QString &text)
{
    QString spaced;
    for (const QChar c : text) {
        spaced += c;
        spaced += u' ';
    }
    return spaced;
}

// "0 0   0 0 0": the department's two digits, then the commune's three.
QString communeCodeBoxes(qint32 code)
{
    const QString digits = basic::formatNumber(code, u"00000");
    QString boxes;
    for (int i = 0; i < digits.size(); ++i) {
        // The wider gap comes before index 2: code 1234 is padded to "01234" and gives "0 1   2 3
        // 4".
        if (i > 0)
            boxes += i == 2 ? u"   "_qs : u" "_qs;
        boxes += digits[i];
    }
    return boxes;
}

void printHeading(Sheet &sheet, int page, const ChosenCommune &commune,
                  const app::FarmIdentity &identity)
{
    sheet.font(BodySize);
    sheet.emptyLines(3);
    sheet.text(74, identity.item(1), true);
    sheet.emptyLines(1);
    sheet.text(74, everyCharacterSpaced(identity.item(26)), true);
    sheet.emptyLines(1);
    sheet.text(100, u' ' + QString::number(page) + u' ', true);
    sheet.emptyLines(2);
    sheet.font(9);
    sheet.text(40, commune.name);
    sheet.text(92, communeCodeBoxes(commune.code), true);
    // These nine lines are fed at size 9, before the body size returns; swapping the two calls
    // would shift the rows below.
    sheet.emptyLines(9);
    sheet.font(BodySize);
}

void printRow(Sheet &sheet, const QStringList &row)
{
    for (std::size_t f = 0; f < std::size(RowFields); ++f) {
        const RowField &field = RowFields[f];
        const QString &cell = row[field.cell];
        const bool last = f + 1 == std::size(RowFields);
        // The size is set before the text because the field's column counts characters of that
        // size.
        sheet.font(field.size);
        switch (field.layout) {
        case Layout::Plain:
        case Layout::PositiveOnly: {
            const bool shown = field.layout == Layout::Plain || basic::parseNumber(cell) > 0;
            const int room = roomOf(f);
            sheet.text(field.column, !shown ? QString() : room < 0 ? cell : cell.left(room), last);
            break;
        }
        case Layout::SpacedDigits:
        case Layout::SpacedCharacters: {
            const QString spaced = field.layout == Layout::SpacedDigits ? spacedDigits(cell)
                                                                        : spacedCharacters(cell);
            if (field.leadSize == 0) {
                sheet.text(field.column, spaced, last);
                break;
            }
            // This blank goes to the column at the field's own size; the two smaller blanks and
            // the text then follow from there.
            sheet.text(field.column, u" "_qs);
            sheet.font(field.leadSize);
            sheet.text(0, u"  "_qs);
            sheet.font(field.size);
            sheet.text(0, spaced, last);
            break;
        }
        }
    }
    // The blank line after a row is fed at size 8, lower than a body line.
    sheet.font(8);
    sheet.emptyLines(1);
    sheet.font(BodySize);
}

void countRow(PageTotals &totals, const QStringList &row)
{
    totals.referenceArea += basic::parseNumber(row[2]);
    const double area = basic::parseNumber(row[5]);
    totals.cultivatedArea += area;
    for (const int group : aidGroupsOf(classifiedRow(row)))
        totals.groups[group] += area;
}

void printFoot(Sheet &sheet, int printed, const PageTotals &totals)
{
    sheet.font(BodySize);
    // Two lines stand in for each slot left over, as a printed row also takes two. The page loop
    // stops one row short of the slot count, so at least one slot is left.
    sheet.emptyLines(2 * (DeclarationSlotsPerPage - printed));
    sheet.text(9, spacedDigits(basic::formatNumber(totals.referenceArea, u"0.00")));
    sheet.text(55, spacedDigits(basic::formatNumber(totals.cultivatedArea, u"0.00")), true);
    sheet.emptyLines(15);
    // All group boxes share one line, which only the last of them ends.
    for (int g = 0; g < AidGroupCount; ++g)
        sheet.boxed(GroupBoxes[g].column, totals.groups[g], GroupBoxes[g].width,
                    g == AidGroupCount - 1);
    sheet.emptyLines(2);
    sheet.boxed(91, totals.cultivatedArea, 7, true);
}

// Rows from `row` to the end of its islet: it and the rows after it whose
// islet cell is empty.
int isletLength(const std::vector<QStringList> &rows, std::size_t row)
{
    // The row itself counts even if its own islet cell is empty. With islet cells "1", "", "",
    // "2", the length from the first row is 3.
    int length = 1;
    while (row + length < rows.size() && basic::trimSpaces(rows[row + length][1]).isEmpty())
        ++length;
    return length;
}

} // namespace

QString spacedDigits(const QString &text)
{
    // The text is brought to exactly six characters: a shorter one is padded on the left, a longer
    // one keeps its first six.
    const QString box = text.rightJustified(6, u' ', true);
    QString spaced;
    for (const QChar c : box) {
        // The point is dropped but its blank stays, leaving a wider gap before the decimals:
        // "12.34" becomes "  1 2  3 4 ".
        if (c != u'.')
            spaced += c;
        spaced += u' ';
    }
    return spaced;
}

QString spacedCharacters(const QString &text)
{
    // Padding and cutting to three characters make the three indexes below valid for any text,
    // even an empty one: "AB" gives "  A B".
    const QString box = text.rightJustified(3, u' ', true);
    return QString(box[0]) + u' ' + box[1] + u' ' + box[2];
}

std::vector<BoxedCharacter> boxedTotal(double total, int width)
{
    const QString box = basic::formatNumber(total, u"0.00").rightJustified(width, u' ', true);
    std::vector<BoxedCharacter> characters;
    for (int i = 0; i < box.size(); ++i) {
        const int position = i + 1;
        // With two decimals the point stands at width - 2. For 12.34 in width 6, position 4 is the
        // point and 5 the "3", and neither gets a blank; in width 7 only the point at 5 goes
        // without.
        const bool noBlank = (width == 6 && (position == 4 || position == 5))
                             || (width == 5 && (position == 3 || position == 4))
                             || (width == 7 && position == 5);
        characters.push_back({box[i], !noBlank});
    }
    return characters;
}

std::optional<std::vector<PrintStep>> declarationPrint(const std::optional<ChosenCommune> &commune,
                                                       const std::vector<QStringList> &rows,
                                                       const app::FarmIdentity &identity)
{
    // No result at all without a commune or with an incomplete identity, whereas an empty list of
    // rows still gives one sheet with zero totals.
    if (!commune || !identity.complete)
        return std::nullopt;
    Sheet sheet;
    // The first sheet opens with one bold blank line the later ones lack.
    sheet.font(BodySize, true);
    sheet.text(0, u" "_qs, true);
    sheet.font(BodySize);

    std::size_t next = 0;
    for (int page = 1;; ++page) {
        printHeading(sheet, page, *commune, identity);
        PageTotals totals;
        int printed = 0;
        for (int place = 1; next < rows.size(); ++place) {
            // Only the first row of an islet is tested for fit; its following rows go on until the
            // sheet is full. The test is skipped at place 1, since an islet longer than a sheet
            // would otherwise be put off forever.
            const bool continuesIslet = basic::trimSpaces(rows[next][1]).isEmpty();
            // An islet goes whole to the next sheet when it does not fit;
            // one longer than a sheet fills it from the top and runs on.
            const bool doesNotFit = place > 1 && !continuesIslet
                                    && isletLength(rows, next) > DeclarationSlotsPerPage - place;
            if (doesNotFit || place >= DeclarationSlotsPerPage)
                break;
            printRow(sheet, rows[next]);
            countRow(totals, rows[next]);
            ++printed;
            ++next;
        }
        printFoot(sheet, printed, totals);
        // Tested after the foot, so a page break is added only when rows remain and no empty sheet
        // follows the last one.
        if (next >= rows.size())
            break;
        sheet.newPage();
    }
    return sheet.steps;
}

} // namespace cropplan

#include "platform/Printer.h"

namespace cropplan {

bool printDeclaration(const std::vector<PrintStep> &steps, platform::Printer &printer)
{
    printer.setOrientation(platform::Printer::Orientation::Portrait);
    double x = 0;
    int y = 0;
    // How far down the texts of the line printed, when one went on below.
    int tallest = 0;
    // A text that took more height than one line pushes the next line down by that height, so the
    // two do not overlap.
    const auto nextLine = [&] {
        y += std::max(printer.lineHeight(), tallest);
        tallest = 0;
    };
    for (const PrintStep &step : steps) {
        switch (step.kind) {
        case PrintStep::Kind::Font: {
            platform::Printer::Font font;
            font.name = DeclarationPrintFont.toString();
            font.size = step.size;
            font.bold = step.bold;
            printer.setFont(font);
            break;
        }
        case PrintStep::Kind::NewPage:
            printer.newPage();
            // The position belongs to the page, so it restarts at the top left.
            x = 0;
            y = 0;
            tallest = 0;
            break;
        case PrintStep::Kind::Text:
            if (step.column > 0) {
                const int columnX = printer.columnX(step.column);
                // A column left of the current position means the line is used up, so the text
                // goes on the next one. The half unit keeps small rounding differences from
                // breaking a line.
                if (columnX < x - 0.5)
                    nextLine();
                x = columnX;
            }
            if (!step.text.isEmpty())
                tallest = std::max(tallest, printer.printText(int(x), y, step.text));
            // The advance is a count of character cells, which suits a font whose characters are
            // all equally wide.
            x += step.text.size() * printer.characterCell().width();
            if (step.endsLine) {
                nextLine();
                x = 0;
            }
            break;
        }
    }
    // The outcome of the whole job is known only here; the steps before it are not checked one by
    // one.
    return printer.endDoc();
}

} // namespace cropplan
