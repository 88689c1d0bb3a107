/*
 * Brings the old parcel register over in two phases: readOldRegister builds parcels, islets, soil
 * analyses and identity links in memory, and writeRegister replaces the files with them. Parcels,
 * analyses and links grow together, one of each per parcel kept, so the same position in the three
 * means the same parcel. Islets have no old file read here: they are gathered from the parcels
 * that name them, with their areas summed.
 */
#include "exchange/RegisterImport.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "exchange/BlankRecord.h"
#include "exchange/ImportCounts.h"
#include "exchange/OldFiles.h"
#include "exchange/OldParcelRecord.h"
#include "register/CommuneCodeRecord.h"
#include "register/CommuneFinder.h"
#include "register/IsletRecord.h"
#include "register/ParcelRecord.h"
#include "register/SoilAnalysisRecord.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QHash>

#include <algorithm>

namespace exchange {

namespace {

using Old = OldParcelRecord;
using parcels::ParcelRecord;

using CommuneKey = std::pair<qint16, qint16>;

// The commune names by department and commune number, the first slot of a
// code winning, read once for the whole register.
QHash<CommuneKey, QString> communeNames()
{
    using C = parcels::CommuneCodeRecord;
    QHash<CommuneKey, QString> names;
    for (storage::RecordReader reader(storage::subpath::CommuneCodes, C::SlotLength);
         reader.next() && reader.slot() <= parcels::CommuneSlots;) {
        // Commune numbers start again in each department, so the key needs both.
        const CommuneKey key{reader.record().get(C::DepartmentNo), reader.record().get(C::CommuneNo)};
        if (!names.contains(key))
            names.insert(key, reader.record().trimmed(C::Name));
    }
    return names;
}

// The register number keeps the old slot number, while the parcel's place in the new file closes
// the gaps left by deleted ones. If old slot 2 is deleted, old slot 3 becomes the second new
// parcel and still has register number 3.
storage::Record parcelRecord(const storage::Record &old, int oldNo, qint16 isletNo, int rank,
                             const QString &communeCode, const QString &communeName)
{
    storage::Record parcel = blankRecord(ParcelRecord::Length);
    parcel.set(ParcelRecord::RegisterNo, qint16(oldNo));
    parcel.set(ParcelRecord::IsletNo, isletNo);
    parcel.set(ParcelRecord::ParcelNo, qint16(rank));
    parcel.set(ParcelRecord::InseeCode, communeCode);
    parcel.set(ParcelRecord::CommuneName, communeName);
    parcel.set(ParcelRecord::ParcelName, old.get(Old::ParcelName));
    parcel.set(ParcelRecord::UpdateDate, old.get(Old::UpdateDate));
    parcel.set(ParcelRecord::Tenure, qint16(0));
    parcel.set(ParcelRecord::GrossArea, old.get(Old::GrossArea));
    parcel.set(ParcelRecord::CultivableArea, old.get(Old::CultivableArea));
    // The old record has one used area; it fills each of the outside-ZNT, ZNT, SPE and spreading
    // areas, so no land is deducted by the import.
    const QString used = old.get(Old::UsedArea);
    parcel.set(ParcelRecord::OutsideZntArea, used);
    for (const storage::TextField field : ParcelRecord::ZntArea)
        parcel.set(field, used);
    parcel.fill(ParcelRecord::ZeroBytes256, '\0');
    parcel.set(ParcelRecord::SpeArea, used);
    for (const storage::TextField field : ParcelRecord::SpreadingArea)
        parcel.set(field, used);
    parcel.set(ParcelRecord::Notes[0], old.get(Old::Note1));
    parcel.set(ParcelRecord::Notes[1], old.get(Old::Note2));
    parcel.set(ParcelRecord::Observation, old.get(Old::Observation));
    parcel.set(ParcelRecord::AnalysisDate, old.get(Old::AnalysisDate));
    parcel.set(ParcelRecord::CropColour, qint16(0));
    parcel.set(ParcelRecord::CropCampaign, qint16(0));
    return parcel;
}

storage::Record isletRecord(const ImportedIslet &islet)
{
    using I = parcels::IsletRecord;
    storage::Record record = blankRecord(I::Length);
    record.set(I::IsletNo, qint16(islet.isletNo));
    // The sum is rounded only here, once, and not parcel by parcel.
    record.set(I::ReferenceArea, basic::formatNumber(islet.grossArea, u"0.00"));
    record.set(I::InseeCode, islet.communeCode);
    record.set(I::CommuneName, islet.communeName);
    return record;
}

// A number field of an old parcel as the 16-bit field it goes to; none past its range.
std::optional<qint16> wholeField(const storage::Record &old, storage::TextField field)
{
    return basic::toInt16(basic::parseNumber(old.get(field)));
}

} // namespace

// Empty parts are kept, so each part holds its place: 12, A, nothing and 3 would give 12_A__3.
// Another order or separator would give the same parcel a different identity.
QString oldParcelIdentity(const storage::Record &oldParcel)
{
    QStringList parts;
    for (const storage::TextField field :
         {Old::CommuneNo, Old::Identity18, Old::Identity23, Old::Identity27, Old::IsletNo, Old::Identity32,
          Old::ParcelName})
        parts.append(oldParcel.trimmed(field));
    return parts.join(u'_');
}

RegisterImport readOldRegister()
{
    RegisterImport imported;
    const int count = oldRecordCount(oldpath::ParcelCounter, oldpath::Parcels, Old::SlotLength);
    // Tested before any record is read, because old slot numbers and parcel ranks are stored in 16
    // bits.
    if (count > LargestImportNumber) {
        imported.refused = {oldpath::Parcels.toString()};
        return imported;
    }
    const QHash<CommuneKey, QString> communes = communeNames();
    const storage::RecordFile analyses(oldpath::SoilAnalyses, parcels::SoilAnalysisRecord::SlotLength);
    int unisletted = 0;
    storage::RecordReader reader(oldpath::Parcels, Old::SlotLength);
    while (reader.next() && reader.slot() <= count) {
        const storage::Record &old = reader.record();
        // A deleted parcel takes no rank, link or analysis.
        if (old.trimmed(Old::IsletNo) == u"***")
            continue;
        const std::optional<qint16> isletNo = wholeField(old, Old::IsletNo);
        const std::optional<qint16> department = wholeField(old, Old::DepartmentNo);
        const std::optional<qint16> commune = wholeField(old, Old::CommuneNo);
        // One number out of range refuses the whole register and names the slot where it stands.
        if (!isletNo || !department || !commune) {
            imported.refused = {oldpath::Parcels.toString(), reader.slot()};
            return imported;
        }
        const QString code = parcels::communeCodeText(*department, *commune);
        // A code missing from the commune file gives an empty name; the parcel is kept with its
        // code.
        const QString name = communes.value({*department, *commune});
        // Parcels without islet take no islet row: they are numbered apart.
        int rank = 0;
        // Islet numbers 5, 0, 5, 0 get the ranks 1, 1, 2, 2: each islet counts its own parcels,
        // and those without islet share one count.
        if (*isletNo == 0) {
            rank = ++unisletted;
        } else {
            // Searched in a list and not a hash, so the islets are written in the order in which
            // the parcels first name them.
            auto islet = std::find_if(imported.islets.begin(), imported.islets.end(),
                                      [&](const ImportedIslet &row) { return row.isletNo == *isletNo; });
            if (islet == imported.islets.end()) {
                // Adding a row can move the others, so the iterator is taken anew from emplace.
                islet = imported.islets.emplace(imported.islets.end());
                islet->isletNo = *isletNo;
            }
            islet->grossArea += basic::parseNumber(old.get(Old::GrossArea));
            islet->cultivableArea += basic::parseNumber(old.get(Old::CultivableArea));
            // Set again by each parcel: an islet lying in two communes ends up with that of its
            // last parcel.
            islet->communeName = name;
            islet->communeCode = code;
            rank = ++islet->parcels;
        }
        // Must come before the parcel is added: the size plus one is the number the parcel is
        // about to take, counted from 1.
        imported.links.push_back({oldParcelIdentity(old), int(imported.parcels.size()) + 1});
        imported.parcels.push_back(parcelRecord(old, reader.slot(), *isletNo, rank, code, name));
        // Read by the old slot number but stored at the new position, which keeps each analysis
        // beside its parcel when deleted slots are dropped.
        imported.analyses.push_back(analyses.read(reader.slot()));
    }
    return imported;
}

// Stops at the first write that fails, leaving the earlier ones done. Each counter follows the
// files it counts, so it is not raised for records that failed to be written.
bool writeRegister(const RegisterImport &imported)
{
    std::vector<storage::Record> islets;
    for (const ImportedIslet &islet : imported.islets)
        islets.push_back(isletRecord(islet));
    // The two counters differ: 12 parcels are written as 12, but 12 islets as 13.
    return storage::rewriteRecordFile(storage::subpath::Parcels, ParcelRecord::SlotLength, imported.parcels)
           && storage::rewriteRecordFile(storage::subpath::SoilAnalyses, parcels::SoilAnalysisRecord::SlotLength,
                                         imported.analyses)
           && storage::writeCount(storage::subpath::ParcelCounter, qint32(imported.parcels.size()))
           && storage::rewriteRecordFile(storage::subpath::Islets, parcels::IsletRecord::SlotLength, islets)
           && storage::writeCount(storage::subpath::IsletCounter, qint32(islets.size()) + 1);
}

} // namespace exchange
