/*
 * Translates between the text of screen boxes and the numbers and fields of records. Reading goes
 * through boxValue, so the 16-bit and area helpers treat odd or empty text alike, and the writing
 * helpers each fix one picture.
 */
#include "register/BoxValues.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"

namespace parcels {

double boxValue(const QString &text)
{
    return basic::parseNumber(text);
}

std::optional<qint16> boxInt16(const QString &text)
{
    return basic::toInt16(boxValue(text));
}

QString areaText(double value)
{
    return basic::formatNumber(value, u"0.00");
}

QString normalisedArea(const QString &text)
{
    return areaText(boxValue(text));
}

QString threeDigits(double value)
{
    return basic::formatNumber(value, u"000");
}

QString twoDigits(double value)
{
    return basic::formatNumber(value, u"00");
}

QString singleBoxText(float value)
{
    QString text = basic::bareSingleText(value);
    // The bare text has no zero before the point: ".25" becomes "0.25" and "-.5" becomes "-0.5".
    if (text.startsWith(u'.'))
        text.prepend(u'0');
    else if (text.startsWith(u"-."))
        text.insert(1, u'0');
    return text;
}

bool fitsMask(QStringView value, QStringView emptyMask)
{
    if (value.size() != emptyMask.size())
        return false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const bool place = emptyMask[i] == u'_';
        // With the mask "__/__", "1_/05" fits, while "1-/05" fails at a digit place and "12-05" at
        // the separator.
        if (place ? !(value[i].isDigit() || value[i] == u'_') : value[i] != emptyMask[i])
            return false;
    }
    return true;
}

QString trimmedField(const storage::Record &record, storage::TextField field)
{
    return basic::trimSpaces(record.get(field));
}

} // namespace parcels
