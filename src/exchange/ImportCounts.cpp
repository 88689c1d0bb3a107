#include "exchange/ImportCounts.h"

#include "storage/CountFile.h"

namespace exchange {

int oldRecordCount(QStringView counter, QStringView recordFile, int slotLength)
{
    return storage::countedSlots(counter, recordFile, slotLength);
}

} // namespace exchange
