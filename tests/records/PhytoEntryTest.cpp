/*
 * Checks the arithmetic behind the treatment entry and the lookups that feed it. The first tests
 * set boxes of a PhytoWork by hand, leave one box through numberBoxLeft or timeBoxLeft and compare
 * the resulting texts, so rounding and blanks matter as much as values. Others give pickProduct a
 * product and a pairing held in memory. The PhytoProductsTest cases write journal, pairing,
 * product and name files into the test's folder and go through the functions that read them, up to
 * pickTreatmentProduct, which reads a product and fills the work in one call.
 */
#include "records/PhytoEntry.h"
#include "records/PhytoProducts.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"

#include "PhytoFixture.h"

#include <gtest/gtest.h>

using namespace records;

namespace {

// Sets a surface and a product stock and leaves the other boxes as PhytoWork makes them, so a
// blank found later is a box that no step filled. The stock is the number a quantity is taken
// from; boxes.stock is the text for what remains.
PhytoWork onSurface(const char *surface, double stock = 0)
{
    PhytoWork work;
    work.productStock = stock;
    work.boxes.numbers[box::Surface] = QString::fromLatin1(surface);
    return work;
}

// One area per row that untreatedZoneRow can return, 0 to 4. The five differ, so the surface that
// a pick puts in its box tells which row it took: 2.00 is row 2, the 20 m zone, and 3.00 is row 0.
const std::array<QString, 5> ClassAreas{u"3.00"_qs, u"2.50"_qs, u"2.00"_qs, u"1.00"_qs,
                                        u"0.50"_qs};

} // namespace

TEST(PhytoEntry, QuantityPerHectareGivesQuantityStockAndCosts)
{
    PhytoWork work = onSurface("3.00", 10);
    work.boxes.unitPrice = u"20"_qs;
    work.boxes.numbers[box::QuantityPerHa] = u"0.3335"_qs;
    work.numberBoxLeft(box::QuantityPerHa);
    EXPECT_EQ(work.boxes.numbers[box::QuantityPerHa], u"0.334"_qs);
    EXPECT_EQ(work.boxes.numbers[box::Quantity], u"1.002"_qs);
    EXPECT_EQ(work.boxes.stock, u"8.998"_qs);
    EXPECT_EQ(work.boxes.productCosts, (std::array{u"6.68"_qs, u"20.04"_qs}));
    // No equipment cost was entered, so the global costs are the product costs alone.
    EXPECT_EQ(work.boxes.globals, (std::array{u"6.68"_qs, u"20.04"_qs}));
}

// The way back from the total to the rate: 3 / 2.5 gives 1.200 per hectare, and both boxes come
// out with three decimals.
TEST(PhytoEntry, TotalQuantityDividesByTheSurfaceUnlessItIsZero)
{
    PhytoWork work = onSurface("2.5", 10);
    work.boxes.numbers[box::Quantity] = u"3"_qs;
    work.numberBoxLeft(box::Quantity);
    EXPECT_EQ(work.boxes.numbers[box::Quantity], u"3.000"_qs);
    EXPECT_EQ(work.boxes.numbers[box::QuantityPerHa], u"1.200"_qs);
    EXPECT_EQ(work.boxes.stock, u"7.000"_qs);

    PhytoWork bare = onSurface("0", 10);
    bare.boxes.unitPrice = u"2"_qs;
    // A text that is no number shows that the rate box is left alone when there is no surface to
    // divide by; a computed rate or a blank would replace it. Stock and total cost need no surface
    // and still follow: 10 - 4 and 4 x 2.
    bare.boxes.numbers[box::QuantityPerHa] = u"kept"_qs;
    bare.boxes.numbers[box::Quantity] = u"4"_qs;
    bare.numberBoxLeft(box::Quantity);
    EXPECT_EQ(bare.boxes.numbers[box::QuantityPerHa], u"kept"_qs);
    EXPECT_EQ(bare.boxes.stock, u"6.000"_qs);
    EXPECT_EQ(bare.boxes.productCosts[1], u"8.00"_qs);
}

