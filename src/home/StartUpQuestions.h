#pragma once

#include "home/FirstRun.h"

class QWidget;

namespace home {

// The first-run questions of the start-up: when no catalogue folder (then no
// record folder) is found, a beep and a question; Yes
// initialises it, the person told when it could not be written (nothing of
// it stays). Before each, the files a stopped start left incomplete are made
// whole, and the person told. Nothing of it while a journal waits: a data
// folder missing then may be one it has to put back.
void askFirstRunQuestions(QWidget *parent);

// A re-initialisation of the tools menu: a beep, then two questions with the
// critical icon and No as the default. True when both were answered Yes.
bool confirmTwice(QWidget *parent, const DoubleConfirmation &confirmation);

// Runs a re-initialisation (RecordsReset, reinitialiseEverything) as one
// save. When it fails, everything it changed is put back, the process-wide
// working date and campaign with the files, and the person is told in a box
// of `title`.
void reinitialise(QWidget *parent, bool (*reset)(), QStringView title);

} // namespace home
