/*
 * Saves a treatment over one or more parcels and compares the bytes left in the test's folder.
 * saveTreatment takes the campaign and family, the boxes as a pick leaves them and the parcels. It
 * writes one treatment record and one journal entry per parcel, each holding the slot of the
 * other, moves both counters on and lowers the product's stock. The later tests cover what must
 * not remain: a refused save leaves the folder as it was, and a failed or killed write is undone.
 */
#include "records/JournalEntry.h"
#include "records/PhytoProducts.h"
#include "records/PhytoRecord.h"
#include "records/PhytoSave.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"
#include "support/SlotBytes.h"
#include "support/WriteFaultSweep.h"

#include "PhytoFixture.h"

#include <gtest/gtest.h>

using namespace records;
using slotbytes::putInt;
using slotbytes::putText;

namespace {

// Makes a parcel whose fixed zone areas differ from one another, so the surface a save takes tells
// which cell it read. The caller gives the 20 m cell, at index 2, and the cultivated area that
// replaces it when it is empty.
PhytoParcel treated(const char *number, const char *zone20, const char *cultivated,
                    const QString &crop = u"Blé"_qs)
{
    PhytoParcel p;
    const QString parcelNo = QString::fromLatin1(number);
    p.parcel = {u"001"_qs, parcelNo, u"Parcelle "_qs + parcelNo, crop, u"Céréales"_qs, {}};
    p.zoneAreas = {u"9.00"_qs, u"8.00"_qs, QString::fromLatin1(zone20), u"7.00"_qs, u"6.00"_qs};
    p.cultivated = QString::fromLatin1(cultivated);
    return p;
}

// Gives the tests a product with a stock of 100 in slot 3 and boxes filled to match a pick of it.
// No counter is written here, so a save starts at slot 1 unless the test sets one.
class PhytoSaveTest : public ProgramFolderTest {
protected:
    PhytoSaveTest()
    {
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        // The ASSERT macros cannot be used in a constructor, hence EXPECT.
        EXPECT_TRUE(phytofixture::writeProduct(fungicides(), ProductNo, phytofixture::product()));
        input.campaign = 2025;
        input.family = u"Fongicides"_qs;
        // As the pick and the boxes leave them for a 20 m product.
        InputForm &b = work.boxes;
        b.date = u"15/04/2025"_qs;
        b.operatorName = u"Jean"_qs;
        b.hour = u"08:30"_qs;
        b.conditions = {u"Montaison"_qs, u"Sec"_qs, u"Beau"_qs, u"12"_qs, u"60"_qs, u"Nul"_qs};
        b.target = u"Septoriose"_qs;
        b.mixSequence = 2;
        work.productNo = ProductNo;
        b.names[0] = u"Fongi"_qs;
        b.names[1] = u"Blé"_qs;
        b.equipment = u"Pulvé Tracteur"_qs;
        b.prescriber = u"Coop"_qs;
        b.observation = u"RAS"_qs;
        // The totals agree with threeParcels: 4.50 ha is 2.50 + 1.20 + 0.80, which makes 6.75 at
        // 1.500 per hectare and 22.50 at 5.00. The values follow the order of the box and phyto
        // indices, so one inserted here shifts those after it.
        b.numbers = {u"30.00"_qs, u"5.00"_qs, u"22.50"_qs, u"4.50"_qs, u"1.500"_qs,  u"6.75"_qs,
                     u"150"_qs,   u" 2"_qs,   u"1"_qs,     u" 35"_qs,  u"20"_qs,     u"Xn"_qs,
                     u" 3"_qs,    u" 48"_qs};
        // The product file says 18.00, so a record holding 12.00 shows that the price comes from
        // the box.
        b.unitPrice = u"12.00"_qs;
        b.productCosts = {u"18.00"_qs, u"81.00"_qs};
        b.globals = {u"23.00"_qs, u"103.50"_qs};
        // 70 minutes on 4.50 ha are 315 minutes, hence 5 h 15.
        b.times = {u"1"_qs, u"10"_qs, u"5"_qs, u"15"_qs};
        b.stock = u"93.250"_qs;
    }

