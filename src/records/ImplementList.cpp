/*
 * Turns one equipment family into the rows of a pick grid by joining three sources: the family's
 * name list gives the order and the numbers, the card file gives the name behind each number, and
 * the pairing lines are looked up by the family word and that name.
 */
#include "records/ImplementList.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/EquipmentLines.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/EquipmentTypes.h"
#include "records/InterventionRecord.h"
#include "storage/RecordFile.h"

namespace records {

std::vector<ImplementRow> implementRows(const catalogues::EquipmentType &family)
{
    using E = catalogues::EquipmentRecord;
    const bool irrigation = family.word == IrrigationFamily;
    const storage::RecordFile cards(family.cardFile, E::SlotLength);
    std::vector<ImplementRow> rows;
    for (const storage::NameListItem &item : storage::readNameList(family.nameList).items) {
        const storage::Record card = cards.read(item.number);
        const QString name = basic::trimSpaces(card.get(E::MatosText[0]));
        // Made anew for each item, so a column left unset stays empty instead of carrying over the
        // previous item's text.
        QStringList cells(ImplementColumnCount);
        cells[0] = basic::bareNumberText(item.number);
        cells[1] = name;
        if (irrigation) {
            cells[5] = basic::trimSpaces(card.get(E::MatosNb[0])); // price per m3
            cells[4] = basic::trimSpaces(card.get(E::MatosNb[1])); // m3 per hectare
            cells[6] = basic::trimSpaces(card.get(E::MatosNb[2])); // cost per hectare
        }
        const std::vector<catalogues::PairLine> pairs = catalogues::readPairLines(family.word, name);
        if (pairs.empty())
            rows.push_back({cells});
        // The same cells are reused, so further rows repeat the number and name; 5 minutes show as
        // 05. An item without pairings has already got its one row, so rows.back() below is its
        // own. Three pairings on rows 1 to 3 leave row 3 plain; a single row 4 after them is
        // tinted.
        for (const catalogues::PairLine &pair : pairs) {
            cells[2] = pair.equipment;
            cells[3] = pair.hours;
            cells[4] = basic::formatNumber(basic::parseNumber(pair.minutes), u"00");
            cells[5] = pair.hourlyCost;
            cells[6] = pair.hectareCost;
            rows.push_back({cells});
        }
        // Grid row numbers start at 1 below the header.
        rows.back().tinted = rows.size() % 2 == 0;
    }
    return rows;
}

} // namespace records
