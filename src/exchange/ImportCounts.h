#pragma once

#include <QStringView>

namespace exchange {

// Every number the import stores in a 16-bit field stays at or below this.
inline constexpr int LargestImportNumber = 32767;

// The number of old records to convert: the old counter, capped at the
// slots of its record file (a last partial slot counting as one), since
// records past the end would read as zero bytes.
int oldRecordCount(QStringView counter, QStringView recordFile, int slotLength);

} // namespace exchange
