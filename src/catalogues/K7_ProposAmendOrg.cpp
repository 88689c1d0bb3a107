#include "catalogues/K7_ProposAmendOrg.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "catalogues/CatalogueReferences.h"
#include "catalogues/CataloguePrint.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PickListFile.h"
#include "catalogues/PickListWindow.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "storage/SubPaths.h"

namespace catalogues {

namespace {

constexpr QStringView DesignCaption = u"Verdane - Orvalandrie 3 - Amendements organiques";

// The reference combos: what fills each, and the tag its editor leaves.
enum class Source { Makers, Elements, Laboratories, Prescribers, StoragePlaces };
struct ReferenceCombo {
    int combo;
    Source source;
    QStringView editor;
    QStringView tag;
};
constexpr ReferenceCombo ReferenceCombos[] = {
    {0, Source::Makers, u"K7_PropEngrLabos", u"PropEngrLabos"},
    {5, Source::Elements, u"K7_PropAmendCompo", u"PropAmendCompo"},
    {10, Source::Laboratories, u"K7_PropAmendLabAnal", u"PropAmendLabAnal"},
    {11, Source::Prescribers, u"K7_ProposTiers", u"Prescript"},
    {12, Source::StoragePlaces, u"K7_PropExplBatPhytos", u"PropExplBatPhytos"},
};

ComboItems itemsOf(Source source)
{
    switch (source) {
    case Source::Makers:
        return {readPickListLabels(subpath::FertiliserMakerList, PickListRule::LiveItems), {}};
    case Source::Elements:
        return {readPickListLabels(subpath::ManureCompositionList, PickListRule::LiveItems), {}};
    case Source::Laboratories:
        return laboratoryItems();
    case Source::Prescribers:
        return thirdPartiesItems(PrescriberCategory);
    case Source::StoragePlaces:
        break;
    }
    return storagePlaceItems();
}

} // namespace

void K7_ProposAmendOrg::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(DesignCaption.toString()) + QStringLiteral("  - Aide = F1"));
    app::state().CurrentFamily.clear();
    ClearManureCard();
    app::state().PickFieldName = QStringLiteral("FournEngr");
    fillCombos();
}

// A list reloaded on the return from its editor keeps the text its box shows.
void K7_ProposAmendOrg::Form_Activate()
{
    const QString tag = app::state().PickListName;
    for (const ReferenceCombo &reference : ReferenceCombos)
        if (tag == reference.tag) {
            const ComboItems items = itemsOf(reference.source);
            refill(ComboEngr[reference.combo], items.texts, items.numbers);
        }
    app::state().PickListName.clear();
}

void K7_ProposAmendOrg::fillCombos()
{
    for (const ReferenceCombo &reference : ReferenceCombos) {
        const ComboItems items = itemsOf(reference.source);
        refill(ComboEngr[reference.combo], items.texts, items.numbers);
    }
}

void K7_ProposAmendOrg::OptionAmend_Click(int index)
{
    readCard();
    const QString updated = TextMAJ->Text();
    m_catalogue.chooseSpecies(index);
    m_catalogue.card().TextMAJ = updated;
    app::state().CurrentFamily = ManureSpeciesGroups[std::size_t(index)].word.toString();
    showList();
    showCard();
    FrameEngr->setEnabled(true);
    FrameFournisseur->setEnabled(true);
}

void K7_ProposAmendOrg::ClearManureCard()
{
    const QString updated = TextMAJ->Text();
    m_catalogue.clearCard();
    m_catalogue.card().TextMAJ = updated;
    showCard();
    refillEquipmentPairs(ComboEngr[13], u"Epandeurs");
}

void K7_ProposAmendOrg::showList()
{
    showProductList(List1, m_catalogue.items());
}

void K7_ProposAmendOrg::showCard()
{
    const ManureCard &card = m_catalogue.card();
    const auto show = [](auto &controls, const auto &values) {
        for (int index : controls.indices())
            controls[index]->setText(values[static_cast<std::size_t>(index)]);
    };
    show(TextEngr, card.TextEngr);
    show(ComboEngr, card.ComboEngr);
    show(TextEngrNb, card.TextEngrNb);
    show(TextCompo, card.TextCompo);
    show(TextStockage, card.TextStockage);
    show(TextObs, card.TextObs);
    app::emptyDateBox(MaskEdBoxDate);
    MaskEdBoxDate->setText(card.MaskEdBoxDate);
    TextMAJ->setText(card.TextMAJ);
    showComposition();
}

