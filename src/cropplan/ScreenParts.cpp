#include "cropplan/ScreenParts.h"

#include "app/ProcessState.h"
#include "basic/FormatPicture.h"

#include <QHBoxLayout>

namespace cropplan {

platform::ImageButton *dressImage(platform::ImageButton *image, const QString &toolTip,
                                  QStyle::StandardPixmap icon)
{
    image->setToolTip(toolTip);
    image->setPicture(image->style()->standardIcon(icon).pixmap(32, 32));
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

platform::ImageButton *toolImage(QWidget *parent, const QString &name, const QString &toolTip,
                                 QStyle::StandardPixmap icon)
{
    auto *image = new platform::ImageButton(parent);
    image->setObjectName(name);
    return dressImage(image, toolTip, icon);
}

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
