#pragma once

#include <QHash>
#include <QRect>
#include <QStringList>

class QWidget;

namespace gallery {

// Where each control a screen shows stands within the content it scrolls
// with (the window's, where nothing scrolls).
using Placement = QHash<const QWidget *, QRect>;
Placement placement(const QWidget *screen);
// Where each control the window shows stands on the screen, where the
// farmer clicks it, the parts kept in view under a scrolling content too.
Placement placementOnScreen(const QWidget *screen);
// The controls shown both times that stand elsewhere the second time: one
// line, after `what`, naming how many moved and the first of them.
QStringList movedControls(const Placement &before, const Placement &after, const QString &what);

// What moves as the farmer enters values, one line per entry that moved a
// control of the screen: each box within `part` (the whole screen unless
// given) clicked, given its widest value (a figure where it holds figures),
// and left with Tab, then each list there given an item as long as a farm's
// longest name.
QStringList movedByEntryFaults(QWidget *screen, const QWidget *part = nullptr);

// What each box a person can type into shows once left, as the screen opens
// and with each of its hidden frames shown in turn: each clicked, given its
// widest value as movedByEntryFaults gives it, and left with Tab, then what
// boxTextFaults (ViewChecks.h) finds in it, a text shown without its start
// or drawn cut though its room holds it.
QStringList leftBoxFaults(QWidget *screen);

// Every text box of the screen that shows and that a layout places, each
// given its field's widest text, a name of as many characters as the field
// takes (up to 60, a line of observation beyond): boxesShowingWhole names those as wide as such a name, by their
// place among the screen's named controls ("FrameMatos/TextMatos");
// boxRoomFaults finds each box narrower than that while `wholeElsewhere`
// names it (what the same screen shows whole in the platform's font), and
// each that shows its text without its start.
QStringList boxesShowingWhole(QWidget *screen);
QStringList boxRoomFaults(QWidget *screen, const QStringList &wholeElsewhere);

// Each drop-down combo of the screen that shows, its longest item picked
// from its list with the mouse where the list lets the mouse pick it, the
// window scrolled to the box as the farmer scrolls it: what the view checks
// (ViewChecks.h) then find in the box, a text shown without its start among
// them.
QStringList pickedItemFaults(QWidget *screen);

// A disabled box whose text reads worse than the same box's enabled: its
// text's contrast with its background, as drawn, well below the enabled
// box's (or below an easy read, where the enabled box reads better than
// that), the disabled box's greyer background allowed for.
QStringList disabledTextFaults(QWidget *screen);

} // namespace gallery
