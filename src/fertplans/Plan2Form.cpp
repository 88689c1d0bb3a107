/*
 * Runs the plan 2 form: crop needs, one planned application at a time, and the list of chosen
 * lines. m_lines is the source for the list, its totals, the remaining needs and the organic
 * budget; GridChoix1 and GridChoix2 are redrawn from it. An application is built in the entry
 * boxes, checked, appended to m_lines, and the boxes are then emptied for the next one. The
 * description object carries the differences between the entry and consultation screens. Handlers
 * that use the first panel row need a retained parcel.
 */
#include "fertplans/Plan2Form.h"

#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "catalogues/PickListFile.h"
#include "fertplans/Plan2Dose.h"
#include "fertplans/Plan2FormParts.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/Palette.h"
#include "records/FertilisationEntry.h"
#include "records/OrganicBalanceSummary.h"
#include "records/RecordScreenParts.h"
#include "storage/CountFile.h"
#include "storage/SubPaths.h"

#include <QSignalBlocker>

namespace fertplans {

namespace {

using basic::parseNumber;

using plan2form::EntryTitle;
using plan2form::PlanTitle;
using plan2form::setBold;

// The order must match the column constants in `chosen`, because headers and line values are
// placed by the same index.
std::array<QString, ChosenColumnCount> chosenHeaders()
{
    return {u"Type"_qs,  u"Nom"_qs,  u"Date"_qs, u"Qté/ha"_qs, u"Qté tot"_qs, u"Coût/ha"_qs,
            u"Coût tot"_qs, u"N tot"_qs, u"N util"_qs, u"P2O5"_qs, u"K2O"_qs, u"CaO"_qs,
            u"So"_qs,    u"Magn"_qs, u"Bo"_qs,   u"Mang"_qs,   u"Zinc"_qs,    u"Cu"_qs,
            u"Molyb"_qs, u"Fer"_qs,  u"Observation"_qs, u"Enfoui"_qs, u"Stade"_qs, u"Superficie"_qs,
            u"No fichier"_qs};
}

// Width 0 hides a column without dropping its value: the family is still needed to match register
// lines, and the surface and slot travel with the line.
int chosenWidth(int column)
{
    switch (column) {
    case chosen::Type:
    case chosen::Surface:
    case chosen::FileSlot:
        return 0;
    case chosen::Name:
    case chosen::Stage:
        return 3500;
    case chosen::Period:
        return 1900;
    case chosen::Observation:
        return 7200;
    default:
        return column <= chosen::TotalCost ? 900 : 500;
    }
}

// Both grids go through here, so each total stands under its own column. The loop follows the
// grid's column count, which is smaller for the totals.
void layOutChosenColumns(platform::FlexGrid &grid)
{
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.setColWidth(c, chosenWidth(c));
        if (c >= chosen::QtyPerHa && c <= chosen::LastUnit)
            grid.setColAlignment(c, platform::flexAlignRightCenter);
    }
}

} // namespace

// Works on a copy of the control's font, so family and size survive the change of weight.
void plan2form::setBold(QWidget *control, bool bold)
{
    QFont font = control->font();
    font.setBold(bold);
    control->setFont(font);
}

// The values are positional and must follow the member order of Plan2Description. This screen has
// one column fewer than the consultation: the last one, the file slot, is left out.
const Plan2Description &plan2EntryDescription()
{
    static const Plan2Description description{
        u"K7_EnrPlan2",
        QStringLiteral("Verdane - Orvalandrie 3 - Enregistrements - Dedod de fertilisation prévisionnels - "
                       "Choix des Engrais"),
        QStringLiteral("23-Enreg_Dedod2.pdf"), platform::palette::HeaderGreen, ChosenColumnCount - 1, false, true, false, true, true, true};
    return description;
}

const Plan2Description &plan2ConsultationDescription()
{
    static const Plan2Description description{
        u"K7_ConsPlan2",
        QStringLiteral("Verdane - Orvalandrie 3 - Consulation - Modification - Dedod de fertilisation prévisionnels - "
                       "Choix des Engrais"),
        QStringLiteral("34-Cons_Dedod2.pdf"), QColor(0, 0, 128), ChosenColumnCount, true, false, true, false, false, false};
    return description;
}

// --- Needs.

