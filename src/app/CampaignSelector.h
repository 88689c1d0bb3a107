#pragma once

#include "platform/ControlArray.h"
#include "platform/Label.h"

namespace app {

// The campaign selector of the screens that show the campaign: "<<"
// (`LabelPrecSuiv(0)`, "Campagne précédente"), the campaign label and ">>"
// (`LabelPrecSuiv(1)`, "Campagne suivante"), side by side; the label shows
// the current campaign.
QWidget *campaignSelector(platform::ControlArray<platform::Label> &arrows,
                          platform::Label *&campaignLabel);
void showCurrentCampaign(platform::Label *campaignLabel);

// The click of an arrow: one year back (index 0) or forward, within the
// 16-bit range, shown at once on the home screen too. Other open screens keep
// what they show.
void stepCampaign(int index);

} // namespace app
