#include "records/FertilisationPlanView.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "cropplan/ForecastPlanLine.h"
#include "records/FertilisationRecord.h"
#include "records/OperationFiles.h"
#include "storage/SubPaths.h"

namespace records {

namespace {

using Plan = cropplan::ForecastPlanLine;
using F = FertilisationRecord;
using Nutrients = std::array<double, 4>;

// The columns N tot, P2O5, K2O and CaO, which the recap adds up.
constexpr int NutrientColumns[] = {7, 9, 10, 11};

QString buriedText(int flag)
{
    return flag == 1 ? QStringLiteral("  O") : QStringLiteral("  N");
}

void addNutrients(Nutrients &sums, const QStringList &cells)
{
    for (std::size_t k = 0; k < sums.size(); ++k)
        sums[k] += basic::parseNumber(cells[NutrientColumns[k]]);
}

QStringList planCells(int slot, const storage::Record &line)
{
    const auto text = [&](storage::TextField field) { return basic::trimSpaces(line.get(field)); };
    QStringList cells;
    cells << text(Plan::Family) << u' ' + text(Plan::Product) << text(Plan::Period)
          << QString::number(line.get(Plan::QuantityPerHa))
          << QString::number(line.get(Plan::TotalQuantity)) << QString::number(line.get(Plan::CostPerHa))
          << QString::number(line.get(Plan::TotalCost));
    for (const storage::TextField unit : Plan::Units)
        cells << text(unit);
    cells << text(Plan::Observation) << buriedText(line.get(Plan::Buried)) << text(Plan::Stage)
          << text(Plan::Surface) << QString::number(slot);
    return cells;
}

QStringList appliedCells(const storage::Record &record)
{
    const auto text = [&](storage::TextField field) { return basic::trimSpaces(record.get(field)); };
    QStringList cells(PlanViewColumnCount);
    cells[0] = text(F::ProductFamily);
    cells[1] = u' ' + text(F::ProductName);
    cells[2] = record.get(F::Head.Date);
    cells[3] = text(F::QtyPerHa);
    for (std::size_t k = 0; k < 4; ++k)
        cells[NutrientColumns[k]] = text(F::UnitsPerHa[k]);
    cells[21] = buriedText(record.get(F::Buried));
    cells[22] = text(F::Work.CropStage);
    cells[23] = text(F::Work.Surface);
    return cells;
}

std::array<QString, 4> numberTexts(const Nutrients &values)
{
    std::array<QString, 4> texts;
    for (std::size_t k = 0; k < values.size(); ++k)
        texts[k] = basic::bareNumberText(values[k]);
    return texts;
}

} // namespace

FertilisationPlanView fertilisationPlanView(int planNo, const QString &parcelKey, int campaign)
{
    FertilisationPlanView view;
    Nutrients needs{};
    Nutrients planned{};
    for (const cropplan::PlanLineSlot &line : cropplan::planLines(planNo, campaign)) {
        view.crop = basic::trimSpaces(line.record.get(Plan::Crop));
        view.yield = basic::trimSpaces(line.record.get(Plan::YieldObjective));
        for (std::size_t k = 0; k < needs.size(); ++k) {
            view.recap[0][k] = basic::trimSpaces(line.record.get(Plan::Needs[k]));
            needs[k] = basic::parseNumber(view.recap[0][k]);
        }
        view.planRows.push_back({planCells(line.slot, line.record), false});
        addNutrients(planned, view.planRows.back().cells);
    }

    Nutrients applied{};
    const OperationFile applications{storage::subpath::Fertilisations, storage::subpath::FertilisationCounter,
                                     F::SlotLength, F::Head.Campaign, F::Head.Date,
                                     F::ProductFamily};
    for (const NumberedRecord &found : readOperations(applications, qint16(campaign))) {
        if (basic::trimSpaces(found.record.get(F::Head.ParcelKey)) != parcelKey)
            continue;
        view.appliedRows.push_back({appliedCells(found.record), false});
        addNutrients(applied, view.appliedRows.back().cells);
    }

    Nutrients restOfNeeds{};
    Nutrients restOfPlan{};
    for (std::size_t k = 0; k < needs.size(); ++k) {
        restOfNeeds[k] = needs[k] - applied[k];
        restOfPlan[k] = planned[k] - applied[k];
    }
    view.recap[1] = numberTexts(planned);
    view.recap[2] = numberTexts(applied);
    view.recap[3] = numberTexts(restOfNeeds);
    view.recap[4] = numberTexts(restOfPlan);
    return view;
}

} // namespace records
