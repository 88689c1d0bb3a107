#pragma once

namespace home {

// Makes the screens of this folder known to the screen registry by name.
void registerScreens();

} // namespace home
