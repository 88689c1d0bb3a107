/*
 * Gives the report and journal grids their common look and number texts.
 */
#include "reports/ReportGrids.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "platform/GridModel.h"

#include <cmath>

namespace reports {

void setUpReportGrid(platform::GridModel &grid, int rows, int cols, int fixedCols)
{
    grid.Clear();
    grid.setCols(cols);
    grid.setRows(rows);
    grid.setFixedRows(1);
    grid.setFixedCols(fixedCols);
    grid.setBackColorFixed(QColor(0, 0, 128));
    grid.setForeColorFixed(Qt::white);
    for (int col = 0; col < cols; ++col)
        grid.setColWidth(col, 1000);
}

void colourRow(platform::GridModel &grid, int row, const QColor &back, const QColor &fore)
{
    for (int col = 0; col < grid.Cols(); ++col) {
        grid.setCellBackColor(row, col, back);
        if (fore.isValid())
            grid.setCellForeColor(row, col, fore);
    }
}

// Taken by position: "05/03/2021" gives "20210305", and an empty date gives an empty key, which
// sorts first.
QString dateKey(const QString &date) { return date.mid(6, 4) + date.mid(3, 2) + date.left(2); }

QString perHectare(double value, double area, QStringView picture)
{
    return area == 0 ? QString() : basic::formatNumber(value / area, picture);
}

QString hundredths(double value) { return basic::formatNumber(value, u"0.00"); }

} // namespace reports

namespace reports {

// The detour through text comes before the rounding down, so a sum such as 2.9999999999999996
// counts as 3 and not as 2; a negative value goes away from zero, -2.5 to -3.
QString wholePart(double value)
{
    return basic::bareNumberText(std::floor(basic::parseNumber(basic::numberText(value))));
}

} // namespace reports
