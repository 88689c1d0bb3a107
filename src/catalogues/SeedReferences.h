#pragma once

#include "catalogues/CatalogueReferences.h"

namespace catalogues {

inline constexpr QStringView SeedSupplierCategory = u"FournSem";

ComboItems seedBreeders();

// The picture file of a crop colour number: "07.jpg".
QString colourPictureName(QStringView colour);

} // namespace catalogues
