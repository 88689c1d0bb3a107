/*
 * Asks the person at start-up whether missing data folders should be initialised, and runs a
 * re-initialisation that can be undone when it fails. The first-run questions go through a table
 * of function pointers, so the catalogues and the records take the same path: repair, look for the
 * folder, ask, initialise. A re-initialisation has two separate halves: confirmTwice collects the
 * answers and changes nothing, and reinitialise does the work without asking.
 */
#include "home/StartUpQuestions.h"

#include "app/ProcessState.h"
#include "platform/Dialogs.h"
#include "storage/Save.h"
#include "storage/SaveJournal.h"

namespace home {

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

bool firstRunYes(QWidget *parent, QStringView question)
{
    platform::beep();
    return platform::msgBox(parent, question.toString(), MsgButtons::YesNo, MsgIcon::Question,
                            FirstRunTitle.toString(), 0)
           == MsgAnswer::Yes;
}

bool confirmed(QWidget *parent, QStringView title, QStringView text)
{
    return platform::msgBox(parent, text.toString(), MsgButtons::YesNo, MsgIcon::Critical,
                            title.toString(), 1)
           == MsgAnswer::Yes;
}

} // namespace

void askFirstRunQuestions(QWidget *parent)
{
    // A journal waiting may still have to put a data folder back where one
    // is missing now: nothing is asked nor made until it is done with (the
    // start said what waits and the way out).
    if (storage::SaveJournal::waits())
        return;
    // The catalogues first, then the records.
    const struct {
        bool (*repair)();
        QStringView completed;
        bool (*found)();
        QStringView question;
        bool (*initialise)();
    } folders[] = {
        {repairFactoryFiles, FactoryFilesCompleted, hasCatalogueFolder, CatalogueQuestion, initialiseCatalogues},
        {repairRecordFiles, RecordFilesCompleted, hasRecordFolder, RecordQuestion, initialiseRecords},
    };
    // The repair runs before the folder is looked for. The chained condition then stops at the
    // first term that settles it: a folder found asks nothing, a No initialises nothing, and the
    // failure box appears after a Yes whose initialisation returned false.
    for (const auto &folder : folders) {
        if (folder.repair())
            platform::msgBox(parent, folder.completed.toString(), MsgButtons::Ok, MsgIcon::Exclamation,
                             FirstRunTitle.toString());
        if (!folder.found() && firstRunYes(parent, folder.question) && !folder.initialise())
            platform::msgBox(parent, ReinitialisationFailedText.toString(), MsgButtons::Ok, MsgIcon::Critical,
                             FirstRunTitle.toString());
    }
}

bool confirmTwice(QWidget *parent, const DoubleConfirmation &confirmation)
{
    platform::beep();
    return confirmed(parent, confirmation.title, confirmation.first)
           && confirmed(parent, confirmation.title, confirmation.second);
}

void reinitialise(QWidget *parent, bool (*reset)(), QStringView title)
{
    // This is a copy, taken before the save because the reset runs inside it; app::state() gives a
    // reference, through which the copy is written back on failure.
    const app::ProcessState before = app::state();
    if (storage::save(reset))
        return;
    app::state() = before;
    platform::msgBox(parent, ReinitialisationFailedText.toString(), MsgButtons::Ok, MsgIcon::Critical,
                     title.toString());
}

} // namespace home
