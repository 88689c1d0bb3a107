/*
 * Runs the farm sheet's screen. showSheet() fills the boxes from a FarmSheet and sheet() reads
 * them back into one; loading and saving both go through that pair. Contacts and partners live in
 * m_contacts and m_partners: their list and grid are redrawn from these members after a change,
 * and the texts they show are not read back. The controls must already be built when these methods
 * run, because most are used without a null test.
 */
#include "register/K7_ProposExplAdmin.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "basic/Trim.h"
#include "register/ScreenParts.h"

namespace parcels {

namespace {

constexpr int BackspaceCode = 8;
constexpr QStringView HolderMask = u"FR############";
constexpr QStringView LivestockMask = u"FR########";

} // namespace

// An identifier box back to its empty mask.
void K7_ProposExplAdmin::emptyIdentifier(int index)
{
    // The mask comes off, the text is emptied while no mask applies, then the mask goes back on.
    // Box 0 gets the twelve-digit form, the others the eight-digit one.
    platform::MaskEdBox *box = MaskEdBoxIdent[index];
    box->setMask(QString());
    box->setText(QString());
    box->setMask((index == 0 ? HolderMask : LivestockMask).toString());
}

void K7_ProposExplAdmin::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Fiche d'Exploitation")));
    LoadFarmSheet();
}

FarmSheet K7_ProposExplAdmin::sheet() const
{
    FarmSheet sheet;
    for (int i = 0; i < int(sheet.text.size()); ++i)
        sheet.text[i] = Text[i]->Text();
    for (int i = 0; i < int(sheet.digits.size()); ++i)
        sheet.digits[i] = TextNb[i]->Text();
    for (int i = 0; i < int(sheet.observations.size()); ++i)
        sheet.observations[i] = ObsRichText[i]->Text();
    for (int i = 0; i < int(sheet.dates.size()); ++i)
        sheet.dates[i] = MaskEdBoxDate[i]->Text();
    for (int i = 0; i < int(sheet.identifiers.size()); ++i)
        sheet.identifiers[i] = MaskEdBoxIdent[i]->Text();
    // Options are numbered in blocks of five, one block per livestock row, so n / 5 is the row:
    // option 7 gives species[1] = 7. The number kept is the index in the whole array, not the
    // column. A row with nothing chosen keeps the FarmSheet default.
    for (int n : OptionAnim.indices())
        if (OptionAnim[n]->Value())
            sheet.species[n / 5] = n;
    // One array serves two questions: 0 and 1 are the status, 2 and up the company form, so one
    // answer of each can be kept.
    for (int n : OptionExpl.indices())
        if (OptionExpl[n]->Value())
            (n < 2 ? sheet.status : sheet.companyForm) = n;
    // isHidden() reads the frame's own state; isVisible() would also be false while the form
    // itself is off screen.
    sheet.companyFrameShown = !FrameSociete->isHidden();
    for (int k = 0; k < FarmSheet::ContractCount; ++k)
        sheet.contracts[k] = CheckExpl[k]->Value() == platform::CheckBox::Checked;
    sheet.contacts = m_contacts.names();
    sheet.partners = m_partners;
    return sheet;
}

void K7_ProposExplAdmin::showSheet(const FarmSheet &sheet)
{
    for (int i = 0; i < int(sheet.text.size()); ++i)
        Text[i]->setText(sheet.text[i]);
    for (int i = 0; i < int(sheet.digits.size()); ++i)
        TextNb[i]->setText(sheet.digits[i]);
    for (int i = 0; i < int(sheet.observations.size()); ++i)
        ObsRichText[i]->setText(sheet.observations[i]);
    for (int i = 0; i < int(sheet.dates.size()); ++i)
        app::showDate(MaskEdBoxDate[i], sheet.dates[i]);
    // Each box is reset to its mask before it is filled, so no character of the former number
    // remains.
    for (int i = 0; i < int(sheet.identifiers.size()); ++i) {
        emptyIdentifier(i);
        MaskEdBoxIdent[i]->setText(sheet.identifiers[i]);
    }
    for (int n : OptionAnim.indices())
        OptionAnim[n]->setValue(sheet.species[n / 5] == n);
    // Both groups are cleared before the stored pair is set, so a stored value that matches no
    // option leaves no choice from the sheet shown before.
    for (int n : OptionExpl.indices())
        OptionExpl[n]->setValue(false);
    // Switching an option on runs the status rule; the sheet says where it ends.
    for (int n : {sheet.status, sheet.companyForm})
        if (OptionExpl[n])
            OptionExpl[n]->setValue(true);
    FrameSociete->setVisible(sheet.companyFrameShown);
    for (int k = 0; k < FarmSheet::ContractCount; ++k)
        CheckExpl[k]->setValue(sheet.contracts[k] ? platform::CheckBox::Checked : platform::CheckBox::Unchecked);
    // A new list replaces the old one, so a press or double-click noted by the former list does
    // not carry over; Text1 is emptied for the same reason.
    m_contacts = ContactList(sheet.contacts);
    m_partners = sheet.partners;
    Text1->setText(QString());
    showContacts();
    showPartners();
}

void K7_ProposExplAdmin::LoadFarmSheet()
{
    // The sheet starts from the boxes, so a field that loadFarmSheet() leaves untouched is shown
    // again as it stood.
    FarmSheet loaded = sheet();
    loadFarmSheet(loaded);
    showSheet(loaded);
}

