#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace catalogues {
struct EquipmentType;
}

namespace records {

// GridInter's eight columns: implement number, name, partner, hours and
// minutes per hectare (irrigation: quantity per hectare), unit cost, cost
// per hectare, observation.
inline constexpr int ImplementColumnCount = 8;

// A row of a pick grid (implements, seeds, products): its cells, tinted
// pale yellow on the last row of an item when that row is even.
struct ImplementRow {
    QStringList cells;
    bool tinted = false;

    bool operator==(const ImplementRow &) const = default;
};

// The implements of one family in the order of its name list (a number 0
// ends it), each on the row of its first pairing and one more row per
// further pairing. Empty when the family's list is.
std::vector<ImplementRow> implementRows(const catalogues::EquipmentType &family);

} // namespace records
