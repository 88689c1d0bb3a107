#pragma once

#include "fertplans/Plan2Form.h"
#include "panel/PanelDescription.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace panel {
class ParcelSelectionPanel;
}

namespace fertplans {

// What the plan 2 entry and consultation screens share: the button strip
// with the campaign and the documents, the parcel panel in its
// fertilisation variant writing the planned surface, the plan form under
// it, the stage list refilled at each activation.
class Plan2Screen : public platform::Form {
    Q_OBJECT

public:
    virtual void LabelPrecSuiv_Click(int index);
    void GridSup_DblClick(int index);

    Plan2Form *Plan = nullptr;
    panel::ParcelSelectionPanel *Panel = nullptr;
    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::Label *LabelCampagne = nullptr;

protected:
    Plan2Screen(const Plan2Description &description, const panel::PanelDescription &panel,
                const panel::PanelHooks &hooks);

    // The first steps of every opening: window, caption, campaign, family.
    void openPlanScreen();
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;

    // "Vider" empties plan 1's contributions with the panel.
    void emptyContributions();
    // The plan shown for the retained parcels, for `campaign`.
    Plan2 shownPlan(qint16 campaign) const;
    // A refusal, in the box of the plan's messages (or under `title`).
    void refuse(const QString &text, QStringView title = u"Enregistrement Fertilisation");

private:
    const Plan2Description &m_description;
};

// The fertilisation variant of the panel, without the untreated zones.
panel::PanelDescription plan2PanelDescription();

} // namespace fertplans
