#pragma once

#include "records/HarvestSave.h"
#include "records/InterventionCorrection.h"

namespace records {

// Where a recorded harvest line lives, and how it is emptied.
const CorrectedFile &harvestCorrectedFile();

// What the harvest modify stores, as the boxes hold it.
struct HarvestLine {
    QString campaign; // TextCampagne
    HarvestInput input;
    HarvestWork work;
};

// A stored harvest as the correction screen shows it: texts trimmed, the
// integers bare, a line per complement up to the last one kept (an empty
// block before it a blank line, none at all one blank line), and
// TextNbTot(8) the sum of the complement totals, which a change of surface
// leaves as they are.
HarvestLine storedHarvestLine(const storage::Record &record);

// What the harvest modify would refuse.
CorrectionResult checkHarvestLine(int journalNo, const HarvestLine &line);

// Recomputes the line for its own surface, then rewrites the record and its
// entry in place; the parcel, the crop group, the entry's crop and the
// fields a harvest does not use keep their bytes. A campaign outside 2000 to
// 2050 keeps the stored one, the same in both.
CorrectionResult modifyHarvestLine(int journalNo, HarvestLine &line);

} // namespace records
