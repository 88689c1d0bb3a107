// The data watch lists a data file changed outside a save, and neither the
// files a save changes nor a lone file replaced on its own; changes the
// kernel lost fail the test it watches.
#include "storage/FileWrite.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"
#include "support/DataChangeWatch.h"
#include "support/ProgramFolderTest.h"

#include <gtest/gtest-spi.h>

class DataChangeWatchTest : public ProgramFolderTest {
protected:
    DataChangeWatchTest()
    {
        for (QStringView folder : {u"Enreg", u"Propos", u"Registre"})
            makeFolder(folder);
        writeBytes(u"Enreg/K7Inter.fic", "before");
    }
};

TEST_F(DataChangeWatchTest, ListsAChangeOutsideASaveAndNoneOfASaveNorOfALoneFile)
{
    DataChangeWatch watch(m_folder.path());
    ASSERT_TRUE(storage::save([this] { return storage::replaceFile(path(u"Enreg/K7Inter.fic"), "saved"); }));
    ASSERT_TRUE(storage::replaceFile(path(storage::subpath::SelectionFile), "001_002\r\n"));
    EXPECT_EQ(watch.changesOutsideSaves(), QStringList());

    writeBytes(u"Propos/K7Sem.fic", "outside");
    writeBytes(u"Enreg/K7Inter.fic", "outside too");
    EXPECT_EQ(watch.changesOutsideSaves(), (QStringList{"Propos/K7Sem.fic", "Enreg/K7Inter.fic"}));
    EXPECT_EQ(watch.changesOutsideSaves(), QStringList()) << "each change is listed once";
    EXPECT_FALSE(watch.overflowed());
}

// A watched test checks that nothing changed outside its saves; once the
// kernel's queue has filled, what it lost may have, and the check fails.
TEST_F(DataChangeWatchTest, AnOverflowOfTheKernelsQueueFailsTheWatchedTest)
{
    DataChangeWatch watch(m_folder.path());
    ASSERT_TRUE(storage::save([this] { return storage::replaceFile(path(u"Enreg/K7Inter.fic"), "saved"); }));
    watch.takeOverflowForTest();
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(watch.changesOutsideSaves(), QStringList()), "watch.changesOutsideSaves()");
    EXPECT_TRUE(watch.overflowed());
}
