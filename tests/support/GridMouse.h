#pragma once

#include "platform/FlexGrid.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QMouseEvent>

// Presses and releases a mouse button over a row of a grid scrolled to its
// top, in its first column shown that is not fixed, as a person would.
inline void clickRow(platform::FlexGrid &grid, int row, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    int col = grid.FixedCols();
    while (col + 1 < grid.Cols() && platform::pixelsFromTwips(grid.ColWidth(col)) == 0)
        ++col;
    int x = 0;
    for (int c = 0; c < col; ++c)
        x += platform::pixelsFromTwips(grid.ColWidth(c));
    int y = 0;
    for (int r = 0; r < row; ++r)
        y += platform::pixelsFromTwips(grid.RowHeight(r));
    const QPoint at(x + 2, y + platform::pixelsFromTwips(grid.RowHeight(row)) / 2);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, modifiers);
        QApplication::sendEvent(grid.viewport(), &event);
    }
}