void K7_ProposExplAdmin::ImageSuiteOui_Click()
{
    // This covers the partner's entry date too: a refused date there stops the save even if the
    // partner was never added.
    for (int i : MaskEdBoxDate.indices())
        if (!app::acceptedDate(MaskEdBoxDate[i], FarmSheetTitle))
            return;
    FarmSheet saved = sheet();
    // The storable test comes first, so a sheet that fails it never reaches the write. Either
    // failure leaves the form open with its entries.
    if (!isStorable(saved) || !saveFarmSheet(saved, app::state().WorkingDate)) {
        showMessage(this, FarmSheetWriteFailed);
        return;
    }
    MaskEdBoxDate[0]->setText(saved.dates[0]);
    close();
}

void K7_ProposExplAdmin::ImageSuiteNon_Click()
{
    // Cancelling reloads the sheet and leaves the form open; it does not close it.
    LoadFarmSheet();
}

void K7_ProposExplAdmin::OptionExpl_Click(int index)
{
    // Both option groups call this, so showsCompanyFrame() has to answer for the company forms (2
    // and up) as well as for the status pair.
    FrameSociete->setVisible(showsCompanyFrame(index));
}

void K7_ProposExplAdmin::MaskEdBoxIdent_KeyPress(int index, int &keyAscii)
{
    if (keyAscii != BackspaceCode)
        return;
    // One Backspace empties the whole identifier. The code is zeroed so that the box does not act
    // on the key as well.
    keyAscii = 0;
    emptyIdentifier(index);
}

void K7_ProposExplAdmin::showContacts()
{
    List1->Clear();
    for (const QString &name : m_contacts.names())
        List1->AddItem(name);
    // Refilling loses the selected row, so it is set again from m_contacts when there is one.
    if (const std::optional<int> selected = m_contacts.selected())
        List1->setListIndex(*selected);
}

void K7_ProposExplAdmin::showPartners()
{
    platform::FlexGrid &grid = *GridAssos;
    grid.Clear();
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    // Row 0 is the header, so partner r stands on row r + 1; two partners make three rows.
    grid.setRows(1 + int(m_partners.size()));
    const QStringView headers[] = {u"Nom de l'associé", u"Naissance", u"Nom du conjoint"};
    const int widths[] = {4500, 1000, 4500};
    for (int col = 0; col < 3; ++col) {
        grid.setColWidth(col, widths[col]);
        grid.setColAlignment(col, platform::flexAlignLeftCenter);
        grid.setTextMatrix(0, col, headers[col].toString());
    }
    for (int r = 0; r < int(m_partners.size()); ++r) {
        const Partner &partner = m_partners[r];
        grid.setTextMatrix(r + 1, 0, partner.name);
        grid.setTextMatrix(r + 1, 1, partner.birthDate);
        grid.setTextMatrix(r + 1, 2, partner.spouse);
    }
}

void K7_ProposExplAdmin::List1_MouseDown(int, int, int x, int y)
{
    Text1->setText(QString());
    // The position comes in twips and indexAt() takes pixels. A press below the last entry gives
    // an invalid index, passed on as no entry.
    const QModelIndex entry = List1->indexAt(platform::pixelsFromTwips(QPoint(x, y), List1->font()));
    m_contacts.press(entry.isValid() ? std::optional<int>(entry.row()) : std::nullopt);
}

void K7_ProposExplAdmin::List1_DblClick()
{
    const int entry = List1->ListIndex();
    if (const std::optional<QString> name =
            m_contacts.doubleClick(entry >= 0 ? std::optional<int>(entry) : std::nullopt)) {
        Text1->setText(*name);
        Text1->setFocus();
    }
}

void K7_ProposExplAdmin::List1_KeyDown(int keyCode, int)
{
    // The order of the two tests matters: m_contacts hears of the key only when it is a deletion
    // key.
    if (!app::isDeletionKey(keyCode) || !m_contacts.deletionKey())
        return;
    m_contacts.answerDeletion(askYesNo(this, ContactDeletionQuestion));
    showContacts();
    // showContacts() may have selected a row again, so the selection is removed after it, not
    // before.
    List1->setListIndex(-1);
    Text1->setFocus();
}

void K7_ProposExplAdmin::ImageOKInterv_Click()
{
    const QString typed = Text1->Text();
    // An empty name leaves Text1 as it stands; the other outcomes empty it. For a modification,
    // the yes or no goes back to m_contacts with the typed name.
    switch (m_contacts.validate(typed)) {
    case ContactList::Outcome::EmptyName:
        showMessage(this, ContactNameMissing);
        break;
    case ContactList::Outcome::DuplicateName:
        showMessage(this, ContactNameExists);
        Text1->setText(QString());
        break;
    case ContactList::Outcome::AskModification:
        m_contacts.answerModification(askYesNo(this, ContactModificationQuestion), typed);
        Text1->setText(QString());
        break;
    case ContactList::Outcome::Done:
        Text1->setText(QString());
        break;
    }
    showContacts();
    Text1->setFocus();
}

void K7_ProposExplAdmin::ImageOKAssos_Click()
{
    if (!app::acceptedDate(MaskEdBoxDate[2], FarmSheetTitle))
        return;
    const Partner typed{Text[16]->Text(), MaskEdBoxDate[2]->Text(), Text[17]->Text()};
    // An empty name, or one of spaces alone, adds no partner and leaves the boxes filled. Trimming
    // serves this test only: the name goes on as typed.
    if (basic::trimSpaces(typed.name).isEmpty())
        return;
    addPartner(m_partners, typed);
    Text[16]->setText(QString());
    Text[17]->setText(QString());
    app::emptyDateBox(MaskEdBoxDate[2]);
    showPartners();
}

void K7_ProposExplAdmin::GridAssos_KeyDown(int keyCode, int)
{
    const int row = GridAssos->RowSel();
    if (!app::isDeletionKey(keyCode) || row < 1)
        return;
    // The header takes row 0, so deleting on row 3 removes m_partners[2].
    deletePartner(m_partners, row - 1);
    showPartners();
}

} // namespace parcels
