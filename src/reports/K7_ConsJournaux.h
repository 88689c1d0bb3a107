#pragma once

#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/OptionButton.h"

namespace panel {
class ParcelSelectionPanel;
}
namespace platform {
class FlexGrid;
class Frame;
class ImageButton;
} // namespace platform

namespace reports {

// The journal of one operation type for the campaign and the retained
// parcels, with its totals per label, built when a type is chosen and hidden
// whenever the campaign or the retained parcels change.
class K7_ConsJournaux : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ConsJournaux";

    K7_ConsJournaux();

    void OptionJournal_Click(int index);
    void LabelPrecSuiv_Click(int index);
    void ImageImpr_Click();

    platform::ControlArray<platform::OptionButton> OptionJournal{QStringLiteral("OptionJournal")};
    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::Label *LabelCampagne = nullptr;
    platform::ImageButton *ImageImpr = nullptr;
    panel::ParcelSelectionPanel *Panel = nullptr;
    platform::Frame *FrameJournal = nullptr;
    platform::FlexGrid *GridJournal = nullptr;
    platform::FlexGrid *GridToTProduits = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(int &cancel) override;

private:
    // No journal shown and no type chosen.
    void hideJournal();

    // The type of the journal shown, which its print titles.
    QString m_builtType;
};

} // namespace reports
