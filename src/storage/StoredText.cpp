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
    stored.removeIf([store](QChar c) { return !canHold(store, c); });
    return stored;
}

bool isStorable(QStringView text, TextStore store)
{
    const QString stored = composed(text);
    return std::all_of(stored.begin(), stored.end(), [store](QChar c) { return canHold(store, c); });
}

bool fitsField(QStringView text, TextField field)
{
    const std::optional<QByteArray> bytes = exactWindows1252(text);
    return bytes && bytesFitField(*bytes, field);
}

bool bytesFitField(QByteArrayView bytes, TextField field)
{
    qsizetype length = bytes.size();
    while (length > field.width && bytes[length - 1] == ' ')
        --length;
    return length <= field.width;
}

std::optional<QString> firstUnfitText(std::span<const FieldText> texts)
{
    for (const FieldText &stored : texts)
        if (!fitsField(stored.text, stored.field))
            return stored.text;
    return std::nullopt;
}

QString withDecimalsCut(const QString &number, TextField field)
{
    const qsizetype point = number.indexOf(u'.');
    return point >= 0 && point <= field.width ? number.left(field.width) : number;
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
    refusedText() = record.unfitText();
    return !refusedText();
}

std::optional<FieldText> takeRefusedText()
{
    return std::exchange(refusedText(), std::nullopt);
}

} // namespace storage
