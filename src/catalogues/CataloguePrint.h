#pragma once

#include "catalogues/GridColumns.h"

#include <QList>
#include <QStringList>
#include <QStringView>

#include <span>

class QWidget;

namespace catalogues {

// Prints a product catalogue as a report grid headed by the banner `title`:
// the columns' headings, then one row of cells per product. A catalogue
// without products prints nothing and shows no dialog.
void printCatalogue(QWidget *screen, std::span<const GridColumn> columns,
                    const QList<QStringList> &rows, QStringView title);

} // namespace catalogues
