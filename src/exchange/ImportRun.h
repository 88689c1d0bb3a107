#pragma once

#include "exchange/CatalogueImport.h"
#include "exchange/CropStateImport.h"
#include "exchange/OperationImport.h"
#include "exchange/RegisterImport.h"

namespace exchange {

// Whether an import may start on the program folder as it stands.
enum class ImportStart {
    Ready,
    NoOldFiles,     // none of Parcelles, Apports, Fichiers
    RecordsExist,   // live journal entries or operation records would point at imported ones
};
ImportStart importStart();

struct ImportOutcome {
    RegisterImport imported;
    CatalogueImports catalogues;
    CropStateImport cropStates;
    OperationImports operations;
    ImportRefusal refused; // nothing written
    bool written = false;
};

// Reads every old file the import converts and checks every count and
// number; writes nothing.
ImportOutcome readImport();

// The import read, then, unless refused, its new files written; a failing
// write puts back every file written. Once written, CurrentFamily holds the
// last manure species imported.
ImportOutcome runImport();

// The closing report of what was passed over: "Non récupérés :" and a line
// per step with skipped records; empty when nothing was.
QString notImportedText(const ImportOutcome &outcome);

} // namespace exchange
