#pragma once

#include "register/ParcelCard.h"
#include "register/RegisterGrids.h"
#include "register/RegisterMessages.h"
#include "storage/Record.h"

#include <optional>
#include <vector>

namespace parcels {

// The card of the parcel opened from the parcel grid, from the row's hidden
// register number. No value when the text names no slot (the header or the
// empty row): nothing is read.
std::optional<ParcelCard> loadParcelCard(const QString &registerNoText);

// What the register screen knows of the card it saves.
struct CardBinding {
    bool editingExistingParcel = false;
    qint16 cardSlotNo = 0;  // the loaded slot
    qint16 parcelCount = 0; // the parcel counter as the lists last read it
};

// The field of the parcel record that stores the area box `box` (areabox).
storage::TextField areaField(int box);

struct SaveOutcome {
    bool saved = false;
    // The refusal or the failed write, when not saved.
    std::optional<RegisterMessage> message;
    qint16 slot = 0; // the slot written
    QString value{}; // the value a refusal names
};

// Saves the card: a new parcel at counter + 1 (the counter written first, so
// that the slot stays used whatever follows), a loaded parcel in its own
// slot; then its soil analysis in the same slot, the islet file rewritten
// from the islet grid's data rows with its counter, and the parcel's colour
// file. An incomplete card, or a value that would not go whole into its
// field, is refused before anything is written; the first write that fails
// stops the save.
SaveOutcome saveParcel(const ParcelCard &card, const CardBinding &binding,
                       const std::vector<IsletRow> &isletRows, const QString &workingDate);

// The slots the islet rewrite gives the islet grid's rows: row r in slot r.
// An islet without commune or INSEE code takes the card's.
std::vector<storage::Record> isletRecords(const std::vector<IsletRow> &isletRows,
                                          const QString &cardCommune, const QString &cardInsee);

// Marks the parcel of the row's register number deleted ("@@@@", islet 0);
// the counters and every other file stay. Nothing is written when the text
// names no slot. False when the write failed.
bool deleteParcel(const QString &registerNoText);

} // namespace parcels