// The surface step: equipment cost, total time, a two-decimal quantity, and
// the stock that quantity leaves.
TEST(PhytoEntry, SurfaceStepRecomputesCostTimeAndQuantity)
{
    struct Case {
        const char *surface;
        const char *perHa[2];
        const char *total[2];
        const char *stock;
    };
    // The first two rows fix the rounding of half minutes to the even one: 3 h 13 is 193 minutes,
    // x 0.5 is 96.5 and gives 96, while 65 x 1.5 is 97.5 and gives 98. Minutes carry into hours:
    // 90 x 1.33 = 119.7 gives 2 h 00. The stock is lowered by the rounded quantity: 1.333 x 0.5 is
    // 0.6665, shown as 0.67, which leaves 9.330 and not 9.3335.
    for (const Case &c : std::initializer_list<Case>{{"0.5", {"3", "13"}, {"1", "36"}, "9.330"},
                                                     {"1.5", {"1", "05"}, {"1", "38"}, "8.000"},
                                                     {"1.33", {"1", "30"}, {"2", "00"}, "8.230"},
                                                     {"0.25", {"0", "10"}, {"0", "02"}, "9.670"},
                                                     {"3", {"1", "10"}, {"3", "30"}, "6.000"}}) {
        SCOPED_TRACE(c.surface);
        PhytoWork work = onSurface(c.surface, 10);
        work.boxes.times[box::HoursPerHa] = QString::fromLatin1(c.perHa[0]);
        work.boxes.times[box::MinutesPerHa] = QString::fromLatin1(c.perHa[1]);
        work.boxes.numbers[box::CostPerHa] = u"4"_qs;
        work.boxes.numbers[box::QuantityPerHa] = u"1.333"_qs;
        work.numberBoxLeft(box::Surface);
        EXPECT_EQ(work.boxes.times[box::TotalHours], QString::fromLatin1(c.total[0]));
        EXPECT_EQ(work.boxes.times[box::TotalMinutes], QString::fromLatin1(c.total[1]));
        // The total just computed is also held as numbers, the pair against which a later exit
        // from the time boxes is judged.
        EXPECT_EQ(work.remembered, (TotalTime{work.boxes.times[2].toDouble(),
                                              work.boxes.times[3].toDouble()}));
        const double s = work.surface();
        // These two expected texts go through moneyText so that test and code round alike; the
        // literal stock below pins the quantity independently of it.
        EXPECT_EQ(work.boxes.numbers[box::Cost], moneyText(4 * s));
        EXPECT_EQ(work.boxes.numbers[box::Quantity], moneyText(1.333 * s));
        EXPECT_EQ(work.boxes.stock, QString::fromLatin1(c.stock));
    }
}

// The reverse of the surface step: 1 h 30 over 2 ha is 90 / 2 = 45 minutes per hectare. The cost
// comes from the hourly price, 1.5 x 40 = 60.00, hence 30.00 per hectare, and the globals add
// these to the product costs: 10 + 30 and 20 + 60.
TEST(PhytoEntry, TypedTotalTimeSharesOutPerHectareAndCosts)
{
    PhytoWork work = onSurface("2");
    work.boxes.numbers[box::UnitCost] = u"40"_qs;
    work.boxes.productCosts = {u"10.00"_qs, u"20.00"_qs};
    work.boxes.times = {u""_qs, u""_qs, u"1"_qs, u"30"_qs};
    ASSERT_TRUE(work.timeBoxLeft(box::TotalMinutes));
    EXPECT_EQ(work.boxes.times, (TimeBoxes{u"0"_qs, u"45"_qs, u"1"_qs, u"30"_qs}));
    EXPECT_EQ(work.boxes.numbers[box::Cost], u"60.00"_qs);
    EXPECT_EQ(work.boxes.numbers[box::CostPerHa], u"30.00"_qs);
    EXPECT_EQ(work.boxes.globals, (std::array{u"40.00"_qs, u"80.00"_qs}));

    // Minutes above 59 are refused; a zero surface or a total past 32767
    // minutes changes nothing but the pictures.
    work.boxes.times[box::TotalMinutes] = u"75"_qs;
    // A refusal returns false and empties the box typed in, unlike the two cases below, which
    // return true although they compute nothing.
    EXPECT_FALSE(work.timeBoxLeft(box::TotalMinutes));
    EXPECT_EQ(work.boxes.times[box::TotalMinutes], QString());
    // 600 h 05 is 36005 minutes, past the limit. In both cases the minutes still get their two
    // digits, 5 to 05, but the hours per hectare, the cost and the remembered pair stay as they
    // were.
    for (const auto &[surface, hours] : {std::pair{"0", "3"}, std::pair{"2", "600"}}) {
        PhytoWork still = onSurface(surface);
        still.boxes.numbers[box::UnitCost] = u"40"_qs;
        still.boxes.times = {u"1"_qs, u"00"_qs, QString::fromLatin1(hours), u"5"_qs};
        ASSERT_TRUE(still.timeBoxLeft(box::TotalMinutes));
        EXPECT_EQ(still.boxes.times[box::HoursPerHa], u"1"_qs);
        EXPECT_EQ(still.boxes.times[box::TotalMinutes], u"05"_qs);
        EXPECT_EQ(still.boxes.numbers[box::Cost], QString());
        EXPECT_EQ(still.remembered, TotalTime{});
    }
}

