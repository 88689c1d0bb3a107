/*
 * Checks that correcting or deleting a saved fertiliser or manure application moves every
 * dependent figure by the difference only. The fixture lays out product cards, a crop plan record,
 * the campaign's spread totals and one register line; record then writes an application and loads
 * it. The loaded values carry the figures as recorded, and modifyFertilisation and
 * deleteFertilisation use them to take the old application out before any new one is put in. The
 * last tests interrupt these operations at their writes and expect the files to be put back.
 */
#include "InputCorrectionFixture.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "cropplan/CropPlanFile.h"
#include "records/FertilisationCorrection.h"
#include "records/FertilisationRecord.h"
#include "records/InterventionEntry.h"
#include "records/JournalEntry.h"
#include "records/OrganicBalanceSummary.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"
#include "support/SlotBytes.h"
#include "support/WriteFaultSweep.h"

#include <gtest/gtest.h>

using namespace records;

namespace {

using R = FertilisationRecord;
using J = JournalEntry;
using L = SpreadingRegisterLine;
using CP = cropplan::CropPlanParcelRecord;

using inputfixture::Application;

// Application 1 (journal entry 1) of product 2 on parcel 001_002 in 2024;
// the product's stock is 100, the parcel's crop plan holds 150 N organic
// and in all, the campaign's spread totals and one register line of the
// product stand beside it.
class FertilisationCorrectionTest : public ProgramFolderTest {
protected:
    FertilisationCorrectionTest()
    {
        const storage::FixtureWriteScope fixtureWrites;
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        inputfixture::writeStockCard(storage::subpath::CattleManures, catalogues::ManureProductRecord::SlotLength,
                                     catalogues::ManureProductRecord::Stock);
        inputfixture::writeStockCard(storage::subpath::FertiliserProducts, catalogues::FertiliserProductRecord::SlotLength,
                                     catalogues::FertiliserProductRecord::Stock);
        storage::Record plan = cropplan::blankCropPlanRecord();
        plan.set(CP::Campaign, 2024);
        plan.set(CP::IsletNo, 1);
        plan.set(CP::ParcelNo, 2);
        plan.set(CP::OrganicN, u"150");
        plan.set(CP::TotalN, u"150");
        EXPECT_TRUE(cropplan::writeCropPlanRecord(1, plan));
        EXPECT_TRUE(cropplan::writeCropPlanCounter(1));
        // The fifth number is the spread area, and the next three are the total N, P and K units;
        // the tests below move only these four.
        writeBytes(spreadTotalsPath(2024), "10,1,2,3,50,400,100,300,1\r\n");
        storage::Record line(L::SlotLength);
        line.set(L::Species, u"Bovins");
        line.set(L::ProductName, u"Fumier");
        // The register balance (80) differs from the card's stock (100), so mixing up the two
        // would show in the results.
        line.set(L::Balance, u"80");
        line.set(L::Balances[0], u"500");
        line.set(L::Balances[1], u"200");
        line.set(L::Balances[2], u"600");
        EXPECT_TRUE(storage::RecordFile(storage::subpath::SpreadingRegister, L::SlotLength).write(1, line));
        EXPECT_TRUE(storage::writeCount(storage::subpath::SpreadingRegisterCounter, 1));
    }

    // Must come before any correction in a test, as the corrections take loaded.values. Calling it
    // again writes application 1 anew and reloads it, but leaves the crop plan, totals and
    // register as they are.
    void record(const Application &a)
    {
        inputfixture::writeApplication(a);
        loaded = *loadFertilisation(1);
    }

    // The loaded application corrected to `surface` ha, `quantity` in all and
    // these units per hectare.
    InputForm corrected(const QString &surface, const QString &quantity, const std::array<QString, 3> &npk = {})
    {
        InputForm form = loaded.form;
        form.numbers[box::Surface] = surface;
        form.numbers[box::Quantity] = quantity;
        for (int k = 0; k < 3; ++k)
            if (!npk[k].isEmpty())
                form.units[k] = npk[k];
        // An empty entry in npk keeps the units loaded from the record, so a test may change only
        // the surface and the quantity.
        return form;
    }

    static QString stock(QStringView file, int slotLength, storage::TextField field)
    {
        // Slot 2 is the product that the application uses.
        return storage::RecordFile(file, slotLength).read(2).trimmed(field);
    }
    static QString manureStock()
    {
        using M = catalogues::ManureProductRecord;
        return stock(storage::subpath::CattleManures, M::SlotLength, M::Stock);
    }
    // Gives the quantity and its balance, then the units and balance of N, P and K in turn, all in
    // one string so that a single comparison covers the line.
    static QString registerLine(int slot)
    {
        const storage::Record line = storage::RecordFile(storage::subpath::SpreadingRegister, L::SlotLength).read(slot);
        QStringList values{line.trimmed(L::Quantity), line.trimmed(L::Balance)};
        for (int i = 0; i < 3; ++i)
            values << line.trimmed(L::Units[i]) << line.trimmed(L::Balances[i]);
        return values.join(u' ');
    }
    static QString cropPlan(storage::TextField field) { return cropplan::readCropPlanRecord(1).trimmed(field); }
    QString totals() { return QString::fromLatin1(readBytes(spreadTotalsPath(2024))); }

