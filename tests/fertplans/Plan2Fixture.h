/*
 * Writes catalogue cards, name lists and register lines into the program folder, and builds in
 * memory the plan head and chosen lines that tests pass straight to the plan 2 functions. Each
 * card helper fills one fixed-length record through its layout and writes it at the slot it is
 * given. To be listed, a product needs its name and number in a name list as well as its card, and
 * a manure also needs a register line. The writing helpers return void because ASSERT_TRUE
 * requires it, and a failure leaves only the helper, not the test that called it.
 */
#pragma once

#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "fertplans/Plan2Lines.h"
#include "fertplans/Plan2Save.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <gtest/gtest.h>

#include <array>

// The catalogue cards, register lines and chosen lines a plan 2 reads,
// written through their layouts.
namespace plan2 {

// The head of a wheat plan, its N need given.
inline fertplans::PlanHead head(const QString &needN = QStringLiteral("161"))
{
    // Only three of the twelve needs are given; the other nine stay empty strings, and a plan line
    // stores them as empty fields.
    return {u"Blé tendre"_qs, u"Apache"_qs, u"75.00"_qs, {needN, u"84"_qs, u"175"_qs}};
}

inline const catalogues::ManureSpecies &cattle()
{
    // The species is picked by its position in the catalogue's table, so reordering that table
    // would change which name list and product file the tests write.
    return catalogues::ManureSpeciesGroups[0];
}
inline const catalogues::ManureSpecies &pigs()
{
    return catalogues::ManureSpeciesGroups[3];
}

// A seed of `crop` whose needs per unit are given in the catalogue's order
// (N, P2O5, K2O, CaO, Mg, So ...).
inline void addSeed(int slot, const QString &crop, const QString &variety, const std::array<QString, 12> &needs,
                    const QString &name = QStringLiteral("Semence"))
{
    const storage::FixtureWriteScope fixtureWrites;
    using S = catalogues::SeedRecord;
    storage::Record record(S::SlotLength);
    record.set(S::Family, name);
    record.set(S::Crop, crop);
    record.set(S::Variety, variety);
    for (int k = 0; k < 12; ++k)
        record.set(S::CropNeeds[k], needs[k]);
    ASSERT_TRUE(storage::RecordFile(storage::subpath::Seeds, S::SlotLength).write(slot, record));
    // The counter only ever goes up: writing slot 2 into an empty catalogue sets it to 2, and
    // writing slot 1 afterwards leaves it there. Slots skipped on the way are counted too,
    // although no card was written in them.
    if (storage::readCount(storage::subpath::SeedCounter) < slot) {
        ASSERT_TRUE(storage::writeCount(storage::subpath::SeedCounter, slot));
    }
}

inline void addMineral(int number, const QString &name, const std::array<QString, 3> &npk,
                       const QString &price = QStringLiteral("0.45"), const QString &stock = QStringLiteral("500"))
{
    const storage::FixtureWriteScope fixtureWrites;
    using F = catalogues::FertiliserProductRecord;
    storage::Record record(F::SlotLength);
    record.set(F::TradeName, name);
    record.set(F::Formulation, u"Granulés");
    for (int k = 0; k < 3; ++k)
        record.set(F::Content[k], npk[k]);
    record.set(F::UnitPrice, price);
    record.set(F::Stock, stock);
    // The number is the slot of the card, and the name list must give the same number for the
    // product to be found. No counter is kept here.
    ASSERT_TRUE(storage::RecordFile(storage::subpath::FertiliserProducts, F::SlotLength).write(number, record));
}

inline void addManure(const catalogues::ManureSpecies &species, int number, const QString &name,
                      const QString &type, const std::array<QString, 3> &npk,
                      const QString &price = QStringLiteral("2"))
{
    const storage::FixtureWriteScope fixtureWrites;
    using M = catalogues::ManureProductRecord;
    storage::Record record(M::SlotLength);
    record.set(M::ProductName, name);
    record.set(M::SurfaceType, type);
    for (int k = 0; k < 3; ++k)
        record.set(M::Content[k], npk[k]);
    record.set(M::UnitPrice, price);
    // The six coefficients run from 0.1 to 0.6 and differ from the two set below, so a computed
    // usable N shows which field was read.
    for (int i = 0; i < 6; ++i)
        record.set(M::NEquivalence[i], QStringLiteral("0.%1").arg(i + 1));
    record.set(M::SpareCoefficient[0], u"9.9");
    record.set(M::NEquivalenceOther, u"0.8");
    ASSERT_TRUE(storage::RecordFile(species.products, M::SlotLength).write(number, record));
}

inline void writeNames(QStringView list, const QList<storage::NameListItem> &items)
{
    const storage::FixtureWriteScope fixtureWrites;
    ASSERT_TRUE(storage::writeNameList(list, items));
}

// A register line after the counted ones.
inline void addRegisterLine(qint16 campaign, const QString &act, const QString &species, const QString &product,
                            const QString &quantity)
{
    const storage::FixtureWriteScope fixtureWrites;
    using R = records::SpreadingRegisterLine;
    storage::Record record(R::SlotLength);
    record.set(R::Campaign, campaign);
    record.set(R::SourceFile, u"K7Engrais");
    record.set(R::Act, act);
    record.set(R::Species, species);
    record.set(R::ProductName, product);
    record.set(R::Quantity, quantity);
    // The slot comes from the counter, not from the size of the file. The counter is raised after
    // the write, so a failed write returns first and no missing line is counted.
    const int next = storage::readCount(storage::subpath::SpreadingRegisterCounter) + 1;
    ASSERT_TRUE(storage::RecordFile(storage::subpath::SpreadingRegister, R::SlotLength).write(next, record));
    ASSERT_TRUE(storage::writeCount(storage::subpath::SpreadingRegisterCounter, next));
}

// A chosen line as the add builds it from the planned application.
inline fertplans::ChosenLine line(const QString &type, const QString &name, const QString &surface,
                              const QString &qtyPerHa, const QString &total, const std::array<QString, 3> &npk)
{
    fertplans::ChosenLine cells;
    cells[fertplans::chosen::Type] = type;
    // Chosen names carry a leading space, which the saved plan and register lines keep;
    // comparisons with catalogue names have to allow for it.
    cells[fertplans::chosen::Name] = u' ' + name;
    cells[fertplans::chosen::Period] = QStringLiteral("_");
    cells[fertplans::chosen::QtyPerHa] = qtyPerHa;
    cells[fertplans::chosen::TotalQty] = total;
    cells[fertplans::chosen::CostPerHa] = QStringLiteral("0.00");
    cells[fertplans::chosen::TotalCost] = QStringLiteral("0.00");
    cells[fertplans::chosen::TotalN] = npk[0];
    // Usable N equals total N here, as if the coefficient were 1. The three given figures
    // therefore fill four unit columns, and the loop below sets the remaining ones to 0.
    cells[fertplans::chosen::UsableN] = npk[0];
    cells[fertplans::chosen::needColumn(1)] = npk[1];
    cells[fertplans::chosen::needColumn(2)] = npk[2];
    for (int c = fertplans::chosen::needColumn(3); c <= fertplans::chosen::LastUnit; ++c)
        cells[c] = QStringLiteral("0");
    cells[fertplans::chosen::Buried] = QStringLiteral("0");
    cells[fertplans::chosen::Surface] = surface;
    return cells;
}

} // namespace plan2
