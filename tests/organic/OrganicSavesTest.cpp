/*
 * Checks the organic saves at the level of files, with no screen: bytes of a slot, counters,
 * catalogue stock, forecast lines, the spreading register and the closing summaries. A livestock
 * line or a movement touches several of these in one save, and deleting it takes the quantity back
 * while leaving the slot and the counters in place. cattle() and entry() supply finished input
 * that the tests adjust. Expected texts keep their padding on purpose, because the width and the
 * leading blank are part of the stored format. The last tests cover failed writes and a text too
 * wide for its field.
 */
#include "organic/LivestockLines.h"
#include "organic/LivestockRecord.h"
#include "organic/ManureForecastRecord.h"
#include "organic/ManureMovementRecord.h"
#include "organic/ManureMovements.h"
#include "organic/ManureStock.h"
#include "organic/OrganicSummary.h"

#include "catalogues/ManureProductRecord.h"
#include "records/OrganicBalanceSummary.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"
#include "storage/TextFile.h"
#include "support/ProgramFolderTest.h"
#include "support/SlotBytes.h"
#include "support/WriteFaultSweep.h"

using namespace organic;

namespace {

constexpr qint16 Campaign = 2026;
using P = catalogues::ManureProductRecord;
using R = records::SpreadingRegisterLine;

class OrganicSavesTest : public ProgramFolderTest {
protected:
    OrganicSavesTest()
    {
        const storage::FixtureWriteScope fixtureWrites;
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        storage::writeNameList(storage::subpath::CattleManureNames,
                               {{QStringLiteral("Fumier"), 1}, {QStringLiteral("Lisier"), 2}});
        setStock(1, QStringLiteral(" 40"));
    }
    // Rewrites the head of the card, so the unit price goes back to 15 as well. A test that
    // expects a price changed by an entry must read it before calling this again.
    void setStock(int record, const QString &stock)
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::Record card(P::SlotLength);
        card.set(P::ProductName, u"Fumier");
        card.set(P::Stock, stock);
        card.set(P::UnitPrice, u"15");
        storage::RecordFile(storage::subpath::CattleManures, P::SlotLength).writeHead(record, card, P::Length);
    }
    // Returns the field untrimmed, ten characters wide. A stock that isn't negative starts with a
    // blank where the minus sign would stand, as in " 40       " against "-2.5      ".
    QString stock(int record = 1) const
    {
        return storage::RecordFile(storage::subpath::CattleManures, P::SlotLength).read(record).get(P::Stock);
    }
    storage::Record forecast(int slot) const
    {
        return storage::RecordFile(storage::subpath::ManureForecast, ManureForecastRecord::SlotLength).read(slot);
    }
    storage::Record registerLine(int slot) const
    {
        return storage::RecordFile(storage::subpath::SpreadingRegister, R::SlotLength).read(slot);
    }
    // The figures agree with one another: 20 animals x 10 t x 70 % = 140 t, 140 x 4.2 = 588, and
    // 20 x 0.85 = 17.00 livestock units. The save takes them as texts already worked out, so a
    // changed quantity needs the others changed by hand.
    static LivestockLine cattle()
    {
        LivestockLine line;
        line.species = 0;
        line.productRecord = 1;
        line.product = QStringLiteral("Fumier");
        line.animals = QStringLiteral("20");
        line.ugb = QStringLiteral("17.00");
        line.pasturePercent = QStringLiteral("30");
        line.unitCost = QStringLiteral("5");
        line.perUnit = {QStringLiteral("4.2"), QStringLiteral("1.8"), QStringLiteral("6")};
        line.spreadable = {QStringLiteral("588"), QStringLiteral("252"), QStringLiteral("840")};
        line.nUncontrolled = QStringLiteral("252");
        line.quantityPerAnimal = QStringLiteral("10t");
        line.quantity = QStringLiteral("140");
        line.date = QStringLiteral("12/03/2026");
        return line;
    }
    // Totals match 12.5 t: x 7.2 = 90, x 3.1 = 38.75 shown as 39, x 9 = 112.5 shown as 113. The
    // shown number 7 is a proposal that the save may replace; tests that depend on it set the
    // counters accordingly.
    static MovementInput entry()
    {
        MovementInput in;
        in.kind = u'E';
        in.shownNumber = 7;
        in.date = QStringLiteral("02/04/2026");
        in.species = 0;
        in.productRecord = 1;
        in.product = QStringLiteral("Fumier");
        in.quantity = QStringLiteral("12.5");
        in.unitCost = QStringLiteral("18.4");
        in.totalCost = QStringLiteral("230.0");
        in.perUnit = {QStringLiteral("7.2"), QStringLiteral("3.1"), QStringLiteral("9")};
        in.totals = {QStringLiteral("90"), QStringLiteral("39"), QStringLiteral("113")};
        in.party = QStringLiteral("Coop");
        return in;
    }
};

