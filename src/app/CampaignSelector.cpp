/*
 * Builds the campaign picker and shows the campaign number held in the shared process state. A
 * step changes that state first, then asks the home screen, if one is loaded, to show it.
 */
#include "app/CampaignSelector.h"

#include "app/HomeScreen.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"

#include <QHBoxLayout>

#include <limits>

namespace app {

QWidget *campaignSelector(platform::ControlArray<platform::Label> &arrows,
                          platform::Label *&campaignLabel)
{
    // Created without a parent, so the caller has to place it in a layout or give it one.
    auto *selector = new QWidget;
    auto *layout = new QHBoxLayout(selector);
    const QString captions[] = {QStringLiteral("<<"), QStringLiteral(">>")};
    const QString tips[] = {QStringLiteral("Campagne précédente"), QStringLiteral("Campagne suivante")};
    for (int index : {0, 1}) {
        platform::Label *arrow = arrows.add(index, selector);
        arrow->setCaption(captions[index]);
        arrow->setToolTip(tips[index]);
        arrow->setCursor(Qt::PointingHandCursor);
        layout->addWidget(arrow);
        // Made in the first pass so that the label sits between the arrows and exists for
        // showCurrentCampaign below.
        if (index == 0) {
            campaignLabel = new platform::Label(selector);
            campaignLabel->setObjectName(QStringLiteral("LabelCampagne"));
            layout->addWidget(campaignLabel);
        }
    }
    showCurrentCampaign(campaignLabel);
    return selector;
}

void showCurrentCampaign(platform::Label *campaignLabel)
{
    campaignLabel->setCaption(QString::number(state().CurrentCampaign));
}

void stepCampaign(int index)
{
    // A reference, so the step lands directly in the shared state: 2024 with index 0 becomes 2023,
    // while 32767 stays put going forward.
    qint16 &campaign = state().CurrentCampaign;
    if (index == 0 && campaign > std::numeric_limits<qint16>::min())
        --campaign;
    else if (index != 0 && campaign < std::numeric_limits<qint16>::max())
        ++campaign;
    if (HomeScreen *home = loadedHomeScreen())
        home->showCampaign();
}

} // namespace app
