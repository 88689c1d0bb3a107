/*
 * Registers the exchange screens, each under its class's Name with a function that creates a new
 * one, so that the registry can build a screen from its name.
 */
#include "exchange/Screens.h"

#include "app/ScreenRegistry.h"
#include "exchange/BackupScreen.h"
#include "exchange/ConsMobile.h"
#include "exchange/K7_MobileLecture.h"
#include "exchange/K7_MobileTransfert.h"
#include "exchange/K7_RecupORVA2.h"
#include "exchange/MobileTransfertVista.h"

namespace exchange {

void registerScreens()
{
    // Nothing here keeps the pointer a lambda returns: the new screen is its caller's.
    app::screens().add(K7_Sauvegarde::Name, [] { return new K7_Sauvegarde; });
    app::screens().add(K7_Recup::Name, [] { return new K7_Recup; });
    app::screens().add(K7_RecupORVA2::Name, [] { return new K7_RecupORVA2; });
    app::screens().add(K7_MobileTransfert::Name, [] { return new K7_MobileTransfert; });
    app::screens().add(K7_MobileLecture::Name, [] { return new K7_MobileLecture; });
    app::screens().add(MobileTransfertVista::Name, [] { return new MobileTransfertVista; });
    app::screens().add(ConsMobile::Name, [] { return new ConsMobile; });
}

} // namespace exchange
