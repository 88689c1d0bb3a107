/*
 * Lets a recorded plan 2 be changed under its own number, or deleted. Form_Load reads the plan
 * once and keeps it in m_recorded, which from then on is the reference for saving, deleting and
 * navigating, whatever the process state says later. Panel events refresh the plan 1 contributions
 * in the form. Both saving and deleting ask for confirmation before they write, and report a
 * failed write without closing the screen.
 */
#include "fertplans/K7_ConsPlan2.h"

#include "app/ProcessState.h"
#include "app/SaveRefusal.h"
#include "fertplans/PlanMessages.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/Dialogs.h"
#include "storage/Save.h"

namespace fertplans {

namespace {

constexpr QStringView SaveTitle = u"Enregistrement d'un Plan prévisionnel - Modification";

panel::PanelDescription plan2ConsultationPanel()
{
    panel::PanelDescription description = plan2PanelDescription();
    description.rowSource = panel::RowSource::ForecastPlan;
    description.totalsFixedCellColour = qRgb(0, 0, 128);
    description.removalKeepsEntries = true;
    description.clickedAreaToSurface = true;
    using panel::PanelEvent;
    description.notifies = {PanelEvent::Loaded,       PanelEvent::AddedByGroup,    PanelEvent::AddedByCrop,
                            PanelEvent::AddedByIslet, PanelEvent::AvailableClosed, PanelEvent::IsletsClosed};
    return description;
}

// Any answer other than Yes counts as a refusal.
bool confirmed(QWidget *screen, const QString &text, QStringView title)
{
    return platform::msgBox(screen, text, platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
                            title.toString(), 1)
           == platform::MsgAnswer::Yes;
}

} // namespace

K7_ConsPlan2::K7_ConsPlan2()
    : Plan2Screen(plan2ConsultationDescription(), plan2ConsultationPanel(),
                  {.selectionChanged = [this](panel::PanelEvent event) { SelectionChanged(event); },
                   .emptied = [this] { emptyContributions(); }})
{
    connect(Plan, &Plan2Form::saveClicked, this, &K7_ConsPlan2::ImageSuiteOui_Click);
    connect(Plan, &Plan2Form::resetClicked, this, &K7_ConsPlan2::ImageSuiteNon_Click);
}

void K7_ConsPlan2::Form_Load()
{
    openPlanScreen();
    const LoadedPlan loaded = loadPlan(app::state().SelectedPlanNo, app::state().CurrentCampaign);
    m_recorded = loaded.recorded;
    // The form gets the recorded contribution before the plan is shown and the remaining needs are
    // computed.
    Plan->RecordedShare = m_recorded.contribution;
    Plan->SetUpChoiceGrids();
    Plan->showPlan(loaded.lines, loaded.head);
    Plan->ComputeRemainingNeeds();
    Plan->LoadFertiliserList();
    Panel->LoadSelection();
    // Remembers the parcels listed at opening, whose slots saveModifiedPlan2 and deletePlan
    // receive. Parcels added or removed in the panel afterwards do not alter this list. Rows that
    // are not parcels are skipped.
    for (const panel::PanelRow &row : Panel->model().rows())
        if (row.isParcel())
            m_recorded.parcelSlots.push_back(row.slot);
    Plan->LoadVarietyList();
    // Computed a second time because loading the selection has called SelectionChanged, which
    // reloads the plan 1 contributions.
    Plan->ComputeRemainingNeeds();
}

void K7_ConsPlan2::SelectionChanged(panel::PanelEvent event)
{
    using panel::PanelEvent;
    // The plan's crop is taken from the first row, and only on a full load; parcels added later do
    // not change it. The hasParcels test comes first so that the row's cells are read only when
    // there is a parcel.
    if (event == PanelEvent::Loaded && Panel->model().hasParcels())
        Plan->PlanCrop = Panel->model().rows().front().cells[4];
    Plan->LoadPlan1Contributions();
    if (event == PanelEvent::AvailableClosed)
        Plan->LoadFertiliserList();
}

// The panel lists the parcels of SelectedPlanNo, which other screens change
// while this one stays on its plan.
void K7_ConsPlan2::LabelPrecSuiv_Click(int index)
{
    // Must be set before the base handler runs, as the panel may be loaded again from it.
    app::state().SelectedPlanNo = qint16(m_recorded.planNo);
    Plan2Screen::LabelPrecSuiv_Click(index);
}

// The plan shown replaces the recorded one, under its number and campaign.
void K7_ConsPlan2::ImageSuiteOui_Click()
{
    const Plan2 plan = shownPlan(m_recorded.campaign);
    // The recorded number goes along with the check, which the entry screen calls without one. A
    // refused plan is reported before any confirmation is asked.
    if (const std::optional<QString> refusal = planRefusal(plan, m_recorded.planNo)) {
        refuse(*refusal);
        return;
    }
    platform::beep();
    if (!confirmed(this, QStringLiteral("Confirmation des Modifications"), SaveTitle))
        return;
    if (!saveModifiedPlan2(plan, m_recorded, app::state().WorkingDate)) {
        refuse(app::failedSaveText(PlanWriteFailedText), SaveTitle);
        return;
    }
    close();
}

// The screen stays on the deleted plan; a save brings it back.
void K7_ConsPlan2::ImageSuiteNon_Click()
{
    if (!confirmed(this,
                   QStringLiteral("Confirmation de la Suppression du Plan\rATTENTION, Le plan va être effacé de "
                                  "toutes les Parcelles concernées"),
                   u"Suppression d'un Plan prévisionnel"))
        return;
    // The deletion works on a copy. If the save fails, m_recorded still describes the plan as
    // recorded, and a new attempt starts from the same state.
    RecordedPlan deleted = m_recorded;
    if (!storage::save([&deleted] { return deletePlan(deleted); })) {
        refuse(app::failedSaveText(u"Le plan n'a pas pu être supprimé."), u"Suppression d'un Plan prévisionnel");
        return;
    }
    m_recorded = deleted;
    // The form's share must follow the updated record, or it would still hold the contribution
    // from before the deletion.
    Plan->RecordedShare = m_recorded.contribution;
}

} // namespace fertplans
