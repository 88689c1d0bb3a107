/*
 * Registers the screens of every subsystem and runs the program's start in a fixed order. The
 * toolkit's language and look come first, then the program folder is set and claimed, and only
 * then are the screens registered and the home screen shown.
 */
#include "ProgramScreens.h"

#include "app/ScreenRegistry.h"
#include "app/Screens.h"
#include "catalogues/Screens.h"
#include "cropplan/Screens.h"
#include "exchange/Screens.h"
#include "fertplans/Screens.h"
#include "home/Accueil.h"
#include "home/Screens.h"
#include "home/StartUp.h"
#include "organic/Screens.h"
#include "platform/ScrollBarLook.h"
#include "platform/ToolkitLanguage.h"
#include "records/Screens.h"
#include "register/Screens.h"
#include "reports/Screens.h"
#include "storage/DataPath.h"
#include "web/Screens.h"

void registerProgramScreens()
{
    home::registerScreens();
    app::registerScreens();
    catalogues::registerScreens();
    cropplan::registerScreens();
    fertplans::registerScreens();
    exchange::registerScreens();
    organic::registerScreens();
    parcels::registerScreens();
    records::registerScreens();
    reports::registerScreens();
    web::registerScreens();
}

bool startProgram(const QString &folder)
{
    platform::speakFrenchInToolkit();
    platform::drawScrollBarsAsOnWindows();
    storage::setProgramFolder(folder);
    // Claimed before any screen is registered or shown, so a refused start leaves no window
    // behind.
    if (!home::holdProgramFolder(nullptr, home::Accueil::DesignCaption.toString()))
        return false;
    registerProgramScreens();
    app::screens().show<home::Accueil>();
    return true;
}