    static const catalogues::PhytoFamily &fungicides() { return *phytoFamily(u"Fongicides"); }
    static storage::Record record(int slot)
    {
        return storage::RecordFile(storage::subpath::Treatments, PhytoRecord::SlotLength).read(slot);
    }
    static storage::Record entry(int slot)
    {
        return storage::RecordFile(storage::subpath::Journal, JournalEntry::SlotLength).read(slot);
    }
    // Reads the stock from the file, not from the work, and untrimmed, so an expected value
    // carries the blanks that fill its ten characters.
    static QString stock()
    {
        return readPhytoProduct(fungicides(), ProductNo)->get(phytofixture::Product::Stock);
    }

    InterventionSaveOutcome save(const std::vector<PhytoParcel> &parcels)
    {
        return saveTreatment(input, work, parcels);
    }

    // Parcel 003 has no 20 m area and falls back on its cultivated 1.20; it also grows another
    // crop than the one in the boxes.
    std::vector<PhytoParcel> threeParcels() const
    {
        return {treated("002", "2.50", "3.00"), treated("003", "", "1.20", u"Orge"_qs),
                treated("004", "0.80", "1.00")};
    }

    static constexpr int ProductNo = 3;
    PhytoInput input;
    PhytoWork work;
};

} // namespace

// Three parcels of a 20 m product: each surface is the parcel's "HZNT 20"
// cell, or its cultivated area when the cell is empty; records and entries
// follow the counters and name each other.
TEST_F(PhytoSaveTest, ThreeParcelsWriteTheDocumentedBytes)
{
    {
        // The scope ends with this block, so the save itself runs outside it.
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(storage::writeCount(storage::subpath::TreatmentCounter, 41));
        // A counter holds the last slot used: the records go to slots 42 to 44 and the entries to
        // 301 to 303.
        ASSERT_TRUE(storage::writeCount(storage::subpath::JournalCounter, 300));
    }
    const QByteArray productBefore = readBytes(fungicides().products);
    ASSERT_EQ(save(threeParcels()), InterventionSaveOutcome::Saved);

    // The buffer starts as zeros, so bytes that no line below sets, such as the two at 753, are
    // expected to be zero. Texts are filled up with blanks to their width.
    QByteArray r(855, '\0');
    putInt(r, 0, 301);
    putInt(r, 2, 2025);
    putText(r, 4, 10, "15/04/2025");
    putText(r, 14, 10, "001_002");
    putText(r, 24, 40, "Parcelle 002");
    putText(r, 64, 2, "C\xE9");
    putInt(r, 66, ProductNo);
    putText(r, 68, 15, "Fongicides");
    putText(r, 83, 40, "Fongi");
    putText(r, 123, 40, "Bl\xE9");
    putText(r, 163, 40, "Pulv\xE9 Tracteur");
    putText(r, 203, 40, "Jean");
    putText(r, 243, 40, "Coop");
    putText(r, 283, 11, "2.50");
    putInt(r, 294, 1);
    putInt(r, 296, 10);
    // 70 minutes on 2.50 ha are 175 minutes, hence 2 h 55.
    putInt(r, 298, 2);
    putInt(r, 300, 55);
    putText(r, 302, 11, "30.00");
    putText(r, 313, 11, "5.00");
    putText(r, 324, 11, "12.50");
    putText(r, 335, 5, "08:30");
    putText(r, 340, 40, "Montaison");
    putText(r, 380, 20, "Sec");
    putText(r, 400, 20, "Beau");
    putText(r, 420, 10, "12");
    putText(r, 430, 10, "60");
    putText(r, 440, 10, "Nul");
    putText(r, 450, 150, "RAS");
    putText(r, 600, 40, "Septoriose");
    putText(r, 640, 11, "150");
    putInt(r, 651, 2);
    putInt(r, 653, 1);
    putInt(r, 655, 35);
    putInt(r, 657, 20);
    putInt(r, 659, 3);
    putInt(r, 661, 48);
    putText(r, 663, 11, "12.00");
    putText(r, 674, 11, "1.500");
    putText(r, 685, 11, "3.75");
    putText(r, 696, 11, "18.00");
    putText(r, 707, 11, "45.00");
    putText(r, 718, 11, "23.00");
    putText(r, 729, 11, "57.50");
    // This is the stock after the whole save, 100 - 6.75, even on the first record, and not the
    // 96.250 that its own 3.75 would leave.
    putText(r, 740, 11, "93.250");
    putInt(r, 751, 2);
    putText(r, 755, 100, "");
    const QByteArray file = readBytes(storage::subpath::Treatments);
    ASSERT_EQ(file.size(), 44 * 855);
    EXPECT_EQ(file.mid(41 * 855, 855), r);

    struct Expected {
        const char *key, *surface, *quantity, *productCost, *globalCost, *cost;
        int hours, minutes;
    };
    // Amounts are worked out per parcel from the rates: 1.20 ha gives 1.80 at 1.500, 21.60 at
    // 18.00, and 84 minutes, which is 1 h 24.
    const Expected expected[] = {{"001_002", "2.50", "3.75", "45.00", "57.50", "12.50", 2, 55},
                                 {"001_003", "1.20", "1.80", "21.60", "27.60", "6.00", 1, 24},
                                 {"001_004", "0.80", "1.20", "14.40", "18.40", "4.00", 0, 56}};
    using R = PhytoRecord;
    using J = JournalEntry;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Expected &e = expected[i];
        const storage::Record saved = record(42 + i);
        EXPECT_EQ(saved.get(R::Head.Link), 301 + i);
        // The key fills seven of ten characters here, while the journal's field is just seven
        // wide.
        EXPECT_EQ(saved.get(R::Head.ParcelKey), QString::fromLatin1(e.key) + u"   "_qs);
        EXPECT_EQ(saved.trimmed(R::Work.Surface), QString::fromLatin1(e.surface));
        EXPECT_EQ(saved.trimmed(R::Qty), QString::fromLatin1(e.quantity));
        EXPECT_EQ(saved.trimmed(R::ProductCost), QString::fromLatin1(e.productCost));
        EXPECT_EQ(saved.trimmed(R::GlobalCost), QString::fromLatin1(e.globalCost));
        EXPECT_EQ(saved.trimmed(R::Work.Cost), QString::fromLatin1(e.cost));
        EXPECT_EQ(saved.get(R::Work.TotalHours), e.hours);
        EXPECT_EQ(saved.get(R::Work.TotalMinutes), e.minutes);
        EXPECT_EQ(saved.trimmed(R::Crop), u"Blé"_qs); // the screen's crop on every record
        const storage::Record linked = entry(301 + i);
        EXPECT_EQ(linked.get(J::Link), 42 + i);
        EXPECT_EQ(linked.trimmed(J::Crop), i == 1 ? u"Orge"_qs : u"Blé"_qs);
        EXPECT_EQ(linked.trimmed(J::Surface), QString::fromLatin1(e.surface));
    }

    QByteArray j(418, '\0');
    putInt(j, 0, 42);
    putInt(j, 2, 2025);
    putText(j, 4, 10, "15/04/2025");
    putText(j, 14, 7, "001_002");
    putText(j, 21, 40, "Parcelle 002");
    putText(j, 61, 40, "Bl\xE9");
    putText(j, 101, 2, "C\xE9");
    putText(j, 103, 20, "Phytos");
    putText(j, 123, 20, "Fongicides");
    putText(j, 143, 40, "Fongi");
    putText(j, 183, 40, "Pulv\xE9 Tracteur");
    putText(j, 223, 40, "Jean");
    putText(j, 263, 40, "Coop");
    putText(j, 303, 11, "2.50");
    putText(j, 318, 100, "");
    // Without a length, mid runs to the end of the file, so this also shows that nothing follows
    // entry 303. The last two entries are compared with themselves; the loop has checked their
    // link, crop and surface.
    EXPECT_EQ(readBytes(storage::subpath::Journal).mid(300 * 418), j + entry(302).bytes()
                                                              + entry(303).bytes());
    EXPECT_EQ(storage::readCount(storage::subpath::TreatmentCounter), 44);
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), 303);

    // The product changes only in its stock, lowered by the parcels' quantities.
    QByteArray product = productBefore;
    // Slot 3 starts after two slots of 3041 bytes, and the stock is the ten characters at 173
    // within it.
    putText(product, (ProductNo - 1) * 3041 + 173, 10, "93.250");
    EXPECT_EQ(readBytes(fungicides().products), product);
    EXPECT_EQ(work.boxes.stock, u"93.250"_qs);
}

