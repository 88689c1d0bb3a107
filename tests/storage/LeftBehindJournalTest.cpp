// A journal found at the start is untrusted input: one that would act
// outside the program folder, through a link, or that is no plain journal of
// bounded size is kept as it is and said, and so is a damaged one; only a
// last entry cut short is left out.
#include "app/InterruptedSaveText.h"
#include "storage/FileWrite.h"
#include "storage/FolderIdentity.h"
#include "storage/RecordFile.h"
#include "storage/SaveUndo.h"
#include "storage/StartCheck.h"

#include "support/CpuStopwatch.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The header of the version before, which recorded no flushes.
const QByteArray Header = QByteArrayLiteral("Orvalandrie 3 : enregistrement en cours 1\n");

// A journal as the program writes it now: its header says how far it had
// reached the disk, all its entries by default.
QByteArray journalOf(const QByteArray &entries, qint64 flushedEntries = -1)
{
    const QByteArray text = QByteArrayLiteral("Orvalandrie 3 : enregistrement en cours 2\n");
    QByteArray flushed;
    QDataStream(&flushed, QIODevice::WriteOnly)
        << quint64(text.size() + 8 + (flushedEntries < 0 ? entries.size() : flushedEntries));
    return text + flushed + entries;
}

// An entry framed as the journal frames it: length, checksum, entry.
QByteArray framed(const std::function<void(QDataStream &)> &fields)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    fields(out);
    QByteArray frame;
    QDataStream head(&frame, QIODevice::WriteOnly);
    head << quint32(payload.size()) << qChecksum(payload);
    return frame + payload;
}

QByteArray keptSlots(const QString &path, qint64 offset, const QByteArray &bytes, qint64 oldSize)
{
    return framed([&](QDataStream &out) { out << quint8(1) << path << offset << oldSize << bytes; });
}

QByteArray keptFile(const QString &path, const QString &keptPath)
{
    return framed([&](QDataStream &out) { out << quint8(2) << path << keptPath; });
}

QByteArray moved(const QString &from, const QString &to)
{
    return framed([&](QDataStream &out) { out << quint8(3) << from << to; });
}

class LeftBehindJournalTest : public ProgramFolderTest {
protected:
    LeftBehindJournalTest()
    {
        writeBytes(u"Enreg/K7Inter.fic", "AAAABBBB");
        writeBytes(u"Enreg/K7CourInter.fic", "2\r\n");
        QFile file(outsideFile());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("hors du dossier");
    }

