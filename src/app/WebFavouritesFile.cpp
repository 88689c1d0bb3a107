/*
 * Reads and writes the list of web favourites as a file of quoted values, and completes an address
 * for the browser. Writing replaces the whole list, so a caller changing one address passes all of
 * them.
 */
#include "app/WebFavouritesFile.h"

#include "storage/StoredText.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"

#include <QRegularExpression>

namespace app {

QStringList WebFavouritesFile::read()
{
    QStringList addresses;
    storage::TextValueReader reader(storage::subpath::WebFavouritesFile);
    QString address;
    // Stops at the first value that cannot be read; the addresses before it are kept and returned.
    while (!reader.atEnd() && reader.read(address))
        addresses.append(address);
    return addresses;
}

bool WebFavouritesFile::write(const QStringList &addresses)
{
    return storage::writeTextValueFile(storage::subpath::WebFavouritesFile, lines(addresses));
}

QList<storage::TextValueLine> WebFavouritesFile::lines(const QStringList &addresses)
{
    QList<storage::TextValueLine> lines;
    // An address read from a file another program wrote is written clean.
    for (const QString &address : addresses)
        lines.append(storage::TextValueLine{storage::storableText(address, storage::TextStore::QuotedValue)});
    return lines;
}

QString completeAddress(const QString &address)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return scheme.match(address).hasMatch() ? address : QStringLiteral("http://") + address;
}

} // namespace app
