#pragma once

namespace exchange {

// Makes the screens of this folder known to the screen registry by name.
void registerScreens();

} // namespace exchange
