/*
 * Lays out and fills the plan view, which compares the forecast plan with the applications made.
 * The view and the parcel panel share one place in the window, and showing either means hiding the
 * other. A click on the panel's plan button copies the first parcel's texts into the boxes, then
 * ShowPlanView fetches the figures once and spreads them over the recap, plan and applications
 * grids. Closing only swaps the two back, and each opening lays the grids out again.
 */
#include "records/K7_EnrEngrais.h"

#include "app/ProcessState.h"
#include "basic/NumberText.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/Palette.h"
#include "records/FertilisationPlanView.h"
#include "records/RecordScreenParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace records {

namespace {

using parts::GridColumn;

// Indexed by the view's column numbers, so a column that is not to be seen keeps its entry with
// width 0. Removing one would shift the rows' cells under the wrong headers and upset the column
// constants below.
constexpr GridColumn PlanColumns[PlanViewColumnCount] = {
    {u"Type", 0},   {u"Nom (Plan)", 3500}, {u"Date", 1900},  {u"Qté/ha", 900},    {u"", 0},
    {u"", 0},       {u"", 0},              {u"N tot", 500},  {u"N util", 500},    {u"P2O5", 500},
    {u"K2O", 500},  {u"CaO", 500},         {u"", 0},         {u"", 0},            {u"", 0},
    {u"", 0},       {u"", 0},              {u"", 0},         {u"", 0},            {u"", 0},
    {u"", 0},       {u"Enfoui", 500},      {u"Stade", 3500}, {u"Superficie", 0}, {u"", 0}};
constexpr QStringView RecapLabels[] = {u"Besoins", u"Plan", u"Apports", u"Reste Besoins",
                                       u"Reste Plan"};
constexpr QStringView RecapHeaders[] = {u"N", u"P2O5", u"K2O", u"CaO"};
constexpr int FirstNumberColumn = 3;
// Inclusive: columns 3 to 19 are aligned right, from "Qté/ha" up to the hidden columns before
// "Enfoui".
constexpr int LastNumberColumn = 19;
constexpr int DateColumn = 2;

platform::FlexGrid *planGrid(QWidget *parent, const QString &name)
{
    auto *grid = new platform::FlexGrid(parent);
    grid->setObjectName(name);
    grid->setForeColorFixed(Qt::white);
    return grid;
}

// The plan or applications grid laid out, its name column headed `nameHeader`.
void layOutPlanGrid(platform::FlexGrid &grid, QStringView nameHeader)
{
    // The table is constant and shared by both grids, so the heading is changed in a copy.
    GridColumn columns[PlanViewColumnCount];
    std::copy(std::begin(PlanColumns), std::end(PlanColumns), columns);
    columns[1].header = nameHeader;
    parts::layOutGrid(grid, columns, platform::palette::HeaderGreen);
    for (int col = FirstNumberColumn; col <= LastNumberColumn; ++col)
        grid.setColAlignment(col, platform::flexAlignRightCenter);
}

} // namespace

