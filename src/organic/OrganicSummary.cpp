/*
 * Reads summary files of nine numbers and, when the balance screen closes, writes the recorded and
 * forecast ones. The closing takes the spread values from the old recorded file, builds the new
 * recorded summary, derives the forecast from that, and writes the pair inside one storage::save.
 */
#include "organic/OrganicSummary.h"

#include "records/OrganicBalanceSummary.h"
#include "storage/Save.h"
#include "storage/TextFile.h"
#include "storage/TextValueFile.h"

namespace organic {

std::optional<SummaryValues> readSummary(const QString &path)
{
    storage::TextValueReader reader(path);
    if (!reader.isOpen())
        return std::nullopt;
    SummaryValues values{};
    // A value that cannot be read becomes 0 and the loop goes on, so callers may index all nine.
    for (double &value : values)
        if (!reader.read(value))
            value = 0;
    return values;
}

std::array<double, 4> spreadValues(const std::optional<SummaryValues> &values)
{
    if (!values)
        return {};
    return {(*values)[4], (*values)[5], (*values)[6], (*values)[7]};
}

bool writeClosingSummaries(qint16 campaign, const ClosingBoxes &boxes,
                           const std::array<double, 4> &atLoad)
{
    const QString recordedPath = records::spreadTotalsPath(campaign);
    const SummaryValues recorded =
        recordedSummary(boxes, atLoad, spreadValues(readSummary(recordedPath)));
    // The recorded summary must be built first, because it is an input of the forecast.
    const QString forecastPath = records::forecastTotalsPath(campaign);
    const SummaryValues forecast = forecastSummary(recorded, readSummary(forecastPath));
    // The forecast follows from the recorded totals: both or neither.
    return storage::save([&] {
        return storage::writeTextFile(recordedPath, summaryLine(recorded) + storage::LineEnd.toString())
               && storage::writeTextFile(forecastPath, summaryLine(forecast) + storage::LineEnd.toString());
    });
}

} // namespace organic
