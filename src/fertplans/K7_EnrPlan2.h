#pragma once

#include "fertplans/Plan2Handover.h"
#include "fertplans/Plan2Screen.h"

namespace fertplans {

// The plan 2 entry screen: for the parcels retained in its panel, one crop,
// the needs of a variety and yield objective less plan 1, products chosen
// against them one by one, and the plan saved under a new number. Plan 1's
// ">> Plan 2" hands it its totals as contributions.
class K7_EnrPlan2 : public Plan2Screen, public ContributionTotalsTarget {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnrPlan2";

    K7_EnrPlan2();

    void SelectionChanged(panel::PanelEvent event);
    void takeContributionTotals(const std::array<QString, 3> &totals) override;
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();

protected:
    void Form_Load() override;
};

} // namespace fertplans
