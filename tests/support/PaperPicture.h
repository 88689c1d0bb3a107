#pragma once

#include <QImage>

namespace platform {
class GridModel;
}

// The grid as it prints, on a page wide enough for all of it, its rows from
// `firstRow` drawn at 15 twips to the pixel, as a screen shows them.
QImage paperPicture(const platform::GridModel &grid, int firstRow, int rowCount);
QImage paperPicture(const platform::GridModel &grid);
