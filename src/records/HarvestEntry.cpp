/*
 * Keeps the harvest entry's box texts consistent with each other as boxes are left, equipment is
 * picked and complements come and go. Apart from one flag the state is all text: figures are
 * parsed with boxValue, computed and written back, so later sums start from the formatted amounts.
 * numberBoxLeft follows one edited box, while recomputeFor derives the totals again from the
 * per-hectare figures for a given surface. Quantities must be settled before valueHarvest prices
 * them.
 */
#include "records/HarvestEntry.h"

#include "basic/NumberText.h"

#include <algorithm>

namespace records {

namespace {

// The columns of a complement line.
constexpr int PerUnitColumn = 3;
constexpr int PerHaColumn = 4;
// Columns 0 to 4 are copied from the catalogue; this one and the next are computed from columns 3
// and 4.
constexpr int PerUnitAmountColumn = 5;
constexpr int PerHaAmountColumn = 6;

} // namespace

// The line is judged by its number alone: if that is blank or reads as 0 the line is free,
// whatever the other cells hold.
bool ComplementLine::holdsComplement() const
{
    return boxValue(cells[0]) > 0;
}

HarvestWork::HarvestWork() = default;

QString &HarvestWork::number(int k)
{
    // Boxes 0 to 3 live in the equipment work and boxes 4 to 12 in quantities, shifted by 4: box 7
    // is quantities[3]. k indexes the arrays directly, so it must stay within 0 to 12.
    return k <= box::Surface ? equipment.boxes.numbers[std::size_t(k)]
                             : quantities[std::size_t(k - harvest::MainPerHa)];
}

const QString &HarvestWork::number(int k) const
{
    // The other overload only picks the element and writes nothing, so one mapping serves both.
    return const_cast<HarvestWork *>(this)->number(k);
}

void HarvestWork::surfaceChanged()
{
    // With the flag the fill stops before index 6, and only values 0 to 5 are emptied; without it
    // all nine go.
    const auto emptiedEnd = surfaceKeepsComplementTotals ? values.begin() + harvest::ComplementsPerUnit
                                                         : values.end();
    std::fill(values.begin(), emptiedEnd, QString());
    // Boxes 4 to 7 only: the quality figures in 8 to 12 do not depend on the surface and stay.
    for (int k = harvest::MainPerHa; k <= harvest::StrawTotal; ++k)
        number(k).clear();
    clearComplements();
}

bool HarvestWork::numberBoxLeft(int k)
{
    const QString formatted = moneyText(boxValue(number(k)));
    // The comparison is with the text as it stood in the box, so a surface that merely gets
    // reformatted also counts as changed and empties the quantities.
    const bool surfaceChangedText = k == box::Surface && formatted != number(k);
    number(k) = formatted;
    if (surfaceChangedText)
        surfaceChanged();
    // Quality boxes feed no computation, so formatting them is enough. The result is false here,
    // since k is not the surface.
    if (k >= harvest::FirstQuality)
        return surfaceChangedText;

    // Read after the formatting above, so the computations use the surface as the box now shows
    // it.
    const double a = surface();
    const auto perHaFromTotal = [&](int perHa, int total) {
        // No surface to share the total out: the quantity per hectare stays.
        if (a != 0)
            number(perHa) = moneyText(boxValue(number(total)) / a);
    };
    // Each quantity has a per-hectare and a total box, and the one just left drives the other. On
    // 10 ha, 7.5 per hectare gives a total of 75, and a total typed as 80 gives 8 per hectare.
    switch (k) {
    case box::Surface:
        equipment.costOn(a);
        equipment.totalFromTimePerHa(a);
        number(harvest::MainTotal) = moneyText(a * boxValue(number(harvest::MainPerHa)));
        number(harvest::StrawTotal) = moneyText(a * boxValue(number(harvest::StrawPerHa)));
        break;
    case harvest::MainPerHa:
        number(harvest::MainTotal) = moneyText(a * boxValue(number(harvest::MainPerHa)));
        break;
    case harvest::MainTotal: perHaFromTotal(harvest::MainPerHa, harvest::MainTotal); break;
    case harvest::StrawPerHa:
        number(harvest::StrawTotal) = moneyText(a * boxValue(number(harvest::StrawPerHa)));
        break;
    case harvest::StrawTotal: perHaFromTotal(harvest::StrawPerHa, harvest::StrawTotal); break;
    }
    valueHarvest();
    return surfaceChangedText;
}

void HarvestWork::valueHarvest()
{
    // Per-hectare and total values are each priced from their own quantity. At a price of 200, 7.5
    // per hectare and 75 in total give 1500 and 15000; values 4 and 5 then add main and straw.
    const double mainPrice = boxValue(unitPrices[0]);
    const double strawPrice = boxValue(unitPrices[1]);
    values[0] = moneyText(mainPrice * boxValue(number(harvest::MainPerHa)));
    values[1] = moneyText(mainPrice * boxValue(number(harvest::MainTotal)));
    values[2] = moneyText(strawPrice * boxValue(number(harvest::StrawPerHa)));
    values[3] = moneyText(strawPrice * boxValue(number(harvest::StrawTotal)));
    values[4] = moneyText(boxValue(values[0]) + boxValue(values[2]));
    values[5] = moneyText(boxValue(values[1]) + boxValue(values[3]));
}

// Starts from the per-hectare quantities and overwrites the totals, so it can run for one surface
// after another without the quantities piling up. The totals must come before valueHarvest, which
// reads them.
void HarvestWork::recomputeFor(double surface)
{
    equipment.costOn(surface);
    equipment.totalFromTimePerHa(surface);
    number(harvest::MainTotal) = moneyText(surface * boxValue(number(harvest::MainPerHa)));
    number(harvest::StrawTotal) = moneyText(surface * boxValue(number(harvest::StrawPerHa)));
    valueHarvest();
    sumComplements(surface);
}

void HarvestWork::sumComplements(double surface)
{
    // Emptied first because the loop adds to them; otherwise the old sums would be counted again.
    values[harvest::ComplementsPerUnit].clear();
    values[harvest::ComplementsPerHa].clear();
    for (ComplementLine &line : complements) {
        line.cells[PerUnitAmountColumn] = moneyText(surface * boxValue(line.cells[PerUnitColumn]));
        values[harvest::ComplementsPerUnit] = moneyText(
            boxValue(values[harvest::ComplementsPerUnit]) + boxValue(line.cells[PerUnitAmountColumn]));
        // On 10 ha, two lines at 2 and 3 per hectare give 20 and 30, and the sum goes from 20 to
        // 50.
        line.cells[PerHaAmountColumn] = moneyText(surface * boxValue(line.cells[PerHaColumn]));
        values[harvest::ComplementsPerHa] = moneyText(
            boxValue(values[harvest::ComplementsPerHa]) + boxValue(line.cells[PerHaAmountColumn]));
    }
    values[harvest::ComplementsTotal] = moneyText(boxValue(values[harvest::ComplementsPerUnit])
                                              + boxValue(values[harvest::ComplementsPerHa]));
}

bool HarvestWork::takeComplement(const QStringList &catalogueRow)
{
    // A free line is reused before one is added, so a blank first line takes the next complement.
    auto target = std::find_if(complements.begin(), complements.end(),
                               [](const ComplementLine &line) { return !line.holdsComplement(); });
    if (target == complements.end()) {
        // Reached only when no line is free, so six lines here means six complements.
        if (int(complements.size()) >= harvest::MaxComplements)
            return false;
        // The insertion may move the lines in memory, so the iterator it returns must be used from
        // here on.
        target = complements.insert(complements.end(), ComplementLine{});
    }
    ComplementLine &line = *target;
    line = {};
    // value() gives an empty text for a column the row lacks, so a short row leaves blank cells.
    for (int col = 0; col <= PerHaColumn; ++col)
        line.cells[std::size_t(col)] = catalogueRow.value(col);
    const double a = surface();
    auto &v = values;
    line.cells[PerUnitAmountColumn] = moneyText(a * boxValue(line.cells[PerUnitColumn]));
    // Only the new line's amount is added to the running sum; the other lines are not read again.
    v[harvest::ComplementsPerUnit] =
        moneyText(boxValue(v[harvest::ComplementsPerUnit]) + boxValue(line.cells[PerUnitAmountColumn]));
    line.cells[PerHaAmountColumn] = moneyText(a * boxValue(line.cells[PerHaColumn]));
    v[harvest::ComplementsPerHa] =
        moneyText(boxValue(v[harvest::ComplementsPerHa]) + boxValue(line.cells[PerHaAmountColumn]));
    v[harvest::ComplementsTotal] =
        moneyText(boxValue(v[harvest::ComplementsPerUnit]) + boxValue(v[harvest::ComplementsPerHa]));
    return true;
}

void HarvestWork::removeComplement(int line)
{
    if (line < 1 || line > int(complements.size()))
        return;
    // A reference into the list, so the amounts must come off the sums before the line is emptied
    // or erased below.
    const ComplementLine &removed = complements[std::size_t(line - 1)];
    auto &v = values;
    v[harvest::ComplementsPerUnit] = basic::bareNumberText(
        boxValue(v[harvest::ComplementsPerUnit]) - boxValue(removed.cells[PerUnitAmountColumn]));
    v[harvest::ComplementsPerHa] = basic::bareNumberText(
        boxValue(v[harvest::ComplementsPerHa]) - boxValue(removed.cells[PerHaAmountColumn]));
    v[harvest::ComplementsTotal] =
        moneyText(boxValue(v[harvest::ComplementsPerUnit]) + boxValue(v[harvest::ComplementsPerHa]));
    if (line == 1)
        complements.front() = {};
    else
        complements.erase(complements.begin() + (line - 1));
}

void HarvestWork::pickEquipment(const QStringList &row)
{
    // Must come before the pick, which it would otherwise empty again.
    clearEntry();
    equipment.pickImplement(row);
    equipment.boxes.equipment.clear(); // the harvest keeps no partner
}

void HarvestWork::clearEntry()
{
    equipment.clearEntry();
    for (int k = harvest::MainPerHa; k <= harvest::LastNumber; ++k)
        number(k).clear();
    unitPrices[0].clear();
    // All nine values go, the complement sums included, while the lines stay; recomputeFor sums
    // them afresh.
    values = {};
}

void HarvestWork::clearComplements()
{
    complements.assign(1, ComplementLine{});
}

} // namespace records
