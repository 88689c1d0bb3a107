#pragma once

#include "records/HarvestSave.h"
#include "records/InputForm.h"
#include "records/InterventionCorrection.h"
#include "records/OperationGroups.h"
#include "storage/Record.h"

#include <QString>

#include <array>

namespace records {

// What each kind of operation record stores from its screen's boxes: one
// function per kind, called alike by the entry save, which writes a new
// record for each parcel, and by the correction, which rewrites a recorded
// one. The fields a correction keeps as recorded (the journal link, the
// parcel, the crop group, the product's number and family) are the entry
// save's own. Where the two give a field other bytes, the kind's field
// table says so (OperationGroups.h InputFields).

// The boxes as the entry save writes one parcel's record: the parcel's
// surface and total time, and its totals as the kind's table says.
InputForm entryParcelForm(const InputFields &fields, InputForm boxes, const QString &surface,
                          const TimeBoxes &times);

// The record's campaign and date, the seed's names and GNIS code, the
// people, the work, the densities, the two flags and the product line with
// `stock`; the reserved block blank.
void storeSowing(storage::Record &record, qint16 campaign, const InputForm &form, const QString &stock);
// The campaign and date, the product and crop, the people, the work, the
// target, the spray volume, the limits (one too big for its field keeps the
// stored one), the product line with `stock`, and the reserved block blank
// but for the tank-mix number.
void storeTreatment(storage::Record &record, qint16 campaign, const InputForm &form, const QString &stock);
// The campaign and date, the twelve units per hectare, the people, the work,
// the buried flag and the product line with `stock`; the reserved block as
// it stands.
void storeApplication(storage::Record &record, qint16 campaign, const InputForm &form, const QString &stock);
// An intervention's or a charge's campaign and date, title, equipment,
// people and work, its four work integers given (times, or an irrigation's
// quantities); the reserved block as it stands.
void storeIntervention(storage::Record &record, qint16 campaign, const InterventionLine &line,
                       const std::array<qint16, 4> &integers);

// A harvest's campaign and date, crop, type, equipment, worker, work, main
// and straw quantities and values, qualities, residue fate and complements
// for one parcel's surface; the reserved block blank. The entry works its
// boxes out for each parcel, the correction for the surface it shows.
void storeHarvest(storage::Record &record, qint16 campaign, const HarvestInput &input, const HarvestWork &work,
                  const QString &surfaceText, double surface, const std::array<qint16, 4> &times);

} // namespace records
