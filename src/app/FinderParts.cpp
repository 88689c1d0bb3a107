/*
 * Builds department choices, capitalises search keys and fills a result grid.
 */
#include "app/FinderParts.h"

#include "basic/FormatPicture.h"
#include "platform/GridModel.h"

#include <algorithm>

namespace app {

QStringList departmentItems()
{
    QStringList items;
    for (int department = 1; department <= 98; ++department)
        items.append(basic::formatNumber(department, u"00"));
    return items;
}

// Accented letters and other characters pass unchanged: "e" gives "E", "é" stays "é".
QChar searchBoxKey(QChar typed)
{
    return typed >= u'a' && typed <= u'z' ? QChar(typed.unicode() - u'a' + u'A') : typed;
}

void showFinderRows(platform::GridModel &grid, const QStringList &headers,
                    std::span<const int> widths, const std::vector<QStringList> &rows)
{
    grid.Clear();
    grid.setCols(int(headers.size()));
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    // One header row plus at least one more: 5 results give 6 rows, none gives 2.
    grid.setRows(1 + std::max<int>(1, int(rows.size())));
    for (int col = 0; col < int(headers.size()); ++col) {
        // widths must hold an entry for each header; no check is made.
        grid.setColWidth(col, widths[std::size_t(col)]);
        grid.setTextMatrix(0, col, headers[col]);
    }
    // Result row 0 goes to grid row 1, below the headers.
    for (int row = 0; row < int(rows.size()); ++row)
        for (int col = 0; col < rows[std::size_t(row)].size(); ++col)
            grid.setTextMatrix(row + 1, col, rows[std::size_t(row)][col]);
}

} // namespace app
