/*
 * Checks saving a fertilisation by its effect on disk. The fixture holds a complete, valid entry
 * together with the product cards and crop-plan records it refers to; a test changes what it
 * needs, saves, and reads back the application records, journal, spreading register, crop plan,
 * campaign totals and stock. Later tests turn to refusals and to writes that fail or are cut
 * short, where the folder must end up as it was. Two tests stand apart and check the register
 * line's layout and its number format.
 */
#include "basic/NumberText.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "cropplan/CropPlanFile.h"
#include "records/FertilisationRecord.h"
#include "records/FertilisationSave.h"
#include "records/JournalEntry.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include "support/ProgramFolderTest.h"
#include "support/SlotBytes.h"
#include "support/WriteFaultSweep.h"

#include <functional>
#include <tuple>

using namespace records;
using slotbytes::putInt;
using slotbytes::putText;
using CP = cropplan::CropPlanParcelRecord;

namespace {

// The first cell is fixed at "001", so number "002" gives the key "001_002" found in the records.
// The slot points into the crop plan, and the last cell is the area, which the save uses when
// several parcels are chosen.
FertilisationParcel parcel(int slot, const char *number, const char *cell)
{
    return {slot,
            {u"001"_qs, QString::fromLatin1(number), u"Parcelle "_qs + QString::fromLatin1(number),
             u"Blé"_qs, u"Céréales"_qs, QString::fromLatin1(cell)}};
}

// Each test gets a new object, so changes to the entry or to the files do not carry over to the
// next test. The files and folders the constructor prepares are the starting state that the
// expected sums rest on.
class FertilisationSaveTest : public ProgramFolderTest {
protected:
    FertilisationSaveTest()
    {
        const storage::FixtureWriteScope fixtureWrites;
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        in.campaign = 2024;
        in.boxes.date = u"15/03/2024"_qs;
        in.family = u"Bov"_qs;
        in.familyLabel = u"Bovins"_qs;
        in.productNo = 2;
        in.productName = u"Fumier pailleux"_qs;
        in.productForm = u"Fumier en tas"_qs;
        in.productPeriodType = u"Printemps"_qs;
        in.boxes.numbers[fert::CoeffN] = u"0.60"_qs;
        in.boxes.units.fill(u"0"_qs);
        // Units are per hectare. Over the 12.50 ha below they come to 2062.5, 1125 and 3000, the
        // figures expected in the register and the campaign totals.
        in.boxes.units[0] = u"165"_qs;
        in.boxes.units[1] = u"90"_qs;
        in.boxes.units[2] = u"240"_qs;
        // The three boxes agree with each other, 12.50 x 30.00 = 375.00, and tests that change the
        // surface change the quantity with it.
        in.boxes.numbers[box::Surface] = u"12.50"_qs;
        in.boxes.numbers[box::QuantityPerHa] = u"30.00"_qs;
        in.boxes.numbers[box::Quantity] = u"375.00"_qs;
        writeCards(storage::subpath::CattleManures, catalogues::ManureProductRecord::SlotLength,
                   catalogues::ManureProductRecord::Length, catalogues::ManureProductRecord::Stock);
        // Both parcels start with 20 organic N and 54 total N, so an application of 165 must give
        // 185 and 219. Failures are reported with EXPECT because gtest's ASSERT macros return from
        // the function, which a constructor does not allow.
        for (int slot : {1, 2}) {
            storage::Record plan = cropplan::blankCropPlanRecord();
            plan.set(CP::Campaign, 2024);
            plan.set(CP::IsletNo, 1);
            plan.set(CP::OrganicN, u"20");
            plan.set(CP::TotalN, u"54");
            EXPECT_TRUE(cropplan::writeCropPlanRecord(slot, plan));
        }
        EXPECT_TRUE(cropplan::writeCropPlanCounter(2));
    }

