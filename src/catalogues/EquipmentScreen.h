#pragma once

#include "catalogues/EquipmentCatalogue.h"
#include "catalogues/EquipmentCosts.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"

#include <array>

class QGridLayout;

namespace app {
class CalendarFrame;
}

namespace catalogues {

// The equipment catalogue screen, one class for the eight types: the
// description of the type says which card it shows, under which name and
// caption, and which of the shared behaviours it has. The controls a card
// does not show are no widgets: their values stay in the catalogue's card,
// so they go back to the file as they came.
class EquipmentScreen : public platform::Form {
    Q_OBJECT

public:
    explicit EquipmentScreen(const EquipmentType &type);

    const EquipmentType &type() const { return m_type; }

    // ResetEquipmentCard: an empty card, the entry boxes emptied, the combos
    // filled again.
    void ResetEquipmentCard();
    void LoadEquipmentList();
    void FillAssociatedEquipment();

    void OptionMatos_Click(int index);
    void List1_DblClick();
    void List1_KeyDown(int keyCode, int shift);
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void ImageImpr_Click();
    void ImagePlus_Click(int index);
    void ImageOKTract_Click(int index);
    void ImageOKTractPlus_Click();
    void TextNbTract_LostFocus(int index);
    void ImageOKInter_Click();
    void TextNb_LostFocus(int index);
    void Option_Click(int group, int index);

    platform::ControlArray<platform::OptionButton> OptionMatos{QStringLiteral("OptionMatos")};
    platform::ListBox *List1 = nullptr;
    platform::ControlArray<platform::TextBox> MatosText{QStringLiteral("MatosText")};
    platform::TextBox *TextObs = nullptr;
    platform::ControlArray<platform::MaskEdBox> MaskEdBoxDate{QStringLiteral("MaskEdBoxDate")};
    platform::ControlArray<platform::CommandButton> CommandDate{QStringLiteral("CommandDate")};
    platform::ControlArray<platform::TextBox> TextNb{QStringLiteral("TextNb")};
    platform::ControlArray<platform::CheckBox> Check{QStringLiteral("Check")};
    // OptionA to OptionI.
    std::array<platform::ControlArray<platform::OptionButton>, 9> Option{
        platform::ControlArray<platform::OptionButton>(QStringLiteral("OptionA")),
        platform::ControlArray<platform::OptionButton>(QStringLiteral("OptionB")),
        platform::ControlArray<platform::OptionButton>(QStringLiteral("OptionC")),
        platform::ControlArray<platform::OptionButton>(QStringLiteral("OptionD")),
        platform::ControlArray<platform::OptionButton>(QStringLiteral("OptionE")),
        platform::ControlArray<platform::OptionButton>(QStringLiteral("OptionF")),
        platform::ControlArray<platform::OptionButton>(QStringLiteral("OptionG")),
        platform::ControlArray<platform::OptionButton>(QStringLiteral("OptionH")),
        platform::ControlArray<platform::OptionButton>(QStringLiteral("OptionI")),
    };

    // The pairing frame, on the types that have pairings.
    platform::ControlArray<platform::ComboBox> ComboTract{QStringLiteral("ComboTract")};
    platform::ControlArray<platform::ImageButton> ImageOKTract{QStringLiteral("ImageOKTract")};
    platform::TextBox *MatosTextTract = nullptr;
    platform::ControlArray<platform::TextBox> TextNbTract{QStringLiteral("TextNbTract")};
    platform::ImageButton *ImageOKTractPlus = nullptr;
    platform::FlexGrid *GridTracteurs = nullptr;

    // The maintenance frame.
    platform::ControlArray<platform::ComboBox> ComboInter{QStringLiteral("ComboInter")};
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::ControlArray<platform::TextBox> TextNbInter{QStringLiteral("TextNbInter")};
    platform::TextBox *TextObsInter = nullptr;
    platform::ControlArray<platform::OptionButton> OptionEntretien{
        QStringLiteral("OptionEntretien")};
    platform::FlexGrid *GridEntretien = nullptr;

    app::CalendarFrame *FrameCalendrier = nullptr;
    // The listing of the printout, never shown.
    platform::GridModel GridInter;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    QWidget *typeBar();
    QWidget *card();
    void addShownControl(const ShownControl &shown, QGridLayout *layout, int &cell);
    QWidget *optionGroup(const ShownOptionGroup &shown);
    QWidget *pairingFrame();
    // The pairing entry boxes TextNbTract(0) to (3), read and shown.
    PairingBoxes pairingBoxes() const;
    void showPairingBoxes(const PairingBoxes &boxes);
    // Minutes above 59: the boxes shown, the minutes emptied, a beep and the
    // focus back in the minutes.
    void refuseMinutes(const PairingBoxes &boxes);
    QWidget *maintenanceFrame();
    // The card's values and the controls that show them.
    void showCard();
    void readCard();
    void showList();
    void fillCombos(QStringView contractorCategory);
    void emptyEntryBoxes();
    void showSaveOutcome(EquipmentSave outcome);

    const EquipmentType &m_type;
    EquipmentCatalogue m_catalogue;
    // What the date and check boxes showed of the card last shown.
    std::array<QString, 2> m_shownDates;
    std::array<int, 21> m_shownChecks{};
    // The pairing box a key was typed in last, which a row added keeps as
    // typed.
    TypedLast m_typedLast = TypedLast::HourlyCostOrTime;
};

} // namespace catalogues
