/*
 * Shows the forecast fertilisation plans of the current campaign, the parcels that carry them and
 * the planned products with their totals. Form_Load and each campaign step fill the grids again
 * through LoadPlannedParcels and BuildForecastDedodReport, which both read CurrentCampaign from
 * the process state. That state also carries the column choice and the number of the plan to open.
 * Printing takes the grids and the texts now on screen instead of computing the report again.
 */
#include "reports/K7_ConsAmendPrev.h"

#include "app/CampaignSelector.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "cropplan/CropPlanColumns.h"
#include "panel/PanelRows.h"
#include "platform/ImageButton.h"
#include "platform/Palette.h"
#include "platform/SideBySide.h"
#include "reports/ForecastDedodReport.h"
#include "reports/JournalScreenParts.h"
#include "reports/ReportGrids.h"
#include "reports/SpreadingPrints.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace reports {

namespace {

// The two colours are more than decoration: LabelGridParcCamp_Click compares the label's
// background with them to know which column mode is on.
const QColor AllColumnsGreen(0, 255, 0);
const QColor ChosenColumnsRed(255, 0, 0);
// LoadPlannedParcels titles this column "No Plan" and GridParcCamp_Click reads the plan number
// from it, so it must match the position plannedParcelRows uses.
constexpr int PlanNoColumn = 32;
// In pixels: the product grids' 7600 twips with their frame, the strips'
// four cells of 600 twips, which begin 4900 twips from the grids' left.
constexpr int ProductGridWidth = 530;
constexpr int StripLeft = 328;

platform::Label *caption(const QString &text, QWidget *parent)
{
    auto *label = new platform::Label(parent);
    label->setCaption(text);
    return label;
}

// A grid of the screen with its header and widths, its rows (one empty row
// when none) and every second row tinted.
void showRows(platform::GridModel &grid, const QStringList &headers, const std::vector<int> &widths,
              const std::vector<QStringList> &rows)
{
    // Row 0 is the header, so three rows need four grid rows; the minimum of 2 leaves one blank
    // row under the header when there is no data.
    setUpReportGrid(grid, std::max<int>(2, int(rows.size()) + 1), int(headers.size()), 0);
    for (int col = 0; col < headers.size(); ++col) {
        grid.setTextMatrix(0, col, headers[col]);
        // widths is indexed by header without a check, so it must hold at least as many entries as
        // headers.
        grid.setColWidth(col, widths[col]);
    }
    for (int r = 0; r < int(rows.size()); ++r) {
        for (int col = 0; col < rows[r].size(); ++col)
            grid.setTextMatrix(r + 1, col, rows[r][col]);
        // Tints grid rows 2, 4, 6 and so on, counted with the header as row 0; the first data row
        // stays plain.
        if ((r + 1) % 2 == 0)
            colourRow(grid, r + 1, platform::palette::RowTint);
    }
}

void showStrip(platform::GridModel &strip, const Strip &values)
{
    // A strip is a single row of values without a header, hence no fixed row or column: cell 0 is
    // already a figure.
    strip.Clear();
    strip.setRows(1);
    strip.setCols(StripCells);
    strip.setFixedRows(0);
    strip.setFixedCols(0);
    for (int k = 0; k < StripCells; ++k) {
        strip.setColWidth(k, 600);
        strip.setColAlignment(k, platform::flexAlignRightCenter);
        strip.setTextMatrix(0, k, values[k]);
    }
}

// The inverse of showStrip: the figures are read back from the cells, so the print receives
// exactly the texts on display.
Strip stripTexts(const platform::GridModel &strip)
{
    Strip values;
    for (int k = 0; k < StripCells; ++k)
        values[k] = strip.TextMatrix(0, k);
    return values;
}

void setPanelWidths(platform::GridModel &grid, const panel::PanelWidths &widths)
{
    for (int col = 0; col < panel::PanelColumnCount; ++col)
        grid.setColWidth(col, widths[col]);
}

panel::PanelWidths shownWidths(const platform::GridModel &grid)
{
    panel::PanelWidths widths{};
    // Columns hidden earlier come back with width 0, so a hidden column stays hidden when these
    // widths are applied again.
    for (int col = 0; col < panel::PanelColumnCount; ++col)
        widths[col] = grid.ColWidth(col);
    return widths;
}

} // namespace

