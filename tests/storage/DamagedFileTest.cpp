/*
 * Checks that files beyond the bounds of what they should hold read as empty, zero or not open,
 * without being loaded, and that no save then builds on such a reading. The fixture installs a
 * notice handler that collects the paths reported, so the tests can check which files were told
 * and that each was told once.
 */
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/LineFile.h"
#include "storage/Notices.h"
#include "storage/RecordFile.h"
#include "storage/SaveUndo.h"
#include "storage/TextValueFile.h"

#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QFile>

#include <sys/resource.h>

namespace {

// The largest resident size the process has had, in MB.
long peakMemoryMB()
{
    // On Linux ru_maxrss is in kilobytes, hence the division. It is a high-water mark that does
    // not come down, so the difference between two calls shows how far the peak rose in between.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

class DamagedFileTest : public ProgramFolderTest {
protected:
    DamagedFileTest()
    {
        storage::setNotices({[this](const QString &path) { told.append(path); }, {}, {}});
    }
    // The handler captures `this` and would outlive the fixture if it stayed installed.
    ~DamagedFileTest() override { storage::setNotices({}); }

    // A file of `bytes` bytes that takes no room on the disk.
    void writeHollow(QStringView subPath, qint64 bytes)
    {
        // Resizing past the one byte written extends the file without storing data for the rest,
        // so its size is large while little is on the disk.
        writeBytes(subPath, "1");
        QFile(path(subPath)).resize(bytes);
    }

    QStringList told;
};

TEST_F(DamagedFileTest, ASmallFileBeyondWhatAnyFarmHoldsIsRefusedOnce)
{
    // One line more than the 32767 that are read in full further down.
    const QByteArray lines = QByteArray("\"Blé\",\"001\"\r\n").repeated(32768);
    writeBytes(u"Propos/K7ListeEngrais.fic", lines);
    // The number itself is plain, but 70 blanks bring the file to 74 bytes; the short " 12 " below
    // reads as 12.
    writeBytes(u"Propos/K7ListeSem.fic", "12" + QByteArray(70, ' ') + "\r\n");
    writeHollow(u"Propos/K7ExplAdmin.fic", 500 << 20);
    writeHollow(u"Enreg/K7CourAssolListe.fic", 500 << 20);
    writeHollow(u"Enreg/K7CourInter.fic", 500 << 20);

    const long before = peakMemoryMB();
    // The second pass gets the same answers, and must add nothing to `told`.
    for (int read = 0; read < 2; ++read) {
        EXPECT_TRUE(storage::readNameList(u"Propos/K7ListeEngrais.fic").items.isEmpty());
        EXPECT_EQ(storage::readCount(u"Propos/K7ListeSem.fic"), 0);
        EXPECT_FALSE(storage::TextValueReader(u"Propos/K7ExplAdmin.fic").isOpen());
        EXPECT_FALSE(storage::readLineFile(u"Enreg/K7CourAssolListe.fic"));
        EXPECT_EQ(storage::readCount(u"Enreg/K7CourInter.fic"), 0);
    }
    // The margin of 20 MB is far below the 500 MB of a single hollow file, so loading even one
    // would show.
    EXPECT_LT(peakMemoryMB() - before, 20) << "nothing of the large files read";
    EXPECT_EQ(told, (QStringList{path(u"Propos/K7ListeEngrais.fic"), path(u"Propos/K7ListeSem.fic"),
                                 path(u"Propos/K7ExplAdmin.fic"), path(u"Enreg/K7CourAssolListe.fic"),
                                 path(u"Enreg/K7CourInter.fic")}))
        << "each told once";

    // Within their bounds they read as ever.
    writeBytes(u"Propos/K7ListeEngrais.fic", QByteArray("\"Blé\",\"001\"\r\n").repeated(32767));
    writeBytes(u"Propos/K7ListeSem.fic", " 12 \r\n");
    EXPECT_EQ(storage::readNameList(u"Propos/K7ListeEngrais.fic").items.size(), 32767);
    EXPECT_EQ(storage::readCount(u"Propos/K7ListeSem.fic"), 12);
}

// A counter read as 0 for being damaged must not have records written over on
// its word: the save that would write it fails and is put back.
TEST_F(DamagedFileTest, NoSaveWritesOverADamagedCounter)
{
    writeBytes(u"Enreg/K7Inter.fic", "AAAABBBB");
    writeHollow(u"Enreg/K7CourInter.fic", 1 << 20);
    const auto before = folderContents(m_folder.path());
    {
        storage::SaveUndo undo;
        // The count comes back as 0, so the record goes to slot 1, over "AAAA", and that write
        // succeeds. Writing the count 1 then fails, and leaving the scope without a commit brings
        // "AAAA" back.
        const qint32 count = storage::readCount(u"Enreg/K7CourInter.fic");
        EXPECT_TRUE(storage::RecordFile(u"Enreg/K7Inter.fic", 4).write(count + 1, storage::Record(4)));
        EXPECT_FALSE(storage::writeCount(u"Enreg/K7CourInter.fic", count + 1));
    }
    EXPECT_EQ(folderContents(m_folder.path()), before);
    // The reading and the refused write concern the same file, and together give one notice.
    EXPECT_EQ(told, QStringList{path(u"Enreg/K7CourInter.fic")});
}