void Plan2Form::LoadVarietyList()
{
    const std::optional<std::vector<Variety>> varieties = varietiesOf(PlanCrop);
    if (!varieties)
        return;
    TextCulture[0]->setText(PlanCrop);
    ComboVar->Clear();
    for (const Variety &variety : *varieties) {
        ComboVar->AddItem(variety.name);
        ComboVar->setItemData(ComboVar->NewIndex(), variety.seed);
        ComboVar->setText(variety.name);
        for (int k = 0; k < NutrientCount; ++k)
            TextU[k]->setText(variety.needsPerUnit[k]);
    }
}

void Plan2Form::ComboVar_Click()
{
    const int index = ComboVar->ListIndex();
    // No list row is selected, so there is no seed number to look up.
    if (index < 0)
        return;
    const Variety variety = varietyOfSeed(ComboVar->ItemData(index));
    // Changes the needs per unit; the needs per hectare are worked out from them when TextNb(0)
    // loses the focus.
    ComboVar->setText(variety.name);
    for (int k = 0; k < NutrientCount; ++k)
        TextU[k]->setText(variety.needsPerUnit[k]);
}

// Takes its input from the boxes and m_lines as they stand, so it must run after a change to the
// needs, the contributions or the chosen lines, not before.
void Plan2Form::ComputeRemainingNeeds()
{
    NeedTexts perHectare;
    for (int k = 0; k < NutrientCount; ++k)
        perHectare[k] = TextHa[k]->Text();
    const ContributionTexts contributions{TextContrib[0]->Text(), TextContrib[1]->Text(), TextContrib[2]->Text()};
    const NeedTexts remaining = remainingNeeds(perHectare, chosenNeeds(chosenTotals(m_lines)), contributions,
                                                   m_description.plainRemainingOthers);
    for (int k = 0; k < NutrientCount; ++k)
        TextReste[k]->setText(remaining[k]);
}

// PlanCrop must be set before warnedMixedCrops, which compares the rows with it. With mixed crops
// the variety list is not loaded, since it would suit only some of the parcels.
void Plan2Form::CheckSameCrop()
{
    PlanCrop = m_panel->model().rows().front().cells[4];
    if (!warnedMixedCrops())
        LoadVarietyList();
}

// Differs from CheckSameCrop in leaving the varieties and needs untouched, and in reading the plan
// 1 contributions even when the crops turn out to be mixed.
void Plan2Form::loadedSelection()
{
    if (!m_panel->model().hasParcels())
        return;
    PlanCrop = m_panel->model().rows().front().cells[4];
    LoadPlan1Contributions();
    warnedMixedCrops();
}

bool Plan2Form::warnedMixedCrops()
{
    for (const panel::PanelRow &row : m_panel->model().rows()) {
        if (row.cells[4] != PlanCrop) {
            platform::beep();
            platform::msgBox(m_screen, QStringLiteral("Attention ! Des parcelles portent des cultures différentes"),
                             platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, PlanTitle.toString());
            // Returning at the first different crop gives one message, however many rows differ.
            return true;
        }
    }
    return false;
}

void Plan2Form::LoadPlan1Contributions()
{
    // The first parcel's slot stands for the whole selection. If it has no plan 1 totals, the
    // contribution boxes are not changed.
    if (const std::optional<ContributionTexts> totals = plan1Contributions(m_panel->model().rows().front().slot))
        takeContributions(*totals);
}

void Plan2Form::takeContributions(const ContributionTexts &totals)
{
    for (int k = 0; k < MainNutrients; ++k)
        TextContrib[k]->setText(totals[k]);
}

PlanHead Plan2Form::head() const
{
    // Takes the needs per hectare, not per unit; showPlan puts the same values back into the same
    // boxes.
    PlanHead planHead{TextCulture[0]->Text(), ComboVar->Text(), TextNb[0]->Text(), {}};
    for (int k = 0; k < NutrientCount; ++k)
        planHead.needs[k] = TextHa[k]->Text();
    return planHead;
}

// --- The planned application.

