#include "organic/Screens.h"

namespace organic {

void registerScreens()
{
}

} // namespace organic
