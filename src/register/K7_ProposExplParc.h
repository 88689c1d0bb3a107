#pragma once

#include "catalogues/CropPick.h"
#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"
#include "register/ParcelCard.h"
#include "register/RegisterLists.h"

namespace app {
class CalendarFrame;
}
namespace platform {
class CommandButton;
}

namespace parcels {

// The parcel register: the parcel list, the card of one parcel with its
// islet, the islet list and the parcel's soil analysis. The card is read
// from and shown into the boxes; the lists live in `lists` and the grids
// show them.
class K7_ProposExplParc : public platform::Form, public catalogues::CropPickReceiver {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ProposExplParc";
    static constexpr QStringView HelpDocument = u"01-Propos_Registre.pdf";

    K7_ProposExplParc();

    // What the other screens write into the card: the commune finder the
    // commune and its code, the calculator an area box.
    void setCommune(const QString &name, const QString &code);
    void setAreaBox(int index, const QString &text);

    // The card as its boxes hold it, and the boxes filled from a card.
    ParcelCard card() const;
    void showCard(const ParcelCard &card);
    // A crop picked in the crop nomenclature goes into the hidden crop boxes.
    void receiveCrop(const catalogues::PickedCrop &crop) override;

    void LoadRegisterLists();

    void GridParc_DblClick();
    void GridParc_KeyDown(int keyCode, int shift);
    void GridIlot_DblClick();
    void GridIlot_KeyDown(int keyCode, int shift);
    void ComboIlot_KeyPress(int &keyAscii);
    void ComboIlot_LostFocus();
    void ImageIlotOui_Click();
    void ImageIlotNon_Click();
    void TextNbIlot_LostFocus(int index);
    void TextNb_LostFocus(int index);
    void ComboMax_LostFocus(int index);
    void LabelAna_Click(int index);
    void ComboSol_LostFocus();
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void ImagePhoto_Click();
    void ImageImpr_Click();
    void ImagePlus_Click(int index);
    void ImageCalcul_Click(int index);

    platform::FlexGrid *GridParc = nullptr;
    platform::FlexGrid *GridIlot = nullptr;
    platform::ComboBox *ComboIlot = nullptr;
    platform::TextBox *TextNoParc = nullptr;
    platform::ControlArray<platform::TextBox> Text{QStringLiteral("Text")};
    platform::ControlArray<platform::OptionButton> OptionProp{QStringLiteral("OptionProp")};
    platform::ComboBox *ComboProp = nullptr;
    platform::Frame *FrameIlot = nullptr;
    platform::ControlArray<platform::TextBox> TextNbIlot{QStringLiteral("TextNbIlot")};
    platform::ImageButton *ImageIlotOui = nullptr;
    platform::ImageButton *ImageIlotNon = nullptr;
    platform::ControlArray<platform::TextBox> TextNb{QStringLiteral("TextNb")};
    platform::ComboBox *ComboProxi = nullptr;
    platform::TextBox *TextObsZNT = nullptr;
    platform::ControlArray<platform::ComboBox> ComboMax{QStringLiteral("ComboMax")};
    platform::TextBox *TextMAJ = nullptr;
    platform::ControlArray<platform::TextBox> TextCulture{QStringLiteral("TextCulture")};
    platform::TextBox *TextObs = nullptr;
    platform::MaskEdBox *MaskEdBoxDate = nullptr;
    platform::CommandButton *CommandDate = nullptr;
    platform::ComboBox *ComboAna = nullptr;
    platform::ControlArray<platform::TextBox> TextAnaNb{QStringLiteral("TextAnaNb")};
    platform::ControlArray<platform::Label> LabelAna{QStringLiteral("LabelAna")};
    platform::ComboBox *ComboSol = nullptr;
    platform::TextBox *TextObsAna = nullptr;
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::ControlArray<platform::ImageButton> ImageCalcul{QStringLiteral("ImageCalcul")};
    app::CalendarFrame *FrameCalendrier = nullptr;

    // The lists the grids show and the state of the card.
    RegisterLists lists;
    qint16 ParcelCount = 0;
    bool EditingExistingParcel = false;
    qint16 EditedIsletRow = 0;
    qint16 CardSlotNo = 0;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;

private:
    QWidget *imageStrip();
    QWidget *parcelFrame();
    QWidget *cardTopLine(QWidget *parent);
    QWidget *isletPart(QWidget *parent);
    QWidget *areaPart(QWidget *parent);
    QWidget *maximumPart(QWidget *parent);
    QWidget *analysisFrame();
    QWidget *bottomImages();
    void declareStoredTexts();
    void bindEvents();

    platform::TextBox *areaBox(int index, QWidget *parent);
    void showLists();
    void openIsletFrame(const QString &isletText);
};

} // namespace parcels
