#pragma once

#include <QStringView>

namespace app {

// The home screen as the screens below it reach it: it stands above every
// subsystem (home/Accueil), so they know it by its name in the screen
// registry and by what it shows of the process values.
inline constexpr QStringView HomeScreenName = u"Accueil";

class HomeScreen {
public:
    virtual ~HomeScreen() = default;
    // The current campaign in its campaign label.
    virtual void showCampaign() = 0;
    // The current campaign, and the title with the farm caption.
    virtual void showCampaignAndFarm() = 0;
};

// The home screen when it is loaded, else null.
HomeScreen *loadedHomeScreen();

// Reads the parameters file and the farm caption again, after a restore
// replaced them, and shows them on the home screen.
void rereadParametersAndFarm();

} // namespace app
