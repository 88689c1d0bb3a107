/*
 * Runs the harvest screen: it lists the equipment and complements, moves texts between the boxes
 * and m_work, and checks and saves the entry. m_work holds the entry; readBoxes() copies the boxes
 * into it and showBoxes() writes it back, so a change to m_work has to fall between the two.
 * ResetHarvestEntry() is the common starting point after loading, a change of campaign, a return
 * from the catalogue or a refusal to save. checkEntry() judges the entry, and recordEntry() saves
 * it and can close the campaign.
 */
#include "records/K7_EnrRecolte.h"

#include "app/CampaignSelector.h"
#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "catalogues/ComplementRecord.h"
#include "catalogues/EquipmentTypes.h"
#include "catalogues/PickListFile.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "platform/Palette.h"
#include "records/HarvestSave.h"
#include "records/RecordScreenParts.h"
#include "storage/CatalogueNameList.h"
#include "storage/DateText.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace records {

namespace {

// Serves as the family word in the shared state and as the key that finds the equipment type, so
// both uses change with it.
constexpr QStringView HarvestWord = u"Récolte";
constexpr QStringView ListTitle = u"Enregistrement d'une Récolte";
constexpr QStringView NoEquipmentText = u"Rien dans le fichier Matériels de Récolte";
constexpr QStringView ComplementsFullText = u"Une récolte compte au plus six compléments";

// What ImagePlus(1), (8), (9) and (10) show; (0) and (2) to (7) open the
// work entries' editors.
const parts::ListEditor OwnEditors[] = {
    {u"K7_PropRecoltes", u"", u"Récoltes"},
    {u"K7_PropRecoltesNote1", u"", u"PropRecolteNote1"},
    {u"K7_PropRecoltesNote2", u"", u"PropRecolteNote2"},
    {u"K7_ProposMatRecolte", u"", u""},
};

// ComboEnr(1), (8) and (9) and their pick lists.
struct OwnList {
    int index;
    QStringView file;
};
// The three indexes that LoadEntryLists() fills from files; 0 and 2 to 7 have other sources.
constexpr OwnList OwnLists[] = {
    {1, storage::subpath::HarvestTypeList},
    {8, storage::subpath::QualityMark1List},
    {9, storage::subpath::QualityMark2List},
};

// Headings and widths, in the order of the cells that implementRows() gives. The number's zero
// width keeps it out of sight, while it still travels with the row when the row is picked.
constexpr parts::GridColumn EquipmentColumns[] = {
    {u"N° Inter", 0}, {u"Matériel", 4000}, {u"Associé", 4000}, {u"H", 500},
    {u"mn", 500},     {u"Coût/h", 1000},   {u"Coût/Ha", 1000}, {u"Observation", 10000},
};
// Must keep the order of the cells built in complementRows(). The number has no width, but
// GridCompl_DblClick() still reads it to tell a filled row from an empty one.
constexpr parts::GridColumn CatalogueColumns[] = {
    {u"N° Compl", 0},    {u"Intitulé", 4000}, {u"Origine", 4000},
    {u"Compl unit", 1000}, {u"Compl/Ha", 1000}, {u"Observation", 10000},
};
// Must keep the order of a ComplementLine's cells, which showBoxes() copies as they stand.
constexpr parts::GridColumn ChosenColumns[] = {
    {u"N° Compl", 0},      {u"Intitulé", 4000},    {u"Origine", 4000},      {u"Compl unit", 1000},
    {u"Compl/Ha", 1000},   {u"Récolte/Ha", 1000},  {u"Récolte tot", 1000},
};
// Sets the chosen complements apart from the green headings of the lists they are picked from.
const QColor DarkRed(128, 0, 0);

// The catalogue's complements as the name list names them, by number; a
// number past the record file names nothing.
std::vector<ImplementRow> complementRows()
{
    using C = catalogues::ComplementRecord;
    const storage::RecordFile file(storage::subpath::Complements, C::SlotLength);
    const int lastSlot = file.slotCount();
    std::vector<ImplementRow> rows;
    for (const storage::NameListItem &item : storage::readNameList(storage::subpath::ComplementNames).items) {
        // With 12 slots in the file, a listed 0 or 13 is skipped, so that read() is never asked
        // for a slot that isn't there.
        if (item.number < 1 || item.number > lastSlot)
            continue;
        const storage::Record complement = file.read(item.number);
        rows.push_back({{QString::number(item.number), complement.trimmed(C::Title),
                         complement.trimmed(C::Origin), complement.trimmed(C::AmountPerUnit),
                         complement.trimmed(C::AmountPerHectare), complement.trimmed(C::Observation)},
                        false});
    }
    return rows;
}

} // namespace

