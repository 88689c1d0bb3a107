#include "dedod/Screens.h"

#include "app/ScreenRegistry.h"
#include "dedod/K7_EnregSolPrairies.h"
#include "dedod/K7_EnregSolSol.h"
#include "dedod/SoilTableDialog.h"

namespace dedod {

void registerScreens()
{
    for (const SoilTableDescription *table : {&humusTableDescription(), &nitrogenCoefficientDescription()})
        app::screens().add(table->screenName, [table] { return new SoilTableDialog(*table); });
    app::screens().add(K7_EnregSolPrairies::Name, [] { return new K7_EnregSolPrairies; });
    app::screens().add(K7_EnregSolSol::Name, [] { return new K7_EnregSolSol; });
}

} // namespace dedod
