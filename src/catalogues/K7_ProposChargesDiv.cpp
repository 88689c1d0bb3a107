/*
 * Connects the boxes of the charges screen to a ChargeCatalogue, which holds the entries, the
 * selection and the card. Choosing a type fills the list, a double click opens an entry into the
 * boxes, and saving or deleting first copies the boxes back into the catalogue's card, then acts
 * on the verdict it returns. The shared application state carries the current family, the working
 * date and the supplier category, which is how this screen and the third-party screen it opens
 * exchange what to show. Form_Load must set that category before the first activation reads it.
 */
#include "catalogues/K7_ProposChargesDiv.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ReportPrinter.h"
#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "catalogues/AddressBook.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/ChargeRecord.h"
#include "catalogues/PickListWindow.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/TextGuard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace catalogues {

namespace {

const QString ChargeHelpDocument = QStringLiteral("07-Propos_Charges.pdf");
// The third parties this screen offers and adds.
const QString SupplierCategory = QStringLiteral("FournDiv");

constexpr int TextWidth = 300;
constexpr int NumberWidth = 95;


} // namespace

K7_ProposChargesDiv::K7_ProposChargesDiv() : m_catalogue(listSortsBefore)
{
    setObjectName(Name.toString());
    setKeyPreview(true);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(label(QStringLiteral(" Type"), this));
    ComboType = new platform::ComboBox(this, platform::ComboBox::DropDownList);
    ComboType->setObjectName(QStringLiteral("ComboType"));
    ComboType->setStored(platform::storedIn(ChargeRecord::Type));
    // The types are added before Click is connected further down, so filling the list cannot run
    // ComboType_Click.
    for (QStringView type : ChargeFamily)
        ComboType->AddItem(type.toString());
    top->addWidget(ComboType);
    top->addStretch();
    top->addWidget(catalogueImages(this, ChargeHelpDocument, [this] { ImageImpr_Click(); }));
    layout->addLayout(top);
    auto *middle = new QHBoxLayout;
    List1 = new platform::ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumWidth(220);
    middle->addWidget(List1);
    middle->addWidget(card(), 1);
    layout->addLayout(middle, 1);

    connect(this, &platform::Form::KeyDown, this,
            [this](int keyCode, int) { app::ShowHelpDocumentOnF1(this, keyCode, ChargeHelpDocument); });
    connect(ComboType, &platform::ComboBox::Click, this, &K7_ProposChargesDiv::ComboType_Click);
    // Keeps the catalogue's selection equal to the highlighted row, because opening and deleting
    // work on the catalogue's selection and not on the list box.
    connect(List1, &platform::ListBox::Click, this,
            [this] { m_catalogue.select(List1->ListIndex()); });
    connect(List1, &platform::ListBox::DblClick, this, &K7_ProposChargesDiv::List1_DblClick);
    connect(List1, &platform::ListBox::KeyDown, this, &K7_ProposChargesDiv::List1_KeyDown);
}