    // Two cards, the second holding 500 of stock, written as the catalogues
    // write them: the record without the slot's tail.
    static void writeCards(QStringView file, int slotLength, int length, storage::TextField stock)
    {
        const storage::FixtureWriteScope fixtureWrites;
        const storage::RecordFile cards(file, slotLength);
        // The entry picks card 2. With only 9 on card 1, a stock figure taken from the wrong card
        // would stand out. Card 2 is the last one and is written without its tail, so the file
        // ends short of a full slot.
        for (int slot : {1, 2}) {
            storage::Record card(slotLength);
            card.set(stock, slot == 2 ? u"500.000" : u"9");
            ASSERT_TRUE(cards.writeHead(slot, card, length));
        }
    }

    // Turns the entry into a mineral one and writes the matching cards. The product number stays
    // 2, and the units, surface and quantity stay those of the manure, so the same sums apply.
    void useMineral()
    {
        using F = catalogues::FertiliserProductRecord;
        writeCards(storage::subpath::FertiliserProducts, F::SlotLength, F::Length, F::Stock);
        in.family = u"Engrais"_qs;
        in.familyLabel = u"Engrais"_qs;
        in.productName = u"Ammonitrate 33.5"_qs;
        in.boxes.numbers[fert::CoeffN] = u"1.00"_qs;
    }

    FertilisationSaveResult save(const std::vector<FertilisationParcel> &parcels)
    {
        return saveFertilisation(in, parcels);
    }

    static storage::Record registerLine(int slot)
    {
        return storage::RecordFile(storage::subpath::SpreadingRegister, SpreadingRegisterLine::SlotLength)
            .read(slot);
    }

    // The text comes back with its padding, so a test can check the leading blank and the full 11
    // characters; those that want the number alone trim it.
    static QString cropPlanText(int slot, storage::TextField field)
    {
        return cropplan::readCropPlanRecord(slot).get(field);
    }

    // The entry passed to each save. It keeps its changes between two saves of the same test.
    FertilisationInput in;
};

} // namespace

TEST(SpreadingRegisterLineLayout, FieldsTileTheLine)
{
    using L = SpreadingRegisterLine;
    // The widths add up to the 304 bytes of the line built by hand further down: 200 up to the end
    // of the balances, 4 for the first two reserved fields and 100 for the reserved texts. A field
    // added or resized must keep that sum.
    EXPECT_TRUE(storage::FieldSpans(L::Campaign, L::SourceFile, L::SourceNo, L::Date, L::Act,
                                    L::Species, L::ProductName, L::Quantity, L::Balance, L::Units,
                                    L::Balances, L::Reserved1, L::Reserved2, L::ReservedTexts)
                    .tile(L::Length));
}

// Register numbers keep to 7 characters by giving up decimals, then the
// sign's blank, then by the exponent form; every form reads back.
TEST(RegisterNumber, FitsSevenCharactersWithoutCuttingTheNumber)
{
    struct Case {
        double value;
        // Asks for a blank where a plus sign would stand. It changes nothing for a negative
        // number, as -375 shows.
        bool signBlank;
        const char *text;
    };
    // With its blank, 2037.75 takes 8 characters, so it loses a decimal and becomes " 2037.8".
    // 1234567 has no decimal to give up and drops the blank instead. -1234567 still takes 8
    // characters and goes to "-1.23E6", while 99999999 rounds up to "1E8".
    for (const Case &c : std::initializer_list<Case>{{2062.5, true, " 2062.5"},
                                                     {-2062.5, false, "-2062.5"},
                                                     {2062.5, false, "2062.5"},
                                                     {2037.75, true, " 2037.8"},
                                                     {-375, true, "-375"},
                                                     {0, true, " 0"},
                                                     {0.5, true, " .5"},
                                                     {-0.123456, false, "-.12346"},
                                                     {123456.7, true, " 123457"},
                                                     {1234567, true, "1234567"},
                                                     {-1234567, false, "-1.23E6"},
                                                     {12345678, true, "1.235E7"},
                                                     {99999999, true, "1E8"}}) {
        SCOPED_TRACE(c.value);
        const QString text = registerNumber(c.value, c.signBlank);
        EXPECT_EQ(text, QString::fromLatin1(c.text));
        // Half a percent leaves room for the shortest forms: -1.23E6 is 4567 away from -1234567,
        // about 0.37 %. For 0 the margin is 0, so it must read back exactly.
        EXPECT_NEAR(basic::parseNumber(text), c.value, std::abs(c.value) * 0.005);
    }
}