// With one parcel the surface box and the total quantity box stand as typed.
TEST_F(PhytoSaveTest, OneParcelTakesTheSurfaceBoxAndTotalQuantity)
{
    work.boxes.numbers[box::Surface] = u"1.5"_qs;
    work.boxes.numbers[box::Quantity] = u"2.000"_qs;
    ASSERT_EQ(save({treated("002", "2.50", "3.00")}), InterventionSaveOutcome::Saved);
    EXPECT_EQ(record(1).trimmed(PhytoRecord::Work.Surface), u"1.5"_qs);
    // The recorded quantity is the rate on the typed surface, 1.500 x 1.5 = 2.25, while the stock
    // falls by the 2.000 of the quantity box.
    EXPECT_EQ(record(1).trimmed(PhytoRecord::Qty), u"2.25"_qs);
    EXPECT_EQ(stock(), u"98.000    "_qs);
    EXPECT_EQ(storage::readCount(storage::subpath::TreatmentCounter), 1);

    // A second save starts from the lowered stock, read afresh.
    ASSERT_EQ(save({treated("003", "2.50", "3.00")}), InterventionSaveOutcome::Saved);
    EXPECT_EQ(stock(), u"96.000    "_qs);
    EXPECT_EQ(record(2).trimmed(PhytoRecord::StockAfter), u"96.000"_qs);
}

