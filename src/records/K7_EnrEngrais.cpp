/*
 * Runs the entry of a fertiliser or manure application, from the choice of a family tab to the
 * save on every retained parcel. A tab lists its products, a double-click loads one into m_work,
 * and leaving a box lets m_work recompute the figures, which showBoxes() then displays. The panel
 * and the plan coefficient write straight into boxes, so those must be read before m_work is
 * replaced or used. The picked product is kept apart in m_picked and its two family fields, and
 * the save takes its name and form from there, not from the boxes.
 */
#include "records/K7_EnrEngrais.h"

#include "app/CampaignSelector.h"
#include "app/DateBox.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/EquipmentPairing.h"
#include "catalogues/PeriodGridScreen.h"
#include "cropplan/ForecastPlanLine.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "platform/Palette.h"
#include "platform/TabStrip.h"
#include "records/FertilisationRecord.h"
#include "records/FertilisationSave.h"
#include "records/RecordScreenParts.h"

namespace records {

namespace {

// Column 0 is hidden but holds the product number, which the double-click and the period view use
// to find the product. The widths and headers are those of the mineral list; a reset adapts a copy
// for manures.
constexpr parts::GridColumn FertiliserColumns[ProductColumnCount] = {
    {u"N° Engrais", 0}, {u"Nom de l'engrais", 4000}, {u"N", 500},      {u"P2O5", 500},
    {u"K2O", 500},      {u"CaO", 500},               {u"So", 500},     {u"Mg", 500},
    {u"Bo", 500},       {u"Mn", 500},                {u"Zn", 500},     {u"Cu", 500},
    {u"Mo", 500},       {u"Fe", 500},                {u"Stock", 800},  {u"Px unit", 800},
    {u"Superficie ou Formulation", 4000},            {u"Type ou Période", 4000},
    {u"Observation", 10000},                         {u"", 800}};
// ImagePlus(8), beside the equipment, opens the spreaders' catalogue.
constexpr int SpreadersImage = 8;
constexpr QStringView SpreadersCatalogue = u"K7_ProposMatEpandeurs";

} // namespace

void K7_EnrEngrais::Form_Load()
{
    parts::openRecordScreen(
        this, QStringLiteral("Verdane - Orvalandrie 3 - Enregistrements - Engrais & Amendements"),
        LabelCampagne, MaskEdBoxDate, FrameCalendrier);
    // The panel is loaded before the reset, because the reset keeps the surface and the
    // coefficient it finds on show.
    Panel->LoadSelection();
    ResetFertilisationEntry();
    LoadEntryLists();
}

// Back from the seed or an equipment catalogue the entry starts afresh,
// once, so a product just added is listed, and the lists stay as they are;
// back from anywhere else the lists are read again.
void K7_EnrEngrais::Form_Activate()
{
    if (parts::takeTag(parts::SeedCatalogueTag) || parts::takeCatalogueTag()) {
        ResetFertilisationEntry();
        return;
    }
    LoadEntryLists();
}

void K7_EnrEngrais::Form_Unload(int &)
{
    Panel->closeWithHost();
}

void K7_EnrEngrais::LoadEntryLists()
{
    parts::loadEntryLists(ComboEnr);
}

// Tabs count from 1 and families from 0: tab 3 gives families[2]. With no tab selected the index
// is raised to 1, which gives the first family. There must be at least as many families as tabs.
FertilisationFamily K7_EnrEngrais::family() const
{
    const std::vector<FertilisationFamily> families = fertilisationFamilies();
    const int index = std::max(Onglets->SelectedIndex(), 1) - 1;
    return families[std::size_t(index)];
}

// Needs m_planNoOfSelection to be up to date. The coefficient is kept in full in
// m_planNCoefficient, while the box gets two decimals, so 0.6 shows as "0.60".
void K7_EnrEngrais::LoadPlanNCoefficient()
{
    m_planNCoefficient = cropplan::plannedNEquivalence(m_planNoOfSelection);
    TextNb[fert::CoeffN]->setText(basic::formatNumber(m_planNCoefficient, u"0.00"));
}

QString K7_EnrEngrais::coefficientOfFamily() const
{
    return family().word == MineralFertiliserFamily
               ? QStringLiteral("1.00")
               : basic::formatNumber(m_planNCoefficient, u"0.00");
}

// The entry emptied but for the surface and the coefficient shown, the pick
// forgotten, and the products of the family on show listed.
void K7_EnrEngrais::ResetFertilisationEntry()
{
    for (int index : ComboEnr.indices())
        ComboEnr[index]->setText(QString());
    ComboHeure->setText(QString());
    TextObs->setText(QString());
    // Both are taken from the boxes, not from m_work, since they may have been written there
    // directly and the next step discards the old work.
    const QString surface = TextNb[box::Surface]->Text();
    const QString coefficient = TextNb[fert::CoeffN]->Text();
    // A whole new work also drops the picked product's stock, contents and equipment, so nothing
    // of the last pick enters the next computation.
    m_work = FertilisationWork{};
    m_work.boxes.numbers[box::Surface] = surface;
    m_work.boxes.numbers[fert::CoeffN] = coefficient;
    // An empty list computes nothing: the figures last computed stay.
    m_work.appliedOrganic = m_appliedAverages.organic;
    m_work.appliedTotal = m_appliedAverages.total;
    m_pickedFamily.clear();
    m_pickedLabel.clear();
    m_picked = {};

    const FertilisationFamily shown = family();
    app::state().CurrentFamily = shown.word.toString();
    // A manure list keeps the last product's form and period type until the next pick.
    for (int index : TextEnr.indices())
        if (index == 0 || shown.word == MineralFertiliserFamily)
            TextEnr[index]->setText(QString());
    FrameInter->setCaption(QStringLiteral("Liste des Produits - %1").arg(shown.label));
    parts::GridColumn columns[ProductColumnCount];
    std::copy(std::begin(FertiliserColumns), std::end(FertiliserColumns), columns);
    if (shown.word != MineralFertiliserFamily) {
        columns[1].header = u"Nom de l'Amendement";
        columns[ProductColumnCount - 1].width = 0;
    }
    parts::layOutGrid(*GridEngrais, columns, platform::palette::HeaderGreen);
    // Every family on the tabs needs a product card, as the result is dereferenced at once.
    const std::vector<ImplementRow> products = productRows(*productCard(shown.word));
    parts::showRows(*GridEngrais, products);
    // Must come before showBoxes(): it only fills texts in m_work, and showBoxes() brings them to
    // the screen.
    if (!products.empty())
        showCampaignAverages();
    showBoxes();
    // Unticked once the product boxes are emptied: its Click then takes the
    // category of what " Sup/Form" still shows, the mineral row when nothing.
    CheckEnfoui->setValue(platform::CheckBox::Unchecked);
}

// The reset carries over the coefficient shown under the previous tab, so the new family's own has
// to be written after it, not before.
void K7_EnrEngrais::Onglets_Click()
{
    ResetFertilisationEntry();
    TextNb[fert::CoeffN]->setText(coefficientOfFamily());
}

void K7_EnrEngrais::GridEngrais_DblClick()
{
    if (!Panel->model().hasParcels()) {
        parts::critical(this, inter::NoParcelText, fert::SaveTitle);
        return;
    }
    const int row = GridEngrais->clickedRow();
    // Row 0 is the header, and a row without a product number has nothing to pick.
    if (row < 1 || GridEngrais->TextMatrix(row, 0).isEmpty())
        return;
    const FertilisationFamily shown = family();
    const ProductCard card = *productCard(shown.word);
    // The product is read afresh by its number instead of from the grid's texts. Nothing of the
    // entry has changed yet, so a product that is not found leaves it as it was.
    const std::optional<PickedProduct> picked =
        readProduct(card, GridEngrais->TextMatrix(row, 0).toInt());
    if (!picked)
        return;
    // Brings in what was typed before the pick, such as a dose; it must come before the product's
    // values are set, or the old boxes would overwrite them.
    readBoxes();
    m_pickedFamily = shown.word.toString();
    m_pickedLabel = shown.label.toString();
    m_picked = *picked;
    m_work.mineral = card.mineral;
    m_work.productStock = picked->stock;
    m_work.contents = picked->contents;
    m_work.boxes.unitPrice = picked->unitPrice;
    // A mineral product counts in full; a manure keeps the coefficient shown in the box.
    if (card.mineral)
        m_work.boxes.numbers[fert::CoeffN] = QStringLiteral("1.00");
    takeCategorySurface(pickedCategoryRow(card.mineral, picked->form, Panel->GridSup[0]->Row()));
    // Recomputes as if the quantity per hectare had just been left, so a dose typed earlier
    // applies to the new product. Contents, price, coefficient and surface must all be set by now.
    m_work.numberBoxLeft(box::QuantityPerHa);
    m_work.pickEquipment(picked->equipment,
                         catalogues::findPairing(picked->equipment, catalogues::applicationPairings(card.equipment))
                             .pairing);
    // showBoxes() does not write the names, the observation or the prescriber, so the pick puts
    // them in their controls itself.
    TextEnr[0]->setText(picked->name);
    TextEnr[1]->setText(picked->form);
    TextEnr[2]->setText(picked->periodType);
    TextObs->setText(picked->observation);
    ComboEnr[1]->setText(picked->prescriber);
    // A surface can be typed only when a single parcel is retained.
    TextNb[box::Surface]->setEnabled(Panel->model().rows().size() == 1);
    showBoxes();
}

// The campaign's applied units per hectare, which the units of a dose add to.
void K7_EnrEngrais::showCampaignAverages()
{
    const AppliedAverages applied = campaignAppliedAverages(app::state().CurrentCampaign);
    // Kept outside m_work so that a later reset on an empty list can put the same figures back.
    m_appliedAverages = applied;
    m_work.appliedOrganic = applied.organic;
    m_work.appliedTotal = applied.total;
    // Organic units go to boxes 12 to 14 and totals to 15 to 17: for e = 1 that is 13 and 16. The
    // texts are formatted without decimals, while m_work keeps the exact figures to add to.
    for (std::size_t e = 0; e < 3; ++e) {
        m_work.boxes.units[12 + e] = basic::formatNumber(applied.organic[e], u"0");
        m_work.boxes.units[15 + e] = basic::formatNumber(applied.total[e], u"0");
    }
}

// The category's total becomes the surface, and its area column each
// parcel's.
void K7_EnrEngrais::takeCategorySurface(int row)
{
    // The panel changes the surface box, so m_work has to read it back afterwards; in the other
    // order it would keep the former category's surface.
    Panel->takeSpreadingCategory(row);
    m_work.boxes.numbers[box::Surface] = TextNb[box::Surface]->Text();
}

// "Enfoui" chooses the category of the form " Sup/Form" shows, buried or
// not; an empty box (no pick) or a mineral formulation takes the mineral row.
void K7_EnrEngrais::CheckEnfoui_Click()
{
    const bool buried = CheckEnfoui->Value() == platform::CheckBox::Checked;
    Panel->takeSpreadingCategory(spreadingCategoryRow(TextEnr[1]->Text(), buried));
    // The new surface is already in its box, so the figures that depend on it are recomputed as if
    // the user had typed it.
    m_boxes.apply([&] { m_work.numberBoxLeft(box::Surface); });
}

void K7_EnrEngrais::TextNb_LostFocus(int index)
{
    m_boxes.numberBoxLeft(TextNb[index], [&] { m_work.numberBoxLeft(index); });
}

void K7_EnrEngrais::TextNbEnrTps_LostFocus(int index)
{
    m_boxes.timeBoxLeft(TextNbEnrTps[index], [&] { return m_work.timeBoxLeft(index); });
}

// A key typed in the equipment box drops the equipment that came with the product.
void K7_EnrEngrais::TextMatos_KeyPress()
{
    m_boxes.apply([&] { m_work.dropEquipment(); });
}

// Nothing is cleared here: Form_Activate decides on the return whether the entry starts afresh or
// only the lists are read again.
void K7_EnrEngrais::ImagePlus_Click(int index)
{
    if (index == SpreadersImage)
        parts::showListEditor({SpreadersCatalogue, {}, {}});
    else
        parts::openListEditor(index);
}

// The authorised periods of the product on the grid's current row, for
// reading only; a row without a product shows nothing.
void K7_EnrEngrais::ImageInterdit_Click()
{
    // Works from the grid's current row and the tab on show, so periods can be looked up without
    // picking the product first.
    const int row = GridEngrais->Row();
    const int number = qRound(basic::parseNumber(GridEngrais->TextMatrix(row, 0)));
    if (row < 1 || number < 1)
        return;
    const std::optional<QStringList> periods = productPeriods(*productCard(family().word), number);
    if (!periods)
        return;
    const catalogues::PeriodGridMember &member = catalogues::periodConsultationGrid();
    auto *window = qobject_cast<catalogues::PeriodGridScreen *>(app::screens().show(member.screen));
    // If the screen cannot be shown, or is not a period grid, the click ends without effect.
    if (!window)
        return;
    window->setOpener(nullptr);
    window->setCaption(member.caption.toString() + u"  "_qs + basic::trimSpaces(TextEnr[2]->Text()));
    window->paintAll(*periods);
}

void K7_EnrEngrais::LabelPrecSuiv_Click(int index)
{
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    // Same order as at loading: the new campaign's selection first, then the reset that keeps its
    // surface and lists the products again.
    Panel->LoadSelection();
    ResetFertilisationEntry();
}

void K7_EnrEngrais::ImageSuiteOui_Click()
{
    if (!app::acceptedDate(MaskEdBoxDate, fert::SaveTitle))
        return;
    // The input copies m_work.boxes, so the boxes are read first to include the last edit.
    readBoxes();
    const FertilisationInput input{app::state().CurrentCampaign, m_pickedFamily, m_pickedLabel, m_picked.number,
                                   m_picked.name, m_picked.form, m_picked.periodType, m_work.boxes};

    const std::vector<RetainedParcel> retained = retainedParcels(Panel->model());
    std::vector<FertilisationParcel> parcels;
    // Row i of the panel and retained parcel i must be the same parcel: the slot comes from one
    // list and the rest from the other, matched by position alone.
    for (std::size_t i = 0; i < retained.size(); ++i)
        parcels.push_back({Panel->model().rows()[i].slot, retained[i]});
    const QString column = Panel->model().surfaceCaption();
    // The save calls the lambda with the parcels that receive nothing, and the user is told of
    // them in a message of its own, apart from the final outcome.
    const FertilisationSaveResult result =
        saveFertilisation(input, parcels, [&](const std::vector<FertilisationParcel> &nothing) {
            platform::msgBox(this, nothingReceivedMessage(nothing, column), platform::MsgButtons::Ok,
                             platform::MsgIcon::Information, fert::SaveTitle.toString());
        });
    // After a save the plan view is closed and the entry reset; after a refusal both stay as they
    // are, so the entry can be corrected and confirmed again.
    if (result.outcome == InterventionSaveOutcome::Saved) {
        ImagePlanFermer_Click();
        ResetFertilisationEntry();
        return;
    }
    parts::critical(this, fertilisationSaveMessage(result.outcome), fert::SaveTitle);
    if (result.outcome == InterventionSaveOutcome::MissingDate)
        MaskEdBoxDate->setFocus();
}

void K7_EnrEngrais::ImageSuiteNon_Click()
{
    ImagePlanFermer_Click();
    ResetFertilisationEntry();
}

// Every box the form holds; the work's own are shown back.
void K7_EnrEngrais::readBoxes()
{
    InputForm &b = m_work.boxes;
    b.date = MaskEdBoxDate->Text();
    for (int index : TextEnr.indices())
        b.names[std::size_t(index)] = TextEnr[index]->Text();
    for (int index : TextNb.indices())
        b.numbers[std::size_t(index)] = TextNb[index]->Text();
    for (int index : TextNbEnrTps.indices())
        b.times[std::size_t(index)] = TextNbEnrTps[index]->Text();
    for (int index : TextNbTot.indices())
        b.productCosts[std::size_t(index)] = TextNbTot[index]->Text();
    for (int index : TextNbGlob.indices())
        b.globals[std::size_t(index)] = TextNbGlob[index]->Text();
    for (int index : TextCompo.indices())
        b.units[std::size_t(index)] = TextCompo[index]->Text();
    b.unitPrice = TextNbPxUnit->Text();
    b.stock = TextStock->Text();
    b.equipment = TextMatos->Text();
    b.operatorName = ComboEnr[0]->Text();
    b.prescriber = ComboEnr[1]->Text();
    b.hour = ComboHeure->Text();
    // Combos 0 and 1 are the operator and the prescriber; the conditions start at combo 2, hence
    // the shift: combo 5 goes to conditions[3]. All six must exist.
    for (int index = 2; index <= 7; ++index)
        b.conditions[std::size_t(index - 2)] = ComboEnr[index]->Text();
    b.observation = TextObs->Text();
    b.buried = CheckEnfoui->Value() == platform::CheckBox::Checked;
}

// Writes back less than readBoxes() takes: the date, names, combos, observation and "Enfoui" tick
// are left alone. Code that changes one of those has to write its control itself.
void K7_EnrEngrais::showBoxes()
{
    const InputForm &b = m_work.boxes;
    for (int index : TextNb.indices())
        parts::showText(TextNb[index], b.numbers[std::size_t(index)]);
    for (int index : TextNbEnrTps.indices())
        parts::showText(TextNbEnrTps[index], b.times[std::size_t(index)]);
    for (int index : TextNbTot.indices())
        parts::showText(TextNbTot[index], b.productCosts[std::size_t(index)]);
    for (int index : TextNbGlob.indices())
        parts::showText(TextNbGlob[index], b.globals[std::size_t(index)]);
    for (int index : TextCompo.indices())
        parts::showText(TextCompo[index], b.units[std::size_t(index)]);
    parts::showText(TextNbPxUnit, b.unitPrice);
    parts::showText(TextStock, b.stock);
    parts::showText(TextMatos, b.equipment);
}

} // namespace records
