#pragma once

#include <QStringList>

class QLineEdit;
class QWidget;

namespace gallery {

// What the farmer sees of a screen as its window opens, at its opening size,
// one line per fault naming the control, whether or not a scroll could
// bring the thing whole:
// - a grid's number, date or code drawn blank, shown elided, or shown as
//   the cut sign a scroll must bring it whole from; a heading elided; a
//   grid cell's text, or a box's, that the visible edge of its window cuts;
//   a text its grid elides at its own edge while its window could open
//   larger; a grid's column out of view while its window could open wider;
// - what boxTextFaults finds in a box; a box of which nothing is in view
//   that the window, opened as large as its screen allows, would show whole;
// - a save picture, a purchase prices picture, or a stock box with its
//   picture, not whole in view: cut by the window's edge, beside the view,
//   or under it where the window could open taller to show it (under the
//   view of a window as tall as its screen allows, it is the scroll's to
//   bring).
// viewFaults looks at the controls within `part` of the screen, as shown.
QStringList viewFaults(const QWidget *screen, const QWidget *part);
// A box filled with a text too long for it that shows it without its start,
// or, for a box no one types into (read-only or disabled), without its end;
// a box whose room holds its text that draws it cut (drawsItsTextWhole), the
// box with the focus aside.
QStringList boxTextFaults(const QLineEdit &box);

} // namespace gallery