    LoadedOperation loaded;
};

} // namespace

TEST_F(FertilisationCorrectionTest, LoadingShowsTheApplicationAndItsProductsStock)
{
    record({});
    const InputForm &f = loaded.form;
    EXPECT_EQ(f.frameCaption, u"001_002  Parcelle 2");
    EXPECT_EQ(f.names[0], u"Bov  Fumier");
    EXPECT_EQ(f.stock, u"100");
    EXPECT_EQ(loaded.values.family, u"Bov");
    // The stock as it was before the application: the 100 now on the card plus the 25 recorded as
    // spread.
    EXPECT_DOUBLE_EQ(loaded.values.stockBefore, 125);
    EXPECT_DOUBLE_EQ(loaded.values.recordedSurface, 2.5);
    // N units per unit of product: 150 per hectare × 2.5 ha ÷ 25.
    EXPECT_DOUBLE_EQ(loaded.values.unitsPerQuantity[0], 15);
}

// The campaign's totals, the register and the crop plan move by the
// correction only.
TEST_F(FertilisationCorrectionTest, AManuresModifyMovesEveryTotalByTheDifference)
{
    record({});
    const QByteArray before = readBytes(storage::subpath::Fertilisations);
    // The surface goes from 2.5 to 3 ha, the quantity from 25 to 30, and the units per hectare
    // from 150, 60 and 200 to 100, 40 and 150.
    ASSERT_EQ(modifyFertilisation(1, corrected(u"3.00"_qs, u"30.00"_qs, {u"100"_qs, u"40"_qs, u"150"_qs}),
                                  loaded.values)
                  .outcome,
              CorrectionOutcome::Done);
    // The stock before the application less the new quantity: 125 - 30.
    EXPECT_EQ(manureStock(), u"95.000");
    // The area gains 0.5. N changes by 100 × 3 - 150 × 2.5 = -75, from 400 to 325; P changes by
    // -30 and K by -50 in the same way.
    EXPECT_EQ(totals(), u"10,1,2,3,50.5,325,70,250,1\r\n");
    // The correction is a new line holding differences, and the first line is not rewritten. Using
    // 5 more lowers the balance from 80 to 75, while 75 fewer N units raise that balance from 500
    // to 575.
    EXPECT_EQ(registerLine(2), u"5 75 -75 575 -30 230 -50 650");
    EXPECT_EQ(storage::readCount(storage::subpath::SpreadingRegisterCounter), 2);
    // The crop plan works per hectare, whatever the surface: 150 - 150 + 100.
    EXPECT_EQ(cropPlan(CP::OrganicN), u"100");
    EXPECT_EQ(cropPlan(CP::TotalN), u"100");

    const QByteArray after = readBytes(storage::subpath::Fertilisations);
    EXPECT_EQ(after.mid(R::Length), before.mid(R::Length)); // the slot's tail
    EXPECT_EQ(after.mid(14, 273 - 14), before.mid(14, 273 - 14)); // parcel, crop, product, family
    const storage::Record r = storage::RecordFile(storage::subpath::Fertilisations, R::SlotLength).read(1);
    EXPECT_EQ(r.trimmed(R::StockAfter), u"95.000");
    EXPECT_EQ(r.trimmed(R::UnitsPerHa[0]), u"100");
    QByteArray entry = readBytes(storage::subpath::Journal);
    EXPECT_EQ(entry.mid(318, 10), QByteArray("214       "));
    EXPECT_EQ(entry.mid(338, 3), QByteArray("216"));
    EXPECT_EQ(entry.mid(103, 13), QByteArray("Fertilisation"));
}

TEST_F(FertilisationCorrectionTest, AManuresDeletionTakesTheRecordedApplicationBack)
{
    record({});
    QByteArray expected = readBytes(storage::subpath::Fertilisations);
    ASSERT_EQ(deleteFertilisation(1, loaded.values), CorrectionOutcome::Done);
    // Only these three texts are emptied; the other bytes of the deleted record must stay as they
    // were.
    slotbytes::putText(expected, 4, 10, "");
    slotbytes::putText(expected, 64, 40, "");
    slotbytes::putText(expected, 148, 40, "");
    EXPECT_EQ(readBytes(storage::subpath::Fertilisations), expected);
    // The journal entry, by contrast, is cleared to zeros except for its kind field.
    QByteArray emptiedEntry(J::SlotLength, '\0');
    slotbytes::putText(emptiedEntry, 103, 20, "");
    EXPECT_EQ(readBytes(storage::subpath::Journal), emptiedEntry);

    EXPECT_EQ(manureStock(), u"125.000");
    // The whole application comes out: 2.5 ha and 375, 150 and 500 units. Totals may go below
    // zero, as K does with 300 - 500 = -200.
    EXPECT_EQ(totals(), u"10,1,2,3,47.5,25,-50,-200,1\r\n");
    // The line's quantity and units are negative, so each balance rises: 80 + 25 = 105 and 500 +
    // 375 = 875.
    EXPECT_EQ(registerLine(2), u"-25 105 -375 875 -150 350 -500 1100");
    EXPECT_EQ(cropPlan(CP::OrganicN), u"0");
    EXPECT_EQ(cropPlan(CP::TotalN), u"0");
    // A second deletion must report that the record is gone instead of giving its quantities back
    // twice.
    EXPECT_EQ(deleteFertilisation(1, loaded.values), CorrectionOutcome::Gone);
}

