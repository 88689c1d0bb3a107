/*
 * Compares texts in two passes, first without accents and then with them, and finds insertion
 * places by that order.
 */
#include "platform/Collation.h"

namespace platform {

namespace {

QString withoutAccents(QStringView text)
{
    QString key;
    // Decomposition splits é into e and a combining mark, which the category test drops.
    for (const QChar character : text.toString().normalized(QString::NormalizationForm_D)) {
        if (character.category() != QChar::Mark_NonSpacing)
            key.append(character);
    }
    return key;
}

} // namespace

int windowsCollate(QStringView a, QStringView b)
{
    return windowsCollate(collationKey(a), collationKey(b));
}

CollationKey collationKey(QStringView text)
{
    return {withoutAccents(text), text.toString()};
}

int windowsCollate(const CollationKey &a, const CollationKey &b)
{
    if (const int base = a.base.compare(b.base, Qt::CaseInsensitive))
        return base;
    return a.text.compare(b.text, Qt::CaseInsensitive);
}

int sortedPosition(int count, const std::function<QString(int)> &textAt, QStringView text)
{
    int position = count;
    // Needs items already sorted; stopping at an equal one puts a second "b" in a, b, c at 2.
    while (position > 0 && windowsCollate(textAt(position - 1), text) > 0)
        --position;
    return position;
}

} // namespace platform
