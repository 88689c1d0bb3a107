/*
 * Runs the mineral fertiliser catalogue: it loads the product list, clears and fills the card,
 * handles its purchases and prints the saved products. Values go from m_catalogue to the boxes
 * through showCard and come back through readCard, so an action that needs the typed text has to
 * read the card first. Purchases and spreading periods take another road: the purchase handlers
 * and receivePeriods change them in the catalogue directly. The editors opened by ImagePlus_Click
 * answer through the shared PickListName, which Form_Activate consults when the user comes back.
 */
#include "catalogues/K7_ProposEngraisMineraux.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "catalogues/CatalogueReferences.h"
#include "catalogues/CataloguePrint.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/GridColumns.h"
#include "catalogues/PickListFile.h"
#include "catalogues/PickListWindow.h"
#include "catalogues/SeedCard.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "storage/SubPaths.h"

namespace catalogues {

namespace {

constexpr QStringView FertiliserDesignCaption = u"Verdane - Orvalandrie 3 - Engrais et Amendements minéraux";

// The pick lists of the card: combo, file, and the tag its editor leaves.
struct FertiliserPickList {
    // Index into ComboEngr; it must match the index the combo is given when the card is built.
    int combo;
    QStringView file;
    QStringView tag;
};
constexpr FertiliserPickList FertiliserPickLists[] = {
    {0, storage::subpath::FertiliserMakerList, u"PropEngrLabos"},
    {1, storage::subpath::FertiliserFormulationList, u"PropEngrFormulation"},
    {5, storage::subpath::FertiliserCompositionList, u"PropEngrMA"},
};

// The first number is the index of the plus image that opens the editor. Entries 10 and 11 open
// the same screen, K7_ProposTiers, and are told apart by their category and tag.
constexpr ListEditor FertiliserListEditors[] = {
    {0, u"K7_PropEngrLabos", {}, u"PropEngrLabos"},
    {1, u"K7_PropEngrFormulation", {}, u"PropEngrFormulation"},
    {5, u"K7_PropEngrMA", {}, u"PropEngrMA"},
    {10, u"K7_ProposTiers", ProductSupplierCategory, u"PropTiersDiv"},
    {11, u"K7_ProposTiers", PrescriberCategory, u"PropTiers"},
    {12, u"K7_PropExplBatPhytos", {}, u"PropExplBatPhytos"},
};

} // namespace

void K7_ProposEngraisMineraux::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(FertiliserDesignCaption.toString()));
    app::state().CurrentFamily = QStringLiteral("Engrais");
    ClearFertiliserCard();
    app::state().PickFieldName = ProductSupplierCategory.toString();
    m_catalogue.loadList();
    showList();
    fillCombos();
}

// The tag left by the editor the user comes back from says which combos to
// read again; each keeps its text.
void K7_ProposEngraisMineraux::Form_Activate()
{
    // This is a copy: the shared tag is cleared below whether or not it matched, so a later
    // activation without a new tag reads nothing again.
    const QString tag = app::state().PickListName;
    for (const FertiliserPickList &list : FertiliserPickLists)
        if (tag == list.tag)
            refill(ComboEngr[list.combo], readPickListLabels(list.file, PickListRule::LiveItems));
    // Either tag reloads suppliers and prescribers together, because fillThirdParties reads both
    // categories.
    if (tag == u"PropTiers" || tag == u"PropTiersDiv")
        fillThirdParties();
    else if (tag == u"PropExplBatPhytos")
        refillStoragePlaces(ComboEngr[12]);
    app::state().PickListName.clear();
}

// The windows opened from here go with it; nothing is saved.
void K7_ProposEngraisMineraux::Form_Unload(int &)
{
    for (QStringView screen : {mineralPeriodGrid().screen, QStringView(u"K7_PropEngrLabos"),
                               QStringView(u"K7_ProposTiers"), QStringView(u"K7_PropExplBatPhytos")})
        app::screens().unload(screen);
}

void K7_ProposEngraisMineraux::fillCombos()
{
    for (const FertiliserPickList &list : FertiliserPickLists)
        refill(ComboEngr[list.combo], readPickListLabels(list.file, PickListRule::LiveItems));
    fillThirdParties();
    refillStoragePlaces(ComboEngr[12]);
}

void K7_ProposEngraisMineraux::fillThirdParties()
{
    const ComboItems suppliers = thirdPartiesItems(ProductSupplierCategory);
    refill(ComboEngr[10], suppliers.texts, suppliers.numbers);
    const ComboItems prescribers = thirdPartiesItems(PrescriberCategory);
    refill(ComboEngr[11], prescribers.texts, prescribers.numbers);
}

