#pragma once

#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/TextBox.h"
#include "records/BoxCycle.h"
#include "records/EntrySave.h"
#include "records/PickGrids.h"
#include "records/SowingEntry.h"
#include "records/SowingSave.h"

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

// The record-entry screen of sowings and plantings on the parcels retained
// in its panel: one sowing record and one journal entry per parcel, the
// seed's stock lowered. The computations are SowingWork's and the save's;
// the screen moves texts between its boxes and them.
class K7_EnrSemis : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnrSemis";

    K7_EnrSemis();

    // The seed list for the first retained parcel's crop (every seed for a
    // catch crop); outside catch-crop mode the entry starts afresh.
    void LoadSeedList();

    void CheckCipan_Click();
    void GridInter_DblClick();
    void ImagePlus_Click(int index);
    void LabelPrecSuiv_Click(int index);
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void TextNb_LostFocus(int index);
    void TextNbEnrTps_LostFocus(int index);
    void TextMatos_KeyPress(int &keyAscii);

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
    platform::TextBox *TextNbPxUnit = nullptr;
    platform::TextBox *TextStock = nullptr;
    platform::TextBox *TextGnis = nullptr;
    platform::TextBox *TextMatos = nullptr;
    platform::TextBox *TextObs = nullptr;
    platform::CheckBox *CheckCipan = nullptr;
    platform::CheckBox *CheckIrrig = nullptr;
    platform::ControlArray<platform::ComboBox> ComboEnr{QStringLiteral("ComboEnr")};
    platform::ComboBox *ComboHeure = nullptr;
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::ImageButton *ImageSuiteOui = nullptr;
    platform::ImageButton *ImageSuiteNon = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;

    // The seed the entry was picked from, 0 when none.
    int PickedSeedNo() const { return m_work.pickedSeedNo(); }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;

private:
    QWidget *buttonFrame();
    QWidget *seedFrame();
    QWidget *entryFrame();
    QWidget *equipmentFrame();
    QWidget *costColumn();
    platform::TextBox *numberBox(platform::TextBox *created, const QString &name = {});
    void limitToStoredWidths();
    void connectEntryBoxes();

    void fillSeedGrid();
    // The seeds in GridInter, laid out afresh.
    void showSeeds(const std::vector<ImplementRow> &rows);
    // The boxes' texts into the computations, and back.
    void readBoxes();
    void showBoxes();
    // The save's two steps: the refusals, then the records.
    bool checkEntry();
    bool recordEntry();
    void refuseSave(InterventionSaveOutcome outcome);

    SowingWork m_work;
    BoxCycle m_boxes{[this] { readBoxes(); }, [this] { showBoxes(); }};
    parts::CatalogueGrid m_seeds{this};
    bool m_cipanMode = false;
    parts::EntrySave m_save{this, sowing::SaveTitle, [this] { return checkEntry(); },
                            [this] { return recordEntry(); }};
};

} // namespace records
