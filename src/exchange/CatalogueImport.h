#pragma once

#include "exchange/ImportCounts.h"
#include "storage/Record.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace exchange {

// What differs from one old catalogue to the next: its files, old and new,
// and how an old record becomes a new one. A catalogue with a name list keeps
// its old record numbers, so that the copied list stays right; one with a
// counter instead (`newCounter`) drops the records marked deleted in
// `deletionField` and numbers the others anew from 1. A conversion gives no
// record for an old one holding a number past its new field's range.
struct CatalogueDescription {
    QString oldList;
    QString oldRecords;
    int oldSlotLength;
    QStringView newList;
    QStringView newRecords;
    int newSlotLength;
    QStringView letter; // the family letter the new records carry, when they carry one
    std::optional<storage::Record> (*convert)(const storage::Record &old, int recordNo,
                                              const CatalogueDescription &catalogue);
    QStringView newCounter = {};
    storage::TextField deletionField = {};
};

// One old catalogue read and converted, not yet written.
struct CatalogueImport {
    const CatalogueDescription *description = nullptr;
    QString listText;                     // the pairs as read, one line each
    int oldRecords = 0;                   // the old records the list names: 1 to this
    std::vector<storage::Record> records; // from slot 1
    QHash<int, int> newNumbers;           // renumbered: old record number to new
};

struct CatalogueImports {
    std::vector<CatalogueImport> catalogues;
    ImportRefusal refused;
};

// Reads the old catalogues: each name list pair by pair as written, the
// pairs whose number lies beyond the old record file dropped, and records 1
// to the highest number left converted. Writes nothing.
CatalogueImports readOldCatalogues(std::span<const CatalogueDescription> descriptions);

// Writes what each catalogue has: its record file rewritten when it has
// records, a copied name list as read, a counter when its list names old
// records. A renumbered catalogue whose list names none keeps its file and
// its counter; no record file is emptied. False at the first failing write.
bool writeCatalogues(const CatalogueImports &imports);

// The manure species by word, in the order of their import.
inline constexpr std::array<QStringView, 7> ManureImportOrder{u"Aut", u"AutAnim", u"Bov", u"Ov",
                                                              u"Equ", u"Por", u"Vol"};

// The old catalogues in the order of the import: the four plant-protection
// families, the mineral fertilisers, the seven manure species, the seeds
// (joined with their crop needs), the charge types, the harvest complements.
const std::vector<CatalogueDescription> &numberedCatalogues();

} // namespace exchange
