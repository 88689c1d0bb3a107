/*
 * Checks how a subpath becomes a real path in the program folder, and the file and folder
 * operations that rest on it. Names are matched whatever their letter case or Unicode form, and
 * links are followed as long as they stay inside the folder. A path that is refused comes back
 * empty, and deleting through it fails. Date texts and deletion marks are tested here too, without
 * a folder.
 */
#include "storage/DataPath.h"
#include "storage/DateText.h"
#include "storage/DeletionMark.h"
#include "storage/FixtureWrites.h"
#include "storage/TextFile.h"

#include "support/ProgramFolderTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace storage;

class DataPathTest : public ProgramFolderTest {
protected:
    // The writers' own checks: each write made at once, as a fixture makes it.
    const storage::FixtureWriteScope fixtureWrites;
};

TEST_F(DataPathTest, FindsNamesCopiedWithAnotherCaseOrUnicodeForm)
{
    // Decomposed "é" and other letter cases, as data copied from elsewhere.
    writeBytes(QStringLiteral("PROPOS/K7ListeMatosPulve\u0301s.FIC"), "0,0\r\n");
    EXPECT_TRUE(fileExists(u"Propos/K7ListeMatosPulvés.fic"));
    // The path returned is spelled as on the disk, not as asked for: both the folder and the file
    // differ from the request.
    EXPECT_EQ(dataPath(u"Propos/K7ListeMatosPulvés.fic"),
              path(QStringLiteral("PROPOS/K7ListeMatosPulve\u0301s.FIC")));
    // A missing file keeps its documented name under the folder found.
    EXPECT_EQ(dataPath(u"Propos/K7Nouveau.fic"), path(u"PROPOS/K7Nouveau.fic"));
}

TEST_F(DataPathTest, FolderOperations)
{
    EXPECT_FALSE(folderExists(u"Enreg"));
    ASSERT_TRUE(createFolder(u"Enreg"));
    ASSERT_TRUE(createFolder(u"Enreg")) << "an existing folder is fine";
    writeBytes(u"Enreg/a.fic", "1");
    writeBytes(u"Enreg/b.fic", "2");
    writeBytes(u"Enreg/Sub/c.fic", "3");
    EXPECT_TRUE(deleteFilesIn(u"Enreg"));
    EXPECT_FALSE(exists(u"Enreg/a.fic"));
    EXPECT_TRUE(exists(u"Enreg/Sub/c.fic")) << "subfolders survive";
    EXPECT_TRUE(deleteFile(u"Enreg/Sub/c.fic"));
    // The first call removed the file, so this one finds nothing and still succeeds.
    EXPECT_TRUE(deleteFile(u"Enreg/Sub/c.fic")) << "a missing file counts as deleted";
}

TEST_F(DataPathTest, TextFilesAreReplacedWhole)
{
    makeFolder(u"Propos");
    ASSERT_TRUE(writeTextFile(u"Propos/t.fic", u"premier\r\n"));
    // The second text is shorter than the first, so any remains of the old one would show. It is
    // stored as the single byte 9C.
    ASSERT_TRUE(writeTextFile(u"Propos/t.fic", u"œ"));
    EXPECT_EQ(readBytes(u"Propos/t.fic"), QByteArray("\x9C"));
    EXPECT_EQ(QDir(path(u"Propos")).entryList(QDir::Files), QStringList(QStringLiteral("t.fic")))
        << "no temporary file is left behind";
    // Writing a file does not create its folder; a missing one makes the write fail.
    EXPECT_FALSE(writeTextFile(u"Absent/t.fic", u"x"));
}

TEST(DateText, FormsAndKeys)
{
    EXPECT_EQ(dateText(QDate(2024, 3, 5)), u"05/03/2024");
    // With the year first, then month and day, keys compared as text fall in date order, which the
    // day-first form does not give.
    EXPECT_EQ(chronologicalKey(u"05/03/2024"), u"20240305");
}

