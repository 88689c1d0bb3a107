/*
 * Works out what the soil contributes to a plan, using the numbers held as text in the plan boxes.
 * Each box is parsed when it is read and results are written back as text, so a later step can
 * read what an earlier one wrote. The residual nitrogen comes first, from the measurement, the
 * estimate or the surplus; then the humus value, then the three totals. missingResidualInputs
 * writes nothing to the boxes.
 */
#include "fertplans/ContributionBalance.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"

namespace fertplans {

double PlanBoxes::value(int box) const
{
    return basic::parseNumber(text[box]);
}

EstimateInputs estimateInputs(const PlanBoxes &boxes)
{
    EstimateInputs in;
    in.grasslandN = boxes.value(box::GrasslandN);
    in.organicN = boxes.value(box::OrganicN);
    in.mineralN = boxes.value(box::MineralN);
    in.previousCropN = boxes.value(box::PreviousCropN);
    in.rainfall = boxes.value(box::Rainfall);
    in.stones = boxes.value(StonesBox);
    in.depth = boxes.value(DepthBox);
    in.soilType = boxes.soilType;
    // With no previous crop chosen the comparison is false, so an empty choice counts as not
    // irrigated.
    in.irrigatedSpringCrop = boxes.previousCrop == PreviousCropType::IrrigatedSpringCrop;
    return in;
}

// Rainfall is reported only when the measured residual is 0 too, because a positive measurement
// replaces the estimate: with 40 measured and no rainfall, that warning is left out.
QStringList missingResidualInputs(const PlanBoxes &boxes)
{
    // Compared with exactly 0: a negative value counts as given.
    const struct {
        bool missing;
        const char *text;
    } checks[] = {
        {boxes.value(OrganicMatterBox) == 0, "ATTENTION, la teneur en Matière organique n'a pas été renseignée"},
        {boxes.value(DepthBox) == 0, "ATTENTION, la profondeur exploitable du sol n'a pas été renseignée"},
        {boxes.value(box::PreviousYield) == 0, "ATTENTION, la quantité récoltée du précédent n'a pas été renseignée"},
        {boxes.value(box::Rainfall) == 0 && boxes.value(box::MeasuredResidual) == 0,
         "ATTENTION, la pluviométrie d'octobre à mars n'a pas été renseignée"},
    };
    QStringList warnings;
    for (const auto &check : checks) {
        if (check.missing)
            warnings << QString::fromUtf8(check.text) + QStringLiteral("\rLes calculs seront impossibles");
    }
    return warnings;
}

HumusClass humusClass(double organicMatterPercent)
{
    // One threshold for every soil: the plan holds no clay percentage to
    // move it by.
    constexpr double threshold = 1.7;
    // The middle band runs from 1.5 to 1.9: 1.4 is Weak, 1.7 Medium and 2.0 Strong. A content of 0
    // also falls in Weak.
    if (organicMatterPercent <= threshold - 0.2)
        return HumusClass::Weak;
    if (organicMatterPercent > threshold + 0.2)
        return HumusClass::Strong;
    return HumusClass::Medium;
}

QString humusMineralisationText(const HumusTableTexts &table, HumusClass humusClass,
                                std::optional<PreviousCropType> previousCrop)
{
    if (!previousCrop)
        return {};
    // The table holds four previous-crop entries per class, in the order of HumusClass. Weak is 2,
    // so its block starts at 8, and a crop whose enum value is 1 reads entry 9.
    const int block = static_cast<int>(humusClass) * 4;
    return basic::formatNumber(basic::parseNumber(table[block + static_cast<int>(*previousCrop)]), u"###");
}

bool computeContributionBalance(PlanBoxes &boxes, const HumusTableTexts &humusTable)
{
    const double measured = boxes.value(box::MeasuredResidual);
    QString &residualText = boxes.text[box::Residual];
    double residual = 0;
    bool estimated = true;

    if (measured > 0) {
        // The measurement is copied as typed, and the estimate is not run, so the function returns
        // true.
        residualText = boxes.text[box::MeasuredResidual];
    } else if (const std::optional<int> estimate = residualNitrogenEstimate(estimateInputs(boxes))) {
        residual = *estimate;
        if (measured == 0)
            residualText = basic::numberText(residual);
    } else {
        estimated = false;
    }

    if (measured > 0) {
        residual = measured;
    } else if (measured == 0 && boxes.value(box::Rainfall) == 0) {
        // With neither a measurement nor rainfall, the surplus replaces whatever the estimate
        // gave; the return value still tells whether that estimate succeeded.
        residual = nitrogenSurplus(estimateInputs(boxes));
        residualText = basic::numberText(residual);
    }
    if (basic::parseNumber(residualText) < 0)
        residualText = QStringLiteral("0");

    boxes.text[box::Humus] = humusMineralisationText(humusTable, humusClass(boxes.value(OrganicMatterBox)),
                                                     boxes.previousCrop);

    QString &totalN = boxes.text[box::TotalN];
    // Reads back the humus box, so it must come after that box is written: 45 residual, 10
    // irrigation and 30 humus give 85.
    totalN = basic::formatNumber(residual + boxes.value(box::IrrigationN) + boxes.value(box::Humus), u"###");
    if (basic::parseNumber(totalN) < 0)
        totalN = QStringLiteral("0");
    // Boxes 5, 9 and 13 follow the grassland, organic and mineral N boxes, and box 2 follows the
    // previous crop's. 40 + 30 + 20 - 50 - 10 gives 30. Potash uses the box after each of these.
    // Neither total is floored at 0, unlike nitrogen.
    boxes.text[box::TotalP] = basic::formatNumber(
        boxes.value(5) + boxes.value(9) + boxes.value(13) - boxes.value(2) - boxes.value(29), u"###");
    boxes.text[box::TotalK] = basic::formatNumber(
        boxes.value(6) + boxes.value(10) + boxes.value(14) - boxes.value(3) - boxes.value(30), u"###");
    return estimated;
}

} // namespace fertplans
