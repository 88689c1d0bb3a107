#pragma once

#include "panel/PanelDescription.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace panel {
class ParcelSelectionPanel;
}

namespace fertplans {

class Plan1Form;
struct ParcelRef;

// What the plan 1 entry and consultation screens share: the parcel panel,
// the campaign selector and document images above it, the plan form under
// it, the recap and grassland dialogs that write into the form, and the save.
class Plan1Screen : public platform::Form {
    Q_OBJECT

public:
    void ImageCalc_Click();
    // "<<" or ">>": the panel of the other campaign.
    virtual void LabelPrecSuiv_Click(int index);

    Plan1Form *Plan = nullptr;
    panel::ParcelSelectionPanel *Panel = nullptr;
    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::Label *LabelCampagne = nullptr;

protected:
    struct Variant {
        QStringView name;
        QString caption;
        QString helpDocument;
        QStringView recapName;
    };
    Plan1Screen(const Variant &variant, const panel::PanelDescription &panel, const panel::PanelHooks &hooks);

    // The first steps of every opening: window, caption, campaign, date.
    void openPlanScreen();
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;

    // Names the type parcel (row 1) and shows its soil analysis.
    void showTypeParcel();
    ParcelRef typeParcel() const;
    // Saves the plan shown for the retained parcels; false when refused or
    // when a write failed, each with its message.
    bool savePlan();

private:
    QWidget *buttonBar();

    Variant m_variant;
};

// Panel rows of the type parcel; the retained parcels as the save stamps them.
panel::PanelDescription plan1PanelDescription();

} // namespace fertplans
