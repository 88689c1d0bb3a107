/*
 * Gives app::screens() a name and a building function for each plan and soil screen, so
 * registering creates no window. The recap is registered twice, each time bound by type to the
 * plan screen it serves.
 */
#include "fertplans/Screens.h"

#include "app/ScreenRegistry.h"
#include "fertplans/K7_ConsPlan1.h"
#include "fertplans/K7_ConsPlan2.h"
#include "fertplans/K7_EnrPlan1.h"
#include "fertplans/K7_EnrPlan2.h"
#include "fertplans/K7_EnregSolPrairies.h"
#include "fertplans/K7_EnregSolRecap.h"
#include "fertplans/K7_EnregSolSol.h"
#include "fertplans/SoilTableDialog.h"

namespace fertplans {

namespace {

// Each plan 1 screen has its own recap, which finds the screen when it needs it.
template <typename PlanScreen>
void addRecap(QStringView name)
{
    // The view is copied but not its characters, so the name must outlive the registration.
    app::screens().add(name, [name] {
        return new K7_EnregSolRecap(name, [] {
            // Looked up at each call, so the recap holds no pointer to a closed screen; it gets
            // null when none is found.
            auto *screen = app::screens().find<PlanScreen>();
            return screen ? screen->Plan : nullptr;
        });
    });
}

} // namespace

void registerScreens()
{
    // The lambda keeps only the pointer, so both descriptions must last as long as the registry.
    for (const SoilTableDescription *table : {&humusTableDescription(), &nitrogenCoefficientDescription()})
        app::screens().add(table->screenName, [table] { return new SoilTableDialog(*table); });
    app::screens().add(K7_EnregSolPrairies::Name, [] { return new K7_EnregSolPrairies; });
    app::screens().add(K7_EnregSolSol::Name, [] { return new K7_EnregSolSol; });
    app::screens().add(K7_EnrPlan1::Name, [] { return new K7_EnrPlan1; });
    app::screens().add(K7_ConsPlan1::Name, [] { return new K7_ConsPlan1; });
    app::screens().add(K7_EnrPlan2::Name, [] { return new K7_EnrPlan2; });
    app::screens().add(K7_ConsPlan2::Name, [] { return new K7_ConsPlan2; });
    addRecap<K7_EnrPlan1>(K7_EnregSolRecap::EntryName);
    addRecap<K7_ConsPlan1>(K7_EnregSolRecap::ConsultationName);
}

} // namespace fertplans