    QString outsideFile() const { return m_outside.filePath(QStringLiteral("fichier.fic")); }
    QString journal() const { return storage::saveJournalPath(); }
    void writeJournal(const QByteArray &bytes) const
    {
        // A journal of the formats before is left by the version before, in
        // a folder this version has not run in yet: one without an identity.
        if (!bytes.startsWith("Orvalandrie 3 : enregistrement en cours 3\n"))
            QFile::remove(storage::folderIdentityPath());
        QFile file(journal());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray journalBytes() const
    {
        QFile file(journal());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every file of both folders, the journal left unread.
    std::map<QString, QByteArray> everything() const
    {
        std::map<QString, QByteArray> files;
        for (const QString &root : {m_folder.path(), m_outside.path()}) {
            QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                if (file.fileName() != journal())
                    files[file.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>";
            }
        }
        return files;
    }

    QTemporaryDir m_outside;
};

// The start gives the "could not be put back" message, touches nothing in
// either folder, and keeps the journal as it found it: damaged where the
// journal itself is no save's, its file named as changed where what the
// journal names was made a link since (a save records no path through one).
TEST_F(LeftBehindJournalTest, AJournalActingOutsideTheFolderOrThroughALinkIsKeptAndChangesNothing)
{
    const QString outsideRelative = QDir(m_folder.path()).relativeFilePath(outsideFile());
    const QByteArray rewrite = keptSlots(u"@/Enreg/K7Inter.fic"_qs, 0, "ZZZZ", 4);
    using storage::InterruptedSave;
    const struct {
        const char *name;
        std::function<void()> make;
        InterruptedSave verdict = InterruptedSave::Damaged;
        QString changedFile = {};
    } cases[] = {
        {"absolute path", [&] { writeJournal(Header + keptSlots(outsideFile(), 0, "ZZZZ", 4)); }},
        {"@/..", [&] { writeJournal(Header + keptSlots(u"@/"_qs + outsideRelative, 0, "", -1)); }},
        {"@/Enreg/../..", [&] { writeJournal(Header + keptSlots(u"@/Enreg/../"_qs + outsideRelative, 0, "", -1)); }},
        {"a folder moved out", [&] { writeJournal(Header + moved(m_outside.filePath(u"Enreg"_qs), u"@/Enreg"_qs)); }},
        {"a data file that is a link out",
         [&] {
             QFile::remove(path(u"Enreg/K7Inter.fic"));
             QFile::link(outsideFile(), path(u"Enreg/K7Inter.fic"));
             writeJournal(Header + rewrite);
         },
         InterruptedSave::FileChanged, u"Enreg/K7Inter.fic"_qs},
        {"a data folder that is a link out",
         [&] {
             QFile::link(m_outside.path(), path(u"Registre"));
             writeJournal(Header + keptSlots(u"@/Registre/fichier.fic"_qs, 0, "", -1));
         },
         InterruptedSave::FileChanged, u"Registre/fichier.fic"_qs},
        {"a kept copy that is a link out",
         [&] {
             QFile::link(outsideFile(), path(u"Enreg/.K7Inter.fic.ancien-1-1"));
             writeJournal(Header + keptFile(u"@/Enreg/K7Inter.fic"_qs, u"@/Enreg/.K7Inter.fic.ancien-1-1"_qs));
         },
         InterruptedSave::FileChanged, u"Enreg/.K7Inter.fic.ancien-1-1"_qs},
        {"the journal a link to a journal outside",
         [&] {
             QFile outside(m_outside.filePath(u"journal"_qs));
             ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
             outside.write(Header + keptSlots(u"@/Enreg/K7Inter.fic"_qs, 0, "", -1));
             outside.close();
             QFile::link(outside.fileName(), journal());
         }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(journal()).constData(), 0600), 0); }},
        {"a link to /dev/zero", [&] { QFile::link(u"/dev/zero"_qs, journal()); }},
        {"500 MB",
         [&] {
             writeJournal(Header + rewrite);
             QFile(journal()).resize(qint64(500) << 20);
         }},
        {"an entry of 4 GB", [&] { writeJournal(Header + QByteArray("\xff\xff\xff\xff\0\0", 6) + rewrite); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const auto before = everything();
        struct stat journalBefore {};
        ASSERT_EQ(::lstat(QFile::encodeName(journal()).constData(), &journalBefore), 0);
        // The work done, not the time a loaded machine gives it.
        const CpuStopwatch timer;
        const storage::StartCheck check = storage::checkProgramFolderAtStart();
        EXPECT_EQ(check.save, c.verdict);
        EXPECT_EQ(check.changedFile, c.changedFile);
        EXPECT_LT(timer.elapsedMs(), 2000);
        EXPECT_EQ(everything(), before);
        struct stat journalAfter {};
        ASSERT_EQ(::lstat(QFile::encodeName(journal()).constData(), &journalAfter), 0);
        EXPECT_EQ(journalAfter.st_ino, journalBefore.st_ino);
        EXPECT_EQ(journalAfter.st_size, journalBefore.st_size);
        for (const QString &made : {journal(), path(u"Registre"), path(u"Enreg/.K7Inter.fic.ancien-1-1")})
            QFile::remove(made);
        QFile::remove(path(u"Enreg/K7Inter.fic"));
        writeBytes(u"Enreg/K7Inter.fic", "AAAABBBB");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss / 1024, 200) << "MB at most";
}

// Damage anywhere but in a last entry cut short: the journal is kept and
// nothing is put back, not even the entries before the damage.
TEST_F(LeftBehindJournalTest, ADamagedJournalIsKeptAndNothingPutBack)
{
    const QByteArray first = keptSlots(u"@/Enreg/K7Inter.fic"_qs, 4, "BBBB", 8);
    const QByteArray second = keptSlots(u"@/Enreg/K7CourInter.fic"_qs, 0, "2\r\n", 3);
    const QByteArray whole = Header + first + second;
    QByteArray cutOut = whole;
    cutOut.remove(Header.size() + 10, 5);
    QByteArray firstFlipped = whole;
    firstFlipped[Header.size() + 20] = char(firstFlipped[Header.size() + 20] ^ 0x04);
    QByteArray lastFlipped = whole;
    lastFlipped[whole.size() - 2] = char(lastFlipped[whole.size() - 2] ^ 0x04);
    QByteArray header = whole;
    header[3] = 'X';
    writeBytes(u"Enreg/K7Inter.fic", "AAAAXXXXYYYY");
    writeBytes(u"Enreg/K7CourInter.fic", "3\r\n");
    QFile::remove(storage::folderIdentityPath());
    const auto before = folderContents(m_folder.path());
    for (const auto &[name, bytes] : {std::pair{"bytes cut out of an entry", cutOut},
                                      {"a flipped byte", firstFlipped},
                                      {"a flipped byte in the last entry", lastFlipped},
                                      {"a damaged header", header}}) {
        SCOPED_TRACE(name);
        writeJournal(bytes);
        EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::Damaged);
        EXPECT_EQ(journalBytes(), bytes);
        auto expected = before;
        expected[journal()] = bytes;
        EXPECT_EQ(folderContents(m_folder.path()), expected);
        QFile::remove(journal());
    }