// The text of TextMAJ is taken before the clearing and put back into the card, so that showCard
// writes the same text again. The equipment combo is refilled here and not in fillCombos, hence at
// each clearing.
void K7_ProposEngraisMineraux::ClearFertiliserCard()
{
    const QString updated = TextMAJ->Text();
    m_catalogue.clearCard();
    m_catalogue.card().TextMAJ = updated;
    showCard();
    refillEquipmentPairs(ComboEngr[13], u"Epandeurs");
}

void K7_ProposEngraisMineraux::showCard()
{
    showBoxes(m_catalogue.card());
    showPurchases();
}

void K7_ProposEngraisMineraux::readCard()
{
    readBoxes(m_catalogue.card());
}

void K7_ProposEngraisMineraux::showPurchases()
{
    Purchases.show(m_catalogue.purchases().rows());
}

void K7_ProposEngraisMineraux::ImagePlus_Click(int index)
{
    if (const ListEditor *editor = editorOf(FertiliserListEditors, index))
        showListEditor(*editor);
}

void K7_ProposEngraisMineraux::TextEngrNb_Change(int index)
{
    // No value means that the total must keep its text. The total box belongs to the same array,
    // so the index is passed on to tell which box changed.
    if (const std::optional<QString> total =
            totalQuantityAfterChange(index, TextEngrNb[FertiliserContentBox]->Text(),
                                     TextEngrNb[FertiliserCountBox]->Text()))
        TextEngrNb[FertiliserTotalBox]->setText(*total);
}

PurchaseBoxes K7_ProposEngraisMineraux::purchaseBoxes() const
{
    // The order is the contract: the number boxes share one type, so swapping two of them would
    // still compile and put figures in the wrong place. ComboEngr[10] is the supplier and
    // TextEngr[2] the invoice.
    return {MaskEdBoxDate,
            TextEngrNb[FertiliserUnitPriceBox],
            TextEngrNb[FertiliserContentBox],
            TextEngrNb[FertiliserCountBox],
            TextEngrNb[FertiliserTotalBox],
            ComboEngr[10],
            TextEngr[2],
            TextEngrNb[FertiliserStockBox]};
}

void K7_ProposEngraisMineraux::ImageOKAchat_Click()
{
    Purchases.addPurchase(m_catalogue.purchases(), purchaseBoxes(), product::SaveTitle);
}

void K7_ProposEngraisMineraux::ImageAnnulAchat_Click()
{
    Purchases.cancelPurchase(m_catalogue.purchases(), purchaseBoxes());
}

void K7_ProposEngraisMineraux::GridStock_KeyDown(int keyCode, int)
{
    // A negative row means that there is nothing to delete, and the card stays untouched.
    const int row = Purchases.confirmedLineDeletion(m_catalogue.purchases(), keyCode, this);
    if (row < 0)
        return;
    // The boxes are read before the catalogue deletes the line, so that it works with the text on
    // screen. The card is cleared afterwards, even when the deletion was refused.
    readCard();
    if (!m_catalogue.deletePurchaseLine(row, app::state().WorkingDate))
        refused(this, app::failedSaveText(fertiliser::LineDeletionFailedText),
                m_catalogue.purchases().book().deletionTitle);
    ClearFertiliserCard();
}

void K7_ProposEngraisMineraux::ImageInterdit_Click()
{
    // The cast checks nothing: the name given by mineralPeriodGrid() must belong to a
    // PeriodGridScreen. The opener is set so that the grid's OK can reach receivePeriods.
    auto *grid = static_cast<PeriodGridScreen *>(app::screens().show(mineralPeriodGrid().screen));
    grid->setOpener(this);
    grid->paint(m_catalogue.card().ListEpand);
}

void K7_ProposEngraisMineraux::receivePeriods(const QStringList &rows)
{
    // The rows replace the former periods as a whole; the next ImageInterdit_Click paints them.
    m_catalogue.card().ListEpand = rows;
}

// The saved records, whatever the card shows.
void K7_ProposEngraisMineraux::printCatalogue()
{
    // The rows are sorted with listSortsBefore, the rule the constructor also hands to the
    // catalogue.
    catalogues::printCatalogue(this, fertiliserListingColumns(), fertiliserListingRows(listSortsBefore),
                               FertiliserListingTitle, EmptyPrintout::Nothing);
}

} // namespace catalogues
