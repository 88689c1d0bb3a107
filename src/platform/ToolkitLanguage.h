#pragma once

namespace platform {

// Qt's own words (the print and file dialogs, the standard buttons, the
// calendars and sizes they show) in French, whatever the user's language:
// every word the program shows is French. False when the toolkit's French
// translations are not installed; the program then runs with Qt's English.
bool speakFrenchInToolkit();

} // namespace platform
