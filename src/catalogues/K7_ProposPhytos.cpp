/*
 * Runs the plant protection product catalogue, where the chosen family decides which substances
 * and targets the combos offer. The widgets and m_catalogue.card() hold the same values in turn:
 * showCard writes the widgets, readCard collects them, and the handlers that add or remove a grid
 * line read the card, change it, then redraw the grids. ResetProductCard is the common way back to
 * an empty card after a save, a cancellation or a change of family. CurrentFamily, PickListName
 * and WorkingDate are shared with other screens through app::state().
 */
#include "catalogues/K7_ProposPhytos.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "catalogues/CatalogueReferences.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/GridColumns.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/PickListFile.h"
#include "catalogues/SeedCard.h"
#include "catalogues/CropNomenclatureFile.h"
#include "platform/FlexGrid.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/RichTextBox.h"
#include "storage/SubPaths.h"

namespace catalogues {

namespace {

constexpr QStringView PhytoDesignCaption =
    u"Verdane - Orvalandrie 3 - Produits phytosanitaires (Propositions)";
constexpr QStringView PhytoDeletionQuestion =
    u"ATTENTION, ce Produit phytosanitaire va être supprimé\rVous ne pourrez plus consulter les "
    u"données le concernant\rCONFIRMEZ-VOUS LA SUPPRESSION ?";
constexpr QStringView PhytoDeletionTitle = u"Suppression d'un Produit phytosanitaire";
constexpr QStringView PhytoModificationQuestion = u"Confirmation de la modification";

// The pick lists of the card: combo, file, reading rule, and the tag its
// editor leaves; the substances and targets are the family's.
struct PhytoPickList {
    // Index into ComboPhyto.
    int combo;
    QStringView file;
    // Also decides who fills the combo: fillFamilyCombos takes the FamilyItems lists, fillCombos
    // the others.
    PickListRule rule;
    QStringView tag;
};
// The buffer zone list, combo 3, has no tag because no editor in the table below changes it.
constexpr PhytoPickList PhytoPickLists[] = {
    {0, storage::subpath::PhytoMakerList, PickListRule::StopBelowZero, u"PropPhytoLabos"},
    {1, storage::subpath::PhytoFormulationList, PickListRule::StopBelowZero, u"PropPhytoFormulation"},
    {2, storage::subpath::ToxicityList, PickListRule::StopBelowZero, u"PropPhytoTox"},
    {3, storage::subpath::BufferZoneList, PickListRule::StopBelowZero, {}},
    {4, storage::subpath::RiskPhraseList, PickListRule::StopBelowZero, u"PropPhytoRisk"},
    {5, storage::subpath::ActiveSubstanceList, PickListRule::FamilyItems, u"PropPhytoMA"},
    {6, storage::subpath::TargetList, PickListRule::FamilyItems, u"PropPhytoCibles"},
    {9, storage::subpath::CropStageList, PickListRule::WholeFile, u"PropPhytoStade"},
};

// The first number is both the index of the plus image and that of the combo its editor serves.
constexpr ListEditor PhytoListEditors[] = {
    {0, u"K7_PropPhytoLabos", {}, u"PropPhytoLabos"},
    {1, u"K7_PropPhytoFormulation", {}, u"PropPhytoFormulation"},
    {2, u"K7_PropPhytoTox", {}, u"PropPhytoTox"},
    {4, u"K7_PropPhytoRisk", {}, u"PropPhytoRisk"},
    {5, u"K7_PropPhytoMA", {}, u"PropPhytoMA"},
    {6, u"K7_PropPhytoCibles", {}, u"PropPhytoCibles"},
    {9, u"K7_PropPhytoStade", {}, u"PropPhytoStade"},
    {10, u"K7_ProposTiers", ProductSupplierCategory, u"PropTiersDiv"},
    {11, u"K7_ProposTiers", PrescriberCategory, u"PropTiers"},
    {12, u"K7_PropExplBatPhytos", {}, u"PropExplBatPhytos"},
};

// An index into ComboPhyto, whereas the next two are indices into TextPhytoNb.
constexpr int SubstanceBox = 5;
constexpr int SubstanceContentBox = 1;
constexpr int UseDoseBox = 2;

// Gives an empty letter while no family is chosen. A chosen family must be a valid index into
// PhytoFamilies.
QStringView phytoFamilyLetter(const std::optional<int> &family)
{
    return family ? PhytoFamilies[static_cast<std::size_t>(*family)].letter : QStringView();
}

constexpr GridColumn SubstanceColumns[] = {
    {u"Matière active", 3000, Left}, {u"Qté", 600, Left}, {u"U", 400, Left}};
// The order is shared with UseCells: cell n of a use is shown in column n, and
// ImageOKCultures_Click fills its line by these positions.
constexpr GridColumn UseColumns[] = {
    {u"Culture", 2000, Left}, {u"Dose", 600, Left},    {u"U", 400, Left},
    {u"ZNT", 500, Left},      {u"Rentrée", 700, Left}, {u"DAR", 500, Left},
    {u"DRB", 500, Left},      {u"Max", 500, Left},     {u"Stade", 1500, Left}};

// Grid row 0 holds the titles, so row n of the data goes to grid row n + 1: three uses need four
// grid rows. Each row must have no more cells than there are columns.
template <typename Row>
void showRows(platform::FlexGrid *grid, std::span<const GridColumn> columns,
              const std::vector<Row> &rows)
{
    setUpGrid(*grid, columns);
    grid->setRows(static_cast<int>(rows.size()) + 1);
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            grid->setTextMatrix(static_cast<int>(row) + 1, static_cast<int>(column),
                                rows[row][column]);
}

// The reverse of showRows, skipping the title row.
template <typename Row>
std::vector<Row> readRows(const platform::FlexGrid *grid)
{
    // A grid of four rows gives three. The minimum of 1 keeps one row when the grid has only its
    // titles, and keeps a count below zero from turning into a huge size in the conversion.
    std::vector<Row> rows(static_cast<std::size_t>(std::max(1, grid->Rows() - 1)));
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            rows[row][column] = grid->TextMatrix(static_cast<int>(row) + 1, static_cast<int>(column));
    return rows;
}

QStringList listItems(const platform::ListBox *list)
{
    QStringList items;
    for (int index = 0; index < list->ListCount(); ++index)
        items.append(list->List(index));
    return items;
}

} // namespace

// No family is chosen at opening, so the shared family word is emptied. The combos that do not
// depend on a family are filled once here; ResetProductCard fills the others.
void K7_ProposPhytos::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(PhytoDesignCaption.toString()));
    app::state().CurrentFamily.clear();
    fillCombos();
    ResetProductCard();
}

