/*
 * Drives the entry of register parcels into a campaign's crop plan: retained rows give the parcels
 * and their total, then enterParcels appends one plan record per parcel, advances the counter, and
 * copies the crop into the register and a colour file. The tests prepare those files in the
 * fixture's folder and read them back, often byte for byte. Plan, counter and register must move
 * together, so refusals, empty lists and failed writes are checked as closely as a successful
 * entry.
 */
#include "cropplan/ParcelEntry.h"

#include "cropplan/CropPlanGrids.h"
#include "CropPlanFixture.h"
#include "support/WriteFaultSweep.h"

using R = cropplan::CropPlanParcelRecord;
using P = parcels::ParcelRecord;
using cropplan::EntryOutcome;

class ParcelEntryTest : public CropPlanTest {
protected:
    static cropplan::EntryFields fields() { return fixture::wheatEntry(); }
};

TEST_F(ParcelEntryTest, RetainingCountsEachParcelOnceAndDroppingUpdatesTheTotal)
{
    writeRegister({{.isletNo = 1, .parcelNo = 1, .cultivated = u"2.5"_qs},
                   {.isletNo = 1, .parcelNo = 2, .cultivated = u"1.25"_qs}});
    const std::vector<QStringList> rows = cropplan::registerRows(2024, {});
    // Retaining the first row twice must add neither a second entry nor its area again: 2.5 + 1.25
    // stays 3.75. A parcel's register number is its 1-based position in the register, hence 2 for
    // the second.
    cropplan::RetainedParcels retained;
    retained.retain({rows[0], rows[1]});
    retained.retain({rows[0]});
    EXPECT_EQ(retained.parcels().size(), 2u);
    EXPECT_EQ(retained.totalText(), u"3.75");
    EXPECT_EQ(retained.parcels()[0].text, u"001_001  Parcelle");
    EXPECT_EQ(retained.parcels()[1].registerNo, 2);
    retained.drop(0);
    EXPECT_EQ(retained.totalText(), u"1.25");
    // Index 5 is past the end of the one entry left; dropping it is ignored and the total stays.
    retained.drop(5);
    EXPECT_EQ(retained.totalText(), u"1.25");
    // Clearing must also reset the running total, otherwise retaining the 1.25 parcel again would
    // show 2.5.
    retained.dropAll();
    retained.retain({rows[1]});
    EXPECT_EQ(retained.totalText(), u"1.25");
}

TEST_F(ParcelEntryTest, RefusalsComeInOrderAndWriteNothing)
{
    // Two faults at once, a code of spaces and no crop family, show the order: the missing code is
    // reported first. Text made only of spaces counts as missing.
    cropplan::EntryFields noCode = fields();
    noCode.afgn = u"  "_qs;
    noCode.cropFamily.clear();
    EXPECT_EQ(cropplan::enterParcels(2024, noCode, {1}), EntryOutcome::MissingAfgn);
    cropplan::EntryFields noCrop = fields();
    noCrop.cropFamily = u" "_qs;
    EXPECT_EQ(cropplan::enterParcels(2024, noCrop, {1}), EntryOutcome::Incomplete);
    cropplan::EntryFields tooMany = fields();
    // 40000 does not fit a signed 16-bit number, whose largest value is 32767.
    tooMany.nutTreesText = u"40000"_qs;
    EXPECT_EQ(cropplan::enterParcels(2024, tooMany, {1}), EntryOutcome::OutOfRange);
    // The counter already stands at 32767, so one more parcel would need record 32768 and the
    // entry is refused. The plan file is looked for after the four refusals, so one that wrote a
    // record would show here.
    writeBytes(storage::subpath::CropPlanCounter, "32767\r\n");
    EXPECT_EQ(cropplan::enterParcels(2024, fields(), {1}), EntryOutcome::PlanFull);
    EXPECT_FALSE(exists(storage::subpath::CropPlan));
    EXPECT_EQ(cropplan::entryMessage(EntryOutcome::MissingAfgn).text,
              u"Pour les besoins de la Déclaration de Surfaces, le code A F G N doit être indiqué");
    EXPECT_EQ(cropplan::entryMessage(EntryOutcome::Incomplete).title,
              u"Enregistrement en Assolement");
}

TEST_F(ParcelEntryTest, AnEmptyListWritesNothing)
{
    // The counter is compared as raw bytes, so even rewriting it in another form would fail the
    // test.
    writeBytes(storage::subpath::CropPlanCounter, "41\r\n");
    EXPECT_EQ(cropplan::enterParcels(2024, fields(), {}), EntryOutcome::Done);
    EXPECT_EQ(readBytes(storage::subpath::CropPlanCounter), "41\r\n");
    EXPECT_FALSE(exists(storage::subpath::CropPlan));
}

