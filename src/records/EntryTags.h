#pragma once

#include <QStringView>

// The tags a record screen leaves in PickListName when it opens a catalogue,
// read back as it is activated again.
namespace records::parts {

// The tag of the screens that reset a record entry at their return.
inline constexpr QStringView CatalogueTag = u"Liste";
// The tag the seed catalogue leaves when a record screen opened it.
inline constexpr QStringView SeedCatalogueTag = u"ProposSem";
// True, once, when the tag of the screens that reset a record entry at
// their return ("Liste") stands: it is cleared.
bool takeCatalogueTag();
// True, once, when `tag` stands in PickListName: it is cleared.
bool takeTag(QStringView tag);

} // namespace records::parts
