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

// The record-entry screen of work done with equipment on the parcels
// retained in its panel: one intervention record and one journal entry per
// parcel. The computations are InterventionWork's and the save's; the
// screen moves texts between its boxes and them.
class K7_EnrInter : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnrInter";

    K7_EnrInter();

    void ResetEntry();
    void LoadEntryLists();

    void OptionMatos_Click(int index);
    void GridInter_DblClick();
    void ImagePlus_Click(int index);
    void LabelPrecSuiv_Click(int index);
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void TextNb_LostFocus(int index);
    void TextNbEnrTps_LostFocus(int index);

    platform::ControlArray<platform::OptionButton> OptionMatos{QStringLiteral("OptionMatos")};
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
    platform::ControlArray<platform::ComboBox> ComboEnr{QStringLiteral("ComboEnr")};
    platform::ComboBox *ComboHeure = nullptr;
    platform::TextBox *TextObs = nullptr;
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::ImageButton *ImageSuiteOui = nullptr;
    platform::ImageButton *ImageSuiteNon = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;

    // The index of the family button last clicked, -1 before any.
    int ChosenFamily() const { return m_chosenFamily; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;

private:
    QWidget *familyFrame();
    QWidget *buttonFrame();
    QWidget *implementFrame();
    QWidget *entryFrame();
    QWidget *equipmentFrame();
    platform::ImageButton *listEditorImage(int index, QWidget *parent);
    void limitToStoredWidths();
    void connectEntryBoxes();

    // The time boxes for time families, the quantity boxes in irrigation.
    void showWorkUnit(bool irrigation);
    // The chosen family's implements in GridInter, laid out afresh.
    void showImplements(const std::vector<ImplementRow> &rows);
    // The boxes' texts into the computations, and back.
    void readBoxes();
    void showBoxes();
    void critical(QStringView text, QStringView title);

    InterventionWork m_work;
    BoxCycle m_boxes{[this] { readBoxes(); }, [this] { showBoxes(); }};
    parts::CatalogueGrid m_implements{this};
    int m_chosenFamily = -1;
    QString m_familyWord;
    QList<QWidget *> m_timeControls;
    QList<QWidget *> m_quantityControls;
};

} // namespace records
