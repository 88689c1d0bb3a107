#include "catalogues/Screens.h"

#include "app/ScreenRegistry.h"
#include "catalogues/EquipmentScreen.h"

namespace catalogues {

void registerScreens()
{
    for (const EquipmentType &type : equipmentTypes())
        app::screens().add(type.screen, [&type] { return new EquipmentScreen(type); });
}

} // namespace catalogues
