/*
 * Holds what the product card screens have in common: builders for the shared controls, the wiring
 * of their events and the reactions to them. A subclass first calls the builders, then
 * declareStoredFields() and bindProductControls(), which use controls by index or name and need
 * them to exist. From then on readCard() takes the boxes into the catalogue's card and showCard()
 * puts the card back into the boxes. Handlers that save or delete call readCard() first, so the
 * catalogue works on what is typed.
 */
#include "catalogues/ProductScreen.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/EquipmentPairing.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/Palette.h"
#include "platform/TextGuard.h"

#include <QGridLayout>
#include <QHash>
#include <QVBoxLayout>

namespace catalogues {

namespace {

constexpr int ProductNumberBoxWidth = 72;

} // namespace

ProductScreen::ProductScreen(QStringView deletionQuestion, QStringView deletionTitle)
    : m_deletionQuestion(deletionQuestion), m_deletionTitle(deletionTitle)
{
    // Lets the form see keys before the focused control does, which the F1 help connected in
    // productColumn() depends on.
    setKeyPreview(true);
}

void ProductScreen::showList()
{
    // The -1 leaves no row selected.
    showItems(List1, products().items(), -1);
}

void ProductScreen::showComposition()
{
    // The namespace is spelled out because this method's own name hides the free function.
    catalogues::showComposition(GridMA, composition());
}

QString ProductScreen::dateText() const
{
    return MaskEdBoxDate->Text();
}

// Creates List1 and the row of images, among them the ones bindProductControls() later looks up by
// name. A null above simply adds nothing between the images and the list.
QWidget *ProductScreen::productColumn(const QString &helpDocument, QWidget *above)
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(catalogueImages(this, helpDocument, [this] { printCatalogue(); }));
    ImageImpr = findChild<platform::ImageButton *>(QStringLiteral("ImageImpr"));
    // The document name is captured by value, as the connection lives on after this call has
    // returned.
    connect(this, &platform::Form::KeyDown, this, [this, helpDocument](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, helpDocument);
    });
    if (above)
        layout->addWidget(above);
    List1 = new platform::ListBox(column);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumWidth(160);
    // The list takes all the spare height; parts added later by placeUnderList() keep their own.
    layout->addWidget(List1, 1);
    return column;
}

void ProductScreen::placeUnderList(QWidget *part)
{
    // Works only after productColumn(), whose column is the parent of List1.
    List1->parentWidget()->layout()->addWidget(part);
}

platform::TextBox *ProductScreen::numberBox(int index, QWidget *parent)
{
    platform::TextBox *box = TextEngrNb.add(index, parent);
    box->setAlignment(Qt::AlignRight);
    // Box 0 may grow to 144 pixels, the others to 72; all can shrink to 36.
    box->setMaximumWidth(index == 0 ? 2 * ProductNumberBoxWidth : ProductNumberBoxWidth);
    box->setMinimumWidth(ProductNumberBoxWidth / 2);
    return box;
}

platform::ComboBox *ProductScreen::combo(int index, QWidget *parent, bool sorted)
{
    platform::ComboBox *box = ComboEngr.add(index, parent);
    box->setSorted(sorted);
    box->setMinimumWidth(140);
    return box;
}

platform::ImageButton *ProductScreen::plus(int index, QWidget *parent, const char *toolTip)
{
    return platform::withPicture(ImagePlus.add(index, parent), QString::fromUtf8(toolTip),
                                 platform::PictureRole::Add);
}

// Makes combo 5 and number box 1, the two entries ImageOKMA_Click() reads, together with the grid
// that lists the rows. Each caption and box pair takes two columns, hence the grid's span of four.
QWidget *ProductScreen::compositionBoxes(QWidget *parent, const char *plusToolTip)
{
    auto *frame = new QWidget(parent);
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    addPair(grid, QStringLiteral(" Composition"),
            withImage(combo(5, frame, true), plus(5, frame, plusToolTip), frame), 0, 0);
    ImageOKMA = platform::imageButton(frame, QStringLiteral("ImageOKMA"), QStringLiteral("Validation"),
                                      platform::PictureRole::Validate);
    addPair(grid, QStringLiteral(" %"), withImage(numberBox(1, frame), ImageOKMA, frame), 0, 2);
    GridMA = new platform::FlexGrid(frame);
    GridMA->setObjectName(QStringLiteral("GridMA"));
    GridMA->setBackColorFixed(platform::palette::HeaderGreen);
    GridMA->setForeColorFixed(Qt::white);
    GridMA->setMinimumHeight(70);
    grid->addWidget(GridMA, 1, 0, 1, 4);
    return frame;
}

