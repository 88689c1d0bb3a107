#pragma once

#include "storage/StartCheck.h"

#include <QString>

namespace app {

// What the start tells of a save the process did not finish, by its verdict:
// put back; or kept, with why, the cause the call met, and what the person
// can do to save again. Empty when there is nothing to tell (no save
// interrupted; the folder in use is told by holdProgramFolder; a restore's
// save put back is told by restoreUndoneText).
QString interruptedSaveText(const storage::StartCheck &check);

// What the start tells of a restore stopped before it was made, the data
// folders as before it (storage::StartCheck::restoreUndone); empty when
// there was none.
QString restoreUndoneText(const storage::StartCheck &check);

// Where the old content of the files a save changed is kept when they could
// not be put back (the journal's full path), and when they will be.
QString keptCopiesText(const QString &journal);

// Why no save is made while a journal waits (storage::waitingJournal), and
// what the person can do, for the message of a save refused then.
QString waitingJournalText();

} // namespace app
