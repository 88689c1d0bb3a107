/*
 * Registers two screens under their own names, with factories that run when the registry needs the
 * widget.
 */
#include "app/Screens.h"

#include "app/K7_AffichGrid.h"
#include "app/K7_BlocNotes.h"
#include "app/ScreenRegistry.h"

namespace app {

void registerScreens()
{
    screens().add(K7_AffichGrid::Name, [] { return new K7_AffichGrid; });
    screens().add(K7_BlocNotes::Name, [] { return new K7_BlocNotes; });
}

} // namespace app
