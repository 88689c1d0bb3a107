#pragma once

#include "exchange/ImportCounts.h"
#include "storage/Record.h"

#include <QString>

#include <vector>

namespace exchange {

// An imported parcel: the text that identifies it in the old files and its
// new record number, by which the crop states find it.
struct ImportedParcel {
    QString identity;
    int recordNo = 0;
};

// An islet built from the old parcels, in the order the old file first names it.
struct ImportedIslet {
    int isletNo = 0;
    double grossArea = 0;
    double cultivableArea = 0;
    QString communeName; // of its last parcel
    QString communeCode;
    int parcels = 0;
};

// The new register built from the old one, before anything is written.
struct RegisterImport {
    std::vector<storage::Record> parcels;  // ParcelRecord, slots from 1
    std::vector<storage::Record> analyses; // SoilAnalysisRecord, same slots
    std::vector<ImportedIslet> islets;
    std::vector<ImportedParcel> links;
    ImportRefusal refused;
};

// The text identifying an old parcel: seven of its fields, trimmed, joined by "_".
QString oldParcelIdentity(const storage::Record &oldParcel);

// Reads the old register (Parcelles) and the commune file; writes nothing.
RegisterImport readOldRegister();

// Writes the register files anew and their counters; false at the first
// failing write.
bool writeRegister(const RegisterImport &imported);

} // namespace exchange
