#pragma once

#include <QStringList>

namespace panel {

// The three files through which the parcel selection travels between
// screens: the current selection, the system-wide map mode and the map
// program's selection.

// The lines of Enreg/K7CourAssolListe.fic as they stand, empty lines too;
// no file is an empty selection.
QStringList readSelectionFile();
// Replaces the selection file with the entries whose leading number (the
// islet) is above 0, in their order.
bool writeSelectionFile(const QStringList &entries);

// Map mode when Enreg/K7PlanInOut.fic holds 1; anything else, or no file,
// is list mode.
bool readMapMode();
bool writeMapMode(bool mapMode);

// The entries of the map program's Enreg/K7CourAssolPlan.fic: its first
// line is a title; every later line that begins with a key ddd_ddd gives
// its first 10 characters, anything else is ignored. No file, no entry.
QStringList readMapSelection();

} // namespace panel