    // Cut short in its last entry, as a kill or a power cut leaves it: the
    // entries before are put back.
    writeJournal(whole + keptSlots(u"@/Enreg/K7Inter.fic"_qs, 8, "", 8).first(9));
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::PutBack);
    EXPECT_EQ(readBytes(u"Enreg/K7Inter.fic"), "AAAABBBB");
    EXPECT_EQ(readBytes(u"Enreg/K7CourInter.fic"), "2\r\n");
    EXPECT_FALSE(QFile::exists(journal()));

    // Cut short in its header: no entry was ever on the disk, nothing to say.
    for (const QByteArray &cut : {Header.first(0), Header.first(12)}) {
        writeJournal(cut);
        EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::None);
        EXPECT_FALSE(QFile::exists(journal()));
    }
}

// An entry that would make a file larger than it is plus the old bytes the
// journal holds for it is no save's: kept, and nothing changed. A save that
// cut a file shorter is still put back whole.
TEST_F(LeftBehindJournalTest, AnEntryGrowingAFileBeyondWhatTheJournalHoldsIsKeptAndChangesNothing)
{
    const QByteArray old41(41, 'o');
    const struct {
        const char *name;
        QByteArray entry;
    } cases[] = {
        {"old bytes past the old size", keptSlots(u"@/Enreg/K7Inter.fic"_qs, 1000000000000, old41, 1000000000000)},
        {"old bytes a terabyte past the end",
         keptSlots(u"@/Enreg/K7Inter.fic"_qs, 1000000000000 - 41, old41, 1000000000000)},
        {"an old size a terabyte past the end", keptSlots(u"@/Enreg/K7Inter.fic"_qs, 0, "ZZZZ", 1000000000000)},
        {"old bytes for a missing file past the bytes kept",
         keptSlots(u"@/Enreg/K7Absent.fic"_qs, 4096, old41, 4096 + 41)},
    };
    const QByteArray before = keptSlots(u"@/Enreg/K7CourInter.fic"_qs, 0, "1\r\n", 3);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QByteArray &journal : {journalOf(before + c.entry), Header + before + c.entry}) {
            writeJournal(journal);
            const auto files = everything();
            EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::Damaged);
            EXPECT_EQ(everything(), files);
            EXPECT_EQ(journalBytes(), journal);
            QFile::remove(this->journal());
        }
    }

    // Cut from 2.5 MiB to 5 bytes, the file is put back from three entries.
    const QByteArray large = QByteArray(5 << 19, 'L');
    writeBytes(u"Enreg/K7Inter.fic", large);
    ASSERT_TRUE(storage::currentFolderIdentity()) << "as the folder's first save made it";
    ASSERT_FALSE(runInChild(
        [this] {
            storage::SaveUndo undo;
            storage::replaceFiles({{path(u"Enreg/K7Inter.fic"), "court"}, {path(u"Enreg/K7CourInter.fic"), "3\r\n"}});
            (void)undo.commit();
        },
        journalOnTheDisk(4) + 2));
    ASSERT_EQ(readBytes(u"Enreg/K7Inter.fic"), "court");
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::PutBack);
    EXPECT_EQ(readBytes(u"Enreg/K7Inter.fic"), large);
    EXPECT_EQ(readBytes(u"Enreg/K7CourInter.fic"), "2\r\n");
}

