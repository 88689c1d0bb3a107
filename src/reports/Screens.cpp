/*
 * Fills the screen registry with the report screens, pairing each name with a function that makes
 * a new form, so registerScreens must run before one of them is shown by name.
 */
#include "reports/Screens.h"

#include "app/ScreenRegistry.h"
#include "reports/K7_ConsAmend.h"
#include "reports/K7_ConsAmendPrev.h"
#include "reports/K7_ConsCahierEpand.h"
#include "reports/K7_ConsFiches.h"
#include "reports/K7_ConsJournal.h"
#include "reports/K7_ConsJournalGeneral.h"
#include "reports/K7_ConsJournaux.h"

namespace reports {

void registerScreens()
{
    app::screens().add(K7_ConsAmend::Name, [] { return new K7_ConsAmend; });
    app::screens().add(K7_ConsAmendPrev::Name, [] { return new K7_ConsAmendPrev; });
    // K7_ConsJournaux opens this screen by the literal text K7_ConsCahierEpand, so Name must keep
    // that value.
    app::screens().add(K7_ConsCahierEpand::Name, [] { return new K7_ConsCahierEpand; });
    app::screens().add(K7_ConsFiches::Name, [] { return new K7_ConsFiches; });
    app::screens().add(K7_ConsJournal::Name, [] { return new K7_ConsJournal; });
    app::screens().add(K7_ConsJournalGeneral::Name, [] { return new K7_ConsJournalGeneral; });
    app::screens().add(K7_ConsJournaux::Name, [] { return new K7_ConsJournaux; });
}

} // namespace reports
