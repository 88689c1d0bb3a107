/*
 * Runs the deletion and the modification of a recorded operation for the correction screens. Both
 * take the journal number from the shared process state, stop at the first refusal and end by
 * returning to the journal index. The screen supplies the steps that differ as functions, called
 * before the run returns. The messages, the questions and the focus after a refusal are handled
 * here too.
 */
#include "records/CorrectionFlow.h"

#include "app/ProcessState.h"
#include "app/SaveRefusal.h"
#include "app/ScreenRegistry.h"
#include "platform/ControlArray.h"
#include "platform/TextBox.h"
#include "platform/Dialogs.h"
#include "records/InterventionSave.h"
#include "records/RecordScreenParts.h"

#include <QCoreApplication>
#include <QTimer>

namespace records {

namespace {

constexpr QStringView JournalIndex = u"K7_ConsJournal";

QString refusalText(CorrectionOutcome outcome, QStringView writeFailed)
{
    switch (outcome) {
    case CorrectionOutcome::Gone: return QStringLiteral("Cet enregistrement n'existe plus");
    case CorrectionOutcome::MissingDate: return inter::MissingDateText.toString();
    case CorrectionOutcome::IncompleteData: return inter::IncompleteDataText.toString();
    case CorrectionOutcome::TooBig: return QStringLiteral("Valeur trop grande");
    case CorrectionOutcome::WriteFailed: return app::failedSaveText(writeFailed);
    case CorrectionOutcome::Done: break;
    }
    return {};
}

} // namespace

void showRefusal(QWidget *screen, CorrectionOutcome outcome, const CorrectionTexts &texts)
{
    // Done has no text, so it must not reach the message box.
    if (outcome != CorrectionOutcome::Done)
        parts::critical(screen, refusalText(outcome, texts.writeFailed), texts.title);
}

void refuseCorrection(QWidget *screen, const CorrectionResult &result, const CorrectionTexts &texts,
                      QWidget *dateBox, const platform::ControlArray<platform::TextBox> &timeBoxes)
{
    // The message comes first, and the focus moves to the box once the message has been dealt
    // with.
    showRefusal(screen, result.outcome, texts);
    if (result.outcome == CorrectionOutcome::MissingDate)
        dateBox->setFocus();
    else if (result.outcome == CorrectionOutcome::TooBig)
        timeBoxes[result.timeBox]->setFocus();
}

void runDeletion(QWidget *screen, QStringView self, const CorrectedFile &file, const CorrectionTexts &texts,
                 const std::function<void()> &declined,
                 const std::function<CorrectionOutcome(int journalNo)> &remove)
{
    // Read once, so the check and the removal work on the same journal number even if the shared
    // state changes while the question is open.
    const int journalNo = app::state().JournalRecordNo;
    if (!openOperation(file, journalNo)) {
        showRefusal(screen, CorrectionOutcome::Gone, texts);
        return;
    }
    // Unlike in a modification, the question is put whether or not there is a `declined` to run;
    // without one, a refusal simply leaves the screen as it is.
    if (!askDeletion(screen)) {
        if (declined)
            declined();
        return;
    }
    if (const CorrectionOutcome outcome = remove(journalNo); outcome != CorrectionOutcome::Done) {
        showRefusal(screen, outcome, texts);
        return;
    }
    returnToJournalIndex(self);
}

void runModification(QWidget *screen, QStringView self, const CorrectedFile &file,
                     const std::function<CorrectionResult(int journalNo)> &check,
                     const std::function<void()> &declined,
                     const std::function<CorrectionResult(int journalNo)> &modify,
                     const std::function<void(const CorrectionResult &)> &refuse)
{
    const int journalNo = app::state().JournalRecordNo;
    // Everything is checked before the question, so no refusal follows a Yes.
    if (const CorrectionResult checked = check(journalNo); checked.outcome != CorrectionOutcome::Done) {
        refuse(checked);
        return;
    }
    // An empty `declined` skips the question altogether and goes straight to the writing.
    if (declined && !askModification(screen)) {
        declined();
        return;
    }
    // The writing can still fail after a successful check; its result takes the same way out as a
    // refused check.
    if (const CorrectionResult result = modify(journalNo); result.outcome != CorrectionOutcome::Done) {
        refuse(result);
        return;
    }
    app::state().ActivityRecordNo = openOperation(file, journalNo)->recordNo;
    returnToJournalIndex(self);
}

bool askDeletion(QWidget *screen)
{
    return platform::msgBox(screen, QStringLiteral("Confirmation de la Suppression de l'enregistrement"),
                            platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
                            QStringLiteral("Enregistrement - Suppression"), 1)
           == platform::MsgAnswer::Yes;
}

bool askModification(QWidget *screen)
{
    return platform::msgBox(screen, QStringLiteral("Confirmation de la modification"), platform::MsgButtons::YesNo,
                            platform::MsgIcon::Exclamation, QStringLiteral("Enregistrement - Modification"), 1)
           == platform::MsgAnswer::Yes;
}

void returnToJournalIndex(QStringView self)
{
    // The timer hangs on the application, not on the screen about to close, and fires once control
    // is back in the event loop. The name is copied because the view's text may be gone by then.
    QTimer::singleShot(0, QCoreApplication::instance(), [name = self.toString()] {
        // Unloaded before it is shown, so that the index is built anew with the corrected journal;
        // the calling screen goes last.
        app::screens().unload(JournalIndex);
        app::screens().show(JournalIndex);
        app::screens().unload(name);
    });
}

} // namespace records
