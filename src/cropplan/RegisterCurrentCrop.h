#pragma once

#include "storage/Record.h"

namespace cropplan {

// The register mirrors each parcel's latest entry into a crop plan in its
// five current-crop fields; the drawing program reads the colour file.

// Makes the crop of a new crop-plan record the current crop of its register
// parcel (campaign included) and rewrites the parcel's colour file. Every
// other register field is written back as read.
bool recordCurrentCrop(const storage::Record &planRecord);

// Clears the current crop of register parcel `registerNo` and deletes its
// colour file, when that crop belongs to `campaign`.
bool clearCurrentCrop(qint16 registerNo, qint16 campaign);

} // namespace cropplan