// The tag left by the editor the user comes back from says which combos to
// read again; each keeps its text. Any other tag is left for its screen.
void K7_ProposPhytos::Form_Activate()
{
    // A reference to the shared tag, so that clearing it below clears it for the other screens
    // too.
    QString &tag = app::state().PickListName;
    bool refreshed = false;
    // An entry without a tag has to be skipped: once PickListName has been cleared it would equal
    // that entry, and the buffer zones would be read again at each activation.
    for (const PhytoPickList &list : PhytoPickLists)
        if (!list.tag.isEmpty() && tag == list.tag) {
            // The family letter goes with every list, but it is the FamilyItems ones that depend
            // on the family.
            refill(ComboPhyto[list.combo],
                   readPickListLabels(list.file, list.rule, phytoFamilyLetter(m_catalogue.family())));
            refreshed = true;
        }
    if (tag == u"PropTiers" || tag == u"PropTiersDiv") {
        fillThirdParties();
        refreshed = true;
    } else if (tag == u"PropExplBatPhytos") {
        refillStoragePlaces(ComboPhyto[12]);
        refreshed = true;
    }
    if (refreshed)
        tag.clear();
}

// Only the editors this screen opened go with it; nothing is saved.
void K7_ProposPhytos::Form_Unload(int &)
{
    for (const QString &screen : std::as_const(m_openedEditors))
        app::screens().unload(screen);
    m_openedEditors.clear();
}

// Leaves out the family's lists, which would have to be read again as soon as the family changes.
void K7_ProposPhytos::fillCombos()
{
    for (const PhytoPickList &list : PhytoPickLists)
        if (list.rule != PickListRule::FamilyItems)
            refill(ComboPhyto[list.combo], readPickListLabels(list.file, list.rule));
    fillThirdParties();
    refillStoragePlaces(ComboPhyto[12]);
}

