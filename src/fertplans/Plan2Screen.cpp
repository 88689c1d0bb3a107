/*
 * Puts the parcel panel and the plan form in one window and carries data between them. The panel
 * writes its surface into a box of the form, and a change of campaign reloads both. For a save,
 * shownPlan joins the form's head and lines to the panel's parcel rows in the Plan2 that
 * planRefusal and the writing functions take.
 */
#include "fertplans/Plan2Screen.h"

#include "app/CampaignSelector.h"
#include "app/DocumentImages.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "records/FertilisationRecord.h"
#include "records/RecordScreenParts.h"

#include <QVBoxLayout>

namespace fertplans {

panel::PanelDescription plan2PanelDescription()
{
    panel::PanelDescription description;
    description.columns = panel::PanelColumns::Fertilisation;
    description.untreatedZoneTotals = false;
    return description;
}

// The description is kept by reference, so it must outlive the screen.
Plan2Screen::Plan2Screen(const Plan2Description &description, const panel::PanelDescription &panel,
                         const panel::PanelHooks &hooks)
    : m_description(description)
{
    setObjectName(description.name.toString());
    setKeyPreview(true);
    resize(1340, 740);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    // Created before the button strip, which takes its MapImages, and before the form, which is
    // given the panel itself.
    Panel = new panel::ParcelSelectionPanel(panel, hooks, content);
    QWidget *buttons = records::parts::buttonFrame(this, LabelPrecSuiv, LabelCampagne, Panel->MapImages,
                                                   description.helpDocument);
    buttons->layout()->addWidget(app::documentImage(this, buttons, app::DocumentImage::ImageImprEcran));
    layout->addWidget(buttons);
    layout->addWidget(Panel);
    Plan = new Plan2Form(description, Panel, this);
    layout->addWidget(Plan);
    Panel->setSurfaceBox(Plan->TextNb[3]);

    records::parts::frameScreen(this, content, description.helpDocument);

    // The lambda calls the virtual method, so an override in a derived screen answers the click.
    LabelPrecSuiv.connect(&platform::Label::Click, this, [this](int index) { LabelPrecSuiv_Click(index); });
    connect(Panel->GridSup[0], &platform::FlexGrid::DblClick, this, [this] { GridSup_DblClick(0); });
}

void Plan2Screen::openPlanScreen()
{
    // The shared state and the form must start on the same family; the form's copy is read back
    // from the state just set.
    app::state().CurrentFamily = records::MineralFertiliserFamily.toString();
    Plan->ChosenFamily = app::state().CurrentFamily;
    app::KeepOnTop(this);
    setCaption(app::farmCaption(m_description.caption));
    app::showCurrentCampaign(LabelCampagne);
}

void Plan2Screen::Form_Activate()
{
    Plan->LoadStages();
}

void Plan2Screen::Form_Unload(int &)
{
    Panel->closeWithHost();
}

void Plan2Screen::LabelPrecSuiv_Click(int index)
{
    // The campaign moves before anything is shown or reloaded, so the label gives the new one.
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    Panel->LoadSelection();
    Plan->LoadFertiliserList();
}

// A category's area becomes the planned surface.
void Plan2Screen::GridSup_DblClick(int index)
{
    // A negative row means there is no total to take, and the planned surface stays as it is.
    const int row = Panel->takeClickedTotalRow(index);
    if (row >= 0)
        Panel->model().takeSpreadingTotalAsSurface(row);
}

void Plan2Screen::emptyContributions()
{
    for (int k = 0; k < MainNutrients; ++k)
        Plan->TextContrib[k]->setText(QString());
}

// Rows of the panel that are not parcels are left out. The parcel list can therefore be empty, as
// can the lines; planRefusal turns both away.
Plan2 Plan2Screen::shownPlan(qint16 campaign) const
{
    Plan2 plan{campaign, Plan->head(), Plan->chosenLines(), {}};
    for (const panel::PanelRow &row : Panel->model().rows())
        if (row.isParcel())
            plan.parcels.push_back({row.slot, row.key()});
    return plan;
}

void Plan2Screen::refuse(const QString &text, QStringView title)
{
    records::parts::critical(this, text, title);
}

} // namespace fertplans
