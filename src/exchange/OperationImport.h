#pragma once

#include "exchange/CropStateImport.h"
#include "records/LinkedSave.h"
#include "records/OperationGroups.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

namespace exchange {

// A kind of old operation and how each becomes a record and its journal
// entry.
struct OperationDescription {
    QString oldCounter;
    QString oldRecords;
    int oldSlotLength;
    storage::TextField date;        // "**********" marks a deleted operation
    storage::TextField cropStateNo; // the old crop state it belongs to
    storage::TextField parcelName;
    records::OperationFile file;
    int recordLength;
    records::OperationHead head;
    QStringView kind;    // the journal's kind word
    QStringView caption; // of the step, in the closing report
    // Fills the fields of its own kind in a record and an entry that hold
    // blanks past their heads; false when a number does not fit its field.
    std::function<bool(const struct OldOperation &old, storage::Record &record, storage::Record &entry)> convert;
};

// What the old operations find through the steps before them and the old
// journal.
struct ImportLinks {
    QHash<int, int> newSeedNumbers; // old seed record number to new
    // Old fertilisation record number to its manure species group (an index
    // of ManureSpeciesGroups); nullopt or missing: a mineral fertiliser.
    QHash<int, std::optional<std::size_t>> fertilisationSpecies;
};

// An old operation and what it finds.
struct OldOperation {
    const storage::Record &record;
    int oldNo;
    const ImportedCropState &state;
    const ImportLinks &links;
};

// The manure species group of each old fertilisation, from the first entry
// of the old journal that names its record number with the start of a
// group's caption or of the mineral family word.
QHash<int, std::optional<std::size_t>> oldFertilisationSpecies();

// The interventions, sowings ... in the order they are numbered.
const std::vector<OperationDescription> &operationDescriptions();

struct OperationImport {
    const OperationDescription *description = nullptr;
    std::vector<records::LinkedPair> pairs; // links unset
    int skipped = 0;                        // of no imported crop state
};

struct OperationImports {
    std::vector<OperationImport> steps;
    ImportRefusal refused;
};

// Reads every old operation of the descriptions; writes nothing.
OperationImports readOldOperations(const std::vector<OperationDescription> &descriptions,
                                   const CropStateImport &cropStates, const ImportLinks &links);

// Writes each operation file anew and continues the journal; false at the
// first failing write.
bool writeOperations(const OperationImports &imports);

} // namespace exchange
