#include "organic/Screens.h"

#include "app/ScreenRegistry.h"
#include "organic/K7_EnrAmendOrgPrev00.h"
#include "organic/K7_EnrAmendOrgPrev01.h"

namespace organic {

void registerScreens()
{
    app::ScreenRegistry &registry = app::screens();
    registry.add(K7_EnrAmendOrgPrev00::Name, [] { return new K7_EnrAmendOrgPrev00; });
    registry.add(K7_ConsBilanOrg::Name, [] { return new K7_ConsBilanOrg; });
    registry.add(K7_EnrAmendOrgPrev01::Name, [] { return new K7_EnrAmendOrgPrev01; });
    registry.add(K7_EnrAmendOrgPrev01Visu::Name, [] { return new K7_EnrAmendOrgPrev01Visu; });
}

} // namespace organic
