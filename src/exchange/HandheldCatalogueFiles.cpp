/*
 * Builds in memory the text files that take the catalogues to the handheld, and copies the
 * program's images straight into its folder. For most catalogues the name list gives the order and
 * the slots, the slot gives the record, and a small function per catalogue picks the fields, which
 * are then cleaned, joined and wrapped into one file's bytes. Seeds take another path, their list
 * being built from the records themselves. The catalogue half writes nothing to disk, whereas the
 * image half writes as it goes.
 */
#include "exchange/HandheldCatalogueFiles.h"

#include "basic/FormatPicture.h"
#include "basic/Trim.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/EquipmentTypes.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "exchange/HandheldExchangeFile.h"
#include "platform/Collation.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace exchange {

namespace {

// An item of a catalogue in list order: the text it is listed by and the
// slot of its record.
struct ListedItem {
    QString text;
    int slot;
};

// Texts that collate equal keep the order they came in, so the same catalogue gives the same lines
// on each run.
void sortAsListed(std::vector<ListedItem> &items)
{
    std::ranges::stable_sort(items, [](const ListedItem &a, const ListedItem &b) {
        return platform::windowsCollate(a.text, b.text) < 0;
    });
}

// Entries numbered zero or below name no slot and are dropped here, so callers can read the record
// of whatever comes back without checking the number.
std::vector<ListedItem> listedItems(QStringView nameList)
{
    std::vector<ListedItem> items;
    for (const storage::NameListItem &item : storage::readNameList(nameList, storage::ZeroNumber::Skipped).items)
        if (item.number > 0)
            items.push_back({item.name, item.number});
    sortAsListed(items);
    return items;
}

using LineOf = std::function<QStringList(const ListedItem &, const storage::Record &)>;

// A line per listed item of the catalogue, from the record in its slot.
QStringList catalogueLines(QStringView nameList, QStringView records, int slotLength, const LineOf &lineOf)
{
    QStringList lines;
    const storage::RecordFile file(records, slotLength);
    for (const ListedItem &item : listedItems(nameList))
        lines.append(exchangeLine(lineOf(item, file.read(item.slot))));
    return lines;
}

// Pads with leading zeros, so slot 7 is written 007.
QString number3(int value)
{
    return basic::formatNumber(value, u"000");
}

HandheldFile propFile(const QString &name, const QStringList &lines)
{
    return {handheld::Prop, name, exchangeFileBytes(lines)};
}

// The observation is cut to 40 characters before the line is cleaned; the length still holds
// afterwards, as cleaning swaps characters one for one.
HandheldFile phytoFile(const catalogues::PhytoFamily &family)
{
    using P = catalogues::PhytoProductRecord;
    return propFile(QStringLiteral("Prop") + family.word.toString() + QStringLiteral(".txt"),
                    catalogueLines(family.names, family.products, P::SlotLength,
                                   [](const ListedItem &item, const storage::Record &r) -> QStringList {
                                       return {number3(item.slot), r.get(P::ProductName), r.get(P::DosePerHa),
                                               r.get(P::Observation).left(40)};
                                   }));
}

HandheldFile irrigationFile()
{
    using E = catalogues::EquipmentRecord;
    constexpr int WaterPerHa = 1;
    return propFile(QStringLiteral("PropIrrigation.txt"),
                    catalogueLines(storage::subpath::IrrigationEquipmentNames, storage::subpath::IrrigationEquipmentCards, E::SlotLength,
                                   [](const ListedItem &item, const storage::Record &r) -> QStringList {
                                       return {number3(item.slot), r.get(E::MatosText[0]), r.get(E::MatosNb[WaterPerHa]),
                                               r.get(E::MatosObs).left(40)};
                                   }));
}

// The work time per hectare of each paired machine, by type word and name:
// the pairing written last wins; a cancelled one ("@@@@") names no type.
struct PairingTimes {
    // Reads the pairing file once from its start, so a later record overwrites an earlier one with
    // the same type and name. Both parts of the key are trimmed, as padding would otherwise make
    // equal names miss each other; 2 hours 5 minutes is kept as 02:05.
    PairingTimes()
    {
        using T = catalogues::TractorPairRecord;
        for (storage::RecordReader reader(storage::subpath::TractorPairs, T::SlotLength); reader.next();) {
            const storage::Record &r = reader.record();
            times[{basic::trimSpaces(r.get(T::MatAssosFamille)), basic::trimSpaces(r.get(T::MatAssosNom))}] =
                basic::formatNumber(r.get(T::MatAssosHeures), u"00") + u':'
                + basic::formatNumber(r.get(T::MatAssosMn), u"00");
        }
    }
    // Trims the name as the constructor did but takes the type as given, so the type must come
    // without padding. A machine with no pairing gets 00:00.
    QString of(QStringView type, const QString &name) const
    {
        return times.value({type.toString(), basic::trimSpaces(name)}, QStringLiteral("00:00"));
    }
    QHash<std::pair<QString, QString>, QString> times;
};

HandheldFile equipmentFile()
{
    using E = catalogues::EquipmentRecord;
    // The order here is the order of the blocks in the file, since lines are sorted within one
    // type and not across types. The words serve both to find the type and as the key of the
    // pairing times, so their spelling must match both.
    constexpr QStringView Types[] = {u"Tracteurs", u"Sol", u"Semis", u"Epandeurs", u"Pulvés", u"Récolte", u"Divers"};
    const PairingTimes pairings;
    QStringList lines;
    for (const QStringView word : Types) {
        const catalogues::EquipmentType *type = catalogues::equipmentTypeOf(word);
        lines += catalogueLines(type->nameList, type->cardFile, E::SlotLength,
                                [&](const ListedItem &item, const storage::Record &r) -> QStringList {
                                    return {number3(item.slot), r.get(E::MatosText[0]), pairings.of(word, item.text),
                                            r.get(E::MatosObs).left(40)};
                                });
    }
    return propFile(QStringLiteral("PropInter.txt"), lines);
}

HandheldFile seedFile()
{
    using S = catalogues::SeedRecord;
    std::vector<ListedItem> items;
    // An empty record fills index 0, so that the record of slot 1 lands at index 1 and the slot
    // can serve as index.
    std::vector<storage::Record> records(1);
    const qint32 count = storage::readCount(storage::subpath::SeedCounter);
    // The counter is tested before reading, so with a counter of 3 the loop ends after slot 3 even
    // if the file holds more records.
    for (storage::RecordReader reader(storage::subpath::Seeds, S::SlotLength); reader.slot() < count && reader.next();) {
        const storage::Record &r = reader.record();
        // Kept even when the record is left out of the list: skipping it would shift the records
        // after it away from their slots.
        records.push_back(r);
        if (!r.get(S::Family).startsWith(u"@@@@"))
            items.push_back(
                {basic::trimSpaces(r.get(S::Family)) + u' ' + basic::trimSpaces(r.get(S::Crop)), reader.slot()});
    }
    sortAsListed(items);
    QStringList lines;
    for (const ListedItem &item : items) {
        const storage::Record &r = records[item.slot];
        lines.append(exchangeLine({number3(item.slot), r.get(S::Family), r.get(S::Crop), r.get(S::Variety),
                                   r.get(S::QuantityPerHa), r.get(S::DensityPerHa), r.get(S::DensityPerM2),
                                   r.get(S::DensityPerMetre)}));
    }
    return propFile(QStringLiteral("PropSemis.txt"), lines);
}

HandheldFile fertiliserFile()
{
    using F = catalogues::FertiliserProductRecord;
    using M = catalogues::ManureProductRecord;
    QStringList lines = catalogueLines(storage::subpath::FertiliserNames, storage::subpath::FertiliserProducts, F::SlotLength,
                                       [](const ListedItem &item, const storage::Record &r) -> QStringList {
                                           return {number3(item.slot), r.get(F::TradeName), r.get(F::Content[0]),
                                                   r.get(F::Content[1]), r.get(F::Content[2]),
                                                   r.get(F::Observation).left(40)};
                                       });
    for (const catalogues::ManureSpecies &species : catalogues::ManureSpeciesGroups)
        lines += catalogueLines(species.names, species.products, M::SlotLength,
                                [&](const ListedItem &, const storage::Record &r) -> QStringList {
                                    // A manure goes out under the number stored in its record, not
                                    // under its slot. A stored 12 becomes 012, while a text that
                                    // is no whole number, blank included, goes out as it stands.
                                    const QString stored = r.get(M::RecordNumberText);
                                    bool isNumber = false;
                                    const int number = basic::trimSpaces(stored).toInt(&isNumber);
                                    // The caption and underscore count towards the 40 characters,
                                    // so a long product name loses its end while the species stays
                                    // readable in front.
                                    return {isNumber ? number3(number) : stored,
                                            (species.caption.toString() + u'_' + r.get(M::ProductName)).left(40),
                                            r.get(M::Content[0]), r.get(M::Content[1]), r.get(M::Content[2]),
                                            r.get(M::Observation).left(40)};
                                });
    return propFile(QStringLiteral("PropEngrais.txt"), lines);
}

} // namespace

std::vector<HandheldFile> handheldCatalogueFiles()
{
    std::vector<HandheldFile> files;
    for (const catalogues::PhytoFamily &family : catalogues::PhytoFamilies)
        files.push_back(phytoFile(family));
    files.push_back(irrigationFile());
    files.push_back(equipmentFile());
    files.push_back(seedFile());
    files.push_back(fertiliserFile());
    return files;
}

// A missing images folder lists no files and so counts as success. Files copied before a failure
// stay in place.
bool copyHandheldImages(const QString &syncFolder)
{
    const QFileInfoList images =
        QDir(storage::dataPath(storage::subpath::ImagesFolder)).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &image : images) {
        // Links in the images folder are passed over without failing the copy, unlike a link found
        // at the target.
        if (image.isSymLink())
            continue;
        const QString target = QDir(syncFolder).filePath(image.fileName());
        QFile source(image.filePath());
        if (QFileInfo(target).isSymLink() || !source.open(QIODevice::ReadOnly)
            || !storage::replaceFile(target, source.readAll()))
            return false;
    }
    return true;
}

} // namespace exchange
