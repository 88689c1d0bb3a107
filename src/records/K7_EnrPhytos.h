#pragma once

#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"
#include "records/BoxCycle.h"
#include "records/PhytoEntry.h"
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
class ListBox;
class MaskEdBox;
} // namespace platform

namespace records {

// The plant-protection treatment screen: one treatment record and one
// journal entry per parcel retained in its panel. A family option lists its
// products; a double-click picks one. The rules are PhytoWork's and the
// save's; the screen moves texts between its boxes and them.
class K7_EnrPhytos : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnrPhytos";
    // The tag ImagePlus(9) leaves for the return from the product catalogue.
    static constexpr QStringView CatalogueTag = u"ProposPhytos";

    K7_EnrPhytos();

    // The family word the screen shows and saves under; empty before a choice.
    const QString &Family() const { return m_family; }
    int MixSequence() const { return m_mixSequence; }

    void ResetTreatmentEntry();

    void OptionPhyto_Click(int index);
    void GridInter_DblClick();
    void ImagePlus_Click(int index);
    void LabelPrecSuiv_Click(int index);
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void CheckMelange_Click();
    void TextNb_LostFocus(int index);
    void TextNbEnrTps_LostFocus(int index);

    platform::ControlArray<platform::OptionButton> OptionPhyto{QStringLiteral("OptionPhyto")};
    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::Label *LabelCampagne = nullptr;
    panel::ParcelSelectionPanel *Panel = nullptr;
    platform::Frame *FrameInter = nullptr;
    platform::FlexGrid *GridInter = nullptr;
    platform::Frame *FrameEnr = nullptr;
    platform::MaskEdBox *MaskEdBoxDate = nullptr;
    platform::CommandButton *CommandDate = nullptr;
    platform::ControlArray<platform::TextBox> TextEnr{QStringLiteral("TextEnr")};
    platform::ControlArray<platform::TextBox> TextNb{QStringLiteral("TextNb")};
    platform::ControlArray<platform::TextBox> TextNbEnrTps{QStringLiteral("TextNbEnrTps")};
    platform::ControlArray<platform::TextBox> TextNbTot{QStringLiteral("TextNbTot")};
    platform::ControlArray<platform::TextBox> TextNbGlob{QStringLiteral("TextNbGlob")};
    platform::TextBox *TextU = nullptr;
    platform::TextBox *TextNbPxUnit = nullptr;
    platform::TextBox *TextStock = nullptr;
    platform::TextBox *TextMatos = nullptr;
    platform::TextBox *TextObs = nullptr;
    platform::ListBox *ListRisk = nullptr;
    platform::Label *ImageAbeille = nullptr;
    platform::CheckBox *CheckMelange = nullptr;
    platform::ControlArray<platform::ComboBox> ComboEnr{QStringLiteral("ComboEnr")};
    platform::ComboBox *ComboHeure = nullptr;
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::ImageButton *ImageSuiteOui = nullptr;
    platform::ImageButton *ImageSuiteNon = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;

private:
    QWidget *familyFrame();
    QWidget *productFrame();
    QWidget *entryFrame();
    QWidget *quantityRow();
    QWidget *authorisedUseRow();
    QWidget *equipmentFrame();
    void limitToStoredWidths();
    void connectEntryBoxes();

    // "Vider" in the panel: the entry emptied, the tank mix ended.
    void PanelEmptied();
    void ListParcGroupes_KeyDown(int keyCode);
    void TextMatos_KeyPress();
    void layOutProductGrid();
    // The family's products in GridInter, laid out afresh.
    void showProducts(const std::vector<ImplementRow> &rows);
    void endTankMix();
    void emptyEntryTexts();
    // The panel's retained parcels as the save takes them.
    std::vector<PhytoParcel> treatmentParcels() const;
    void readBoxes();
    void showBoxes();

    PhytoWork m_work;
    BoxCycle m_boxes{[this] { readBoxes(); }, [this] { showBoxes(); }};
    parts::CatalogueGrid m_products{this};
    QString m_family;
    int m_mixSequence = 0;
};

} // namespace records
