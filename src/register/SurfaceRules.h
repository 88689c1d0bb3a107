#pragma once

#include "register/ParcelCard.h"
#include "register/RegisterGrids.h"
#include "register/RegisterMessages.h"

#include <optional>
#include <vector>

namespace parcels {

using AreaBoxes = std::array<QString, ParcelCard::AreaCount>;

// Leaving the area box k: the box is written with two decimals, the boxes
// that depend on it are recomputed and capped, then the rules are checked.
// The first broken rule ends the handling and its warning is returned; the
// boxes keep what they hold then, and nothing is refused.
std::optional<RegisterMessage> leaveAreaBox(AreaBoxes &boxes, int k, const QString &islet,
                                            bool editingExistingParcel,
                                            const std::vector<IsletRow> &islets);

} // namespace parcels
