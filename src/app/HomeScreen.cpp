/*
 * Looks up the home screen by name and refreshes it after a reread.
 */
#include "app/HomeScreen.h"

#include "app/FarmIdentityFile.h"
#include "app/ParametersFile.h"
#include "app/ScreenRegistry.h"

namespace app {

HomeScreen *loadedHomeScreen()
{
    return dynamic_cast<HomeScreen *>(screens().find(HomeScreenName));
}

void rereadParametersAndFarm()
{
    // Both reads precede the display of their values.
    readParametersFile();
    readHoldingCaption();
    if (HomeScreen *home = loadedHomeScreen())
        home->showCampaignAndFarm();
}

} // namespace app
