#include "reports/Screens.h"

#include "app/ScreenRegistry.h"
#include "reports/K7_ConsJournal.h"

namespace reports {

void registerScreens()
{
    app::screens().add(K7_ConsJournal::Name, [] { return new K7_ConsJournal; });
}

} // namespace reports
