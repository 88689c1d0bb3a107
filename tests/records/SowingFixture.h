/*
 * Puts known seed cards and equipment pairings on disk and reads them back, for the tests of the
 * sowing form, save and screen. Most helpers go straight to the record files, whereas
 * writeRecordedSowing runs the real pick and save on top of such a card. The folders have to be
 * made by the test beforehand. The writing helpers return void, as gtest's ASSERT macros require,
 * and a failed assertion ends the helper but not the test that called it.
 */
#pragma once

#include "catalogues/EquipmentRecords.h"
#include "catalogues/SeedRecord.h"
#include "records/SowingSave.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <gtest/gtest.h>

// Seed cards and sowing pairings written through their layouts, in the
// test's own program folder.
namespace sowingfixture {

// The defaults describe a complete card, so a test names just the fields it cares about.
// Designated initialisers must follow the order of declaration: moving stock above quantityPerHa
// would break calls such as the one in writeRecordedSowing.
struct Seed {
    QString family = QStringLiteral("Céréales");
    QString crop = QStringLiteral("Blé tendre");
    QString quantityPerHa = QStringLiteral("150");
    QString unitPrice = QStringLiteral("0.80");
    QString stock = QStringLiteral("1000.00");
    QString equipment = QString(); // a pairing key
};

// Writes the seed into `slot` (the catalogue writes unused further
// equipment as NUL bytes) and counts it.
inline void writeSeed(int slot, const Seed &seed)
{
    const storage::FixtureWriteScope fixtureWrites;
    using S = catalogues::SeedRecord;
    // Starts from a fresh record, so rewriting a slot keeps nothing of the former card.
    storage::Record record(S::SlotLength);
    record.set(S::Family, seed.family);
    record.set(S::Crop, seed.crop);
    record.set(S::Variety, QStringLiteral("Variété ") + seed.crop);
    record.set(S::QuantityPerHa, seed.quantityPerHa);
    record.set(S::UnitPrice, seed.unitPrice);
    record.set(S::Stock, seed.stock);
    record.set(S::Equipment, seed.equipment);
    for (const storage::TextField field : S::FurtherEquipment)
        record.fill(field, 0);
    ASSERT_TRUE(storage::RecordFile(storage::subpath::Seeds, S::SlotLength).write(slot, record));
    // The count goes up, not down: rewriting slot 1 after slot 2 leaves it at 2, and slot 3
    // written first sets it to 3.
    if (storage::readCount(storage::subpath::SeedCounter) < slot) {
        ASSERT_TRUE(storage::writeCount(storage::subpath::SeedCounter, slot));
    }
}

inline storage::Record seedCard(int slot)
{
    return storage::RecordFile(storage::subpath::Seeds, catalogues::SeedRecord::SlotLength).read(slot);
}

inline QString seedStock(int slot)
{
    return seedCard(slot).get(catalogues::SeedRecord::Stock);
}

inline void setSeedStock(int slot, const QString &stock)
{
    const storage::FixtureWriteScope fixtureWrites;
    // The card is read whole and written back, so a change of stock leaves its other fields as
    // they were.
    storage::Record card = seedCard(slot);
    card.set(catalogues::SeedRecord::Stock, stock);
    ASSERT_TRUE(storage::RecordFile(storage::subpath::Seeds, catalogues::SeedRecord::SlotLength).write(slot, card));
}

// A pairing of the type `family`: "name partner" at h:mn per hectare.
inline void writePairing(int slot, const QString &family, const QString &name,
                         const QString &partner, qint16 hours, qint16 minutes,
                         const QString &hourlyCost, const QString &costPerHa)
{
    const storage::FixtureWriteScope fixtureWrites;
    using P = catalogues::TractorPairRecord;
    storage::Record pair(P::SlotLength);
    pair.set(P::MatAssosNo, qint16(slot));
    pair.set(P::MatAssosFamille, family);
    pair.set(P::MatAssosNom, name);
    pair.set(P::MatAssosTract, partner);
    pair.set(P::MatAssosHeures, hours);
    pair.set(P::MatAssosMn, minutes);
    pair.set(P::MatAssosCoutH, hourlyCost);
    pair.set(P::MatAssosCoutHa, costPerHa);
    ASSERT_TRUE(storage::RecordFile(storage::subpath::TractorPairs, P::SlotLength).write(slot, pair));
}

inline records::RetainedParcel parcel(const char *islet, const char *number, const char *surface,
                                      const QString &crop = QStringLiteral("Blé"))
{
    // The surface is passed on as text, so "0.5" and "2.00" reach the save as the test wrote them.
    return {islet, number, QString("Parcelle ") + number, crop, QStringLiteral("Céréales"), surface};
}

// Seed 1 (50 a hectare, 140.00 in stock) sown on 2.00 ha of parcel 001_002
// in 2024, recorded: 40.00 left.
inline void writeRecordedSowing()
{
    // 50 a hectare on 2.00 ha takes 100 from the 140.00. The surface is set before the pick, which
    // works out the quantity from it.
    writeSeed(1, {.quantityPerHa = u"50"_qs, .stock = u"140.00"_qs});
    records::SowingWork work;
    work.boxes.date = u"15/10/2024"_qs;
    work.boxes.numbers[records::box::Surface] = u"2.00"_qs;
    work.pickSeed(1, seedCard(1), {}, std::nullopt);
    ASSERT_EQ(records::saveSowing(2024, work, {parcel("001", "002", "2.00")}),
              records::InterventionSaveOutcome::Saved);
}

} // namespace sowingfixture
