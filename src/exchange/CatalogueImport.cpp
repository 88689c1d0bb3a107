/*
 * Imports the old catalogues in two steps: readOldCatalogues converts them in memory, and
 * writeCatalogues then stores the result in the new files. A refusal ends the first step at once
 * with its cause in refused; the catalogues read so far remain in the result, so a caller must
 * look at refused before writing. Each import points to its description, which must therefore
 * outlive it.
 */
#include "exchange/CatalogueImport.h"

#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "exchange/ImportCounts.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/TextFile.h"
#include "storage/TextValueFile.h"

#include <algorithm>

namespace exchange {

namespace {

// The name the previous version gives a deleted item.
const QString DeletedName = QStringLiteral("**********");

// Marked deleted, or a slot never written (its field all zero bytes).
bool isDeleted(const storage::Record &old, storage::TextField field)
{
    // A field of blanks trims to an empty text, matches neither test and counts as live.
    const QString text = old.trimmed(field);
    return text == DeletedName || text == QString(field.width, QChar(0));
}

// Puts back the quotes the reader took off, so that a copied line keeps the form of the old one.
QString asWritten(const storage::TextValueReader::RawValue &value)
{
    return value.quoted ? u'"' + value.text + u'"' : value.text;
}

} // namespace


CatalogueImports readOldCatalogues(std::span<const CatalogueDescription> descriptions)
{
    CatalogueImports imports;
    for (const CatalogueDescription &description : descriptions) {
        CatalogueImport &imported = imports.catalogues.emplace_back();
        imported.description = &description;
        const int oldSlots = storage::RecordFile(description.oldRecords, description.oldSlotLength).slotCount();
        int &highest = imported.oldRecords;
        storage::TextValueReader list(description.oldList);
        // A list that does not open leaves the highest number at 0, and no record is converted. A
        // name without its number ends the reading.
        while (list.isOpen() && !list.atEnd()) {
            const auto name = list.nextRaw();
            const auto number = list.nextRaw();
            if (!name || !number)
                break;
            const double value = basic::parseNumber(number->text);
            if (value > oldSlots)
                continue; // its record is not in the old file
            imported.listText += asWritten(*name) + u',' + asWritten(*number) + QStringLiteral("\r\n");
            // A pair naming no record (0, a negative number) leaves it as it is.
            if (const std::optional<qint32> whole = basic::floorToInt32(value))
                highest = std::max(highest, *whole);
        }
        // With 5 old slots and pairs numbered 3 and 7, the second pair is dropped and records 1 to
        // 3 are converted, named or not. The limit comes first because some conversions narrow the
        // number to 16 bits.
        if (highest > LargestImportNumber) {
            imports.refused = {description.oldList};
            return imports;
        }
        const bool renumbered = !description.newCounter.isEmpty();
        for (storage::RecordReader reader(description.oldRecords, description.oldSlotLength);
             reader.next() && reader.slot() <= highest;) {
            if (renumbered && isDeleted(reader.record(), description.deletionField))
                continue;
            const int recordNo = renumbered ? int(imported.records.size()) + 1 : reader.slot();
            if (renumbered)
                imported.newNumbers.insert(reader.slot(), recordNo);
            std::optional<storage::Record> converted = description.convert(reader.record(), recordNo, description);
            if (!converted) {
                imports.refused = {description.oldRecords, reader.slot()};
                return imports;
            }
            imported.records.push_back(std::move(*converted));
        }
    }
    return imports;
}

bool writeCatalogues(const CatalogueImports &imports)
{
    for (const CatalogueImport &imported : imports.catalogues) {
        const CatalogueDescription &description = *imported.description;
        const bool renumbered = !description.newCounter.isEmpty();
        if (renumbered && imported.oldRecords == 0)
            continue; // nothing to count: the catalogue stays as it is
        // If the old records were all marked deleted, the file is left alone but the counter is
        // still set to 0.
        if (!imported.records.empty()
            && !storage::rewriteRecordFile(description.newRecords, description.newSlotLength, imported.records))
            return false;
        // Comes after the records, so that a failed record file leaves the present list or counter
        // in place.
        const bool listed = renumbered ? storage::writeCount(description.newCounter, qint32(imported.records.size()))
                                       : storage::writeTextFile(description.newList, imported.listText);
        if (!listed)
            return false;
    }
    return true;
}

} // namespace exchange