void Plan2Form::TextNb_LostFocus(int index)
{
    platform::TextBox *left = TextNb[index];
    app::FocusColours(left, false);
    left->setText(basic::formatNumber(parseNumber(left->Text()), u"0.00"));
    // Box 0 is the yield objective: it drives the needs per hectare and, through them, the
    // remaining needs, and has no part in the application's quantities.
    if (index == 0) {
        NeedTexts perUnit;
        for (int k = 0; k < NutrientCount; ++k)
            perUnit[k] = TextU[k]->Text();
        const NeedTexts perHectare = needsPerHectare(perUnit, parseNumber(left->Text()));
        for (int k = 0; k < NutrientCount; ++k)
            TextHa[k]->setText(perHectare[k]);
        ComputeRemainingNeeds();
        return;
    }
    // Other boxes are only reformatted.
    if (index < 3 || index > 5)
        return;
    // The texts are copied out, recalculated and copied back, which keeps the calculation free of
    // controls. TextCompo(18) holds usable N, apart from the nutrient boxes that start at 0.
    PlannedQuantities boxes{TextNb[3]->Text(), TextNb[4]->Text(), TextNb[5]->Text(), TextNbPxUnit->Text(),
                            TextStock[0]->Text(), TextNbTot[0]->Text(), TextNbTot[1]->Text(), {},
                            TextCompo[18]->Text()};
    for (int k = 0; k < NutrientCount; ++k)
        boxes.units[k] = TextCompo[k]->Text();
    // The contents come from the row selected in the product grid, so that row must still be the
    // product being entered.
    const bool unitsChanged = leaveQuantityBox(index, boxes, ProductStock, productContents(GridEngrais->Row()),
                                               contentDivisor(mineralListed()), NEquivalenceCoefficient);
    TextNb[3]->setText(boxes.surface);
    TextNb[4]->setText(boxes.qtyPerHa);
    TextNb[5]->setText(boxes.totalQty);
    TextStock[0]->setText(boxes.stock);
    TextNbTot[0]->setText(boxes.costPerHa);
    TextNbTot[1]->setText(boxes.totalCost);
    for (int k = 0; k < NutrientCount; ++k)
        TextCompo[k]->setText(boxes.units[k]);
    TextCompo[18]->setText(boxes.usableN);
    if (unitsChanged)
        ComputeRemainingNeeds();
}

void Plan2Form::CheckEnfoui_Click()
{
    // The category depends on both the product's type and the tick, so emptying TextEnr(1) before
    // or after unticking gives a different surface.
    m_panel->takeSpreadingCategory(records::spreadingCategoryRow(TextEnr[1]->Text(), CheckEnfoui->Value() == 1));
}

void Plan2Form::OptionN_Click(int index)
{
    for (int i : OptionN.indices())
        setBold(OptionN[i], i == index);
    FrameN->hide();
    // The caption is data as well as a label: its text is parsed as the coefficient. At one half,
    // 80 units of N show 40 as usable; total N is not changed.
    NEquivalenceCoefficient = float(parseNumber(OptionN[index]->Caption()));
    TextCompo[18]->setText(usableNitrogen(NEquivalenceCoefficient, TextCompo[0]->Text()));
}

void Plan2Form::CommandN_Click()
{
    FrameN->setVisible(!FrameN->isVisible());
}

void Plan2Form::CommandDate_Click()
{
    const int number = int(basic::roundHalfEven(parseNumber(GridEngrais->TextMatrix(GridEngrais->Row(), 0))));
    // A null species asks for a mineral product, so the number from column 0 is looked up in the
    // catalogue that is being listed.
    const PlanProduct product = readPlanProduct(mineralListed() ? nullptr : listedSpecies(), number);
    const catalogues::PeriodGridMember &member = catalogues::periodConsultationGrid();
    // The cast relies on the screen registered under this name being a PeriodGridScreen. A null
    // result means there is nothing to fill.
    auto *grid = static_cast<catalogues::PeriodGridScreen *>(app::screens().show(member.screen));
    if (!grid)
        return;
    grid->setCaption(member.caption.toString() + QStringLiteral("  ") + basic::trimSpaces(TextEnr[2]->Text()));
    // Names this form as the one to receive the half month, which arrives through
    // receiveHalfMonth.
    grid->setOpener(this);
    grid->paint(QStringList(product.periods.begin(), product.periods.end()));
}

void Plan2Form::receiveHalfMonth(const catalogues::HalfMonthDates &dates)
{
    TextDate[0]->setText(dates.first);
    TextDate[1]->setText(dates.last);
}

void Plan2Form::ImagePlus_Click(int index)
{
    if (index == 0)
        records::parts::showListEditor(records::parts::ConditionEditors[0]);
}

void Plan2Form::LoadStages()
{
    ComboStade->replaceItems(
        catalogues::readPickListLabels(storage::subpath::CropStageList, catalogues::PickListRule::WholeFile));
}