TEST_F(PhytoSaveTest, SurfaceRuleByZoneWidth)
{
    const PhytoParcel p = treated("002", "2.50", "3.00");
    PhytoParcel zeroCell = p;
    // A cell of 0.00 counts as empty, so the cultivated area takes its place.
    zeroCell.zoneAreas[0] = u"0.00"_qs;
    struct Case {
        const PhytoParcel *parcel;
        bool single;
        const char *width;
        const char *surface;
    };
    // Widths 20 and 100 read cells 2 and 4. The number 10 equals no class and gives the cultivated
    // 3.00, whereas abc holds no number and reads the first cell, 9.00.
    for (const Case &c : {Case{&p, true, "20", "1.5"}, Case{&p, false, "20", "2.50"},
                          Case{&p, false, "100", "6.00"}, Case{&p, false, "10", "3.00"},
                          Case{&zeroCell, false, "", "3.00"}, Case{&p, false, "abc", "9.00"}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(treatmentSurface(*c.parcel, c.single, u"1.5"_qs, QString::fromLatin1(c.width)),
                  QString::fromLatin1(c.surface));
    }
}

TEST_F(PhytoSaveTest, RefusalsWriteNothing)
{
    using Outcome = InterventionSaveOutcome;
    {
        const storage::FixtureWriteScope fixtureWrites;
        // This leaves room for entries 32766 and 32767, just what the two parcels below need, so a
        // case is refused for its own change alone. A third parcel would need 32768, past 16 bits.
        ASSERT_TRUE(storage::writeCount(storage::subpath::JournalCounter, 32765));
    }
    const auto before = folderContents(m_folder.path());
    struct Case {
        const char *name;
        std::function<void(PhytoInput &, PhytoWork &, std::vector<PhytoParcel> &)> change;
        Outcome outcome;
    };
    const Case cases[] = {
        {"no parcel", [](auto &, auto &, auto &p) { p.clear(); }, Outcome::NoParcel},
        {"empty date", [](auto &, auto &w, auto &) {
             w.boxes.date = u"__/__/____"_qs;
             // The product is blank as well, so the outcome shows that the date is judged before
             // it.
             w.boxes.names[0].clear();
         }, Outcome::MissingDate},
        {"impossible date", [](auto &, auto &w, auto &) { w.boxes.date = u"31/02/2025"_qs; },
         Outcome::MissingDate},
        {"blank product", [](auto &, auto &w, auto &) { w.boxes.names[0] = u"  "_qs; },
         Outcome::IncompleteData},
        {"zero surface", [](auto &, auto &w, auto &) { w.boxes.numbers[box::Surface] = u"0"_qs; },
         Outcome::IncompleteData},
        {"product gone", [](auto &, auto &w, auto &) { w.productNo = 9; }, Outcome::IncompleteData},
        {"no family", [](auto &in, auto &, auto &) { in.family.clear(); }, Outcome::IncompleteData},
        {"application 16 bits", [](auto &, auto &w, auto &) {
             w.boxes.numbers[phyto::ApplicationNo] = u"40000"_qs;
         }, Outcome::OutOfRange},
        {"mix 16 bits", [](auto &, auto &w, auto &) { w.boxes.mixSequence = 32768; },
         Outcome::OutOfRange},
        {"time 16 bits", [](auto &, auto &w, auto &) { w.boxes.times[0] = u"40000"_qs; },
         Outcome::OutOfRange},
        {"journal full", [](auto &, auto &, auto &p) { p.push_back(p.front()); },
         Outcome::OutOfRange},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh copies keep the change of one case from reaching the next.
        PhytoInput in = input;
        PhytoWork w = work;
        std::vector<PhytoParcel> parcels{treated("002", "2.50", "3.00"),
                                         treated("003", "2.50", "3.00")};
        c.change(in, w, parcels);
        EXPECT_EQ(saveTreatment(in, w, parcels), c.outcome);
        // The folder was recorded after the counter was written, so a refusal may not even create
        // an empty file.
        EXPECT_EQ(folderContents(m_folder.path()), before);
    }
    EXPECT_EQ(phytoSaveMessage(Outcome::NoParcel), u"Aucune parcelle retenue");
    EXPECT_EQ(phytoSaveMessage(Outcome::MissingDate), u"La date doit être renseignée");
}

TEST_F(PhytoSaveTest, EveryFailedWriteIsUndone)
{
    const PhytoWork picked = work;
    const int writes = expectEveryWriteFailureUndone(m_folder.path(), [&] {
        // Each try starts from the same work, whatever the one before it left there.
        work = picked;
        return save(threeParcels()) == InterventionSaveOutcome::Saved;
    });
    // Records, entries, two counters, the product; the four files the folder
    // did not hold made first.
    EXPECT_EQ(writes, 12 + 4);
    // The stock is lowered once, 100 - 6.75, so the tries that failed took nothing off it.
    EXPECT_EQ(stock().trimmed(), u"93.250"_qs);
}

TEST_F(PhytoSaveTest, AKillAtAnyWriteIsPutBackAtTheNextStart)
{
    // Those of a failed write, the journal's flush told and its removal.
    EXPECT_EQ(killAtEveryWriteThenStart(m_folder.path(), [&] { save(threeParcels()); }), 16 + 2);
}
