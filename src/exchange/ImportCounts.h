#pragma once

#include <QString>
#include <QStringView>

namespace exchange {

// Every number the import stores in a 16-bit field stays at or below this.
inline constexpr int LargestImportNumber = 32767;

// The number of old records to convert: the old counter, capped at the
// slots of its record file (a last partial slot counting as one), since
// records past the end would read as zero bytes.
int oldRecordCount(QStringView counter, QStringView recordFile, int slotLength);

// An old file whose count does not fit, or one of whose records holds a
// number past its field's range: the import writes nothing.
struct ImportRefusal {
    QString file;
    int record = 0; // the record at fault; 0: the file's count
    explicit operator bool() const { return !file.isEmpty(); }
};

// What the farmer reads of it: "Nombre trop grand (plus de 32767) dans
// Fichiers/Etat.fic", "Nombre hors limites dans Parcelles/Parcelles.fic,
// enregistrement 3".
QString refusalText(const ImportRefusal &refusal);

} // namespace exchange
