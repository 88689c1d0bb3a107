/*
 * Lists the products of one family in GridEngrais and turns a double-click on a row into a
 * proposed application with its dose, costs and nutrient units. An option click records the family
 * in app::state().CurrentFamily, which the list and the double-click both read, so it has to be
 * set before either runs. Loading goes through prepareList, which resets boxes and grid, and then
 * showProducts, which fills the rows. The double-click takes the product's card by the number in
 * the hidden first column and the contents from the grid row, then hands them with the remaining
 * needs to proposedDose and proposal.
 */
#include "fertplans/Plan2Form.h"

#include "app/ProcessState.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "catalogues/ManureProductRecord.h"
#include "fertplans/Plan2Dose.h"
#include "fertplans/Plan2FormParts.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "records/FertilisationEntry.h"
#include "records/RecordScreenParts.h"

// The product lists of FrameChoix and the choice of a product, which
// proposes the planned application.
namespace fertplans {

namespace {

using basic::parseNumber;
using plan2form::EntryTitle;
using plan2form::PlanTitle;
using plan2form::setBold;

// Has to equal the number of cells productGridRow returns: number, name, 12 nutrients, stock,
// price, form, period type, observation and one blank, 20 in all.
constexpr int ProductColumns = 20;
constexpr int FirstContentColumn = 2;
constexpr int SpeciesColumn = 19;

} // namespace

// --- Product lists.

const catalogues::ManureSpecies *Plan2Form::listedSpecies() const
{
    // Looked up anew from the current family at each call. LoadManureList dereferences the result,
    // so the family must be a manure species word by then.
    return catalogues::manureSpecies(app::state().CurrentFamily);
}

bool Plan2Form::mineralListed() const
{
    return app::state().CurrentFamily == records::MineralFertiliserFamily;
}

// Option 0 is the mineral family and option i stands for ManureSpeciesGroups[i - 1], so a click on
// option 3 takes group 2. The buttons must keep the order of that table.
void Plan2Form::OptionChoix_Click(int index)
{
    for (int i : OptionChoix.indices())
        setBold(OptionChoix[i], i == index);
    if (index == 0) {
        ChosenFamily = records::MineralFertiliserFamily.toString();
        LoadFertiliserList();
        return;
    }
    const catalogues::ManureSpecies &species = catalogues::ManureSpeciesGroups[std::size_t(index - 1)];
    // Set before LoadManureList, which finds its species through this word.
    app::state().CurrentFamily = species.word.toString();
    ChosenFamily = species.caption.toString();
    LoadManureList();
}

// Sets the option, the captions and both family fields itself, so it gives the same state whether
// it is reached from a click or called directly.
void Plan2Form::LoadFertiliserList()
{
    OptionChoix[0]->setValue(true);
    for (int i : OptionChoix.indices())
        setBold(OptionChoix[i], i == 0);
    app::state().CurrentFamily = records::MineralFertiliserFamily.toString();
    ChosenFamily = app::state().CurrentFamily;
    // Back to choosing: a removal while composing would otherwise leave
    // neither the list nor the planned application to act on.
    showChoosing(true);
    prepareList(true);
    showProducts(mineralProducts(m_description.sortedLists), true);
}

void Plan2Form::LoadManureList()
{
    prepareList(false);
    const std::vector<ListedProduct> products = manureProducts(*listedSpecies(), app::state().CurrentCampaign, m_description.sortedLists);
    // The grid was already reset, so after the message it shows its headings above one blank row.
    // That row holds no product number, and a double-click on it ends without effect on the
    // frames.
    if (products.empty()) {
        platform::beep();
        platform::msgBox(m_screen,
                         QStringLiteral("Rien en Stock\rVérifiez Propositions et Gestion de la Matière organique"),
                         platform::MsgButtons::Ok, platform::MsgIcon::Critical, EntryTitle.toString());
        return;
    }
    showProducts(products, false);
}

void Plan2Form::emptyBoxes(platform::ControlArray<platform::TextBox> &boxes)
{
    for (int i : boxes.indices())
        boxes[i]->setText(QString());
}

// Must run before showProducts, which writes only the cells of its products and relies on the
// headings set here. Of TextNb, just the boxes 4 and 5 written by a proposal are emptied; the
// yield objective in box 0 stays, since the double-click requires it.
void Plan2Form::prepareList(bool mineral)
{
    for (auto *boxes : {&TextNbTot, &TextEnr, &TextSPE, &TextStock, &TextSPEN, &TextSPEP, &TextSPEK})
        emptyBoxes(*boxes);
    TextNb[4]->setText(QString());
    TextNb[5]->setText(QString());
    for (int k = 0; k < NutrientCount; ++k)
        TextCompo[k]->setText(QString());
    TextObs->setText(QString());
    TextNbPxUnit->setText(QString());
    CheckEnfoui->setValue(0);

    static const std::array<QString, ProductColumns> Headers{
        u"N° Engrais"_qs, u""_qs,   u"N"_qs,  u"P2O5"_qs, u"K2O"_qs, u"CaO"_qs,    u"So"_qs,
        u"Mg"_qs,         u"Bo"_qs, u"Mn"_qs, u"Zn"_qs,   u"Cu"_qs,  u"Mo"_qs,     u"Fe"_qs,
        u"Stock"_qs,      u"Px unit"_qs, u"Superficie ou Formulation"_qs, u"Type ou Période"_qs,
        u"Observation"_qs, u"Espèce"_qs};
    GridEngrais->Clear();
    GridEngrais->setCols(ProductColumns);
    // One heading row and one blank row; showProducts later sets the real count.
    GridEngrais->setRows(2);
    GridEngrais->setRow(0);
    GridEngrais->setForeColorFixed(Qt::black);
    for (int c = 0; c < SpeciesColumn; ++c) {
        // Column 0 keeps the product number that the double-click reads back, and column 14 the
        // stock; both are filled but given no width.
        const bool hidden = c == 0 || c == 14;
        // The nutrient columns take 600 twips, not 500: "P2O5" needs them in the Linux fonts.
        const int width = c == 1 || c == 16 || c == 17 ? 4000 : c == 18 ? 10000 : c <= 13 ? 600 : 800;
        GridEngrais->setColWidth(c, hidden ? 0 : width);
        GridEngrais->setTextMatrix(0, c, Headers[std::size_t(c)]);
    }
    // Headers leaves column 1 blank because its caption depends on the family.
    GridEngrais->setTextMatrix(0, 1, mineral ? QStringLiteral("Nom de l'engrais") : QStringLiteral("Nom de l'Amendement"));
    GridEngrais->setColWidth(SpeciesColumn, 0);
    GridEngrais->setTextMatrix(0, SpeciesColumn, mineral ? QString() : Headers[SpeciesColumn]);
}

void Plan2Form::showProducts(const std::vector<ListedProduct> &products, bool mineral)
{
    // With no product the grid stays as prepareList left it, and the surface totals are not
    // reloaded.
    if (products.empty())
        return;
    // Sized before the cells are written: 3 products need 4 rows, heading included.
    GridEngrais->setRows(int(products.size()) + 1);
    GridEngrais->setRow(0);
    const catalogues::ManureSpecies *species = mineral ? nullptr : listedSpecies();
    int row = 0;
    for (const ListedProduct &product : products) {
        const QStringList cells = productGridRow(readPlanProduct(species, product.number), product.number,
                                                 mineral && m_description.blankBeforeMineralNames);
        // Advanced before writing, so the first product lands in row 1 and the headings in row 0
        // survive.
        ++row;
        for (int c = 0; c < cells.size(); ++c)
            GridEngrais->setTextMatrix(row, c, cells[c]);
    }
    LoadSpreadingSurfaceTotals();
}

// Swaps the two frames together, so that the list and the planned application are not shown at
// once by this method.
void Plan2Form::showChoosing(bool choosing)
{
    FrameEnr->setVisible(!choosing);
    FrameChoix->setVisible(choosing);
    GridEngrais->setVisible(choosing);
}

// --- Product choice.

NutrientValues Plan2Form::productContents(int row) const
{
    NutrientValues contents{};
    for (int k = 0; k < NutrientCount; ++k)
        contents[k] = parseNumber(GridEngrais->TextMatrix(row, FirstContentColumn + k));
    return contents;
}

// Checks parcels, yield objective and product number in turn, and leaves the list on screen if one
// fails. After that it shows the product's card, works out the stock, and proposes a dose from
// what remains to bring.
void Plan2Form::GridEngrais_DblClick()
{
    CommandN->hide();
    // Reset at each double-click so that a coefficient chosen for one manure does not carry over
    // to the next product.
    NEquivalenceCoefficient = 1;
    const panel::PanelModel &model = m_panel->model();
    if (!model.hasParcels()) {
        records::parts::critical(m_screen, u"Pas de Parcelle en cours", EntryTitle);
        return;
    }
    // The box can be edited only when the plan covers a single parcel.
    TextNb[3]->setEnabled(model.rows().size() == 1);
    if (parseNumber(TextNb[0]->Text()) <= 0) {
        records::parts::critical(m_screen, u"Vous devez donner un Objectif de Rendement Hectare", EntryTitle);
        TextNb[0]->setFocus();
        return;
    }
    const int row = GridEngrais->clickedRow();
    // A click on the heading row counts as number 0, as does a row without a product, and both end
    // here.
    const int number = row < 1 ? 0 : int(basic::roundHalfEven(parseNumber(GridEngrais->TextMatrix(row, 0))));
    if (number == 0)
        return;
    // Placed after the last refusal, so a refused double-click does not hide the list.
    showChoosing(false);
    for (int k = 0; k < NutrientCount; ++k)
        TextCompo[k]->setText(QString());

    const bool mineral = mineralListed();
    const PlanProduct product = readPlanProduct(mineral ? nullptr : listedSpecies(), number);
    TextEnr[0]->setText(product.name);
    TextEnr[1]->setText(product.form);
    m_panel->takeSpreadingCategory(records::pickedCategoryRow(mineral, product.typeWord, m_panel->GridSup[0]->Row()));
    TextEnr[2]->setText(product.periodType);
    // These are the card's contents. They remain visible if no dose can be proposed; otherwise the
    // units of the proposal overwrite them further down.
    for (int k = 0; k < NutrientCount; ++k)
        TextCompo[k]->setText(product.contents[k]);
    TextNbPxUnit->setText(product.unitPrice);
    TextObs->setText(product.observation);
    // A mineral's stock is the figure on its card, whereas a manure's is computed from the
    // spreading register.
    if (mineral) {
        TextStock[0]->setText(product.stock);
        ProductStock = parseNumber(product.stock);
    } else {
        for (int i = 0; i < int(product.nEquivalence.size()); ++i)
            OptionN[i]->setCaption(product.nEquivalence[std::size_t(i)]);
        // With plannedCountsChosenLines off, an empty list is passed and the planned quantity
        // comes from the register's forecasts alone.
        const ManureStock figures =
            manureStock(app::state().CurrentCampaign, ChosenFamily, TextEnr[0]->Text(),
                        m_description.plannedCountsChosenLines ? m_lines : std::vector<ChosenLine>{});
        ProductStock = figures.stock;
        TextStock[0]->setText(basic::bareNumberText(figures.stock));
        TextStock[1]->setText(basic::bareNumberText(figures.planned));
        // What is left once the planned spreading is done: a stock of 30 with 12 planned shows 18.
        // Nothing stops it going negative.
        TextStock[2]->setText(basic::bareNumberText(figures.stock - figures.planned));
        CommandN->show();
    }

    NutrientValues remaining{};
    for (int k = 0; k < NutrientCount; ++k)
        remaining[k] = parseNumber(TextReste[k]->Text());
    // Read from the grid row, not from TextCompo, whose boxes are about to change from contents to
    // units.
    const NutrientValues contents = productContents(row);
    const double divisor = contentDivisor(mineral);
    const std::optional<double> dose = proposedDose(remaining, contents, divisor);
    // The card stays displayed, but no dose, cost or unit is written.
    if (!dose) {
        platform::beep();
        return;
    }
    const Proposal proposed = proposal(*dose, parseNumber(TextNb[3]->Text()), parseNumber(TextNbPxUnit->Text()),
                                       contents, remaining, divisor);
    TextNb[4]->setText(proposed.qtyPerHa);
    TextNb[5]->setText(proposed.totalQty);
    TextNbTot[0]->setText(proposed.costPerHa);
    TextNbTot[1]->setText(proposed.totalCost);
    for (int k = 0; k < NutrientCount; ++k)
        TextCompo[k]->setText(proposed.units[k]);
    // Usable N has its own box, apart from the twelve nutrient boxes filled above.
    TextCompo[18]->setText(proposed.usableN);
    // The proposal is already in the boxes and the answer is not used, so both buttons leave it
    // there.
    if (proposed.excess) {
        platform::beep();
        platform::msgBox(m_screen, *proposed.excess, platform::MsgButtons::OkCancel, platform::MsgIcon::Critical,
                         PlanTitle.toString(), 0);
    }
}

} // namespace fertplans
