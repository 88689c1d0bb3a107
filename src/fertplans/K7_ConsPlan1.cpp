/*
 * Reopens a recorded plan 1 in the shared plan form so that it can be changed and saved. The panel
 * lists the parcels, the first row's crop-plan record gives the balance number, and that number is
 * the slot read from the plan file. The form's signals lead back here for saving, resetting and
 * the residue choice, while a double-click in the grid loads the recorded plan again.
 */
#include "fertplans/K7_ConsPlan1.h"

#include "cropplan/CropPlanFile.h"
#include "fertplans/ForecastPlanBalanceRecord.h"
#include "fertplans/K7_EnregSolRecap.h"
#include "fertplans/Plan1Form.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace fertplans {

namespace {

panel::PanelDescription plan1ConsultationPanel()
{
    panel::PanelDescription description = plan1PanelDescription();
    description.rowSource = panel::RowSource::FirstBalancePlan;
    using panel::PanelEvent;
    description.notifies = {PanelEvent::Loaded, PanelEvent::AddedByGroup, PanelEvent::AddedByCrop,
                            PanelEvent::AvailableClosed, PanelEvent::IsletsClosed};
    return description;
}

} // namespace

K7_ConsPlan1::K7_ConsPlan1()
    : Plan1Screen({Name,
                   QStringLiteral("Verdane - Orvalandrie 3 - Dedod de Fertilisation prévisionnels - Bilan du Sol & "
                                  "Précédents"),
                   QStringLiteral("33-Cons_Dedod1.pdf"), K7_EnregSolRecap::ConsultationName},
                  plan1ConsultationPanel(), {.selectionChanged = [this](panel::PanelEvent) { showTypeParcel(); }})
{
    // residuesChosen is connected further down, so this initial choice does not reach
    // OptionPrec_Click.
    Plan->OptionPrec[1]->setValue(true);
    Plan->hidePlan2Command();
    Plan->showPercentageTips();
    Plan->writeBareEstimate();
    for (int box : Plan->TextNb.indices())
        Plan->TextNb[box]->setMaxLength(5);
    Plan->TextEnr[2]->setMaxLength(30);
    // The grassland type and ploughing show what the grassland dialog chose.
    for (int box : {0, 1})
        Plan->TextEnr[box]->setEnabled(false);
    connect(Plan, &Plan1Form::saveClicked, this, &K7_ConsPlan1::ImageSuiteOui_Click);
    connect(Plan, &Plan1Form::resetClicked, this, &K7_ConsPlan1::ImageSuiteNon_Click);
    connect(Plan, &Plan1Form::residuesChosen, this, &K7_ConsPlan1::OptionPrec_Click);
    connect(Panel->GridParcCamp, &platform::FlexGrid::DblClick, this, &K7_ConsPlan1::LoadRecordedPlan);
}

void K7_ConsPlan1::Form_Load()
{
    openPlanScreen();
    Panel->LoadSelection();
    Plan->loadPreviousCrops();
    Plan->loadManures();
    // Comes after LoadSelection because it takes its parcel from the panel's first row.
    LoadRecordedPlan();
}

void K7_ConsPlan1::LoadRecordedPlan()
{
    // Whichever row was double-clicked.
    Panel->GridParcCamp->setRow(1);
    Panel->GridParcCamp->setCol(0);
    const int cropPlanSlot = Panel->model().rows().front().slot;
    // Without a crop-plan slot there is no record to read, so the form keeps what it shows. The
    // same goes below for a parcel whose plan number is under 1.
    if (cropPlanSlot <= 0)
        return;
    const qint16 planNo = cropplan::readCropPlanRecord(cropPlanSlot).get(cropplan::CropPlanParcelRecord::BalancePlanNo);
    if (planNo < 1)
        return;
    const Plan1Entry entry = plan1EntryFromRecord(
        storage::RecordFile(storage::subpath::ForecastPlan1, ForecastPlanBalanceRecord::SlotLength).read(planNo));
    // Shows the campaign stored with the plan, which may differ from the current one.
    LabelCampagne->setCaption(QString::number(entry.campaign));
    Plan->showEntry(entry);
}

void K7_ConsPlan1::OptionPrec_Click(int)
{
    Plan->refillPreviousCrops();
}

void K7_ConsPlan1::ImageSuiteOui_Click()
{
    // A save that does not succeed leaves the screen open with its entries.
    if (savePlan())
        close();
}

void K7_ConsPlan1::ImageSuiteNon_Click()
{
    // Empties the form and reloads the parcels without calling LoadRecordedPlan, so the recorded
    // plan comes back only on a double-click in the grid.
    Plan->resetEntry();
    Plan->emptyNumberBoxes();
    Panel->LoadSelection();
}

} // namespace fertplans
