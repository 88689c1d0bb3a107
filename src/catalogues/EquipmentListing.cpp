/*
 * Builds the rows of the printed equipment list by going through each type's name list and
 * fetching the card every entry points to. The name list decides which cards appear and in what
 * order, but the name and second text printed come from the card itself.
 */
#include "catalogues/EquipmentListing.h"

#include "basic/Trim.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/EquipmentTypes.h"
#include "storage/CatalogueNameList.h"
#include "storage/RecordFile.h"

namespace catalogues {

namespace {

// A field of a slot never written (past the end of the file) shows empty.
QString shown(const storage::Record &card, storage::TextField field)
{
    QString text = card.get(field);
    // Null characters are taken out before trimming, so that blanks next to them reach the ends of
    // the text and are trimmed as well.
    text.remove(QChar(0));
    return basic::trimSpaces(text);
}

} // namespace

QList<QStringList> equipmentListingRows()
{
    QList<QStringList> rows{
        {QStringLiteral("Type"), QStringLiteral("Nom"), QStringLiteral("Marque")}};
    for (const EquipmentType &type : equipmentTypes()) {
        const storage::RecordFile cards(type.cardFile, EquipmentRecord::SlotLength);
        // Entries numbered 0 are already dropped here; the test below drops the negative ones, so
        // that only numbers from 1 up are used as card slots.
        const storage::NameList list =
            storage::readNameList(type.nameList, storage::ZeroNumber::Skipped);
        for (const storage::NameListItem &item : list.items) {
            if (item.number < 0)
                continue;
            const storage::Record card = cards.read(item.number);
            rows.append({type.word.toString(), shown(card, EquipmentRecord::MatosText[0]),
                         shown(card, EquipmentRecord::MatosText[1])});
        }
    }
    // A size of 1 means that only the heading row is there.
    if (rows.size() == 1)
        rows.append(QStringList{QString(), QString(), QString()});
    return rows;
}

} // namespace catalogues
