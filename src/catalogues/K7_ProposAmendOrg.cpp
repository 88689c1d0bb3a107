/*
 * Drives the organic amendment card: boxes and combos on one side, the card held by m_catalogue on
 * the other, with showCard and readCard carrying values between them. One table links each
 * reference combo to its source, its editor and a tag. The plus button opens the editor and leaves
 * the tag in the process state; when this screen is activated again, the tag picks the combo to
 * refill. The period grid works another way, handing its rows back through receivePeriods.
 */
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

constexpr QStringView ManureDesignCaption = u"Verdane - Orvalandrie 3 - Amendements organiques";

// The reference combos: what fills each, and the tag its editor leaves.
enum class Source { Makers, Elements, Laboratories, Prescribers, StoragePlaces };
// The combo number is also the index of the plus button that opens its editor.
struct ReferenceCombo {
    int combo;
    Source source;
    QStringView editor;
    QStringView tag;
};
// Button 11, for example, opens K7_ProposTiers and leaves "Prescript"; on return that tag refills
// combo 11 from the prescribers. A new reference combo needs its row here and, if its source is
// new, a case in referenceItems.
constexpr ReferenceCombo ReferenceCombos[] = {
    {0, Source::Makers, u"K7_PropEngrLabos", u"PropEngrLabos"},
    {5, Source::Elements, u"K7_PropAmendCompo", u"PropAmendCompo"},
    {10, Source::Laboratories, u"K7_PropAmendLabAnal", u"PropAmendLabAnal"},
    {11, Source::Prescribers, u"K7_ProposTiers", u"Prescript"},
    {12, Source::StoragePlaces, u"K7_PropExplBatPhytos", u"PropExplBatPhytos"},
};

// The lists read by readPickListLabels have labels without numbers, hence the empty second part.
ComboItems referenceItems(Source source)
{
    switch (source) {
    case Source::Makers:
        return {readPickListLabels(storage::subpath::FertiliserMakerList, PickListRule::LiveItems), {}};
    case Source::Elements:
        return {readPickListLabels(storage::subpath::ManureCompositionList, PickListRule::LiveItems), {}};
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
    setCaption(app::farmCaption(ManureDesignCaption.toString()) + QStringLiteral("  - Aide = F1"));
    // No species is chosen yet; OptionAmend_Click sets the family.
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
            const ComboItems items = referenceItems(reference.source);
            refill(ComboEngr[reference.combo], items.texts, items.numbers);
        }
    // Cleared once used, so a later activation without a visit to an editor reloads nothing.
    app::state().PickListName.clear();
}

void K7_ProposAmendOrg::fillCombos()
{
    for (const ReferenceCombo &reference : ReferenceCombos) {
        const ComboItems items = referenceItems(reference.source);
        refill(ComboEngr[reference.combo], items.texts, items.numbers);
    }
}

void K7_ProposAmendOrg::OptionAmend_Click(int index)
{
    // What is typed goes into the card before the species changes, as showCard then overwrites the
    // boxes.
    readCard();
    const QString updated = TextMAJ->Text();
    m_catalogue.chooseSpecies(index);
    m_catalogue.card().TextMAJ = updated;
    // The index is used unchecked, so each option button needs its entry in ManureSpeciesGroups.
    app::state().CurrentFamily = ManureSpeciesGroups[std::size_t(index)].word.toString();
    showList();
    showCard();
    FrameEngr->setEnabled(true);
    FrameFournisseur->setEnabled(true);
}

void K7_ProposAmendOrg::ClearManureCard()
{
    // The update date is taken from its box and put back, so that it outlives the clearing of the
    // card.
    const QString updated = TextMAJ->Text();
    m_catalogue.clearCard();
    m_catalogue.card().TextMAJ = updated;
    showCard();
    // Combo 13 has no row in ReferenceCombos, so fillCombos passes it by and it is filled here, at
    // load as well as at each clearing.
    refillEquipmentPairs(ComboEngr[13], u"Epandeurs");
}

void K7_ProposAmendOrg::showCard()
{
    showBoxes(m_catalogue.card());
}

void K7_ProposAmendOrg::readCard()
{
    readBoxes(m_catalogue.card());
}

// Each editor is shown first and tagged afterwards, since showing it
// activates it: the tag tells this screen what to read again on its return.
void K7_ProposAmendOrg::ImagePlus_Click(int index)
{
    for (const ReferenceCombo &reference : ReferenceCombos) {
        if (reference.combo != index)
            continue;
        // Set before the editor is shown, so that it is in place when the editor opens.
        if (reference.source == Source::Prescribers)
            app::state().PickFieldName = PrescriberCategory.toString();
        app::screens().show(reference.editor);
        app::state().PickListName = reference.tag.toString();
        return;
    }
}

// The grid shows the defaults of the card's period type; the card takes
// them only from its OK.
void K7_ProposAmendOrg::ImageInterdit_Click()
{
    const QString type = ComboEngr[3]->Text();
    // The card takes the type on screen first, because periodTypeRows works from the card.
    m_catalogue.card().ComboEngr[3] = type;
    const PeriodGridMember &member = manurePeriodGrid();
    // The cast is unchecked: member.screen must name a PeriodGridScreen.
    auto *grid = static_cast<PeriodGridScreen *>(app::screens().show(member.screen));
    grid->setCaption(member.caption.toString() + type + QStringLiteral("  - Aide = F1"));
    grid->setOpener(this);
    grid->paint(m_catalogue.periodTypeRows());
}

void K7_ProposAmendOrg::receivePeriods(const QStringList &rows)
{
    // Replaces all the card's period rows in memory; no box is redrawn and no file written here.
    m_catalogue.card().ListEpand = rows;
}

void K7_ProposAmendOrg::printCatalogue()
{
    // The namespace is needed: inside this method the plain name finds the member, which takes no
    // arguments.
    catalogues::printCatalogue(this, manureListingColumns(), manureListingRows(listSortsBefore),
                               ManureListingTitle, EmptyPrintout::Headings);
}

} // namespace catalogues
