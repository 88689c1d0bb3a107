#pragma once

namespace web {

// Makes the screens of this folder known to the screen registry by name.
void registerScreens();

} // namespace web
