/*
 * Fills the application's screen registry with factories keyed by screen name; a screen is built
 * when its factory runs, not here. A screen can be found by name once registerScreens has run.
 */
#include "records/Screens.h"

#include "app/ScreenRegistry.h"
#include "records/CorrectionScreen.h"
#include "records/InputCorrectionScreen.h"
#include "records/K7_ConsObs.h"
#include "records/K7_ConsRecolte.h"
#include "records/K7_EnrDivers.h"
#include "records/K7_EnrEngrais.h"
#include "records/K7_EnrInter.h"
#include "records/K7_EnrObs.h"
#include "records/K7_EnrPhytos.h"
#include "records/K7_EnrRecolte.h"
#include "records/K7_EnrSemis.h"

namespace records {

void registerScreens()
{
    app::screens().add(K7_ConsObs::Name, [] { return new K7_ConsObs; });
    // One class serves both corrections, told apart by their description. The lambda copies it,
    // because the list ends with the loop and a captured reference would dangle.
    for (const CorrectionDescription &screen : {interventionCorrection(), chargeCorrection()})
        app::screens().add(screen.name, [screen] { return new CorrectionScreen(screen); });
    app::screens().add(K7_ConsRecolte::Name, [] { return new K7_ConsRecolte; });
    // The three input corrections follow the same pattern, each factory holding its own copy.
    for (const InputCorrectionKind &screen : {sowingCorrection(), treatmentCorrection(), fertilisationCorrection()})
        app::screens().add(screen.name, [screen] { return new InputCorrectionScreen(screen); });
    app::screens().add(K7_EnrDivers::Name, [] { return new K7_EnrDivers; });
    app::screens().add(K7_EnrEngrais::Name, [] { return new K7_EnrEngrais; });
    app::screens().add(K7_EnrInter::Name, [] { return new K7_EnrInter; });
    app::screens().add(K7_EnrObs::Name, [] { return new K7_EnrObs; });
    app::screens().add(K7_EnrPhytos::Name, [] { return new K7_EnrPhytos; });
    app::screens().add(K7_EnrRecolte::Name, [] { return new K7_EnrRecolte; });
    app::screens().add(K7_EnrSemis::Name, [] { return new K7_EnrSemis; });
}

} // namespace records