// Cuts raw bytes without decoding or trimming, so comparisons see the padding.
QByteArray text(QByteArray slot, int offset, int width)
{
    return slot.mid(offset, width);
}

} // namespace

TEST_F(OrganicSavesTest, LivestockLineGoldenBytesStockForecastAndRegister)
{
    int slot = 0;
    ASSERT_EQ(saveLivestockLine(Campaign, cattle(), slot), SaveOutcome::Saved);
    EXPECT_EQ(slot, 1);
    const QByteArray bytes = readBytes(storage::subpath::Livestock);
    ASSERT_EQ(bytes.size(), 320);
    // The campaign is a two-byte integer, low byte first: 0x07EA is 2026.
    EXPECT_EQ(text(bytes, 0, 2), QByteArray("\xEA\x07", 2));
    EXPECT_EQ(text(bytes, 2, 3), "1  ");
    EXPECT_EQ(text(bytes, 5, 6), "Bovins");
    EXPECT_EQ(text(bytes, 92, 5), "17.00");
    EXPECT_EQ(text(bytes, 97, 3), "30 ");
    // Four nutrient figures follow, in the order spreadable N, uncontrolled N, P and K. The 252 at
    // offset 121 is the pasture share and the one at 135 is P; they are equal only because of the
    // chosen input.
    EXPECT_EQ(text(bytes, 114, 3), "588");
    EXPECT_EQ(text(bytes, 121, 3), "252");
    EXPECT_EQ(text(bytes, 135, 3), "252");
    EXPECT_EQ(text(bytes, 149, 3), "840");
    EXPECT_EQ(text(bytes, 156, 3), "10t");
    EXPECT_EQ(text(bytes, 163, 7), "140    ");
    EXPECT_EQ(storage::readCount(storage::subpath::LivestockCounter), 1);
    // 40 + 140 = 180.
    EXPECT_EQ(stock(), u" 180      ");
    EXPECT_EQ(forecast(1).trimmed(ManureForecastRecord::RunningQuantity), u"140");
    EXPECT_EQ(forecast(1).get(ManureForecastRecord::Campaign), Campaign);
    const storage::Record line = registerLine(1);
    EXPECT_EQ(line.trimmed(R::Act), u"Cheptel");
    EXPECT_EQ(line.trimmed(R::SourceFile), u"K7OrgCheptel");
    // The register adds the unit to the quantity but not to the balance, and the balance starts
    // from 0 instead of from the 40 in stock.
    EXPECT_EQ(line.get(R::Quantity), u"140t   ");
    EXPECT_EQ(line.get(R::Balance), u"140    ");
    EXPECT_EQ(line.get(R::Units[0]), u"588    ");
    EXPECT_EQ(line.get(R::Balances[0]), u"588    ");

    // Deleted: the slot's deleted form, the stock and forecast taken back, a
    // reversing register line.
    ASSERT_EQ(deleteLivestockLine(Campaign, 1, "Bovins", "Fumier"), SaveOutcome::Saved);
    const QByteArray deleted = readBytes(storage::subpath::Livestock);
    // The deleted form is 2 zero bytes, 43 blanks and 275 zero bytes, together the 320 of a slot.
    // The file keeps its length, so the slots behind would keep their place.
    EXPECT_EQ(deleted.left(2), QByteArray(2, '\0'));
    EXPECT_EQ(deleted.mid(2, 43), QByteArray(43, ' '));
    EXPECT_EQ(deleted.mid(45), QByteArray(275, '\0'));
    EXPECT_EQ(stock(), u" 40       ");
    // Slot 1 of the forecast stays in use at 0; other slots are freed when they fall to 0, as a
    // later test shows.
    EXPECT_EQ(forecast(1).trimmed(ManureForecastRecord::RunningQuantity), u"0");
    const storage::Record reversal = registerLine(2);
    EXPECT_EQ(reversal.get(R::Quantity), u"-140t  ");
    EXPECT_EQ(reversal.get(R::Balance), u"0      ");
    EXPECT_EQ(reversal.get(R::Units[0]), u"-588   ");
    // The reversing line carries the date of the line it undoes.
    EXPECT_EQ(reversal.trimmed(R::Date), u"12/03/2026");
    // The counter stays at 1 after a deletion, since it counts slots used and not lines still
    // present.
    EXPECT_EQ(storage::readCount(storage::subpath::LivestockCounter), 1);

    // Deleting again finds no line.
    EXPECT_EQ(deleteLivestockLine(Campaign, 1, "Bovins", "Fumier"), SaveOutcome::Gone);
}

