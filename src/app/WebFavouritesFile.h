#pragma once

#include "storage/TextValueFile.h"

#include <QString>
#include <QStringList>

namespace app {

// The web favourites file Propos/K7Web.fic: one address per line, between
// double quotes, in the order of the address box's list.
struct WebFavouritesFile {
    // Empty when the file is missing or unreadable.
    static QStringList read();
    // Replaces the file with the whole list, each address without the
    // characters a quoted value cannot hold.
    static bool write(const QStringList &addresses);
    static QList<storage::TextValueLine> lines(const QStringList &addresses);
};

// The address the browser opens: "http://" is put in front only of an
// address with no scheme at all, so "https://..." and "HTTP://..." are left
// as they are; an empty address becomes "http://".
QString completeAddress(const QString &address);

} // namespace app