K7_ConsAmendPrev::K7_ConsAmendPrev()
{
    QVBoxLayout *layout = journalScreenBody(this, Name.toString(), QString());
    // The layout belongs to the scrolled content widget; controls are parented to that widget so
    // that they scroll with the rest.
    QWidget *content = layout->parentWidget();

    auto *top = new QHBoxLayout;
    top->addWidget(caption(QStringLiteral("Dedod de fertilisation prévisionnels en cours"), content));
    top->addStretch();
    top->addWidget(app::campaignSelector(LabelPrecSuiv, LabelCampagne));
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_ConsAmendPrev::LabelPrecSuiv_Click);
    ImageImpr = platform::imageButton(content, QStringLiteral("ImageImpr"), QStringLiteral("Imprimer"),
                                      platform::PictureRole::Print);
    connect(ImageImpr, &platform::ImageButton::Click, this, &K7_ConsAmendPrev::ImageImpr_Click);
    top->addWidget(ImageImpr);
    layout->addLayout(top);

    GridPlan = namedGrid(QStringLiteral("GridPlan"), content);
    GridPlan->setMinimumHeight(150);
    connect(GridPlan, &platform::FlexGrid::DblClick, this, &K7_ConsAmendPrev::GridPlan_DblClick);
    layout->addWidget(GridPlan, 1);

    auto *parcelsTitle = new QHBoxLayout;
    parcelsTitle->addWidget(caption(QStringLiteral("Parcelles concernées"), content));
    parcelsTitle->addStretch();
    LabelGridParcCamp = new platform::Label(content);
    LabelGridParcCamp->setObjectName(QStringLiteral("LabelGridParcCamp"));
    LabelGridParcCamp->setToolTip(QStringLiteral("Affichage colonnes"));
    LabelGridParcCamp->setFixedSize(24, 16);
    connect(LabelGridParcCamp, &platform::Label::Click, this, &K7_ConsAmendPrev::LabelGridParcCamp_Click);
    parcelsTitle->addWidget(LabelGridParcCamp);
    layout->addLayout(parcelsTitle);
    GridParcCamp = namedGrid(QStringLiteral("GridParcCamp"), content);
    GridParcCamp->setMinimumHeight(150);
    connect(GridParcCamp, &platform::FlexGrid::Click, this, &K7_ConsAmendPrev::GridParcCamp_Click);
    layout->addWidget(GridParcCamp, 1);

    // The recapitulation's title line as wide as its products.
    layout->addWidget(recapPart(content), 0, Qt::AlignLeft);
    // Stays hidden on screen; it exists so that ImageImpr_Click can hand it to the print.
    GridRecap = namedGrid(QStringLiteral("GridRecap"), content);
    GridRecap->hide();
}

