#pragma once

#include "catalogues/EquipmentPairing.h"
#include "records/ImplementList.h"
#include "storage/Record.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace records {

// GridInter's eleven columns on the sowing screen: seed number, family, crop,
// variety, GNIS, unit price, stock, quantity per hectare, prescriber,
// equipment, observation.
inline constexpr int SeedColumnCount = 11;
inline constexpr int SeedNoColumn = 0;
inline constexpr int SeedStockColumn = 6;
inline constexpr int SeedEquipmentColumn = 9;

// The live seeds of the catalogue whose crop begins with `firstCrop` (every
// live seed when it is empty or for a catch crop), in the sorted order of
// "family crop", each on its row and one more row, holding only the
// equipment column, per further equipment field that is not all NUL bytes.
std::vector<ImplementRow> seedRows(const QString &firstCrop, bool catchCrop);

// The family of the sowing screen and of the implements its pairings tie.
inline constexpr QStringView SowingFamily = catalogues::SowingPairingTypes[0];

// The drill's pairing that the seed card's `equipment` names
// (catalogues::findPairing).
std::optional<storage::Record> sowingPairing(const QString &equipment);

// The seed card of a slot when the slot lies in the catalogue and is not
// marked deleted.
std::optional<storage::Record> liveSeed(int seedNo);

} // namespace records
