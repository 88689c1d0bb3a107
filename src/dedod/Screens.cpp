/*
 * Registers the factories of the dedod screens; two soil tables share one dialog class and differ
 * by their description.
 */
#include "dedod/Screens.h"

#include "app/ScreenRegistry.h"
#include "dedod/K7_EnrPlan1.h"
#include "dedod/K7_EnregSolPrairies.h"
#include "dedod/K7_EnregSolRecap.h"
#include "dedod/K7_EnregSolSol.h"
#include "dedod/SoilTableDialog.h"

namespace dedod {

void registerScreens()
{
    // Each factory keeps the table's address, so the descriptions must outlive the registration.
    for (const SoilTableDescription *table : {&humusTableDescription(), &nitrogenCoefficientDescription()})
        app::screens().add(table->screenName, [table] { return new SoilTableDialog(*table); });
    app::screens().add(K7_EnregSolPrairies::Name, [] { return new K7_EnregSolPrairies; });
    app::screens().add(K7_EnregSolSol::Name, [] { return new K7_EnregSolSol; });
    app::screens().add(K7_EnrPlan1::Name, [] { return new K7_EnrPlan1; });
    app::screens().add(K7_EnregSolRecap::EntryName, [] {
        // Looked up when called, not when registered: the recap gets null while the entry screen
        // is not found.
        return new K7_EnregSolRecap(K7_EnregSolRecap::EntryName, [] {
            auto *entry = app::screens().find<K7_EnrPlan1>();
            return entry ? entry->Plan : nullptr;
        });
    });
}

} // namespace dedod
