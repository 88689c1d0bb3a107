// The data watch lists a data file changed outside a save, and neither the
// files a save changes nor a lone file replaced on its own.
#include "storage/FileWrite.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"
#include "support/DataChangeWatch.h"
#include "support/ProgramFolderTest.h"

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