// One parcel: the record and its journal entry byte for byte, the surface
// as typed whatever the parcel's area.
TEST_F(FertilisationSaveTest, OneParcelWritesTheDocumentedBytes)
{
    // The typed 2.50 differs from the parcel's 9.99, so the record shows which one was used. The
    // quantity follows it: 2.50 x 30.00 = 75.00.
    in.boxes.numbers[box::Surface] = u"2.50"_qs;
    in.boxes.numbers[box::Quantity] = u"75.00"_qs;
    // Costs are given per hectare, 30.00 x 10.00 = 300.00 for the product and 340.00 with the
    // 40.00 below. The record also holds them for 2.50 ha: 750.00, 850.00 and 100.00.
    in.boxes.unitPrice = u"10.00"_qs;
    in.boxes.productCosts[0] = u"300.00"_qs;
    in.boxes.globals[0] = u"340.00"_qs;
    in.boxes.numbers[box::UnitCost] = u"60.00"_qs;
    in.boxes.numbers[box::CostPerHa] = u"40.00"_qs;
    in.boxes.times[0] = u"0"_qs;
    in.boxes.times[1] = u"45"_qs;
    in.boxes.equipment = u"Tonne Pichon"_qs;
    in.boxes.operatorName = u"Jean"_qs;
    in.boxes.prescriber = u"Coop"_qs;
    in.boxes.hour = u"08:30"_qs;
    in.boxes.conditions = {u"Levée"_qs, u"Sec"_qs, u"Beau"_qs, u"12"_qs, u"Humide"_qs, u"Nul"_qs};
    in.boxes.observation = u"RAS"_qs;
    in.boxes.buried = true;
    {
        const storage::FixtureWriteScope fixtureWrites;
        // The counters decide where the save writes: after 6 and 30 come record 7 and entry 31.
        // Different numbers make a swapped link visible, since the record must hold 31 and the
        // entry 7.
        storage::writeCount(storage::subpath::FertilisationCounter, 6);
        storage::writeCount(storage::subpath::JournalCounter, 30);
    }
    const FertilisationSaveResult saved = save({parcel(2, "002", "9.99")});
    ASSERT_EQ(saved.outcome, InterventionSaveOutcome::Saved);
    // Card 2 held 500 and loses the 75.00 spread.
    EXPECT_EQ(saved.stock, u"425.000"_qs);

    // The expected record is built from fixed offsets and not from the field constants, so a field
    // that moves makes the test fail. Bytes that no line sets stay zero, such as the four at 860
    // between the stock and the last text.
    QByteArray r(1004, '\0');
    putInt(r, 0, 31);
    putInt(r, 2, 2024);
    putText(r, 4, 10, "15/03/2024");
    putText(r, 14, 10, "001_002");
    putText(r, 24, 40, "Parcelle 002");
    putText(r, 64, 40, "Bl\xE9");
    // The crop family field is two characters wide, so "Céréales" is cut to its first two.
    // Accented letters take one byte each, as in Latin-1.
    putText(r, 104, 2, "C\xE9");
    putInt(r, 106, 2);
    putText(r, 108, 40, "Fumier pailleux");
    putText(r, 148, 40, "Bov");
    putText(r, 188, 40, "Fumier en tas");
    putText(r, 228, 40, "Printemps");
    putText(r, 268, 5, "0.60");
    putText(r, 273, 5, "165");
    putText(r, 278, 5, "90");
    putText(r, 283, 5, "240");
    for (int i = 3; i < 12; ++i)
        putText(r, 273 + 5 * i, 5, "0");
    putText(r, 333, 40, "Tonne Pichon");
    putText(r, 373, 40, "Jean");
    putText(r, 413, 40, "Coop");
    putText(r, 453, 11, "2.50");
    putInt(r, 464, 0);
    putInt(r, 466, 45);
    putInt(r, 468, 1); // 2.5 ha x 45 min = 112.5, made 112: 1 h 52
    putInt(r, 470, 52);
    putText(r, 472, 11, "60.00");
    putText(r, 483, 11, "40.00");
    putText(r, 494, 11, "100.00");
    putText(r, 505, 5, "08:30");
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the final e would become part of the escape.
    putText(r, 510, 40, "Lev\xE9" "e");
    putText(r, 550, 20, "Sec");
    putText(r, 570, 20, "Beau");
    putText(r, 590, 10, "12");
    putText(r, 600, 10, "Humide");
    putText(r, 610, 10, "Nul");
    putText(r, 620, 150, "RAS");
    putInt(r, 770, 1);
    putText(r, 772, 11, "10.00");
    putText(r, 783, 11, "30.00");
    putText(r, 794, 11, "75.00");
    putText(r, 805, 11, "300.00");
    putText(r, 816, 11, "750.00");
    putText(r, 827, 11, "340.00");
    putText(r, 838, 11, "850.00");
    putText(r, 849, 11, "425.000");
    putText(r, 864, 100, "");
    // Six slots are skipped to reach record 7. As mid() runs to the end of the file, the
    // comparison also fails if anything follows the record.
    EXPECT_EQ(readBytes(storage::subpath::Fertilisations).mid(6 * 1004), r);

    QByteArray j(418, '\0');
    putInt(j, 0, 7);
    putInt(j, 2, 2024);
    putText(j, 4, 10, "15/03/2024");
    // The key has 7 characters here against 10 in the record, so the later offsets of the two
    // layouts do not match.
    putText(j, 14, 7, "001_002");
    putText(j, 21, 40, "Parcelle 002");
    putText(j, 61, 40, "Bl\xE9");
    putText(j, 101, 2, "C\xE9");
    putText(j, 103, 20, "Fertilisation");
    // The journal takes the family's label, where the record keeps the short code "Bov".
    putText(j, 123, 20, "Bovins");
    putText(j, 143, 40, "Fumier pailleux");
    putText(j, 183, 40, "Tonne Pichon");
    putText(j, 223, 40, "Jean");
    putText(j, 263, 40, "Coop");
    putText(j, 303, 11, "2.50");
    putText(j, 318, 100, "");
    EXPECT_EQ(readBytes(storage::subpath::Journal).mid(30 * 418), j);
    EXPECT_EQ(storage::readCount(storage::subpath::FertilisationCounter), 7);
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), 31);

    const QByteArray cards = readBytes(storage::subpath::CattleManures);
    // One full slot and one card without its tail: writing the stock back must leave the file at
    // the length it had.
    EXPECT_EQ(cards.size(), 1947 + 1927);
    EXPECT_EQ(cards.mid(1947 + 1251, 10), QByteArray("425.000   "));
}

