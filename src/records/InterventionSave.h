#pragma once

#include "app/DateEntry.h"
#include "records/InterventionEntry.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/LinkedSave.h"
#include "records/OperationWrite.h"
#include "storage/SubPaths.h"

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace records {

// What the save takes besides the work boxes.
struct InterventionInput {
    qint16 campaign = 0;
    QString date; // the date box's text
    QString family; // the chosen family word, empty when none
    QString operatorName;
    QString prescriber;
    QString hour;
    std::array<QString, 6> conditions; // stage, soil, weather, temperature, hygrometry, wind
    QString observation;
};

enum class InterventionSaveOutcome {
    Saved,
    MissingDate,    // empty, incomplete or impossible: the date box takes the focus
    IncompleteData, // no title, or a surface not above 0
    NoParcel,
    // A record number, time or quantity would not fit its 16-bit field.
    OutOfRange,
    // A write failed: what came after it was not written.
    WriteFailed,
};

// What a save that wrote through writeLinked says of it.
InterventionSaveOutcome savedOutcome(LinkedWrite written);

// Every outcome but Saved is shown after a beep, with the critical icon, in
// a box titled SaveTitle.
namespace inter {
inline constexpr QStringView SaveTitle = u"Enregistrement d'une Intervention";
inline constexpr QStringView MissingDateText = app::MissingDateText;
inline constexpr QStringView IncompleteDataText = u"Vous devez compléter les données";
inline constexpr QStringView NoParcelText = u"Pas de Parcelle en cours";
inline constexpr QStringView OutOfRangeText =
    u"Un numéro d'enregistrement, un temps ou une quantité dépasse 32767, "
    u"enregistrement impossible";
inline constexpr QStringView WriteFailedText =
    u"Les fichiers des Interventions n'ont pas pu être écrits entièrement";
} // namespace inter

// The message of an outcome; a write that failed shows `writeFailed`, or the
// value that stopped it (app::failedSaveText).
QString saveMessage(InterventionSaveOutcome outcome, QStringView writeFailed = inter::WriteFailedText);

// Where a save of the intervention layout goes, and the kind word of its
// journal entries: the interventions, or the miscellaneous charges.
struct InterventionTarget {
    OperationFile file;
    QStringView kind;
};
inline constexpr InterventionTarget InterventionsTarget{
    {storage::subpath::Interventions, storage::subpath::InterventionCounter, InterventionRecord::SlotLength},
    kind::Intervention};
inline constexpr InterventionTarget ChargesTarget{
    {storage::subpath::Charges, storage::subpath::ChargeCounter, InterventionRecord::SlotLength}, kind::Charge};

// Writes one intervention record and one journal entry per parcel, each
// holding the other's number, then both counters. With one parcel the
// surface is the surface box's text; with several, each parcel's own area,
// its total time and cost computed for that area. Nothing is written unless
// everything fits. On success `work` holds the boxes as the last parcel left
// them.
InterventionSaveOutcome saveIntervention(const InterventionInput &input, InterventionWork &work,
                                         const std::vector<RetainedParcel> &parcels,
                                         const InterventionTarget &target = InterventionsTarget);

} // namespace records
