/*
 * Registers the organic screens by name, each with a factory that the registry keeps for building
 * the screen. The two balance screens go through loadedOrNone, which loads them first and may give
 * no screen.
 */
#include "organic/Screens.h"

#include "app/ScreenRegistry.h"
#include "organic/K7_EnrAmendOrgPrev00.h"
#include "organic/K7_EnrAmendOrgPrev01.h"
#include "organic/MovementScreen.h"

namespace organic {

namespace {

// A balance screen whose load refused its campaign is not opened at all.
template <typename Balance>
QWidget *loadedOrNone()
{
    auto *screen = new Balance;
    screen->load();
    if (screen->loadEnded())
        return screen;
    // The refused screen is still owned here, so it is deleted before returning null. The
    // factories of the two balance screens can therefore return null, while the others return a
    // new, not yet loaded screen.
    delete screen;
    return nullptr;
}

} // namespace

void registerScreens()
{
    app::ScreenRegistry &registry = app::screens();
    registry.add(K7_EnrAmendOrgPrev00::Name, [] { return loadedOrNone<K7_EnrAmendOrgPrev00>(); });
    registry.add(K7_ConsBilanOrg::Name, [] { return loadedOrNone<K7_ConsBilanOrg>(); });
    registry.add(K7_EnrAmendOrgPrev01::Name, [] { return new K7_EnrAmendOrgPrev01; });
    registry.add(K7_EnrAmendOrgPrev01Visu::Name, [] { return new K7_EnrAmendOrgPrev01Visu; });
    registry.add(K7_EnrAmendOrgPrev02::Name, [] { return new K7_EnrAmendOrgPrev02; });
    registry.add(K7_EnrAmendOrgPrev03::Name, [] { return new K7_EnrAmendOrgPrev03; });
    registry.add(K7_EnrAmendOrgPrev02Visu::Name, [] { return new K7_EnrAmendOrgPrev02Visu; });
    registry.add(K7_EnrAmendOrgPrev03Visu::Name, [] { return new K7_EnrAmendOrgPrev03Visu; });
}

} // namespace organic