// A manure on two parcels: linked numbering, each parcel's surface from the
// chosen column, the register line, the crop plan and the campaign's spread
// totals.
TEST_F(FertilisationSaveTest, ManureOnTwoParcelsWritesEveryFile)
{
    in.family = u"Aut"_qs;
    in.familyLabel = u"Autres amendements organiques"_qs;
    {
        const storage::FixtureWriteScope fixtureWrites;
        // The constructor wrote cattle manure cards only. This family has its own file, and
        // without a card 2 in it the save would be refused as incomplete.
        writeCards(storage::subpath::OtherManures, catalogues::ManureProductRecord::SlotLength,
                   catalogues::ManureProductRecord::Length, catalogues::ManureProductRecord::Stock);
        storage::writeCount(storage::subpath::FertilisationCounter, 10);
        storage::writeCount(storage::subpath::JournalCounter, 40);
    }
    writeBytes(u"Enreg/2024-Epand.fic", "35.5,4200,1800,5000,10,1500,600,2000,1\r\n");
    ASSERT_EQ(save({parcel(1, "001", "7.50"), parcel(2, "002", "5.00")}).outcome,
              InterventionSaveOutcome::Saved);

    using R = FertilisationRecord;
    const storage::RecordFile records(storage::subpath::Fertilisations, R::SlotLength);
    const storage::RecordFile entries(storage::subpath::Journal, JournalEntry::SlotLength);
    const char *surfaces[] = {"7.50", "5.00"};
    for (int i : {0, 1}) {
        // Record and entry point at each other, 11 with 41 and 12 with 42, so both files have to
        // be written in the same parcel order.
        EXPECT_EQ(records.read(11 + i).get(R::Head.Link), 41 + i);
        EXPECT_EQ(entries.read(41 + i).get(JournalEntry::Link), 11 + i);
        EXPECT_EQ(records.read(11 + i).trimmed(R::Work.Surface), QString::fromLatin1(surfaces[i]));
        EXPECT_EQ(records.read(11 + i).trimmed(R::ProductFamily), u"Aut"_qs);
    }
    // Each parcel gets its share of the product: 5.00 ha x 30.00 = 150.00.
    EXPECT_EQ(records.read(12).trimmed(R::Qty), u"150.00"_qs);
    // The field holds 20 characters and the label is cut there; the register line below has room
    // for all of it.
    EXPECT_EQ(entries.read(41).get(JournalEntry::Type), u"Autres amendements o"_qs);

    // The register gets one line for the whole save, with the quantity for both parcels together.
    // Its source number is 12, the last of the two records.
    QByteArray line(304, '\0');
    putInt(line, 0, 2024);
    putText(line, 2, 40, "K7Engrais");
    putInt(line, 42, 12);
    putText(line, 44, 10, "15/03/2024");
    putText(line, 54, 10, "Epandage");
    putText(line, 64, 40, "Autres amendements organiques");
    putText(line, 104, 40, "Fumier pailleux");
    putText(line, 144, 7, "375.00");
    // The product has no earlier line, so its balances start from 0 and come out as the amounts
    // spread with a minus sign.
    putText(line, 151, 7, "-375");
    putText(line, 158, 7, " 2062.5");
    putText(line, 165, 7, " 1125");
    putText(line, 172, 7, " 3000");
    putText(line, 179, 7, "-2062.5");
    putText(line, 186, 7, "-1125");
    putText(line, 193, 7, "-3000");
    putText(line, 204, 100, "");
    EXPECT_EQ(readBytes(storage::subpath::SpreadingRegister), line);
    EXPECT_EQ(storage::readCount(storage::subpath::SpreadingRegisterCounter), 1);

    // The crop plan takes units per hectare, so both parcels gain the same 165 whatever their
    // area: 20 becomes 185 and 54 becomes 219. The 0.60 coefficient is not applied to the 165
    // here. K had no value and becomes 240.
    for (int slot : {1, 2}) {
        EXPECT_EQ(cropPlanText(slot, CP::OrganicN), u" 185       "_qs);
        EXPECT_EQ(cropPlanText(slot, CP::TotalN), u" 219       "_qs);
        EXPECT_EQ(cropPlanText(slot, CP::TotalK).trimmed(), u"240"_qs);
    }
    // The fifth to eighth numbers grow by the save's amounts: 10 + 12.5, 1500 + 2062.5, 600 + 1125
    // and 2000 + 3000. The first four and the last must come back unchanged.
    EXPECT_EQ(readBytes(u"Enreg/2024-Epand.fic"),
              QByteArray("35.5,4200,1800,5000,22.5,3562.5,1725,5000,1\r\n"));
}

