#pragma once

#include "platform/ControlArray.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"

#include <QStyle>

namespace cropplan {

// "<<", the campaign label and ">>", side by side; the label shows the
// current campaign.
QWidget *campaignSelector(platform::ControlArray<platform::Label> &arrows,
                          platform::Label *&campaignLabel);
void showCurrentCampaign(platform::Label *campaignLabel);

// Totals and areas as the screens show them, "0.00".
QString twoDecimals(double value);

} // namespace cropplan
