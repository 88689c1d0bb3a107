#pragma once

#include "records/InputCorrection.h"

namespace records {

// Where a recorded treatment lives, and how it is emptied.
const CorrectedFile &treatmentCorrectedFile();

// The treatment of `journalNo` in the boxes, with its product's stock,
// targets and risk phrases, and its stored tank-mix number; nothing when
// the hand-over names no such treatment.
std::optional<LoadedOperation> loadTreatment(int journalNo);

// Leaving TextNb(index): a quantity and the stock in three decimals.
void treatmentBoxLeft(InputForm &form, int index, const LoadedValues &values, TotalTime &last);

// Writes the product's stock corrected by the change of quantity, the record
// and its entry from the boxes; the parcel and the crop group keep their
// bytes, a whole number too big for its field keeps the stored one. Nothing
// stays written on a failure.
CorrectionResult modifyTreatment(int journalNo, const InputForm &form, const LoadedValues &values);

// Empties the entry and the record, and gives the recorded quantity back to
// the product's stock.
CorrectionOutcome deleteTreatment(int journalNo, const LoadedValues &values);

} // namespace records
