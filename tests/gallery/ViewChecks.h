#pragma once

#include <QStringList>

class QWidget;

namespace gallery {

// What the farmer sees of a screen as its window opens, at its opening size,
// one line per fault naming the control, whether or not a scroll could
// bring the thing whole:
// - a grid cell's text, or a box's, that the visible edge of its window
//   cuts (a grid draws nothing cut by its own edge: there the fault is a
//   text its grid could not show whole while its window could open larger),
//   and a grid's column out of view while its window could open wider;
// - a grid heading that reads poorly: its text of too little contrast with
//   its background, or its letters without two pixels' room above and
//   below in their row;
// - a box filled with a text too long for it that shows it without its
//   start, or, for a box no one types into (read-only or disabled), without
//   its end;
// - a save picture, a purchase prices picture, or a stock box with its
//   picture, not whole in view.
// viewFaults looks at the controls within `part` of the screen, as shown.
QStringList viewFaults(const QWidget *screen, const QWidget *part);

} // namespace gallery
