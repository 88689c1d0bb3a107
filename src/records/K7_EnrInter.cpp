/*
 * Runs the entry of an intervention from choosing an equipment family to saving. A family click
 * lists its implements, a double-click on one fills the boxes, leaving a box starts a
 * recalculation, and a successful save empties the entry for the next one. Texts go round in a
 * circle: readBoxes copies them into m_work, m_work computes, and showBoxes writes them back, so
 * handlers read before they compute. The chosen family is kept as an index, as a word and in the
 * application state, and the three must change together.
 */
#include "records/K7_EnrInter.h"

#include "app/CampaignSelector.h"
#include "app/DateBox.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "catalogues/AddressBook.h"
#include "catalogues/EquipmentTypes.h"
#include "catalogues/PickListFile.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "platform/Palette.h"
#include "records/ImplementList.h"
#include "records/InterventionRecord.h"
#include "records/InterventionSave.h"
#include "records/RecordScreenParts.h"
#include "storage/DateText.h"
#include "storage/SubPaths.h"


namespace records {

namespace {

constexpr QStringView ImplementListTitle = u"Liste des Interventions";
constexpr QStringView NoFamilyText = u"Vous devez choisir un type d'Intervention";
// ImagePlus(8) opens the chosen family's equipment catalogue; the others
// the lists' editors.
constexpr int CatalogueOpener = 8;

constexpr parts::GridColumn ImplementColumns[ImplementColumnCount] = {
    {u"N° Inter", 0},   {u"Intitulé", 4000},  {u"Matériel associé", 4000}, {u"H", 500},
    {u"mn", 500},       {u"Coût/Unit", 1000}, {u"Coût/Ha", 1000},          {u"Observation", 10000},
};

} // namespace

void K7_EnrInter::Form_Load()
{
    app::state().CurrentFamily.clear();
    m_familyWord.clear();
    // With -1 the catalogue button refuses to open until a family has been clicked.
    m_chosenFamily = -1;
    parts::openRecordScreen(this, QStringLiteral("Verdane - Orvalandrie 3 - Enregistrements - Interventions"),
                            LabelCampagne, MaskEdBoxDate, FrameCalendrier);
    showWorkUnit(false);
    ResetEntry();
    Panel->LoadSelection();
}

// Back from a list editor the lists are read again; back from an equipment
// catalogue the entry starts afresh, once.
void K7_EnrInter::Form_Activate()
{
    if (parts::takeCatalogueTag()) {
        // The early return skips no list: ResetEntry ends by loading them itself.
        ResetEntry();
        return;
    }
    LoadEntryLists();
}

void K7_EnrInter::Form_Unload(int &)
{
    Panel->closeWithHost();
}

void K7_EnrInter::LoadEntryLists()
{
    parts::loadEntryLists(ComboEnr);
}

void K7_EnrInter::ResetEntry()
{
    for (int index = 0; index <= 7; ++index)
        ComboEnr[index]->setText(QString());
    ComboHeure->setText(QString());
    TextObs->setText(QString());
    // Must come before clearEntry and showBoxes. The panel writes straight to the screen, so
    // m_work may hold an older surface, which showBoxes would otherwise put back.
    readBoxes(); // the surface box, which the panel writes, stays
    m_work.clearEntry();
    showBoxes();
    LoadEntryLists();
}

void K7_EnrInter::showWorkUnit(bool irrigation)
{
    // Both lists are filled by equipmentFrame and include the captions. The cost boxes are in
    // neither, so they stay visible for every family.
    for (QWidget *control : m_timeControls)
        control->setVisible(!irrigation);
    for (QWidget *control : m_quantityControls)
        control->setVisible(irrigation);
}

void K7_EnrInter::OptionMatos_Click(int index)
{
    const catalogues::EquipmentType &family = catalogues::equipmentType(index);
    const bool irrigation = family.word == IrrigationFamily;
    showWorkUnit(irrigation);

    m_familyWord = family.word.toString();
    m_chosenFamily = index;
    // Set before the list is shown, because showImplements reads it to choose the column layout.
    m_work.irrigation = irrigation;
    app::state().CurrentFamily = m_familyWord;
    ResetEntry();
    Panel->FrameAssol->hide();
    FrameInter->setCaption(ImplementListTitle.toString() + QStringLiteral(" - ") + m_familyWord);
    // Looks the family up through m_chosenFamily when it runs and captures nothing but this, so it
    // does not depend on the local reference above.
    const auto implements = [this] { return implementRows(catalogues::equipmentType(m_chosenFamily)); };
    if (m_implements.list(*GridInter, implements, [this](const auto &rows) { showImplements(rows); }).empty())
        critical(QStringLiteral("Rien dans le fichier ") + m_familyWord, inter::SaveTitle);
}

void K7_EnrInter::showImplements(const std::vector<ImplementRow> &rows)
{
    platform::FlexGrid &grid = *GridInter;
    parts::layOutGrid(grid, ImplementColumns, platform::palette::HeaderGreen);
    // Irrigation has one quantity in place of hours and minutes: column 3 is closed and column 4
    // is widened and renamed. This must follow layOutGrid, which sets the ordinary widths and
    // headings.
    if (m_work.irrigation) {
        grid.setColWidth(3, 0);
        grid.setColWidth(4, 1000);
        grid.setTextMatrix(0, 4, QStringLiteral("Qté/Ha"));
    }
    if (rows.empty())
        return;
    FrameInter->setEnabled(true);
    parts::showRows(grid, rows);
    // Row 0 is the heading, so the number of implements is also the last one's row: with three
    // implements, row 3 becomes current.
    grid.setRow(int(rows.size()));
}

void K7_EnrInter::GridInter_DblClick()
{
    // Brings m_work up to date first, since the surface test below is made on its copy and not on
    // the box.
    readBoxes();
    if (m_work.surface() == 0) {
        critical(inter::NoParcelText, ImplementListTitle);
        return;
    }
    // The surface can be typed only when a single parcel is retained. This is set before the row
    // is checked, so even a double-click on the heading updates it.
    TextNb[box::Surface]->setEnabled(Panel->model().rows().size() == 1);
    const int row = GridInter->clickedRow();
    if (row < 1 || GridInter->TextMatrix(row, 1).isEmpty())
        return;
    m_work.pickImplement(parts::rowCells(*GridInter, row));
    showBoxes();
}

void K7_EnrInter::TextNb_LostFocus(int index)
{
    // m_boxes was built with readBoxes and showBoxes, so the lambda needs to supply only the
    // calculation and touches no box itself.
    m_boxes.numberBoxLeft(TextNb[index], [&] {
        m_work.numberBoxLeft(index, Panel->model().totals()[0]);
    });
}

void K7_EnrInter::TextNbEnrTps_LostFocus(int index)
{
    m_boxes.timeBoxLeft(TextNbEnrTps[index], [&] { return m_work.timeBoxLeft(index); });
}

void K7_EnrInter::ImagePlus_Click(int index)
{
    app::ProcessState &state = app::state();
    if (index == CatalogueOpener) {
        if (m_chosenFamily < 0) {
            critical(NoFamilyText, ImplementListTitle);
            return;
        }
        // Left before the catalogue opens, so that Form_Activate can find the tag when this screen
        // becomes active again.
        state.PickListName = parts::CatalogueTag.toString();
        app::screens().show(catalogues::equipmentType(m_chosenFamily).screen);
        ResetEntry();
        return;
    }
    parts::openListEditor(index);
}

void K7_EnrInter::LabelPrecSuiv_Click(int index)
{
    // The step comes first because the label shows the current campaign. The chosen family's index
    // and word are kept, as ResetEntry does not touch them.
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    ResetEntry();
    Panel->LoadSelection();
}

void K7_EnrInter::ImageSuiteOui_Click()
{
    if (!app::acceptedDate(MaskEdBoxDate, inter::SaveTitle))
        return;
    readBoxes();
    InterventionInput input;
    input.campaign = app::state().CurrentCampaign;
    input.date = MaskEdBoxDate->Text();
    input.family = m_familyWord;
    input.operatorName = ComboEnr[0]->Text();
    input.prescriber = ComboEnr[1]->Text();
    input.hour = ComboHeure->Text();
    // ComboEnr 0 and 1 are the operator and the prescriber, so the conditions start at 2:
    // ComboEnr[5] goes to conditions[3].
    for (int index = 2; index <= 7; ++index)
        input.conditions[std::size_t(index - 2)] = ComboEnr[index]->Text();
    input.observation = TextObs->Text();

    const InterventionSaveOutcome outcome =
        saveIntervention(input, m_work, retainedParcels(Panel->model()));
    if (outcome == InterventionSaveOutcome::Saved) {
        ResetEntry();
        return;
    }
    // Reached only when nothing was reported as saved: the boxes keep their texts, so the user can
    // correct the entry and try again.
    critical(saveMessage(outcome), inter::SaveTitle);
    if (outcome == InterventionSaveOutcome::MissingDate)
        MaskEdBoxDate->setFocus();
}

void K7_EnrInter::ImageSuiteNon_Click()
{
    ResetEntry();
}

void K7_EnrInter::readBoxes()
{
    InterventionBoxes &b = m_work.boxes;
    b.title = TextEnr[0]->Text();
    b.equipment = TextEnr[1]->Text();
    for (int index = 0; index < 4; ++index)
        b.times[std::size_t(index)] = TextNbEnrTps[index]->Text();
    for (int index = 0; index < 6; ++index)
        b.numbers[std::size_t(index)] = TextNb[index]->Text();
}

void K7_EnrInter::showBoxes()
{
    const InterventionBoxes &b = m_work.boxes;
    TextEnr[0]->setText(b.title);
    TextEnr[1]->setText(b.equipment);
    for (int index = 0; index < 4; ++index)
        TextNbEnrTps[index]->setText(b.times[std::size_t(index)]);
    for (int index = 0; index < 6; ++index)
        TextNb[index]->setText(b.numbers[std::size_t(index)]);
}

void K7_EnrInter::critical(QStringView text, QStringView title)
{
    parts::critical(this, text, title);
}

} // namespace records
