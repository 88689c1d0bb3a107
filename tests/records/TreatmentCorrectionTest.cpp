/*
 * Checks the correction of a treatment already recorded: loading it into a form, recomputing
 * quantity and stock when a box is left, then saving the change or deleting the treatment. Each
 * test starts from the treatment that the fixture writes and the constructor loads. The form
 * carries what the user sees, the values what the stock was before the treatment. A save rewrites
 * the treatment record, its journal entry and the product's stock, so the tests compare stored
 * bytes as well as fields.
 */
#include "InputCorrectionFixture.h"
#include "records/InterventionEntry.h"
#include "records/JournalEntry.h"
#include "records/PhytoEntry.h"
#include "records/PhytoRecord.h"
#include "records/TreatmentCorrection.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"
#include "support/SlotBytes.h"
#include "support/WriteFaultSweep.h"

#include <gtest/gtest.h>

using namespace records;

namespace {

using Treatment = PhytoRecord;
using J = JournalEntry;
using P = catalogues::PhytoProductRecord;

class TreatmentCorrectionTest : public ProgramFolderTest {
protected:
    TreatmentCorrectionTest()
    {
        // The folders come before the fixture that writes into them, and the treatment before its
        // loading, since the result of loadTreatment is dereferenced at once.
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        inputfixture::writeTreatment();
        loaded = *loadTreatment(1);
    }

    InputForm withQuantity(const QString &quantity)
    {
        InputForm form = loaded.form;
        form.numbers[box::Quantity] = quantity;
        return form;
    }
    static storage::Record record() { return storage::RecordFile(storage::subpath::Treatments, Treatment::SlotLength).read(1); }
    static QString stock() { return storage::RecordFile(storage::subpath::Herbicides, P::SlotLength).read(2).trimmed(P::Stock); }

    LoadedOperation loaded;
};

} // namespace

