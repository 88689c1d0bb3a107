/*
 * Converts the previous version's crop states, spreading summary and forecast plans into the
 * contents of the handheld's files. Fixed-length records are read through forEachCounted with
 * their counter file, comma-separated files through rawValues. oldCampaign gives the campaign
 * number that the three other public functions take as their argument. Nothing is kept between
 * calls, so each one reads its files again.
 */
#include "exchange/OldHandheldFiles.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "exchange/HandheldExchangeFile.h"
#include "exchange/HandheldPlanFile.h"
#include "exchange/OldCropStateRecord.h"
#include "exchange/OldExportRecords.h"
#include "exchange/OldFiles.h"
#include "exchange/OldParcelRecord.h"
#include "platform/Collation.h"
#include "storage/Record.h"
#include "storage/TextValueFile.h"

#include <algorithm>
#include <cmath>

namespace exchange {

namespace {

using S = OldCropStateRecord;
using Old = OldParcelRecord;

// The slot is kept beside the record because sorting loses the position, and oldParcelLine writes
// it as the line's first field.
struct CropState {
    int slot;
    storage::Record record;
};

std::vector<CropState> cropStates()
{
    std::vector<CropState> states;
    forEachCounted(oldpath::CropStates, oldpath::CropStateCounter, S::SlotLength,
                   [&](int slot, const storage::Record &r) { states.push_back({slot, r}); });
    return states;
}

// The mark stands in the islet number, not in the parcel's name.
bool deleted(const storage::Record &state)
{
    return basic::trimSpaces(state.get(Old::IsletNo)) == u"***";
}

QString oldParcelLine(const CropState &state)
{
    const storage::Record &r = state.record;
    return exchangeLine({number5(state.slot), r.get(S::Number), r.get(Old::IsletNo), r.get(Old::ParcelName),
                         r.get(Old::CultivableArea), r.get(Old::UsedArea).left(6), r.get(S::Campaign), r.get(S::CropName),
                         r.get(S::CropFamily), number5(r.get(S::ForecastPlanNo))});
}

// The first values of a comma-separated text file, as written (an absent
// value or file gives empty texts).
QStringList rawValues(QStringView subPath, int count)
{
    QStringList values;
    storage::TextValueReader reader(subPath);
    // The result has exactly count entries whatever the file holds, so callers can index it
    // without checking its size.
    for (int i = 0; i < count; ++i) {
        const std::optional<storage::TextValueReader::RawValue> value =
            reader.isOpen() ? reader.nextRaw() : std::nullopt;
        values.append(value ? value->text : QString());
    }
    return values;
}

// Builds 27 entries: 4 leading ones, 12 unit totals, the observation and 10 product groups. Code
// "008" becomes "2008". The headings are padded to 70 characters, but longer ones are not cut.
QString oldPlanLine(int slot, const storage::Record &r)
{
    using F = OldForecastPlanRecord;
    QStringList fields{QStringLiteral("2") + r.get(F::CampaignCode), basic::formatNumber(slot, u"0000"),
                       (basic::trimSpaces(r.get(F::Heading1)) + QStringLiteral("  ")
                        + basic::trimSpaces(r.get(F::Heading2)))
                           .leftJustified(70),
                       number5(r.get(F::Number))};
    // Each total adds one unit over the ten products. Unit 0 of product 1, for example, is read at
    // 187 + 110 + 50 = 347. Totals longer than five characters are kept whole.
    for (int unit = 0; unit < 12; ++unit) {
        double total = 0;
        for (int k = 0; k < F::Products; ++k)
            total += basic::parseNumber(r.get(F::product(k).Units[unit]));
        fields.append(basic::plainNumberText(total).rightJustified(5));
    }
    fields.append(r.get(F::Observation));
    for (int k = 0; k < F::Products; ++k)
        fields.append(planProductGroup(r.get(F::product(k).Name), r.get(F::product(k).Quantity), u"__/__/__"));
    return exchangeLine(fields, true);
}

} // namespace

std::optional<qint16> oldCampaign()
{
    // The campaign is the fourth value of the period file. It is rounded before the conversion,
    // and a result outside the 16-bit range or below 1 gives no campaign.
    const std::optional<qint16> campaign =
        basic::toInt16(std::round(basic::parseNumber(rawValues(oldpath::CampaignPeriod, 4).value(3))));
    if (!campaign || *campaign < 1)
        return std::nullopt;
    return campaign;
}

HandheldCropPlanFiles oldCropPlanFiles(qint16 campaign)
{
    const std::vector<CropState> states = cropStates();
    // Pointers into states, which must therefore not grow or be reordered from here on.
    std::vector<const CropState *> live;
    for (const CropState &state : states)
        if (!deleted(state.record))
            live.push_back(&state);
    // Sorted in Windows collation order on the trimmed sort text; being stable, the sort leaves
    // parcels with equal texts in the order they were read.
    std::ranges::stable_sort(live, [](const CropState *a, const CropState *b) {
        return platform::windowsCollate(basic::trimSpaces(a->record.get(S::SortText)),
                                        basic::trimSpaces(b->record.get(S::SortText)))
               < 0;
    });
    QStringList parcelLines;
    QStringList crops;
    // Parcels of all campaigns are listed, each line carrying its own; only the summary below is
    // limited to the requested one.
    for (const CropState *state : live) {
        parcelLines.append(oldParcelLine(*state));
        crops.append(state->record.get(S::CropName));
    }
    // The summary counts the campaign's deleted parcels too.
    std::vector<RecapArea> areas;
    for (const CropState &state : states) {
        const storage::Record &r = state.record;
        // Compared as numbers, so spaces around the stored text don't matter.
        if (basic::parseNumber(r.get(S::Campaign)) == campaign)
            areas.push_back(recapArea(r.get(S::CropFamily), r.get(S::CropName), r.get(Old::CultivableArea),
                                      r.get(Old::UsedArea)));
    }
    return {campaignFileBytes(campaign), exchangeFileBytes(parcelLines), cropListBytes(crops),
            cropRecapBytes(areas)};
}

HandheldFile oldSpreadingSummary(qint16 campaign)
{
    const QString name = QString::number(campaign);
    // For 2008 the file is Fichiers/2008-Epand.fic; if it is absent, eight empty texts are passed
    // on.
    return spreadingSummaryFile(campaign, rawValues(QStringLiteral("Fichiers/") + name + QStringLiteral("-Epand.fic"), 8),
                                SummaryPadding::Left);
}

HandheldFile oldPlanFile(qint16 campaign)
{
    using F = OldForecastPlanRecord;
    // The campaign before and every later one: 2008 keeps the codes from "007".
    const double lowestCode = basic::parseNumber(QString::number(campaign).right(3)) - 1;
    QStringList lines;
    forEachCounted(oldpath::ForecastPlans, oldpath::ForecastPlanCounter, F::SlotLength,
                   [&](int slot, const storage::Record &r) {
                       // The slot number goes into the line, so plans left out by this test leave
                       // gaps in the numbering instead of shifting it.
                       if (basic::parseNumber(r.get(F::CampaignCode)) >= lowestCode)
                           lines.append(oldPlanLine(slot, r));
                   });
    return {handheld::Histo, QStringLiteral("Dedod.txt"), exchangeFileBytes(lines)};
}

} // namespace exchange
