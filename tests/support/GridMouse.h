#pragma once

#include "platform/FlexGrid.h"

#include <QApplication>
#include <QMouseEvent>

// A person's mouse over a grid: the events go to its viewport, at a point of
// the viewport, as the window system sends them.
inline void sendMouse(platform::FlexGrid &grid, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(grid.viewport(), &event);
}

// Presses and releases a mouse button at a point of the grid's viewport.
inline void clickAt(platform::FlexGrid &grid, const QPoint &at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendMouse(grid, QEvent::MouseButtonPress, at, button, button, modifiers);
    sendMouse(grid, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}

// A double click at a point: a click, then the second press as the window
// system reports it, and its release.
inline void doubleClickAt(platform::FlexGrid &grid, const QPoint &at)
{
    clickAt(grid, at);
    sendMouse(grid, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(grid, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// The middle of a cell, fixed or not, where the grid as it is scrolled
// shows it, in its viewport's pixels.
inline QPoint cellMiddle(const platform::FlexGrid &grid, int row, int col)
{
    return grid.cellGeometry(row, col).center() - grid.viewport()->pos();
}

inline void clickCell(platform::FlexGrid &grid, int row, int col, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    clickAt(grid, cellMiddle(grid, row, col), button, modifiers);
}

inline void doubleClickCell(platform::FlexGrid &grid, int row, int col)
{
    doubleClickAt(grid, cellMiddle(grid, row, col));
}

// The first column shown that is not fixed.
inline int firstValueCol(const platform::FlexGrid &grid)
{
    int col = grid.FixedCols();
    while (col + 1 < grid.Cols() && grid.colPixels(col) == 0)
        ++col;
    return col;
}

// Presses and releases a mouse button over a row of a grid scrolled to its
// top, in its first column shown that is not fixed, as a person would.
inline void clickRow(platform::FlexGrid &grid, int row, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const int col = firstValueCol(grid);
    clickAt(grid, {grid.colLeft(col) + 2, grid.rowTop(row) + grid.rowPixels(row) / 2}, button, modifiers);
}
