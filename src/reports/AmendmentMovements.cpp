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
#include <cstring>
#include <functional>

namespace reports {

namespace {

using L = records::SpreadingRegisterLine;

// A column of the report: its header and width, and the field of a register
// line it shows (the slot number has none).
struct Column {
    QStringView header;
    int width;
    enum class Shows { Slot, Text, Trimmed, Number } shows;
    storage::TextField field{0, 0}; // a number's is its two bytes
};
using Shows = Column::Shows;

constexpr storage::TextField numberField(storage::Int16Field number)
{
    return {number.offset, 2};
}

// "Date" and "Campagne" are 1100 and 1000 twips wide, not 1000 and 500, so
// that they show whole in the screen's font.
constexpr std::array<Column, MovementColumns> Columns{{
    {u"N°", 0, Shows::Slot},
    {u"Fichier", 0, Shows::Text, L::SourceFile},
    {u"NoFichier", 0, Shows::Number, numberField(L::SourceNo)},
    {u"Date", 1100, Shows::Text, L::Date},
    {u"Campagne", 1000, Shows::Number, numberField(L::Campaign)},
    {u"Acte", 1000, Shows::Trimmed, L::Act},
    {u"Espèce", 2000, Shows::Trimmed, L::Species},
    {u"Produit", 2000, Shows::Trimmed, L::ProductName},
    {u"Qte", 1000, Shows::Trimmed, L::Quantity},
    {u"Solde", 1000, Shows::Trimmed, L::Balance},
    {u"N", 1000, Shows::Trimmed, L::Units[0]},
    {u"P", 1000, Shows::Trimmed, L::Units[1]},
    {u"K", 1000, Shows::Trimmed, L::Units[2]},
    {u"Solde N", 1000, Shows::Trimmed, L::Balances[0]},
    {u"Solde P", 1000, Shows::Trimmed, L::Balances[1]},
    {u"Solde K", 1000, Shows::Trimmed, L::Balances[2]},
}};

QString cellText(const Column &column, int slot, const storage::Record &line)
{
    switch (column.shows) {
    case Shows::Slot:
        return basic::bareNumberText(slot);
    case Shows::Text:
        return line.get(column.field);
    case Shows::Trimmed:
        return line.trimmed(column.field);
    case Shows::Number:
        break;
    }
    return basic::bareNumberText(line.get(storage::Int16Field{column.field.offset}));
}

bool sameField(const Column &column, const QByteArray &line, const QByteArray &other)
{
    return column.shows != Shows::Slot && !other.isEmpty()
           && std::memcmp(line.constData() + column.field.offset, other.constData() + column.field.offset,
                          std::size_t(column.field.width))
                  == 0;
}

// An organic movement: a line of a campaign, dated, of a species other than
// "Engrais".
bool isMovement(const storage::Record &line)
{
    return line.get(L::Campaign) > 0 && basic::parseNumber(line.get(L::Date)) > 0
           && line.trimmed(L::Species) != records::MineralFertiliserFamily;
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
// its fields from one line to the next: a cell whose field holds the same
// bytes as in the line below shares that cell's text rather than reading its
// own.
void BuildAmendmentMovements(platform::GridModel &grid)
{
    int movements = 0;
    forEachMovement([&](int, const storage::Record &) { ++movements; });
    setUpReportGrid(grid, movements + 1, MovementColumns, 0);
    grid.setBackColorFixed(QColor(0, 128, 0));
    for (int col = 0; col < MovementColumns; ++col) {
        grid.setTextMatrix(0, col, Columns[col].header.toString());
        grid.setColWidth(col, Columns[col].width);
    }
    int row = movements;
    std::array<QString, MovementColumns> below;
    QByteArray lineBelow;
    forEachMovement([&](int slot, const storage::Record &line) {
        for (int col = 0; col < MovementColumns; ++col) {
            if (!sameField(Columns[col], line.bytes(), lineBelow))
                below[col] = cellText(Columns[col], slot, line);
            grid.setTextMatrix(row, col, below[col]);
        }
        lineBelow = line.bytes();
        --row;
    });
}

} // namespace reports
