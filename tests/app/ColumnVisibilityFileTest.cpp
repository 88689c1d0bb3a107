/*
 * Checks how column ticks pass between ColumnChooserState and Propos/K7AffichGridCol.fic, which
 * holds a 1 or a 0 per line in column order. The file comes from the factory defaults or from
 * writeBytes; the tests then read the ticks back, or compare the bytes that confirm() leaves. The
 * chooser numbers columns from 1, while the lists of values here count from 0.
 */
#include "app/ColumnVisibilityFile.h"

#include "home/FactoryDefaults.h"
#include "storage/FixtureWrites.h"
#include "support/ProgramFolderTest.h"

using app::ColumnChooserState;
using app::ColumnVisibilityFile;

class ColumnVisibilityFileTest : public ProgramFolderTest {
protected:
    ColumnVisibilityFileTest() { makeFolder(u"Propos"); }

    // The last line is ended too: {1, 0} gives "1\r\n0\r\n".
    static QByteArray lines(const QList<int> &values)
    {
        QByteArray bytes;
        for (const int value : values)
            bytes += QByteArray::number(value) + "\r\n";
        return bytes;
    }
};

TEST_F(ColumnVisibilityFileTest, TheFactoryFileTicksEveryOfferedColumn)
{
    {
        // The scope covers the factory's write alone and has ended before the chooser reads.
        const storage::FixtureWriteScope fixtureWrites;
        home::FactoryDefaults();
    }
    const ColumnChooserState chooser(43);
    ASSERT_EQ(chooser.count(), 43);
    for (int i = 1; i <= 43; ++i)
        EXPECT_TRUE(chooser.isTicked(i)) << i;
}

TEST_F(ColumnVisibilityFileTest, ConfirmingWritesOneLinePerOfferedColumn)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        home::FactoryDefaults();
    }
    ColumnChooserState chooser(10);
    chooser.setTicked(3, false);
    chooser.setTicked(7, false);
    chooser.setTicked(11, false); // not offered: ignored
    ASSERT_TRUE(chooser.confirm());
    EXPECT_EQ(readBytes(u"Propos/K7AffichGridCol.fic"), lines({1, 1, 0, 1, 1, 1, 0, 1, 1, 1}));
}

TEST_F(ColumnVisibilityFileTest, ASmallerGridReadsTheTopAndShortensTheFile)
{
    QList<int> values(45, 1);
    // Index 41 is column 42, inside the 43 offered; index 44 is column 45, beyond them.
    values[41] = 0;
    values[44] = 0;
    writeBytes(u"Propos/K7AffichGridCol.fic", lines(values));

    ColumnChooserState chooser(43);
    EXPECT_FALSE(chooser.isTicked(42));
    EXPECT_TRUE(chooser.isTicked(43));
    ASSERT_TRUE(chooser.confirm());
    // Nothing was ticked or unticked, yet confirming cuts 45 lines to 43: the 0 of column 42
    // stays, that of column 45 goes.
    EXPECT_EQ(readBytes(u"Propos/K7AffichGridCol.fic"), lines(values.mid(0, 43)));
}

TEST_F(ColumnVisibilityFileTest, ColumnsTheFileDoesNotCoverAreHidden)
{
    EXPECT_EQ(ColumnVisibilityFile::read(3), QList<bool>({false, false, false})); // no file

    writeBytes(u"Propos/K7AffichGridCol.fic", "1\r\n0\r\n1\r\n");
    EXPECT_EQ(ColumnVisibilityFile::read(5), QList<bool>({true, false, true, false, false}));

    // The chooser has fifty boxes: a wider grid offers its first fifty columns.
    EXPECT_EQ(ColumnChooserState(60).count(), ColumnChooserState::MaxColumns);
    EXPECT_EQ(ColumnChooserState(-1).count(), 0);
}
