// The no-replace rename on every medium: the flag where the file system
// has it, else a second link, else a claim of the new name; each way never
// replaces a name that another process makes at the target between any
// check and the call that names the entry, and a way stopped halfway by a
// failing call leaves the entry under one name.
#include "storage/NoReplaceRename.h"
#include "storage/WriteFault.h"

#include "support/ProgramFolderTest.h"
#include "support/QStringPrinting.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

struct Way {
    const char *name;
    int flagRefusal;
    int linkRefusal;
};

const Way Ways[] = {
    {"the no-replace flag", 0, 0},
    {"a second link", EINVAL, 0},
    {"a claim of the name", EINVAL, EPERM},
};

class NoReplaceRenameTest : public ProgramFolderTest {
protected:
    // The entry to rename: a file, or a folder holding one.
    void makeSource(bool folder)
    {
        if (folder)
            writeBytes(u"source/inside", "dedans");
        else
            writeBytes(u"source", "contenu");
    }
    bool sourceStands(bool folder) const
    {
        return folder ? readBytes(u"source/inside") == "dedans" : readBytes(u"source") == "contenu";
    }
    bool renamed(bool folder) const
    {
        return !exists(u"source") && (folder ? readBytes(u"target/inside") == "dedans" : readBytes(u"target") == "contenu");
    }
    bool rename() const { return storage::renameWithoutReplacing(path(u"source"), path(u"target")); }
};

TEST_F(NoReplaceRenameTest, EachWayRenamesAFileOrAFolderToAFreeNameAndNeverOverOneTaken)
{
    for (const Way &way : Ways) {
        for (const bool folder : {false, true}) {
            SCOPED_TRACE(testing::Message() << way.name << (folder ? ", a folder" : ", a file"));
            const storage::NoReplaceRenameRefusedScope refused(way.flagRefusal, way.linkRefusal);
            makeSource(folder);
            ASSERT_TRUE(rename()) << std::strerror(errno);
            EXPECT_TRUE(renamed(folder));
            EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"target"_qs})
                << "nothing else left";

            makeSource(folder);
            EXPECT_FALSE(rename());
            EXPECT_EQ(errno, EEXIST);
            EXPECT_TRUE(sourceStands(folder));
            EXPECT_TRUE(folder ? readBytes(u"target/inside") == "dedans" : readBytes(u"target") == "contenu");
            QDir(path(u"source")).removeRecursively();
            QFile::remove(path(u"source"));
            QDir(path(u"target")).removeRecursively();
            QFile::remove(path(u"target"));
        }
    }
}

// Another process makes the name just before each call that would give it
// (the flag's rename, the second link, the claim), or puts its own entry over
// the claim before the rename made over it: the rename is refused as the name
// taken, the other process's entry stays as it made it, and the source keeps
// its name.
TEST_F(NoReplaceRenameTest, ANameMadeAtTheTargetBetweenAnyCheckAndTheCallIsNeverReplaced)
{
    for (const Way &way : Ways) {
        for (const bool folder : {false, true}) {
            for (int call = 1;; ++call) {
                SCOPED_TRACE(testing::Message() << way.name << (folder ? ", a folder" : ", a file")
                                                << ", the name made before naming call " << call);
                const storage::NoReplaceRenameRefusedScope refused(way.flagRefusal, way.linkRefusal);
                makeSource(folder);
                int calls = 0;
                bool made = false;
                std::optional<bool> done;
                {
                    const storage::NamingWatch watch([&](const QString &to) {
                        EXPECT_EQ(to, path(u"target"));
                        if (++calls != call)
                            return;
                        // Its own file, over the claim where one stands.
                        QFile other(path(u"other"));
                        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
                        other.write("à un autre");
                        other.close();
                        QDir(to).removeRecursively();
                        ASSERT_EQ(std::rename(QFile::encodeName(path(u"other")).constData(),
                                              QFile::encodeName(to).constData()),
                                  0);
                        made = true;
                    });
                    done = rename();
                }
                if (!made) {
                    EXPECT_TRUE(*done);
                    EXPECT_TRUE(renamed(folder));
                    EXPECT_GT(call, 1);
                    QDir(path(u"target")).removeRecursively();
                    QFile::remove(path(u"target"));
                    break;
                }
                EXPECT_FALSE(*done);
                EXPECT_EQ(errno, EEXIST);
                EXPECT_EQ(readBytes(u"target"), "à un autre") << "the other process's entry replaced";
                EXPECT_TRUE(sourceStands(folder));
                QFile::remove(path(u"target"));
                QDir(path(u"source")).removeRecursively();
                QFile::remove(path(u"source"));
                ASSERT_FALSE(testing::Test::HasFailure());
            }
        }
    }
}

// A failing call at each step of each way (a write error, a full disk): the
// rename fails with that error, the source keeps its name, and nothing it
// made stands at the target; where the flag and links are refused, the
// cause is the step's own, never the refusal.
TEST_F(NoReplaceRenameTest, AStepThatFailsLeavesTheEntryUnderItsOldNameAloneWithTheStepsCause)
{
    for (const Way &way : Ways) {
        for (const bool folder : {false, true}) {
            for (const int error : {EIO, ENOSPC}) {
                for (int failing = 1;; ++failing) {
                    SCOPED_TRACE(testing::Message() << way.name << (folder ? ", a folder" : ", a file") << ", "
                                                    << std::strerror(error) << " at call " << failing);
                    const storage::NoReplaceRenameRefusedScope refused(way.flagRefusal, way.linkRefusal);
                    makeSource(folder);
                    bool done = false;
                    int attempted = 0;
                    {
                        const storage::WriteFaultScope fault(storage::DiskCall::DataWrite, failing, error);
                        done = rename();
                        attempted = fault.writesAttempted();
                    }
                    if (attempted < failing) {
                        EXPECT_TRUE(done);
                        EXPECT_TRUE(renamed(folder));
                        QDir(path(u"target")).removeRecursively();
                        QFile::remove(path(u"target"));
                        break;
                    }
                    EXPECT_FALSE(done);
                    EXPECT_EQ(errno, error);
                    EXPECT_TRUE(sourceStands(folder));
                    EXPECT_FALSE(exists(u"target"));
                    QDir(path(u"source")).removeRecursively();
                    QFile::remove(path(u"source"));
                    ASSERT_FALSE(testing::Test::HasFailure());
                }
            }
        }
    }
}

} // namespace
