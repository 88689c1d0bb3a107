#pragma once

#include "catalogues/EditorList.h"

#include <QColor>
#include <QList>
#include <QString>

#include <array>

namespace catalogues {

// The columns of the stock status grid.
enum StockColumn {
    StockRecordNoColumn = 0, // hidden: the product's slot in its record file
    StockFamilyColumn = 1,   // the section title on a title row
    StockProductColumn = 2,
    StockDetailColumn = 3,
    StockQuantityColumn = 4,
    StockUpdateColumn = 5,
    StockFileColumn = 8,   // hidden: the record file the row was read from
    StockScreenColumn = 9, // hidden: the catalogue screen of the row
    StockColumnCount = 10,
};

inline constexpr QStringView SeedStockTitle = u"SEMENCES ET PLANTS";
inline constexpr QStringView ManureStockTitle = u"AMENDEMENTS ORGANIQUES";
inline constexpr QStringView FertiliserStockTitle = u"ENGRAIS ET AMENDEMENTS MINERAUX";
inline constexpr QStringView PhytoStockTitle = u"PRODUITS PHYTOSANITAIRES";

inline constexpr QRgb StockTitleColour = qRgb(255, 220, 0);   // section title rows

struct StockRow {
    std::array<QString, StockColumnCount> cells;
    QColor background; // invalid on rows that keep the grid's own background
};

// The rows of the stock status grid under its header (rows[0] is grid row 1):
// the seeds, the organic manures species after species, the mineral
// fertilisers and the plant-protection products family after family, each
// section under its title and after one blank row, a section with no product
// left out. Products are in the order of `sortsBefore` (the sorted list's
// collation) within each catalogue list. Every row built is returned, so the
// grid shows every product. Nothing is written; a file that cannot be read
// leaves out the products it would have given, and so does a name-list entry
// whose slot lies beyond the end of its record file.
QList<StockRow> stockStatusRows(const SortsBefore &sortsBefore);

} // namespace catalogues
