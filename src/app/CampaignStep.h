#pragma once

namespace app {

// The "<<" (index 0) and ">>" (index 1) labels of a screen that shows the
// campaign: one year back or forward, within the 16-bit range, shown at once
// on the home screen too. Other open screens keep what they show.
void stepCampaign(int index);

} // namespace app
