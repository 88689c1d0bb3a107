#include "exchange/OtherScreens.h"

#include "app/ScreenRegistry.h"
#include "home/Accueil.h"

namespace exchange {

void closeOtherScreens(QStringView kept)
{
    for (const QString &name : app::screens().names())
        if (name != kept && name != app::Accueil::Name && app::screens().find(name))
            app::screens().unload(name);
}

} // namespace exchange