QWidget *K7_ProposChargesDiv::card()
{
    auto *frame = new QWidget(this);
    auto *layout = new QGridLayout(frame);
    // Box 0 is the name and boxes 1 to 4 are the notes, hence the index - 1. Note 3 uses Notes[2]
    // and stands on row 5, since the caller passes 2 + note.
    const auto textBox = [&](int index, const QString &caption, int row) {
        platform::TextBox *box = ChargesDivText.add(index, frame);
        box->setStored(platform::storedIn(index == 0 ? ChargeRecord::Name : ChargeRecord::Notes[index - 1]));
        box->setMinimumWidth(TextWidth);
        layout->addWidget(label(caption, frame), row, 0);
        layout->addWidget(box, row, 1, 1, 3);
    };
    textBox(0, QStringLiteral(" Initulé"), 0);
    layout->addWidget(label(QStringLiteral("  Fournisseur"), frame), 1, 0);
    ComboChargesDiv = new platform::ComboBox(frame);
    ComboChargesDiv->setObjectName(QStringLiteral("ComboChargesDiv"));
    ComboChargesDiv->setStored(platform::storedIn(ChargeRecord::Supplier));
    ComboChargesDiv->setMinimumWidth(TextWidth - 40);
    layout->addWidget(ComboChargesDiv, 1, 1, 1, 2);
    platform::ImageButton *plus = ImagePlus.add(1, frame);
    platform::withPicture(plus, QStringLiteral("Modification de la liiste"),
                          platform::PictureRole::Add);
    layout->addWidget(plus, 1, 3);
    layout->addWidget(label(QStringLiteral(" Coût Hectare"), frame), 2, 0);
    platform::TextBox *cost = TextNb.add(0, frame);
    cost->setStored(platform::storedIn(ChargeRecord::CostPerHectare));
    cost->setAlignment(Qt::AlignRight);
    cost->setFixedWidth(NumberWidth);
    layout->addWidget(cost, 2, 1);
    layout->addWidget(label(QStringLiteral(" Mise à jour "), frame), 2, 2);
    platform::MaskEdBox *date = MaskEdBoxDate.add(0, frame);
    app::bindDateBox(date, app::DateBoxEnter::MovesOn);
    date->setFixedWidth(NumberWidth);
    layout->addWidget(date, 2, 3);
    // The notes fill rows 3 to 6, which is why the observation is placed on row 7. Another note
    // would need the rows below moved.
    for (int note = 1; note <= 4; ++note)
        textBox(note, QStringLiteral(" Note %1").arg(note), 2 + note);
    layout->addWidget(label(QStringLiteral(" Observation"), frame), 7, 0);
    TextObs = new platform::TextBox(frame);
    TextObs->setObjectName(QStringLiteral("TextObs"));
    TextObs->setStored(platform::storedIn(ChargeRecord::Observation));
    TextObs->setMinimumWidth(TextWidth);
    layout->addWidget(TextObs, 7, 1, 1, 3);
    layout->addWidget(saveAndCancelImages(this, Qt::Horizontal, [this] { ImageSuiteOui_Click(); },
                                          [this] { ImageSuiteNon_Click(); }),
                      8, 1, 1, 3);
    layout->setRowStretch(9, 1);

    // Only the focus gained is connected here for the cost box. Its focus lost goes to
    // TextNb_LostFocus, which formats the number and then restores the colour.
    for (platform::TextBox *box : {TextObs, cost})
        connect(box, &platform::TextBox::GotFocus, this, [box] { app::FocusColours(box, true); });
    connect(TextObs, &platform::TextBox::LostFocus, this,
            [this] { app::FocusColours(TextObs, false); });
    ChargesDivText.connect(&platform::TextBox::GotFocus, this,
                           [this](int index) { app::FocusColours(ChargesDivText[index], true); });
    ChargesDivText.connect(&platform::TextBox::LostFocus, this,
                           [this](int index) { app::FocusColours(ChargesDivText[index], false); });
    // The key is passed by reference, so the filter can change it before the box takes it.
    TextNb.connect(&platform::TextBox::KeyPress, this, [this](int index, int &keyAscii) {
        app::FilterNumberKey(TextNb[index], keyAscii);
    });
    TextNb.connect(&platform::TextBox::LostFocus, this, &K7_ProposChargesDiv::TextNb_LostFocus);
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_ProposChargesDiv::ImagePlus_Click);
    return frame;
}


// The category goes into PickFieldName here because Form_Activate reads it from there to choose
// the suppliers.
void K7_ProposChargesDiv::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Charges diverses")));
    app::state().PickFieldName = SupplierCategory;
    resetCard();
}

void K7_ProposChargesDiv::Form_Activate()
{
    // std::exchange sets the flag and returns its old value in one step: false the first time, so
    // the type is chosen, and true from then on, so coming back to the screen leaves the type as
    // it was.
    if (!std::exchange(m_activated, true))
        ComboType->setListIndex(0);
    // Comes after the type is chosen, because choosing one resets the card and puts every third
    // party into the list; this narrows it to the category again.
    fillSuppliers(thirdPartiesOfCategory(app::state().PickFieldName));
}

void K7_ProposChargesDiv::fillSuppliers(const std::vector<AddressBookEntry> &suppliers)
{
    // The two lists run in parallel: the number at a position belongs to the label at the same
    // position, so both must grow together.
    QStringList labels;
    std::vector<qint16> numbers;
    for (const AddressBookEntry &entry : suppliers) {
        labels.append(entry.label);
        numbers.push_back(entry.recordNo);
    }
    refill(ComboChargesDiv, labels, numbers);
}

// The catalogue's card is emptied first, since showCard copies whatever that card holds into the
// boxes.
void K7_ProposChargesDiv::resetCard()
{
    m_catalogue.resetCard();
    // Refilling the suppliers keeps the typed text, so the old supplier is removed beforehand.
    ComboChargesDiv->setText({});
    fillSuppliers(allThirdParties());
    showCard();
}

void K7_ProposChargesDiv::showCard()
{
    const ChargeCard &card = m_catalogue.card();
    ChargesDivText[0]->setText(card.name);
    // The boxes count notes from 1 because box 0 is the name, while the card counts from 0: box 4
    // shows notes[3].
    for (int note = 1; note <= 4; ++note)
        ChargesDivText[note]->setText(card.notes[std::size_t(note - 1)]);
    ComboChargesDiv->setText(card.supplier);
    TextNb[0]->setText(card.cost);
    TextObs->setText(card.observation);
}

// Has to run before the catalogue saves or deletes, as it sees its own card and not the boxes. The
// date box is not read, because the save is given the working date.
void K7_ProposChargesDiv::readCard()
{
    ChargeCard &card = m_catalogue.card();
    card.name = ChargesDivText[0]->Text();
    for (int note = 1; note <= 4; ++note)
        card.notes[std::size_t(note - 1)] = ChargesDivText[note]->Text();
    card.supplier = ComboChargesDiv->Text();
    card.cost = TextNb[0]->Text();
    card.observation = TextObs->Text();
}

