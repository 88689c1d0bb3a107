#include "storage/RecordFile.h"
#include "storage/RecordScan.h"

#include "support/ProgramFolderTest.h"

namespace {

constexpr int ScanSlotLength = 1004;
constexpr storage::Int16Field ScanCampaign{0};
constexpr storage::TextField ScanName{2, 5};

} // namespace

class RecordScanTest : public ProgramFolderTest {};

// A file of large read spanning several of the scan's blocks, ending short
// of a whole slot: every slot reads what RecordFile reads of it.
TEST_F(RecordScanTest, ReadsEverySlotAcrossItsBlocksAsTheRecordFileDoes)
{
    const int whole = 150;
    QByteArray bytes;
    for (int slot = 1; slot <= whole; ++slot) {
        QByteArray one(ScanSlotLength, char('a' + slot % 26));
        one[0] = char(slot % 256);
        one[1] = char(slot / 256);
        bytes += one;
    }
    bytes += QByteArray("\x07\x00partial", 9);
    writeBytes(u"Enreg/scan.fic", bytes);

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
