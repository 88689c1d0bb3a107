#pragma once

#include "records/CorrectionWork.h"
#include "records/OperationGroups.h"
#include "records/OperationKinds.h"

#include <QString>

#include <array>
#include <optional>

namespace records {

// The operation a correction screen works on: a live journal entry of its
// kind, whose link numbers a slot of the record file, that record linking
// back to the entry.
struct OpenedOperation {
    int journalNo = 0;
    int recordNo = 0;
    storage::Record entry;
    storage::Record record;
};

// Where a kind's records keep their head, their slot length, and how one
// is emptied in place.
struct CorrectedFile {
    const OperationKind &kind;
    OperationHead head;
    int slotLength;
    bool (*deleteRecord)(QStringView recordFile, int slot);
};

// Nothing when the hand-over no longer names such an operation.
std::optional<OpenedOperation> openOperation(const CorrectedFile &file, int journalNo);

// What an intervention or a charge line stores, as the boxes hold it: the
// correction's boxes, or those the entry save works out for one parcel.
struct InterventionLine {
    QString campaign; // TextCampagne
    QString date;
    QString title;
    QString equipment;
    QString operatorName;
    QString prescriber;
    CorrectionWork work;
    QString hour;
    std::array<QString, 6> conditions; // stage, soil, weather, temperature, hygrometry, wind
    QString observation;
};

enum class CorrectionOutcome {
    Done,
    Gone,           // "Cet enregistrement n'existe plus"
    MissingDate,    // the date box takes the focus
    IncompleteData, // no title, or a surface not above 0
    TooBig,         // a time or quantity over 32767: its box takes the focus
    WriteFailed,    // nothing stays written
};

struct CorrectionResult {
    CorrectionOutcome outcome = CorrectionOutcome::Done;
    int timeBox = -1; // the TextNbEnrTps box too big for its field
};

// The campaign box's year, or the stored campaign when it holds none in
// 2000 to 2050.
qint16 correctedCampaign(const QString &text, qint16 stored);

// A time box as its 16-bit field takes it, rounded half to even; nothing
// when it does not fit.
std::optional<qint16> correctedTime(const QString &text);

// What every modify refuses before anything is asked or written, in this
// order: the operation gone, the date not valid, no name (a title, a
// product, a crop) or a surface not above 0, the first time box too big for
// its field.
struct CorrectionCheck {
    const QString &date;
    const QString &name;
    double surface;
    const TimeBoxes &times;
};
CorrectionResult checkCorrection(const CorrectedFile &file, int journalNo, const CorrectionCheck &check);

// What the modify would refuse, before the question is asked.
CorrectionResult checkInterventionLine(const CorrectedFile &file, int journalNo,
                                       const InterventionLine &line);

// Rewrites the entry and the record of `journalNo` in place from the line;
// the fields the line does not hold keep their bytes. A campaign outside
// 2000 to 2050 keeps the stored one, the same in both.
CorrectionResult modifyInterventionLine(const CorrectedFile &file, int journalNo,
                                        const InterventionLine &line);

// Writes the entry and the record of an opened operation back to their
// slots; nothing stays written when either write fails.
CorrectionOutcome writeCorrectedLine(const CorrectedFile &file, const OpenedOperation &opened);

// The deleted entry: zero bytes but for the blank kind, or (charges) the
// entry as read with link 0, campaign 0 and a blank kind.
enum class EntryDeletion { Emptied, Blanked };

// Empties the record and the entry of `journalNo`; the counters stay.
CorrectionOutcome deleteCorrectedLine(const CorrectedFile &file, int journalNo,
                                         EntryDeletion deletion);

} // namespace records
