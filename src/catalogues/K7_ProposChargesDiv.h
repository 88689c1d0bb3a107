#pragma once

#include "catalogues/ChargeCatalogue.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/GridModel.h"
#include "platform/ImageButton.h"
#include "platform/MaskEdBox.h"
#include "platform/TextBox.h"

namespace platform {
class ComboBox;
class ListBox;
} // namespace platform

namespace catalogues {

struct AddressBookEntry;

// "Charges diverses": the miscellaneous charges of one type, their card,
// their deletion and the printed list of every type.
class K7_ProposChargesDiv : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ProposChargesDiv";

    K7_ProposChargesDiv();

    const ChargeCatalogue &catalogue() const { return m_catalogue; }

    void ComboType_Click();
    void List1_DblClick();
    void List1_KeyDown(int keyCode, int shift);
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void ImagePlus_Click(int index);
    void ImageImpr_Click();
    void TextNb_LostFocus(int index);

    platform::ComboBox *ComboType = nullptr;
    platform::ListBox *List1 = nullptr;
    platform::ControlArray<platform::TextBox> ChargesDivText{QStringLiteral("ChargesDivText")};
    platform::ComboBox *ComboChargesDiv = nullptr;
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::ControlArray<platform::TextBox> TextNb{QStringLiteral("TextNb")};
    platform::ControlArray<platform::MaskEdBox> MaskEdBoxDate{QStringLiteral("MaskEdBoxDate")};
    platform::TextBox *TextObs = nullptr;
    // The printed list is composed here, never shown.
    platform::GridModel GridInter;

protected:
    void Form_Load() override;
    // The first activation shows the first type; every one refills the
    // suppliers of the category in PickFieldName, keeping what is typed.
    void Form_Activate() override;

private:
    QWidget *card();
    // The reset: an empty card whose supplier list holds every third party.
    void resetCard();
    void showCard();
    void readCard();
    void showList();
    void fillSuppliers(const std::vector<AddressBookEntry> &suppliers);

    ChargeCatalogue m_catalogue;
    bool m_activated = false;
};

} // namespace catalogues
