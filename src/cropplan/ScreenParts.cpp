#include "cropplan/ScreenParts.h"

#include "app/ProcessState.h"
#include "basic/FormatPicture.h"

#include <QHBoxLayout>

namespace cropplan {

QWidget *campaignSelector(platform::ControlArray<platform::Label> &arrows,
                          platform::Label *&campaignLabel)
{
    auto *selector = new QWidget;
    auto *layout = new QHBoxLayout(selector);
    const QString captions[] = {QStringLiteral("<<"), QStringLiteral(">>")};
    for (int index : {0, 1}) {
        platform::Label *arrow = arrows.add(index, selector);
        arrow->setCaption(captions[index]);
        arrow->setCursor(Qt::PointingHandCursor);
        layout->addWidget(arrow);
        if (index == 0) {
            campaignLabel = new platform::Label(selector);
            campaignLabel->setObjectName(QStringLiteral("LabelCampagne"));
            layout->addWidget(campaignLabel);
        }
    }
    layout->addStretch();
    showCurrentCampaign(campaignLabel);
    return selector;
}

QString twoDecimals(double value)
{
    return basic::formatNumber(value, u"0.00");
}

void showCurrentCampaign(platform::Label *campaignLabel)
{
    campaignLabel->setCaption(QString::number(app::state().CurrentCampaign));
}

} // namespace cropplan
