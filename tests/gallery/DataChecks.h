#pragma once

#include <QStringList>

class QWidget;

namespace gallery {

// What keeps the data a screen shows from being read whole, one line per
// fault naming the control: a grid cell or a box whose number (a text that
// begins with one: amount, date, key, time) is wider than its room, or a
// grid row lower than its font (text may end in "…", whole in a tool tip);
// a control showing a zero byte. dataFaults looks at the controls within
// `part` of the screen, as shown.
QStringList dataFaults(const QWidget *screen, const QWidget *part);
// The controls a frame shown over the screen stands over without covering
// them: it must be above them and fill its own background.
QStringList coverFaults(const QWidget *screen, const QWidget *frame);
// The data as the screen opened, then with each hidden frame shown in turn
// (hidden again afterwards): the data within it, and what it covers.
QStringList dataFaults(QWidget *screen);

} // namespace gallery