// FramePlan lies where the panel stands, in its place while shown.
QWidget *K7_EnrEngrais::parcelsArea(QWidget *parent)
{
    auto *area = new QWidget(parent);
    auto *stack = new QVBoxLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(Panel);
    FramePlan = parts::frame(QStringLiteral("FramePlan"),
                             QStringLiteral("Plan prévisionnel et Apports effectués"), area);
    // Both widgets sit in the same vertical layout, so without this the plan would appear under
    // the panel when the screen opens. An explicitly hidden child stays hidden when its parent is
    // shown.
    FramePlan->hide();
    stack->addWidget(FramePlan);
    auto *layout = new QHBoxLayout(FramePlan);
    auto *grids = new QVBoxLayout;
    GridChoix1 = planGrid(FramePlan, QStringLiteral("GridChoix1"));
    GridApports = planGrid(FramePlan, QStringLiteral("GridApports"));
    grids->addWidget(GridChoix1);
    grids->addWidget(GridApports);
    layout->addLayout(grids, 1);

    auto *side = new QGridLayout;
    side->addWidget(parts::caption(QStringLiteral(" Témoin"), FramePlan), 0, 0);
    side->addWidget(parts::caption(QStringLiteral(" Culture"), FramePlan), 2, 0);
    side->addWidget(parts::caption(QStringLiteral(" Rdt/ha"), FramePlan), 3, 0);
    // Box index and grid row are the same number. Row 1 has no caption of its own: its box
    // continues the "Témoin" of row 0.
    for (int index = 0; index < 4; ++index) {
        platform::TextBox *box = TextPlan.add(index, FramePlan);
        box->setEnabled(false);
        side->addWidget(box, index, 1);
    }
    side->addWidget(parts::caption(QStringLiteral("Récapitulation"), FramePlan), 4, 0, 1, 2);
    GridRecap = planGrid(FramePlan, QStringLiteral("GridRecap"));
    side->addWidget(GridRecap, 5, 0, 1, 2);
    ImagePlanFermer = platform::imageButton(FramePlan, QStringLiteral("ImagePlanFermer"),
                                            QStringLiteral("Fermer"), platform::PictureRole::Cancel);
    side->addWidget(ImagePlanFermer, 6, 1, Qt::AlignRight);
    layout->addLayout(side);
    connect(ImagePlanFermer, &platform::ImageButton::Click, this,
            &K7_EnrEngrais::ImagePlanFermer_Click);
    return area;
}

// "Plan": the view of the first retained parcel, whatever the others.
void K7_EnrEngrais::CommandParcPlan_Click()
{
    const panel::PanelRow &first = Panel->model().rows().front();
    // This text is also an input: ShowPlanView reads it back from the box for its query, so it
    // must be set before that call.
    TextPlan[0]->setText(first.cells[1] + u'_' + first.cells[2]);
    TextPlan[1]->setText(first.cells[3]);
    ShowPlanView(qRound(basic::parseNumber(first.cells[PlanNoColumn])));
}

void K7_EnrEngrais::ShowPlanView(int planNo)
{
    Panel->hide();
    FramePlan->show();

    const FertilisationPlanView view =
        fertilisationPlanView(planNo, TextPlan[0]->Text(), app::state().CurrentCampaign);
    GridRecap->Clear();
    GridRecap->setCols(5);
    GridRecap->setRows(6);
    GridRecap->setFixedRows(1);
    GridRecap->setFixedCols(1);
    GridRecap->setBackColorFixed(platform::palette::HeaderGreen);
    GridRecap->setColWidth(0, 1100);
    for (int col = 1; col <= 4; ++col) {
        GridRecap->setColWidth(col, 500);
        GridRecap->setTextMatrix(0, col, RecapHeaders[col - 1].toString());
    }
    // Row 0 and column 0 hold the headings, so view indexes are one less than grid indexes:
    // recap[3][1] lands in row 4, column 2, under "P2O5" on the "Reste Besoins" line.
    for (int row = 1; row <= 5; ++row) {
        GridRecap->setTextMatrix(row, 0, RecapLabels[row - 1].toString());
        for (int col = 1; col <= 4; ++col)
            GridRecap->setTextMatrix(row, col, view.recap[std::size_t(row - 1)][std::size_t(col - 1)]);
    }

    layOutPlanGrid(*GridChoix1, u"Nom (Plan)");
    parts::showRows(*GridChoix1, view.planRows);
    if (!view.planRows.empty()) {
        TextPlan[2]->setText(view.crop);
        TextPlan[3]->setText(view.yield);
    }
    layOutPlanGrid(*GridApports, u"Nom (Apport)");
    // Has to follow layOutPlanGrid, which lays the whole grid out. Only the applications grid
    // centres its dates.
    GridApports->setColAlignment(DateColumn, platform::flexAlignCenterCenter);
    parts::showRows(*GridApports, view.appliedRows);
}

void K7_EnrEngrais::ImagePlanFermer_Click()
{
    FramePlan->hide();
    Panel->show();
}

} // namespace records