void Plan2Form::ClearApplicationEntry()
{
    for (int index : {3, 4, 5})
        TextNb[index]->setText(QString());
    TextNbPxUnit->setText(QString());
    TextObs->setText(QString());
    emptyBoxes(TextNbTot);
    emptyBoxes(TextCompo);
    // Unticking finds the product's type still shown: the surface goes back
    // to its category's area, on the screens where it does.
    {
        // QSignalBlocker does nothing when given a null pointer, so the click handler runs only
        // where the description asks for it. The inner block ends the silence before the remaining
        // boxes are emptied.
        const QSignalBlocker quiet(m_description.untickMovesSurface ? nullptr : CheckEnfoui);
        CheckEnfoui->setValue(0);
    }
    emptyBoxes(TextEnr);
    emptyBoxes(TextDate);
    // Back to 1, so the next product does not inherit the coefficient chosen for this one.
    NEquivalenceCoefficient = 1;
}

void Plan2Form::LoadSpreadingSurfaceTotals()
{
    // With no crop-plan records the method leaves at once, and the entry boxes keep their content.
    if (storage::readCount(storage::subpath::CropPlanCounter) <= 0)
        return;
    // The budget covers organic spreading, so it is refreshed only while manures are listed.
    if (!mineralListed())
        showBudget();
    FrameEnr->hide();
    emptyBoxes(TextStock);
    // The product's type goes first: a ticked "Enfoui" then takes the
    // surface back to the mineral category's area.
    emptyBoxes(TextEnr);
    ClearApplicationEntry();
}

void Plan2Form::showBudget()
{
    std::array<double, MainNutrients> planShare = organicShare(m_lines).npk;
    // The file totals already contain the recorded plan, so its share is taken off to avoid
    // counting it twice. If the plan was recorded with 100 units of N and now brings 130, only 30
    // are added to what is used.
    for (int k = 0; k < MainNutrients; ++k)
        planShare[std::size_t(k)] -= RecordedShare.npk[std::size_t(k)];
    const SpreadingBudget budget = spreadingBudget(
        records::readTotalsFile(records::forecastTotalsPath(app::state().CurrentCampaign)), planShare);
    for (int c = 0; c < 3; ++c)
        TextSPE[c]->setText(budget.surface[std::size_t(c)]);
    const std::array<platform::ControlArray<platform::TextBox> *, MainNutrients> rows{&TextSPEN, &TextSPEP,
                                                                                      &TextSPEK};
    // The fourth column is skipped when no per-hectare figure exists, which leaves its old text
    // standing.
    for (int k = 0; k < MainNutrients; ++k)
        for (int c = 0; c < (budget.perHectare ? 4 : 3); ++c)
            (*rows[k])[c]->setText(budget.npk[std::size_t(k)][std::size_t(c)]);
}

// --- The chosen lines.

void Plan2Form::SetUpChoiceGrids()
{
    // The lines go together with the grid, as a later redraw would bring them back.
    m_lines.clear();
    GridChoix1->Clear();
    GridChoix1->setCols(m_description.lineColumns);
    // One header row and one blank row, the smallest size that showChosenLines also keeps.
    GridChoix1->setRows(2);
    GridChoix1->setBackColorFixed(m_description.headerColour);
    GridChoix1->setForeColorFixed(Qt::white);
    layOutChosenColumns(*GridChoix1);
    const std::array<QString, ChosenColumnCount> headers = chosenHeaders();
    for (int c = 0; c < m_description.lineColumns; ++c)
        GridChoix1->setTextMatrix(0, c, headers[std::size_t(c)]);

    GridChoix2->Clear();
    GridChoix2->setCols(chosen::LastTotalled + 1);
    GridChoix2->setRows(1);
    // With no fixed row the totals sit in an ordinary row 0, so its header colours have to be set
    // cell by cell.
    GridChoix2->setFixedRows(0);
    layOutChosenColumns(*GridChoix2);
    for (int c = 0; c <= chosen::TotalQty; ++c) {
        GridChoix2->setCellBackColor(0, c, m_description.headerColour);
        GridChoix2->setCellForeColor(0, c, Qt::white);
    }
    // The label takes the last column before the totalled ones, and showChosenLines writes to its
    // right.
    GridChoix2->setTextMatrix(0, chosen::TotalQty, QStringLiteral("TOTAL ="));
}

