#include "exchange/CatalogueImport.h"

#include "basic/NumberText.h"
#include "catalogues/PhytoProductRecord.h"
#include "exchange/ImportCounts.h"
#include "exchange/OldPhytoProductRecord.h"
#include "storage/RecordFile.h"
#include "storage/TextFile.h"
#include "storage/TextValueFile.h"

#include <algorithm>
#include <cmath>

namespace exchange {

namespace {

QString asWritten(const storage::TextValueReader::RawValue &value)
{
    return value.quoted ? u'"' + value.text + u'"' : value.text;
}

// Copies the old value, without its surrounding blanks, into the new field.
void carry(const storage::Record &old, storage::TextField from, storage::Record &fresh, storage::TextField to)
{
    fresh.set(to, old.trimmed(from));
}

storage::Record phytoProduct(const storage::Record &old)
{
    using P = catalogues::PhytoProductRecord;
    using O = OldPhytoProductRecord;
    storage::Record fresh(P::SlotLength);
    fresh.fill(storage::TextField{0, P::Length}, ' ');
    // Fields the old version did not have and no blank stands for.
    for (const storage::TextField unset : {P::UpdateDate, P::SprayVolume})
        fresh.fill(unset, '\0');
    for (const storage::TextField unset : P::SubstanceQuantities)
        fresh.fill(unset, '\0');
    for (const storage::TextField unset : P::SubstanceUnits)
        fresh.fill(unset, '\0');
    for (const storage::Int16Field number : {P::BeeFlag, P::SpareInt, P::PackageCount, P::SpareNumber1, P::SpareNumber2})
        fresh.set(number, qint16(0));
    fresh.set(P::PackageContent, 0.0f);
    for (const catalogues::AuthorisedUse &use : P::Uses)
        use.forEachField([&](auto field) {
            if constexpr (std::is_same_v<decltype(field), storage::Int16Field>)
                fresh.set(field, qint16(0));
            else if constexpr (std::is_same_v<decltype(field), storage::SingleField>)
                fresh.set(field, 0.0f);
        });
    const std::pair<storage::TextField, storage::TextField> copies[] = {
        {O::ProductName, P::ProductName},   {O::UnitPrice, P::UnitPrice},
        {O::DosePerHa, P::DosePerHa},       {O::CostPerHa, P::CostPerHa},
        {O::DoseUnit, P::DoseUnit},         {O::PurchaseDate, P::PurchaseDate},
        {O::Supplier, P::Supplier},         {O::InvoiceRef, P::InvoiceRef},
        {O::Stock, P::Stock},               {O::StorageType, P::StorageType},
        {O::StorageName, P::StorageName},   {O::StorageLocation, P::StorageLocation},
        {O::Observation, P::Observation},
    };
    for (const auto &[from, to] : copies)
        carry(old, from, fresh, to);
    return fresh;
}

} // namespace

const std::array<CatalogueDescription, 4> PhytoCatalogues{{
    {u"Apports/ListeHerbicides.fic", u"Apports/Herbicides.fic", OldPhytoProductRecord::SlotLength,
     catalogues::PhytoFamilies[0].names, catalogues::PhytoFamilies[0].products,
     catalogues::PhytoProductRecord::SlotLength, phytoProduct},
    {u"Apports/ListeInsecticides.fic", u"Apports/Insecticides.fic", OldPhytoProductRecord::SlotLength,
     catalogues::PhytoFamilies[1].names, catalogues::PhytoFamilies[1].products,
     catalogues::PhytoProductRecord::SlotLength, phytoProduct},
    {u"Apports/ListeFongicides.fic", u"Apports/Fongicides.fic", OldPhytoProductRecord::SlotLength,
     catalogues::PhytoFamilies[2].names, catalogues::PhytoFamilies[2].products,
     catalogues::PhytoProductRecord::SlotLength, phytoProduct},
    {u"Apports/ListeDivers.fic", u"Apports/Divers.fic", OldPhytoProductRecord::SlotLength,
     catalogues::PhytoFamilies[3].names, catalogues::PhytoFamilies[3].products,
     catalogues::PhytoProductRecord::SlotLength, phytoProduct},
}};

CatalogueImports readOldCatalogues(std::span<const CatalogueDescription> descriptions)
{
    CatalogueImports imports;
    for (const CatalogueDescription &description : descriptions) {
        CatalogueImport &imported = imports.catalogues.emplace_back();
        imported.description = &description;
        const int oldSlots = storage::RecordFile(description.oldRecords, description.oldSlotLength).slotCount();
        int highest = 0;
        storage::TextValueReader list(description.oldList);
        while (list.isOpen() && !list.atEnd()) {
            const auto name = list.nextRaw();
            const auto number = list.nextRaw();
            if (!name || !number)
                break;
            const double value = basic::parseNumber(number->text);
            if (value > oldSlots)
                continue; // its record is not in the old file
            imported.listText += asWritten(*name) + u',' + asWritten(*number) + QStringLiteral("\r\n");
            highest = std::max(highest, int(std::floor(value)));
        }
        if (highest > LargestImportNumber) {
            imports.refusedFile = description.oldList.toString();
            return imports;
        }
        for (storage::RecordReader reader(description.oldRecords, description.oldSlotLength);
             reader.next() && reader.slot() <= highest;)
            imported.records.push_back(description.convert(reader.record()));
    }
    return imports;
}

bool writeCatalogues(const CatalogueImports &imports)
{
    for (const CatalogueImport &imported : imports.catalogues)
        if (!storage::rewriteRecordFile(imported.description->newRecords, imported.description->newSlotLength,
                                        imported.records)
            || !storage::writeTextFile(imported.description->newList, imported.listText))
            return false;
    return true;
}

} // namespace exchange
