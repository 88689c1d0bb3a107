/*
 * Runs the sowing screen: it lists the seeds for the parcels retained in the panel, lets one be
 * picked, recomputes the entry as boxes are left, and saves it. The widgets hold only texts;
 * handlers copy them into m_work with readBoxes(), let m_work apply its rule, then copy the
 * results back with showBoxes(). LoadSeedList() is the common way back to a fresh state after
 * loading, a change of campaign, a save or a cancel. The catch-crop mode changes what it does: the
 * entry is then kept and only the list is filled again.
 */
#include "records/K7_EnrSemis.h"

#include "app/CampaignSelector.h"
#include "app/DateBox.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/EquipmentTypes.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "platform/Palette.h"
#include "records/RecordScreenParts.h"
#include "records/SowingSave.h"
#include "records/SowingSeeds.h"
#include "storage/DateText.h"

namespace records {

namespace {

using parts::EquipmentCatalogueOpener;
using parts::SeedCatalogueOpener;

constexpr int SowingEquipmentType = 2; // "Semis" among the equipment types

// The order must match the Seed...Column constants used to read the grid. The seed number has
// width 0: it takes no room on screen, but GridInter_DblClick() still reads it to find the record.
constexpr parts::GridColumn SeedColumns[SeedColumnCount] = {
    {u"N° Semence", 0},  {u"Famille", 4000},      {u"Culture", 4000},
    {u"Variété", 4000},  {u"GNIS", 1000},         {u"Px unit", 1000},
    {u"Stock", 1000},    {u"Qté/ha", 1000},       {u"Prescripteur", 4000},
    {u"Matériel associé", 4000}, {u"Observation", 10000},
};

} // namespace

void K7_EnrSemis::Form_Load()
{
    app::state().CurrentFamily = SowingFamily.toString();
    app::KeepOnTop(this);
    setCaption(app::farmCaption(
        QStringLiteral("Verdane - Orvalandrie 3 - Enregistrements - Semis & Plantations")));
    app::showCurrentCampaign(LabelCampagne);
    MaskEdBoxDate->setText(app::state().WorkingDate);
    FrameCalendrier->MonthView->setValue(storage::dateFromText(app::state().WorkingDate));
    FrameCalendrier->hide();
    // The panel loads first, because the seed list is chosen by the crop of its first row.
    Panel->LoadSelection();
    LoadSeedList();
    parts::loadEntryLists(ComboEnr);
}

// Back from the seed or an equipment catalogue the seed list is read again,
// once; back from anywhere else the eight lists.
void K7_EnrSemis::Form_Activate()
{
    // The second test runs only when the first fails, so a return from the seed catalogue leaves
    // the other tag untaken.
    if (parts::takeTag(parts::SeedCatalogueTag) || parts::takeCatalogueTag()) {
        LoadSeedList();
        return;
    }
    parts::loadEntryLists(ComboEnr);
}

// The cancel argument is not used, so this handler never holds back the closing.
void K7_EnrSemis::Form_Unload(int &)
{
    Panel->closeWithHost();
}

// In the catch-crop mode the entry stays, and with it the seed picked and
// its stock, from which the stock box goes on showing what the save stores.
void K7_EnrSemis::LoadSeedList()
{
    if (!m_cipanMode) {
        readBoxes(); // the surface box, which the panel writes, stays
        m_work.clearEntry();
        showBoxes();
        // showBoxes() writes no combo but ComboEnr[1], and neither the hour nor the check boxes,
        // so these are emptied by hand.
        ComboHeure->setText(QString());
        for (int index = 0; index <= 7; ++index)
            ComboEnr[index]->setText(QString());
        CheckCipan->setValue(platform::CheckBox::Unchecked);
        CheckIrrig->setValue(platform::CheckBox::Unchecked);
    }
    fillSeedGrid();
}

void K7_EnrSemis::fillSeedGrid()
{
    // Passed as a function, so the crop and the mode are those in force when the grid runs the
    // query.
    const auto seeds = [this] {
        return seedRows(basic::trimSpaces(Panel->model().rows().front().cells[4]), m_cipanMode);
    };
    m_seeds.list(*GridInter, seeds, [this](const auto &rows) { showSeeds(rows); });
}

void K7_EnrSemis::showSeeds(const std::vector<ImplementRow> &rows)
{
    parts::layOutGrid(*GridInter, SeedColumns, platform::palette::HeaderGreen);
    parts::showRows(*GridInter, rows);
    // A seed's stock shows with its name, without a scroll.
    GridInter->keepColumnsInView(SeedStockColumn);
}

void K7_EnrSemis::CheckCipan_Click()
{
    // Set before the reload, which branches on it: switching the mode on keeps the entry,
    // switching it off empties it.
    m_cipanMode = CheckCipan->Value() != platform::CheckBox::Unchecked;
    LoadSeedList();
}

void K7_EnrSemis::GridInter_DblClick()
{
    // The surface can be typed only when exactly one parcel is retained. This is done before the
    // row is tested, so a double click on the heading updates it too.
    TextNb[box::Surface]->setEnabled(Panel->model().rows().size() == 1);
    const int row = GridInter->clickedRow();
    // Row 0 is the heading.
    if (row < 1)
        return;
    const QString number = GridInter->TextMatrix(row, SeedNoColumn);
    const int seedNo = int(basic::parseNumber(number));
    // The record is read again by its number, as the grid holds only texts. Without a number or a
    // record, the entry stays as it was.
    const std::optional<storage::Record> seed = liveSeed(seedNo);
    if (number.isEmpty() || !seed)
        return;
    // Reading first keeps what the user has already typed; otherwise showBoxes() would overwrite
    // it with older texts.
    readBoxes();
    const QString equipment = GridInter->TextMatrix(row, SeedEquipmentColumn);
    m_work.pickSeed(seedNo, *seed, equipment, sowingPairing(equipment));
    showBoxes();
}

void K7_EnrSemis::TextNb_LostFocus(int index)
{
    // The rule passed here works on m_work.boxes, never on the widgets: m_boxes was given
    // readBoxes() and showBoxes() to carry the texts in and out around it.
    m_boxes.numberBoxLeft(TextNb[index], [&] { m_work.numberBoxLeft(index); });
}

void K7_EnrSemis::TextNbEnrTps_LostFocus(int index)
{
    m_boxes.timeBoxLeft(TextNbEnrTps[index], [&] { return m_work.timeBoxLeft(index); });
}

// The key then goes into the emptied box.
void K7_EnrSemis::TextMatos_KeyPress(int &)
{
    m_boxes.apply([&] { m_work.dropEquipment(); });
}

void K7_EnrSemis::ImagePlus_Click(int index)
{
    app::ProcessState &state = app::state();
    if (index == EquipmentCatalogueOpener) {
        state.PickListName = parts::CatalogueTag.toString();
        app::screens().show(catalogues::equipmentType(SowingEquipmentType).screen);
        LoadSeedList();
    } else if (index == SeedCatalogueOpener) {
        app::screens().show(u"K7_ProposSem");
        state.PickListName = parts::SeedCatalogueTag.toString();
    } else {
        parts::openListEditor(index);
    }
}

void K7_EnrSemis::LabelPrecSuiv_Click(int index)
{
    // The order counts: the label, the panel's selection and then the seed list each depend on the
    // step before.
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    Panel->LoadSelection();
    LoadSeedList();
}

// Outside the catch-crop mode the save empties the entry, so that a further
// click is refused; in it, the entry stays for the same sowing elsewhere.
void K7_EnrSemis::ImageSuiteOui_Click()
{
    m_save.click();
}

bool K7_EnrSemis::checkEntry()
{
    // The date is tested before anything is read, so a refused date leaves m_work untouched.
    if (!app::acceptedDate(MaskEdBoxDate, sowing::SaveTitle))
        return false;
    readBoxes();
    // Saved means here that nothing stands in the way; no record has been written yet.
    const InterventionSaveOutcome outcome = checkSowing(m_work, retainedParcels(Panel->model()));
    if (outcome != InterventionSaveOutcome::Saved)
        refuseSave(outcome);
    return outcome == InterventionSaveOutcome::Saved;
}

bool K7_EnrSemis::recordEntry()
{
    // Uses m_work as checkEntry() filled it, without reading the boxes again.
    const InterventionSaveOutcome outcome =
        saveSowing(app::state().CurrentCampaign, m_work, retainedParcels(Panel->model()));
    if (outcome != InterventionSaveOutcome::Saved) {
        refuseSave(outcome);
        return false;
    }
    // Must come before LoadSeedList(): that call reads the boxes back first, or in catch-crop mode
    // does not show them at all, and the stock box would keep its old text.
    showBoxes();
    LoadSeedList();
    return true;
}

void K7_EnrSemis::refuseSave(InterventionSaveOutcome outcome)
{
    parts::critical(this, sowingSaveMessage(outcome), sowing::SaveTitle);
    if (outcome == InterventionSaveOutcome::MissingDate)
        MaskEdBoxDate->setFocus();
}

void K7_EnrSemis::ImageSuiteNon_Click()
{
    // In catch-crop mode this refills the list but does not empty the entry.
    LoadSeedList();
}

// Every box the form holds; the work's own are shown back.
void K7_EnrSemis::readBoxes()
{
    // Taken from the panel at each reading, so the computations follow the parcels retained now.
    m_work.parcelSurfaces = sowingSurfaces(retainedParcels(Panel->model()));
    InputForm &b = m_work.boxes;
    b.date = MaskEdBoxDate->Text();
    for (int index = 0; index < 3; ++index)
        b.names[std::size_t(index)] = TextEnr[index]->Text();
    for (int index = 0; index < 9; ++index)
        b.numbers[std::size_t(index)] = TextNb[index]->Text();
    for (int index = 0; index < 4; ++index)
        b.times[std::size_t(index)] = TextNbEnrTps[index]->Text();
    for (int index = 0; index < 2; ++index) {
        b.productCosts[std::size_t(index)] = TextNbTot[index]->Text();
        b.globals[std::size_t(index)] = TextNbGlob[index]->Text();
    }
    b.unitPrice = TextNbPxUnit->Text();
    b.stock = TextStock->Text();
    b.gnis = TextGnis->Text();
    b.equipment = TextMatos->Text();
    b.observation = TextObs->Text();
    b.operatorName = ComboEnr[0]->Text();
    b.prescriber = ComboEnr[1]->Text();
    b.hour = ComboHeure->Text();
    // The conditions start at combo 2: ComboEnr[2] goes to conditions[0] and ComboEnr[7] to
    // conditions[5].
    for (int index = 2; index <= 7; ++index)
        b.conditions[std::size_t(index - 2)] = ComboEnr[index]->Text();
    b.catchCrop = CheckCipan->Value() == platform::CheckBox::Checked;
    b.irrigation = CheckIrrig->Value() == platform::CheckBox::Checked;
}

void K7_EnrSemis::showBoxes()
{
    // The date, operator, hour, conditions and check boxes are read but not written back, so a
    // rule that changes them in m_work.boxes would not show on screen.
    const InputForm &b = m_work.boxes;
    for (int index = 0; index < 3; ++index)
        TextEnr[index]->setText(b.names[std::size_t(index)]);
    for (int index = 0; index < 9; ++index)
        TextNb[index]->setText(b.numbers[std::size_t(index)]);
    for (int index = 0; index < 4; ++index)
        TextNbEnrTps[index]->setText(b.times[std::size_t(index)]);
    for (int index = 0; index < 2; ++index) {
        TextNbTot[index]->setText(b.productCosts[std::size_t(index)]);
        TextNbGlob[index]->setText(b.globals[std::size_t(index)]);
    }
    TextNbPxUnit->setText(b.unitPrice);
    TextStock->setText(b.stock);
    TextGnis->setText(b.gnis);
    TextMatos->setText(b.equipment);
    TextObs->setText(b.observation);
    ComboEnr[1]->setText(b.prescriber);
}

} // namespace records
