/*
 * Decides what a text becomes in a Windows-1252 file, in a field of fixed width or a quoted value,
 * and whether it can go there whole. Storing in a store and testing for it share canHold, applied
 * to the composed text. For fields, fieldBytes alone applies width and cut to the bytes, and the
 * fit checks ask it, so that they follow its rules. A record refused by mayWrite leaves its text
 * in one slot of the process, which takeRefusedText empties.
 */
#include "storage/StoredText.h"

#include "storage/Windows1252.h"

#include <algorithm>
#include <utility>

namespace storage {

bool canHold(TextStore store, QChar character)
{
    if (store == TextStore::QuotedValue && character == u'"')
        return false;
    return windows1252Byte(character.unicode()).has_value();
}

namespace {

QString composed(QStringView text)
{
    return text.toString().normalized(QString::NormalizationForm_C);
}

} // namespace

QString storableText(QStringView text, TextStore store)
{
    QString stored = composed(text);
    // Composing comes first: a lone combining accent has no Windows-1252 byte, so "e" followed by
    // one would lose its accent here.
    stored.removeIf([store](QChar c) { return !canHold(store, c); });
    return stored;
}

bool isStorable(QStringView text, TextStore store)
{
    const QString stored = composed(text);
    return std::all_of(stored.begin(), stored.end(), [store](QChar c) { return canHold(store, c); });
}

namespace {

bool withinWidth(QByteArrayView bytes, int width)
{
    qsizetype length = bytes.size();
    while (length > width && bytes[length - 1] == ' ')
        --length;
    return length <= width;
}

// A number text keeps its whole part: it may lose decimals, and its point
// with them, but no digit before the point.
bool keepsWholePart(QByteArrayView bytes, int width)
{
    const qsizetype point = bytes.indexOf('.');
    // In "1234.00" the point is at 4: a width of 4 keeps "1234", a width of 3 is refused. Without
    // a point, indexOf gives -1 and the text is refused.
    return point >= 0 && point <= width;
}

} // namespace

std::optional<QByteArray> fieldBytes(QStringView text, TextField field)
{
    std::optional<QByteArray> bytes = exactWindows1252(text);
    if (!bytes)
        return bytes;
    if (withinWidth(*bytes, field.width)) {
        bytes->truncate(field.width);
        return bytes;
    }
    switch (field.cut) {
    case Cut::None:
        return std::nullopt;
    case Cut::Text:
        break;
    case Cut::Decimals:
        if (!keepsWholePart(*bytes, field.width))
            return std::nullopt;
        break;
    }
    bytes->truncate(field.width);
    return bytes;
}

bool fitsField(QStringView text, TextField field)
{
    return fieldBytes(text, field).has_value();
}

QString keptText(QStringView text, TextField field)
{
    if (field.cut != Cut::Text)
        return text.toString();
    const QString whole = composed(text);
    return whole.size() > field.width ? whole.left(field.width) : text.toString();
}

std::optional<QString> firstUnfitText(std::span<const FieldText> texts)
{
    for (const FieldText &stored : texts)
        if (!fitsField(stored.text, stored.field))
            return stored.text;
    return std::nullopt;
}

namespace {

std::optional<FieldText> &refusedText()
{
    static std::optional<FieldText> text;
    return text;
}

} // namespace

bool mayWrite(const Record &record)
{
    // Assigned at each call, so that a record that passes also clears an earlier refusal nobody
    // took.
    refusedText() = record.unfitText();
    return !refusedText();
}

std::optional<FieldText> takeRefusedText()
{
    return std::exchange(refusedText(), std::nullopt);
}

} // namespace storage
