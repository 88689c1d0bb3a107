#pragma once

#include "platform/GridModel.h"

#include <QStringView>

#include <span>

namespace catalogues {

// A column of a card's grid: its heading, width in twips (0 hides it) and
// alignment.
struct GridColumn {
    QStringView heading;
    int width;
    int alignment;
};

// The alignments the columns take, in short.
inline constexpr int Left = platform::flexAlignLeftCenter;
inline constexpr int Centre = platform::flexAlignCenterCenter;
inline constexpr int Right = platform::flexAlignRightCenter;

// The grid with its headings centred, widths and alignments, and one empty
// line under the heading row.
void setUpGrid(platform::GridModel &grid, std::span<const GridColumn> columns);
// The width of the columns together, in twips.
int gridWidthTwips(std::span<const GridColumn> columns);

} // namespace catalogues
