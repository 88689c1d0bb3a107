#pragma once

#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"
#include "records/BoxCycle.h"
#include "records/EntrySave.h"
#include "records/HarvestSave.h"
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

// The harvest record screen: one harvest record and one journal entry per
// parcel retained in its panel. The rules are HarvestWork's and the save's;
// the screen moves texts between its boxes and them.
class K7_EnrRecolte : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnrRecolte";

    K7_EnrRecolte();

    void ResetHarvestEntry();
    void LoadEntryLists();

    void GridInter_DblClick();
    void CommandCompl_Click();
    void GridCompl_DblClick();
    void GridCompl2_KeyDown(int keyCode, int shift);
    void ImagePlus_Click(int index);
    void LabelPrecSuiv_Click(int index);
    virtual void ImageSuiteOui_Click();
    virtual void ImageSuiteNon_Click();
    void TextNb_LostFocus(int index);
    void TextNbEnrTps_LostFocus(int index);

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
    platform::ControlArray<platform::TextBox> TextNbPxUnit{QStringLiteral("TextNbPxUnit")};
    platform::ControlArray<platform::TextBox> TextNbTot{QStringLiteral("TextNbTot")};
    platform::ControlArray<platform::TextBox> TextNbEnrTps{QStringLiteral("TextNbEnrTps")};
    platform::ControlArray<platform::ComboBox> ComboEnr{QStringLiteral("ComboEnr")};
    platform::ControlArray<platform::OptionButton> OptionEnf{QStringLiteral("OptionEnf")};
    platform::ComboBox *ComboHeure = nullptr;
    platform::TextBox *TextObs = nullptr;
    platform::TextBox *TextMatos = nullptr;
    platform::FlexGrid *GridCompl2 = nullptr;
    platform::CommandButton *CommandCompl = nullptr;
    platform::Frame *FrameCompl = nullptr;
    platform::FlexGrid *GridCompl = nullptr;
    platform::ImageButton *Image1 = nullptr;
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::ImageButton *ImageSuiteOui = nullptr;
    platform::ImageButton *ImageSuiteNon = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;

protected:
    // The correction's screen: a box left unchanged changes nothing, but
    // the total minutes once the total differs from the one the costs follow.
    explicit K7_EnrRecolte(platform::LeftAsItWas unchanged);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;

    // Empties the entry's own texts (combos, options, observation, hour).
    void clearTexts();
    // The boxes' texts into the computations, and back.
    void readBoxes();
    void showBoxes();
    // Any key typed over a picked equipment drops the pick.
    virtual void TextMatos_KeyPress(int &keyAscii);
    // What the save takes from the boxes besides the computations.
    HarvestInput typedInput() const;

    HarvestWork m_work;
    BoxCycle m_boxes{[this] { readBoxes(); }, [this] { showBoxes(); }};

private:
    // The harvest equipment in GridInter, laid out afresh.
    void showEquipment(const std::vector<ImplementRow> &rows);

    QWidget *buttonFrame();
    QWidget *equipmentListFrame();
    QWidget *entryFrame();
    QWidget *quantitiesRow();
    QWidget *valuesRow();
    QWidget *equipmentFrame();
    void buildComplementFrame();
    platform::ImageButton *listEditorImage(int index, QWidget *parent);
    void nameEntryCaptions();
    void limitToStoredWidths();
    void connectEntryBoxes(platform::LeftAsItWas unchanged);

    // The save's two steps: the refusals, then the records, the closing
    // question first.
    bool checkEntry();
    bool recordEntry();
    void refuseSave(InterventionSaveOutcome outcome);
    parts::EntrySave m_save{this, harvest::SaveTitle, [this] { return checkEntry(); },
                            [this] { return recordEntry(); }};

    // "Vider": the entry emptied, the crop box too.
    void emptyEntry();
    void TextNb3_Change();
    QString firstCrop() const;

    // The screen itself writes the boxes: the surface's Change is not the user's.
    bool m_showing = false;
    parts::CatalogueGrid m_equipment{this};
};

} // namespace records
