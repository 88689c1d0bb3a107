/*
 * Connects the product files, the pairing file and the journal to the treatment entry.
 * phytoProductRows builds the grid rows, and pickTreatmentProduct later takes the number and
 * equipment cells of one such row. It checks the number, reads the record afresh, lets
 * PhytoWork::pickProduct fill the boxes and adds the application number last. saveTreatment uses
 * the same family lookup and record reading, so pick and save accept the same product numbers.
 */
#include "records/PhytoProducts.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "catalogues/EquipmentPairing.h"
#include "catalogues/PhytoProductRecord.h"
#include "platform/Collation.h"
#include "records/JournalEntry.h"
#include "records/OperationFiles.h"
#include "storage/CatalogueNameList.h"
#include "storage/DataPath.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <algorithm>

namespace records {

namespace {

using Product = catalogues::PhytoProductRecord;

} // namespace

// The match is exact, case included. The pointer leads into the PhytoFamilies table, so the caller
// frees nothing; saveTreatment treats null as incomplete data.
const catalogues::PhytoFamily *phytoFamily(QStringView word)
{
    for (const catalogues::PhytoFamily &family : catalogues::PhytoFamilies)
        if (family.word == word)
            return &family;
    return nullptr;
}

std::vector<ImplementRow> phytoProductRows(const catalogues::PhytoFamily &family)
{
    struct Listed {
        platform::CollationKey key;
        storage::NameListItem item;
    };
    // Each name's collation key is computed once here rather than at every comparison of the sort.
    std::vector<Listed> listed;
    for (const storage::NameListItem &item :
         storage::readNameList(family.names, storage::ZeroNumber::EndsList).items)
        listed.push_back({platform::collationKey(item.name), item});
    // A sorted list box keeps equal names in the order they were added.
    std::stable_sort(listed.begin(), listed.end(), [](const Listed &a, const Listed &b) {
        return platform::windowsCollate(a.key, b.key) < 0;
    });
    std::vector<ImplementRow> rows;
    rows.reserve(listed.size());
    storage::RecordReader products(family.products, Product::SlotLength);
    for (const Listed &product : listed) {
        const storage::Record &record = products.read(product.item.number);
        // A grid cell holds its text up to the first zero byte, as the card's
        // never-written fields are zero bytes, not a text to carry into a save.
        const auto cell = [&record](storage::TextField field) {
            // Without a zero byte indexOf gives -1, and left(-1) returns the whole text. A field
            // made only of zero bytes gives an empty cell.
            const QString text = record.get(field);
            return basic::trimSpaces(text.left(text.indexOf(QChar(0))));
        };
        // The cell order is relied on elsewhere: PhytoProductNoColumn (0) and PhytoEquipmentColumn
        // (3) index into it.
        rows.push_back({{QString::number(product.item.number), basic::trimSpaces(product.item.name),
                         cell(Product::Stock), cell(Product::Equipment), cell(Product::Observation)}});
    }
    return rows;
}

std::optional<storage::Record> readPhytoProduct(const catalogues::PhytoFamily &family,
                                                int productNo)
{
    const storage::RecordFile products(family.products, Product::SlotLength);
    // Slots count from 1: in a file of 12 slots, 1 to 12 are read, while 0 and 13 give no record.
    if (productNo < 1 || productNo > products.slotCount())
        return std::nullopt;
    return products.read(productNo);
}

// File presence and match are kept apart because pickProduct skips the global costs only when the
// file is missing, not when no pairing matches.
PhytoPairing phytoPairing(const QString &equipment)
{
    PhytoPairing found;
    found.filePresent = storage::fileExists(storage::subpath::TractorPairs);
    found.match = catalogues::findPairing(equipment, catalogues::TreatmentPairings).pairing;
    return found;
}

// Product and crop are trimmed on both sides, but the parcel key is compared as it stands, so the
// caller must pass it exactly as the journal holds it. Two matching entries give 3, and none gives
// 1.
int applicationNumber(qint16 campaign, const QString &productName, const QString &parcelKey,
                      const QString &crop)
{
    using J = JournalEntry;
    const QString product = basic::trimSpaces(productName);
    const QString wantedCrop = basic::trimSpaces(crop);
    // Counted in place: nothing of the journal is kept.
    int counted = 0;
    forEachJournalEntry(campaign, {QString(kind::Phyto.toString()), std::nullopt},
                        [&](const storage::RecordScan &e) {
                            if (e.get(J::ParcelKey) == parcelKey
                                && basic::trimSpaces(e.get(J::Title)) == product
                                && basic::trimSpaces(e.get(J::Crop)) == wantedCrop)
                                ++counted;
                        });
    return counted + 1;
}

bool pickTreatmentProduct(PhytoWork &work, const catalogues::PhytoFamily &family,
                          const QStringList &row, const FirstParcel &first,
                          const std::array<QString, phyto::ZoneClassCount> &classAreas,
                          qint16 campaign)
{
    // A row without a product number (the blank row of an empty list) picks nothing.
    const std::optional<qint32> productNo =
        basic::toInt32(basic::parseNumber(row.value(PhytoProductNoColumn)));
    // The treatment record holds the product number in 16 bits, so a number above the limit is
    // refused before any file is read.
    if (!productNo || *productNo < 1 || *productNo > MaxLinkedRecordNo)
        return false;
    const std::optional<storage::Record> product = readPhytoProduct(family, *productNo);
    // Both refusals come before pickProduct, which is what leaves the current entry untouched on
    // false.
    if (!product)
        return false;
    const QString equipment = row.value(PhytoEquipmentColumn);
    work.pickProduct({*productNo, equipment, first.crop, classAreas}, *product,
                     phytoPairing(equipment));
    // Islet "012" and parcel "034" give "012_034".
    const QString key = basic::trimSpaces(first.islet) + u'_' + basic::trimSpaces(first.parcel);
    // Must follow pickProduct, which empties this box and puts the record's product name in
    // names[0]; the count goes by that name, not by the grid row's.
    work.boxes.numbers[phyto::ApplicationNo] = basic::formatNumber(
        applicationNumber(campaign, work.boxes.names[0], key, first.crop), u"0");
    return true;
}

} // namespace records
