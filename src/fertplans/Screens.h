#pragma once

namespace dedod {

// Registers the forecast plan screens and their soil dialogs.
void registerScreens();

} // namespace dedod