TEST_F(ParcelEntryTest, EntryWritesRecordsAfterTheCounterAndTheRegisterCropOnly)
{
    // The second parcel already carries a 2023 crop, which the 2024 entry must overwrite; the
    // other two start without one.
    writeRegister({{.isletNo = 1, .parcelNo = 1, .name = u"Les Grands Champs"_qs},
                   {.isletNo = 3, .parcelNo = 2, .cultivated = u"4.75"_qs, .cropCampaign = 2023,
                    .cropName = u"Orge"_qs},
                   {.isletNo = 2, .parcelNo = 7}});
    writeBytes(storage::subpath::CropPlanCounter, "41\r\n");
    const QByteArray registerBefore = readBytes(storage::subpath::Parcels);

    // Records follow the order of the list given, not that of the register: from counter 41,
    // parcels 3, 2 and 1 take records 42, 43 and 44.
    ASSERT_EQ(cropplan::enterParcels(2024, fields(), {3, 2, 1}), EntryOutcome::Done);
    EXPECT_EQ(cropplan::readCropPlanCounter(), 44);
    EXPECT_EQ(cropplan::readCropPlanRecord(42).get(R::RegisterNo), 3);
    EXPECT_EQ(cropplan::readCropPlanRecord(43).get(R::RegisterNo), 2);
    EXPECT_EQ(cropplan::readCropPlanRecord(44).get(R::RegisterNo), 1);

    const storage::Record record = cropplan::readCropPlanRecord(43);
    EXPECT_EQ(record.get(R::Campaign), 2024);
    EXPECT_EQ(record.get(R::IsletNo), 3);
    EXPECT_EQ(record.get(R::ParcelNo), 2);
    EXPECT_EQ(record.get(R::CultivatedArea), u"4.75       "); // trimmed copy
    EXPECT_EQ(record.get(R::SpreadableArea).trimmed(), u"1.5");
    EXPECT_EQ(record.get(R::AnalysisDate), u"01/02/2020");
    // The crop code keeps its leading space in the record and is padded to ten characters; the
    // colour file checked further down holds it trimmed.
    EXPECT_EQ(record.get(R::CropCode), u" BH       ");
    EXPECT_EQ(record.get(R::CropColour), 7);
    EXPECT_EQ(record.get(R::CropGroup).trimmed(), u"Blés");
    EXPECT_EQ(record.get(R::StartDate), u"__/__/____");
    EXPECT_EQ(record.get(R::EndDate), QString(10, u' '));
    EXPECT_EQ(record.get(R::YieldTarget), u"0  ");
    EXPECT_EQ(record.get(R::Yield).trimmed(), u"0");
    EXPECT_EQ(record.get(R::TotalN), QString(11, u' '));
    EXPECT_EQ(record.get(R::BioCode).trimmed(), u"AB");
    EXPECT_EQ(record.get(R::NutTrees), 3);
    EXPECT_EQ(record.get(R::IrrigatedAid), 1);
    EXPECT_EQ(record.get(R::EnergyCropAid), 0);

    // Only the five current-crop fields of each register slot changed.
    QByteArray expected = registerBefore;
    // Slots count from 0, so register parcel 1 starts at byte 0. The five fields lie side by side:
    // 1047 + 40 = 1087, + 40 = 1127, + 2 = 1129, + 10 = 1139, and the last number ends before byte
    // 1141.
    for (int slot = 0; slot < 3; ++slot) {
        const int base = slot * P::SlotLength;
        fixture::putText(expected, base + 1047, 40, u"Céréales"_qs);
        fixture::putText(expected, base + 1087, 40, u"Blé tendre"_qs);
        fixture::putInt16(expected, base + 1127, 7);
        fixture::putText(expected, base + 1129, 10, u" BH "_qs);
        fixture::putInt16(expected, base + 1139, 2024);
    }
    EXPECT_EQ(readBytes(storage::subpath::Parcels), expected);
    // The file name is islet and parcel padded to three digits; the content is the colour in two
    // digits, then the code, so 7 and BH give 07BH.
    EXPECT_EQ(readBytes(u"Registre/003_002.coulparc"), "\"07BH\"\r\n");
    EXPECT_TRUE(exists(u"Registre/002_007.coulparc"));

    // The entered parcels leave the register grid for the campaign grid.
    EXPECT_TRUE(cropplan::registerRows(2024, cropplan::campaignRows(2024)).empty());
    EXPECT_EQ(cropplan::campaignRows(2024).size(), 3u);
}

TEST_F(ParcelEntryTest, EveryFailingWriteLeavesPlanCounterAndRegisterAgreeing)
{
    writeRegister({{.isletNo = 1, .parcelNo = 1}, {.isletNo = 3, .parcelNo = 2}});
    writeBytes(storage::subpath::CropPlanCounter, "41\r\n");
    const int writes = expectEveryWriteFailureUndone(m_folder.path(), [] {
        return cropplan::enterParcels(2024, fields(), {2, 1}) == EntryOutcome::Done;
    });
    // The records, the counter, the register slots (one run) and colour files,
    // the three files the folder did not hold made first.
    EXPECT_EQ(writes, 12 + 3);
    // 41 + 2 parcels: only one run took numbers, so the attempts that failed gave theirs back.
    EXPECT_EQ(cropplan::readCropPlanCounter(), 43);
}
