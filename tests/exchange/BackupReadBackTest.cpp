#include "exchange/Backup.h"
#include "exchange/BackupReadBack.h"
#include "exchange/ZipArchive.h"
#include "support/ProgramFolderTest.h"

#include <zlib.h>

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

// The read-back follows the archive on the disk as it grows, however its
// bytes come: whole, it gives every entry with the size and CRC-32 of its
// content; with a byte of a member damaged on the disk, it says so.
TEST(BackupReadBack, ReadsTheArchiveOnTheDiskAsItGrows)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("archive.zip"));
    const QByteArray content = QByteArray("champ de blé ").repeated(20000);
    const auto written = [&](const std::function<void(qint64)> &grew) {
        exchange::ZipWriter zip(path, grew);
        return zip.addFolder(QStringLiteral("ORVA3/Enreg")) && zip.startFile(u"ORVA3/Enreg/a.fic"_qs, content.size(), 0)
               && zip.write(content.constData(), content.size()) && zip.close();
    };
    const quint32 crc = quint32(crc32_z(0, reinterpret_cast<const Bytef *>(content.constData()), std::size_t(content.size())));
    {
        QFile(path).open(QIODevice::WriteOnly);
        exchange::BackupReadBack readBack(path);
        ASSERT_TRUE(written([&](qint64 length) { readBack.grew(length); }));
        std::vector<exchange::BackedUpEntry> entries;
        EXPECT_EQ(readBack.readToTheEnd(entries), QString());
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].kind, exchange::ZipEntry::Folder);
        EXPECT_EQ(entries[1], (exchange::BackedUpEntry{u"ORVA3/Enreg/a.fic"_qs, exchange::ZipEntry::File,
                                                      content.size(), crc}));
    }
    // A byte flipped in the member's compressed bytes, once on the disk.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 middle = file.readAll().indexOf("a.fic") + 100;
    file.seek(middle);
    char byte = 0;
    file.getChar(&byte);
    file.seek(middle);
    file.putChar(char(byte ^ 0x55));
    const qint64 length = file.size();
    file.close();
    exchange::BackupReadBack readBack(path);
    readBack.grew(length);
    std::vector<exchange::BackedUpEntry> entries;
    EXPECT_EQ(readBack.readToTheEnd(entries), u"L'archive est endommagée");
}

} // namespace
