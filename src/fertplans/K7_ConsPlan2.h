#pragma once

#include "fertplans/Plan2Consultation.h"
#include "fertplans/Plan2Screen.h"

namespace fertplans {

// The plan 2 consultation screen: the recorded plan the forecast-plan list
// handed over (SelectedPlanNo), on the parcels that carry it, changed on the
// plan form and saved again under its number, or deleted.
class K7_ConsPlan2 : public Plan2Screen {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ConsPlan2";

    K7_ConsPlan2();

    void SelectionChanged(panel::PanelEvent event);
    void LabelPrecSuiv_Click(int index) override;
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();

    // The plan loaded, with the campaign it was loaded in.
    const RecordedPlan &recordedPlan() const { return m_recorded; }

protected:
    void Form_Load() override;

private:
    RecordedPlan m_recorded;
};

} // namespace fertplans
