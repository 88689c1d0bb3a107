#pragma once

// The grid clicks the screens handle, and the check that a click acts on
// the cell clicked: driven through the mouse on each kind of cell the grid
// shows (a value, a row's label in a fixed column, a header, the corner,
// below the last row), it must do what the same event does on that row made
// current, and a click that names no row must change nothing, whatever row
// was current before.
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

class QWidget;

namespace screens {

// The mouse action a screen handles on a grid.
enum class GridMouse { Click, DblClick, MouseUp, RightButtonDown };

// What the click acts on, as the screen's description tells.
enum class ClickActs {
    // The row clicked, on a fixed cell of it (its label) as on a value. A
    // header or below the last row names no row: the click does there what
    // it does on the header row made current (nothing, on most screens).
    ClickedRow,
    // The cell clicked; a fixed cell (a row title, a header) or below the
    // last row names none.
    ClickedCell,
    // The grid as a whole: the same wherever the click falls.
    WholeGrid,
    // The rows selected, wherever the button goes down: it moves no selection.
    Selection,
    // Nothing on this screen, wherever the click falls.
    Nothing,
    // The screen never shows the grid, which it shares with the screens
    // that do.
    NeverShown,
};

struct GridClick {
    QString screen; // its registered name
    QString grid;   // the grid's objectName
    GridMouse mouse;
    ClickActs acts;
    QString does; // what the click does there
    // Writes into the gallery farm, before the screen opens, the rows the
    // grid needs to tell one row from another.
    std::function<void()> farm{};
    // What the farmer does once the screen is open to fill the grid or
    // bring it into view.
    std::function<void(QWidget *screen)> reach{};
};

// Every grid click of every registered screen.
const std::vector<GridClick> &gridClicks();

// What is wrong with the click, one line per fault; each run opens the
// screen afresh on the gallery farm of the current program folder.
QStringList gridClickFaults(const GridClick &click);

// The grid events `screen` handles that `table` does not list, one line each.
QStringList unlistedGridClicks(const QString &screenName, QWidget *screen, const std::vector<GridClick> &table);

// The test name of a row of the table, and how a failure names it.
std::string gridClickName(const GridClick &click);
void PrintTo(const GridClick &click, std::ostream *out);

} // namespace screens