// The width is read as the number at the start of the text, so "20 m" and "20.0" both find row 2,
// and it has to equal 5, 20, 50 or 100. No nearest class is looked for: 19.9 and 10 fall to row 0,
// as do blank and non-numeric texts.
TEST(PhytoEntry, UntreatedZoneRowByEquality)
{
    for (const auto &[width, row] :
         std::initializer_list<std::pair<const char *, int>>{{"5", 1},   {"20", 2},   {"50", 3},
                                                             {"100", 4}, {"10", 0},   {"0", 0},
                                                             {"", 0},    {"abc", 0},  {"20 m", 2},
                                                             {"20.0", 2}, {"19.9", 0}}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(untreatedZoneRow(QString::fromLatin1(width)), row);
    }
}

TEST(PhytoEntry, AuthorisedUseLastMatchBlanksIgnoredCaseKept)
{
    storage::Record product = phytofixture::product();
    // The first use of the fixture is already Blé at 1.5, so a second Blé line further down shows
    // which of the two is kept.
    const catalogues::AuthorisedUse &second = phytofixture::Product::Uses[3];
    product.set(second.Crop, u"  Blé  ");
    product.set(second.Dose, 0.5f);
    product.set(second.Unit, u"kg");
    product.set(second.MaxApplications, qint16(3));
    const auto use = authorisedUse(product, u" Blé"_qs);
    ASSERT_TRUE(use);
    // Numbers become text with a leading blank where a sign would stand and no zero before the
    // point, so 0.5 is " .5" and 3 is " 3". A comparison with these boxes has to keep that blank.
    EXPECT_EQ(use->dose, u" .5"_qs);
    EXPECT_EQ(use->maxApplications, u" 3"_qs);
    EXPECT_EQ(use->unit, u"kg"_qs);
    EXPECT_EQ(use->width, QString(5, QChar(0))); // the later line wins whole, unwritten bytes too
    EXPECT_FALSE(authorisedUse(product, u"blé"_qs));
    // An empty crop matches neither never-written lines nor blank ones.
    product.set(phytofixture::Product::Uses[5].Crop, u"");
    EXPECT_FALSE(authorisedUse(product, u""_qs));
}

// The globals hold the equipment share, 27 + 5 and 54 + 10, and have to fall back to 27 and 54
// once the equipment goes.
TEST(PhytoEntry, DroppingTheEquipmentLeavesTheProductCosts)
{
    PhytoWork work = onSurface("2");
    work.boxes.equipment = u"Pulvé Tracteur"_qs;
    work.boxes.numbers[box::UnitCost] = u"30"_qs;
    work.boxes.numbers[box::CostPerHa] = u"5"_qs;
    work.boxes.numbers[box::Cost] = u"10.00"_qs;
    work.boxes.times = {u"1"_qs, u"10"_qs, u"2"_qs, u"20"_qs};
    work.boxes.productCosts = {u"27.00"_qs, u"54.00"_qs};
    work.boxes.globals = {u"32.00"_qs, u"64.00"_qs};
    work.remembered = {2, 20};
    work.dropEquipment();
    EXPECT_EQ(work.boxes.globals, work.boxes.productCosts);
    EXPECT_EQ(work.boxes.equipment, QString());
    EXPECT_EQ(work.boxes.numbers[box::Cost], QString());
    EXPECT_EQ(work.boxes.times, TimeBoxes{});
    // The remembered pair is not cleared with the time boxes, so from here on it no longer matches
    // what they show.
    EXPECT_EQ(work.remembered, (TotalTime{2, 20}));
}

