// The power cut the sweeps play keeps only what was flushed, each file by a
// descriptor of its own and each folder's entries by that folder's flush,
// and the sweeps find a save that leaves a write unflushed.
#include "storage/DiskFlush.h"
#include "storage/FileWrite.h"
#include "storage/FolderIdentity.h"
#include "storage/PowerCut.h"
#include "storage/WriteFault.h"

#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <unistd.h>

namespace {

class PowerCutTest : public ProgramFolderTest {
protected:
    PowerCutTest()
    {
        writeBytes(u"Enreg/A.fic", "old");
        writeBytes(u"Enreg/B.fic", "bbb");
    }

    // Writes over the start of the file in place; true once its descriptor,
    // when asked, flushed it.
    bool overwrite(QStringView subPath, const QByteArray &bytes, bool flush) const
    {
        const int file = ::open(QFile::encodeName(path(subPath)).constData(), O_WRONLY | O_CREAT, 0644);
        const bool written = file >= 0 && ::pwrite(file, bytes.constData(), bytes.size(), 0) == bytes.size()
                             && (!flush || storage::flushFileToDisk(file));
        ::close(file);
        return written;
    }
    bool flushFolder(QStringView subPath) const { return storage::flushFolderToDisk(path(subPath)); }
    bool rename(QStringView from, QStringView to) const
    {
        return std::rename(QFile::encodeName(path(from)).constData(), QFile::encodeName(path(to)).constData()) == 0;
    }
    // The files under the program folder by sub-path, but for the folder's
    // identity, which every case leaves as it was.
    std::map<QString, QByteArray> files() const
    {
        std::map<QString, QByteArray> found;
        for (const auto &[file, bytes] : folderContents(m_folder.path()))
            if (file != storage::folderIdentityPath())
                found.emplace(file.mid(m_folder.path().size() + 1), bytes);
        return found;
    }
};

} // namespace

TEST_F(PowerCutTest, OnlyWhatWasFlushedByItsOwnDescriptorOrFolderStays)
{
    using Files = std::map<QString, QByteArray>;
    const Files before{{u"Enreg/A.fic"_qs, "old"}, {u"Enreg/B.fic"_qs, "bbb"}};
    const struct {
        const char *name;
        std::function<bool()> change;
        Files left;
    } cases[] = {
        {"written in place, not flushed", [&] { return overwrite(u"Enreg/A.fic", "new", false); }, before},
        {"written in place, flushed", [&] { return overwrite(u"Enreg/A.fic", "new", true); },
         {{u"Enreg/A.fic"_qs, "new"}, {u"Enreg/B.fic"_qs, "bbb"}}},
        {"flushed, then written again",
         [&] { return overwrite(u"Enreg/A.fic", "mid", true) && overwrite(u"Enreg/A.fic", "new", false); },
         {{u"Enreg/A.fic"_qs, "mid"}, {u"Enreg/B.fic"_qs, "bbb"}}},
        {"another file flushed", [&] { return overwrite(u"Enreg/A.fic", "new", false) && overwrite(u"Enreg/B.fic", "BBB", true); },
         {{u"Enreg/A.fic"_qs, "old"}, {u"Enreg/B.fic"_qs, "BBB"}}},
        {"new file flushed, its folder not", [&] { return overwrite(u"Enreg/C.fic", "ccc", true); }, before},
        {"new file, its folder flushed, the file not",
         [&] { return overwrite(u"Enreg/C.fic", "ccc", false) && flushFolder(u"Enreg"); },
         {{u"Enreg/A.fic"_qs, "old"}, {u"Enreg/B.fic"_qs, "bbb"}, {u"Enreg/C.fic"_qs, ""}}},
        {"new file and its folder flushed",
         [&] { return overwrite(u"Enreg/C.fic", "ccc", true) && flushFolder(u"Enreg"); },
         {{u"Enreg/A.fic"_qs, "old"}, {u"Enreg/B.fic"_qs, "bbb"}, {u"Enreg/C.fic"_qs, "ccc"}}},
        {"new file, the folder above flushed",
         [&] { return overwrite(u"Enreg/C.fic", "ccc", true) && storage::flushFolderToDisk(m_folder.path()); },
         before},
        {"renamed, not flushed", [&] { return rename(u"Enreg/A.fic", u"Enreg/D.fic"); }, before},
        {"renamed, flushed", [&] { return rename(u"Enreg/A.fic", u"Enreg/D.fic") && flushFolder(u"Enreg"); },
         {{u"Enreg/B.fic"_qs, "bbb"}, {u"Enreg/D.fic"_qs, "old"}}},
        {"moved to a new folder, flushed, the new folder's own entry not",
         [&] {
             makeFolder(u"Propos");
             return rename(u"Enreg/A.fic", u"Propos/A.fic") && flushFolder(u"Enreg") && flushFolder(u"Propos");
         },
         {{u"Enreg/B.fic"_qs, "bbb"}}},
        {"deleted, not flushed", [&] { return QFile::remove(path(u"Enreg/A.fic")); }, before},
        {"kept by a link, deleted, flushed",
         [&] {
             return ::link(QFile::encodeName(path(u"Enreg/A.fic")).constData(),
                           QFile::encodeName(path(u"Enreg/.A")).constData())
                        == 0
                    && QFile::remove(path(u"Enreg/A.fic")) && overwrite(u"Enreg/.A", "new", false)
                    && flushFolder(u"Enreg");
         },
         {{u"Enreg/.A"_qs, "old"}, {u"Enreg/B.fic"_qs, "bbb"}}},
    };
    // Nothing waits for the disk: the model hears the flushes all the same.
    const storage::SkipDiskFlushScope noFlush;
    const auto initial = folderContents(m_folder.path());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        putFolderBack(m_folder.path(), initial);
        {
            // The model on, and no cut but the one below.
            const storage::WriteFaultScope cut(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                                               storage::WriteFault::PowerCut);
            ASSERT_TRUE(c.change());
            storage::cutPower();
        }
        EXPECT_EQ(files(), c.left);
    }
}

// A save that writes a file and reports success without flushing it loses
// it in the power cut after it: the sweep says so.
TEST_F(PowerCutTest, ASweepFindsASaveThatLeavesAWriteUnflushed)
{
    const auto unflushed = [this] { overwrite(u"Enreg/A.fic", "new", false); };
    const auto flushed = [this] { overwrite(u"Enreg/A.fic", "new", true); };
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        stopAtEveryWriteThenStart(m_folder.path(), unflushed, storage::WriteFault::PowerCut);
    }
    ASSERT_GT(failures.size(), 0);
    EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr("Enreg/A.fic"));
    writeBytes(u"Enreg/A.fic", "old");
    stopAtEveryWriteThenStart(m_folder.path(), flushed, storage::WriteFault::PowerCut);
}
