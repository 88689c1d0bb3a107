#pragma once

namespace catalogues {

// Makes the catalogue screens known to the screen registry by name.
void registerScreens();

} // namespace catalogues
