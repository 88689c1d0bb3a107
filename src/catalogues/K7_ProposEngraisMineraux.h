#pragma once

#include "catalogues/FertiliserCatalogue.h"
#include "catalogues/PeriodGridScreen.h"
#include "catalogues/PurchaseGrid.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/TextBox.h"

namespace app {
class CalendarFrame;
}

namespace platform {
class FlexGrid;
class ListBox;
class MaskEdBox;
} // namespace platform

namespace catalogues {

// The mineral fertiliser catalogue screen: the list of products, the card of
// one with its composition, periods, purchases and stock. The catalogue holds
// the card's values; the screen shows them and reads them back around every
// action.
class K7_ProposEngraisMineraux : public platform::Form, public PeriodRowsReceiver {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ProposEngraisMineraux";

    K7_ProposEngraisMineraux();

    const FertiliserCatalogue &catalogue() const { return m_catalogue; }

    // The period grid's OK: the card's periods.
    void receivePeriods(const QStringList &rows) override;

    void ClearFertiliserCard();
    void List1_DblClick();
    void List1_KeyDown(int keyCode, int shift);
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void ComboEngr_Click(int index);
    void ImagePlus_Click(int index);
    void TextEngrNb_Change(int index);
    void ImageOKAchat_Click();
    void ImageAnnulAchat_Click();
    void GridStock_KeyDown(int keyCode, int shift);
    void ImageOKMA_Click();
    void GridMA_KeyDown(int keyCode, int shift);
    void ImageImpr_Click();
    void ImageInterdit_Click();

    platform::ListBox *List1 = nullptr;
    platform::ControlArray<platform::TextBox> TextEngr{QStringLiteral("TextEngr")};
    platform::ControlArray<platform::TextBox> TextEngrNb{QStringLiteral("TextEngrNb")};
    platform::ControlArray<platform::TextBox> TextCompo{QStringLiteral("TextCompo")};
    platform::ControlArray<platform::ComboBox> ComboEngr{QStringLiteral("ComboEngr")};
    platform::ControlArray<platform::TextBox> TextStockage{QStringLiteral("TextStockage")};
    platform::ControlArray<platform::TextBox> TextObs{QStringLiteral("TextObs")};
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::ControlArray<platform::CommandButton> CommandDate{QStringLiteral("CommandDate")};
    platform::TextBox *TextMAJ = nullptr;
    platform::MaskEdBox *MaskEdBoxDate = nullptr; // "MaskEdBoxDate(0)"
    platform::FlexGrid *GridMA = nullptr;
    platform::ImageButton *ImageOKMA = nullptr;
    platform::ImageButton *ImageInterdit = nullptr;
    platform::ImageButton *ImageImpr = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;
    PurchaseGrid Purchases{this};

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    QWidget *cardFrame();
    QWidget *compositionFrame();
    QWidget *purchaseFrame();
    platform::TextBox *numberBox(int index, QWidget *parent);
    platform::ComboBox *combo(int index, QWidget *parent, bool sorted);
    platform::ImageButton *plus(int index, QWidget *parent, const char *toolTip);
    void bindBoxes();
    void fillCombos();
    void fillThirdParties();
    void showList();
    void showCard();
    void readCard();
    void showComposition();
    void showPurchases();
    PurchaseBoxes purchaseBoxes() const;
    void showSaveOutcome(ProductSave outcome);

    FertiliserCatalogue m_catalogue;
};

} // namespace catalogues