TEST_F(OrganicSavesTest, DeletesActOnlyOnTheLineTheRowShows)
{
    int slot = 0;
    ASSERT_EQ(saveLivestockLine(Campaign, cattle(), slot), SaveOutcome::Saved);
    const QByteArray before = readBytes(storage::subpath::Livestock);
    // Slot 0 with the grid's heading texts stands for a click on the heading row. The next two
    // calls name an existing slot but differ in product or campaign, so species, product and
    // campaign must agree with the stored line before anything is touched.
    EXPECT_EQ(deleteLivestockLine(Campaign, 0, "Espèce", "Nom"), SaveOutcome::Gone);
    EXPECT_EQ(deleteLivestockLine(Campaign, 1, "Bovins", "Lisier"), SaveOutcome::Gone);
    EXPECT_EQ(deleteLivestockLine(2025, 1, "Bovins", "Fumier"), SaveOutcome::Gone);
    // Bytes and stock are both compared, because a deletion that was refused too late could have
    // changed the stock alone.
    EXPECT_EQ(readBytes(storage::subpath::Livestock), before);
    EXPECT_EQ(stock(), u" 180      ");
}

TEST_F(OrganicSavesTest, ForecastLinesFoundPlacedAndFreed)
{
    // Slot 1 taken by another campaign: a new key goes after the last slot.
    ASSERT_TRUE(storage::save([] { return changeForecast(2025, "Bovins", "Fumier", 5, false); }));
    ASSERT_TRUE(storage::save([] { return changeForecast(Campaign, "Bovins", "Fumier", 12, false); }));
    ASSERT_TRUE(storage::save([] { return changeForecast(Campaign, "Bovins", "Fumier", 3, false); }));
    // 12 + 3 = 15 on one line: the second change finds the line by campaign, species and product
    // instead of adding another.
    EXPECT_EQ(forecast(2).trimmed(ManureForecastRecord::RunningQuantity), u"15");
    // For a key without a line, the search returns the slot where one would be placed, one past
    // the last.
    EXPECT_EQ(findForecastLine(Campaign, "Ovins, Caprins", "Fumier").slot, 3);
    // Falling to 0 frees a line other than slot 1.
    ASSERT_TRUE(storage::save([] { return changeForecast(Campaign, "Bovins", "Fumier", -15, true); }));
    EXPECT_EQ(forecast(2).get(ManureForecastRecord::Campaign), 0);
    // A freed line is recognised by campaign 0; its quantity is written as " 0" padded to seven
    // characters.
    EXPECT_EQ(forecast(2).get(ManureForecastRecord::RunningQuantity), u" 0     ");
    // No line of the key: a freed line of minus the quantity at the end.
    ASSERT_TRUE(storage::save([] { return changeForecast(Campaign, "Porcins", "Lisier", -12, true); }));
    EXPECT_EQ(forecast(3).get(ManureForecastRecord::Campaign), 0);
    EXPECT_EQ(forecast(3).trimmed(ManureForecastRecord::RunningQuantity), u"-12");
    // The key had a line in slot 2, since freed. It is not taken up again: the new line goes to
    // slot 4, at the end.
    ASSERT_TRUE(storage::save([] { return changeForecast(Campaign, "Bovins", "Fumier", 1234.56, false); }));
    // Seven characters, blank for the sign included, leave room for a single decimal: 1234.56 is
    // stored as 1234.6.
    EXPECT_EQ(forecast(4).get(ManureForecastRecord::RunningQuantity), u" 1234.6");
}

