#pragma once

#include "platform/GridModel.h"

#include <QStringList>

namespace catalogues {

// The two grids of an equipment card: the pairings GridTracteurs and the
// maintenance log GridEntretien.
enum class EquipmentGrid { Pairs, Log };

// The grid with its headings, column widths and alignments, and one empty
// line under the heading row.
void clearGrid(platform::GridModel &grid, EquipmentGrid kind);
// The width of the grid's columns together, in twips.
int gridWidthTwips(EquipmentGrid kind);

// A line goes into the first line while that is empty, else into a new
// last line.
void putLine(platform::GridModel &grid, const QStringList &cells);

// Delete, Backspace or Cancel on a grid removes the line where the selection
// ends; the grid keeps its heading row and at least one line.
void removeLine(platform::GridModel &grid, int keyCode);

} // namespace catalogues
