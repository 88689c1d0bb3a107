#include "catalogues/Screens.h"

#include "app/ScreenRegistry.h"
#include "catalogues/K7_Stocks.h"

namespace catalogues {

void registerScreens()
{
    app::screens().add(K7_Stocks::Name, [] { return new K7_Stocks; });
}

} // namespace catalogues