QWidget *ProductScreen::dateBox(QWidget *parent)
{
    MaskEdBoxDate = new platform::MaskEdBox(parent);
    MaskEdBoxDate->setObjectName(QStringLiteral("MaskEdBoxDate(0)"));
    MaskEdBoxDate->setFixedWidth(80);
    // The button shares index 0 with the date box; its click is connected in
    // bindProductControls().
    platform::CommandButton *calendar = CommandDate.add(0, parent);
    calendar->setCaption(QStringLiteral("..."));
    calendar->setFixedWidth(24);
    return withImage(MaskEdBoxDate, calendar, parent);
}

// Gives each box the limits of the record field it is saved to, so that typed text fits. Every box
// named in fields must have been created, as must combo 5 and the percentage box.
void ProductScreen::declareStoredFields(std::span<const BoxedField> fields,
                                        std::span<const storage::TextField> contents,
                                        CompositionFields composition)
{
    QHash<int, storage::TextField> widest; // by box kind and index
    for (const BoxedField &boxed : fields) {
        // Box kind and index are packed into one number and unpacked below with / and %: kind 2
        // with index 7 gives 207, then 2 and 7 again. An index must therefore stay under 100.
        const int key = int(boxed.box) * 100 + boxed.index;
        // A box may serve several fields; the widest one sets its limit, and the first stands when
        // widths are equal.
        if (!widest.contains(key) || widest[key].width < boxed.field.width)
            widest[key] = boxed.field;
    }
    // QHash has no fixed order, which does not matter here: each box occurs once.
    for (auto entry = widest.cbegin(); entry != widest.cend(); ++entry) {
        const auto box = static_cast<Box>(entry.key() / 100);
        const int index = entry.key() % 100;
        const platform::StoredText stored = platform::storedIn(entry.value());
        switch (box) {
        case Box::ComboEngr:
            ComboEngr[index]->setStored(stored);
            break;
        case Box::TextEngr:
            // The name also stands in the name list, between double quotes.
            TextEngr[index]->setStored(index == 0 ? platform::quotedValue(stored.width) : stored);
            break;
        case Box::TextEngrNb:
            TextEngrNb[index]->setStored(stored);
            break;
        case Box::TextCompo:
            TextCompo[index]->setStored(stored);
            break;
        case Box::TextStockage:
            TextStockage[index]->setStored(stored);
            break;
        case Box::TextObs:
            TextObs[index]->setStored(stored);
            break;
        }
    }
    // Runs after the loop above, so for these boxes the fields given here replace any limit set
    // there. Element 0 goes to TextCompo 0, and so on.
    for (std::size_t element = 0; element < contents.size(); ++element)
        TextCompo[int(element)]->setStored(platform::storedIn(contents[element]));
    ComboEngr[5]->setStored(platform::storedIn(composition.element));
    TextEngrNb[PercentBox]->setStored(platform::storedIn(composition.percent));
}

// To be called once, after all builders: a second call would connect each handler again and run it
// twice for one event.
void ProductScreen::bindProductControls(storage::TextField equipment)
{
    watchEquipmentPairs(ComboEngr[13], applicationPairings(equipment), product::SaveTitle);
    for (auto *boxes : {&TextEngr, &TextEngrNb, &TextCompo, &TextObs, &TextStockage}) {
        // The lambda copies the pointer to the control array, a member of this screen, and not the
        // loop variable, which is gone when the event comes.
        boxes->connect(&platform::TextBox::GotFocus, this,
                       [boxes](int index) { app::FocusColours((*boxes)[index], true); });
        boxes->connect(&platform::TextBox::LostFocus, this,
                       [boxes](int index) { app::FocusColours((*boxes)[index], false); });
    }
    for (auto *boxes : {&TextEngrNb, &TextCompo})
        boxes->connect(&platform::TextBox::KeyPress, this, [boxes](int index, int &keyAscii) {
            app::FilterNumberKey((*boxes)[index], keyAscii);
        });
    ComboEngr.connect(&platform::ComboBox::Click, this, &ProductScreen::ComboEngr_Click);
    connect(List1, &platform::ListBox::DblClick, this, &ProductScreen::List1_DblClick);
    connect(List1, &platform::ListBox::KeyDown, this, &ProductScreen::List1_KeyDown);
    connect(GridMA, &platform::FlexGrid::KeyDown, this, &ProductScreen::GridMA_KeyDown);
    connect(ImageOKMA, &platform::ImageButton::Click, this, &ProductScreen::ImageOKMA_Click);
    app::bindDateBox(MaskEdBoxDate, app::DateBoxEnter::MovesOn);
    // Created after the other controls, so Qt stacks it above the siblings it overlaps.
    FrameCalendrier = new app::CalendarFrame(this);
    FrameCalendrier->move(10, 40);
    FrameCalendrier->adjustSize();
    CommandDate.connect(&platform::CommandButton::Click, this,
                        [this](int) { FrameCalendrier->showFor(MaskEdBoxDate); });
    connect(findChild<platform::ImageButton *>(QStringLiteral("ImageSuiteOui")),
            &platform::ImageButton::Click, this, &ProductScreen::ImageSuiteOui_Click);
    connect(findChild<platform::ImageButton *>(QStringLiteral("ImageSuiteNon")),
            &platform::ImageButton::Click, this, &ProductScreen::ImageSuiteNon_Click);
}

