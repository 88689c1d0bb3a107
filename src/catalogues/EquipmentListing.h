#pragma once

#include <QList>
#include <QStringList>

namespace catalogues {

// The title of the equipment list printout, which the report banner puts
// after the product's name.
inline constexpr QStringView EquipmentListingTitle = u"MATERIEL    ";

// The rows of the listing grid GridInter, from the saved files only: the
// heading row "Type", "Nom", "Marque", then one row per name-list entry with a
// number above 0, the eight types in the order of the type bar and each
// type's entries in list order, with the card's name and second text trimmed.
// Without any entry the heading row is followed by one empty row.
QList<QStringList> equipmentListingRows();

} // namespace catalogues
