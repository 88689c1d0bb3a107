#pragma once

#include "catalogues/GridColumns.h"

#include <QList>
#include <QStringList>
#include <QStringView>

#include <span>

class QWidget;

namespace catalogues {

// What the printout of a catalogue without products does: nothing at all
// (no dialog), or the headings over one empty row.
enum class EmptyPrintout { Nothing, Headings };

// Prints a product catalogue as a report grid headed by the banner `title`:
// the columns' headings, then one row of cells per product.
void printCatalogue(QWidget *screen, std::span<const GridColumn> columns,
                    const QList<QStringList> &rows, QStringView title, EmptyPrintout empty);

} // namespace catalogues