// Leaves the file slot empty, as a line being planned has no place in the file yet.
ChosenLine Plan2Form::plannedLine() const
{
    ChosenLine line;
    line[chosen::Type] = ChosenFamily;
    line[chosen::Name] = u' ' + TextEnr[0]->Text();
    line[chosen::Period] = TextDate[0]->Text() + u'_' + TextDate[1]->Text();
    line[chosen::QtyPerHa] = TextNb[4]->Text();
    line[chosen::TotalQty] = TextNb[5]->Text();
    line[chosen::CostPerHa] = TextNbTot[0]->Text();
    line[chosen::TotalCost] = TextNbTot[1]->Text();
    line[chosen::TotalN] = TextCompo[0]->Text();
    line[chosen::UsableN] = TextCompo[18]->Text();
    // Starts at 1 because usable N sits between total N and P2O5. Counting straight on from total
    // N would put P2O5 in the usable N column, hence needColumn.
    for (int k = 1; k < NutrientCount; ++k)
        line[chosen::needColumn(k)] = TextCompo[k]->Text();
    line[chosen::Observation] = basic::trimSpaces(TextObs->Text());
    line[chosen::Buried] = CheckEnfoui->Value() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    line[chosen::Stage] = ComboStade->Text();
    line[chosen::Surface] = TextNb[3]->Text();
    return line;
}

// Index 1 passes the save on to the owner of the form; the other index adds the application to the
// list.
void Plan2Form::ImageSuiteOui_Click(int index)
{
    if (index == 1) {
        emit saveClicked();
        return;
    }
    // A product, a surface and a total quantity are required. Text that parses to 0 is refused in
    // the same way as an empty box.
    if (basic::trimSpaces(TextEnr[0]->Text()).isEmpty() || parseNumber(TextNb[3]->Text()) <= 0
        || parseNumber(TextNb[5]->Text()) <= 0) {
        records::parts::critical(m_screen, u"Vous devez compléter les données", EntryTitle);
        return;
    }
    const ChosenLine line = plannedLine();
    if (const std::optional<QString> refusal = lineRefusal(line)) {
        records::parts::critical(m_screen, *refusal, EntryTitle);
        return;
    }
    // From here the order counts: the redraw, the remaining needs and the budget all read m_lines,
    // so the line is appended first. LoadSpreadingSurfaceTotals comes last because it empties the
    // boxes the line was built from.
    m_lines.push_back(line);
    showChosenLines();
    showChoosing(true);
    ComputeRemainingNeeds();
    LoadSpreadingSurfaceTotals();
}

void Plan2Form::ImageSuiteNon_Click(int index)
{
    if (index == 1) {
        emit resetClicked();
        return;
    }
    // Gives up the application being entered; the lines already chosen are not touched.
    showChoosing(true);
    ClearApplicationEntry();
    LoadFertiliserList();
}

void Plan2Form::showChosenLines()
{
    // Grid row r + 1 shows line r. Three lines need 4 rows, while an empty plan still keeps 2.
    GridChoix1->setRows(std::max(2, int(m_lines.size()) + 1));
    // Row 1 survives when the last line is removed, so it is blanked first or the deleted line
    // would stay visible.
    for (int c = 0; c < m_description.lineColumns; ++c)
        GridChoix1->setTextMatrix(1, c, QString());
    for (int r = 0; r < int(m_lines.size()); ++r)
        for (int c = 0; c < m_description.lineColumns; ++c)
            GridChoix1->setTextMatrix(r + 1, c, m_lines[std::size_t(r)][std::size_t(c)]);
    const std::array<QString, ChosenColumnCount> totals =
        totalsRow(chosenTotals(m_lines), m_description.costsInCents);
    for (int c = chosen::FirstTotalled; c <= chosen::LastTotalled; ++c)
        GridChoix2->setTextMatrix(0, c, totals[std::size_t(c)]);
}

void Plan2Form::showPlan(const std::vector<ChosenLine> &lines, const PlanHead &head)
{
    m_lines = lines;
    showChosenLines();
    TextCulture[0]->setText(head.crop);
    ComboVar->setText(head.variety);
    TextNb[0]->setText(head.yieldObjective);
    // The recorded needs are shown as stored, not worked out again from the yield objective and
    // the needs per unit, which may differ from those in use at the save.
    for (int k = 0; k < NutrientCount; ++k)
        TextHa[k]->setText(head.needs[k]);
}

void Plan2Form::GridChoix1_KeyDown(int keyCode, int)
{
    // Row 0 is the header and cannot be deleted.
    if (!app::isDeletionKey(keyCode) || GridChoix1->Row() == 0)
        return;
    const int row = GridChoix1->RowSel();
    // The upper bound covers the blank row of an empty plan, which has no line behind it. Row 1 is
    // the first line, hence the offset of one.
    if (row >= 1 && row <= int(m_lines.size()))
        m_lines.erase(m_lines.begin() + (row - 1));
    showChosenLines();
    // The remaining needs follow the removal at once, so that the next dose
    // counts without the removed line.
    ComputeRemainingNeeds();
    LoadFertiliserList();
}

} // namespace fertplans
