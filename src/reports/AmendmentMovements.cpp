#include "reports/AmendmentMovements.h"

#include "basic/NumberText.h"
#include "platform/GridModel.h"
#include "records/FertilisationRecord.h"
#include "records/SpreadingRegisterLine.h"
#include "reports/ReportGrids.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QColor>

#include <array>
#include <functional>
#include <utility>

namespace reports {

namespace {

using L = records::SpreadingRegisterLine;
using Cells = std::array<QString, MovementColumns>;

// "Date" and "Campagne" are 1100 and 1000 twips wide, not 1000 and 500, so
// that they show whole in the screen's font.
const std::array<std::pair<QStringView, int>, MovementColumns> Columns{{
    {u"N°", 0},      {u"Fichier", 0}, {u"NoFichier", 0}, {u"Date", 1100}, {u"Campagne", 1000},
    {u"Acte", 1000}, {u"Espèce", 2000}, {u"Produit", 2000}, {u"Qte", 1000}, {u"Solde", 1000},
    {u"N", 1000},    {u"P", 1000},    {u"K", 1000},      {u"Solde N", 1000}, {u"Solde P", 1000},
    {u"Solde K", 1000}}};

// An organic movement: a line of a campaign, dated, of a species other than
// "Engrais".
bool isMovement(const storage::Record &line)
{
    return line.get(L::Campaign) > 0 && basic::parseNumber(line.get(L::Date)) > 0
           && line.trimmed(L::Species) != records::MineralFertiliserFamily;
}

Cells movementCells(int slot, const storage::Record &line)
{
    Cells cells;
    auto cell = cells.begin();
    for (QString text : {basic::bareNumberText(slot), line.get(L::SourceFile),
                         basic::bareNumberText(line.get(L::SourceNo)), line.get(L::Date),
                         basic::bareNumberText(line.get(L::Campaign)), line.trimmed(L::Act),
                         line.trimmed(L::Species), line.trimmed(L::ProductName), line.trimmed(L::Quantity),
                         line.trimmed(L::Balance)})
        *cell++ = std::move(text);
    for (const storage::TextField field : L::Units)
        *cell++ = line.trimmed(field);
    for (const storage::TextField field : L::Balances)
        *cell++ = line.trimmed(field);
    return cells;
}

// Calls `take` with the slot of every movement among slots 1 to the counter.
// The counter is not bound to 16 bits here; the reader stops at the file's end.
void forEachMovement(const std::function<void(int slot, const storage::Record &line)> &take)
{
    const int count = storage::readCount(subpath::SpreadingRegisterCounter);
    storage::RecordReader reader(subpath::SpreadingRegister, L::SlotLength);
    while (reader.slot() < count && reader.next())
        if (isMovement(reader.record()))
            take(reader.slot(), reader.record());
}

} // namespace

// Two passes over the register, the first counting, so that the rows go
// straight into the grid from the bottom up. A long register repeats most of
// its texts from one line to the next: a cell equal to the one below shares
// its text rather than holding a copy.
void BuildAmendmentMovements(platform::GridModel &grid)
{
    int movements = 0;
    forEachMovement([&](int, const storage::Record &) { ++movements; });
    setUpReportGrid(grid, movements + 1, MovementColumns, 0);
    grid.setBackColorFixed(QColor(0, 128, 0));
    for (int col = 0; col < MovementColumns; ++col) {
        grid.setTextMatrix(0, col, Columns[col].first.toString());
        grid.setColWidth(col, Columns[col].second);
    }
    int row = movements;
    Cells below;
    forEachMovement([&](int slot, const storage::Record &line) {
        const Cells cells = movementCells(slot, line);
        for (int col = 0; col < MovementColumns; ++col) {
            if (cells[col] != below[col])
                below[col] = cells[col];
            grid.setTextMatrix(row, col, below[col]);
        }
        --row;
    });
}

} // namespace reports
