#pragma once

#include "platform/FlexGrid.h"

#include <QApplication>
#include <QMouseEvent>

// Presses and releases a mouse button over a row of a grid scrolled to its
// top, in its first column shown that is not fixed, as a person would.
inline void clickRow(platform::FlexGrid &grid, int row, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    int col = grid.FixedCols();
    while (col + 1 < grid.Cols() && grid.colPixels(col) == 0)
        ++col;
    const QPoint at(grid.colLeft(col) + 2, grid.rowTop(row) + grid.rowPixels(row) / 2);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, modifiers);
        QApplication::sendEvent(grid.viewport(), &event);
    }
}
