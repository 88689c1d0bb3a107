/*
 * Drives the column chooser as its caller does: set ColumnChooserCount, show the screen, then
 * caption the boxes. The ticks come from Propos/K7AffichGridCol.fic, one value per line. A click
 * on Image1 writes them back and hides the chooser, while closing it leaves the file alone. The
 * screen lives in the shared registry, so the fixture unloads it after each test.
 */
#include "app/K7_AffichGrid.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "home/FactoryDefaults.h"
#include "support/ProgramFolderTest.h"
#include "storage/FixtureWrites.h"

#include <QTest>

using app::K7_AffichGrid;

class K7_AffichGridTest : public ProgramFolderTest {
protected:
    K7_AffichGridTest()
    {
        // The scope is held while FactoryDefaults writes the data files, among them the
        // K7AffichGridCol.fic that the first two tests start from.
        const storage::FixtureWriteScope fixtureWrites;
        app::state() = {};
        home::FactoryDefaults();
    }
    ~K7_AffichGridTest() override { app::screens().unload(K7_AffichGrid::Name); }

    // The caller's part: the count, the chooser shown, the boxes captioned.
    K7_AffichGrid *open(const QStringList &headers)
    {
        app::state().ColumnChooserCount = qint16(headers.size());
        K7_AffichGrid *chooser = app::screens().show<K7_AffichGrid>();
        // Boxes are numbered from 1 and the header list from 0.
        for (int index = 1; index <= headers.size(); ++index)
            chooser->offerColumn(index, headers[index - 1]);
        return chooser;
    }

    static QStringList headers(int count)
    {
        QStringList texts;
        for (int index = 1; index <= count; ++index)
            texts.append(QStringLiteral("Colonne %1").arg(index));
        return texts;
    }

    // Builds the contents of the column file: {1, 0} becomes 1 and 0, each on a line ended by CR
    // LF.
    static QByteArray lines(const QList<int> &values)
    {
        QByteArray bytes;
        for (const int value : values)
            bytes += QByteArray::number(value) + "\r\n";
        return bytes;
    }
};

TEST_F(K7_AffichGridTest, TheOfferedColumnsShowTickedFromTheFactoryFileAndConfirmingWritesThem)
{
    K7_AffichGrid *chooser = open(headers(10));
    for (int index = 1; index <= 10; ++index) {
        EXPECT_TRUE(chooser->Check[index]->isVisible()) << index;
        EXPECT_EQ(chooser->Check[index]->Value(), platform::CheckBox::Checked) << index;
    }
    // Box 11 exists as a control but stays hidden, since only ten columns were offered.
    EXPECT_FALSE(chooser->Check[11]->isVisible());
    EXPECT_EQ(chooser->Check[3]->Caption(), u"Colonne 3");
    EXPECT_EQ(chooser->Image1->toolTip(), u"Validation");

    QTest::mouseClick(chooser->Check[3], Qt::LeftButton);
    QTest::mouseClick(chooser->Check[7], Qt::LeftButton);
    QTest::mouseClick(chooser->Image1, Qt::LeftButton);
    EXPECT_EQ(readBytes(u"Propos/K7AffichGridCol.fic"), lines({1, 1, 0, 1, 1, 1, 0, 1, 1, 1}));
    EXPECT_FALSE(chooser->isVisible());
}

TEST_F(K7_AffichGridTest, ClosingWithoutConfirmingWritesNothing)
{
    const QByteArray factory = readBytes(u"Propos/K7AffichGridCol.fic");
    K7_AffichGrid *chooser = open(headers(4));
    // This click makes the screen differ from the file, so a write on closing would change the
    // bytes compared below.
    QTest::mouseClick(chooser->Check[2], Qt::LeftButton);
    chooser->close();
    EXPECT_EQ(readBytes(u"Propos/K7AffichGridCol.fic"), factory);
}

TEST_F(K7_AffichGridTest, ColumnsTheFileDoesNotCoverShowUnticked)
{
    // The file has two lines for three columns: 1 ticks the first box, 0 leaves the second
    // unticked, and the third, with no line, counts as unticked too.
    writeBytes(u"Propos/K7AffichGridCol.fic", lines({1, 0}));
    K7_AffichGrid *chooser = open(headers(3));
    EXPECT_EQ(chooser->Check[1]->Value(), platform::CheckBox::Checked);
    EXPECT_EQ(chooser->Check[2]->Value(), platform::CheckBox::Unchecked);
    EXPECT_EQ(chooser->Check[3]->Value(), platform::CheckBox::Unchecked);
}
