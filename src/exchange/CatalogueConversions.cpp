/*
 * Converts records of the old input catalogues to the new layouts and lists the files each
 * catalogue reads and writes. numberedCatalogues hands out one table of descriptions, and
 * readOldCatalogues calls the conversion held in each description once per old record it keeps. A
 * conversion starts from a blank record of the new slot size, sets what is not taken from the old
 * record, then copies the shared fields. Seeds also look up their crop needs in a second old file,
 * and some conversions stamp the working date.
 */
#include "app/ProcessState.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "catalogues/ChargeRecord.h"
#include "catalogues/ComplementRecord.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/SeedCard.h"
#include "catalogues/SeedRecord.h"
#include "exchange/BlankRecord.h"
#include "exchange/CatalogueImport.h"
#include "exchange/ImportCounts.h"
#include "exchange/OldFiles.h"
#include "exchange/OldInputRecords.h"
#include "exchange/OldPhytoProductRecord.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <span>
#include <utility>

namespace exchange {

namespace {

using Copy = std::pair<storage::TextField, storage::TextField>;

// Needed after blankRecord, which covers the whole record with blanks: a 16-bit number left as two
// blanks would hold 0x2020, that is 8224, instead of 0.
void zeroes(storage::Record &fresh, std::initializer_list<storage::Int16Field> numbers)
{
    for (const storage::Int16Field number : numbers)
        fresh.set(number, qint16(0));
}

// Replaces the blanks left by blankRecord where a group of text fields has to hold another byte;
// phytoProduct uses it for zero bytes.
template <std::size_t N>
void fillEach(storage::Record &fresh, const std::array<storage::TextField, N> &fields, char byte)
{
    for (const storage::TextField field : fields)
        fresh.fill(field, byte);
}

enum CopyForm { AsRead, Trimmed };

// Copies each old field into its new one, as read or without surrounding blanks.
void carry(const storage::Record &old, storage::Record &fresh, std::span<const Copy> copies, CopyForm form)
{
    for (const auto &[from, to] : copies)
        fresh.set(to, form == Trimmed ? old.trimmed(from) : old.get(from));
}

// " 7"; from 100 on the three-character field keeps the first two digits.
QString recordNoText(int recordNo)
{
    return basic::numberText(recordNo);
}

// The record number goes unused: a product stays in the slot of its old number, which keeps the
// copied name list right. This conversion never refuses a record.
std::optional<storage::Record> phytoProduct(const storage::Record &old, int, const CatalogueDescription &)
{
    using P = catalogues::PhytoProductRecord;
    using O = OldPhytoProductRecord;
    // The blanks come first because they cover the whole record. The zero bytes and numbers below
    // overwrite parts of them, and the other order would wipe those out.
    storage::Record fresh = blankRecord(P::Length, P::SlotLength);
    fresh.fill(P::UpdateDate, '\0');
    fresh.fill(P::SprayVolume, '\0');
    fillEach(fresh, P::SubstanceQuantities, '\0');
    fillEach(fresh, P::SubstanceUnits, '\0');
    zeroes(fresh, {P::BeeFlag, P::SpareInt, P::PackageCount, P::SpareNumber1, P::SpareNumber2});
    fresh.set(P::PackageContent, 0.0f);
    // The fields of an authorised use are of several types, so the lambda is instantiated per
    // type: numbers become zero, and a field that matches neither branch keeps its blanks.
    for (const catalogues::AuthorisedUse &use : P::Uses)
        use.forEachField([&](auto field) {
            // The field is taken by value, so decltype gives the bare type and the comparison
            // holds even for fields declared const.
            if constexpr (std::is_same_v<decltype(field), storage::Int16Field>)
                fresh.set(field, qint16(0));
            else if constexpr (std::is_same_v<decltype(field), storage::SingleField>)
                fresh.set(field, 0.0f);
        });
    // The old values lose their surrounding blanks.
    const Copy copies[] = {
        {O::ProductName, P::ProductName},   {O::UnitPrice, P::UnitPrice},
        {O::DosePerHa, P::DosePerHa},       {O::CostPerHa, P::CostPerHa},
        {O::DoseUnit, P::DoseUnit},         {O::PurchaseDate, P::PurchaseDate},
        {O::Supplier, P::Supplier},         {O::InvoiceRef, P::InvoiceRef},
        {O::Stock, P::Stock},               {O::StorageType, P::StorageType},
        {O::StorageName, P::StorageName},   {O::StorageLocation, P::StorageLocation},
        {O::Observation, P::Observation},
    };
    carry(old, fresh, copies, Trimmed);
    return fresh;
}

std::optional<storage::Record> fertiliserProduct(const storage::Record &old, int recordNo, const CatalogueDescription &)
{
    using F = catalogues::FertiliserProductRecord;
    using O = OldFertiliserProductRecord;
    storage::Record fresh = blankRecord(F::Length, F::SlotLength);
    fresh.set(F::ProductNoText, recordNoText(recordNo));
    fresh.set(F::UpdateDate, app::state().WorkingDate);
    // No old field is copied into the percentages, so they start as the text 0 rather than as
    // blanks.
    for (const storage::TextField percent : F::CompositionPercents)
        fresh.set(percent, u"0");
    zeroes(fresh, {F::ReservedNumber1, F::ReservedNumber2});
    std::vector<Copy> copies = {
        {O::TradeName, F::TradeName},       {O::UnitPrice, F::UnitPrice},
        {O::PurchaseDate, F::PurchaseDate}, {O::Supplier, F::Supplier},
        {O::Invoice, F::Invoice},           {O::Stock, F::Stock},
        {O::StoragePlace, F::StoragePlace}, {O::StorageType, F::StorageType},
        {O::StorageLocation, F::StorageLocation}, {O::Observation, F::Observation},
    };
    // Content is paired by index, so the new layout needs at least as many entries as the old one,
    // in the same order.
    for (std::size_t i = 0; i < O::Content.size(); ++i)
        copies.push_back({O::Content[i], F::Content[i]});
    // Unlike in phytoProduct, the values keep their surrounding blanks.
    carry(old, fresh, copies, AsRead);
    return fresh;
}

// One conversion serves the seven manure species; the letter that tells them apart comes from the
// description.
std::optional<storage::Record> manureProduct(const storage::Record &old, int recordNo,
                                             const CatalogueDescription &catalogue)
{
    using M = catalogues::ManureProductRecord;
    using O = OldManureProductRecord;
    storage::Record fresh = blankRecord(M::Length, M::SlotLength);
    fresh.set(M::RecordNumberText, recordNoText(recordNo));
    fresh.fill(M::UpdateDate, '\0');
    fresh.fill(M::Reserved1102, '\0');
    for (const storage::TextField percent : M::CompositionPercent)
        fresh.set(percent, u"0");
    // Only code 1 gives T; 0 and every other code give M3.
    fresh.set(M::Unit, old.get(O::UnitCode) == 1 ? u"T" : u"M3");
    zeroes(fresh, {M::ReservedNumber1, M::ReservedNumber2});
    fresh.set(M::SpeciesLetter, catalogue.letter);
    // The seven old coefficients and the two further ones lie end to end in
    // the new record as in the old.
    const storage::TextField coefficients[] = {M::NEquivalence[0],     M::NEquivalence[1], M::NEquivalence[2],
                                               M::NEquivalence[3],     M::NEquivalence[4], M::NEquivalence[5],
                                               M::SpareCoefficient[0], M::SpareCoefficient[1],
                                               M::NEquivalenceOther};
    // Position pairs the two lists, so they must stay equally long and in the same order.
    // NEquivalence[6] goes to SpareCoefficient[0], FurtherCoefficient[0] to SpareCoefficient[1],
    // and FurtherCoefficient[1] to NEquivalenceOther.
    const storage::TextField oldCoefficients[] = {O::NEquivalence[0],       O::NEquivalence[1], O::NEquivalence[2],
                                                  O::NEquivalence[3],       O::NEquivalence[4], O::NEquivalence[5],
                                                  O::NEquivalence[6],       O::FurtherCoefficient[0],
                                                  O::FurtherCoefficient[1]};
    std::vector<Copy> copies = {
        {O::ProductName, M::ProductName},
        {O::QuantityPerAnimal, M::QuantityPerAnimal},
        {O::LivestockUnitCoefficient, M::LivestockUnitCoefficient},
        {O::Observation, M::Observation},
        {O::Stock, M::Stock},
    };
    for (std::size_t i = 0; i < O::Content.size(); ++i)
        copies.push_back({O::Content[i], M::Content[i]});
    for (std::size_t i = 0; i < std::size(coefficients); ++i)
        copies.push_back({oldCoefficients[i], coefficients[i]});
    carry(old, fresh, copies, AsRead);
    return fresh;
}

// "Apports/<prefix><word>.fic".
// The crop needs of the old crop-needs file for a family and crop, the first
// match winning; a record of blanks when none matches.
storage::Record cropNeeds(const QString &family, const QString &crop)
{
    using N = OldCropNeedsRecord;
    // The count bounds the search: a match in a slot beyond it is not considered.
    const int count = oldRecordCount(u"Apports/CourBesoinsCultures.fic", u"Apports/BesoinsCultures.fic", N::SlotLength);
    // Family and crop are compared without surrounding blanks and must both be equal, case
    // included. The search starts again from the first slot for each seed, so the cost is up to
    // one full scan per seed.
    for (storage::RecordReader reader(u"Apports/BesoinsCultures.fic", N::SlotLength);
         reader.next() && reader.slot() <= count;)
        if (reader.record().trimmed(N::Family) == family && reader.record().trimmed(N::Crop) == crop)
            return reader.record();
    // The blank family of this record is how seed recognises that nothing matched.
    return blankRecord(N::Length, N::SlotLength);
}

std::optional<storage::Record> seed(const storage::Record &old, int, const CatalogueDescription &)
{
    using S = catalogues::SeedRecord;
    using O = OldSeedRecord;
    using N = OldCropNeedsRecord;
    storage::Record fresh = blankRecord(S::Length, S::SlotLength);
    // The number comes from the text in the old record, not from the one the import passes. If it
    // does not fit in 16 bits there is no record, and readOldCatalogues then refuses the import,
    // naming this file and slot.
    const std::optional<qint16> recordNo = basic::toInt16(basic::parseNumber(old.get(O::RecordNoText)));
    if (!recordNo)
        return std::nullopt;
    fresh.set(S::RecordNo, *recordNo);
    fresh.set(S::UpdateDate, app::state().WorkingDate);
    fresh.set(S::KindLetter, u"S");
    zeroes(fresh, {S::Reserved1, S::Reserved2});
    const Copy copies[] = {
        {O::Family, S::Family},           {O::Crop, S::Crop},
        {O::Variety, S::Variety},         {O::UnitPrice, S::UnitPrice},
        {O::QuantityPerHa, S::QuantityPerHa}, {O::DensityPerHa, S::DensityPerHa},
        {O::DensityPerM2, S::DensityPerM2},   {O::DensityPerMetre, S::DensityPerMetre},
        {O::PurchaseDate, S::PurchaseDate},   {O::Supplier, S::Supplier},
        {O::Invoice, S::Invoice},
    };
    carry(old, fresh, copies, AsRead);
    const storage::Record needs = cropNeeds(old.trimmed(O::Family), old.trimmed(O::Crop));
    // An empty family means that cropNeeds found no match; the needs, the exports and the
    // observation then keep the blanks from blankRecord.
    if (!needs.trimmed(N::Family).isEmpty()) {
        // The new record keeps magnesium before sulphur: the fifth and sixth cross.
        constexpr int order[12] = {0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11};
        // For i = 4 the value read is Needs[5] and for i = 5 it is Needs[4]; the other ten keep
        // their place.
        for (int i = 0; i < 12; ++i)
            fresh.set(S::CropNeeds[i], catalogues::needsText(needs.get(N::Needs[order[i]])));
        // The index runs over the old list, so the new record needs at least as many export
        // fields.
        for (std::size_t i = 0; i < N::BuriedResidueExports.size(); ++i)
            fresh.set(S::BuriedResidueExports[i], needs.trimmed(N::BuriedResidueExports[i]));
        fresh.set(S::NeedsObservation, needs.trimmed(N::Observation));
    }
    return fresh;
}

// Charge types are renumbered, so the number passed in is the new one, counted from 1 over the
// records kept, and SlotNo agrees with the slot the record is written to.
std::optional<storage::Record> chargeType(const storage::Record &old, int recordNo, const CatalogueDescription &)
{
    using C = catalogues::ChargeRecord;
    using O = OldChargeTypeRecord;
    storage::Record fresh = blankRecord(C::Length, C::SlotLength);
    // The number has been held to LargestImportNumber by readOldCatalogues before this narrowing
    // to 16 bits.
    fresh.set(C::SlotNo, qint16(recordNo));
    fresh.set(C::UpdateDate, app::state().WorkingDate);
    // Nothing in the old record chooses the family, so each imported charge goes into the last
    // one.
    fresh.set(C::Type, catalogues::ChargeFamily.back()); // "Divers autres"
    fresh.set(C::Name, old.get(O::Title));
    fresh.set(C::CostPerHectare, old.get(O::CostPerHectare));
    fresh.set(C::Observation, old.get(O::Observation));
    return fresh;
}

// Complements keep their name list, so the number passed in is the old slot number and RecordNo
// stays in step with the copied list.
std::optional<storage::Record> complement(const storage::Record &old, int recordNo, const CatalogueDescription &)
{
    using C = catalogues::ComplementRecord;
    using O = OldComplementRecord;
    storage::Record fresh = blankRecord(C::Length, C::SlotLength);
    fresh.set(C::RecordNo, qint16(recordNo));
    const Copy copies[] = {{O::Title, C::Title},
                           {O::Origin, C::Origin},
                           {O::AmountPerUnit, C::AmountPerUnit},
                           {O::AmountPerHectare, C::AmountPerHectare},
                           {O::Observation, C::Observation}};
    carry(old, fresh, copies, AsRead);
    return fresh;
}

// The name list and the record file of a catalogue share the word and differ in the prefix: for
// Bov they are ListeAmendOrg and AmendOrg.
QString oldInputFile(const char *prefix, QStringView word)
{
    return oldpath::wordFile(u"Apports", QString::fromLatin1(prefix), word);
}

// The order of the entries is the order of reading and of writing, since both walk the list from
// front to back. The initialisers are positional, and an entry that leaves out the last two, the
// counter and the deletion field, keeps its old record numbers.
std::vector<CatalogueDescription> describeCatalogues()
{
    std::vector<CatalogueDescription> described;
    // The families share one conversion and one pair of layouts and differ only in their files.
    for (const catalogues::PhytoFamily &family : catalogues::PhytoFamilies)
        described.push_back({oldInputFile("Liste", family.word), oldInputFile("", family.word),
                             OldPhytoProductRecord::SlotLength, family.names, family.products,
                             catalogues::PhytoProductRecord::SlotLength, {}, phytoProduct});
    described.push_back({oldInputFile("Liste", u"Engrais"), oldInputFile("", u"Engrais"),
                         OldFertiliserProductRecord::SlotLength, storage::subpath::FertiliserNames,
                         storage::subpath::FertiliserProducts, catalogues::FertiliserProductRecord::SlotLength, {},
                         fertiliserProduct});
    for (const QStringView word : ManureImportOrder) {
        // Searching by word makes the import order independent of the order of
        // ManureSpeciesGroups. Each word of ManureImportOrder must have its group there, since the
        // result is used directly.
        const auto species = std::find_if(catalogues::ManureSpeciesGroups.begin(), catalogues::ManureSpeciesGroups.end(),
                                          [&](const catalogues::ManureSpecies &group) { return group.word == word; });
        described.push_back({oldInputFile("ListeAmendOrg", word),
                             oldInputFile("AmendOrg", word), OldManureProductRecord::SlotLength,
                             species->names, species->products, catalogues::ManureProductRecord::SlotLength,
                             species->letter, manureProduct});
    }
    // The counter makes this a renumbered catalogue: it has no new name list, and a record marked
    // deleted in Family is dropped. Of old seeds 1, 2 and 3 with 2 deleted, seed 3 lands in slot
    // 2.
    described.push_back({oldInputFile("Liste", u"Semis"), oldInputFile("", u"Semis"), OldSeedRecord::SlotLength,
                         {}, storage::subpath::Seeds, catalogues::SeedRecord::SlotLength, {}, seed, storage::subpath::SeedCounter,
                         OldSeedRecord::Family});
    // Renumbered like the seeds, with the deletion mark looked for in Title.
    described.push_back({oldInputFile("Liste", u"Structure"), oldInputFile("", u"Structure"),
                         OldChargeTypeRecord::SlotLength, {}, storage::subpath::MiscCharges,
                         catalogues::ChargeRecord::SlotLength, {}, chargeType, storage::subpath::MiscChargeCounter,
                         OldChargeTypeRecord::Title});
    described.push_back({oldInputFile("Liste", u"Compl"), oldInputFile("", u"Compl"),
                         OldComplementRecord::SlotLength, storage::subpath::ComplementNames, storage::subpath::Complements,
                         catalogues::ComplementRecord::SlotLength, {}, complement});
    return described;
}

} // namespace

const std::vector<CatalogueDescription> &numberedCatalogues()
{
    // Built on the first call and kept for the rest of the program, so the description pointers
    // held by a CatalogueImport stay valid between reading and writing.
    static const std::vector<CatalogueDescription> catalogues = describeCatalogues();
    return catalogues;
}

} // namespace exchange
