#pragma once

namespace cropplan {

// Makes the crop plan and declaration screens known by name.
void registerScreens();

} // namespace cropplan
