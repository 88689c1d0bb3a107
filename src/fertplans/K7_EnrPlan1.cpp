/*
 * Enters a new plan 1 for the retained parcels. Each change of selection shows the type parcel,
 * reloads the previous-crop and manure lists and prefills the form from the previous campaign.
 * Saving goes through savePlan, after which the user either leaves or moves on to plan 2 with the
 * N, P and K totals handed over.
 */
#include "fertplans/K7_EnrPlan1.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "fertplans/K7_EnregSolRecap.h"
#include "fertplans/Plan1Form.h"
#include "fertplans/Plan1Refresh.h"
#include "fertplans/Plan2Handover.h"
#include "panel/ParcelSelectionPanel.h"

namespace fertplans {

namespace {

panel::PanelDescription plan1EntryPanel()
{
    panel::PanelDescription description = plan1PanelDescription();
    description.recordOrder = true;
    using panel::PanelEvent;
    // Row removal is notified too: taking out the first row makes another parcel the type parcel,
    // so the prefill must be redone.
    description.notifies = {PanelEvent::Loaded,     PanelEvent::AddedByGroup,    PanelEvent::AddedByCrop,
                            PanelEvent::RowRemoved, PanelEvent::AvailableClosed, PanelEvent::IsletsClosed};
    return description;
}

} // namespace

K7_EnrPlan1::K7_EnrPlan1()
    : Plan1Screen({Name,
                   QStringLiteral("Verdane - Orvalandrie 3 - Enregistrements - Dedod de Fertilisation prévisionnels - "
                                  "Sol & Précédents"),
                   QStringLiteral("22-Enreg_Dedod1.pdf"), K7_EnregSolRecap::EntryName},
                  plan1EntryPanel(),
                  {.selectionChanged = [this](panel::PanelEvent) { SelectionChanged(); },
                   .beforeLoad = [this] { Plan->emptyPlanBoxes(); },
                   .emptied = [this] { Plan->LabelType->setCaption(QString()); }})
{
    connect(Plan, &Plan1Form::saveClicked, this, &K7_EnrPlan1::ImageSuiteOui_Click);
    connect(Plan, &Plan1Form::resetClicked, this, &K7_EnrPlan1::ImageSuiteNon_Click);
}

void K7_EnrPlan1::Form_Load()
{
    openPlanScreen();
    // Cleared before LoadSelection, which may set it again through SelectionChanged; clearing it
    // afterwards would lose that information and refresh twice.
    m_listsRefreshed = false;
    Panel->LoadSelection();
    // A loader that ran the refresh chain has just refreshed the lists from
    // the same files: once more would read the large record files again for
    // the same result.
    if (!m_listsRefreshed)
        refreshLists();
}

void K7_EnrPlan1::SelectionChanged()
{
    showTypeParcel();
    refreshLists();
}

void K7_EnrPlan1::refreshLists()
{
    m_listsRefreshed = true;
    Plan->loadPreviousCrops();
    Plan->loadManures();
    // Comes after both lists are loaded, and depends on the current campaign and on the first
    // residue option.
    Plan->showPrefill(
        prefillFromPreviousCampaign(typeParcel(), app::state().CurrentCampaign, Plan->OptionPrec[0]->Value()));
}

void K7_EnrPlan1::LabelPrecSuiv_Click(int index)
{
    Plan1Screen::LabelPrecSuiv_Click(index);
    // The prefill depends on the campaign, so it is redone once the base handler has run.
    refreshLists();
}

void K7_EnrPlan1::ImageSuiteNon_Click()
{
    Plan->resetEntry();
    Panel->LoadSelection();
}

void K7_EnrPlan1::ImageSuiteOui_Click(int index)
{
    if (!savePlan())
        return;
    if (index == 1) {
        // The selection is saved before plan 2 is shown, because that screen loads its own panel
        // selection when it opens.
        Panel->model().SaveSelection();
        // The cast gives null if the screen does not accept totals; the handover is then skipped
        // and this screen closes all the same.
        if (auto *plan2 = dynamic_cast<ContributionTotalsTarget *>(app::screens().show(u"K7_EnrPlan2"))) {
            const PlanBoxes boxes = Plan->boxes();
            plan2->takeContributionTotals(
                {boxes.text[box::TotalN], boxes.text[box::TotalP], boxes.text[box::TotalK]});
        }
    }
    close();
}

} // namespace fertplans
