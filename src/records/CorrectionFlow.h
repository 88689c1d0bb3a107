#pragma once

#include "records/InterventionCorrection.h"

#include <QStringView>

#include <functional>

class QWidget;

namespace platform {
class TextBox;
template <typename T>
class ControlArray;
} // namespace platform

namespace records {

// The save title and write failure text of a correction screen's messages.
struct CorrectionTexts {
    QStringView title;
    QStringView writeFailed;
};

// The message of a refused or failed correction; nothing when it was done.
void showRefusal(QWidget *screen, CorrectionOutcome outcome, const CorrectionTexts &texts);

// The message of a refusal, then the box to correct takes the focus: the
// date box for a missing date, the time box too big for its field.
void refuseCorrection(QWidget *screen, const CorrectionResult &result, const CorrectionTexts &texts,
                      QWidget *dateBox, const platform::ControlArray<platform::TextBox> &timeBoxes);

// The deletion of the operation a correction screen named `self` shows:
// "Cet enregistrement n'existe plus" when the hand-over names none in
// `file`; else the question, `declined` on any answer but Yes; else
// `remove`, whose failure shows its message, and on success the journal
// index comes back.
void runDeletion(QWidget *screen, QStringView self, const CorrectedFile &file, const CorrectionTexts &texts,
                 const std::function<void()> &declined,
                 const std::function<CorrectionOutcome(int journalNo)> &remove);

// The modification of the operation a correction screen named `self`
// shows: `check` refuses before anything is asked or written; with
// `declined`, "Confirmation de la modification" is asked and any answer but
// Yes runs it; then `modify` writes. A refusal goes to `refuse`. Once
// written, ActivityRecordNo names the record again and the journal index
// comes back.
void runModification(QWidget *screen, QStringView self, const CorrectedFile &file,
                     const std::function<CorrectionResult(int journalNo)> &check,
                     const std::function<void()> &declined,
                     const std::function<CorrectionResult(int journalNo)> &modify,
                     const std::function<void(const CorrectionResult &)> &refuse);

// "Confirmation de la Suppression de l'enregistrement", No the default.
bool askDeletion(QWidget *screen);
// "Confirmation de la modification", No the default.
bool askModification(QWidget *screen);

// The journal index comes back rebuilt and the screen named `self` closes,
// once the running handler has returned.
void returnToJournalIndex(QStringView self);

} // namespace records
