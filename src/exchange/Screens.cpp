#include "exchange/Screens.h"

#include "app/ScreenRegistry.h"
#include "exchange/BackupScreen.h"

namespace exchange {

void registerScreens()
{
    app::screens().add(K7_Sauvegarde::Name, [] { return new K7_Sauvegarde; });
    app::screens().add(K7_Recup::Name, [] { return new K7_Recup; });
}

} // namespace exchange
