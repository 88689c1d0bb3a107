#pragma once

#include "FixtureFarm.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace gallery {

// Readies a program that shows the screens: nothing waits for a person or
// starts another program, the small farm of those texts is written into
// `folder`, which becomes the program folder, and every screen is
// registered. False when the farm was not written whole.
bool openFarm(const QString &folder, FarmTexts texts = FarmTexts::Gallery);

// Opens a registered screen as the program would (its load runs), lets its
// layout settle, and returns it; null when it cannot be opened. A correction
// screen opens on the farm's operation of its kind, as the journal index
// opens it; the parcel register with its first parcel loaded, as a
// double-click on it loads it.
QWidget *openScreen(const QString &name);

// Everything the checks find wrong with a screen just opened in the
// platform's font: first what its window shows as it opens (the view
// checks, content scrolling across), then its data and its captions with
// each hidden frame shown in turn.
QStringList openingFaults(QWidget *screen);

// Renders every registered screen, opened on the farm of the current program
// folder, to "<screen name>.png" in `folder`, then each view a farmer
// brings it to (ReachedViews.h) to "<view name>.png", closing each screen
// afterwards, and adds to `faults` what keeps each, or the data it shows,
// from being read at a glance (openingFaults). Returns the names of the
// screens and views that could not be rendered.
QStringList renderEveryScreen(const QString &folder, QStringList *faults = nullptr);

} // namespace gallery
