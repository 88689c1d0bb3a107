#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "storage/TextFile.h"
#include "storage/WriteFault.h"

#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>

namespace {

// Files larger than `bytes` cannot be written while it lives: the kernel
// refuses the write as a full disk would, without root or a small file system.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int);
};

storage::Record filled(char byte)
{
    return storage::Record::fromBytes(QByteArray(4, byte));
}

} // namespace

class FileWriteTest : public ProgramFolderTest {
protected:
    // The writers' own checks: each write made at once, as a fixture makes it.
    const storage::FixtureWriteScope fixtureWrites;

    QStringList folderEntries() const
    {
        return QDir(path(u"Enreg")).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(FileWriteTest, AFailedWholeFileWriteLeavesTheOldFileAndNoTemporaryFile)
{
    writeBytes(u"Enreg/K7ListeParc.fic", "12\r\n");
    writeBytes(u"Enreg/Liste.fic", "\"Blé\",\"001\"\r\n");
    writeBytes(u"Enreg/Slots.fic", "AAAABBBB");
    {
        storage::WriteFaultScope fault(1);
        EXPECT_FALSE(storage::writeCount(u"Enreg/K7ListeParc.fic", 13));
        EXPECT_FALSE(storage::writeTextFile(u"Enreg/Liste.fic", u"0,0\r\n"));
        EXPECT_FALSE(storage::rewriteRecordFile(u"Enreg/Slots.fic", 4, {filled('C')}));
        EXPECT_EQ(fault.writesAttempted(), 3);
    }
    // A refused data path is empty: never a file of the current folder.
    EXPECT_FALSE(storage::replaceFile(QString(), "x"));
    EXPECT_FALSE(storage::replaceFiles({{path(u"Enreg/Autre.fic"), "y"}, {QString(), "x"}}));
    EXPECT_EQ(readBytes(u"Enreg/K7ListeParc.fic"), "12\r\n");
    EXPECT_EQ(readBytes(u"Enreg/Liste.fic"), "\"Blé\",\"001\"\r\n");
    EXPECT_EQ(readBytes(u"Enreg/Slots.fic"), "AAAABBBB");
    EXPECT_EQ(folderEntries(), (QStringList{"K7ListeParc.fic", "Liste.fic", "Slots.fic"}));
}

TEST_F(FileWriteTest, ABatchOfWholeFilesReplacesThemAllOrNone)
{
    writeBytes(u"Enreg/A.fic", "old A");
    const std::vector<storage::FileBytes> batch = {{path(u"Enreg/A.fic"), "new A"},
                                                   {path(u"Enreg/B.fic"), "new B"}};
    {
        storage::WriteFaultScope fault(2);
        EXPECT_FALSE(storage::replaceFiles(batch));
    }
    EXPECT_EQ(readBytes(u"Enreg/A.fic"), "old A");
    EXPECT_EQ(folderEntries(), QStringList{"A.fic"});

    EXPECT_TRUE(storage::replaceFiles(batch));
    EXPECT_EQ(readBytes(u"Enreg/A.fic"), "new A");
    EXPECT_EQ(readBytes(u"Enreg/B.fic"), "new B");
    EXPECT_EQ(folderEntries(), (QStringList{"A.fic", "B.fic"}));
    EXPECT_TRUE(storage::replaceFiles({}));

    // A file that already holds its bytes is not written again; the other is
    // written, then renamed into place.
    storage::WriteFaultScope counting(1000);
    EXPECT_TRUE(storage::replaceFiles({{path(u"Enreg/A.fic"), "new A"}, {path(u"Enreg/B.fic"), "newer"}}));
    EXPECT_EQ(counting.writesAttempted(), 2);
    EXPECT_EQ(readBytes(u"Enreg/B.fic"), "newer");
}

// A file replaced whole outside a save is old or new whatever write a power
// cut stops, and new on the disk once replaced.
TEST_F(FileWriteTest, AFileReplacedAloneIsOldOrNewAfterAPowerCutAndNewOnceReplaced)
{
    writeBytes(storage::subpath::SelectionFile, "001_001\r\n");
    const auto replace = [] { storage::replaceFile(storage::dataPath(storage::subpath::SelectionFile), "002_002\r\n"); };
    // The temporary file's bytes and its flush, its rename and its folder's
    // flush.
    EXPECT_EQ(stopAtEveryWriteThenStart(m_folder.path(), replace, storage::WriteFault::PowerCut).writes, 4);
}

TEST_F(FileWriteTest, AFileTheSystemRefusesToGrowIsAFailureNotAnEmptiedFile)
{
    const QByteArray old(270, 'x');
    writeBytes(u"Enreg/Liste.fic", old);
    {
        FileSizeLimit limit(100);
        EXPECT_FALSE(storage::writeTextFile(u"Enreg/Liste.fic", QString(300, u'y')));
        EXPECT_TRUE(storage::writeTextFile(u"Enreg/Petit.fic", u"0\r\n"));
    }
    EXPECT_EQ(readBytes(u"Enreg/Liste.fic"), old);
    EXPECT_EQ(readBytes(u"Enreg/Petit.fic"), "0\r\n");
    EXPECT_EQ(folderEntries(), (QStringList{"Liste.fic", "Petit.fic"}));
}

TEST_F(FileWriteTest, ASlotWriteThatCannotGrowTheFileFails)
{
    makeFolder(u"Enreg");
    const storage::RecordFile file(u"Enreg/Slots.fic", 4);
    FileSizeLimit limit(6);
    EXPECT_TRUE(file.write(1, filled('A')));
    EXPECT_FALSE(file.write(2, filled('B')));
    EXPECT_FALSE(file.write({{3, filled('C')}}));
}

TEST_F(FileWriteTest, ABatchWritesEverySlotInOnePass)
{
    writeBytes(u"Enreg/Slots.fic", "AAAABBBBCCCC");
    const storage::RecordFile file(u"Enreg/Slots.fic", 4);
    {
        storage::WriteFaultScope fault(1);
        EXPECT_FALSE(file.write({{2, filled('x')}, {3, filled('y')}, {5, filled('z')}}));
        EXPECT_EQ(fault.writesAttempted(), 1);
    }
    EXPECT_EQ(readBytes(u"Enreg/Slots.fic"), "AAAABBBBCCCC");
    {
        storage::WriteFaultScope counting(1000);
        EXPECT_TRUE(file.write({{2, filled('x')}, {3, filled('y')}, {5, filled('z')}}));
        // Slots that follow each other go out as one write.
        EXPECT_EQ(counting.writesAttempted(), 2);
    }
    EXPECT_EQ(readBytes(u"Enreg/Slots.fic"), QByteArray("AAAAxxxxyyyy\0\0\0\0zzzz", 20));
}

TEST_F(FileWriteTest, ABatchWithABadSlotOrLengthWritesNothing)
{
    writeBytes(u"Enreg/Slots.fic", "AAAA");
    const storage::RecordFile file(u"Enreg/Slots.fic", 4);
    EXPECT_FALSE(file.write({{2, filled('x')}, {0, filled('y')}}));
    EXPECT_FALSE(file.write({{2, filled('x')}, {3, storage::Record(5)}}));
    EXPECT_TRUE(file.write({}));
    EXPECT_EQ(readBytes(u"Enreg/Slots.fic"), "AAAA");
}
