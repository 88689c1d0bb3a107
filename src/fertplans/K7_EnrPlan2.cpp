/*
 * Enters a new plan 2 for the retained parcels. Panel events decide which parts of the form are
 * refreshed, and plan 1 can hand over its totals through takeContributionTotals. Saving checks the
 * plan first, then writes it, and closes only on success; resetting replaces the whole screen with
 * a fresh one.
 */
#include "fertplans/K7_EnrPlan2.h"

#include "app/ProcessState.h"
#include "app/SaveRefusal.h"
#include "app/ScreenRegistry.h"
#include "fertplans/PlanMessages.h"
#include "panel/ParcelSelectionPanel.h"

#include <QCoreApplication>
#include <QTimer>

namespace fertplans {

namespace {

panel::PanelDescription plan2EntryPanel()
{
    panel::PanelDescription description = plan2PanelDescription();
    using panel::PanelEvent;
    description.notifies = {PanelEvent::Loaded,       PanelEvent::AddedByGroup,    PanelEvent::AddedByCrop,
                            PanelEvent::AddedByIslet, PanelEvent::AvailableClosed, PanelEvent::IsletsClosed};
    return description;
}

} // namespace

K7_EnrPlan2::K7_EnrPlan2()
    : Plan2Screen(plan2EntryDescription(), plan2EntryPanel(),
                  {.selectionChanged = [this](panel::PanelEvent event) { SelectionChanged(event); },
                   .emptied = [this] { emptyContributions(); }})
{
    connect(Plan, &Plan2Form::saveClicked, this, &K7_EnrPlan2::ImageSuiteOui_Click);
    connect(Plan, &Plan2Form::resetClicked, this, &K7_EnrPlan2::ImageSuiteNon_Click);
}

void K7_EnrPlan2::Form_Load()
{
    openPlanScreen();
    Panel->LoadSelection();
    Plan->LoadFertiliserList();
    Plan->SetUpChoiceGrids();
    Plan->LoadVarietyList();
}

// A full load is left entirely to the form, and closing the islets only reloads the contributions.
// The other events go on to the same-crop check; closing the available parcels refreshes the
// fertiliser list before it.
void K7_EnrPlan2::SelectionChanged(panel::PanelEvent event)
{
    using panel::PanelEvent;
    switch (event) {
    case PanelEvent::Loaded:
        Plan->loadedSelection();
        return;
    case PanelEvent::AvailableClosed:
        Plan->LoadFertiliserList();
        break;
    case PanelEvent::IsletsClosed:
        Plan->LoadPlan1Contributions();
        return;
    default:
        break;
    }
    Plan->CheckSameCrop();
    Plan->LoadPlan1Contributions();
}

// The totals arrive in the order N, P, K.
void K7_EnrPlan2::takeContributionTotals(const std::array<QString, 3> &totals)
{
    Plan->takeContributions(totals);
}

void K7_EnrPlan2::ImageSuiteOui_Click()
{
    const Plan2 plan = shownPlan(app::state().CurrentCampaign);
    // Checked before anything is written; a refusal leaves the screen open with its entries for
    // correction.
    if (const std::optional<QString> refusal = planRefusal(plan)) {
        refuse(*refusal);
        return;
    }
    // Without a successful write the screen stays open, so the plan can be saved again.
    if (!saveNewPlan2(plan, app::state().WorkingDate)) {
        refuse(app::failedSaveText(PlanWriteFailedText));
        return;
    }
    close();
}

// The whole plan is dropped: the screen opens afresh, once the click that
// asked for it has returned from the screen it deletes.
void K7_EnrPlan2::ImageSuiteNon_Click()
{
    // The application is the timer's context and the lambda captures nothing, so the call does not
    // depend on this screen, which is gone by the time the new one is shown. With the screen as
    // context, its deletion would cancel a pending call.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { app::screens().showAfresh(Name); });
}

} // namespace fertplans
