#pragma once

#include "storage/Record.h"

#include <vector>

namespace cropplan {

// The register mirrors each parcel's latest entry into a crop plan in its
// five current-crop fields; the drawing program reads the colour file.

// Puts new crop-plan records into the slots after `counter`, in one batch,
// then the counter, then makes each record's crop the current crop of its
// register parcel (campaign included; every other register field written
// back as read) and rewrites the parcels' colour files. Each file is opened
// once and flushed once; the first step that fails stops the sequence.
bool appendCropPlanRecords(qint32 counter, const std::vector<storage::Record> &planRecords);

// Clears the current crop of register parcel `registerNo` and deletes its
// colour file, when that crop belongs to `campaign`.
bool clearCurrentCrop(qint16 registerNo, qint16 campaign);

} // namespace cropplan
