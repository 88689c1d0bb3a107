#include "reports/AmendmentMovements.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "records/FertilisationRecord.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <optional>

namespace reports {

namespace {

using L = records::SpreadingRegisterLine;

// The row of a line when it is an organic movement: of a campaign, dated,
// of a species other than "Engrais".
std::optional<QStringList> movementRow(int slot, const storage::Record &line)
{
    if (line.get(L::Campaign) <= 0)
        return std::nullopt;
    QString date = line.get(L::Date);
    QString species = line.trimmed(L::Species);
    if (basic::parseNumber(date) <= 0 || species == records::MineralFertiliserFamily)
        return std::nullopt;
    QStringList cells;
    cells.reserve(MovementColumns);
    cells << basic::bareNumberText(slot) << line.get(L::SourceFile)
          << basic::bareNumberText(line.get(L::SourceNo)) << std::move(date)
          << basic::bareNumberText(line.get(L::Campaign)) << line.trimmed(L::Act) << std::move(species)
          << line.trimmed(L::ProductName) << line.trimmed(L::Quantity) << line.trimmed(L::Balance);
    for (const storage::TextField field : L::Units)
        cells << line.trimmed(field);
    for (const storage::TextField field : L::Balances)
        cells << line.trimmed(field);
    return cells;
}

} // namespace

std::vector<QStringList> BuildAmendmentMovements()
{
    // The counter is not bound to 16 bits here; the reader stops at the file's end.
    const int count = storage::readCount(subpath::SpreadingRegisterCounter);
    std::vector<QStringList> rows;
    storage::RecordReader reader(subpath::SpreadingRegister, L::SlotLength);
    while (reader.slot() < count && reader.next())
        if (std::optional<QStringList> row = movementRow(reader.slot(), reader.record()))
            rows.push_back(std::move(*row));
    std::reverse(rows.begin(), rows.end());
    return rows;
}

} // namespace reports
