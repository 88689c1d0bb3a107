#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace reports {

// The spreading register of a campaign: every fertiliser and manure
// application on the retained parcels, in date order, and its totals per
// product, mineral and organic apart, then overall.
inline constexpr int RegisterColumns = 22;
inline constexpr int RecapColumns = 24;
inline constexpr int MineralRecap = 0;
inline constexpr int OrganicRecap = 1;

struct SpreadingRegister {
    // GridJournal rows 1 on: the 22 cells of each listed application.
    std::vector<QStringList> rows;
    // GridToTProduits(0) and (1) rows 1 on: one row per product in the order
    // of its first application (one empty row when none), then "TOTAUX".
    std::array<std::vector<QStringList>, 2> recaps;
    // The single row of GridToTProduits(2), "TOTAL Général".
    QStringList grandTotal;
};

// The register from Enreg/K7Engrais.fic for the campaign and the parcels whose
// keys begin the selection entries; each application once, however many
// entries name its parcel. A missing file lists nothing.
SpreadingRegister BuildSpreadingRegister(qint16 campaign, const QStringList &selectionEntries);

} // namespace reports
