#pragma once

#include "catalogues/CropPick.h"
#include "catalogues/PurchaseGrid.h"
#include "catalogues/SeedCatalogue.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/TextBox.h"

namespace app {
class CalendarFrame;
}

namespace platform {
class FlexGrid;
class MaskEdBox;
} // namespace platform

namespace catalogues {

// The seed catalogue screen: the list of seeds, plants and land covers, the
// card of one with its purchases and stock, and its needs frame. The
// catalogue holds the card's values; the screen shows them and reads them
// back around every action.
class K7_ProposSem : public platform::Form, public CropPickReceiver {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ProposSem";

    K7_ProposSem();

    // The crop pick answers the tag "Semences" here.
    void receiveCrop(const PickedCrop &crop) override;

    void ResetSeedCard();
    void GridSem_DblClick();
    void GridSem_KeyDown(int keyCode, int shift);
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void TextSem_GotFocus(int index);
    void TextSem_KeyPress(int index, int &keyAscii);
    void TextSemNb_Change(int index);
    void TextSemNb_LostFocus(int index);
    void ComboSem_Click(int index);
    void ImagePlus_Click(int index);
    void ImageOKAchat_Click();
    void ImageAnnulAchat_Click();
    void GridStock_KeyDown(int keyCode, int shift);
    void CommandBesoins_Click();
    void ImageOKBesoins_Click();
    void ImageFermerBesoins_Click();
    void ImageAnnuleBesoins_Click();

    platform::FlexGrid *GridSem = nullptr;
    platform::ControlArray<platform::TextBox> TextSem{QStringLiteral("TextSem")};
    platform::ControlArray<platform::TextBox> TextSemNb{QStringLiteral("TextSemNb")};
    platform::ControlArray<platform::ComboBox> ComboSem{QStringLiteral("ComboSem")};
    platform::ControlArray<platform::TextBox> TextStockage{QStringLiteral("TextStockage")};
    platform::ControlArray<platform::TextBox> TextObs{QStringLiteral("TextObs")};
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::ControlArray<platform::CommandButton> CommandDate{QStringLiteral("CommandDate")};
    platform::TextBox *TextMAJ = nullptr;
    platform::TextBox *CodeCult = nullptr;
    platform::TextBox *CoulCult = nullptr;
    platform::MaskEdBox *MaskEdBoxDate = nullptr;
    platform::CommandButton *CommandBesoins = nullptr;
    platform::Frame *FrameBesoins = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;
    PurchaseGrid Purchases{this};

    bool NeedsFrameOpened = false;
    // One shot: the next focus on a TextSem box does nothing at all.
    bool SkipNextEntry = false;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    QWidget *toolImages();
    QWidget *listFrame();
    QWidget *cardFrame();
    QWidget *purchaseFrame();
    QWidget *needsFrame();
    platform::TextBox *numberBox(int index, QWidget *parent);
    void declareStoredTexts();
    void bindBoxes();
    void fillCombos();
    void fillThirdParties();
    void showList();
    void showCard();
    void readCard();
    void showPurchases();
    PurchaseBoxes purchaseBoxes() const;
    void showSaveOutcome(SeedSave outcome);
    void showCropPick();

    SeedCatalogue m_catalogue;
};

} // namespace catalogues
