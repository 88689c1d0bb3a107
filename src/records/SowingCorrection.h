#pragma once

#include "records/InputCorrection.h"

namespace records {

// Where a recorded sowing lives, and how it is emptied.
const CorrectedFile &sowingCorrectedFile();

// The sowing of `journalNo` in the boxes, with its seed's stock; nothing when
// the hand-over names no such sowing.
std::optional<LoadedOperation> loadSowing(int journalNo);

// Leaving TextNb(index) on the sowing correction.
void sowingBoxLeft(InputForm &form, int index, const LoadedValues &values, TotalTime &last);

// Writes the seed's stock corrected by the change of quantity, the record and
// its entry from the boxes; the parcel, the crop group and the seed number
// keep their bytes. Nothing stays written on a failure.
CorrectionResult modifySowing(int journalNo, const InputForm &form, const LoadedValues &values);

// Empties the entry and the record, and gives the recorded quantity back to
// the seed's stock.
CorrectionOutcome deleteSowing(int journalNo, const LoadedValues &values);

} // namespace records
