#pragma once

#include "fertplans/Plan1Screen.h"

namespace fertplans {

// The plan 1 consultation screen: the recorded plan 1 of the retained
// parcels that carry the first plan found among them, shown in the plan form
// to be changed, recomputed and saved again as a new plan (the one loaded
// stays as it was).
class K7_ConsPlan1 : public Plan1Screen {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ConsPlan1";

    K7_ConsPlan1();

    // Makes row 1, column 0 the panel grid's current cell and shows the plan
    // of the parcel there; nothing more when it has none.
    void LoadRecordedPlan();
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void OptionPrec_Click(int index);

protected:
    void Form_Load() override;
};

} // namespace fertplans
