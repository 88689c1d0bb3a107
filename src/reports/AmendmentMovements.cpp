#include "reports/AmendmentMovements.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "records/FertilisationRecord.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <algorithm>

namespace reports {

namespace {

using L = records::SpreadingRegisterLine;

bool isOrganicMovement(const storage::Record &line)
{
    return line.get(L::Campaign) > 0 && basic::parseNumber(line.get(L::Date)) > 0
           && line.trimmed(L::Species) != records::MineralFertiliserFamily;
}

QStringList movementRow(int slot, const storage::Record &line)
{
    QStringList cells{basic::bareNumberText(slot),
                      line.get(L::SourceFile),
                      basic::bareNumberText(line.get(L::SourceNo)),
                      line.get(L::Date),
                      basic::bareNumberText(line.get(L::Campaign)),
                      line.trimmed(L::Act),
                      line.trimmed(L::Species),
                      line.trimmed(L::ProductName),
                      line.trimmed(L::Quantity),
                      line.trimmed(L::Balance)};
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
        if (isOrganicMovement(reader.record()))
            rows.push_back(movementRow(reader.slot(), reader.record()));
    std::reverse(rows.begin(), rows.end());
    return rows;
}

} // namespace reports
