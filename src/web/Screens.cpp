/*
 * Gives the registry a factory whose every call makes a new K7_WebPage.
 */
#include "web/Screens.h"

#include "app/ScreenRegistry.h"
#include "web/K7_WebPage.h"

namespace web {

void registerScreens()
{
    app::screens().add(K7_WebPage::Name, [] { return new K7_WebPage; });
}

} // namespace web
