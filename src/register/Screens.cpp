/*
 * Registers a factory for each of the register's four screens with app::screens(), under the
 * screen's own Name; a screen object is created only when its factory is called.
 */
#include "register/Screens.h"

#include "app/ScreenRegistry.h"
#include "register/K7_CalculParc.h"
#include "register/K7_ProposExplAdmin.h"
#include "register/K7_ProposExplParc.h"
#include "register/K7_ProposINSEECom.h"

namespace parcels {

void registerScreens()
{
    app::screens().add(K7_ProposExplParc::Name, [] { return new K7_ProposExplParc; });
    app::screens().add(K7_CalculParc::Name, [] { return new K7_CalculParc; });
    app::screens().add(K7_ProposINSEECom::Name, [] { return new K7_ProposINSEECom; });
    app::screens().add(K7_ProposExplAdmin::Name, [] { return new K7_ProposExplAdmin; });
}

} // namespace parcels
