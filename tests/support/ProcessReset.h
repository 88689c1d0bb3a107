#pragma once

// Every test of a test program finds the process as the first one found it,
// so that the program run whole passes as each of its tests does alone.
//
// Before the first test, for the tests' main: installs the stand-ins no test
// does without (scripted dialogs, a shell that only records, the write
// refusal hook of WriteRefusals.h), notes what then stands (the screens
// registered, since a list of parameterised tests may register them), and
// has resetTestProcess run after each test.
void giveEveryTestTheProcessAsItStarted();

// Puts the process back as it stood before the first test: every screen
// unloaded and the registered ones only, nothing the test queued for later,
// the process-wide values of app/ (ProcessState, the clock) and of the
// subsystems (the handheld history's folder), storage's program folder,
// notices, held folder, handed-over refusals and failed call, fresh stand-ins, the
// application's font, an empty clipboard.
void resetTestProcess();
