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

// The one writer of the data outside a save besides the lone files: the
// first start's factory catalogues, written into a program folder that has
// none (a scope alive around them).
class FirstStartScope {
public:
    FirstStartScope();
    ~FirstStartScope();
    FirstStartScope(const FirstStartScope &) = delete;
    FirstStartScope &operator=(const FirstStartScope &) = delete;
};

} // namespace storage
