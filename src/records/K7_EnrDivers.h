/*
 * Declares the screen that records a charge on the retained parcels, with its controls public and
 * its working state private. The constructor builds the controls through the three frame
 * functions, and the Click handlers then pass data between them, m_work and the panel. m_work
 * holds the entry's title and figures, m_boxes ties them to the boxes, and m_family remembers
 * which family the grid lists.
 */
#pragma once

#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"
#include "records/BoxCycle.h"
#include "records/InterventionEntry.h"
#include "records/PickGrids.h"

namespace app {
class CalendarFrame;
}
namespace panel {
class ParcelSelectionPanel;
}
namespace platform {
class CommandButton;
class FlexGrid;
class Frame;
class MaskEdBox;
} // namespace platform

namespace records {

// The miscellaneous charge screen: a charge of the catalogue recorded on
// the parcels retained in its panel, one charge record and one journal
// entry per parcel.
class K7_EnrDivers : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnrDivers";

    K7_EnrDivers();

    void ClearChargeEntry();

    void OptionMatos_Click(int index);
    void GridInter_DblClick();
    void ImagePlus_Click(int index);
    void LabelPrecSuiv_Click(int index);
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void TextNb_LostFocus(int index);

    // Indexed like catalogues::ChargeFamily.
    platform::ControlArray<platform::OptionButton> OptionMatos{QStringLiteral("OptionMatos")};
    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::Label *LabelCampagne = nullptr;
    // Null until the constructor creates it; entryFrame() uses it, so it must exist before that
    // call.
    panel::ParcelSelectionPanel *Panel = nullptr;
    platform::Frame *FrameInter = nullptr;
    platform::FlexGrid *GridInter = nullptr;
    platform::Frame *FrameEnr = nullptr;
    platform::MaskEdBox *MaskEdBoxDate = nullptr;
    platform::CommandButton *CommandDate = nullptr;
    platform::ControlArray<platform::TextBox> TextEnr{QStringLiteral("TextEnr")};
    // Box 1 is the cost per hectare, 2 the total cost and 3 the surface; the same numbers index
    // m_work.boxes.numbers.
    platform::ControlArray<platform::TextBox> TextNb{QStringLiteral("TextNb")};
    platform::ControlArray<platform::ComboBox> ComboEnr{QStringLiteral("ComboEnr")};
    platform::TextBox *TextObs = nullptr;
    // Image 0 opens the supplier list and 8 the charge catalogue.
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::ImageButton *ImageSuiteOui = nullptr;
    platform::ImageButton *ImageSuiteNon = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;

    // The caption of the family button last clicked; empty before any.
    const QString &ChargeFamily() const { return m_family; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;

private:
    QWidget *familyFrame();
    QWidget *chargeListFrame();
    QWidget *entryFrame();
    void loadSuppliers();
    // The family's charges in GridInter, laid out afresh.
    void showCharges(const std::vector<ImplementRow> &rows);
    // Together with showBoxes() this covers the title and the figures only; supplier, observation
    // and date are handled by the code that needs them.
    void readBoxes();
    void showBoxes();

    InterventionWork m_work;
    // Both lambdas capture this, so the cycle works on the boxes of the screen that owns it.
    BoxCycle m_boxes{[this] { readBoxes(); }, [this] { showBoxes(); }};
    parts::CatalogueGrid m_charges{this};
    // Emptied at each load and kept after a save, so several charges of one family can be entered
    // in a row.
    QString m_family;
};

} // namespace records
