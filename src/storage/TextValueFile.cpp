/*
 * Turns lists of typed values into comma-separated lines and reads such files back value by value.
 * Writing checks that every value is storable, builds the text, encodes it and passes the batch to
 * replaceFiles. The reader loads the whole text when constructed, then moves one position forward
 * through it: each readOne overload takes a raw value from nextRaw, directly or through the double
 * overload, and converts it. Line structure is not reported, so callers must read values in the
 * order they were written.
 */
#include "storage/TextValueFile.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/StoredText.h"
#include "storage/TextFile.h"
#include "storage/Windows1252.h"

#include <QRegularExpression>

#include <algorithm>

namespace storage {

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool isCompleteNumber(const QString &text)
{
    // Anchored at both ends, so that "12abc" is refused whole. A digit is required: "5." and ".5"
    // match, "." and an empty text do not. D is taken as an exponent letter beside E.
    static const QRegularExpression number(
        QStringLiteral(R"(^[ \t]*[+-]?(\d+\.?\d*|\.\d+)([EeDd][+-]?\d+)?[ \t]*$)"));
    return number.match(text).hasMatch();
}

QString fileText(const QList<TextValueLine> &lines)
{
    QString text;
    for (const TextValueLine &line : lines) {
        // The separator goes before each value but the first, so an unset value still keeps its
        // place: "a", unset, true gives "a",,#TRUE#.
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (i > 0)
                text += u',';
            text += line[i].written();
        }
        text += LineEnd;
    }
    return text;
}

// A file is written only when every one of its values can be.
bool allStorable(const QList<TextValueLine> &lines)
{
    return std::all_of(lines.begin(), lines.end(), [](const TextValueLine &line) {
        return std::all_of(line.begin(), line.end(), [](const TextValue &value) { return value.storable(); });
    });
}

} // namespace

QString TextValue::written() const
{
    struct Writer {
        QString operator()(std::monostate) const { return {}; }
        // The quotes are added with no escaping, so storable() has to hold first;
        // textValueFileBytes checks it before any text is built.
        QString operator()(const QString &text) const { return u'"' + text + u'"'; }
        QString operator()(double number) const { return basic::bareNumberText(number); }
        QString operator()(float number) const { return basic::bareSingleText(number); }
        QString operator()(bool flag) const { return flag ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"); }
    };
    return std::visit(Writer{}, m_value);
}

bool TextValue::storable() const
{
    const QString *text = std::get_if<QString>(&m_value);
    return !text || isStorable(*text, TextStore::QuotedValue);
}

bool writeTextValueFile(QStringView subPath, const QList<TextValueLine> &lines)
{
    return writeTextValueFiles({{subPath.toString(), lines}});
}

std::optional<QByteArray> textValueFileBytes(const QList<TextValueLine> &lines)
{
    if (!allStorable(lines))
        return std::nullopt;
    return exactWindows1252(fileText(lines));
}

bool writeTextValueFiles(const std::vector<TextValueFileLines> &files)
{
    // Each file is encoded before replaceFiles is called, so an unstorable value in the last file
    // leaves the earlier ones untouched too.
    std::vector<FileBytes> batch;
    batch.reserve(files.size());
    for (const TextValueFileLines &file : files) {
        std::optional<QByteArray> bytes = textValueFileBytes(file.lines);
        if (!bytes)
            return false;
        batch.push_back({dataPath(file.subPath), std::move(*bytes)});
    }
    return replaceFiles(batch);
}

TextValueReader::TextValueReader(QStringView subPath, FileBound bound)
{
    if (std::optional<QString> text = readTextFile(subPath, bound)) {
        m_text = std::move(*text);
        // Tells an empty file, which is open and at its end at once, from one that could not be
        // read.
        m_open = true;
    }
}

bool TextValueReader::atEnd() const
{
    return m_pos >= m_text.size();
}

std::optional<TextValueReader::RawValue> TextValueReader::nextRaw()
{
    if (atEnd())
        return std::nullopt;
    const qsizetype size = m_text.size();
    while (m_pos < size && (m_text[m_pos] == u' ' || m_text[m_pos] == u'\t'))
        ++m_pos;

    RawValue value;
    if (m_pos < size && m_text[m_pos] == u'"') {
        // The search passes over commas and line ends, which may therefore stand inside a quoted
        // text. With no closing quote the value takes the rest of the file.
        const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
        const qsizetype end = close < 0 ? size : close;
        value.text = m_text.mid(m_pos + 1, end - m_pos - 1);
        value.quoted = true;
        m_pos = close < 0 ? size : close + 1;
        // Whatever stands between the closing quote and the separator is dropped.
        while (m_pos < size && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < size && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
        value.text = basic::trimSpaces(m_text.mid(start, m_pos - start));
    }
    // Exactly one separator is taken, CR LF counting as one, so that empty values are kept: 1,,2
    // gives three values, and a blank line gives one empty value. A comma that ends the file gives
    // no further value, since atEnd() is then true.
    if (m_pos < size && m_text[m_pos] == u',') {
        ++m_pos;
    } else {
        if (m_pos < size && m_text[m_pos] == u'\r')
            ++m_pos;
        if (m_pos < size && m_text[m_pos] == u'\n')
            ++m_pos;
    }
    return value;
}

bool TextValueReader::readOne(QString &target)
{
    const auto raw = nextRaw();
    if (!raw)
        return false;
    target = raw->text;
    return true;
}

bool TextValueReader::readOne(double &target)
{
    const auto raw = nextRaw();
    if (!raw)
        return false;
    // The quoted flag is not looked at: a number in quotes is parsed like a bare one.
    target = basic::parseNumber(raw->text);
    return true;
}

bool TextValueReader::readOne(float &target)
{
    double value = 0;
    if (!readOne(value))
        return false;
    target = static_cast<float>(value);
    return true;
}

bool TextValueReader::readOne(qint16 &target)
{
    double value = 0;
    if (!readOne(value))
        return false;
    // The position has already moved past the value, so a number refused here is not read again by
    // the next call.
    const auto whole = basic::toInt16(value);
    if (whole)
        target = *whole;
    return whole.has_value();
}

bool TextValueReader::readOne(qint32 &target)
{
    double value = 0;
    if (!readOne(value))
        return false;
    const auto whole = basic::toInt32(value);
    if (whole)
        target = *whole;
    return whole.has_value();
}

bool TextValueReader::readOne(bool &target)
{
    const auto raw = nextRaw();
    if (!raw)
        return false;
    const QString &text = raw->text;
    // The # forms must match exactly, while True and False match in any case.
    if (text == u"#TRUE#" || text.compare(u"True", Qt::CaseInsensitive) == 0) {
        target = true;
    } else if (text == u"#FALSE#" || text.compare(u"False", Qt::CaseInsensitive) == 0) {
        target = false;
    } else if (isCompleteNumber(text)) {
        // Reached only for a complete number, so an empty value fails here, though the numeric
        // overloads read it as 0.
        target = basic::parseNumber(text) != 0;
    } else {
        return false;
    }
    return true;
}

} // namespace storage
