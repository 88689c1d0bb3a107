/*
 * Lays the grid out as a paper table in twips and paints the asked rows on a white picture,
 * through a painter scaled down to pixels.
 */
#include "PaperPicture.h"

#include "platform/GridModel.h"
#include "platform/PaperTable.h"
#include "platform/TableDrawing.h"
#include "platform/Twips.h"

#include <QPainter>

#include <cmath>

QImage paperPicture(const platform::GridModel &grid, int firstRow, int rowCount)
{
    const platform::PaperTable table(grid, 1e6);
    // Rounded up to keep a last part of a pixel, and at least 1 because an image without size
    // cannot be painted: at 15 twips to the pixel, 31 twips give 3.
    const auto pixels = [](double twips) { return std::max(1, int(std::ceil(twips / platform::TwipsPerPixel))); };
    QImage picture(pixels(table.width()), pixels(table.height(firstRow, rowCount)), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(1.0 / platform::TwipsPerPixel, 1.0 / platform::TwipsPerPixel);
    table.drawing(firstRow, rowCount, {0, 0}).paint(painter);
    return picture;
}

QImage paperPicture(const platform::GridModel &grid)
{
    return paperPicture(grid, 0, grid.Rows());
}