TEST(DeletionMarks, ThreeCharacterTestAlsoSkipsFourCharacterMarks)
{
    EXPECT_TRUE(hasDeletionMark(u"@@@@Parcelle"));
    // This test wants four marks, and here the fourth character is a blank. The third-party one is
    // content with three, which is why it also accepts four.
    EXPECT_FALSE(hasDeletionMark(u"@@@ Dupont"));
    EXPECT_TRUE(hasThirdPartyDeletionMark(u"@@@ Dupont"));
    EXPECT_TRUE(hasThirdPartyDeletionMark(u"@@@@Parcelle"));
    // The marks count at the very start of the text; one blank before them is enough to hide them.
    EXPECT_FALSE(hasThirdPartyDeletionMark(u" @@@"));
}

TEST_F(DataPathTest, LinksThatStayInTheProgramFolderAreFollowed)
{
    writeBytes(u"Propos/vrai.fic", "1\r\n");
    // QFile::link takes the target first and the link's name second. The next link is made to a
    // target that does not exist.
    ASSERT_TRUE(QFile::link(path(u"Propos/vrai.fic"), path(u"Propos/lien.fic")));
    ASSERT_TRUE(QFile::link(path(u"Propos/absent.fic"), path(u"Propos/perdu.fic")));
    EXPECT_EQ(readTextFile(u"Propos/lien.fic"), u"1\r\n"_qs);
    ASSERT_TRUE(writeTextFile(u"Propos/lien.fic", u"2\r\n"));
    EXPECT_EQ(readBytes(u"Propos/vrai.fic"), "2\r\n");
    // The new text went to the link's target. Replacing the link itself would have left a plain
    // file here and the old text in vrai.fic.
    EXPECT_TRUE(QFileInfo(path(u"Propos/lien.fic")).isSymLink());
    // A link whose target is missing could lead anywhere once created.
    EXPECT_TRUE(dataPath(u"Propos/perdu.fic").isEmpty());
    // A refused path is a failure, unlike a file that is simply missing, which counts as deleted.
    EXPECT_FALSE(deleteFile(u"Propos/perdu.fic"));
}

// The paths of a save's many files, their folders checked once, are the
// paths each would have alone: a link leading out is refused either way.
TEST_F(DataPathTest, ManyPathsAtOnceAreThePathsOneByOne)
{
    const QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    writeBytes(u"Propos/vrai.fic", "1\r\n");
    makeFolder(u"Enreg");
    ASSERT_TRUE(QFile::link(path(u"Propos/vrai.fic"), path(u"Propos/lien.fic")));
    ASSERT_TRUE(QFile::link(path(u"Propos/absent.fic"), path(u"Propos/perdu.fic")));
    ASSERT_TRUE(QFile::link(outside.filePath(u"dehors.fic"_qs), path(u"Propos/dehors.fic")));
    ASSERT_TRUE(QFile::link(outside.path(), path(u"Dehors")));
    // The checks below pick paths by their position in this list, so a new one belongs at the end.
    const QStringList subPaths{u"Propos/vrai.fic"_qs,   u"PROPOS/VRAI.FIC"_qs, u"Propos/nouveau.fic"_qs,
                               u"Propos/lien.fic"_qs,   u"Propos/perdu.fic"_qs, u"Propos/dehors.fic"_qs,
                               u"Dehors/x.fic"_qs,      u"Enreg/../Dehors/x.fic"_qs, u"Propos/.."_qs,
                               u"racine.fic"_qs,        u"Absent/y.fic"_qs,    u"Propos/DEHORS.FIC"_qs};
    QStringList oneByOne;
    for (const QString &subPath : subPaths)
        oneByOne.append(dataPath(subPath));
    EXPECT_EQ(dataPaths(subPaths), oneByOne);
    // Refused are the link to a missing file (4), the link leading out under two spellings (5 and
    // 11), and the paths through the linked folder, directly (6) or by way of ".." (7).
    for (const int refused : {4, 5, 6, 7, 11})
        EXPECT_TRUE(oneByOne[refused].isEmpty()) << subPaths[refused].toStdString();
    EXPECT_EQ(oneByOne[1], path(u"Propos/vrai.fic"));
}
