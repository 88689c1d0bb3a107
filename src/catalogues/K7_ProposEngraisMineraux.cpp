#include "catalogues/K7_ProposEngraisMineraux.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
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

constexpr QStringView DesignCaption = u"Verdane - Orvalandrie 3 - Engrais et Amendements minéraux";
constexpr QStringView SupplierCategory = u"FournEngr";

// The pick lists of the card: combo, file, and the tag its editor leaves.
struct PickListCombo {
    int combo;
    QStringView file;
    QStringView tag;
};
constexpr PickListCombo PickListCombos[] = {
    {0, subpath::FertiliserMakerList, u"PropEngrLabos"},
    {1, subpath::FertiliserFormulationList, u"PropEngrFormulation"},
    {5, subpath::FertiliserCompositionList, u"PropEngrMA"},
};

// The editor each "+" image shows, the category it is shown for, and the
// tag it leaves for this screen's next activation.
struct ListEditor {
    int image;
    QStringView screen;
    QStringView category;
    QStringView tag;
};
constexpr ListEditor ListEditors[] = {
    {0, u"K7_PropEngrLabos", {}, u"PropEngrLabos"},
    {1, u"K7_PropEngrFormulation", {}, u"PropEngrFormulation"},
    {5, u"K7_PropEngrMA", {}, u"PropEngrMA"},
    {10, u"K7_ProposTiers", SupplierCategory, u"PropTiersDiv"},
    {11, u"K7_ProposTiers", PrescriberCategory, u"PropTiers"},
    {12, u"K7_PropExplBatPhytos", {}, u"PropExplBatPhytos"},
};

} // namespace

void K7_ProposEngraisMineraux::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(DesignCaption.toString()));
    app::state().CurrentFamily = QStringLiteral("Engrais");
    ClearFertiliserCard();
    app::state().PickFieldName = SupplierCategory.toString();
    m_catalogue.loadList();
    showList();
    fillCombos();
}

// The tag left by the editor the user comes back from says which combos to
// read again; each keeps its text.
void K7_ProposEngraisMineraux::Form_Activate()
{
    const QString tag = app::state().PickListName;
    for (const PickListCombo &list : PickListCombos)
        if (tag == list.tag)
            refill(ComboEngr[list.combo], readPickListLabels(list.file, PickListRule::LiveItems));
    if (tag == u"PropTiers" || tag == u"PropTiersDiv")
        fillThirdParties();
    else if (tag == u"PropExplBatPhytos")
        refillStoragePlaces(ComboEngr[12]);
    app::state().PickListName.clear();
}

void K7_ProposEngraisMineraux::fillCombos()
{
    for (const PickListCombo &list : PickListCombos)
        refill(ComboEngr[list.combo], readPickListLabels(list.file, PickListRule::LiveItems));
    fillThirdParties();
    refillStoragePlaces(ComboEngr[12]);
}

void K7_ProposEngraisMineraux::fillThirdParties()
{
    const ComboItems suppliers = thirdPartiesItems(SupplierCategory);
    refill(ComboEngr[10], suppliers.texts, suppliers.numbers);
    const ComboItems prescribers = thirdPartiesItems(PrescriberCategory);
    refill(ComboEngr[11], prescribers.texts, prescribers.numbers);
}

void K7_ProposEngraisMineraux::ClearFertiliserCard()
{
    const QString updated = TextMAJ->Text();
    m_catalogue.clearCard();
    m_catalogue.card().TextMAJ = updated;
    showCard();
    refillEquipmentPairs(ComboEngr[13], u"Epandeurs");
}

void K7_ProposEngraisMineraux::showList()
{
    showProductList(List1, m_catalogue.items());
}

void K7_ProposEngraisMineraux::showCard()
{
    const FertiliserCard &card = m_catalogue.card();
    const auto show = [](auto &controls, const auto &values) {
        for (int index : controls.indices())
            controls[index]->setText(values[static_cast<std::size_t>(index)]);
    };
    show(TextEngr, card.TextEngr);
    show(ComboEngr, card.ComboEngr);
    show(TextCompo, card.TextCompo);
    show(TextStockage, card.TextStockage);
    show(TextObs, card.TextObs);
    // The total last: the content and count boxes recompute it on change.
    for (int index : TextEngrNb.indices())
        if (index != FertiliserTotalBox)
            TextEngrNb[index]->setText(card.TextEngrNb[static_cast<std::size_t>(index)]);
    TextEngrNb[FertiliserTotalBox]->setText(card.TextEngrNb[FertiliserTotalBox]);
    app::emptyDateBox(MaskEdBoxDate);
    MaskEdBoxDate->setText(card.MaskEdBoxDate);
    TextMAJ->setText(card.TextMAJ);
    showComposition();
    showPurchases();
}

void K7_ProposEngraisMineraux::readCard()
{
    FertiliserCard &card = m_catalogue.card();
    const auto read = [](const auto &controls, auto &values) {
        for (int index : controls.indices())
            values[static_cast<std::size_t>(index)] = controls[index]->Text();
    };
    read(TextEngr, card.TextEngr);
    read(ComboEngr, card.ComboEngr);
    read(TextEngrNb, card.TextEngrNb);
    read(TextCompo, card.TextCompo);
    read(TextStockage, card.TextStockage);
    read(TextObs, card.TextObs);
    card.MaskEdBoxDate = MaskEdBoxDate->Text();
    card.TextMAJ = TextMAJ->Text();
}

