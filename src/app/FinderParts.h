#pragma once

#include <QChar>
#include <QStringList>

#include <span>
#include <vector>

namespace platform {
class GridModel;
}

namespace app {

// What the commune finder and the postcode finder share.

// The items of the department list: "01" to "98".
QStringList departmentItems();

// A key typed into a search box: a small letter a to z becomes its capital.
QChar searchBoxKey(QChar typed);

// The result grid GridCP: the columns' headers and widths in twips over the
// rows found, one empty row when there are none.
void showFinderRows(platform::GridModel &grid, const QStringList &headers,
                    std::span<const int> widths, const std::vector<QStringList> &rows);

} // namespace app
