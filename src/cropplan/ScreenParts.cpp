/*
 * Gives the screens one shared two-decimal format, built on basic::formatNumber.
 */
#include "cropplan/ScreenParts.h"

#include "basic/FormatPicture.h"

namespace cropplan {

QString twoDecimals(double value)
{
    return basic::formatNumber(value, u"0.00");
}

} // namespace cropplan