void K7_ProposEngraisMineraux::showComposition()
{
    catalogues::showComposition(GridMA, m_catalogue.card().GridMA);
}

void K7_ProposEngraisMineraux::showPurchases()
{
    Purchases.show(m_catalogue.purchases().rows());
}

void K7_ProposEngraisMineraux::List1_DblClick()
{
    const int row = List1->ListIndex();
    if (!m_catalogue.loadRow(row))
        return;
    showCard();
    List1->setListIndex(row);
}

void K7_ProposEngraisMineraux::List1_KeyDown(int keyCode, int)
{
    if (!app::isDeletionKey(keyCode))
        return;
    if (!confirmed(this, fertiliser::DeletionQuestion, fertiliser::DeletionTitle)) {
        ClearFertiliserCard();
        return;
    }
    const int row = List1->ListIndex();
    if (row < 0)
        return;
    readCard();
    if (!m_catalogue.deleteRow(row))
        refused(this, product::DeletionFailedText, fertiliser::DeletionTitle);
    showList();
    showCard();
}

void K7_ProposEngraisMineraux::ImageSuiteOui_Click()
{
    readCard();
    const QString &workingDate = app::state().WorkingDate;
    ProductSave outcome = m_catalogue.save(workingDate);
    if (outcome == ProductSave::AskModification)
        outcome = m_catalogue.answerModification(
            confirmed(this, product::ModificationQuestion, product::ModificationTitle),
            workingDate);
    showSaveOutcome(outcome);
}

void K7_ProposEngraisMineraux::showSaveOutcome(ProductSave outcome)
{
    switch (outcome) {
    case ProductSave::Saved:
        showList();
        [[fallthrough]];
    case ProductSave::Declined:
        ClearFertiliserCard();
        return;
    case ProductSave::AskModification:
        return;
    default:
        refused(this, saveMessage(outcome), saveTitle(outcome));
        TextEngr[0]->setFocus();
        return;
    }
}

void K7_ProposEngraisMineraux::ImageSuiteNon_Click()
{
    ClearFertiliserCard();
}

void K7_ProposEngraisMineraux::ComboEngr_Click(int index)
{
    if (index == 12)
        showStoragePlace(ComboEngr[12], TextStockage[0], TextStockage[1]);
}

// Each editor is shown first and tagged afterwards, since showing it
// activates it: the tag tells this screen what to read again on its return.
void K7_ProposEngraisMineraux::ImagePlus_Click(int index)
{
    for (const ListEditor &editor : ListEditors) {
        if (editor.image != index)
            continue;
        if (!editor.category.isEmpty())
            app::state().PickFieldName = editor.category.toString();
        app::screens().show(editor.screen);
        app::state().PickListName = editor.tag.toString();
        return;
    }
}

void K7_ProposEngraisMineraux::TextEngrNb_Change(int index)
{
    if (const std::optional<QString> total =
            totalQuantityAfterChange(index, TextEngrNb[FertiliserContentBox]->Text(),
                                     TextEngrNb[FertiliserCountBox]->Text()))
        TextEngrNb[FertiliserTotalBox]->setText(*total);
}

PurchaseBoxes K7_ProposEngraisMineraux::purchaseBoxes() const
{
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
    Purchases.addPurchase(m_catalogue.purchases(), purchaseBoxes());
}

void K7_ProposEngraisMineraux::ImageAnnulAchat_Click()
{
    Purchases.cancelPurchase(m_catalogue.purchases(), purchaseBoxes());
}

void K7_ProposEngraisMineraux::GridStock_KeyDown(int keyCode, int)
{
    const int row = Purchases.confirmedLineDeletion(m_catalogue.purchases(), keyCode, this);
    if (row < 0)
        return;
    readCard();
    if (!m_catalogue.deletePurchaseLine(row, app::state().WorkingDate))
        refused(this, fertiliser::LineDeletionFailedText,
                m_catalogue.purchases().book().deletionTitle);
    ClearFertiliserCard();
}

void K7_ProposEngraisMineraux::ImageOKMA_Click()
{
    if (!addCompositionRow(m_catalogue.card().GridMA, ComboEngr[5]->Text(),
                           TextEngrNb[PercentBox]->Text()))
        return;
    ComboEngr[5]->setText(QString());
    TextEngrNb[PercentBox]->setText(QString());
    showComposition();
}

void K7_ProposEngraisMineraux::GridMA_KeyDown(int keyCode, int)
{
    if (!app::isDeletionKey(keyCode))
        return;
    removeCompositionRow(m_catalogue.card().GridMA, GridMA->Row());
    showComposition();
}

void K7_ProposEngraisMineraux::ImageInterdit_Click()
{
    auto *grid = static_cast<PeriodGridScreen *>(app::screens().show(mineralPeriodGrid().screen));
    grid->setOpener(this);
    grid->paint(m_catalogue.card().ListEpand);
}

void K7_ProposEngraisMineraux::receivePeriods(const QStringList &rows)
{
    m_catalogue.card().ListEpand = rows;
}

// The saved records, whatever the card shows.
void K7_ProposEngraisMineraux::ImageImpr_Click()
{
    printCatalogue(this, fertiliserListingColumns(), fertiliserListingRows(listSortsBefore),
                   FertiliserListingTitle);
}

} // namespace catalogues