// Called before showCard, both on a reset and when a product is loaded, so that the card's texts
// are written last, over refilled combos.
void K7_ProposPhytos::fillFamilyCombos()
{
    for (const PhytoPickList &list : PhytoPickLists)
        if (list.rule == PickListRule::FamilyItems)
            refill(ComboPhyto[list.combo],
                   readPickListLabels(list.file, list.rule, phytoFamilyLetter(m_catalogue.family())));
    refill(ComboPhyto[8], {u"L"_qs, u"Kg"_qs, u"T"_qs, u"Gr"_qs});
    refillEquipmentPairs(ComboPhyto[13], u"Pulvés", u"Epandeurs");
    QStringList crops;
    // Runs parallel to the crop names: entry n is the slot of crop n, so both must be appended
    // together. The slot is narrowed to 16 bits and has to fit.
    std::vector<qint16> numbers;
    for (const NomenclatureCrop &crop : readNomenclature()) {
        crops.append(crop.name);
        numbers.push_back(static_cast<qint16>(crop.slot));
    }
    refill(ComboPhyto[14], crops, numbers);
}

void K7_ProposPhytos::fillThirdParties()
{
    const ComboItems suppliers = thirdPartiesItems(ProductSupplierCategory);
    refill(ComboPhyto[10], suppliers.texts, suppliers.numbers);
    const ComboItems prescribers = thirdPartiesItems(PrescriberCategory);
    refill(ComboPhyto[11], prescribers.texts, prescribers.numbers);
}

// Drops what was typed, without asking. The text of TextMAJ is read first and put back, so it
// survives the clearing. The combos are filled before the card is shown, and the list is redrawn
// last.
void K7_ProposPhytos::ResetProductCard()
{
    const QString updated = TextMAJ->Text();
    m_catalogue.clearCard();
    m_catalogue.card().TextMAJ = updated;
    fillFamilyCombos();
    showCard();
    showList();
}

// The index of the option button is also the index into PhytoFamilies. The catalogue must learn
// the family before the reset, because fillFamilyCombos asks it for the family letter.
void K7_ProposPhytos::OptionPhyto_Click(int index)
{
    app::state().CurrentFamily = PhytoFamilies[static_cast<std::size_t>(index)].word.toString();
    m_catalogue.chooseFamily(index);
    ResetProductCard();
    TextPhyto[0]->setFocus();
}

void K7_ProposPhytos::showList()
{
    // Selects the first product, or none (-1) when the list is empty.
    showItems(List1, m_catalogue.items(), m_catalogue.items().empty() ? -1 : 0);
}

void K7_ProposPhytos::showCard()
{
    const PhytoCard &card = m_catalogue.card();
    // Goes through the indices that exist in the control array, so gaps in the numbering do no
    // harm; a control's index is also its position in the card's array, which must be long enough
    // for it.
    const auto show = [](auto &controls, const auto &values) {
        for (int index : controls.indices())
            controls[index]->setText(values[static_cast<std::size_t>(index)]);
    };
    show(TextPhyto, card.TextPhyto);
    show(ComboPhyto, card.ComboPhyto);
    show(TextStockage, card.TextStockage);
    show(TextPhytoNb, card.TextPhytoNb);
    // The content and count boxes recompute the total: it comes last.
    TextPhytoNb[PhytoTotalBox]->setText(card.TextPhytoNb[PhytoTotalBox]);
    TextMAJ->setText(card.TextMAJ);
    LabelDose->setCaption(card.LabelDose);
    RichTextPhyto->setText(card.RichTextPhyto);
    CheckAbeille->setValue(card.CheckAbeille ? platform::CheckBox::Checked
                                             : platform::CheckBox::Unchecked);
    // Both lists are emptied before they are filled, otherwise a second showing would repeat the
    // items. Adding at ListCount() puts each item at the end and keeps the card's order.
    for (auto [list, items] : {std::pair{ListRisk, &card.ListRisk}, {ListCibles, &card.ListCibles}}) {
        list->Clear();
        for (const QString &item : *items)
            list->AddItem(item, list->ListCount());
    }
    showGrids();
    app::showDate(MaskEdBoxDate, card.MaskEdBoxDate);
    // The purchases come from their own store in the catalogue and not from the card, which is why
    // readCard does not collect them.
    Purchases.show(m_catalogue.purchases().rows());
}

