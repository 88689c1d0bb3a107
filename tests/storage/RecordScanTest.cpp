#include "storage/RecordFile.h"
#include "storage/RecordScan.h"

#include "support/ProgramFolderTest.h"

namespace {

constexpr int ScanSlotLength = 1004;
constexpr storage::Int16Field ScanCampaign{0};
constexpr storage::TextField ScanName{2, 5};

} // namespace

class RecordScanTest : public ProgramFolderTest {
protected:
    // `whole` slots numbered in their first two bytes, then a partial slot
    // numbered 7.
    QByteArray writeNumberedSlots(int whole)
    {
        QByteArray bytes;
        for (int slot = 1; slot <= whole; ++slot) {
            QByteArray one(ScanSlotLength, char('a' + slot % 26));
            one[0] = char(slot % 256);
            one[1] = char(slot / 256);
            bytes += one;
        }
        bytes += QByteArray("\x07\x00partial", 9);
        writeBytes(u"Enreg/scan.fic", bytes);
        return bytes;
    }
};

// A file of large read spanning several of the scan's blocks, ending short
// of a whole slot: every slot reads what RecordFile reads of it.
TEST_F(RecordScanTest, ReadsEverySlotAcrossItsBlocksAsTheRecordFileDoes)
{
    const int whole = 150;
    writeNumberedSlots(whole);

    const storage::RecordFile file(u"Enreg/scan.fic", ScanSlotLength);
    int read = 0;
    for (storage::RecordScan scan(u"Enreg/scan.fic", ScanSlotLength); scan.next();) {
        ++read;
        ASSERT_EQ(scan.slot(), read);
        EXPECT_EQ(scan.get(ScanCampaign), read <= whole ? read : 7);
        EXPECT_EQ(scan.get(ScanName), file.read(read).get(ScanName)) << read;
        EXPECT_EQ(scan.record().bytes(), file.read(read).bytes()) << read;
    }
    EXPECT_EQ(read, whole + 1);

    EXPECT_FALSE(storage::RecordScan(u"Enreg/none.fic", ScanSlotLength).next());
    writeBytes(u"Enreg/empty.fic", {});
    EXPECT_FALSE(storage::RecordScan(u"Enreg/empty.fic", ScanSlotLength).next());
}

// Going to a slot by number, inside the block read, away from it (before and
// after), at the partial end and past it: each reads what RecordFile reads,
// and the next slot follows it.
TEST_F(RecordScanTest, GoesToAnySlotAndTheNextFollows)
{
    const int whole = 150;
    writeNumberedSlots(whole);
    const storage::RecordFile file(u"Enreg/scan.fic", ScanSlotLength);
    storage::RecordScan scan(u"Enreg/scan.fic", ScanSlotLength);
    ASSERT_TRUE(scan.next());
    for (const int slot : {40, 3, 120, 119, whole + 1, 2, 64, 65, 1}) {
        ASSERT_TRUE(scan.read(slot)) << slot;
        EXPECT_EQ(scan.slot(), slot);
        EXPECT_EQ(scan.record().bytes(), file.read(slot).bytes()) << slot;
        if (slot <= whole) {
            ASSERT_TRUE(scan.next()) << slot;
            EXPECT_EQ(scan.slot(), slot + 1);
            EXPECT_EQ(scan.record().bytes(), file.read(slot + 1).bytes()) << slot;
        }
    }
    // A walk on from a slot gone to passes into the blocks after it.
    ASSERT_TRUE(scan.read(1));
    for (int slot = 2; slot <= 40; ++slot) {
        ASSERT_TRUE(scan.next());
        EXPECT_EQ(scan.get(ScanCampaign), slot);
    }
    // At the end, the slots of the last block are still there to go to.
    while (scan.next()) {
    }
    ASSERT_TRUE(scan.read(whole));
    EXPECT_EQ(scan.get(ScanCampaign), whole);
    const QByteArray zeroSlot(ScanSlotLength, '\0');
    for (const int slot : {whole + 2, 0, whole + 2}) {
        EXPECT_FALSE(scan.read(slot)) << slot;
        EXPECT_EQ(scan.record().bytes(), zeroSlot) << slot;
    }
    EXPECT_FALSE(scan.next());
    EXPECT_FALSE(scan.read(0));
    ASSERT_TRUE(scan.next());
    EXPECT_EQ(scan.slot(), 1);
    EXPECT_EQ(scan.record().bytes(), file.read(1).bytes());

    storage::RecordScan missing(u"Enreg/none.fic", ScanSlotLength);
    EXPECT_FALSE(missing.read(1));
    EXPECT_EQ(missing.record().bytes(), zeroSlot);
    EXPECT_FALSE(missing.next());
}
