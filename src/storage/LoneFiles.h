#pragma once

#include "storage/SubPaths.h"

#include <QStringView>

#include <array>

namespace storage {

// The only data files written outside a save, each replaced alone, whole
// and atomically (a temporary file flushed, then renamed over it): settings
// nothing else points at or counts, so that each is always either as before
// or as after.
inline constexpr std::array<QStringView, 5> LoneFiles{
    subpath::ParametersFile,       // the campaign and the column mode, written as the program ends
    subpath::ColumnVisibilityFile, // the columns the person chose to see
    subpath::WebFavouritesFile,    // the web page's favourites
    subpath::SelectionFile,        // the parcels retained in the panel, one key a line
    subpath::MapMode,              // whether the panel lists the map's parcels
};

// Besides them, one change of the data is made outside a save: the first
// start's catalogue folder, made whole in a hidden folder that is then
// renamed into place (createWholeFolder), so that a start stopped on the way
// leaves either all of its files or none.

} // namespace storage
