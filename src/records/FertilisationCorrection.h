#pragma once

#include "records/InputCorrection.h"

namespace records {

// Where a recorded application lives, and how it is deleted: its date, crop
// and family blank, every other byte of the slot kept.
const CorrectedFile &fertilisationCorrectedFile();

// The register label of a family word: "Engrais" or the manure species
// caption; empty for any other word.
QString fertilisationFamilyLabel(QStringView familyWord);

// The application of `journalNo` in the boxes, with its product's stock and
// each element's units per unit of product; nothing when the hand-over names
// no such application.
std::optional<LoadedOperation> loadFertilisation(int journalNo);

// Leaving TextNb(index): the quantity rules, then a dose or total above 0
// gives each element's units per hectare, rounded down.
void fertilisationBoxLeft(InputForm &form, int index, const LoadedValues &values, TotalTime &last);

// Rewrites the entry and the record from the boxes and moves by the
// correction (corrected less recorded): the product's stock, a manure's
// spread totals, the parcel's crop-plan units; one register line of the
// difference is appended. Nothing stays written on a failure.
CorrectionResult modifyFertilisation(int journalNo, const InputForm &form, const LoadedValues &values);

// Empties the entry, blanks the record's date, crop and family, and takes the
// recorded application back: stock, spread totals, crop-plan units and a
// reversing register line.
CorrectionOutcome deleteFertilisation(int journalNo, const LoadedValues &values);

} // namespace records
