/*
 * Shows the harvest complements in a list beside the card of one, with a ComplementCatalogue
 * holding the entries, the selection and the card behind the boxes. showCard and readCard are the
 * only two paths between that card and the boxes: each handler that changes the card calls the
 * first afterwards, and saving calls the second beforehand. The catalogue decides whether a save
 * or a deletion goes through, and the handlers turn its outcome into a question, a message or a
 * move of the focus. Form_Load opens the catalogue, so the list stays empty until then.
 */
#include "catalogues/K7_ProposComplRec.h"

#include "app/EntryKeys.h"
#include "app/ReportPrinter.h"
#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/ComplementRecord.h"
#include "catalogues/PickListWindow.h"
#include "platform/Frame.h"
#include "platform/ListBox.h"
#include "platform/TextGuard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace catalogues {

namespace {

const QString ComplementHelpDocument = QStringLiteral("08-Propos_ComplRecoltes.pdf");


} // namespace

K7_ProposComplRec::K7_ProposComplRec() : m_catalogue(listSortsBefore)
{
    setObjectName(Name.toString());
    setKeyPreview(true);
    auto *layout = new QHBoxLayout(this);
    List1 = new platform::ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumWidth(220);
    layout->addWidget(List1);
    auto *right = new QVBoxLayout;
    right->addWidget(catalogueImages(this, ComplementHelpDocument, [this] { ImageImpr_Click(); }), 0,
                     Qt::AlignLeft);
    right->addWidget(entryFrames(), 1);
    layout->addLayout(right, 1);

    connect(this, &platform::Form::KeyDown, this,
            [this](int keyCode, int) { app::ShowHelpDocumentOnF1(this, keyCode, ComplementHelpDocument); });
    // Opening and deleting act on the catalogue's selection, so each click passes the row on to
    // it.
    connect(List1, &platform::ListBox::Click, this,
            [this] { m_catalogue.select(List1->ListIndex()); });
    connect(List1, &platform::ListBox::DblClick, this, &K7_ProposComplRec::List1_DblClick);
    connect(List1, &platform::ListBox::KeyPress, this, &K7_ProposComplRec::List1_KeyPress);
}

QWidget *K7_ProposComplRec::entryFrames()
{
    auto *area = new QWidget(this);
    auto *layout = new QVBoxLayout(area);
    auto *complement = new platform::Frame(area);
    complement->setCaption(QStringLiteral("Compléments"));
    auto *top = new QGridLayout(complement);
    using C = ComplementRecord;
    const auto textBox = [](platform::TextBox *box, platform::StoredText stored) {
        box->setStored(stored);
        // The box is sized by the width of its stored field: up to 11 it gets 95, and from 12 on
        // it gets 300.
        box->setMinimumWidth(stored.width > 11 ? 300 : 95);
        return box;
    };
    top->addWidget(label(QStringLiteral(" Intitulé"), complement), 0, 0);
    // The title also goes into the complements' name list, a quoted file.
    top->addWidget(textBox(ComplText.add(0, complement), platform::quotedValue(C::Title.width)), 0, 1, 1, 4);
    top->addWidget(label(QStringLiteral(" Origine"), complement), 1, 0);
    top->addWidget(textBox(ComplText.add(1, complement), platform::storedIn(C::Origin)), 1, 1, 1, 4);
    top->addWidget(label(QStringLiteral(" Montant unitaire/récolte"), complement), 2, 0);
    top->addWidget(label(QStringLiteral("OU"), complement), 2, 2);
    top->addWidget(label(QStringLiteral(" Montant/ha"), complement), 2, 3);
    // Amount 0, per harvest unit, goes in column 1 and amount 1, per hectare, in column 4, on
    // either side of the "OU" label. They are alternatives: the save has one refusal for both
    // filled in and one for neither.
    for (int index : {0, 1}) {
        platform::TextBox *amount = textBox(
            TextNb.add(index, complement), platform::storedIn(index == 0 ? C::AmountPerUnit : C::AmountPerHectare));
        amount->setAlignment(Qt::AlignRight);
        top->addWidget(amount, 2, index == 0 ? 1 : 4);
    }
    layout->addWidget(complement);

    auto *notes = new platform::Frame(area);
    auto *bottom = new QGridLayout(notes);
    for (int note = 1; note <= 4; ++note) {
        bottom->addWidget(label(QStringLiteral(" Note %1").arg(note), notes), note - 1, 0);
        // ComplText 0 is the title and 1 the origin, so the notes begin at 2. Note 3 is ComplText
        // 4, is stored in Notes[2] and stands on row 2.
        bottom->addWidget(textBox(ComplText.add(note + 1, notes), platform::storedIn(C::Notes[note - 1])),
                          note - 1, 1);
    }
    bottom->addWidget(label(QStringLiteral(" Observation"), notes), 4, 0);
    TextObs = textBox(new platform::TextBox(notes), platform::storedIn(C::Observation));
    TextObs->setObjectName(QStringLiteral("TextObs"));
    bottom->addWidget(TextObs, 4, 1);
    layout->addWidget(notes);

    layout->addWidget(saveAndCancelImages(this, Qt::Horizontal, [this] { ImageSuiteOui_Click(); },
                                          [this] { ImageSuiteNon_Click(); }));
    layout->addStretch();

    TextNb.connect(&platform::TextBox::GotFocus, this,
                   [this](int index) { app::FocusColours(TextNb[index], true); });
    // The key comes by reference, which lets the filter alter it before it reaches the amount box.
    TextNb.connect(&platform::TextBox::KeyPress, this, [this](int index, int &keyAscii) {
        app::FilterNumberKey(TextNb[index], keyAscii);
    });
    TextNb.connect(&platform::TextBox::LostFocus, this, &K7_ProposComplRec::TextNb_LostFocus);
    return area;
}