TEST_F(FertilisationSaveTest, ManureWithoutTotalsFileStartsOne)
{
    ASSERT_EQ(save({parcel(1, "001", "2.00")}).outcome, InterventionSaveOutcome::Saved);
    // With a single parcel the typed 12.50 counts, not its area of 2.00. The missing file is taken
    // as zeros, and its last field is left empty.
    EXPECT_EQ(readBytes(u"Enreg/2024-Epand.fic"),
              QByteArray("0,0,0,0,12.5,2062.5,1125,3000,\r\n"));
}

TEST_F(FertilisationSaveTest, MineralLeavesTheTotalsAndOrganicUnitsAlone)
{
    useMineral();
    in.productNo = 2;
    ASSERT_EQ(save({parcel(1, "001", "4.00"), parcel(2, "002", "8.50")}).outcome,
              InterventionSaveOutcome::Saved);
    EXPECT_FALSE(exists(u"Enreg/2024-Epand.fic"));
    EXPECT_EQ(registerLine(1).trimmed(SpreadingRegisterLine::Species), u"Engrais"_qs);
    // Mineral N goes into the total, 54 + 165 = 219, and leaves the organic 20 alone.
    EXPECT_EQ(cropPlanText(1, CP::OrganicN).trimmed(), u"20"_qs);
    EXPECT_EQ(cropPlanText(1, CP::TotalN), u" 219       "_qs);
    const QByteArray cards = readBytes(storage::subpath::FertiliserProducts);
    EXPECT_EQ(cards.size(), 1929 + 1853);
    EXPECT_EQ(cards.mid(1929 + 1177, 10), QByteArray("125.000   "));
}