// The panel's selection is loaded before the reset because the reset takes the crop from the
// panel's first row.
void K7_EnrRecolte::Form_Load()
{
    app::state().CurrentFamily = HarvestWord.toString();
    parts::openRecordScreen(this, QStringLiteral("Verdane - Orvalandrie 3 - Enregistrements - Récoltes"),
                            LabelCampagne, MaskEdBoxDate, FrameCalendrier);
    Panel->LoadSelection();
    ResetHarvestEntry();
    LoadEntryLists(); // as the first activation would
}

// Back from a list editor the lists are read again; back from a screen that
// left the catalogue tag the entry starts afresh, once.
void K7_EnrRecolte::Form_Activate()
{
    // Taking the tag also uses it up, so the next activation goes on to read the lists again. The
    // lists are not read on this path.
    if (parts::takeCatalogueTag()) {
        ResetHarvestEntry();
        return;
    }
    LoadEntryLists();
}

void K7_EnrRecolte::Form_Unload(int &)
{
    Panel->closeWithHost();
}

// Fills ComboEnr 0 to 9 from three sources: the farm's contacts for 0, the files of OwnLists for
// 1, 8 and 9, and the condition labels for 2 to 7.
void K7_EnrRecolte::LoadEntryLists()
{
    ComboEnr[0]->replaceItems(parts::farmContactNames());
    for (const OwnList &list : OwnLists)
        ComboEnr[list.index]->replaceItems(
            catalogues::readPickListLabels(list.file, catalogues::PickListRule::WholeFile));
    for (int index = 2; index <= 7; ++index)
        ComboEnr[index]->replaceItems(parts::conditionLabels(index));
}

// Row 0 of the grid holds the headings, so row 1 is the first parcel; column 4 is its crop.
QString K7_EnrRecolte::firstCrop() const
{
    return Panel->GridParcCamp->TextMatrix(1, 4);
}

// Clears the lists, the hour, the observation and the options. The date, the equipment and the
// numbers are left to the callers, and m_work is not touched.
void K7_EnrRecolte::clearTexts()
{
    for (int index : ComboEnr.indices())
        ComboEnr[index]->setText(QString());
    ComboHeure->setText(QString());
    TextObs->setText(QString());
    for (int index : OptionEnf.indices())
        OptionEnf[index]->setValue(false);
}

void K7_EnrRecolte::ResetHarvestEntry()
{
    clearTexts();
    // The boxes are read before clearEntry() so that whatever it leaves alone comes back from
    // showBoxes() as the user last saw it, not as an older copy.
    readBoxes();
    m_work.clearEntry();
    TextEnr[0]->setText(firstCrop());
    // Set again at each reset, as the word is shared with the rest of the program and another
    // screen may have changed it.
    app::state().CurrentFamily = HarvestWord.toString();
    Panel->FrameAssol->hide();
    FrameInter->setCaption(QStringLiteral("Liste des Interventions - Récoltes"));
    // The result is dereferenced at once, so HarvestWord has to remain a word that
    // equipmentTypeOf() knows.
    const auto equipment = [] { return implementRows(*catalogues::equipmentTypeOf(HarvestWord)); };
    if (m_equipment.list(*GridInter, equipment, [this](const auto &rows) { showEquipment(rows); }).empty()) {
        // The cleared boxes are shown before the message, which would otherwise stand over the
        // previous entry's values.
        showBoxes();
        parts::critical(this, NoEquipmentText, ListTitle);
        return;
    }
    m_work.clearComplements();
    showBoxes();
}

void K7_EnrRecolte::showEquipment(const std::vector<ImplementRow> &rows)
{
    parts::layOutGrid(*GridInter, EquipmentColumns, platform::palette::HeaderGreen);
    parts::showRows(*GridInter, rows);
}

// Differs from ResetHarvestEntry() in that the crop is emptied too and the equipment is not listed
// again.
void K7_EnrRecolte::emptyEntry()
{
    clearTexts();
    readBoxes();
    m_work.clearEntry();
    TextEnr[0]->setText(QString());
    showBoxes();
}

void K7_EnrRecolte::TextNb3_Change()
{
    // showBoxes() writes the boxes one by one, and a write can raise this event. Without the test,
    // the surface would be recomputed from boxes that are only half updated.
    if (m_showing)
        return;
    m_boxes.apply([&] { m_work.surfaceChanged(); });
}

void K7_EnrRecolte::TextNb_LostFocus(int index)
{
    m_boxes.numberBoxLeft(TextNb[index], [&] { m_work.numberBoxLeft(index); });
}

// Unlike the number boxes, the time rule returns a result, which is passed on to m_boxes.
void K7_EnrRecolte::TextNbEnrTps_LostFocus(int index)
{
    m_boxes.timeBoxLeft(TextNbEnrTps[index], [&] { return m_work.equipment.timeBoxLeft(index); });
}

