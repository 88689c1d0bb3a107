#pragma once

#include "organic/OrganicSaves.h"
#include "storage/Record.h"

#include <QString>

#include <array>
#include <vector>

namespace organic {

// A livestock line as the dialog composed it, every figure as its box shows it.
struct LivestockLine {
    int species = 0;       // position among the manure species groups
    int productRecord = 0; // the product's slot in the species' catalogue
    QString product;
    QString animals, ugb, pasturePercent, unitCost;
    std::array<QString, 3> perUnit;    // N, P2O5, K2O per unit of matter
    std::array<QString, 3> spreadable; // N, P2O5, K2O to spread
    QString nUncontrolled;
    QString quantityPerAnimal; // with its unit marker, "10t"
    QString quantity;          // matter to spread
    QString date;
    std::array<QString, 3> storagePlace; // type, name, location
    std::array<QString, 2> observations;
};

storage::Record livestockRecord(qint16 campaign, int slot, const LivestockLine &line);

// Writes the line in the slot after the counter's, the counter, the product's
// raised stock and forecast, and a register line. `slot` gets the line's slot.
SaveOutcome saveLivestockLine(qint16 campaign, const LivestockLine &line, int &slot);

// Empties the slot, takes its quantity off the stock and the forecast and
// appends the reversing register line; only while the slot still holds the
// campaign's line of that species and product.
SaveOutcome deleteLivestockLine(qint16 campaign, int slot, const QString &species,
                                const QString &product);

// The campaign's lines, in slot order, with their slots.
std::vector<std::pair<int, storage::Record>> campaignLivestock(qint16 campaign);

} // namespace organic