// Ticking adds one and unticking takes the count back, so the run goes 1, 0, 1. Were the untick
// ignored, it would end at 2.
TEST(PhytoEntry, TankMixCounter)
{
    int mix = 0;
    for (bool ticked : {true, false, true})
        mix = mixAfterClick(mix, ticked);
    EXPECT_EQ(mix, 1);
    EXPECT_EQ(mixAfterClick(1, true), 2); // saved treatments keep the box ticked
}

// The pick works as a chain: the crop selects the authorised use, the zone width of that use
// selects a row of the class areas, that area becomes the surface, and quantity, stock and costs
// follow from it. The 9.99 and the earlier observation are there to be overwritten.
TEST(PhytoEntry, PickFillsTheEntryFromTheProductUseClassAndPairing)
{
    PhytoWork work = onSurface("9.99");
    work.boxes.observation = u"typed before"_qs;
    const storage::Record product = phytofixture::product();
    // The flag says that the pairing file exists, apart from whether a pairing was found in it;
    // the two kinds of absence fill the boxes differently.
    PhytoPairing pairing{true, phytofixture::pairing(u"Pulvé"_qs, u"Tracteur"_qs)};
    work.pickProduct({7, u"Pulvé Tracteur"_qs, u"Blé"_qs, ClassAreas}, product, pairing);
    const InputForm &b = work.boxes;
    EXPECT_EQ(work.productNo, 7);
    EXPECT_EQ(work.productStock, 100);
    EXPECT_EQ(b.names[0], u"Fongi"_qs);
    EXPECT_EQ(b.names[1], u"Blé"_qs);
    EXPECT_EQ(b.stock, u"97.000"_qs); // what 1.5 on 2.00 ha leaves
    EXPECT_EQ(b.numbers[box::QuantityPerHa], u" 1.5"_qs);
    EXPECT_EQ(b.unit, u"L"_qs);
    EXPECT_EQ(b.numbers[phyto::UntreatedZoneWidth], u"20"_qs);
    EXPECT_EQ(b.numbers[box::Surface], u"2.00"_qs); // the "HZNT 20" row
    EXPECT_EQ(b.numbers[box::Quantity], u"3.00"_qs);
    // The rate of 1.5 at the fixture's price of 18.00 is 27.00 per hectare, and 54.00 on 2.00 ha.
    EXPECT_EQ(b.productCosts, (std::array{u"27.00"_qs, u"54.00"_qs}));
    EXPECT_EQ(b.numbers[phyto::MaxApplications], u" 2"_qs);
    EXPECT_EQ(b.numbers[phyto::PreHarvestDelay], u" 35"_qs);
    EXPECT_EQ(b.numbers[phyto::DrbDelay], u" 3"_qs);
    EXPECT_EQ(b.numbers[phyto::ReentryDelay], u" 48"_qs);
    // Toxicity keeps the blanks that pad its field, here to ten characters, while the unit above
    // shows none.
    EXPECT_EQ(b.numbers[phyto::Toxicity], u"Xn        "_qs);
    EXPECT_EQ(b.numbers[phyto::SprayVolume], u"150"_qs);
    // The second target was written as a blank and is listed as an empty line. The risks hold just
    // the one line the fixture wrote, so a line left unwritten adds nothing to a list.
    EXPECT_EQ(b.targets, (QStringList{u"Septoriose"_qs, u""_qs}));
    EXPECT_EQ(b.risks, QStringList{u"R20"_qs});
    EXPECT_EQ(b.prescriber, u"Coop"_qs);
    EXPECT_EQ(b.observation, u"Bien agiter"_qs);
    EXPECT_TRUE(b.bee);
    // 70 minutes per hectare on 2.00 ha are 140 minutes, hence 2 h 20.
    EXPECT_EQ(b.times, (TimeBoxes{u"1"_qs, u"10"_qs, u"2"_qs, u"20"_qs}));
    EXPECT_EQ(work.remembered, (TotalTime{1, 10})); // the time per hectare
    EXPECT_EQ(b.numbers[box::UnitCost], u"30.00"_qs);
    // The cost starts from the pairing's price per hectare, 5.00 x 2.00, and not from hours at
    // 30.00. The globals add it to the product costs: 27 + 5 and 54 + 10.
    EXPECT_EQ(b.numbers[box::CostPerHa], u"5.00"_qs);
    EXPECT_EQ(b.numbers[box::Cost], u"10.00"_qs);
    EXPECT_EQ(b.globals, (std::array{u"32.00"_qs, u"64.00"_qs}));

    // Right after the pick, leaving the minutes unchanged shares the total
    // out again, since the pair held is the time per hectare.
    ASSERT_TRUE(work.timeBoxLeft(box::TotalMinutes));
    EXPECT_EQ(work.boxes.times[box::MinutesPerHa], u"10"_qs);
    EXPECT_EQ(work.boxes.numbers[box::Cost], u"70.00"_qs);
}

