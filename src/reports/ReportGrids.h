#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

namespace platform {
class GridModel;
}

namespace reports {

// Emptied, with its rows and columns, one fixed row, navy headers in white
// and every column 1000 twips wide.
void setUpReportGrid(platform::GridModel &grid, int rows, int cols, int fixedCols);

// The colour of the totals rows.
inline constexpr QColor TotalsColour{0, 0, 225};

// Every cell of the row in the colours (an invalid text colour keeps its own).
void colourRow(platform::GridModel &grid, int row, const QColor &back, const QColor &fore = {});

// yyyymmdd of a "dd/mm/yyyy" date, in date order as text.
QString dateKey(const QString &date);

// The value per hectare in the picture, "" for a zero area.
QString perHectare(double value, double area, QStringView picture = u"0.00");

QString hundredths(double value);

} // namespace reports

namespace reports {

// The whole part (the largest whole number not above) of a value, on its
// decimal form of 15 digits, so that 99.9 summed in binary stays 99 and 3
// stays 3.
QString wholePart(double value);

} // namespace reports