// Separate from showCard so that adding or removing a line redraws the grids without overwriting
// the boxes the user is filling in.
void K7_ProposPhytos::showGrids()
{
    showRows(GridMA, SubstanceColumns, m_catalogue.card().GridMA);
    showRows(GridPhyto, UseColumns, m_catalogue.card().GridPhyto);
}

// Overwrites the card's fields with what the widgets show. Any change made to the card but not yet
// shown would be lost, so handlers read first and change afterwards.
void K7_ProposPhytos::readCard()
{
    PhytoCard &card = m_catalogue.card();
    const auto read = [](const auto &controls, auto &values) {
        for (int index : controls.indices())
            values[static_cast<std::size_t>(index)] = controls[index]->Text();
    };
    read(TextPhyto, card.TextPhyto);
    read(ComboPhyto, card.ComboPhyto);
    read(TextPhytoNb, card.TextPhytoNb);
    read(TextStockage, card.TextStockage);
    card.TextMAJ = TextMAJ->Text();
    card.LabelDose = LabelDose->Caption();
    card.RichTextPhyto = RichTextPhyto->Text();
    card.CheckAbeille = CheckAbeille->Value() == platform::CheckBox::Checked;
    card.ListRisk = listItems(ListRisk);
    card.ListCibles = listItems(ListCibles);
    // At least one row comes back, even from a grid that holds only its titles.
    card.GridMA = readRows<SubstanceCells>(GridMA);
    card.GridPhyto = readRows<UseCells>(GridPhyto);
    card.MaskEdBoxDate = MaskEdBoxDate->Text();
}

// When the catalogue does not load the row, the screen stays as it is. Otherwise the family's
// combos are refilled before the card's texts go in, and the row is selected again at the end.
void K7_ProposPhytos::List1_DblClick()
{
    const int row = List1->ListIndex();
    if (!m_catalogue.loadRow(row))
        return;
    fillFamilyCombos();
    showCard();
    List1->setListIndex(row);
}

// The row is noted before the question is asked. Answering no resets the card; answering yes with
// no row selected changes nothing.
void K7_ProposPhytos::List1_KeyDown(int keyCode, int)
{
    if (!app::isDeletionKey(keyCode))
        return;
    const int row = List1->ListIndex();
    if (!confirmed(this, PhytoDeletionQuestion, PhytoDeletionTitle)) {
        ResetProductCard();
        return;
    }
    if (row < 0)
        return;
    // The card keeps what it shows, unless it is the deleted product.
    readCard();
    if (!m_catalogue.deleteRow(row))
        refused(this, app::failedSaveText(product::DeletionFailedText), PhytoDeletionTitle);
    // Runs after a failed deletion too, so the list shows what the catalogue holds then, with
    // nothing selected.
    showItems(List1, m_catalogue.items(), -1);
    showCard();
}

// Changes only the widget; the card learns of it at the next readCard. An index below zero means
// that no item is selected.
void K7_ProposPhytos::ListCibles_KeyDown(int keyCode, int)
{
    if (app::isDeletionKey(keyCode) && ListCibles->ListIndex() >= 0)
        ListCibles->RemoveItem(ListCibles->ListIndex());
}

void K7_ProposPhytos::ListRisk_KeyDown(int keyCode, int)
{
    if (app::isDeletionKey(keyCode) && ListRisk->ListIndex() >= 0)
        ListRisk->RemoveItem(ListRisk->ListIndex());
}

// Saves in one or two steps. The date is checked first, and a rejected date stops before the card
// is read. If saveCard answers AskModification, the user's yes or no goes to answerModification
// with the same working date, and its result replaces the first one.
void K7_ProposPhytos::ImageSuiteOui_Click()
{
    if (!app::acceptedDate(MaskEdBoxDate, phyto::SaveTitle))
        return;
    readCard();
    const QString &workingDate = app::state().WorkingDate;
    ProductSave outcome = m_catalogue.saveCard(workingDate);
    if (outcome == ProductSave::AskModification)
        outcome = m_catalogue.answerModification(
            confirmed(this, PhytoModificationQuestion, phyto::ModificationTitle), workingDate);
    showSaveOutcome(outcome);
}

void K7_ProposPhytos::showSaveOutcome(ProductSave outcome)
{
    switch (outcome) {
    case ProductSave::Saved:
    // A declined modification ends like a save, with an empty card.
    case ProductSave::Declined:
        ResetProductCard();
        return;
    case ProductSave::AskModification:
        return;
    // The other outcomes are refusals: the message is shown and the card keeps its values, so the
    // user can correct them from the first box.
    default:
        refused(this, m_catalogue.saveMessage(outcome), phyto::SaveTitle);
        TextPhyto[0]->setFocus();
        return;
    }
}

