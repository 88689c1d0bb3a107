/*
 * Hands the screen registry one factory per crop plan or declaration screen, filed under the
 * class's own Name; no screen is built here.
 */
#include "cropplan/Screens.h"

#include "app/ScreenRegistry.h"
#include "cropplan/K7_AssolGroupes.h"
#include "cropplan/K7_Assolement.h"
#include "cropplan/K7_Declar.h"
#include "cropplan/K7_EnrAssol.h"
#include "cropplan/K7_EnrAssolReport.h"
#include "cropplan/K7_ProposCultures.h"

namespace cropplan {

namespace {

// Screen needs a static Name and a default constructor.
template <typename Screen>
void add()
{
    app::screens().add(Screen::Name, [] { return new Screen; });
}

} // namespace

void registerScreens()
{
    add<K7_EnrAssol>();
    add<K7_ProposCultures>();
    add<K7_AssolGroupes>();
    add<K7_EnrAssolReport>();
    add<K7_Assolement>();
    add<K7_Declar>();
}

} // namespace cropplan
