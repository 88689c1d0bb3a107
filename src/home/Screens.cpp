/*
 * Registers a function that makes a new Accueil under Accueil::Name.
 */
#include "home/Screens.h"

#include "app/ScreenRegistry.h"
#include "home/Accueil.h"

namespace home {

void registerScreens()
{
    app::screens().add(Accueil::Name, [] { return new Accueil; });
}

} // namespace home
