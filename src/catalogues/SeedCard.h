#pragma once

#include "catalogues/CardStock.h"
#include "storage/Record.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace catalogues {

inline constexpr QStringView EmptyPurchaseDate = u"__/__/____";

// The boxes of a seed card, by the names of the screen's controls.
struct SeedCard {
    std::array<QString, 8> TextSem;   // family, crop, variety, notes 1 to 4, invoice
    std::array<QString, 7> ComboSem;  // breeder, selection, unit, supplier, prescriber, storage place, equipment
    std::array<QString, 2> TextStockage; // storage type and location
    std::array<QString, 48> TextSemNb;   // numbers; 14 to 47 are the needs frame's
    std::array<QString, 3> TextObs;      // identity, purchase and needs observations
    QString MaskEdBoxDate = EmptyPurchaseDate.toString();
    QString TextMAJ;  // update date, shown only
    QString CodeCult; // hidden: crop code
    QString CoulCult; // hidden: crop colour number

    // The catalogue's key of the card: family and crop trimmed, joined by a blank.
    QString key() const;
    // Empties every box but the purchase date, the update date and the
    // hidden crop boxes.
    void emptyBoxes();
};

// Indices of TextSemNb the purchase and stock use.
enum SeedNumberBox {
    UnitPriceBox = 8,
    UnitContentBox = 10,
    PackageCountBox = 11,
    TotalQuantityBox = 12,
    StockBox = 13,
    FirstNeedsBox = 14,
    LastNeedsBox = 47,
};

// The card's arrays of boxes.
enum class SeedBox { TextSem, ComboSem, TextStockage, TextSemNb, TextObs };
// The field a box is stored in; nothing for a box the card does not store.
std::optional<storage::TextField> seedField(SeedBox box, int index);
// A need as the card stores it: the box's value formatted "0.00" (its
// six-character field lets decimals fall off).
QString needsText(QStringView box);

// The first number of the card, or the stock to store, that would not go
// whole into its field: the save refuses it rather than store a different
// value. The needs and exports are stored in their own form and are not
// examined.
std::optional<QString> unfitSeedValue(const SeedCard &card, const QString &stock);

// The card of a stored seed: every field with a box, trimmed; the hidden
// crop code and colour as stored.
SeedCard seedCardFromRecord(const storage::Record &record);

// The record a save writes: every box as typed, cut to its field, the needs
// and exports in "0.00" cut to six characters, the further equipment as zero
// bytes, the spare texts blank, "S" as kind letter; the stock as `stock`
// moves it.
storage::Record seedRecordFromCard(const SeedCard &card, QStringView workingDate,
                                   const StockMove &stock);

// The deleted state of a slot: Family "@@@@" and blanks, every other byte zero.
storage::Record deletedSeedRecord();

// The total quantity box after a change of the unit content (box 10) or of
// the package count (box 11): nothing when it keeps its text.
std::optional<QString> totalQuantityAfterChange(int index, QStringView content, QStringView count);

// The needs frame's OK: the buried exports of N, P2O5 and K2O all reading 0
// take the texts of the N, P2O5 and K2O needs.
void fillBuriedExports(std::array<QString, 48> &numbers);

} // namespace catalogues
