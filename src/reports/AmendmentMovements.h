#pragma once

#include <QStringList>

#include <vector>

namespace reports {

inline constexpr int MovementColumns = 16;

// The organic movements of the spreading register, every campaign: the
// lines of a campaign above 0, dated, whose species is not "Engrais", the
// last appended first. Each row holds the slot number, the source file and
// record number, the date, the campaign, then the act, species, product,
// quantity, stock balance, N, P, K and their balances, trimmed.
std::vector<QStringList> BuildAmendmentMovements();

} // namespace reports
