#pragma once

#include "register/ParcelCard.h"
#include "register/RegisterMessages.h"

#include <optional>

namespace parcels {

// The one value of Registre/K7Courant.txt: register number, islet and parcel
// numbers "000", the name padded to 40 characters, the gross area "000.00",
// the crop colour "00" and the crop code as shown, joined by "/".
QString drawingHandOffValue(const ParcelCard &card, qint16 cardSlotNo);

// Hands the loaded parcel to the drawing program: writes the hand-off file
// and the parcel's colour file, an empty crop code box taking "XX". Returns
// the refusal or failure to show; no value when the program can be started.
std::optional<RegisterMessage> handOffParcel(ParcelCard &card, bool editingExistingParcel,
                                             qint16 cardSlotNo);

} // namespace parcels
