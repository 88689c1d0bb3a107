#pragma once

#include "fertplans/Plan1Screen.h"

namespace fertplans {

// The plan 1 entry screen: the soil and previous-crop balance of the parcels
// retained in its panel, filled from the records of the first of them (the
// type parcel), completed by hand, computed by its recap and saved as one
// plan 1 stamped on every retained parcel.
class K7_EnrPlan1 : public Plan1Screen {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnrPlan1";

    K7_EnrPlan1();

    // Everything that follows the type parcel: soil, lists and prefill.
    void SelectionChanged();
    void LabelPrecSuiv_Click(int index) override;
    void ImageSuiteOui_Click(int index);
    void ImageSuiteNon_Click();

protected:
    void Form_Load() override;

private:
    // The previous-crop and manure lists, then the prefill.
    void refreshLists();

    bool m_listsRefreshed = false;
};

} // namespace fertplans
