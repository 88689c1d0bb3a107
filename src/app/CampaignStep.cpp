/*
 * Steps the shared campaign number one year back for index 0 or forward for another index, then
 * copies it to the home screen's label if that screen is found.
 */
#include "app/CampaignStep.h"

#include "app/Accueil.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"

#include <limits>

namespace app {

void stepCampaign(int index)
{
    qint16 &campaign = state().CurrentCampaign;
    if (index == 0 && campaign > std::numeric_limits<qint16>::min())
        --campaign;
    else if (index != 0 && campaign < std::numeric_limits<qint16>::max())
        ++campaign;
    if (auto *home = screens().find<Accueil>())
        home->LabelCampagne->setCaption(QString::number(campaign));
}

} // namespace app
