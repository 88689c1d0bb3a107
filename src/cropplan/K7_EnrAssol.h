#pragma once

#include "catalogues/CropPick.h"
#include "cropplan/CropPlanColumns.h"
#include "cropplan/ParcelEntry.h"
#include "cropplan/ParcelRemoval.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/MultiLineTextBox.h"
#include "platform/TextBox.h"

#include <QStringList>

#include <vector>

namespace app {
class CalendarFrame;
}

namespace cropplan {

// The crop plan of the current campaign: the register parcels not yet in
// it, the parcels in it with their crops and area totals, the entry of
// parcels with a crop, their removal, and the links to the crop summary,
// the carry-over, the register and the declaration list editors.
class K7_EnrAssol : public platform::Form, public catalogues::CropPickReceiver {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnrAssol";

    K7_EnrAssol();

    // Rebuilds both grids, the totals and the declaration lists from the
    // files and empties the entry part; the date box keeps its date.
    void Init();

    // What the screens opened from this one write back.
    void receiveCrop(const catalogues::PickedCrop &crop) override;
    void receiveGroup(const QString &group);
    // The data rows of the campaign grid, every column, as shown.
    std::vector<QStringList> campaignGridRows() const;

    void GridParc_MouseDown(int button);
    void ListParcChoix_KeyDown(int index, int keyCode);
    void ImageParcNon_Click();
    void ImageParcOui_Click();
    void CommandGroupe_Click();
    void CommandDate_Click();
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void GridParcCamp_KeyDown(int keyCode);
    void ImageOkRetrait_Click();
    void ImageFermerRetrait_Click();
    void LabelPrecSuiv_Click(int index);
    void LabelGridParcCamp_Click();
    void Frame4_DblClick();
    void ImagePlusDeclar_Click(int index);
    void ImagePlus_Click();
    void Command_Click(int index);
    void ImageImpr_Click();

    platform::Label *LabelCampagne = nullptr;
    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::Frame *Frame4 = nullptr;
    platform::FlexGrid *GridParcCamp = nullptr;
    platform::Label *LabelGridParcCamp = nullptr;
    platform::ControlArray<platform::TextBox> TextSupTot{QStringLiteral("TextSupTot")};
    platform::ControlArray<platform::FlexGrid> GridSup{QStringLiteral("GridSup")};
    platform::FlexGrid *GridParc = nullptr;
    platform::ImageButton *ImagePlus = nullptr;

    platform::Frame *FrameChoix = nullptr;
    platform::ControlArray<platform::ListBox> ListParcChoix{QStringLiteral("ListParcChoix")};
    platform::ImageButton *ImageParcOui = nullptr;
    platform::ImageButton *ImageParcNon = nullptr;

    platform::Frame *Frame2 = nullptr;
    platform::ControlArray<platform::TextBox> TextEnr{QStringLiteral("TextEnr")};
    platform::CommandButton *CommandGroupe = nullptr;
    platform::MaskEdBox *MaskEdBoxDate = nullptr;
    platform::CommandButton *CommandDate = nullptr;
    platform::TextBox *TextObs = nullptr;
    platform::Frame *FrameDeclar = nullptr;
    platform::ControlArray<platform::ComboBox> ComboDeclar{QStringLiteral("ComboDeclar")};
    platform::ControlArray<platform::ImageButton> ImagePlusDeclar{QStringLiteral("ImagePlusDeclar")};
    platform::ControlArray<platform::TextBox> TextNbDeclar{QStringLiteral("TextNbDeclar")};
    platform::CheckBox *CheckIrrig = nullptr;
    platform::CheckBox *CheckEnerg = nullptr;
    platform::ImageButton *ImageSuiteOui = nullptr;
    platform::ImageButton *ImageSuiteNon = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;

    platform::Frame *FrameRetrait = nullptr;
    platform::MultiLineTextBox *TextRetrait = nullptr;
    platform::ListBox *ListRetrait = nullptr;
    platform::ControlArray<platform::ImageButton> ImageOkRetrait{QStringLiteral("ImageOkRetrait")};
    platform::ImageButton *ImageFermerRetrait = nullptr;

    platform::ControlArray<platform::CommandButton> Command{QStringLiteral("Command")};
    platform::ImageButton *ImageAide = nullptr;
    platform::ImageButton *ImageAcrobat = nullptr;
    platform::ImageButton *ImageRtf = nullptr;
    platform::ImageButton *ImageWeb = nullptr;
    platform::ImageButton *ImageImpr = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;

private:
    QWidget *campaignPart();
    QWidget *registerPart();
    QWidget *choicePart();
    QWidget *entryPart();
    QWidget *declarationPart();
    QWidget *removalPart();
    QWidget *toolPart();
    void connectHandlers();

    void resetEntry();
    void reloadDeclarationLists();
    void buildCampaignGrid();
    void buildRegisterGrid(const std::vector<QStringList> &campaignRows);
    void showAreaTotals(const std::vector<QStringList> &campaignRows);
    void showRetained();
    void colourColumnModeLabel();
    EntryFields entryFields() const;

    RetainedParcels m_retained;
    RemovalList m_removal;
    ColumnFlags m_flags{};
};

} // namespace cropplan