// The journal says how far it reached the disk: an entry before that point
// that runs past the end is damage, even with entries after it; only one
// past it is a last entry cut short, left out as before.
TEST_F(LeftBehindJournalTest, OnlyAnEntryPastTheLastFlushMayBeCutShort)
{
    writeBytes(u"Enreg/K7Semis.fic", "SSSS");
    const auto before = folderContents(m_folder.path());
    // Stopped before its third write (after its journal's five calls): two
    // files changed, a journal of three entries, all on the disk.
    ASSERT_FALSE(runInChild(
        [this] {
            storage::SaveUndo undo;
            storage::RecordFile(u"Enreg/K7Inter.fic", 4).write(1, storage::Record::fromBytes("XXXX"));
            storage::RecordFile(u"Enreg/K7Semis.fic", 4).write(2, storage::Record::fromBytes("YYYY"));
            storage::replaceFiles({{path(u"Enreg/K7CourInter.fic"), "3\r\n"}});
            (void)undo.commit();
        },
        8));
    const QByteArray left = journalBytes();
    auto leftFiles = folderContents(m_folder.path());
    leftFiles.erase(journal());
    ASSERT_NE(leftFiles, before);
    // The frames: header (its text, how far it was flushed, the folder's
    // identity), then length and checksum before each entry.
    const qsizetype flushedEnd = left.indexOf('\n') + 1;
    const qsizetype first = flushedEnd + 8 + 16;
    const auto lengthAt = [&](qsizetype frame) {
        quint32 length = 0;
        QDataStream(left.sliced(frame, 4)) >> length;
        return length;
    };
    const qsizetype second = first + 6 + lengthAt(first);
    const qsizetype third = second + 6 + lengthAt(second);
    ASSERT_EQ(third + 6 + lengthAt(third), left.size()) << "three entries";
    const auto withLength = [&](qsizetype frame, quint32 length) {
        QByteArray damaged = left;
        QByteArray field;
        QDataStream(&field, QIODevice::WriteOnly) << length;
        return damaged.replace(frame, 4, field);
    };
    const auto withFlushedEnd = [&](quint64 end) {
        QByteArray damaged = left;
        QByteArray field;
        QDataStream(&field, QIODevice::WriteOnly) << end;
        return damaged.replace(flushedEnd, 8, field);
    };
    const struct {
        const char *name;
        QByteArray journal;
    } damaged[] = {
        {"a middle entry's length past the end", withLength(second, quint32(left.size()))},
        {"the last entry's length past the end", withLength(third, lengthAt(third) + 1)},
        {"a flushed end past the end of the journal", withFlushedEnd(left.size() + 1)},
        {"a flushed end inside an entry", withFlushedEnd(second + 3)},
    };
    for (const auto &c : damaged) {
        SCOPED_TRACE(c.name);
        writeJournal(c.journal);
        EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::Damaged);
        EXPECT_EQ(journalBytes(), c.journal);
        QFile::remove(journal());
        EXPECT_EQ(folderContents(m_folder.path()), leftFiles);
    }

    // Past the last flush, an entry cut short was never acted on.
    writeJournal(left + keptSlots(u"@/Enreg/K7Semis.fic"_qs, 8, "", 8).first(9));
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::PutBack);
    EXPECT_EQ(folderContents(m_folder.path()), before);
    EXPECT_FALSE(QFile::exists(journal()));
}

} // namespace