void K7_ProposChargesDiv::showList()
{
    showItems(List1, m_catalogue.entries(), m_catalogue.selected());
}

void K7_ProposChargesDiv::ComboType_Click()
{
    // The catalogue must change type first: the family is then taken from the catalogue rather
    // than from the combo's text, and the list shown is that of the new type.
    m_catalogue.chooseType(ComboType->Text());
    app::state().CurrentFamily = m_catalogue.type();
    resetCard();
    showList();
}

void K7_ProposChargesDiv::List1_DblClick()
{
    // The row is remembered before the reset and selected again after it, so the entry opened is
    // the one clicked whatever the reset does to the selection. A negative row means that none is
    // chosen.
    const int row = List1->ListIndex();
    if (row < 0)
        return;
    resetCard();
    m_catalogue.select(row);
    m_catalogue.openSelected();
    showCard();
    // showCard does not write the date box, so the date of the opened charge is shown separately.
    app::showDate(MaskEdBoxDate[0], m_catalogue.card().updateDate);
}

void K7_ProposChargesDiv::List1_KeyDown(int keyCode, int)
{
    // The key may arrive after a move by keyboard, so the selection is brought up to date before
    // the catalogue decides whether this key asks for a deletion.
    m_catalogue.select(List1->ListIndex());
    if (!m_catalogue.deleteKey(keyCode))
        return;
    readCard();
    const bool yes = confirmed(this, charges::DeletionQuestion, charges::DeletionTitle);
    if (!m_catalogue.answerDeletion(yes))
        refused(this, app::failedSaveText(charges::DeletionFailedText), charges::DeletionTitle);
    // After a no the card is always reset. After a yes it is kept only if the catalogue still has
    // a record open.
    if (!yes || !m_catalogue.isOpen())
        resetCard();
    showList();
}

void K7_ProposChargesDiv::ImageSuiteOui_Click()
{
    readCard();
    const QString &date = app::state().WorkingDate;
    ChargeSave outcome = m_catalogue.save(date);
    // The first call to save can end in a question instead of a result. The answer then goes to
    // answerModification, whose outcome replaces the first, so the switch normally sees a final
    // verdict.
    if (outcome == ChargeSave::AskModification)
        outcome = m_catalogue.answerModification(
            confirmed(this, charges::ModificationQuestion, charges::ModificationTitle), date);
    switch (outcome) {
    case ChargeSave::Saved:
    case ChargeSave::Declined:
        resetCard();
        showList();
        return;
    case ChargeSave::AskModification:
        return;
    // A name that is missing or already taken can be corrected by the user, so the card stays
    // filled and the focus returns to the name box.
    case ChargeSave::NoName:
    case ChargeSave::DuplicateName:
        refused(this, charges::saveMessage(outcome), charges::SaveTitle);
        ChargesDivText[0]->setFocus();
        return;
    // No box is at fault here, so the focus stays where it is, and the typed card is kept.
    case ChargeSave::CatalogueFull:
    case ChargeSave::WriteFailed:
        refused(this, charges::saveMessage(outcome), charges::SaveTitle);
        return;
    }
}

void K7_ProposChargesDiv::ImageSuiteNon_Click()
{
    resetCard();
    // The catalogue's list is rebuilt before it is shown, since showList only copies the entries
    // it finds there.
    m_catalogue.fillList();
    showList();
}

void K7_ProposChargesDiv::ImagePlus_Click(int)
{
    // The category must be in place before the screen opens. PickListName is written after show()
    // returns, so it replaces anything stored there while the screen was opening. On the way back,
    // Form_Activate refills the suppliers.
    app::state().PickFieldName = SupplierCategory;
    app::screens().show(u"K7_ProposTiers");
    app::state().PickListName = QStringLiteral("PropTiersChargesDiv");
}

void K7_ProposChargesDiv::ImageImpr_Click()
{
    constexpr int widths[] = {4000, 4000, 4000, 1000};
    // The rows are fetched without reference to m_catalogue, so the printout does not depend on
    // the type chosen on screen. Each row has four columns, one per width.
    fillListingGrid(GridInter, chargeListingRows(listSortsBefore), widths);
    app::printReportGrid(this, GridInter, charges::ListingTitle.toString());
}

void K7_ProposChargesDiv::TextNb_LostFocus(int index)
{
    platform::TextBox *box = TextNb[index];
    // The text is read as a number and written back with two decimals, so a cost of 7 is shown
    // with two zeros after the separator.
    box->setText(basic::formatNumber(basic::parseNumber(box->Text()), u"0.00"));
    app::FocusColours(box, false);
}

} // namespace catalogues
