#pragma once

#include "organic/OrganicFigures.h"

#include <optional>

namespace organic {

// The nine values of a summary file, a missing value reading 0; none when
// the file is missing.
std::optional<SummaryValues> readSummary(const QString &path);

// Values 5 to 8 of the recorded summary: what has been spread.
std::array<double, 4> spreadValues(const std::optional<SummaryValues> &values);

// The closing of the balance screen, as one save: the recorded summary, then
// values 1 to 4 of the forecast one. `atLoad` holds values 5 to 8 as the
// load read them.
bool writeClosingSummaries(qint16 campaign, const ClosingBoxes &boxes,
                           const std::array<double, 4> &atLoad);

} // namespace organic
