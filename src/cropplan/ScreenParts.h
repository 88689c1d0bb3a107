#pragma once

#include "platform/ControlArray.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"

#include <QStyle>

namespace cropplan {

// An image used as a button, drawn from the desktop style's icons.
platform::ImageButton *dressImage(platform::ImageButton *image, const QString &toolTip,
                                  QStyle::StandardPixmap icon);
platform::ImageButton *toolImage(QWidget *parent, const QString &name, const QString &toolTip,
                                 QStyle::StandardPixmap icon);

// "<<", the campaign label and ">>", side by side; the label shows the
// current campaign.
QWidget *campaignSelector(platform::ControlArray<platform::Label> &arrows,
                          platform::Label *&campaignLabel);
void showCurrentCampaign(platform::Label *campaignLabel);

} // namespace cropplan
