#pragma once

#include "platform/ControlArray.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace panel {
class ParcelSelectionPanel;
}
namespace platform {
class CommandButton;
class Frame;
class ImageButton;
} // namespace platform

namespace reports {

// The spreading register: the campaign's fertiliser and manure applications
// on the retained parcels in date order, with their totals per product,
// mineral and organic apart, and overall; built when the screen opens, on a
// campaign step and after every change of the retained parcels.
class K7_ConsCahierEpand : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ConsCahierEpand";

    K7_ConsCahierEpand();

    // The register for the campaign and the retained parcels; `announce`
    // says "Rien en fichier pour cette Campagne" when it lists nothing.
    void BuildSpreadingRegister(bool announce = true);
    void LabelPrecSuiv_Click(int index);
    void CommandBilan_Click();
    void ImageImpr_Click();

    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::Label *LabelCampagne = nullptr;
    platform::ImageButton *ImageImpr = nullptr;
    platform::CommandButton *CommandBilan = nullptr;
    panel::ParcelSelectionPanel *Panel = nullptr;
    platform::Frame *FrameJournal = nullptr;
    platform::FlexGrid *GridJournal = nullptr;
    platform::ControlArray<platform::FlexGrid> GridToTProduits{QStringLiteral("GridToTProduits")};

protected:
    void Form_Load() override;
    void Form_Unload(int &cancel) override;

private:
    QWidget *topBar(QWidget *parent);
    QWidget *journalFrame(QWidget *parent);
};

} // namespace reports
