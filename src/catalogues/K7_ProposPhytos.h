/*
 * Declares the form that edits a plant-protection product together with its purchases. The
 * constructor's frame builders create the controls and register them in arrays by index, then
 * bindControls connects their signals to the public handlers. Many of those handlers take an
 * index, so the number given to a control at creation is what tells it from the others of its
 * array. Outside code gets a read-only view of the catalogue, while the controls themselves are
 * public.
 */
#pragma once

#include "catalogues/PhytoCatalogue.h"
#include "catalogues/PurchaseGrid.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"

namespace app {
class CalendarFrame;
}

namespace platform {
class FlexGrid;
class Label;
class ListBox;
class MaskEdBox;
class RichTextBox;
} // namespace platform

namespace catalogues {

// The plant-protection catalogue screen: the family options, the family's
// product list, the card of one product and its purchases. The catalogue
// holds the card's values; the screen shows them and reads them back around
// every action.
class K7_ProposPhytos : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ProposPhytos";

    K7_ProposPhytos();

    const PhytoCatalogue &catalogue() const { return m_catalogue; }

    void ResetProductCard();
    void OptionPhyto_Click(int index);
    void List1_DblClick();
    void List1_KeyDown(int keyCode, int shift);
    void ListCibles_KeyDown(int keyCode, int shift);
    void ListRisk_KeyDown(int keyCode, int shift);
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void ImagePlus_Click(int index);
    void ComboPhyto_Click(int index);
    // The key comes by reference, so the handler can change it for the caller.
    void ComboPhyto_KeyPress(int index, int &keyAscii);
    void TextPhytoNb_Change(int index);
    void TextPhytoNb_KeyPress(int index, int &keyAscii);
    void TextPhytoNb_LostFocus(int index);
    void ImageOKMA_Click();
    void ImageOKCultures_Click();
    void ImageOKCibles_Click();
    void ImageOKRisk_Click();
    void GridMA_KeyDown(int keyCode, int shift);
    void GridPhyto_KeyDown(int keyCode, int shift);
    void ImageOKAchat_Click();
    void ImageAnnulAchat_Click();
    void GridStock_KeyDown(int keyCode, int shift);

    // An option's index is its position in PhytoFamilies, since familyStrip uses one number for
    // both.
    platform::ControlArray<platform::OptionButton> OptionPhyto{QStringLiteral("OptionPhyto")};
    platform::ListBox *List1 = nullptr;
    // Holds boxes 0 and 2 with no box 1, so code that walks it must not count on consecutive
    // indexes.
    platform::ControlArray<platform::TextBox> TextPhyto{QStringLiteral("TextPhyto")};
    platform::ControlArray<platform::TextBox> TextPhytoNb{QStringLiteral("TextPhytoNb")};
    // Indexes 0 to 14 are all created; 7 is a hidden box that keeps its number occupied.
    platform::ControlArray<platform::ComboBox> ComboPhyto{QStringLiteral("ComboPhyto")};
    platform::ControlArray<platform::TextBox> TextStockage{QStringLiteral("TextStockage")};
    // A plus image carries the index of the combo it stands beside; combos without such an image
    // leave gaps here.
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    // 0 is G/L and 1 is %, the one selected at the start.
    platform::ControlArray<platform::OptionButton> OptionQU{QStringLiteral("OptionQU")};
    platform::ControlArray<platform::CommandButton> CommandDate{QStringLiteral("CommandDate")};
    platform::ImageButton *ImageOKMA = nullptr;
    platform::ImageButton *ImageOKCultures = nullptr;
    platform::ImageButton *ImageOKCibles = nullptr;
    platform::ImageButton *ImageOKRisk = nullptr;
    platform::TextBox *TextMAJ = nullptr;
    platform::Label *LabelDose = nullptr;
    platform::CheckBox *CheckAbeille = nullptr;
    platform::ListBox *ListRisk = nullptr;
    platform::ListBox *ListCibles = nullptr;
    platform::FlexGrid *GridMA = nullptr;
    platform::FlexGrid *GridPhyto = nullptr;
    platform::RichTextBox *RichTextPhyto = nullptr;
    platform::MaskEdBox *MaskEdBoxDate = nullptr; // "MaskEdBoxDate(0)"
    app::CalendarFrame *FrameCalendrier = nullptr;
    // Initialised before the constructor's body runs, because purchaseFrame places its ImageEuro
    // in the layout.
    PurchaseGrid Purchases{this};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;

private:
    QWidget *familyStrip();
    QWidget *cardFrame();
    QWidget *purchaseFrame();
    QWidget *storageFrame();
    platform::TextBox *numberBox(int index, QWidget *parent);
    platform::ComboBox *combo(int index, QWidget *parent, bool sorted);
    platform::ImageButton *plus(int index, QWidget *parent, const char *toolTip);
    platform::ImageButton *okImage(QWidget *parent, const char *name);
    void showGrids();
    // Looks the boxes up by index, so it has to run after the frames have created them.
    void declareStoredTexts();
    void bindControls();
    void fillCombos();
    void fillFamilyCombos();
    void fillThirdParties();
    void showList();
    void showCard();
    void readCard();
    void showSaveOutcome(ProductSave outcome);
    PurchaseBoxes purchaseBoxes() const;

    PhytoCatalogue m_catalogue;
    // The editors shown from here, unloaded with the screen.
    QStringList m_openedEditors;
};

} // namespace catalogues
