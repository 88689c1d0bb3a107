#pragma once

namespace catalogues {

// Makes the catalogue screens known to the screen registry by their names.
void registerScreens();

} // namespace catalogues
