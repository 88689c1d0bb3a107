/*
 * Gives the import its count of old records and the sentence that tells the farmer why it was
 * refused.
 */
#include "exchange/ImportCounts.h"

#include "storage/CountFile.h"

namespace exchange {

int oldRecordCount(QStringView counter, QStringView recordFile, int slotLength)
{
    return storage::countedSlots(counter, recordFile, slotLength);
}

QString refusalText(const ImportRefusal &refusal)
{
    // Records are numbered from 1, which leaves 0 free for the file's count.
    if (refusal.record == 0)
        return QStringLiteral("Nombre trop grand (plus de %1) dans ").arg(LargestImportNumber) + refusal.file;
    return QStringLiteral("Nombre hors limites dans ") + refusal.file
           + QStringLiteral(", enregistrement %1").arg(refusal.record);
}

} // namespace exchange
