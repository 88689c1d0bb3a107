/*
 * Turns a text document into RTF bytes in one pass over its blocks. For each run, codesOf()
 * reduces the format to numbers and flags, entering its font and colour in the tables as they are
 * met; switchTo() then writes the control words that changed, and RtfOutput escapes the text. The
 * body is built apart from the header because the tables are complete only once the last paragraph
 * is written. document() therefore comes after the writeParagraph() calls: it writes the tables
 * and appends the body to them.
 */
#include "platform/RtfWriter.h"

#include "platform/RtfFontSize.h"
#include "storage/Windows1252.h"

#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace platform {

namespace {

// In points; used for a font that has no point size, as one set in pixels, for which Qt reports
// -1.
constexpr qreal SizeOfUnsizedFont = 12;

// The font or colour table of the document being written, with each
// entry's place for finding it at once.
template <typename T>
struct IndexedTable {
    // An entry's position is the number the body refers to it by, so entries are appended and
    // never moved.
    QList<T> entries;
    std::unordered_map<T, int> index;
};

// RTF text being written: control words, escaped characters and the space
// that ends a control word before plain text.
class RtfOutput {
public:
    void raw(QByteArrayView bytes)
    {
        m_bytes += bytes;
        // No space is added here, so the bytes given must themselves end a control word before
        // them, as a backslash, a brace or a semicolon does.
        m_needsDelimiter = false;
    }

    void word(QByteArrayView name, std::optional<int> parameter = std::nullopt)
    {
        m_bytes += '\\';
        m_bytes += name;
        if (parameter)
            m_bytes += QByteArray::number(*parameter);
        // The space is left to the next character, as only plain text needs it: \b before "a"
        // gives "\b a", since "\ba" would read as another word, while \b before \i needs none.
        m_needsDelimiter = true;
    }

    void text(QStringView text)
    {
        for (const QChar c : text)
            character(c.unicode());
    }

    const QByteArray &bytes() const { return m_bytes; }

private:
    void character(char16_t c)
    {
        switch (c) {
        case u'\\':
        case u'{':
        case u'}':
            raw(QByteArray(1, '\\') + char(c));
            return;
        case u'\t':
            word("tab");
            return;
        case QChar::LineSeparator:
            word("line");
            return;
        case QChar::ObjectReplacementCharacter:
            return; // pictures are not kept
        default:
            break;
        }
        // The tab was handled above; the other control characters are dropped.
        if (c < 0x20 || c == 0x7F)
            return;
        if (c < 0x80) {
            // A blank in the text needs this too, since a reader takes the first space after a
            // control word as part of the word.
            if (m_needsDelimiter)
                m_bytes += ' ';
            raw(QByteArray(1, char(c)));
        } else if (const std::optional<unsigned char> byte = storage::windows1252Byte(c)) {
            // For example "é", U+00E9, becomes \'e9.
            raw("\\'" + QByteArray::number(*byte, 16).rightJustified(2, '0'));
        } else {
            // The control reads the unit as a signed 16-bit number.
            raw("\\u" + QByteArray::number(static_cast<qint16>(c)) + '?');
        }
    }

    QByteArray m_bytes;
    bool m_needsDelimiter = false;
};

// The character formatting of a run as the control words state it.
struct RunCodes {
    // -1 matches no table index and no size, so the first run writes both its font and its size.
    int font = -1;
    int halfPoints = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int color = 0; // 0: the automatic colour, else 1 + index in the colour table
    bool operator==(const RunCodes &) const = default;
};

class RtfDocumentWriter {
public:
    explicit RtfDocumentWriter(const QFont &defaultFont) : m_defaultFont(defaultFont) {}

    void writeParagraph(const QTextBlock &block)
    {
        bool hasText = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            // The codes go out before the text they apply to. They stay in force across \par, so
            // the next paragraph is compared with the last run of this one.
            switchTo(codesOf(fragment.charFormat()));
            m_body.text(fragment.text());
            hasText = true;
        }
        // An empty paragraph keeps its own size and font.
        if (!hasText)
            switchTo(codesOf(block.charFormat()));
        m_body.raw("\\par\r\n");
    }

    QByteArray document() const
    {
        RtfOutput out;
        out.raw("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl");
        for (qsizetype i = 0; i < m_fonts.entries.size(); ++i) {
            out.raw("{");
            out.word("f", int(i));
            out.word("fnil");
            out.word("fcharset", 0);
            // A semicolon would end the name early.
            out.text(QString(m_fonts.entries[i]).remove(u';'));
            out.raw(";}");
        }
        out.raw("}\r\n");
        if (!m_colors.entries.isEmpty()) {
            // The empty first entry is the automatic colour, \cf0, which is why codesOf() numbers
            // the colours from 1.
            out.raw("{\\colortbl ;");
            for (const QRgb color : m_colors.entries) {
                out.word("red", qRed(color));
                out.word("green", qGreen(color));
                out.word("blue", qBlue(color));
                out.raw(";");
            }
            out.raw("}\r\n");
        }
        out.raw("\\viewkind4\\uc1\\pard");
        out.raw(m_body.bytes());
        out.raw("}\r\n");
        return out.bytes();
    }

private:
    RunCodes codesOf(const QTextCharFormat &format)
    {
        // What the run's format leaves unset comes from the document's default font.
        const QFont font = format.font().resolve(m_defaultFont);
        RunCodes codes;
        codes.font = tableIndex(m_fonts, font.family());
        const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : SizeOfUnsizedFont;
        // \fs counts half points: 10.5 points give 21, and 8.25 points give 17, as 16.5 rounds up.
        codes.halfPoints = std::clamp(qRound(points * 2), 1, LargestHalfPoints);
        codes.bold = font.weight() >= QFont::DemiBold;
        codes.italic = font.italic();
        codes.underline = font.underline();
        const QBrush foreground = format.foreground();
        if (foreground.style() != Qt::NoBrush)
            codes.color = 1 + tableIndex(m_colors, foreground.color().rgb() & RGB_MASK);
        return codes;
    }

    // The entry's place in its table, added at the end when new.
    template <typename T>
    static int tableIndex(IndexedTable<T> &table, const T &entry)
    {
        // try_emplace leaves an entry that is already there as it was and returns its place, so a
        // repeated font or colour keeps its number.
        const auto [place, added] = table.index.try_emplace(entry, int(table.entries.size()));
        if (added)
            table.entries.append(entry);
        return place->second;
    }

    // Writes the control words of what differs from the previous run.
    void switchTo(const RunCodes &next)
    {
        if (next.color != m_current.color)
            m_body.word("cf", next.color);
        if (next.bold != m_current.bold)
            switchWord("b", next.bold);
        if (next.italic != m_current.italic)
            switchWord("i", next.italic);
        if (next.underline != m_current.underline)
            m_body.word(next.underline ? "ul" : "ulnone");
        if (next.font != m_current.font)
            m_body.word("f", next.font);
        if (next.halfPoints != m_current.halfPoints)
            m_body.word("fs", next.halfPoints);
        m_current = next;
    }

    // Off is the same word with a 0: \b starts bold and \b0 ends it.
    void switchWord(QByteArrayView name, bool on)
    {
        if (on)
            m_body.word(name);
        else
            m_body.word(name, 0);
    }

    const QFont m_defaultFont;
    IndexedTable<QString> m_fonts;
    IndexedTable<QRgb> m_colors;
    RunCodes m_current;
    RtfOutput m_body;
};

} // namespace

QByteArray writeRtf(const QTextDocument &document)
{
    RtfDocumentWriter writer(document.defaultFont());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        writer.writeParagraph(block);
    return writer.document();
}

} // namespace platform