TEST_F(OrganicSavesTest, EntryGoldenBytesAndEmptiedSlot)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        // The shown number 7 follows from a count of 6. The third counter is set to 4 so that a
        // save or deletion that disturbed it would show.
        storage::writeCounts(storage::subpath::ManureMovementCounters, {6, 6, 4});
    }
    SavedMovement saved;
    ASSERT_EQ(saveMovement(Campaign, entry(), saved), SaveOutcome::Saved);
    EXPECT_EQ(saved.slot, 7);
    EXPECT_EQ(saved.number, 7);
    // Slot 7 begins after six slots of 420 bytes. Taking the rest of the file and requiring 420
    // bytes also shows that nothing was written behind it.
    const QByteArray slot = readBytes(storage::subpath::ManureMovements).mid(6 * 420);
    ASSERT_EQ(slot.size(), 420);
    EXPECT_EQ(text(slot, 0, 3), "7  ");
    EXPECT_EQ(text(slot, 5, 3), "7E ");
    // The unit is stored inside the seven-character quantity field, which leaves six characters
    // for the number.
    EXPECT_EQ(text(slot, 98, 7), "12.5t  ");
    EXPECT_EQ(text(slot, 113, 5), "230.0");
    EXPECT_EQ(text(slot, 128, 2), "90");
    EXPECT_EQ(text(slot, 142, 2), "39");
    EXPECT_EQ(text(slot, 156, 3), "113");
    EXPECT_EQ(text(slot, 263, 4), "Coop");
    EXPECT_EQ(storage::readCounts(storage::subpath::ManureMovementCounters, 3), (QList<qint32>{7, 7, 4}));
    EXPECT_EQ(stock(), u" 52.5     ");
    const storage::Record card =
        storage::RecordFile(storage::subpath::CattleManures, P::SlotLength).read(1);
    // An entry with a cost replaces the catalogue price, 15 until then.
    EXPECT_EQ(card.trimmed(P::UnitPrice), u"18.4");
    EXPECT_EQ(registerLine(1).trimmed(R::Act), u"Entrée");
    EXPECT_EQ(registerLine(1).trimmed(R::Quantity), u"12.5t");

    ASSERT_EQ(deleteMovement(Campaign, 7, "Bovins", "Fumier"), SaveOutcome::Saved);
    const QByteArray emptied = readBytes(storage::subpath::ManureMovements).mid(6 * 420);
    // An emptied movement is laid out differently from a deleted livestock line: 3 blanks, 2 zero
    // bytes, 13 blanks and 402 zero bytes, 420 in total.
    EXPECT_EQ(emptied.mid(0, 3), "   ");
    EXPECT_EQ(emptied.mid(3, 2), QByteArray(2, '\0'));
    EXPECT_EQ(emptied.mid(5, 13), QByteArray(13, ' '));
    EXPECT_EQ(emptied.mid(18), QByteArray(402, '\0'));
    // 52.5 - 12.5 brings the stock back to 40.
    EXPECT_EQ(stock(), u" 40       ");
    EXPECT_EQ(registerLine(2).trimmed(R::Quantity), u"-12.5t");
    EXPECT_EQ(registerLine(2).trimmed(R::Balance), u"0");
    // The counters don't go back, so number 7 is not given out a second time.
    EXPECT_EQ(storage::readCounts(storage::subpath::ManureMovementCounters, 3), (QList<qint32>{7, 7, 4}));
}

