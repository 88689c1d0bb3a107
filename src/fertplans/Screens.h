#pragma once

namespace fertplans {

// Registers the forecast plan screens and their soil dialogs.
void registerScreens();

} // namespace fertplans
