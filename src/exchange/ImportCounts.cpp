#include "exchange/ImportCounts.h"

#include "storage/CountFile.h"
#include "storage/RecordFile.h"

#include <algorithm>

namespace exchange {

int oldRecordCount(QStringView counter, QStringView recordFile, int slotLength)
{
    return std::clamp(storage::readCount(counter), 0, storage::RecordFile(recordFile, slotLength).slotCount());
}

} // namespace exchange
