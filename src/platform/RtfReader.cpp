/*
 * Reads RTF in one pass over the bytes and writes its text and formatting into a QTextDocument
 * through a cursor. The main loop sends braces to a stack of group states, backslashes to the
 * control readers and other bytes to putChar, where the innermost group's destination decides
 * whether a character is text, part of a font name, a colour separator or nothing. Text gathers in
 * a buffer while its formatting stays the same and is inserted when that changes, a paragraph ends
 * or the input ends. Fonts and colours are looked up at that insertion, so their tables must come
 * before the text using them.
 */
#include "platform/RtfReader.h"

#include "platform/RtfFontSize.h"
#include "storage/Windows1252.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace platform {

namespace {

// Nesting deeper than any real document reaches is read as if flat, so that a
// run of opening braces cannot exhaust memory.
constexpr std::size_t MaxGroupDepth = 256;
// A longer run of letters is still consumed whole, but only its first 32 are stored; the names
// looked up are shorter, so a cut name matches nothing.
constexpr qsizetype MaxWordLength = 32;
constexpr int LargestFallbackLength = 8;

enum class Destination { Text, FontTable, ColorTable, Skipped };

constexpr int FontFamilyHashProperty = QTextFormat::UserProperty + 1;

// The defaults are what \plain returns to and what the outermost group starts from. The comparison
// decides whether a character joins the buffered run, so a field that affects formatOf has to take
// part in it.
struct CharacterState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;       // -1: the document's default font (\deff)
    int halfPoints = 24; // RTF's default size, 12 points
    int color = 0;       // the first entry of the colour table, usually automatic
    bool operator==(const CharacterState &) const = default;
};

// Opening a group copies this from the enclosing one and closing it drops the copy, so in {\b x} y
// only the x is bold.
struct GroupState {
    CharacterState character;
    Destination destination = Destination::Text;
    // \ucN: how many characters after each \uN stand in for it for older readers.
    int fallbackLength = 1;
};

struct ControlWord {
    QByteArray name;
    std::optional<int> parameter;

    // \b and \b1 switch on, \b0 switches off.
    bool isOn() const { return !parameter || *parameter != 0; }
    int parameterOr(int absent) const { return parameter.value_or(absent); }
};

enum class Keyword {
    Paragraph, Plain, Bold, Italic, Underline, UnderlineNone, FontSize, Font, Color,
    Red, Green, Blue, FallbackLength, Unicode, DefaultFont, Binary,
    FontTable, ColorTable, SkippedDestination,
};

std::optional<Keyword> keywordOf(const QByteArray &name)
{
    static const QHash<QByteArray, Keyword> keywords = {
        {"par", Keyword::Paragraph},
        {"plain", Keyword::Plain},
        {"b", Keyword::Bold},
        {"i", Keyword::Italic},
        {"ul", Keyword::Underline},
        // Dotted, double, word and wavy underlines are read as plain underline.
        {"uld", Keyword::Underline},
        {"uldb", Keyword::Underline},
        {"ulw", Keyword::Underline},
        {"ulwave", Keyword::Underline},
        {"ulnone", Keyword::UnderlineNone},
        {"fs", Keyword::FontSize},
        {"f", Keyword::Font},
        {"cf", Keyword::Color},
        {"red", Keyword::Red},
        {"green", Keyword::Green},
        {"blue", Keyword::Blue},
        {"uc", Keyword::FallbackLength},
        {"u", Keyword::Unicode},
        {"deff", Keyword::DefaultFont},
        {"bin", Keyword::Binary},
        {"fonttbl", Keyword::FontTable},
        {"colortbl", Keyword::ColorTable},
        // Destinations whose content is not document text.
        {"info", Keyword::SkippedDestination},
        {"stylesheet", Keyword::SkippedDestination},
        {"pict", Keyword::SkippedDestination},
        {"object", Keyword::SkippedDestination},
        {"header", Keyword::SkippedDestination},
        {"headerl", Keyword::SkippedDestination},
        {"headerr", Keyword::SkippedDestination},
        {"headerf", Keyword::SkippedDestination},
        {"footer", Keyword::SkippedDestination},
        {"footerl", Keyword::SkippedDestination},
        {"footerr", Keyword::SkippedDestination},
        {"footerf", Keyword::SkippedDestination},
        {"footnote", Keyword::SkippedDestination},
        {"fldinst", Keyword::SkippedDestination},
        {"listtable", Keyword::SkippedDestination},
        {"listoverridetable", Keyword::SkippedDestination},
        {"revtbl", Keyword::SkippedDestination},
        {"filetbl", Keyword::SkippedDestination},
        {"rsidtbl", Keyword::SkippedDestination},
        {"nonshppict", Keyword::SkippedDestination},
    };
    const auto found = keywords.constFind(name);
    return found == keywords.cend() ? std::nullopt : std::optional(*found);
}