void K7_ProposPhytos::ImageSuiteNon_Click()
{
    ResetProductCard();
}

void K7_ProposPhytos::ImagePlus_Click(int index)
{
    // The substance editor opens only once a family is chosen, as its list is read by family.
    const ListEditor *editor = editorOf(PhytoListEditors, index);
    if (!editor || (index == SubstanceBox && !m_catalogue.family()))
        return;
    // Must be tested before the editor is shown, since afterwards it would be found. An editor
    // that was already open is not noted, so Form_Unload leaves it open.
    if (!app::screens().find(editor->screen))
        m_openedEditors.append(editor->screen.toString());
    showListEditor(*editor);
}

void K7_ProposPhytos::ComboPhyto_Click(int index)
{
    // Choosing a storage place brings its details into the two TextStockage boxes.
    if (index == 12)
        showStoragePlace(ComboPhyto[12], TextStockage[0], TextStockage[1]);
}

// The toxicity, buffer zone and risk take a value only from their list.
void K7_ProposPhytos::ComboPhyto_KeyPress(int index, int &keyAscii)
{
    if (index != 2 && index != 3 && index != 4)
        return;
    // Zero cancels the key, and the text is emptied as well, so a key typed in one of these combos
    // erases the value chosen before.
    keyAscii = 0;
    ComboPhyto[index]->setText(QString());
}

void K7_ProposPhytos::TextPhytoNb_Change(int index)
{
    // Without a value the total keeps its text. The handler also serves the other number boxes, so
    // the index tells which one changed.
    if (const std::optional<QString> total = totalQuantityAfterChange(
            index, TextPhytoNb[PhytoContentBox]->Text(), TextPhytoNb[PhytoCountBox]->Text()))
        TextPhytoNb[PhytoTotalBox]->setText(*total);
}

PurchaseBoxes K7_ProposPhytos::purchaseBoxes() const
{
    // The positions matter: the five number boxes have one type, so two swapped entries would
    // compile and mix up the figures. ComboPhyto[10] is the supplier.
    return {MaskEdBoxDate,
            TextPhytoNb[PhytoUnitPriceBox],
            TextPhytoNb[PhytoContentBox],
            TextPhytoNb[PhytoCountBox],
            TextPhytoNb[PhytoTotalBox],
            ComboPhyto[10],
            TextPhyto[2],
            TextPhytoNb[PhytoStockBox]};
}

void K7_ProposPhytos::ImageOKAchat_Click()
{
    Purchases.addPurchase(m_catalogue.purchases(), purchaseBoxes(), phyto::SaveTitle);
}

void K7_ProposPhytos::ImageAnnulAchat_Click()
{
    Purchases.cancelPurchase(m_catalogue.purchases(), purchaseBoxes());
}

void K7_ProposPhytos::GridStock_KeyDown(int keyCode, int)
{
    // The card is read and its numbers checked before the deletion is offered, so an out-of-range
    // number stops it before any question. The message appears for the deletion key alone; other
    // keys return silently.
    readCard();
    if (const std::optional<QString> unfit = firstOutOfRangeNumber(m_catalogue.card())) {
        if (app::isDeletionKey(keyCode))
            refused(this, m_catalogue.saveMessage(ProductSave::NumberOutOfRange),
                    m_catalogue.purchases().book().deletionTitle);
        return;
    }
    const int row = Purchases.confirmedLineDeletion(m_catalogue.purchases(), keyCode, this);
    if (row < 0)
        return;
    if (!m_catalogue.deletePurchaseLine(row, app::state().WorkingDate))
        refused(this, app::failedSaveText(phyto::LineDeletionFailedText), m_catalogue.purchases().book().deletionTitle);
    // Reached after a refusal as well as after a deletion: the card is emptied either way.
    ResetProductCard();
}

// The authorisation number takes a space; every box takes a number.
void K7_ProposPhytos::TextPhytoNb_KeyPress(int index, int &keyAscii)
{
    if (index == PhytoAuthorisationBox && keyAscii == ' ')
        return;
    app::FilterNumberKey(TextPhytoNb[index], keyAscii);
}

