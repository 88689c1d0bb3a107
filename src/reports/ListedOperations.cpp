/*
 * Picks a campaign's records by parcel and puts them in date order through a temporary list that
 * pairs each record with its sort key.
 */
#include "reports/ListedOperations.h"

#include "reports/ReportGrids.h"

#include <algorithm>

namespace reports {

std::vector<records::NumberedRecord> listedOperations(const records::OperationFile &file,
                                                      storage::TextField parcelKey, qint16 campaign,
                                                      const QStringList &selectionEntries)
{
    QSet<QString> keys;
    // The first 7 characters of an entry are the parcel key; the set absorbs repeated ones.
    for (const QString &entry : selectionEntries)
        keys.insert(entry.left(7));
    std::vector<std::pair<QString, records::NumberedRecord>> listed;
    for (records::NumberedRecord &numbered : records::readOperations(file, campaign))
        if (keys.contains(numbered.record.trimmed(parcelKey))) {
            QString key = dateKey(numbered.record.get(file.date));
            listed.emplace_back(std::move(key), std::move(numbered));
        }
    // Compares the keys only, as text; a stable sort is needed to keep same-day records in the
    // order they were read.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<records::NumberedRecord> sorted;
    sorted.reserve(listed.size());
    for (auto &[key, numbered] : listed)
        sorted.push_back(std::move(numbered));
    return sorted;
}

} // namespace reports