// Drops the picked equipment; the typed key is then taken.
void K7_EnrRecolte::TextMatos_KeyPress(int &)
{
    m_boxes.apply([&] {
        InterventionBoxes &b = m_work.equipment.boxes;
        b.title.clear();
        b.times = {};
        // Both ends are included; numbers outside this range keep their values.
        for (int k = box::UnitCost; k <= box::Cost; ++k)
            b.numbers[std::size_t(k)].clear();
    });
}

void K7_EnrRecolte::GridInter_DblClick()
{
    const int row = GridInter->clickedRow();
    // Leaves out a double-click on the headings and one on a row that names no equipment.
    if (row < 1 || GridInter->TextMatrix(row, 1).isEmpty())
        return;
    TextEnr[0]->setText(firstCrop());
    clearTexts();
    // The surface can be typed when exactly one parcel is retained; with none, or with two or
    // more, the box is locked.
    TextNb[box::Surface]->setEnabled(Panel->model().rows().size() == 1);
    m_boxes.apply([&] { m_work.pickEquipment(parts::rowCells(*GridInter, row)); });
}

// The complements are read from their files at each opening, so a change made in the catalogue
// shows the next time.
void K7_EnrRecolte::CommandCompl_Click()
{
    FrameCompl->show();
    FrameCompl->raise();
    parts::layOutGrid(*GridCompl, CatalogueColumns, platform::palette::HeaderGreen);
    parts::showRows(*GridCompl, complementRows());
}

void K7_EnrRecolte::GridCompl_DblClick()
{
    const int row = GridCompl->clickedRow();
    if (row < 1 || GridCompl->TextMatrix(row, 0).isEmpty())
        return;
    // The boxes are read and shown by hand here because a refusal has to stop in between: the
    // message appears, the boxes stay as they are and the list remains open for another choice.
    readBoxes();
    if (!m_work.takeComplement(parts::rowCells(*GridCompl, row))) {
        parts::critical(this, ComplementsFullText, harvest::SaveTitle);
        return;
    }
    showBoxes();
    FrameCompl->hide();
}

void K7_EnrRecolte::GridCompl2_KeyDown(int keyCode, int)
{
    if (!app::isDeletionKey(keyCode) || GridCompl2->Row() < 1)
        return;
    // The grid's row number is passed as it is, so the first complement is 1, not 0.
    m_boxes.apply([&] { m_work.removeComplement(GridCompl2->Row()); });
}

// OwnEditors has four entries: image 1 opens entry 0, and 8, 9 and 10 open entries 1, 2 and 3. An
// image beyond 10 would need a new entry there first.
void K7_EnrRecolte::ImagePlus_Click(int index)
{
    if (index == 0 || (index >= 2 && index <= 7))
        parts::openListEditor(index);
    else
        parts::showListEditor(OwnEditors[index == 1 ? 0 : index - 7]);
}

// The campaign is changed first, since the label and the panel's selection are both renewed for
// the current one. The reset comes last because it reads the first crop from the new selection.
void K7_EnrRecolte::LabelPrecSuiv_Click(int index)
{
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    Panel->LoadSelection();
    ResetHarvestEntry();
}

void K7_EnrRecolte::ImageSuiteOui_Click()
{
    m_save.click();
}

bool K7_EnrRecolte::checkEntry()
{
    // The date is judged before the boxes are read; when it isn't accepted, m_work is left
    // untouched.
    if (!app::acceptedDate(MaskEdBoxDate, harvest::SaveTitle))
        return false;
    readBoxes();
    // The work is checked as the boxes stand now, and a refusal is reported here, so the caller
    // needs no more than the yes or no.
    const InterventionSaveOutcome outcome = checkHarvest(typedInput(), m_work, retainedParcels(Panel->model()));
    if (outcome != InterventionSaveOutcome::Saved)
        refuseSave(outcome);
    return outcome == InterventionSaveOutcome::Saved;
}