void K7_ProposPhytos::TextPhytoNb_LostFocus(int index)
{
    app::FocusColours(TextPhytoNb[index], false);
    // Computed when leaving any of the number boxes, from the dose and unit price as they stand,
    // before the dose is rewritten with three decimals below. Without a value the cost box is left
    // alone.
    if (const std::optional<QString> cost = costPerHectare(TextPhytoNb[PhytoDoseBox]->Text(),
                                                           TextPhytoNb[PhytoUnitPriceBox]->Text()))
        TextPhytoNb[PhytoCostBox]->setText(*cost);
    if (index == SubstanceContentBox || index == UseDoseBox || index == PhytoDoseBox)
        TextPhytoNb[index]->setText(threeDecimalValue(TextPhytoNb[index]->Text()));
}

// Adds the substance typed in the boxes to the grid. The card is read first so that the new line
// joins the lines now on screen.
void K7_ProposPhytos::ImageOKMA_Click()
{
    readCard();
    // The second option is the fallback: its caption is taken whenever the first is not chosen.
    const QString unit = OptionQU[0]->Value() ? OptionQU[0]->Caption() : OptionQU[1]->Caption();
    // A refused line leaves the boxes filled, so the user can correct it.
    if (!addSubstanceLine(m_catalogue.card().GridMA,
                          {ComboPhyto[SubstanceBox]->Text(),
                           TextPhytoNb[SubstanceContentBox]->Text(), unit}))
        return;
    ComboPhyto[SubstanceBox]->setText(QString());
    TextPhytoNb[SubstanceContentBox]->setText(QString());
    showGrids();
}

void K7_ProposPhytos::ImageOKCultures_Click()
{
    readCard();
    UseCells line;
    // Pairs a grid column with the box that feeds it, as the box numbers do not follow the
    // columns: column 3 (ZNT) comes from ComboPhyto[3], but column 4 (Rentrée) from TextPhytoNb[3]
    // and column 8 (Stade) from ComboPhyto[9].
    const std::pair<int, QString> cells[] = {
        {0, ComboPhyto[14]->Text()},    {1, TextPhytoNb[UseDoseBox]->Text()},
        {2, ComboPhyto[8]->Text()},     {3, ComboPhyto[3]->Text()},
        {4, TextPhytoNb[3]->Text()},    {5, TextPhytoNb[4]->Text()},
        {6, TextPhytoNb[5]->Text()},    {7, TextPhytoNb[6]->Text()},
        {8, ComboPhyto[9]->Text()}};
    for (const auto &[column, text] : cells)
        line[static_cast<std::size_t>(column)] = text;
    if (!addUseLine(m_catalogue.card().GridPhyto, line))
        return;
    // The unit and the delays stay for the next crop.
    for (platform::ComboBox *box : {ComboPhyto[14], ComboPhyto[3], ComboPhyto[9]})
        box->setText(QString());
    TextPhytoNb[UseDoseBox]->setText(QString());
    showGrids();
}

void K7_ProposPhytos::ImageOKCibles_Click()
{
    // Adds the target at the end of the list, then empties the combo for the next one. The card
    // receives it at the next readCard.
    ListCibles->AddItem(ComboPhyto[6]->Text(), ListCibles->ListCount());
    ComboPhyto[6]->setText(QString());
}

void K7_ProposPhytos::ImageOKRisk_Click()
{
    ListRisk->AddItem(ComboPhyto[4]->Text(), ListRisk->ListCount());
    ComboPhyto[4]->setText(QString());
}

void K7_ProposPhytos::GridMA_KeyDown(int keyCode, int)
{
    if (!app::isDeletionKey(keyCode))
        return;
    readCard();
    // RowSel counts the title row, so the first substance is row 1; the number is passed on
    // without conversion.
    removeSubstanceLine(m_catalogue.card().GridMA, GridMA->RowSel());
    showGrids();
}

void K7_ProposPhytos::GridPhyto_KeyDown(int keyCode, int)
{
    if (!app::isDeletionKey(keyCode))
        return;
    // Reading first matters here: showGrids redraws from the card, which must already hold the
    // lines on screen, or they would be replaced by older ones.
    readCard();
    removeUseLine(m_catalogue.card().GridPhyto, GridPhyto->RowSel());
    showGrids();
}

} // namespace catalogues
