#pragma once

// Makes every screen of the program known to the screen registry: the home
// screen and each subsystem's screens. The program, the screen gallery and the
// tests that go over every screen register them all through this one place.
void registerProgramScreens();