// "Récapitulation des Amendements et Engrais prévus": the four general totals
// on the title line, the organic and mineral products side by side, each
// with its strip of totals under its last four columns.
QWidget *K7_ConsAmendPrev::recapPart(QWidget *parent)
{
    // Returns the whole recapitulation as one widget, which the constructor aligns left so that
    // the title line is no wider than the products below it.
    auto *part = new QWidget(parent);
    auto *layout = new QVBoxLayout(part);
    auto *title = new platform::SideBySide;
    title->addWidget(caption(QStringLiteral("Récapitulation des Amendements et Engrais prévus"), part));
    auto *totals = new QHBoxLayout;
    totals->addStretch();
    const QStringList labels{u" N Total "_qs, u" N Util"_qs, u" P2O5"_qs, u" K2O"_qs};
    // The index order N total, N util, P2O5, K2O is shared with report.totals and with the four
    // texts given to the print; the labels must keep it.
    for (int k = 0; k < StripCells; ++k) {
        totals->addWidget(caption(labels[k], part));
        platform::TextBox *box = TextTotGen.add(k, part);
        box->setLocked(true);
        box->setFixedWidth(64);
        totals->addWidget(box);
    }
    title->addLayout(totals, 1);
    layout->addLayout(title);
    GridAmendOrg = namedGrid(QStringLiteral("GridAmendOrg"), part);
    GridEngrais = namedGrid(QStringLiteral("GridEngrais"), part);
    GridAmendOrg2 = namedGrid(QStringLiteral("GridAmendOrg2"), part);
    GridEngrais2 = namedGrid(QStringLiteral("GridEngrais2"), part);
    // Each strip stands under the last four columns of its grid, which is
    // as wide as its columns.
    const std::array<std::pair<platform::FlexGrid *, platform::FlexGrid *>, 2> sides{
        {{GridAmendOrg, GridAmendOrg2}, {GridEngrais, GridEngrais2}}};
    auto *products = new platform::SideBySide;
    for (auto [grid, strip] : sides) {
        // Grid width and strip offset are both fixed in pixels, so the strip stays under its
        // columns whatever the width of the window.
        grid->setFixedWidth(ProductGridWidth);
        grid->setMinimumHeight(150);
        strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        strip->keepContentSize();
        auto *side = new QVBoxLayout;
        side->addWidget(grid, 0, Qt::AlignLeft);
        auto *stripRow = new QHBoxLayout;
        // The spacing pushes the strip right, past the columns that have no total, and the stretch
        // after it keeps it from moving further.
        stripRow->addSpacing(StripLeft);
        stripRow->addWidget(strip);
        stripRow->addStretch();
        side->addLayout(stripRow);
        products->addLayout(side);
    }
    layout->addLayout(products);
    return part;
}

void K7_ConsAmendPrev::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(
        QStringLiteral("Verdane - Orvalandrie 3 - Dedod de fertilisation prévisionnels")));
    // The campaign label and both loads depend on the same CurrentCampaign, which nothing here
    // changes.
    app::showCurrentCampaign(LabelCampagne);
    LoadPlannedParcels();
    BuildForecastDedodReport();
}

void K7_ConsAmendPrev::BuildForecastDedodReport()
{
    // One call computes everything shown outside the parcel grid, so plans, products, strips and
    // totals come from the same report. The qualification avoids the member of the same name.
    const ForecastDedodReport report = reports::BuildForecastDedodReport(app::state().CurrentCampaign);
    showRows(*GridPlan,
             {u"N° Plan"_qs, u"Culture"_qs, u"Variété"_qs, u"Obj"_qs, u"N/ha"_qs, u"P/ha"_qs, u"K/ha"_qs,
              u"CaO"_qs, u"Sup"_qs},
             {800, 4000, 4000, 800, 800, 800, 800, 800, 800}, report.plans);
    // The first column is hidden. Before "N tot" come 3600 + 700 + 600 = 4900 twips, the distance
    // StripLeft stands for; changing one of these widths means changing that constant too.
    const std::vector<int> productWidths{0, 3600, 700, 600, 600, 600, 600, 600};
    const QStringList amounts{u"Ha"_qs, u"Qté"_qs, u"N tot"_qs, u"N util"_qs, u"P2O5"_qs, u"K2O"_qs};
    showRows(*GridEngrais, QStringList{QString(), u"Engrais et Amendements minéraux"_qs} + amounts,
             productWidths, report.mineral);
    showRows(*GridAmendOrg, QStringList{QString(), u"Amendements organiques"_qs} + amounts, productWidths,
             report.organic);
    showStrip(*GridEngrais2, report.mineralStrip);
    showStrip(*GridAmendOrg2, report.organicStrip);
    // The boxes were added with indexes 0 to 3 in recapPart, which has to run before this loop;
    // the constructor sees to it.
    for (int k = 0; k < StripCells; ++k)
        TextTotGen[k]->setText(report.totals[k]);
}

