#include "exchange/Backup.h"
#include "support/ProgramFolderTest.h"

#include <QDir>
#include <QTemporaryDir>

#include <ostream>

namespace {

const QDateTime BackedUpAt(QDate(2026, 3, 9), QTime(7, 5, 4));

// What a 600-byte file becomes.
struct FileChange {
    const char *name;
    QByteArray bytes;
};

void PrintTo(const FileChange &change, std::ostream *out)
{
    *out << change.name;
}

class BackupReadBackTest : public ProgramFolderTest, public ::testing::WithParamInterface<FileChange> {
protected:
    BackupReadBackTest()
    {
        writeBytes(u"Enreg/K7Journal.fic", QByteArray(600, 'j'));
        writeBytes(u"Propos/K7Semences.fic", "semences");
        makeFolder(u"Registre");
    }
    QTemporaryDir m_place;
};

// A data file changed once its bytes went into the archive: the read-back
// finds the archive no longer holds what the file holds, and no backup is
// left behind.
TEST_P(BackupReadBackTest, AFileChangedWhileItIsBackedUpLeavesNoBackup)
{
    const exchange::CopyOutcome backup =
        exchange::writeBackup(m_place.path(), BackedUpAt, [this](qint64 done, qint64 total) {
            if (done == total)
                writeBytes(u"Enreg/K7Journal.fic", GetParam().bytes);
            return true;
        });
    EXPECT_EQ(backup.status, exchange::CopyOutcome::Failed);
    EXPECT_EQ(backup.cause, u"La sauvegarde relue diffère des fichiers : ORVA3/Enreg/K7Journal.fic");
    EXPECT_TRUE(QDir(m_place.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Changes, BackupReadBackTest,
                         ::testing::Values(FileChange{"OtherBytes", QByteArray(599, 'j') + 'k'},
                                           FileChange{"Longer", QByteArray(601, 'j')},
                                           FileChange{"Shorter", QByteArray(599, 'j')}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