// The fixture authorises no use on Orge, so there is neither a rate nor a zone width: the surface
// comes from row 0, and the blank rate gives a quantity of 0.00.
TEST(PhytoEntry, PickWithoutUsePairingOrPairingFile)
{
    storage::Record product = phytofixture::product();
    // The fixture's flag of 1 ticks the bee box in the test above; -1 has to leave it clear, so
    // the flag is not simply tested for being non-zero.
    product.set(phytofixture::Product::BeeFlag, qint16(-1));
    using P = catalogues::TractorPairRecord;
    storage::Record huge = phytofixture::pairing(u"Pulvé"_qs, u"Tracteur"_qs);
    // 600 h 10 is 36010 minutes per hectare, beyond what 16 bits hold.
    huge.set(P::MatAssosHeures, qint16(600));
    struct Case {
        PhytoPairing pairing;
        const char *globals;
        const char *costPerHa;
    };
    // Without a file the globals stay blank. With a file but no match they are computed with no
    // equipment to add, which gives 0.00. With the huge pairing the times are dropped, yet its
    // 5.00 per hectare still counts.
    for (const Case &c : {Case{{false, std::nullopt}, "", ""},
                          Case{{true, std::nullopt}, "0.00", ""},
                          Case{{true, huge}, "5.00", "5.00"}}) {
        SCOPED_TRACE(c.globals);
        PhytoWork work = onSurface("1");
        work.pickProduct({1, u"Pulvé Tracteur"_qs, u"Orge"_qs, ClassAreas}, product, c.pairing);
        EXPECT_EQ(work.boxes.numbers[box::QuantityPerHa], QString());
        EXPECT_EQ(work.boxes.numbers[box::Surface], u"3.00"_qs); // "HZNT"
        EXPECT_EQ(work.boxes.numbers[box::Quantity], u"0.00"_qs);
        EXPECT_FALSE(work.boxes.bee);
        EXPECT_EQ(work.boxes.globals[0], QString::fromLatin1(c.globals));
        EXPECT_EQ(work.boxes.numbers[box::CostPerHa], QString::fromLatin1(c.costPerHa));
        EXPECT_EQ(work.boxes.times, TimeBoxes{}); // a time past 16 bits is not shown
    }
}

// emptyEntry clears the product name and the targets but keeps the unit, the bee flag and the
// stock number; resetEntry also takes the bee flag and the stock. The surface survives both.
TEST(PhytoEntry, ResetAndEmptyKeepTheSurface)
{
    PhytoWork work = onSurface("1.50", 40);
    work.pickProduct({1, {}, u"Blé"_qs, ClassAreas}, phytofixture::product(), {});
    // The pick has put the 2.00 of the 20 m row here, so 1.50 is set again before the two
    // clearings are tried.
    work.boxes.numbers[box::Surface] = u"1.50"_qs;
    work.emptyEntry();
    EXPECT_EQ(work.boxes.names[0], QString());
    EXPECT_EQ(work.boxes.targets, QStringList());
    EXPECT_EQ(work.boxes.numbers[box::Surface], u"1.50"_qs);
    EXPECT_EQ(work.boxes.unit, u"L"_qs);
    EXPECT_TRUE(work.boxes.bee);
    EXPECT_EQ(work.productStock, 100);
    work.resetEntry();
    EXPECT_FALSE(work.boxes.bee);
    EXPECT_EQ(work.productStock, 0);
    EXPECT_EQ(work.boxes.numbers[box::Surface], u"1.50"_qs);
}

