#pragma once

#include "records/InterventionSave.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace records {

namespace charge {
inline constexpr QStringView SaveTitle = u"Enregistrement d'une Charge";
inline constexpr QStringView WriteFailedText =
    u"Les fichiers des Charges n'ont pas pu être écrits entièrement";
// GridInter's columns: number, name, supplier, three hidden, cost per
// hectare, observation.
inline constexpr int ColumnCount = 8;
} // namespace charge

// The catalogue charges of one family (compared exactly once trimmed), in
// slot order, as GridInter's rows; slots past the catalogue's count or its
// file are not read.
std::vector<QStringList> chargeRows(QStringView family);

// A double-click on a charge row: its name and cost per hectare into the
// entry, the cost on the surface box's surface. Returns the supplier for
// the supplier box.
QString pickCharge(InterventionWork &work, const QStringList &row);

// The message of a refusal or failure of the charge save.
QString chargeSaveMessage(InterventionSaveOutcome outcome);

// The charge save: the intervention save into the charge files, with the
// "Divers" kind; the supplier goes where the intervention keeps its
// operator, and no time, equipment or condition is recorded.
InterventionSaveOutcome saveCharge(const InterventionInput &input, InterventionWork &work,
                                   const std::vector<RetainedParcel> &parcels);

} // namespace records