TEST_F(OrganicSavesTest, OutputLowersStockAndWritesItsSpreadingList)
{
    MovementInput output = entry();
    output.kind = u'S';
    output.unitCost.clear();
    output.spreadingLines = {{"01/04/2026", "Champ", "Blé", "2.50", "10", " 24", " 9", " 32"}};
    SavedMovement saved;
    ASSERT_EQ(saveMovement(Campaign, output, saved), SaveOutcome::Saved);
    // 40 - 12.5 = 27.5.
    EXPECT_EQ(stock(), u" 27.5     ");
    // An empty cost keeps the catalogue's price.
    EXPECT_EQ(storage::RecordFile(storage::subpath::CattleManures, P::SlotLength).read(1).trimmed(P::UnitPrice),
              u"15");
    // The name joins the code "7S " to "ortieOrg", so a one-digit number leaves a blank in it. The
    // line has twelve quoted columns, of which a spreading line fills eight. Text is stored one
    // byte per character, with \xE9 for the accented letter, and read back as Unicode below.
    EXPECT_EQ(readBytes(u"Enreg/7S ortieOrg"),
              "\"01/04/2026\",\"Champ\",\"Bl\xE9\",\"2.50\",\"10\",\" 24\",\" 9\",\" 32\",\"\",\"\",\"\",\"\"\r\n");
    EXPECT_EQ(readSpreadingList("7S ").front().value(2), u"Blé");
    // With no forecast line to lower, the output opens one at minus its quantity.
    EXPECT_EQ(forecast(1).trimmed(ManureForecastRecord::RunningQuantity), u"-12.5");

    setStock(1, QStringLiteral(" 10"));
    output.shownNumber = 8;
    output.spreadingLines.clear();
    ASSERT_EQ(saveMovement(Campaign, output, saved), SaveOutcome::Saved);
    // 10 - 12.5 = -2.5 is stored as it is; an output larger than the stock is accepted.
    EXPECT_EQ(stock(), u"-2.5      ");
    // Without spreading lines the file is still made, with one row of twelve empty columns.
    EXPECT_EQ(readBytes(u"Enreg/8S ortieOrg"), "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

TEST_F(OrganicSavesTest, ScreensOpenTogetherTakeTwoSlotsAndNumbers)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCounts(storage::subpath::ManureMovementCounters, {10, 10, 0});
    }
    MovementInput output = entry();
    output.kind = u'S';
    // Both inputs propose 11, as two screens opened before either save would. The first save takes
    // it, so the second must move on to 12 in slot and number alike.
    output.shownNumber = 11;
    MovementInput first = entry();
    first.shownNumber = 11;
    SavedMovement saved;
    ASSERT_EQ(saveMovement(Campaign, first, saved), SaveOutcome::Saved);
    EXPECT_EQ(saved.slot, 11);
    ASSERT_EQ(saveMovement(Campaign, output, saved), SaveOutcome::Saved);
    EXPECT_EQ(saved.slot, 12);
    EXPECT_EQ(saved.number, 12);
    // With two digits the code "12S" fills its three characters, so this name has no blank.
    EXPECT_TRUE(exists(u"Enreg/12SortieOrg"));

    {
        const storage::FixtureWriteScope fixtureWrites;
        // Slot count and number count are separate: 12 slots are used, yet the number has reached
        // 999, and the code for 1000 does not exist. The save is refused on the number alone.
        storage::writeCounts(storage::subpath::ManureMovementCounters, {12, 999, 0});
    }
    EXPECT_EQ(saveMovement(Campaign, entry(), saved), SaveOutcome::TooMany);
    {
        const storage::FixtureWriteScope fixtureWrites;
        // Livestock lines stop at the same figure; their slot number is stored in a
        // three-character field.
        storage::writeCount(storage::subpath::LivestockCounter, 999);
    }
    int slot = 0;
    EXPECT_EQ(saveLivestockLine(Campaign, cattle(), slot), SaveOutcome::TooMany);
}

