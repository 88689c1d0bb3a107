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

// The keys that delete a row or an entry: Delete, Backspace and Cancel.
inline bool isDeletionKey(int keyCode)
{
    return keyCode == 46 || keyCode == 8 || keyCode == 3;
}

// Totals and areas as the screens show them, "0.00".
QString twoDecimals(double value);

} // namespace cropplan
