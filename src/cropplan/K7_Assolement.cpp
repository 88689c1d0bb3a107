/*
 * Shows the area of each crop in the current campaign with the farm total below, and rebuilds
 * everything whenever the campaign is stepped. The campaign lives in the shared process state, so
 * a step made here changes it for the other screens that read it too. PickListName decides whether
 * the separate list of crop names stays visible.
 */
#include "cropplan/K7_Assolement.h"

#include "app/CampaignSelector.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "cropplan/CropPlanLinks.h"
#include "cropplan/CropSummary.h"
#include "cropplan/ScreenGrids.h"
#include "cropplan/ScreenParts.h"

#include <QVBoxLayout>

namespace cropplan {

K7_Assolement::K7_Assolement()
{
    setObjectName(Name.toString());
    setCaption(QStringLiteral("Assolement"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(app::campaignSelector(LabelPrecSuiv, LabelCampagne), 0, Qt::AlignRight);
    Grid1 = new platform::FlexGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setCols(2);
    Grid1->setMinimumWidth(320);
    layout->addWidget(Grid1);
    ListCult = new platform::ListBox(this);
    ListCult->setObjectName(QStringLiteral("ListCult"));
    ListCult->setMaximumHeight(60);
    layout->addWidget(ListCult);
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_Assolement::LabelPrecSuiv_Click);
}

void K7_Assolement::Form_Load()
{
    app::KeepOnTop(this);
    app::showCurrentCampaign(LabelCampagne);
    RefreshCropSummary();
}

void K7_Assolement::LabelPrecSuiv_Click(int index)
{
    // The step must come first: the label and the summary both read the campaign it changes.
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    RefreshCropSummary();
}

void K7_Assolement::RefreshCropSummary()
{
    // The list is still filled below when hidden; only its display depends on the opener.
    if (app::state().PickListName != SummaryFromCropPlanTag)
        ListCult->hide();
    const int widths[] = {3500, 800};
    resetGrid(*Grid1, {QStringLiteral("Culture"), QStringLiteral("SAU")}, widths);
    Grid1->setColAlignment(1, platform::flexAlignRightCenter);
    const CropSummary summary = cropSummary(app::state().CurrentCampaign);
    ListCult->Clear();
    std::vector<QStringList> rows;
    for (const CropSummary::Crop &crop : summary.crops) {
        ListCult->AddItem(crop.name);
        rows.push_back({crop.name, crop.area});
    }
    fillGridRows(*Grid1, rows);
    // With no crop there is no total row.
    if (rows.empty())
        return;
    shadeEvenRows(*Grid1, int(rows.size()));
    // One blank row separates the crops from the total: 3 crops fill rows 1 to 3, row 4 stays
    // blank, the total goes to row 5 and the grid has 6 rows.
    const int total = int(rows.size()) + 2;
    Grid1->setRows(total + 1);
    Grid1->setTextMatrix(total, 0, CropSummaryTotalLabel.toString());
    Grid1->setTextMatrix(total, 1, summary.total);
    shadeRow(*Grid1, total);
}

} // namespace cropplan
