#pragma once

#include "register/ParcelCard.h"
#include "register/RegisterGrids.h"
#include "register/RegisterMessages.h"

#include <optional>
#include <vector>

namespace parcels {

// The islet combo left: the card takes its islet. Refused (MissingIsletNumber)
// when the combo reads 0. Otherwise the combo is written "000"; a new card
// also takes the next parcel number of the islet, the commune and INSEE code
// of its parcels and its available area in every area box. `openFrame` tells
// when the islet frame opens for an islet without parcel on a card without
// number.
struct IsletChoice {
    std::optional<RegisterMessage> refusal;
    bool openFrame = false;
};
IsletChoice chooseCardIslet(ParcelCard &card, bool editingExistingParcel,
                            const std::vector<ParcelRow> &parcels,
                            const std::vector<IsletRow> &islets);

// A new parcel's number in its islet: the highest of the islet in the parcel
// grid plus 1.
qint16 nextParcelNo(const std::vector<ParcelRow> &parcels, double isletNo);

// The islet frame's boxes and the row it serves (-1 for a new islet typed in
// the combo, else an index into the islet rows).
struct IsletFrame {
    QString reference;  // TextNbIlot(0)
    QString ineligible; // TextNbIlot(1)
    int editedRow = -1;
};

// Confirming the frame. Refused (MissingIsletSurface) when the reference reads
// 0. An edited row takes the areas; a new islet already listed updates its row
// and the frame stays open (`closeFrame` false); otherwise a row is added (or
// the empty first row taken) and every area box of the card takes the
// reference. Nothing is written to a file.
struct IsletConfirmation {
    std::optional<RegisterMessage> refusal;
    bool closeFrame = false;
};
IsletConfirmation confirmIsletFrame(IsletFrame &frame, std::vector<IsletRow> &islets,
                                    ParcelCard &card, const std::vector<ParcelRow> &parcels);

// What a deletion key on an islet row leads to.
enum class IsletDeletion {
    Nothing,    // no slot yet (the empty row or an islet not saved)
    HasParcels, // IsletHasParcels is shown
    Ask,        // IsletDeletionQuestion, then eraseIslet on Yes
};
IsletDeletion checkIsletDeletion(const IsletRow &row, const std::vector<ParcelRow> &parcels);

// Empties the islet's slot; the islet counter stays. False when the write failed.
bool eraseIslet(const IsletRow &row);

} // namespace parcels
