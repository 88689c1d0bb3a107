#pragma once

#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace panel {
class ParcelSelectionPanel;
}

namespace dedod {

class Plan1Form;

// The plan 1 entry screen: the soil and previous-crop balance of the parcels
// retained in its panel, filled from the records of the first of them (the
// type parcel), completed by hand, computed by its recap and saved as one
// plan 1 stamped on every retained parcel.
class K7_EnrPlan1 : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnrPlan1";

    K7_EnrPlan1();

    // Everything that follows the type parcel: soil, lists and prefill.
    void SelectionChanged();
    void LabelPrecSuiv_Click(int index);
    void ImageSuiteOui_Click(int index);
    void ImageSuiteNon_Click();
    void ImageCalc_Click();

    Plan1Form *Plan = nullptr;
    panel::ParcelSelectionPanel *Panel = nullptr;
    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::Label *LabelCampagne = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;

private:
    QWidget *buttonBar();
    // The previous-crop and manure lists, then the prefill.
    void refreshLists();
    void critical(const QString &text);
};

} // namespace dedod
