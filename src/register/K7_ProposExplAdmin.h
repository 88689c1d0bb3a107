/*
 * Declares the farm sheet's form, whose constructor creates the controls into the public members
 * and then has bindEvents() tie them to the public handlers. The controls hold the entries between
 * a load and a save, except for contacts and partners, which have members of their own.
 */
#pragma once

#include "platform/CheckBox.h"
#include "platform/ControlArray.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "platform/RichTextBox.h"
#include "platform/TextBox.h"
#include "register/FarmContacts.h"
#include "register/FarmSheet.h"

namespace parcels {

// "Fiche d'Exploitation": the farm identity with its contacts and partners.
// The boxes hold everything until "Enregistrement" writes the three files
// and closes the sheet.
class K7_ProposExplAdmin : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ProposExplAdmin";
    static constexpr QStringView HelpDocument = u"09-Propos_FicExpl.pdf";

    K7_ProposExplAdmin();

    // The sheet as its boxes hold it, and the boxes filled from a sheet.
    FarmSheet sheet() const;
    // Replaces the whole screen, contacts and partners included, so entries not yet saved are
    // lost.
    void showSheet(const FarmSheet &sheet);

    void LoadFarmSheet();
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void OptionExpl_Click(int index);
    // keyAscii is a reference: the handler sets it to 0 to cancel the key.
    void MaskEdBoxIdent_KeyPress(int index, int &keyAscii);
    void List1_MouseDown(int button, int shift, int x, int y);
    void List1_DblClick();
    void List1_KeyDown(int keyCode, int shift);
    void ImageOKInterv_Click();
    void ImageOKAssos_Click();
    void GridAssos_KeyDown(int keyCode, int shift);

    // Array indices carry meaning here and in the arrays below. sheet() and showSheet() use them
    // as positions or values in FarmSheet, so renumbering a control sends its value to another
    // field.
    platform::ControlArray<platform::OptionButton> OptionExpl{QStringLiteral("OptionExpl")};
    platform::ControlArray<platform::TextBox> Text{QStringLiteral("Text")};
    platform::ControlArray<platform::TextBox> TextNb{QStringLiteral("TextNb")};
    platform::ControlArray<platform::RichTextBox> ObsRichText{QStringLiteral("ObsRichText")};
    platform::ControlArray<platform::MaskEdBox> MaskEdBoxDate{QStringLiteral("MaskEdBoxDate")};
    platform::ControlArray<platform::MaskEdBox> MaskEdBoxIdent{QStringLiteral("MaskEdBoxIdent")};
    platform::ControlArray<platform::OptionButton> OptionAnim{QStringLiteral("OptionAnim")};
    platform::ControlArray<platform::CheckBox> CheckExpl{QStringLiteral("CheckExpl")};
    // These four are null until the constructor's frame methods create them; bindEvents() and the
    // handlers use them without a test.
    platform::Frame *FrameSociete = nullptr;
    platform::ListBox *List1 = nullptr;
    platform::TextBox *Text1 = nullptr;
    platform::FlexGrid *GridAssos = nullptr;

protected:
    void Form_Load() override;

private:
    QWidget *statusFrame();
    QWidget *imageStrip();
    QWidget *farmFrame();
    QWidget *contactsFrame(QWidget *parent);
    QWidget *contractsFrame(QWidget *parent);
    QWidget *livestockFrame();
    QWidget *companyFrame();
    QWidget *bottomImages();
    void bindEvents();

    platform::TextBox *textBox(int index, QWidget *parent);
    platform::TextBox *digitsBox(int index, QWidget *parent);
    void emptyIdentifier(int index);
    void showContacts();
    void showPartners();

    ContactList m_contacts;
    // Starts with one blank partner, which showPartners() draws as an empty row under the header.
    std::vector<Partner> m_partners = {Partner{}};
};

} // namespace parcels
