/*
 * Goes through the registered names and unloads each screen that find returns, sparing two by
 * name.
 */
#include "exchange/OtherScreens.h"

#include "app/HomeScreen.h"
#include "app/ScreenRegistry.h"

namespace exchange {

void closeOtherScreens(QStringView kept)
{
    for (const QString &name : app::screens().names())
        if (name != kept && name != app::HomeScreenName && app::screens().find(name))
            app::screens().unload(name);
}

} // namespace exchange
