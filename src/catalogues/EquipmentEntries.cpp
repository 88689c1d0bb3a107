/*
 * Turns what the entry boxes of an equipment card hold into rows for its pairing and log grids,
 * and gathers the names offered in its pick boxes. The row builders answer with no value when the
 * entry is too empty to add. Rows built here carry slot 0, as they have no stored line yet. The
 * name lists are read anew at each call, so nothing is shared between calls.
 */
#include "catalogues/EquipmentEntries.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "storage/CatalogueNameList.h"
#include "storage/SubPaths.h"

namespace catalogues {

namespace {

// `excluded` is compared with the trimmed name, so it must come trimmed; an empty one excludes
// nothing, as blank names are dropped anyway.
void appendNames(QStringList &names, QStringView nameList, const QString &excluded)
{
    for (const storage::NameListItem &item : storage::readNameList(nameList).items) {
        const QString name = basic::trimSpaces(item.name);
        if (!name.isEmpty() && name != excluded)
            names.append(name);
    }
}

} // namespace

QString appendToCombination(const QString &combination, const QString &chosen)
{
    const QString name = basic::trimSpaces(chosen);
    if (name.isEmpty())
        return combination;
    QString joined = combination;
    // Choosing "A", then "B", gives "A", then "A +B".
    if (!basic::trimSpaces(joined).isEmpty())
        joined += u" +";
    return joined + name;
}

std::optional<PairLine> pairingRow(const QString &combination, const PairingBoxes &boxes)
{
    QString equipment = basic::trimSpaces(combination);
    if (equipment.isEmpty()) {
        // A cost that reads as 0, such as "0.00", counts as none.
        if (basic::parseNumber(boxes[3]) == 0)
            return std::nullopt;
        equipment = u"Auto"_qs;
    }
    // The boxes hold the hourly cost first while the row holds the times first, hence the order 1,
    // 2, 0, 3.
    return PairLine{equipment, boxes[1], boxes[2], boxes[0], boxes[3], 0};
}

std::optional<LogLine> logRow(const LogEntry &entry)
{
    if (basic::parseNumber(entry.date) == 0 || basic::trimSpaces(entry.object).isEmpty())
        return std::nullopt;
    return LogLine{entry.maintenance ? u"E"_qs : u"C"_qs,
                   entry.date,
                   entry.object,
                   entry.contractor,
                   entry.hours,
                   entry.hectares,
                   entry.observation,
                   0};
}

QStringList tractorNames()
{
    QStringList names;
    appendNames(names, storage::subpath::TractorNames, {});
    return names;
}

QStringList associatedEquipmentNames(const QString &cardName)
{
    const QString excluded = basic::trimSpaces(cardName);
    QStringList names;
    for (const EquipmentType &type : equipmentTypes())
        if (type.word != u"Tracteurs")
            appendNames(names, type.nameList, excluded);
    return names;
}

} // namespace catalogues
