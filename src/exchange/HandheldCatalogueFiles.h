#pragma once

#include "exchange/HandheldHistoryFiles.h"

#include <QString>

#include <vector>

namespace exchange {

// The Prop files of the catalogues, each written even when it lists nothing
// (an old file would offer products of another farm): the plant-protection
// products per family, the irrigation equipment, the other equipment with
// its work time per hectare, the seeds, then the mineral fertilisers followed
// by the manures of the seven species. Lines follow each catalogue's list
// order.
std::vector<HandheldFile> handheldCatalogueFiles();

// Copies every regular file of the program's images folder, not its
// subfolders, into the synchronised folder itself, replacing files of the
// same name; false at the first file that cannot be copied (a link in its
// place among them).
bool copyHandheldImages(const QString &syncFolder);

} // namespace exchange