void K7_ProposComplRec::Form_Load()
{
    setCaption(app::farmCaption(QStringLiteral(
        "Verdane - Orvalandrie 3 - Gestion de parcelles - Liste des compléments de récolte")));
    // Opening comes first, because the two calls after it only copy what the catalogue holds.
    m_catalogue.open();
    showList();
    showCard();
}

void K7_ProposComplRec::showList()
{
    showItems(List1, m_catalogue.entries(), m_catalogue.selected());
}

void K7_ProposComplRec::showCard()
{
    const ComplementCard &card = m_catalogue.card();
    // A box and its text in the card share one index, so the card's arrays need a place for each
    // box created: six texts and two amounts. A box added in entryFrames also needs room there.
    for (int index : ComplText.indices())
        ComplText[index]->setText(card.ComplText[std::size_t(index)]);
    for (int index : TextNb.indices())
        TextNb[index]->setText(card.TextNb[std::size_t(index)]);
    TextObs->setText(card.TextObs);
}

void K7_ProposComplRec::readCard()
{
    // The card is taken by reference, so this writes straight into the catalogue and replaces the
    // texts it held. Without it, a save would work on the card as last opened or cleared.
    ComplementCard &card = m_catalogue.card();
    for (int index : ComplText.indices())
        card.ComplText[std::size_t(index)] = ComplText[index]->Text();
    for (int index : TextNb.indices())
        card.TextNb[std::size_t(index)] = TextNb[index]->Text();
    card.TextObs = TextObs->Text();
}

void K7_ProposComplRec::List1_DblClick()
{
    // openSelected takes no row of its own, so the selection has to be set before it.
    m_catalogue.select(List1->ListIndex());
    m_catalogue.openSelected();
    showCard();
}

void K7_ProposComplRec::List1_KeyPress(int &keyAscii)
{
    m_catalogue.select(List1->ListIndex());
    // The catalogue decides whether the key is a request to delete; with any other key nothing is
    // asked or redrawn.
    if (!m_catalogue.deleteKey(keyAscii))
        return;
    const bool yes = confirmed(this, complements::DeletionQuestion, complements::DeletionTitle);
    if (!m_catalogue.answerDeletion(yes))
        refused(this, app::failedSaveText(complements::DeletionFailedText), complements::DeletionTitle);
    // After a no, the boxes are left alone and keep what was typed. After a yes, they are redrawn
    // from the catalogue's card, even if the deletion failed.
    if (yes)
        showCard();
    showList();
}

void K7_ProposComplRec::ImageSuiteOui_Click()
{
    readCard();
    ComplementSave outcome = m_catalogue.save();
    // The first call may only ask whether to modify an existing entry. The answer produces the
    // outcome that the switch handles, so a yes can still end in Saved or in a refusal.
    if (outcome == ComplementSave::AskModification)
        outcome = m_catalogue.answerModification(
            confirmed(this, complements::ModificationQuestion, complements::ModificationTitle));
    switch (outcome) {
    case ComplementSave::Saved:
        showCard();
        showList();
        return;
    // Nothing is redrawn after a declined change, so the typed card stays on screen and can be
    // edited further.
    case ComplementSave::AskModification:
    case ComplementSave::Declined:
        return;
    // Both faults concern the pair of amounts, so the focus goes to the first of them.
    case ComplementSave::BothAmounts:
    case ComplementSave::NoAmount:
        refused(this, complements::saveMessage(outcome), complements::SaveTitle);
        TextNb[0]->setFocus();
        return;
    // These three concern the title, which is ComplText 0, so the focus goes there.
    case ComplementSave::NoTitle:
    case ComplementSave::TitleWithQuote:
    case ComplementSave::DuplicateTitle:
        refused(this, complements::saveMessage(outcome), complements::SaveTitle);
        ComplText[0]->setFocus();
        return;
    case ComplementSave::CatalogueFull:
    case ComplementSave::WriteFailed:
        refused(this, complements::saveMessage(outcome), complements::SaveTitle);
        return;
    }
}

void K7_ProposComplRec::ImageSuiteNon_Click()
{
    // Clearing affects the catalogue's card only; the boxes follow with showCard. The list is not
    // redrawn.
    m_catalogue.clearCard();
    showCard();
}

void K7_ProposComplRec::ImageImpr_Click()
{
    // With no entries there is nothing to print, so it stops before the grid is filled.
    if (m_catalogue.entries().empty())
        return;
    constexpr int widths[] = {4000, 4000, 4000, 1000};
    // The rows come from the entries already loaded, so the printout covers the same complements
    // as the list.
    fillListingGrid(GridInter, complementListingRows(m_catalogue.entries()), widths);
    app::printReportGrid(this, GridInter, complements::ListingTitle.toString());
}

void K7_ProposComplRec::TextNb_LostFocus(int index)
{
    platform::TextBox *box = TextNb[index];
    // The amount is rewritten in its display form as soon as the box is left, and the focus colour
    // set on entry is then taken off.
    box->setText(complementAmountText(box->Text()));
    app::FocusColours(box, false);
}

} // namespace catalogues