// Control words that stand for one character.
std::optional<char16_t> characterWord(const QByteArray &name)
{
    // \line maps to U+2028, which breaks the line inside the paragraph, so it travels through
    // putChar like ordinary text and does not reach endParagraph.
    static const QHash<QByteArray, char16_t> characters = {
        {"tab", u'\t'},
        {"line", QChar::LineSeparator},
        {"emdash", u'\u2014'},
        {"endash", u'\u2013'},
        {"emspace", u'\u2003'},
        {"enspace", u'\u2002'},
        {"lquote", u'\u2018'},
        {"rquote", u'\u2019'},
        {"ldblquote", u'\u201C'},
        {"rdblquote", u'\u201D'},
        {"bullet", u'\u2022'},
    };
    const auto found = characters.constFind(name);
    return found == characters.cend() ? std::nullopt : std::optional(*found);
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c)
{
    if (isAsciiDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A \uN pair cut in two, or a lone half, would make invalid text.
void replaceLoneSurrogates(QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}

class RtfParser {
public:
    RtfParser(QByteArrayView rtf, QTextDocument &document)
        : m_rtf(rtf), m_cursor(&document)
    {
    }

    void run()
    {
        // Whatever precedes the document's opening brace is not part of it.
        m_pos = m_rtf.indexOf('{');
        if (m_pos < 0)
            return;
        m_cursor.beginEditBlock();
        while (m_pos < m_rtf.size()) {
            const char c = m_rtf[m_pos++];
            if (c == '{') {
                openGroup();
            } else if (c == '}') {
                closeGroup();
                if (m_groups.empty())
                    break; // the document's closing brace
            } else if (c == '\\') {
                readControl();
            } else if (c != '\r' && c != '\n' && !consumeFallback()) {
                putChar(storage::windows1252Char(static_cast<unsigned char>(c)));
            }
        }
        // Input cut off before its closing brace still delivers its last run here. The stack may
        // be empty by now, so flushText formats from m_textState and not from group().
        flushText();
        m_cursor.endEditBlock();
    }

private:
    // From the first brace on, the stack holds at least one group until the main loop breaks,
    // which is what lets this call back() unchecked.
    GroupState &group() { return m_groups.back(); }

    void openGroup()
    {
        m_fallbackToSkip = 0;
        if (m_groups.size() >= MaxGroupDepth) {
            // Past the limit only a count is kept, and the 256th group's state serves the deeper
            // ones: formatting set in them lasts until that group closes.
            ++m_flattenedGroups;
            return;
        }
        const GroupState inner = m_groups.empty() ? GroupState() : m_groups.back();
        m_groups.push_back(inner);
    }

    void closeGroup()
    {
        m_fallbackToSkip = 0;
        // The innermost groups close first, so the counted ones are used up before a real state is
        // popped.
        if (m_flattenedGroups > 0) {
            --m_flattenedGroups;
            return;
        }
        // A font entry may end with its group instead of a semicolon.
        if (group().destination == Destination::FontTable)
            commitFontName();
        m_groups.pop_back();
    }

    void readControl()
    {
        if (m_pos >= m_rtf.size())
            return;
        if (isAsciiLetter(m_rtf[m_pos])) {
            applyWord(readControlWord());
            return;
        }
        const char symbol = m_rtf[m_pos++];
        if (symbol == '\'') {
            readHexByte();
            return;
        }
        if (consumeFallback())
            return;
        switch (symbol) {
        case '*':
            // An ignorable destination: none of them holds document text.
            group().destination = Destination::Skipped;
            break;
        case '\r':
        case '\n':
            // A backslash before a line end is a paragraph mark.
            if (group().destination == Destination::Text)
                endParagraph();
            break;
        case '\\':
        case '{':
        case '}':
            putChar(char16_t(symbol));
            break;
        case '~':
            putChar(u'\u00A0');
            break;
        case '-':
            putChar(u'\u00AD');
            break;
        case '_':
            putChar(u'\u2011');
            break;
        default:
            break; // other symbols carry nothing the document shows
        }
    }

    ControlWord readControlWord()
    {
        ControlWord word;
        while (m_pos < m_rtf.size() && isAsciiLetter(m_rtf[m_pos])) {
            if (word.name.size() < MaxWordLength)
                word.name += m_rtf[m_pos];
            ++m_pos;
        }
        // A minus sign belongs to the word only when a digit follows; in \b-x it is left to be
        // read as text.
        const bool negative = m_pos + 1 < m_rtf.size() && m_rtf[m_pos] == '-'
                              && isAsciiDigit(m_rtf[m_pos + 1]);
        if (negative)
            ++m_pos;
        if (m_pos < m_rtf.size() && isAsciiDigit(m_rtf[m_pos])) {
            // Larger numbers than an int holds are read as the largest int.
            qint64 value = 0;
            while (m_pos < m_rtf.size() && isAsciiDigit(m_rtf[m_pos]))
                value = std::min<qint64>(value * 10 + (m_rtf[m_pos++] - '0'),
                                         std::numeric_limits<int>::max());
            word.parameter = static_cast<int>(negative ? -value : value);
        }
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ')
            ++m_pos; // the delimiting space belongs to the word
        return word;
    }

    void readHexByte()
    {
        int value = 0;
        int digits = 0;
        for (; digits < 2 && m_pos < m_rtf.size(); ++digits) {
            const int digit = hexDigitValue(m_rtf[m_pos]);
            if (digit < 0)
                break;
            value = value * 16 + digit;
            ++m_pos;
        }
        if (!consumeFallback() && digits == 2)
            putChar(storage::windows1252Char(static_cast<unsigned char>(value)));
    }

    void applyWord(const ControlWord &word)
    {
        const std::optional<Keyword> keyword = keywordOf(word.name);
        if (keyword == Keyword::Binary) {
            // Raw bytes follow, braces and backslashes included.
            m_pos += std::clamp<qsizetype>(word.parameterOr(0), 0, m_rtf.size() - m_pos);
            return;
        }
        if (consumeFallback() || group().destination == Destination::Skipped)
            return;
        if (const std::optional<char16_t> character = characterWord(word.name)) {
            putChar(*character);
            return;
        }
        if (keyword)
            applyKeyword(*keyword, word);
    }

    void applyKeyword(Keyword keyword, const ControlWord &word)
    {
        GroupState &state = group();
        CharacterState &character = state.character;
        switch (keyword) {
        case Keyword::Paragraph:
            if (state.destination == Destination::Text)
                endParagraph();
            break;
        case Keyword::Plain:
            character = CharacterState();
            break;
        case Keyword::Bold:
            character.bold = word.isOn();
            break;
        case Keyword::Italic:
            character.italic = word.isOn();
            break;
        case Keyword::Underline:
            character.underline = word.isOn();
            break;
        case Keyword::UnderlineNone:
            character.underline = false;
            break;
        case Keyword::FontSize:
            // \fs0 and negative sizes leave the current size alone; \fs9999 becomes 3276.
            if (const int halfPoints = word.parameterOr(24); halfPoints > 0)
                character.halfPoints = std::min(halfPoints, LargestHalfPoints);
            break;
        case Keyword::Font:
            // Inside the font table \fN opens the entry for font N, so a name gathered so far is
            // dropped; elsewhere it selects the font of the text that follows.
            if (state.destination == Destination::FontTable) {
                m_fontNumber = word.parameterOr(0);
                m_fontName.clear();
            } else {
                character.font = word.parameterOr(0);
            }
            break;
        case Keyword::Color:
            character.color = word.parameterOr(0);
            break;
        case Keyword::Red:
        case Keyword::Green:
        case Keyword::Blue:
            if (state.destination == Destination::ColorTable)
                setColorComponent(keyword, std::clamp(word.parameterOr(0), 0, 255));
            break;
        case Keyword::FallbackLength:
            state.fallbackLength = std::clamp(word.parameterOr(1), 0, LargestFallbackLength);
            break;
        case Keyword::Unicode:
            putUnicode(word);
            break;
        case Keyword::DefaultFont:
            // Only the number is kept; formatOf looks it up when a run is inserted, so \deff may
            // come before the font table.
            m_defaultFont = word.parameterOr(0);
            break;
        case Keyword::FontTable:
            state.destination = Destination::FontTable;
            break;
        case Keyword::ColorTable:
            state.destination = Destination::ColorTable;
            break;
        case Keyword::SkippedDestination:
            state.destination = Destination::Skipped;
            break;
        case Keyword::Binary:
            break; // handled before any destination check
        }
    }

    // \uN carries one UTF-16 unit, written negative above 32767, followed by
    // its stand-in characters that are skipped.
    void putUnicode(const ControlWord &word)
    {
        if (!word.parameter)
            return;
        const int unit = *word.parameter < 0 ? *word.parameter + 0x10000 : *word.parameter;
        if (unit >= 0 && unit <= 0xFFFF)
            putChar(char16_t(unit));
        m_fallbackToSkip = group().fallbackLength;
    }

    // Skips one stand-in character of the last \uN when one is due.
    bool consumeFallback()
    {
        if (m_fallbackToSkip == 0)
            return false;
        --m_fallbackToSkip;
        return true;
    }

    void putChar(char16_t c)
    {
        if (c < 0x20 && c != u'\t')
            return;
        switch (group().destination) {
        case Destination::Text:
            putText(c);
            break;
        case Destination::FontTable:
            if (c == u';')
                commitFontName();
            else
                m_fontName += QChar(c);
            break;
        case Destination::ColorTable:
            if (c == u';')
                commitColor();
            break;
        case Destination::Skipped:
            break;
        }
    }

    void putText(char16_t c)
    {
        if (c == QChar::ParagraphSeparator) {
            endParagraph();
            return;
        }
        // The document reads these as frame boundaries.
        if (c == u'\uFDD0' || c == u'\uFDD1')
            return;
        // Opens the new block before the character is buffered, so that a later flush inserts into
        // the right paragraph. endParagraph has already flushed the old text.
        startPendingParagraph();
        if (!m_text.isEmpty() && m_textState != group().character)
            flushText();
        m_textState = group().character;
        m_text += QChar(c);
    }

    void flushText()
    {
        if (m_text.isEmpty())
            return;
        replaceLoneSurrogates(m_text);
        m_cursor.insertText(m_text, formatOf(m_textState));
        m_text.clear();
    }

    // A paragraph mark opens the next paragraph only when something follows
    // it, so that the mark the control writes after the last paragraph does
    // not add an empty one.
    void endParagraph()
    {
        // The text goes in first, as it belongs to the paragraph being ended. A mark still pending
        // then opens its block, so "a\par\par b" yields a, an empty paragraph and b.
        flushText();
        startPendingParagraph();
        m_cursor.setBlockCharFormat(formatOf(group().character));
        m_paragraphPending = true;
    }

    void startPendingParagraph()
    {
        if (!m_paragraphPending)
            return;
        m_cursor.insertBlock(QTextBlockFormat(), formatOf(group().character));
        m_paragraphPending = false;
    }

    QTextCharFormat formatOf(const CharacterState &state) const
    {
        QTextCharFormat format;
        // A font missing from the table is the default font.
        const QString family = m_fonts.value(state.font, m_fonts.value(m_defaultFont));
        if (!family.isEmpty()) {
            format.setFontFamilies({family});
            // Qt hashes a list property by its type alone: without a text
            // property that differs, formats of many fonts share one hash and
            // each run would be compared with all of them.
            format.setProperty(FontFamilyHashProperty, family);
        }
        format.setFontPointSize(state.halfPoints / 2.0);
        format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state.italic);
        format.setFontUnderline(state.underline);
        // An automatic entry is stored as an invalid colour, and \cfN may be negative or exceed
        // the table; in these cases no foreground is set and the default text colour shows.
        if (state.color >= 0 && state.color < m_colors.size() && m_colors[state.color].isValid())
            format.setForeground(m_colors[state.color]);
        return format;
    }

    void commitFontName()
    {
        // A semicolon commits the name and clears it, so a closing brace right after it finds
        // nothing left to insert.
        const QString name = m_fontName.trimmed();
        if (!name.isEmpty())
            m_fonts.insert(m_fontNumber, name);
        m_fontName.clear();
    }

    void setColorComponent(Keyword component, int value)
    {
        if (component == Keyword::Red)
            m_color.setRed(value);
        else if (component == Keyword::Green)
            m_color.setGreen(value);
        else
            m_color.setBlue(value);
        // Tells an explicit black, \red0\green0\blue0, from an entry with no components.
        m_colorDefined = true;
    }

    // An entry without components (the first, usually) is the automatic colour.
    void commitColor()
    {
        // The position in the list is the number \cfN refers to, so an empty entry is appended
        // too: after "\colortbl;\red255;" index 0 is automatic and index 1 is red.
        m_colors.append(m_colorDefined ? m_color : QColor());
        // Back to black, so a component the next entry leaves out counts as 0.
        m_color = QColor(0, 0, 0);
        m_colorDefined = false;
    }

    QByteArrayView m_rtf;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;

    std::vector<GroupState> m_groups;
    int m_flattenedGroups = 0;
    int m_fallbackToSkip = 0;

    QHash<int, QString> m_fonts;
    int m_defaultFont = 0;
    int m_fontNumber = 0;
    QString m_fontName;

    QList<QColor> m_colors;
    QColor m_color = QColor(0, 0, 0);
    bool m_colorDefined = false;

    // Characters not yet in the document, all formatted by m_textState. They belong to the
    // paragraph the cursor stands in, so this is empty while m_paragraphPending is set.
    QString m_text;
    CharacterState m_textState;
    bool m_paragraphPending = false;
};

} // namespace

bool isRtf(QByteArrayView bytes)
{
    // Input of blanks alone leaves start at the end; the slice is then empty and the answer false.
    qsizetype start = 0;
    while (start < bytes.size() && QByteArrayView(" \t\r\n").contains(bytes[start]))
        ++start;
    return bytes.sliced(start).startsWith("{\\rtf");
}

void readRtf(QByteArrayView rtf, QTextDocument &document)
{
    // Cleared before parsing, so input without an opening brace leaves an empty document, not the
    // old content.
    document.clear();
    RtfParser(rtf, document).run();
}

} // namespace platform