// A power cut lets any of a save's pieces reach the disk and not the others,
// in any order: a file whose every piece holds what the save wrote or what
// was there before (nothing or zeros past its old end) is put back; one that
// holds anything else, is larger than the save made it or is gone was
// changed since, and nothing is put back.
TEST_F(LeftBehindJournalTest, OnlyFilesWhosePiecesAreEachAsBeforeOrAsTheSaveWroteArePutBack)
{
    const QByteArray old(2000, 'A');
    writeBytes(u"Enreg/K7Semis.fic", old);
    const auto before = folderContents(m_folder.path());
    // Stopped before its counter: the records written from byte 300 on, and
    // past their old end.
    const QByteArray written = QByteArray(300, 'A') + QByteArray(2300, 'B');
    ASSERT_FALSE(runInChild(
        [&] {
            storage::SaveUndo undo;
            storage::replaceFiles(
                {{path(u"Enreg/K7Semis.fic"), written}, {path(u"Enreg/K7CourInter.fic"), "3\r\n"}});
            (void)undo.commit();
        },
        journalOnTheDisk(2) + 2));
    ASSERT_EQ(readBytes(u"Enreg/K7Semis.fic"), written);
    const QByteArray journal = journalBytes();
    const auto withPieces = [&](const std::vector<std::pair<qint64, QByteArray>> &pieces, qint64 size = 2600) {
        QByteArray bytes = written;
        for (const auto &[at, piece] : pieces)
            bytes.replace(at, piece.size(), piece);
        return bytes.first(std::min<qint64>(size, bytes.size())) + QByteArray(std::max<qint64>(size - 2600, 0), 'B');
    };
    const struct {
        const char *name;
        QByteArray records;
        QByteArray counter;
        const char *changed; // none: put back
    } cases[] = {
        {"every piece as the save wrote it", written, "2\r\n", nullptr},
        {"pieces as before, one past the old end never written",
         withPieces({{512, QByteArray(512, 'A')}, {1536, QByteArray(464, 'A') + QByteArray(48, '\0')}}), "2\r\n",
         nullptr},
        {"a hole past the old end", withPieces({{2048, QByteArray(512, '\0')}}), "2\r\n", nullptr},
        {"the end past the old end not reached", withPieces({}, 2048), "2\r\n", nullptr},
        {"a piece holding other bytes", withPieces({{1024, QByteArray(512, 'C')}}), "2\r\n", "Enreg/K7Semis.fic"},
        {"a piece half as before", withPieces({{600, QByteArray(100, 'A')}}), "2\r\n", "Enreg/K7Semis.fic"},
        {"larger than the save made it", withPieces({}, 2700), "2\r\n", "Enreg/K7Semis.fic"},
        {"gone", {}, "2\r\n", "Enreg/K7Semis.fic"},
        {"a counter the save had not reached written since", written, "4\r\n", "Enreg/K7CourInter.fic"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeJournal(journal);
        QFile::remove(path(u"Enreg/K7Semis.fic"));
        if (!c.records.isNull())
            writeBytes(u"Enreg/K7Semis.fic", c.records);
        writeBytes(u"Enreg/K7CourInter.fic", c.counter);
        const auto left = folderContents(m_folder.path());
        const storage::StartCheck check = storage::checkProgramFolderAtStart();
        if (!c.changed) {
            EXPECT_EQ(check.save, storage::InterruptedSave::PutBack);
            EXPECT_EQ(folderContents(m_folder.path()), before);
            continue;
        }
        EXPECT_EQ(check.save, storage::InterruptedSave::FileChanged);
        EXPECT_EQ(check.changedFile, QString::fromLatin1(c.changed));
        EXPECT_EQ(folderContents(m_folder.path()), left);
        QFile::remove(this->journal());
    }
}

// Whatever the journal's format, nothing is deleted or covered that its
// save did not leave there: a file where the save found none, one where it
// deleted another, one standing where a moved file goes back. Nothing is put
// back, not even the entries played before.
TEST_F(LeftBehindJournalTest, NoEntryTakesAwayOrCoversAFileItsSaveDidNotLeave)
{
    writeBytes(u"Enreg/.K7Inter.fic.ancien-1-1", "what the save deleted");
    writeBytes(u"Enreg/K7Ancien.fic", "another file");
    const QByteArray counterPutBack = keptSlots(u"@/Enreg/K7CourInter.fic"_qs, 0, "1\r\n", 3);
    const struct {
        const char *name;
        QByteArray entry;
        QString changed;
    } cases[] = {
        {"a file it found missing", keptFile(u"@/Enreg/K7Inter.fic"_qs, {}), u"Enreg/K7Inter.fic"_qs},
        {"a file beside the one it deleted",
         keptFile(u"@/Enreg/K7Inter.fic"_qs, u"@/Enreg/.K7Inter.fic.ancien-1-1"_qs), u"Enreg/K7Inter.fic"_qs},
        {"a file where a moved one goes back", moved(u"@/Enreg/K7Ancien.fic"_qs, u"@/Enreg/K7Inter.fic"_qs),
         u"Enreg/K7Ancien.fic"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QByteArray &journal : {journalOf(c.entry + counterPutBack), Header + c.entry + counterPutBack}) {
            writeJournal(journal);
            const auto files = everything();
            const storage::StartCheck check = storage::checkProgramFolderAtStart();
            EXPECT_EQ(check.save, storage::InterruptedSave::FileChanged);
            EXPECT_EQ(check.changedFile, c.changed);
            EXPECT_EQ(everything(), files);
            EXPECT_EQ(journalBytes(), journal);
            QFile::remove(this->journal());
        }
    }
}

// Judged by its files alone (the folder's identity file lost), a journal's
// move is undone only where a hidden name vouches for it, as a restore's
// data folder moved aside does: moving a plain name back on its own could
// take away another farm's folder.
TEST_F(LeftBehindJournalTest, JudgedByItsFilesAloneAMoveIsUndoneOnlyWhereAHiddenNameVouchesForIt)
{
    const QByteArray text = QByteArrayLiteral("Orvalandrie 3 : enregistrement en cours 3\n");
    const auto current = [&](const QByteArray &entries) {
        QByteArray flushed;
        QDataStream(&flushed, QIODevice::WriteOnly) << quint64(text.size() + 8 + 16 + entries.size());
        return text + flushed + QByteArray(16, 'i') + entries;
    };
    const QByteArray intoItsPlace = moved(u"@/.Enreg.nouveau-t"_qs, u"@/Enreg"_qs);
    const QByteArray aside = moved(u"@/Enreg"_qs, u"@/.Enreg.ancien-t"_qs);
    QFile::remove(storage::folderIdentityPath());
    const auto before = everything();

    writeJournal(current(intoItsPlace));
    const storage::StartCheck alone = storage::checkProgramFolderAtStart();
    EXPECT_EQ(alone.save, storage::InterruptedSave::Unverifiable);
    EXPECT_EQ(alone.changedFile, u"Enreg");
    EXPECT_EQ(alone.identity, storage::IdentityFile::Missing);
    EXPECT_EQ(app::interruptedSaveText(alone),
              u"Le dernier enregistrement a été interrompu avant sa fin et les fichiers de données n'ont pas pu être "
              u"remis dans leur état d'avant : le fichier d'identité du dossier, .identite-du-dossier, est absent, et "
              u"cet enregistrement a déplacé Enreg, ce que son journal ne permet pas de vérifier. Rien n'a été remis "
              u"en place ; son journal, "_qs
                  + journal()
                  + u", est conservé. Aucun enregistrement n'est possible tant que ce journal est présent. Pour "
                    u"enregistrer de nouveau, récupérez une sauvegarde faite avant cet enregistrement (menu Outils, "
                    u"« Récupération des Fichiers ») : les fichiers actuels sont d'abord sauvegardés dans le dossier "
                    u"Sauvegardes, puis le journal est mis de côté."_qs);
    EXPECT_EQ(everything(), before);
    QFile::remove(journal());

    writeBytes(u".Enreg.ancien-t/K7Inter.fic", "avant");
    writeJournal(current(aside + intoItsPlace));
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::PutBack);
    EXPECT_EQ(readBytes(u"Enreg/K7Inter.fic"), "avant");
    EXPECT_FALSE(QFile::exists(journal()));
}
