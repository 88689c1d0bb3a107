// The third-party, charge and complement catalogues with large files: listing
// a category or a type as the screens do when they open, and saving a card,
// which lists again. The target is under 50 ms each.
#include "BenchmarkRun.h"

#include "catalogues/AddressBookEditor.h"
#include "catalogues/AddressBookRecord.h"
#include "catalogues/ChargeCatalogue.h"
#include "catalogues/ChargeRecord.h"
#include "catalogues/ComplementCatalogue.h"
#include "catalogues/PickListWindow.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Spread by remainder over six categories, 5000 cards give 833 or 834 to each. The count also has
// to stay within 32767, because record numbers are stored as qint16.
constexpr int ThirdParties = 5000; // over the six categories
constexpr int Charges = 2000;      // over the five types
constexpr int Complements = 1000;
// Indexed by the record number modulo 6, so the size of this array and that divisor must change
// together.
constexpr QStringView Categories[] = {u"FournSem", u"Prescript", u"FournEngr",
                                      u"FournDiv", u"FournMatos", u"Proprios"};

// Holds the three catalogues on disk for as long as it lives: the temporary folder is deleted with
// the object, so it has to outlast every benchmark that reads from it.
class CatalogueFolder {
public:
    CatalogueFolder()
    {
        // Comes before any write, since the paths used below are relative to the program folder.
        // The setting is process-wide and stays in force after the constructor.
        storage::setProgramFolder(m_folder.path());
        QDir(m_folder.path()).mkpath(storage::subpath::CataloguesFolder.toString());
        m_built = writeThirdParties() && writeCharges() && writeComplements();
    }
    bool built() const { return m_built; }

private:
    static bool writeThirdParties()
    {
        const storage::FixtureWriteScope fixtureWrites;
        using R = catalogues::AddressBookRecord;
        std::vector<storage::Record> records;
        for (int number = 1; number <= ThirdParties; ++number) {
            storage::Record record(R::SlotLength);
            record.fill({0, R::Length}, ' ');
            record.set(R::RecordNo, qint16(number));
            // Number 1 goes to Prescript, 5 to Proprios and 6 back to FournSem. FournDiv gets 3,
            // 9, 15 and so on up to 4995, which makes 833 cards.
            record.set(R::CategoryKey, Categories[number % 6]);
            // The label's number falls as the record number rises, from "Tiers 4999" for record 1
            // to "Tiers 0" for record 5000, so the order in the file is not the order of the
            // names.
            record.set(R::Label, QStringLiteral("Tiers %1").arg(ThirdParties - number));
            record.set(R::Town, QStringLiteral("VILLE %1").arg(number));
            records.push_back(record);
        }
        // The counter is written only once the records are, so a failed rewrite does not leave a
        // new count beside it.
        return storage::rewriteRecordFile(storage::subpath::ThirdParties, R::SlotLength, records)
               && storage::writeCount(storage::subpath::ThirdPartyCounter, ThirdParties);
    }
    static bool writeCharges()
    {
        const storage::FixtureWriteScope fixtureWrites;
        using C = catalogues::ChargeRecord;
        std::vector<storage::Record> records;
        for (int slot = 1; slot <= Charges; ++slot) {
            storage::Record record(C::SlotLength);
            record.fill({0, C::Length}, ' ');
            record.set(C::SlotNo, qint16(slot));
            // Slot 1 takes family 1 and slot 5 family 0, which gives 400 charges to each of the
            // five.
            record.set(C::Type, catalogues::ChargeFamily[std::size_t(slot % 5)]);
            record.set(C::Name, QStringLiteral("Charge %1").arg(Charges - slot));
            record.set(C::CostPerHectare, u"12.50");
            records.push_back(record);
        }
        return storage::rewriteRecordFile(storage::subpath::MiscCharges, C::SlotLength, records)
               && storage::writeCount(storage::subpath::MiscChargeCounter, Charges);
    }
    // Unlike the two files above, written in one go, these cards go through the catalogue's own
    // save one by one, and the first outcome other than Saved ends the build.
    static bool writeComplements()
    {
        catalogues::ComplementCatalogue complements(catalogues::listSortsBefore);
        complements.open();
        for (int number = 1; number <= Complements; ++number) {
            // Starts from an empty card each time, so that nothing of the previous complement is
            // carried into the next.
            complements.card() = {};
            complements.card().ComplText[0] = QStringLiteral("Complement %1").arg(number);
            complements.card().TextNb[0] = QStringLiteral("1.5");
            if (complements.save() != catalogues::ComplementSave::Saved)
                return false;
        }
        return true;
    }

    QTemporaryDir m_folder;
    bool m_built = false;
};

bool ready(benchmark::State &state)
{
    // Built on the first call, whichever benchmark makes it, then shared: what one benchmark saves
    // is still there for the next.
    static CatalogueFolder folder;
    if (!folder.built())
        state.SkipWithError("the catalogues could not be written");
    // SkipWithError does not leave the benchmark function, so callers must return on false.
    return folder.built();
}

void ThirdPartyScreenOpens(benchmark::State &state)
{
    if (!ready(state))
        return;
    for (auto _ : state) {
        // Constructed inside the loop, so each iteration pays for a new editor as well as for the
        // listing.
        catalogues::AddressBookEditor editor(catalogues::thirdPartyBook(),
                                             catalogues::listSortsBefore);
        editor.open(QStringLiteral("FournDiv"));
        benchmark::DoNotOptimize(editor.rows().data());
    }
}

void ThirdPartyModified(benchmark::State &state)
{
    if (!ready(state))
        return;
    catalogues::AddressBookEditor editor(catalogues::thirdPartyBook(),
                                         catalogues::listSortsBefore);
    editor.open(QStringLiteral("FournDiv"));
    for (auto _ : state) {
        // The editor stays open across iterations, so the row is picked from the list as the
        // previous save left it.
        std::optional<catalogues::AddressCard> card = editor.doubleClick(3);
        card->Text[2] = QStringLiteral("Nom");
        const catalogues::AddressSave outcome = editor.save(*card);
        if (outcome != catalogues::AddressSave::Saved) {
            state.SkipWithError(qPrintable(editor.saveMessage(outcome)));
            break;
        }
    }
}

void ChargeTypeListed(benchmark::State &state)
{
    if (!ready(state))
        return;
    catalogues::ChargeCatalogue charges(catalogues::listSortsBefore);
    for (auto _ : state) {
        charges.chooseType(QStringLiteral("Assurances"));
        benchmark::DoNotOptimize(charges.entries().data());
    }
}

void ChargeListingRows(benchmark::State &state)
{
    if (!ready(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogues::chargeListingRows(catalogues::listSortsBefore));
}

void ComplementModified(benchmark::State &state)
{
    if (!ready(state))
        return;
    catalogues::ComplementCatalogue complements(catalogues::listSortsBefore);
    complements.open();
    for (auto _ : state) {
        complements.select(10);
        complements.openSelected();
        complements.card().ComplText[1] = QStringLiteral("Origine");
        // Saving a card opened from the list asks for confirmation first, where a new card is
        // saved at once. The answer is given only if the question was asked, and both steps are
        // timed.
        if (complements.save() != catalogues::ComplementSave::AskModification
            || complements.answerModification(true) != catalogues::ComplementSave::Saved) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}

} // namespace

BENCHMARK(ThirdPartyScreenOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(ThirdPartyModified)->Unit(benchmark::kMillisecond);
BENCHMARK(ChargeTypeListed)->Unit(benchmark::kMillisecond);
BENCHMARK(ChargeListingRows)->Unit(benchmark::kMillisecond);
BENCHMARK(ComplementModified)->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