// Tests that read through files in the test's folder. The constructor makes the two subfolders
// these files go into. The write scope is a member, so it lasts for the whole test and the bodies
// can write without opening their own.
class PhytoProductsTest : public ProgramFolderTest {
protected:
    PhytoProductsTest()
    {
        makeFolder(u"Propos");
        makeFolder(u"Enreg");
    }

    // The products, pairings and journal are only read.
    const storage::FixtureWriteScope fixtureWrites;
};

// The number is that of the application about to be made: the matching entries plus one.
TEST_F(PhytoProductsTest, ApplicationNumberCountsLiveEntriesOfTheCampaign)
{
    using phytofixture::treatmentEntry;
    const storage::RecordFile journal(storage::subpath::Journal, JournalEntry::SlotLength);
    // Entries 1 and 2 match, the second in spite of its leading blanks. The others differ from the
    // first in one thing apiece: link 0, which marks an entry as not live, then campaign, parcel,
    // crop and product. Two matches make the next application the third.
    ASSERT_TRUE(journal.write({{1, treatmentEntry(2025, u"Fongi"_qs, u"001_002"_qs, u"Blé"_qs)},
                               {2, treatmentEntry(2025, u" Fongi"_qs, u"001_002"_qs, u" Blé"_qs)},
                               {3, treatmentEntry(2025, u"Fongi"_qs, u"001_002"_qs, u"Blé"_qs, 0)},
                               {4, treatmentEntry(2024, u"Fongi"_qs, u"001_002"_qs, u"Blé"_qs)},
                               {5, treatmentEntry(2025, u"Fongi"_qs, u"001_003"_qs, u"Blé"_qs)},
                               {6, treatmentEntry(2025, u"Fongi"_qs, u"001_002"_qs, u"Orge"_qs)},
                               {7, treatmentEntry(2025, u"Herbi"_qs, u"001_002"_qs, u"Blé"_qs)}}));
    // The counter holds the last slot in use, so it has to agree with the seven entries just
    // written.
    ASSERT_TRUE(storage::writeCount(storage::subpath::JournalCounter, 7));
    EXPECT_EQ(applicationNumber(2025, u"Fongi"_qs, u"001_002"_qs, u"Blé"_qs), 3);
    EXPECT_EQ(applicationNumber(2025, u"Fongi"_qs, u"_"_qs, QString()), 1);
}

TEST_F(PhytoProductsTest, PairingSkipsReplacedOnesAndTheLastMatchWins)
{
    using P = catalogues::TractorPairRecord;
    storage::Record later = phytofixture::pairing(u"Pulvé"_qs, u"Tracteur"_qs, u"Semis"_qs);
    later.set(P::MatAssosCoutHa, u"7.00");
    storage::Record replaced = phytofixture::pairing(u"Pulvé"_qs, u"Tracteur"_qs, u"@@@@"_qs);
    // Asked before the file is written, the lookup reports that the file is absent and not merely
    // that nothing matched.
    EXPECT_FALSE(phytoPairing(u"Pulvé Tracteur"_qs).filePresent);
    // Slots 1, 2 and 3 share one key. Slot 3 comes last, but its type is the @@@@ mark of a
    // replaced pairing, so slot 2 wins with its 7.00.
    ASSERT_TRUE(storage::RecordFile(storage::subpath::TractorPairs, P::SlotLength)
                    .write({{1, phytofixture::pairing(u"Pulvé"_qs, u"Tracteur"_qs)},
                            {2, later},
                            {3, replaced},
                            {4, phytofixture::pairing(u"Autre"_qs, u"Tracteur"_qs)}}));
    const PhytoPairing found = phytoPairing(u" Pulvé Tracteur "_qs);
    EXPECT_TRUE(found.filePresent);
    ASSERT_TRUE(found.match);
    EXPECT_EQ(found.match->trimmed(P::MatAssosCoutHa), u"7.00"_qs);
    // The name without its partner is not a key.
    EXPECT_FALSE(phytoPairing(u"Pulvé"_qs).match);
}

