#include "storage/StoredText.h"

#include "storage/Windows1252.h"

#include <algorithm>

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
    return composed(text).size() <= field.width && isStorable(text, TextStore::Field);
}

std::optional<QString> firstUnfitText(std::span<const FieldText> texts)
{
    for (const FieldText &stored : texts)
        if (!fitsField(stored.text, stored.field))
            return stored.text;
    return std::nullopt;
}

} // namespace storage
