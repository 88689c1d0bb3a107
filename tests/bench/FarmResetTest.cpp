#include "FarmReset.h"
#include "FolderFiles.h"

#include "support/ProgramFolderTest.h"

#include <QFile>

namespace {

// Bytes that differ from one megabyte to the next, over more than two.
QByteArray largeFile()
{
    QByteArray bytes(5 * 512 * 1024, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 / 3);
    return bytes;
}

// A slot changed in place, the file keeping its size, as a save writes one.
void overwrite(const QString &path, qint64 at, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(at);
    file.write(bytes);
}

class FarmResetTest : public ProgramFolderTest {
protected:
    FarmResetTest()
    {
        writeBytes(u"Enreg/K7Engrais.fic", largeFile());
        writeBytes(u"Enreg/K7CourJournal.fic", "\"30000\"\r\n");
        writeBytes(u"Propos/K7Semences.fic", QByteArray(300, 's'));
    }
};

TEST_F(FarmResetTest, PutsBackWhatARunChangedAddedAndRemoved)
{
    const QMap<QString, QByteArray> before = filesUnder(m_folder.path());
    benchrun::FarmReset farm;
    overwrite(path(u"Enreg/K7Engrais.fic"), 3 * 512 * 1024 + 5, "changed");
    writeBytes(u"Propos/K7Semences.fic", QByteArray(600, 's'));
    QFile::remove(path(u"Enreg/K7CourJournal.fic"));
    writeBytes(u"Enreg/Obs/1.rtf", "note");

    ASSERT_TRUE(farm.restore());
    EXPECT_EQ(filesUnder(m_folder.path()), before);
}

// The next run may write in the same tick of the clock as the restore: its
// writes show all the same.
TEST_F(FarmResetTest, PutsBackAChangeMadeRightAfterARestore)
{
    const QMap<QString, QByteArray> before = filesUnder(m_folder.path());
    benchrun::FarmReset farm;
    for (int run = 0; run < 3; ++run) {
        overwrite(path(u"Enreg/K7Engrais.fic"), 10, "changed");
        ASSERT_TRUE(farm.restore());
        EXPECT_EQ(filesUnder(m_folder.path()), before) << run;
    }
}

TEST_F(FarmResetTest, GoingPutsTheFolderBack)
{
    const QMap<QString, QByteArray> before = filesUnder(m_folder.path());
    {
        benchrun::FarmReset farm;
        writeBytes(u"Propos/K7Semences.fic", "vide");
    }
    EXPECT_EQ(filesUnder(m_folder.path()), before);
}

} // namespace