void ProductScreen::List1_DblClick()
{
    // The row is kept and selected again after showCard(), so the list points at the loaded
    // product whatever showCard() does to it. With no row selected, loadRow() gets -1 and returns
    // false.
    const int row = List1->ListIndex();
    if (!products().loadRow(row))
        return;
    showCard();
    List1->setListIndex(row);
}

void ProductScreen::List1_KeyDown(int keyCode, int)
{
    if (!app::isDeletionKey(keyCode))
        return;
    // Answering No empties the card, as ImageSuiteNon does.
    if (!confirmed(this, m_deletionQuestion, m_deletionTitle)) {
        clearCard();
        return;
    }
    const int row = List1->ListIndex();
    if (row < 0)
        return;
    // showCard() below rewrites the boxes from the card. Without this step, entries typed for
    // another product than the deleted one would be lost.
    readCard();
    if (!products().deleteRow(row))
        refused(this, app::failedSaveText(product::DeletionFailedText), m_deletionTitle);
    // Done after a failure too: the catalogue has then read its list again, and the screen must
    // show the same rows.
    showList();
    showCard();
}

void ProductScreen::ImageSuiteOui_Click()
{
    // Tested before readCard(), so a refused date leaves the catalogue's card untouched.
    if (!app::acceptedDate(MaskEdBoxDate, product::SaveTitle))
        return;
    readCard();
    const QString &workingDate = app::state().WorkingDate;
    ProductSave outcome = products().save(workingDate);
    // The answer leads either to Declined or to the result of the write, never to a second
    // question.
    if (outcome == ProductSave::AskModification)
        outcome = products().answerModification(
            confirmed(this, product::ModificationQuestion, product::ModificationTitle), workingDate);
    showSaveOutcome(outcome);
}

void ProductScreen::showSaveOutcome(ProductSave outcome)
{
    // Saved redraws the list, since a name may be new or changed, then empties the card like
    // Declined. A refusal leaves the boxes as typed and returns the focus to the name, box 0.
    switch (outcome) {
    case ProductSave::Saved:
        showList();
        [[fallthrough]];
    case ProductSave::Declined:
        clearCard();
        return;
    case ProductSave::AskModification:
        return;
    default:
        refused(this, saveMessage(outcome), saveTitle(outcome));
        TextEngr[0]->setFocus();
        return;
    }
}

void ProductScreen::ImageSuiteNon_Click()
{
    clearCard();
}

void ProductScreen::ComboEngr_Click(int index)
{
    // Combo 12 fills the two storage boxes; the other combos need nothing here, and combo 13 has
    // its own watcher from bindProductControls().
    if (index == 12)
        showStoragePlace(ComboEngr[12], TextStockage[0], TextStockage[1]);
}

void ProductScreen::ImageOKMA_Click()
{
    // When the row is not added, both entries stay in their boxes to be corrected.
    if (!addCompositionRow(composition(), ComboEngr[5]->Text(), TextEngrNb[1]->Text()))
        return;
    ComboEngr[5]->setText(QString());
    TextEngrNb[1]->setText(QString());
    showComposition();
}

void ProductScreen::GridMA_KeyDown(int keyCode, int)
{
    if (!app::isDeletionKey(keyCode))
        return;
    // The row goes without a question, unlike a product in List1, and the grid is redrawn from the
    // composition so that both agree.
    removeCompositionRow(composition(), GridMA->Row());
    showComposition();
}

} // namespace catalogues