// The second application of a product continues its balances; another
// product's line between them does not count.
TEST_F(FertilisationSaveTest, BalancesContinueOverSaves)
{
    ASSERT_EQ(save({parcel(1, "001", "2.00")}).outcome, InterventionSaveOutcome::Saved);
    // The entry is copied before the product name changes, so that the third save uses the first
    // name again. The number stays 2 throughout, so all three saves draw on the same card while
    // the register tells the products apart by name.
    const FertilisationInput first = in;
    in.productName = u"Lisier"_qs;
    ASSERT_EQ(save({parcel(1, "001", "2.00")}).outcome, InterventionSaveOutcome::Saved);
    in = first;
    in.boxes.numbers[box::Surface] = u"2.00"_qs;
    in.boxes.numbers[box::Quantity] = u"60.00"_qs;
    const FertilisationSaveResult again = save({parcel(2, "002", "2.00")});
    ASSERT_EQ(again.outcome, InterventionSaveOutcome::Saved);
    // The card, read afresh at each save, lost 375 twice, then 60.
    EXPECT_EQ(again.stock, u"-310.000"_qs);
    using L = SpreadingRegisterLine;
    const storage::Record third = registerLine(3);
    // The balance goes on from the first line's -375, less 60. In the same way N is -2062.5 - 2 x
    // 165 = -2392.5 and K is -3000 - 2 x 240 = -3480.
    EXPECT_EQ(third.get(L::Balance), u"-435   "_qs);
    EXPECT_EQ(third.get(L::Balances[0]), u"-2392.5"_qs);
    EXPECT_EQ(third.get(L::Balances[2]), u"-3480  "_qs);
    EXPECT_EQ(third.get(L::SourceNo), 3);
}

// Each refusal writes nothing.
TEST_F(FertilisationSaveTest, RefusalsWriteNothing)
{
    using Outcome = InterventionSaveOutcome;
    struct Case {
        const char *name;
        std::function<void(FertilisationInput &)> change;
        std::vector<FertilisationParcel> parcels;
        Outcome outcome;
    };
    const std::vector<FertilisationParcel> one{parcel(1, "001", "2.00")};
    // Each case spoils one thing in an entry that would otherwise be saved. With several parcels
    // the surface comes from their cells, so the typed 12.50 does not rescue two parcels without
    // an area. The last case gives 30000 hours per hectare, far beyond a 16-bit field once
    // multiplied by the surface.
    const std::vector<Case> cases{
        {"no parcel", [](auto &) {}, {}, Outcome::NoParcel},
        {"empty date", [](auto &i) { i.boxes.date = u"__/__/____"_qs; }, one, Outcome::MissingDate},
        {"no such day", [](auto &i) { i.boxes.date = u"31/02/2024"_qs; }, one, Outcome::MissingDate},
        {"no pick", [](auto &i) { i.productNo = 0; }, one, Outcome::IncompleteData},
        {"no family", [](auto &i) { i.family.clear(); }, one, Outcome::IncompleteData},
        {"blank name", [](auto &i) { i.productName = u"  "_qs; }, one, Outcome::IncompleteData},
        {"no surface", [](auto &i) { i.boxes.numbers[box::Surface] = u"0.00"_qs; }, one, Outcome::IncompleteData},
        {"no quantity", [](auto &i) { i.boxes.numbers[box::Quantity] = u""_qs; }, one, Outcome::IncompleteData},
        {"card gone", [](auto &i) { i.productNo = 3; }, one, Outcome::IncompleteData},
        {"several parcels, none with an area", [](auto &) {}, {parcel(1, "001", "0.00"), parcel(2, "002", "")},
         Outcome::IncompleteData},
        {"time too long", [](auto &i) { i.boxes.times[0] = u"30000"_qs; }, one,
         Outcome::OutOfRange},
    };
    const auto before = folderContents(m_folder.path());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes its own copy, so that one fault does not carry over into the next
        // case.
        FertilisationInput input = in;
        c.change(input);
        EXPECT_EQ(saveFertilisation(input, c.parcels).outcome, c.outcome);
        EXPECT_EQ(folderContents(m_folder.path()), before);
    }
}

