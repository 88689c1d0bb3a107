#pragma once

#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/TextBox.h"
#include "records/BoxCycle.h"
#include "records/FertilisationEntry.h"
#include "records/FertilisationProducts.h"

namespace app {
class CalendarFrame;
}
namespace panel {
class ParcelSelectionPanel;
struct PanelHooks;
} // namespace panel
namespace platform {
class CommandButton;
class FlexGrid;
class Frame;
class MaskEdBox;
class TabStrip;
} // namespace platform

namespace records {

// The fertiliser and manure application screen: one application record and
// one journal entry per parcel retained in its panel. The tabs choose the
// family whose products the grid lists; a double-click picks one. The rules
// are FertilisationWork's and the save's; the screen moves texts between its
// boxes and them.
class K7_EnrEngrais : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnrEngrais";

    K7_EnrEngrais();

    void ResetFertilisationEntry();
    void LoadEntryLists();

    void Onglets_Click();
    void LoadPlanNCoefficient();
    void GridEngrais_DblClick();
    void CheckEnfoui_Click();
    void CommandParcPlan_Click();
    void ShowPlanView(int planNo);
    void ImagePlanFermer_Click();
    void ImagePlus_Click(int index);
    void ImageInterdit_Click();
    void LabelPrecSuiv_Click(int index);
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void TextNb_LostFocus(int index);
    void TextNbEnrTps_LostFocus(int index);

    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::Label *LabelCampagne = nullptr;
    panel::ParcelSelectionPanel *Panel = nullptr;
    platform::TabStrip *Onglets = nullptr;
    platform::Frame *FrameInter = nullptr;
    platform::FlexGrid *GridEngrais = nullptr;
    platform::Frame *FrameEnr = nullptr;
    platform::MaskEdBox *MaskEdBoxDate = nullptr;
    platform::CommandButton *CommandDate = nullptr;
    platform::ControlArray<platform::TextBox> TextEnr{QStringLiteral("TextEnr")};
    platform::ControlArray<platform::TextBox> TextNb{QStringLiteral("TextNb")};
    platform::ControlArray<platform::TextBox> TextNbEnrTps{QStringLiteral("TextNbEnrTps")};
    platform::ControlArray<platform::TextBox> TextNbTot{QStringLiteral("TextNbTot")};
    platform::ControlArray<platform::TextBox> TextNbGlob{QStringLiteral("TextNbGlob")};
    platform::ControlArray<platform::TextBox> TextCompo{QStringLiteral("TextCompo")};
    platform::TextBox *TextNbPxUnit = nullptr;
    platform::TextBox *TextStock = nullptr;
    platform::TextBox *TextMatos = nullptr;
    platform::TextBox *TextObs = nullptr;
    platform::CheckBox *CheckEnfoui = nullptr;
    platform::ControlArray<platform::ComboBox> ComboEnr{QStringLiteral("ComboEnr")};
    platform::ComboBox *ComboHeure = nullptr;
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::ImageButton *ImageInterdit = nullptr;
    platform::ImageButton *ImageSuiteOui = nullptr;
    platform::ImageButton *ImageSuiteNon = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;
    platform::Frame *FramePlan = nullptr;
    platform::ControlArray<platform::TextBox> TextPlan{QStringLiteral("TextPlan")};
    platform::FlexGrid *GridChoix1 = nullptr;
    platform::FlexGrid *GridApports = nullptr;
    platform::FlexGrid *GridRecap = nullptr;
    platform::ImageButton *ImagePlanFermer = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;

private:
    // The panel's column "Plan": the parcel's forecast plan number.
    static constexpr int PlanNoColumn = 32;

    QWidget *buttonFrame();
    QWidget *parcelsArea(QWidget *parent);
    QWidget *familyFrame();
    QWidget *entryFrame();
    QWidget *productRow();
    QWidget *unitsRow();
    QWidget *equipmentFrame();
    void limitToStoredWidths();
    void connectEntryBoxes();

    // The family on show: its word and label, and its products' card.
    FertilisationFamily family() const;
    void TextMatos_KeyPress();
    void takeCategorySurface(int row);
    void showCampaignAverages();
    void readBoxes();
    void showBoxes();

    panel::PanelHooks panelHooks();
    // "1.00" for the mineral fertilisers, the plan's coefficient for manures.
    QString coefficientOfFamily() const;

    FertilisationWork m_work;
    BoxCycle m_boxes{[this] { readBoxes(); }, [this] { showBoxes(); }};
    // The campaign's applied units, as the last list load that found
    // products computed them.
    AppliedAverages m_appliedAverages;
    // The forecast plan of the first retained parcel that has one, taken
    // afresh at each panel load, and the N coefficient found in it.
    int m_planNoOfSelection = 0;
    double m_planNCoefficient = 1;
    // The pick: its family and its product, none after a reset or a tab.
    QString m_pickedFamily;
    QString m_pickedLabel;
    PickedProduct m_picked;
};

} // namespace records
