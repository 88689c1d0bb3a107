#pragma once

namespace platform {
class GridModel;
}

namespace reports {

inline constexpr int MovementColumns = 16;

// Fills the grid with the organic movements of the spreading register, every
// campaign: the lines of a campaign above 0, dated, whose species is not
// "Engrais", the last appended first, under the header row. Each row holds
// the slot number, the source file and record number, the date, the
// campaign, then the act, species, product, quantity, stock balance, N, P, K
// and their balances, trimmed. The register is read at once; a row's texts
// are made when the grid first needs them.
void BuildAmendmentMovements(platform::GridModel &grid);

} // namespace reports