TEST_F(FertilisationSaveTest, RefusesLinksBeyondSixteenBits)
{
    const std::vector<FertilisationParcel> two{parcel(1, "001", "2.00"), parcel(2, "002", "2.00")};
    const auto counters = [](qint32 applications, qint32 entries) {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(storage::subpath::FertilisationCounter, applications);
        storage::writeCount(storage::subpath::JournalCounter, entries);
    };
    // Two more records would reach 32768, one past the largest 16-bit link. The next pair of
    // counters does the same on the journal side, with room left for the records.
    counters(32766, 0);
    EXPECT_EQ(save(two).outcome, InterventionSaveOutcome::OutOfRange);
    counters(32765, 32766);
    EXPECT_EQ(save(two).outcome, InterventionSaveOutcome::OutOfRange);
    // 32765 + 2 = 32767 is the last number that fits, so the limit itself is still accepted.
    counters(32765, 32765);
    EXPECT_EQ(save(two).outcome, InterventionSaveOutcome::Saved);
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), 32767);
}

TEST_F(FertilisationSaveTest, EveryFailedWriteIsUndone)
{
    // The totals file is there beforehand, so the save replaces it. The six files it has to create
    // are the records, the journal and the register, each with its counter.
    writeBytes(u"Enreg/2024-Epand.fic", "35.5,4200,1800,5000,10,1500,600,2000,1\r\n");
    const int writes = expectEveryWriteFailureUndone(m_folder.path(), [&] {
        return save({parcel(1, "001", "2.00"), parcel(2, "002", "3.00")}).outcome
               == InterventionSaveOutcome::Saved;
    });
    // Records, entries, two counters, the register line and its counter, two
    // crop-plan records side by side, the totals and the card, the six files
    // of them the folder did not hold made first.
    EXPECT_EQ(writes, 20 + 6);
}

// Every record, entry, counter, register line and card of the save is written
// only once the journal holding what they replace is on the disk.
TEST_F(FertilisationSaveTest, NoDataChangesBeforeTheJournalIsOnTheDisk)
{
    // The trace is set up after the constructor has written its files and just before the save,
    // whose order of writes is what matters here.
    const storage::DiskCallTrace trace;
    ASSERT_EQ(save({parcel(1, "001", "2.00"), parcel(2, "002", "3.00")}).outcome, InterventionSaveOutcome::Saved);
    expectJournalBeforeData(trace.calls());
}

// A process killed, or the power cut, at any write of the save: the next
// start puts every file back as it was, and the save made again completes.
TEST_F(FertilisationSaveTest, AKillOrAPowerCutAtAnyWriteIsPutBackAtTheNextStart)
{
    writeBytes(u"Enreg/2024-Epand.fic", "35.5,4200,1800,5000,10,1500,600,2000,1\r\n");
    // The outcome is left unchecked inside the lambda, since the run may be cut off at any write.
    // Parcels and totals are those of the failed-write test, so a change in the number of writes
    // there has to be carried into the 26 here.
    const int writes = killOrCutPowerAtEveryWriteThenStart(m_folder.path(), [&] {
        save({parcel(1, "001", "2.00"), parcel(2, "002", "3.00")});
    });
    // Those of a failed write, the journal's flush told and its removal.
    EXPECT_EQ(writes, 26 + 2);
}
