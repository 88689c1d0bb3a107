#pragma once

#include "exchange/HandheldHistoryFiles.h"

namespace exchange {

// Histo/Dedod.txt: a line per forecast plan of the campaign, in the text
// order of the plan numbers ("1", "10", "2"), with its heading, its nutrient
// totals over every line and its first ten products.
HandheldFile handheldPlanFile(qint16 campaign);

// One product group of a Dedod.txt line, before its "|": the product, its
// quantity and its date, separated by ";".
QString planProductGroup(QStringView product, QStringView quantity, QStringView date);

} // namespace exchange