void K7_ProposAmendOrg::readCard()
{
    ManureCard &card = m_catalogue.card();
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

void K7_ProposAmendOrg::showComposition()
{
    catalogues::showComposition(GridMA, m_catalogue.card().GridMA);
}

void K7_ProposAmendOrg::List1_DblClick()
{
    const int row = List1->ListIndex();
    if (!m_catalogue.loadRow(row))
        return;
    showCard();
    List1->setListIndex(row);
}

void K7_ProposAmendOrg::List1_KeyDown(int keyCode, int)
{
    if (!app::isDeletionKey(keyCode))
        return;
    if (!confirmed(this, manure::DeletionQuestion, manure::DeletionTitle)) {
        ClearManureCard();
        return;
    }
    const int row = List1->ListIndex();
    if (row < 0)
        return;
    readCard();
    if (!m_catalogue.deleteRow(row))
        refused(this, product::DeletionFailedText, manure::DeletionTitle);
    showList();
    showCard();
}

void K7_ProposAmendOrg::ImageSuiteOui_Click()
{
    readCard();
    const QString &workingDate = app::state().WorkingDate;
    ProductSave outcome = m_catalogue.save(workingDate);
    if (outcome == ProductSave::AskModification)
        outcome = m_catalogue.answerModification(
            confirmed(this, product::ModificationQuestion, product::ModificationTitle), workingDate);
    showSaveOutcome(outcome);
}

void K7_ProposAmendOrg::showSaveOutcome(ProductSave outcome)
{
    switch (outcome) {
    case ProductSave::Saved:
        showList();
        [[fallthrough]];
    case ProductSave::Declined:
        ClearManureCard();
        return;
    case ProductSave::AskModification:
        return;
    default:
        refused(this, saveMessage(outcome), saveTitle(outcome));
        TextEngr[0]->setFocus();
        return;
    }
}

void K7_ProposAmendOrg::ImageSuiteNon_Click()
{
    ClearManureCard();
}

void K7_ProposAmendOrg::ComboEngr_Click(int index)
{
    if (index == 12)
        showStoragePlace(ComboEngr[12], TextStockage[0], TextStockage[1]);
}

// Each editor is shown first and tagged afterwards, since showing it
// activates it: the tag tells this screen what to read again on its return.
void K7_ProposAmendOrg::ImagePlus_Click(int index)
{
    for (const ReferenceCombo &reference : ReferenceCombos) {
        if (reference.combo != index)
            continue;
        if (reference.source == Source::Prescribers)
            app::state().PickFieldName = PrescriberCategory.toString();
        app::screens().show(reference.editor);
        app::state().PickListName = reference.tag.toString();
        return;
    }
}

void K7_ProposAmendOrg::ImageOKMA_Click()
{
    if (!addCompositionRow(m_catalogue.card().GridMA, ComboEngr[5]->Text(), TextEngrNb[1]->Text()))
        return;
    ComboEngr[5]->setText(QString());
    TextEngrNb[1]->setText(QString());
    showComposition();
}

void K7_ProposAmendOrg::GridMA_KeyDown(int keyCode, int)
{
    if (!app::isDeletionKey(keyCode))
        return;
    removeCompositionRow(m_catalogue.card().GridMA, GridMA->Row());
    showComposition();
}

// The grid shows the defaults of the card's period type; the card takes
// them only from its OK.
void K7_ProposAmendOrg::ImageInterdit_Click()
{
    const QString type = ComboEngr[3]->Text();
    m_catalogue.card().ComboEngr[3] = type;
    const PeriodGridMember &member = manurePeriodGrid();
    auto *grid = static_cast<PeriodGridScreen *>(app::screens().show(member.screen));
    grid->setCaption(member.caption.toString() + type + QStringLiteral("  - Aide = F1"));
    grid->setOpener(this);
    grid->paint(m_catalogue.periodTypeRows());
}

void K7_ProposAmendOrg::receivePeriods(const QStringList &rows)
{
    m_catalogue.card().ListEpand = rows;
}

void K7_ProposAmendOrg::ImageImpr_Click()
{
    printCatalogue(this, manureListingColumns(), manureListingRows(listSortsBefore),
                   ManureListingTitle);
}

} // namespace catalogues
