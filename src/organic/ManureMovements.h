#pragma once

#include "organic/OrganicSaves.h"
#include "storage/Record.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace organic {

// Enreg/K7CourOrgInOut.fic: the slots used, the last movement number given
// (entries and outputs share it) and a value kept as read.
struct MovementCounter {
    qint32 slotCount = 0;
    qint32 lastNumber = 0;
    qint32 reserved = 0;
};
MovementCounter readMovementCounter();

// An entry ('E') or an output ('S') as its screen composed it.
struct MovementInput {
    QChar kind = u'E';
    int shownNumber = 0; // the number the screen proposed at its opening
    QString date;
    int species = 0;
    int productRecord = 0;
    QString product;
    QString quantity; // fitted, without its unit letter
    QString unitCost, totalCost;
    std::array<QString, 3> perUnit;
    std::array<QString, 3> totals;
    std::array<QString, 3> storagePlace; // type, name, number
    QString productNote;
    QString party, address, postcode, city;
    QString note;
    std::vector<QStringList> spreadingLines; // an output's, twelve texts each
};

struct SavedMovement {
    int slot = 0;
    int number = 0;
};

// Writes the movement in the slot after the counter's as it stands now, the
// counter, an output's spreading list, the product's stock and price (an
// empty cost keeps the price), the forecast and a register line. A number
// another screen took meanwhile gives way to the next one.
SaveOutcome saveMovement(qint16 campaign, const MovementInput &input, SavedMovement &saved);

storage::Record movementRecord(qint16 campaign, const SavedMovement &saved,
                               const MovementInput &input);

// Empties the slot and takes back the stock and forecast change of its
// entry or output, with a reversing register line; only while the slot
// still holds the campaign's movement of that species and product.
SaveOutcome deleteMovement(qint16 campaign, int slot, const QString &species,
                           const QString &product);

// The campaign's movements in slot order, with their slots.
std::vector<std::pair<int, storage::Record>> campaignMovements(qint16 campaign);

// The file of an output's spreading lines: its stored code, then "ortieOrg".
QString spreadingListPath(const QString &storedCode);
std::vector<QStringList> readSpreadingList(const QString &storedCode);

} // namespace organic
