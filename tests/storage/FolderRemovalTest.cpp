/*
 * Builds a small tree with links leading out of it, removes it directly or in the background, and
 * checks that the links' targets survive.
 */
#include "storage/FolderRemoval.h"

#include "support/ProgramFolderTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class FolderRemovalTest : public ProgramFolderTest {
protected:
    // Folders within folders, hidden and empty ones, and links: one to a
    // folder and one to a file, both outside, which must stay whole.
    void writeTree() const
    {
        writeBytes(u".ancien/Enreg/K7Inter.fic", "old data");
        // QDir listings leave out dot names unless QDir::Hidden is given, and a folder still
        // holding one cannot be removed.
        writeBytes(u".ancien/Enreg/Sous/.cache", "hidden");
        makeFolder(u".ancien/Propos/Vide");
        writeBytes(u"Ailleurs/Garde.fic", "kept");
        // The target comes first: Registre, inside .ancien, leads to Ailleurs beside it.
        QFile::link(path(u"Ailleurs"), path(u".ancien/Registre"));
        QFile::link(path(u"Ailleurs/Garde.fic"), path(u".ancien/Enreg/Lien.fic"));
    }
};

TEST_F(FolderRemovalTest, EverythingUnderTheFolderGoesButNothingALinkLeadsTo)
{
    writeTree();
    EXPECT_TRUE(storage::removeFolderTree(path(u".ancien")));
    EXPECT_FALSE(QFileInfo::exists(path(u".ancien")));
    EXPECT_EQ(readBytes(u"Ailleurs/Garde.fic"), "kept");
    // The folder went in the first call, so a missing one counts as success.
    EXPECT_TRUE(storage::removeFolderTree(path(u".ancien"))) << "a folder already gone";
    writeBytes(u"Fichier.fic", "x");
    EXPECT_FALSE(storage::removeFolderTree(path(u"Fichier.fic"))) << "a file is not a folder";
    EXPECT_TRUE(exists(u"Fichier.fic"));
}

TEST_F(FolderRemovalTest, ARemovalOnItsOwnThreadIsOverOnceWaitedFor)
{
    writeTree();
    storage::removeFolderTreeLater(path(u".ancien"));
    // Without this wait, the checks below could run before the removal ends.
    storage::waitForFolderRemovals();
    EXPECT_FALSE(QFileInfo::exists(path(u".ancien")));
    EXPECT_EQ(readBytes(u"Ailleurs/Garde.fic"), "kept");
}
