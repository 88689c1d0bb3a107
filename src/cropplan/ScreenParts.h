#pragma once

#include <QString>

namespace cropplan {

// Totals and areas as the screens show them, "0.00".
QString twoDecimals(double value);

} // namespace cropplan
