#pragma once

#include <QString>

// Makes every screen of the program known to the screen registry: the home
// screen and each subsystem's screens. The program, the screen gallery and the
// tests that go over every screen register them all through this one place.
void registerProgramScreens();

// The program's start once its application exists: the toolkit speaks
// French, `folder` is the program folder, held by this program alone, every
// screen is registered and the home screen shows, its load being the
// start-up. False, nothing shown, when another running program uses the
// folder. The program and the benchmark that times the start go through
// this one place.
bool startProgram(const QString &folder);