// A card keeps 80 characters of a key "name partner" of up to 121: the
// pairing matches on what the card keeps, but two keys that the card cuts
// alike, their costs different, match neither; a shorter text is no key.
TEST_F(PhytoProductsTest, APairingMatchesOnWhatTheCardKeepsOfItsKey)
{
    using P = catalogues::TractorPairRecord;
    // Sprayer and tractor have 40 characters each, so their key is 81 long and the card loses its
    // last letter. The chained partner begins with the same tractor, so its longer key is cut to
    // the same 80 characters.
    const QString sprayer = u"Pulvérisateur porté Kuhn Altis 1302 18 m"_qs;
    const QString tractor = u"Massey Ferguson 7718 S Dyna-VT, relevage"_qs;
    const QString chained = tractor + u" +Herse rotative Kuhn HR 3040, rouleau packer"_qs;
    storage::Record later = phytofixture::pairing(sprayer, chained);
    later.set(P::MatAssosCoutHa, u"7.00");
    const storage::RecordFile pairs(storage::subpath::TractorPairs, P::SlotLength);
    // Slot 2 stays unwritten for now: with a single candidate the cut text is enough to find the
    // pairing at 5.00.
    ASSERT_TRUE(pairs.write({{1, phytofixture::pairing(sprayer, tractor)}, {3, phytofixture::pairing(u"Pulvé"_qs, u"Tracteur"_qs)}}));
    const QString kept = (sprayer + u' ' + tractor).left(phytofixture::Product::Equipment.width);
    ASSERT_EQ(kept.size(), 80);
    ASSERT_TRUE(phytoPairing(kept).match);
    EXPECT_EQ(phytoPairing(kept).match->trimmed(P::MatAssosCoutHa), u"5.00"_qs);
    // Two keys now share the cut text, at 5.00 and 7.00, and neither is taken, whereas among equal
    // full keys the later slot wins. The short key in slot 3 is not affected.
    ASSERT_TRUE(pairs.write({{2, later}}));
    EXPECT_FALSE(phytoPairing(kept).match);
    EXPECT_EQ(phytoPairing(u"Pulvé Tracteur"_qs).match->trimmed(P::MatAssosCoutHa), u"5.00"_qs);
    // This text is shorter than the card's 80 characters, so it cannot be a cut key, and the mere
    // beginning of a key does not match.
    EXPECT_FALSE(phytoPairing(u"Pulvé Tracteu"_qs).match);
}

TEST_F(PhytoProductsTest, ProductRowsSortedAndPickByRow)
{
    const catalogues::PhytoFamily &fungicides = *phytoFamily(u"Fongicides");
    ASSERT_TRUE(phytofixture::writeProduct(fungicides, 1, phytofixture::product(u"zeta"_qs)));
    ASSERT_TRUE(phytofixture::writeProduct(fungicides, 2, phytofixture::product(u"Alpha"_qs)));
    // The entry with number 0 ends the list, so the x behind it gives no row and two rows remain.
    ASSERT_TRUE(storage::writeNameList(fungicides.names, {{u"zeta"_qs, 1}, {u"Alpha"_qs, 2},
                                                          {u"after end"_qs, 0}, {u"x"_qs, 3}}));
    const std::vector<ImplementRow> rows = phytoProductRows(fungicides);
    ASSERT_EQ(rows.size(), 2u);
    // The cells are number, name, stock, equipment and observation. The pick goes by the number in
    // the first cell.
    EXPECT_EQ(rows[0].cells, (QStringList{u"2"_qs, u"Alpha"_qs, u"100.000"_qs,
                                          u"Pulvé Tracteur"_qs, u"Bien agiter"_qs}));
    EXPECT_EQ(rows[1].cells[1], u"zeta"_qs);

    PhytoWork work;
    const FirstParcel first{u"001"_qs, u"002"_qs, u"Blé"_qs};
    // An empty number and a number without a product are both refused, and the work keeps its
    // blank product name.
    EXPECT_FALSE(pickTreatmentProduct(work, fungicides, {u""_qs}, first, ClassAreas, 2025));
    EXPECT_FALSE(pickTreatmentProduct(work, fungicides, {u"9"_qs}, first, ClassAreas, 2025));
    EXPECT_EQ(work.boxes.names[0], QString());
    ASSERT_TRUE(pickTreatmentProduct(work, fungicides, rows[0].cells, first, ClassAreas, 2025));
    EXPECT_EQ(work.productNo, 2);
    EXPECT_EQ(work.boxes.names[0], u"Alpha"_qs);
    // This test writes no journal, so no earlier application is counted and the number is 1.
    EXPECT_EQ(work.boxes.numbers[phyto::ApplicationNo], u"1"_qs);
}
