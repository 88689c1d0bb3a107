/*
 * Shows the current campaign's parcels as a list to be trimmed, then carries what is left over to
 * the next campaign. The rows are taken once, at load, from the crop plan screen into m_list,
 * which from then on is what both the grid and the carry-over use. Each deletion changes m_list
 * first and redraws the grid from it.
 */
#include "cropplan/K7_EnrAssolReport.h"

#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "cropplan/CropPlanColumns.h"
#include "cropplan/K7_EnrAssol.h"
#include "cropplan/ScreenGrids.h"
#include "cropplan/ScreenParts.h"
#include "platform/Dialogs.h"

#include <QVBoxLayout>

namespace cropplan {

namespace {

// The list's own widths: 1000 twips unless the column is special.
CampaignWidths listWidths()
{
    CampaignWidths widths;
    widths.fill(1000);
    // Width 0 hides a column without removing its text from the rows. These loops override the
    // 1000 filled in above.
    for (int c : {0, 29, 36, 37})
        widths[c] = 0;
    for (int c : {1, 2})
        widths[c] = 500;
    for (int c : {3, 4, 27})
        widths[c] = 4000;
    for (int c : {9, 10, 11})
        widths[c] = 1100;
    widths[35] = 10000;
    for (int c = 38; c <= 45; ++c)
        widths[c] = 600;
    return widths;
}

} // namespace

K7_EnrAssolReport::K7_EnrAssolReport()
{
    setObjectName(Name.toString());
    auto *layout = new QVBoxLayout(this);
    GridParcCamp = new platform::FlexGrid(this);
    GridParcCamp->setObjectName(QStringLiteral("GridParcCamp"));
    GridParcCamp->setCols(CampaignColumnCount);
    layout->addWidget(GridParcCamp);
    CommandEnr = new platform::CommandButton(this);
    CommandEnr->setObjectName(QStringLiteral("CommandEnr"));
    CommandEnr->setCaption(QStringLiteral("Enregistrement des Parcelles dans l'Assolement"));
    layout->addWidget(CommandEnr);
    connect(GridParcCamp, &platform::FlexGrid::KeyDown, this,
            [this](int keyCode, int) { GridParcCamp_KeyDown(keyCode); });
    connect(CommandEnr, &platform::CommandButton::Click, this, &K7_EnrAssolReport::CommandEnr_Click);
}

void K7_EnrAssolReport::Form_Load()
{
    app::KeepOnTop(this);
    // Must come before the caption and showList, which both read m_list. The crop plan screen is
    // loaded hidden if needed to supply its rows.
    m_list.emplace(app::state().CurrentCampaign,
                   app::screens().loadHidden<K7_EnrAssol>()->campaignGridRows());
    setCaption(m_list->caption());
    showList();
}

void K7_EnrAssolReport::showList()
{
    resetCampaignGrid(*GridParcCamp, listWidths());
    fillGridRows(*GridParcCamp, m_list->rows());
    shadeEvenRows(*GridParcCamp, int(m_list->rows().size()));
}

void K7_EnrAssolReport::GridParcCamp_KeyDown(int keyCode)
{
    // Row 0 is the heading, so data starts at row 1.
    if (GridParcCamp->Row() < 1 || !app::isDeletionKey(keyCode))
        return;
    m_list->removeRows(GridParcCamp->Row(), GridParcCamp->RowSel());
    showList();
}

void K7_EnrAssolReport::CommandEnr_Click()
{
    app::ProcessState &process = app::state();
    // The sum is an int and is narrowed back to 16 bits: campaign 2024 gives target 2025.
    const qint16 target = qint16(process.CurrentCampaign + 1);
    platform::beep();
    if (platform::msgBox(this, carryOverQuestion(target), platform::MsgButtons::YesNo,
                         platform::MsgIcon::Question, carryOverTitle(target), 0)
        != platform::MsgAnswer::Yes)
        return;
    const CarryOverOutcome outcome = carryOver(*m_list, process.CurrentCampaign, process.WorkingDate);
    // Success closes the list; any other outcome shows its message and leaves the list open with
    // its rows.
    if (outcome == CarryOverOutcome::Done) {
        close();
        return;
    }
    const CropPlanMessage message = carryOverMessage(outcome, m_list->targetCampaign(), process.CurrentCampaign);
    platform::beep();
    platform::msgBox(this, message.text, platform::MsgButtons::Ok, platform::MsgIcon::Critical, message.title);
}

} // namespace cropplan