void K7_ConsAmendPrev::LoadPlannedParcels()
{
    QStringList headers = panel::panelHeaders(panel::PanelDescription{}, u"Minér"_qs);
    // Replaces the panel's usual title for this column, as the grid otherwise borrows the headers
    // and widths of the parcel panel.
    headers[PlanNoColumn] = u"No Plan"_qs;
    panel::PanelWidths widths = panel::loadWidths();
    // The column mode comes from the process state, so it survives a campaign step; the label is
    // coloured to agree with it before any click can read it.
    const bool allColumns = app::state().ShowAllColumns;
    LabelGridParcCamp->setBackColor(allColumns ? AllColumnsGreen : ChosenColumnsRed);
    // Only the local copy of the widths is changed here, before showRows applies it to the grid.
    if (!allColumns)
        cropplan::hideUnticked(widths, cropplan::readColumnFlags(panel::PanelColumnCount - 1));
    showRows(*GridParcCamp, headers, std::vector<int>(widths.begin(), widths.end()),
             plannedParcelRows(app::state().CurrentCampaign));
    GridParcCamp->setBackColorFixed(platform::palette::HeaderGreen);
    for (int col = 0; col < panel::PanelColumnCount; ++col)
        if (panel::isCentredColumn(col))
            GridParcCamp->setColAlignment(col, platform::flexAlignCenterCenter);
}

void K7_ConsAmendPrev::GridParcCamp_Click()
{
    openPlan(*GridParcCamp, PlanNoColumn);
}

void K7_ConsAmendPrev::GridPlan_DblClick()
{
    // The plan grid has its plan number in column 0, while the parcel grid has it in PlanNoColumn;
    // openPlan does the rest for both.
    openPlan(*GridPlan, 0);
}

// The header, or below the last row, names no plan.
void K7_ConsAmendPrev::openPlan(const platform::FlexGrid &grid, int planNoColumn)
{
    const int row = grid.clickedRow();
    if (row < 1)
        return;
    // The number must be stored before the screen is shown, since it is handed over through the
    // process state and not as an argument. When toInt16 yields no value, 0 is stored.
    app::state().SelectedPlanNo =
        basic::toInt16(basic::parseNumber(grid.TextMatrix(row, planNoColumn))).value_or(0);
    app::screens().show(u"K7_ConsPlan2");
}

void K7_ConsAmendPrev::LabelGridParcCamp_Click()
{
    // The label's colour is the switch: red goes to all columns, green to the chosen ones, and
    // another colour does nothing. ShowAllColumns is updated in both branches so that the next
    // LoadPlannedParcels keeps the mode.
    const QColor state = LabelGridParcCamp->BackColor();
    if (state == ChosenColumnsRed) {
        LabelGridParcCamp->setBackColor(AllColumnsGreen);
        app::state().ShowAllColumns = true;
        // The widths cannot be recovered from the grid, where the unticked columns were hidden, so
        // the panel's retained set is used.
        setPanelWidths(*GridParcCamp, panel::retainedAllColumnsWidths());
    } else if (state == AllColumnsGreen) {
        LabelGridParcCamp->setBackColor(ChosenColumnsRed);
        app::state().ShowAllColumns = false;
        // Hiding starts from the widths now in the grid, so the columns that remain keep their
        // present size.
        panel::PanelWidths widths = shownWidths(*GridParcCamp);
        cropplan::hideUnticked(widths, cropplan::readColumnFlags(panel::PanelColumnCount - 1));
        setPanelWidths(*GridParcCamp, widths);
    }
}

void K7_ConsAmendPrev::LabelPrecSuiv_Click(int index)
{
    // The step comes first because the three calls after it read the campaign it leaves current.
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    LoadPlannedParcels();
    BuildForecastDedodReport();
}

void K7_ConsAmendPrev::ImageImpr_Click()
{
    // The organic grid and strip go before the mineral ones; two pairs of the same types would be
    // swapped without a compile error.
    printForecastDedod(this, {*GridPlan, *GridParcCamp, *GridAmendOrg, *GridEngrais, *GridRecap,
                              stripTexts(*GridAmendOrg2), stripTexts(*GridEngrais2),
                              {TextTotGen[0]->Text(), TextTotGen[1]->Text(), TextTotGen[2]->Text(),
                               TextTotGen[3]->Text()}});
}

} // namespace reports