bool K7_EnrRecolte::recordEntry()
{
    const HarvestInput input = typedInput();
    const std::vector<RetainedParcel> parcels = retainedParcels(Panel->model());
    std::vector<int> cropPlanSlots;
    // Row i of the panel is taken to be parcel i, so retainedParcels() has to keep the panel's
    // order. The slots are kept for closing the campaign after the save.
    for (std::size_t i = 0; i < parcels.size(); ++i)
        cropPlanSlots.push_back(Panel->model().rows()[i].slot);
    // Asked before anything is written, but the answer is acted on only once the harvest has been
    // saved.
    const bool closing =
        platform::msgBox(this, harvest::ClosingQuestion.toString(), platform::MsgButtons::YesNo,
                         platform::MsgIcon::Question, harvest::SaveTitle.toString(), 0)
        == platform::MsgAnswer::Yes;
    const InterventionSaveOutcome outcome = saveHarvest(input, m_work, parcels);
    // Shown whatever the outcome, so that the screen agrees with m_work after the save has worked
    // on it.
    showBoxes();
    if (outcome != InterventionSaveOutcome::Saved) {
        refuseSave(outcome);
        return false;
    }
    // A failed closing is reported, yet the method still returns true: the harvest itself is
    // already recorded, and false would present it as not saved.
    if (closing && !closeCampaign(cropPlanSlots, input.date, m_work.number(harvest::MainPerHa)))
        parts::critical(this, app::failedSaveText(harvest::ClosingFailedText), harvest::SaveTitle);
    return true;
}

void K7_EnrRecolte::refuseSave(InterventionSaveOutcome outcome)
{
    parts::critical(this, harvestSaveMessage(outcome), harvest::SaveTitle);
    // A missing date is the one refusal that sends the user to a particular box.
    if (outcome == InterventionSaveOutcome::MissingDate)
        MaskEdBoxDate->setFocus();
}

// Gathers the texts that m_work doesn't hold; equipment, quantities and complements reach the save
// through m_work.
HarvestInput K7_EnrRecolte::typedInput() const
{
    HarvestInput input;
    input.campaign = app::state().CurrentCampaign;
    input.date = MaskEdBoxDate->Text();
    input.crop = TextEnr[0]->Text();
    input.harvestType = ComboEnr[1]->Text();
    input.worker = ComboEnr[0]->Text();
    input.hour = ComboHeure->Text();
    // Lists 2 to 7 become conditions 0 to 5.
    for (int index = 2; index <= 7; ++index)
        input.conditions[std::size_t(index - 2)] = ComboEnr[index]->Text();
    input.observation = TextObs->Text();
    input.qualityNotes = {ComboEnr[8]->Text(), ComboEnr[9]->Text()};
    // Options count from 0 and the stored fate from 1, so OptionEnf(0) gives 1. With no option
    // chosen, the field keeps its initial value.
    for (int index : OptionEnf.indices())
        if (OptionEnf[index]->Value())
            input.residueFate = qint16(index + 1);
    return input;
}

void K7_EnrRecolte::ImageSuiteNon_Click()
{
    ResetHarvestEntry();
}

// The chosen complements are not read back: GridCompl2 only displays them, and m_work holds the
// real list.
void K7_EnrRecolte::readBoxes()
{
    InterventionBoxes &b = m_work.equipment.boxes;
    b.title = TextMatos->Text();
    for (int index = 0; index < 4; ++index)
        b.times[std::size_t(index)] = TextNbEnrTps[index]->Text();
    for (int index : TextNb.indices())
        m_work.number(index) = TextNb[index]->Text();
    for (int index : TextNbPxUnit.indices())
        m_work.unitPrices[std::size_t(index)] = TextNbPxUnit[index]->Text();
    for (int index : TextNbTot.indices())
        m_work.values[std::size_t(index)] = TextNbTot[index]->Text();
}

void K7_EnrRecolte::showBoxes()
{
    // Stays raised for the whole rewrite so that TextNb3_Change() ignores it. It must be lowered
    // on every way out, so an early return added here would leave that handler dead.
    m_showing = true;
    const InterventionBoxes &b = m_work.equipment.boxes;
    parts::showText(TextMatos, b.title);
    for (int index = 0; index < 4; ++index)
        parts::showText(TextNbEnrTps[index], b.times[std::size_t(index)]);
    for (int index : TextNb.indices())
        parts::showText(TextNb[index], m_work.number(index));
    for (int index : TextNbPxUnit.indices())
        parts::showText(TextNbPxUnit[index], m_work.unitPrices[std::size_t(index)]);
    for (int index : TextNbTot.indices())
        parts::showText(TextNbTot[index], m_work.values[std::size_t(index)]);
    parts::layOutGrid(*GridCompl2, ChosenColumns, DarkRed);
    // Every heading of the chosen complements shows, the window laying them
    // under the values where it has no room beside.
    GridCompl2->keepColumnsInView(int(std::size(ChosenColumns)) - 1);
    // The grid is laid out and filled anew each time, so line n of the grid is complement n of
    // m_work, which is what removal by row number relies on.
    std::vector<ImplementRow> lines;
    for (const ComplementLine &line : m_work.complements)
        lines.push_back({QStringList(line.cells.begin(), line.cells.end()), false});
    parts::showRows(*GridCompl2, lines);
    m_showing = false;
}

} // namespace records
