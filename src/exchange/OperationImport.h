#pragma once

#include "exchange/CropStateImport.h"
#include "records/LinkedSave.h"
#include "records/OperationGroups.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace exchange {

// A kind of old operation and how each becomes a record and its journal
// entry.
struct OperationDescription {
    QStringView oldCounter;
    QStringView oldRecords;
    int oldSlotLength;
    storage::TextField date;        // "**********" marks a deleted operation
    storage::TextField cropStateNo; // the old crop state it belongs to
    storage::TextField parcelName;
    records::OperationFile file;
    int recordLength;
    records::OperationHead head;
    QStringView kind; // the journal's kind word
    // Fills the fields of its own kind in a record and an entry that hold
    // blanks past their heads; false when a number does not fit its field.
    std::function<bool(const storage::Record &old, const struct OperationLinks &links, storage::Record &record,
                       storage::Record &entry)>
        convert;
};

// What an old operation finds through the steps before it.
struct OperationLinks {
    const ImportedCropState &state;
    const QHash<int, int> &newSeedNumbers; // old seed record number to new
};

// The interventions, sowings ... in the order they are numbered.
const std::vector<OperationDescription> &operationDescriptions();

struct OperationImport {
    const OperationDescription *description = nullptr;
    std::vector<records::LinkedPair> pairs; // links unset
    int skipped = 0;                        // of no imported crop state
};

struct OperationImports {
    std::vector<OperationImport> steps;
    QString refusedFile; // the old file whose count or numbers do not fit
};

// Reads every old operation of the descriptions; writes nothing.
OperationImports readOldOperations(const std::vector<OperationDescription> &descriptions,
                                   const CropStateImport &cropStates, const QHash<int, int> &newSeedNumbers);

// Writes each operation file anew and continues the journal; false at the
// first failing write.
bool writeOperations(const OperationImports &imports);

} // namespace exchange