TEST_F(OrganicSavesTest, ClosingKeepsWhatTheFileGainedSinceTheLoad)
{
    ClosingBoxes boxes;
    boxes.withPlan = true;
    boxes.planSurface = 52.5;
    boxes.available = {120.7, 35, -3.2};
    boxes.remainingArea = 32.5;
    boxes.baseArea = 40;
    boxes.spread = {80.6, 20, 41.99};
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeTextFile(records::spreadTotalsPath(Campaign), u"1,2,3,4,5,80.6,20,41.99,1\r\n");
    }
    // This snapshot is what the closing later measures the file against. It must be taken before
    // the file is rewritten below, or the gain would be 0 and the added spreading would be lost
    // from the result.
    const auto atLoad = spreadValues(readSummary(records::spreadTotalsPath(Campaign)));
    {
        const storage::FixtureWriteScope fixtureWrites;
        // Stands for a spreading saved elsewhere while the screen was open: 2.5 ha, then 20, 10
        // and 15 more units.
        storage::writeTextFile(records::spreadTotalsPath(Campaign), u"1,2,3,4,7.5,100.6,30,56.99,1\r\n");
    }
    ASSERT_TRUE(writeClosingSummaries(Campaign, boxes, atLoad));
    // The gain is added to the boxes before cutting to whole numbers: 7.5 + 2.5 = 10, 80.6 + 20 =
    // 100.6 gives 100, and 41.99 + 15 = 56.99 gives 56.
    EXPECT_EQ(readBytes(u"Enreg/2026-Epand.fic"), "52.5,120,35,-4,10,100,30,56,1\r\n");
    // No forecast was stored before, so its spread values are 0 and only the first four and the
    // last come from the closing.
    EXPECT_EQ(readBytes(u"Enreg/2026-PrevEpand.fic"), "52.5,120,35,-4,0,0,0,0,1\r\n");
}

TEST_F(OrganicSavesTest, EveryWriteFailureIsUndone)
{
    const QString root = m_folder.path();
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCounts(storage::subpath::ManureMovementCounters, {0, 0, 0});
    }
    int slot = 0;
    // The count is exact, so a write added to or taken from this save changes it and the figure
    // must be adjusted. The later sweeps set a lower bound instead.
    EXPECT_EQ(expectEveryWriteFailureUndone(root,
                                            [&] {
                                                return saveLivestockLine(Campaign, cattle(), slot)
                                                       == SaveOutcome::Saved;
                                            }),
              14 + 5)
        << "the five files the folder did not hold made first";
    MovementInput output = entry();
    output.kind = u'S';
    SavedMovement saved;
    EXPECT_GE(expectEveryWriteFailureUndone(
                  root, [&] { return saveMovement(Campaign, output, saved) == SaveOutcome::Saved; },
                  WriteFailure::OneWrite),
              6);
    // Deletes the slot that the output sweep left in saved, so the two sweeps can't change places.
    EXPECT_GE(expectEveryWriteFailureUndone(root,
                                            [&] {
                                                return deleteMovement(Campaign, saved.slot, "Bovins",
                                                                      "Fumier")
                                                       == SaveOutcome::Saved;
                                            }),
              4);
}

TEST(LivestockRecordTest, LivestockUnitsOfAHundredHeadOrMoreLoseOnlyTheirDecimals)
{
    // The field is five characters wide and loses decimals from the right, even down to a bare
    // point in "1700.". A whole part of five digits still fits.
    const std::pair<const char *, const char *> cases[] = {
        {"17.00", "17.00"}, {"170.00", "170.0"}, {"1700.00", "1700."}, {"17000.00", "17000"}};
    for (const auto &[shown, stored] : cases) {
        SCOPED_TRACE(shown);
        LivestockLine line;
        line.ugb = QString::fromLatin1(shown);
        const storage::Record record = livestockRecord(Campaign, 1, line);
        EXPECT_EQ(record.get(LivestockRecord::Ugb), QString::fromLatin1(stored));
        // Dropped decimals aren't reported as text that doesn't fit; the six whole digits below
        // are, with the full text, so that a wrong size is not stored.
        EXPECT_FALSE(record.unfitText());
    }
    LivestockLine huge;
    huge.ugb = u"170000.00"_qs;
    EXPECT_EQ(livestockRecord(Campaign, 1, huge).unfitText()->text, u"170000.00") << "a whole part never cut";
}
