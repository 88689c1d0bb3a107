#pragma once

#include "catalogues/ManureCatalogue.h"
#include "catalogues/PeriodGridScreen.h"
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
class Frame;
class ListBox;
class MaskEdBox;
} // namespace platform

namespace catalogues {

// The organic manure catalogue screen: the species options, the list of
// the chosen species' products and the card of one, with its composition,
// coefficients, periods, analysis and stock.
class K7_ProposAmendOrg : public platform::Form, public PeriodRowsReceiver {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ProposAmendOrg";

    K7_ProposAmendOrg();

    const ManureCatalogue &catalogue() const { return m_catalogue; }
    // The period grid's OK: the card's periods.
    void receivePeriods(const QStringList &rows) override;

    void OptionAmend_Click(int index);
    void ClearManureCard();
    void List1_DblClick();
    void List1_KeyDown(int keyCode, int shift);
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void ComboEngr_Click(int index);
    void ImagePlus_Click(int index);
    void ImageOKMA_Click();
    void GridMA_KeyDown(int keyCode, int shift);
    void ImageInterdit_Click();
    void ImageImpr_Click();

    platform::ControlArray<platform::OptionButton> OptionAmend{QStringLiteral("OptionAmend")};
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
    platform::Frame *FrameEngr = nullptr;
    platform::Frame *FrameFournisseur = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    QWidget *speciesFrame();
    QWidget *cardFrame();
    QWidget *coefficientFrame(QWidget *parent);
    QWidget *supplyFrame();
    QWidget *hiddenPurchaseBoxes(QWidget *parent);
    platform::TextBox *numberBox(int index, QWidget *parent);
    platform::ComboBox *combo(int index, QWidget *parent, bool sorted);
    void bindBoxes();
    void fillCombos();
    void showList();
    void showCard();
    void readCard();
    void showComposition();
    void showSaveOutcome(ProductSave outcome);

    ManureCatalogue m_catalogue;
};

} // namespace catalogues