TEST_F(TreatmentCorrectionTest, LoadingShowsTheTreatmentItsProductsListsAndItsMix)
{
    const InputForm &f = loaded.form;
    EXPECT_EQ(f.names[0], u"Désherbant");
    EXPECT_EQ(f.names[1], u"Blé");
    EXPECT_EQ(f.target, u"Cible 2");
    EXPECT_EQ(f.targets, (QStringList{u"Cible 1"_qs, u"Cible 2"_qs, u"Cible 3"_qs, {}, {}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(f.risks, (QStringList{u"R1"_qs, u"R2"_qs}));
    EXPECT_EQ(f.numbers[phyto::ApplicationNo], u"1");
    EXPECT_EQ(f.mixSequence, 1);
    EXPECT_EQ(f.stock, u"10");
    // 12.5 is the card's 10 plus the 2.5 this treatment recorded; a correction takes its new total
    // from this figure, not from the 10 shown.
    EXPECT_DOUBLE_EQ(loaded.values.stockBefore, 12.5);
    EXPECT_EQ(loaded.values.family, u"Herbicides");
}

TEST_F(TreatmentCorrectionTest, TheQuantityBoxesWorkInThreeDecimals)
{
    LoadedValues values;
    values.stockBefore = 15;
    TotalTime last;
    InputForm form;
    form.numbers[box::Surface] = u"2"_qs;
    form.numbers[box::QuantityPerHa] = u"1.5"_qs;
    treatmentBoxLeft(form, box::QuantityPerHa, values, last);
    EXPECT_EQ(form.numbers[box::QuantityPerHa] + u'|' + form.numbers[box::Quantity] + u'|' + form.stock,
              u"1.500|3.000|12.000");

    // The dose keeps its three decimals, and a new surface gives its total
    // in three, which the stock follows.
    form.numbers[box::QuantityPerHa] = u"0.125"_qs;
    form.numbers[box::Surface] = u"2.5"_qs;
    form.stock = u"7"_qs;
    treatmentBoxLeft(form, box::Surface, values, last);
    // 0.125 x 2.5 = 0.3125 is rounded to 0.313 before the stock is worked out, 15 - 0.313 =
    // 14.687; the 7 put in the stock box plays no part.
    EXPECT_EQ(form.numbers[box::Quantity] + u'|' + form.stock, u"0.313|14.687");
    form.numbers[box::QuantityPerHa] = u"0.0085"_qs;
    treatmentBoxLeft(form, box::QuantityPerHa, values, last);
    // The dose is rounded first and the total follows from it: 0.009 x 2.5 = 0.0225 gives 0.023,
    // where the typed 0.0085 would give 0.021.
    EXPECT_EQ(form.numbers[box::QuantityPerHa] + u'|' + form.numbers[box::Quantity], u"0.009|0.023");

    form.numbers[phyto::ApplicationNo] = u"3"_qs;
    treatmentBoxLeft(form, phyto::ApplicationNo, values, last);
    EXPECT_EQ(form.numbers[phyto::ApplicationNo], u"3.00");
}

TEST_F(TreatmentCorrectionTest, TheModifyMovesTheStockAndRewritesTheRecordAndEntry)
{
    // 12.5 - 3 leaves 9.500 and 12.5 - 13 leaves -0.500: a total beyond the stock is still saved,
    // and the stock goes negative.
    for (const auto &[total, expected] : {std::pair{u"3"_qs, u"9.500"_qs}, std::pair{u"13"_qs, u"-0.500"_qs}}) {
        SCOPED_TRACE(total.toStdString());
        const QByteArray cards = readBytes(storage::subpath::Herbicides);
        InputForm form = withQuantity(total);
        ASSERT_EQ(modifyTreatment(1, form, loaded.values).outcome, CorrectionOutcome::Done);
        QByteArray bytes = cards;
        // Only these ten bytes of the second product card may differ; the comparison covers the
        // whole file, so a stray write to another field or card would show.
        slotbytes::putText(bytes, P::SlotLength + 173, 10, expected.toLatin1());
        EXPECT_EQ(readBytes(storage::subpath::Herbicides), bytes);
        EXPECT_EQ(record().trimmed(Treatment::StockAfter), expected);
        // The next correction starts from the stock it left.
        storage::Record card = storage::RecordFile(storage::subpath::Herbicides, P::SlotLength).read(2);
        // Card and record go back to 10 and 2.5, the state that loaded.values describes, so the
        // second total is again taken from 12.5.
        card.set(P::Stock, u"10");
        {
            const storage::FixtureWriteScope fixtureWrites;
            ASSERT_TRUE(storage::RecordFile(storage::subpath::Herbicides, P::SlotLength).write(2, card));
        }
        storage::Record r = record();
        r.set(Treatment::Qty, u"2.5");
        {
            const storage::FixtureWriteScope fixtureWrites;
            ASSERT_TRUE(storage::RecordFile(storage::subpath::Treatments, Treatment::SlotLength).write(1, r));
        }
    }

    InputForm form = withQuantity(u"2.5"_qs);
    const QByteArray before = readBytes(storage::subpath::Treatments);
    // Halves round to the even neighbour: 2.50 is stored as 2 and 3.50 as 4.
    for (const auto &[typed, stored] : {std::pair{u"2.50"_qs, 2}, std::pair{u"3.50"_qs, 4}}) {
        form.numbers[phyto::ApplicationNo] = typed;
        ASSERT_EQ(modifyTreatment(1, form, loaded.values).outcome, CorrectionOutcome::Done);
        EXPECT_EQ(record().get(Treatment::Limits[1]), stored);
    }
    form.numbers[phyto::MaxApplications] = u"40000"_qs; // too big: the stored 0 stays
    form.target = u"Cible 3"_qs;
    form.names[1] = u"Orge"_qs;
    ASSERT_EQ(modifyTreatment(1, form, loaded.values).outcome, CorrectionOutcome::Done);
    const storage::Record r = record();
    EXPECT_EQ(r.get(Treatment::Limits[0]), 0);
    EXPECT_EQ(r.trimmed(Treatment::Target), u"Cible 3");
    EXPECT_EQ(r.get(Treatment::MixSequence), 1);
    // The earlier bytes were read ahead of the last three saves, so these two ranges are ones that
    // a correction must leave alone.
    EXPECT_EQ(readBytes(storage::subpath::Treatments).mid(0, 2), before.mid(0, 2));
    EXPECT_EQ(readBytes(storage::subpath::Treatments).mid(14, 68 - 14), before.mid(14, 68 - 14));
    const storage::Record e = storage::RecordFile(storage::subpath::Journal, J::SlotLength).read(1);
    EXPECT_EQ(e.trimmed(J::Kind), u"Phytos");
    EXPECT_EQ(e.trimmed(J::Type), u"Herbicides");
    EXPECT_EQ(e.trimmed(J::Title), u"Désherbant");
    EXPECT_EQ(e.trimmed(J::Crop), u"BLE"); // the crop the index shows
    EXPECT_EQ(e.trimmed(J::Reserved.Text1), u"");
}

TEST_F(TreatmentCorrectionTest, TheDeletionEmptiesBothSlotsAndGivesTheRecordedQuantityBack)
{
    storage::Record card = storage::RecordFile(storage::subpath::Herbicides, P::SlotLength).read(2);
    card.set(P::Stock, u"12.5");
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(storage::RecordFile(storage::subpath::Herbicides, P::SlotLength).write(2, card));
    }
    ASSERT_EQ(deleteTreatment(1, loaded.values), CorrectionOutcome::Done);
    // The recorded 2.5 is added to what the card holds now, 12.5 + 2.5, not to the 10 it held when
    // the treatment was loaded.
    EXPECT_EQ(stock(), u"15.000");
    // The file keeps its one slot, all NUL except for three text fields that are written as empty
    // texts.
    QByteArray emptied(Treatment::SlotLength, '\0');
    slotbytes::putText(emptied, 4, 10, "");
    slotbytes::putText(emptied, 24, 40, "");
    slotbytes::putText(emptied, 123, 40, "");
    EXPECT_EQ(readBytes(storage::subpath::Treatments), emptied);
}

TEST_F(TreatmentCorrectionTest, AnUnknownFamilyWordShowsNoStockAndTouchesNoCatalogue)
{
    LoadedValues crafted = loaded.values;
    // The family word picks the product file. One that is not a known family, even if it contains
    // a real one, must leave the product cards unchanged while both operations still report Done.
    crafted.family = u"..\\Herbicides"_qs;
    const QByteArray cards = readBytes(storage::subpath::Herbicides);
    ASSERT_EQ(modifyTreatment(1, withQuantity(u"3"_qs), crafted).outcome, CorrectionOutcome::Done);
    ASSERT_EQ(deleteTreatment(1, crafted), CorrectionOutcome::Done);
    EXPECT_EQ(readBytes(storage::subpath::Herbicides), cards);
}

TEST_F(TreatmentCorrectionTest, AFailedWritePutsEveryFileBack)
{
    const InputForm form = withQuantity(u"3"_qs);
    EXPECT_EQ(expectEveryWriteFailureUndone(m_folder.path(),
                                            [&] {
                                                // The sweep takes a plain yes or no from each
                                                // attempt, hence the comparison with Done.
                                                return modifyTreatment(1, form, loaded.values).outcome
                                                       == CorrectionOutcome::Done;
                                            }),
              8);
    EXPECT_EQ(expectEveryWriteFailureUndone(m_folder.path(),
                                            [&] { return deleteTreatment(1, loaded.values) == CorrectionOutcome::Done; }),
              8);
}