TEST_F(FertilisationCorrectionTest, AMineralOneMovesItsStockAndTotalUnitsAndNoSpreadTotals)
{
    using F = catalogues::FertiliserProductRecord;
    const QString spread = totals();
    // The quantity goes from 12.50 to 20 or to 120: 100 + 12.5 - 20 = 92.5, then 100 + 12.5 - 120
    // = -7.5. A stock below zero is stored as it is and does not refuse the correction.
    for (const auto &[total, stockText] : {std::pair{u"20.00"_qs, u"92.500"_qs}, std::pair{u"120.00"_qs, u"-7.500"_qs}}) {
        SCOPED_TRACE(total.toStdString());
        storage::Record card = storage::RecordFile(storage::subpath::FertiliserProducts, F::SlotLength).read(2);
        // The card goes back to 100 on each pass, as does the application, but the crop plan does
        // not, so its N falls twice.
        card.set(F::Stock, u"100");
        const QByteArray cards = [&] {
            const storage::FixtureWriteScope fixtureWrites;
            EXPECT_TRUE(storage::RecordFile(storage::subpath::FertiliserProducts, F::SlotLength).write(2, card));
            return readBytes(storage::subpath::FertiliserProducts);
        }();
        record({.family = u"Engrais"_qs, .quantity = u"12.50"_qs, .npk = {u"120"_qs, u"0"_qs, u"0"_qs}});
        ASSERT_EQ(modifyFertilisation(1, corrected(u"2.50"_qs, total, {u"105"_qs}), loaded.values).outcome,
                  CorrectionOutcome::Done);
        QByteArray expected = cards;
        // The stock text of slot 2 is the only part of the card file that may differ.
        slotbytes::putText(expected, F::SlotLength + 1177, 10, stockText.toLatin1());
        EXPECT_EQ(readBytes(storage::subpath::FertiliserProducts), expected);
    }
    EXPECT_EQ(totals(), spread);
    // A mineral fertiliser counts towards total N only.
    EXPECT_EQ(cropPlan(CP::OrganicN), u"150");
    EXPECT_EQ(cropPlan(CP::TotalN), u"120"); // 150 - 15, twice
}

TEST_F(FertilisationCorrectionTest, AnUnknownFamilyWordTouchesNoCatalogueOrTotals)
{
    // The family word comes from the file and must match a known one before it leads to a
    // catalogue. This one matches none, so no stock is shown.
    record({.family = u"..\\x"_qs});
    EXPECT_EQ(loaded.form.stock, u"");
    // Every file but the record and its entry.
    const auto others = [&] {
        auto files = folderContents(m_folder.path());
        files.erase(path(storage::subpath::Fertilisations));
        files.erase(path(storage::subpath::Journal));
        return files;
    };
    const auto before = others();
    ASSERT_EQ(modifyFertilisation(1, corrected(u"3.00"_qs, u"30.00"_qs), loaded.values).outcome,
              CorrectionOutcome::Done);
    // The correction still succeeds, but it changes only the record and its journal entry.
    EXPECT_EQ(others(), before);
}

TEST_F(FertilisationCorrectionTest, AFailedWritePutsEveryFileBack)
{
    record({});
    const InputForm form = corrected(u"3.00"_qs, u"30.00"_qs, {u"100"_qs, u"40"_qs, u"150"_qs});
    expectEveryWriteFailureUndone(m_folder.path(), [&] {
        return modifyFertilisation(1, form, loaded.values).outcome == CorrectionOutcome::Done;
    });
    // Written and loaded again so that the deletion starts from a complete application, whatever
    // the first series left behind.
    record({});
    expectEveryWriteFailureUndone(m_folder.path(),
                                  [&] { return deleteFertilisation(1, loaded.values) == CorrectionOutcome::Done; });
}

// The deletion of an application is never left half reversed.
TEST_F(FertilisationCorrectionTest, AKillAtAnyWriteIsPutBackAtTheNextStart)
{
    record({});
    const InputForm form = corrected(u"3.00"_qs, u"30.00"_qs, {u"100"_qs, u"40"_qs, u"150"_qs});
    // The lower bound guards against a run that hardly writes and so would prove little.
    EXPECT_GE(killAtEveryWriteThenStart(m_folder.path(), [&] { modifyFertilisation(1, form, loaded.values); }), 5);
    record({});
    EXPECT_GE(killAtEveryWriteThenStart(m_folder.path(), [&] { deleteFertilisation(1, loaded.values); }), 5);
}
