// The journal a kill left in one farm, in the middle of an intervention's
// save, puts back that farm only, and only while the files it names are as
// that save left them: copied into another farm, or back into its own once
// later saves changed its files, it is kept, nothing changes, and the start
// says why the files could not be put back and what the farmer can do. The
// farm moved to another path is still the same farm; a farm whose identity
// file is lost is judged by the journal's checksums; a journal of the format
// before is put back only in a farm this version has not run in.
#include "FileTestHelpers.h"
#include "app/ScreenRegistry.h"
#include "exchange/Backup.h"
#include "exchange/BackupScreen.h"
#include "exchange/Screens.h"
#include "home/Accueil.h"
#include "home/RecordsReset.h"
#include "home/StartUp.h"
#include "records/InterventionFixture.h"
#include "records/InterventionSave.h"
#include "storage/DataPath.h"
#include "storage/FolderIdentity.h"
#include "storage/Save.h"
#include "storage/SaveUndo.h"
#include "storage/ZeroBytes.h"

#include "support/ChildProcess.h"
#include "support/LostIdentities.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDataStream>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace records;

namespace {

const QString NotPutBack = u"Le dernier enregistrement a été interrompu avant sa fin et les fichiers de données "
                           u"n'ont pas pu être remis dans leur état d'avant : "_qs;
const QString PutBack = u"Le dernier enregistrement a été interrompu avant sa fin : les fichiers de données ont été "
                        u"remis dans leur état d'avant cet enregistrement."_qs;
const QString RestoreWayOut = u" Pour enregistrer de nouveau, récupérez une sauvegarde faite avant cet enregistrement "
                              u"(menu Outils, « Récupération des Fichiers ») : les fichiers actuels sont d'abord "
                              u"sauvegardés dans le dossier Sauvegardes, puis le journal est mis de côté."_qs;
const QString OtherFolderWayOut =
    u" Les fichiers de ce dossier n'ont pas été modifiés par cet enregistrement : pour enregistrer de nouveau, faites "
    u"une sauvegarde des fichiers, puis récupérez-la (menu Outils, « Sauvegarde des Fichiers », puis « Récupération "
    u"des Fichiers ») ; le journal est alors mis de côté."_qs;

QString keptAsItIs(const QString &folder)
{
    return u" Rien n'a été remis en place ; son journal, "_qs + folder
           + u"/.enregistrement-en-cours, est conservé. Aucun enregistrement n'est possible tant que ce journal est "
             u"présent."_qs;
}

const QByteArray HeaderText = "Orvalandrie 3 : enregistrement en cours 3\n";

// Where each entry of a journal of the current format begins, then where
// the last ends.
std::vector<qsizetype> framesOf(const QByteArray &journal)
{
    EXPECT_TRUE(journal.startsWith(HeaderText));
    std::vector<qsizetype> frames;
    for (qsizetype at = HeaderText.size() + 8 + storage::FolderIdentitySize; at < journal.size();) {
        frames.push_back(at);
        quint32 length = 0;
        QDataStream(journal.sliced(at, 4)) >> length;
        at += 6 + length;
    }
    frames.push_back(journal.size());
    return frames;
}

QByteArray zeroed(QByteArray bytes, qsizetype from, qsizetype to)
{
    return bytes.replace(from, to - from, QByteArray(to - from, '\0'));
}

// The journal with its header telling a flush up to `end`.
QByteArray toldFlushedTo(QByteArray journal, qint64 end)
{
    QByteArray field;
    QDataStream(&field, QIODevice::WriteOnly) << quint64(end);
    return journal.replace(HeaderText.size(), 8, field);
}

// Whether the journal holds bytes past the flush its header tells that
// read as no whole entry, zeros only from there on.
bool endsTornPastItsToldFlush(const QByteArray &journal)
{
    if (journal.size() < HeaderText.size() + 8)
        return false;
    quint64 told = 0;
    QDataStream(journal.sliced(HeaderText.size(), 8)) >> told;
    for (qsizetype at = qsizetype(told); at < journal.size();) {
        quint32 length = 0;
        quint16 checksum = 0;
        QDataStream(journal.sliced(at, std::min<qsizetype>(6, journal.size() - at))) >> length >> checksum;
        if (journal.size() - at < 6 || length == 0 || at + 6 + length > journal.size()
            || qChecksum(journal.sliced(at + 6, length)) != checksum)
            return storage::allZero(QByteArrayView(journal).sliced(at));
        at += 6 + length;
    }
    return false;
}

// The journal of the same save as the version before wrote it: its header
// without the folder's identity, its entries without what the save wrote.
QByteArray inThePreviousFormat(const QByteArray &journal)
{
    const std::vector<qsizetype> frames = framesOf(journal);
    QByteArray entries;
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        QByteArray payload = journal.sliced(frames[i] + 6, frames[i + 1] - frames[i] - 6);
        QDataStream in(payload);
        in.setVersion(QDataStream::Qt_6_0);
        quint8 kind = 0;
        in >> kind;
        if (kind == 1) {
            QString path;
            qint64 offset = 0;
            qint64 oldSize = 0;
            QByteArray bytes;
            in >> path >> offset >> oldSize >> bytes;
            payload.clear();
            QDataStream out(&payload, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_6_0);
            out << kind << path << offset << oldSize << bytes;
        }
        QDataStream frame(&entries, QIODevice::Append);
        frame << quint32(payload.size()) << qChecksum(payload);
        entries += payload;
    }
    const QByteArray previous = "Orvalandrie 3 : enregistrement en cours 2\n";
    QByteArray flushed;
    QDataStream(&flushed, QIODevice::WriteOnly) << quint64(previous.size() + 8 + entries.size());
    return previous + flushed + entries;
}

class StrayJournalTest : public ProgramFolderTest {
protected:
    StrayJournalTest()
    {
        makeFolder(u"Propos");
        makeFolder(u"Enreg");
    }
    ~StrayJournalTest() override { app::screens().unload(home::Accueil::Name); }

    // An intervention on the parcels numbered from 1 to `parcels`.
    void saveIntervention(int parcels)
    {
        EXPECT_EQ(records::saveIntervention(input, work, interventionfixture::wheatParcels(parcels)),
                  InterventionSaveOutcome::Saved);
    }

    // The journal of a kill at the last of the four writes of an
    // intervention's save on two parcels: the records, the journal entries
    // and one counter written, the other not.
    QByteArray journalOfAKilledSave()
    {
        const auto before = folderSnapshot(storage::programFolder());
        EXPECT_FALSE(runInChild([this] { saveIntervention(2); }, writesBeforeTheJournal() + journalOnTheDisk(4) + 4));
        EXPECT_NE(folderSnapshot(storage::programFolder()), before);
        QFile journal(storage::saveJournalPath());
        EXPECT_TRUE(journal.open(QIODevice::ReadOnly));
        return journal.readAll();
    }

    static void putJournal(const QByteArray &journal)
    {
        QFile copy(storage::saveJournalPath());
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(journal);
    }

    // What the start says of the folder.
    QStringList start()
    {
        dialogs->messages.clear();
        EXPECT_TRUE(home::checkProgramFolder(nullptr, home::Accueil::DesignCaption.toString()));
        return dialogs->messageTexts();
    }

    // Every file of the current program folder but its identity, which a
    // put-back judged by the files makes anew, and what losing it left.
    static std::map<QString, QByteArray> dataSnapshot()
    {
        auto files = folderSnapshot(storage::programFolder());
        std::erase_if(files, [](const auto &file) { return file.first.startsWith(u".identite-du-dossier"); });
        return files;
    }

    static void copyWhole(const QString &from, const QString &to)
    {
        ASSERT_EQ(QProcess::execute(u"cp"_qs, {u"-a"_qs, from + u"/."_qs, to}), 0);
    }

    InterventionInput input = interventionfixture::harrowingInput();
    InterventionWork work = interventionfixture::harrowingWork();
};

} // namespace

// The farm the journal is copied into keeps its interventions, its journal
// entries and its counters, whatever the journal says was created or
// written in its own farm.
TEST_F(StrayJournalTest, CopiedIntoAnotherFarmItChangesNothingThereAndSaysSo)
{
    const QByteArray journal = journalOfAKilledSave();
    QTemporaryDir otherFarm;
    storage::setProgramFolder(otherFarm.path());
    ASSERT_TRUE(QDir(otherFarm.path()).mkdir(u"Enreg"_qs));
    saveIntervention(1);
    saveIntervention(3);
    putJournal(journal);
    const auto before = folderSnapshot(otherFarm.path());

    EXPECT_EQ(start(), QStringList{NotPutBack + u"cet enregistrement a été fait dans un autre dossier du programme."_qs
                                   + keptAsItIs(otherFarm.path()) + OtherFolderWayOut});
    EXPECT_EQ(folderSnapshot(otherFarm.path()), before);
    EXPECT_EQ(start().size(), 1u) << "still kept, and said, at the next start";
    EXPECT_EQ(folderSnapshot(otherFarm.path()), before);
}

// The journal a kill left in the version before: put back in its own farm
// before this version first starts there; in another farm this version has
// run in, with saves or only started and closed, it is another folder's.
TEST_F(StrayJournalTest, APreviousFormatJournalIsPutBackOnlyInAFarmThisVersionHasNotRunIn)
{
    saveIntervention(1);
    const auto beforeTheSave = dataSnapshot();
    const QByteArray journal = inThePreviousFormat(journalOfAKilledSave());

    const struct {
        const char *name;
        std::function<void()> run;
    } otherFarms[] = {
        {"saved in",
         [this] {
             saveIntervention(1);
             saveIntervention(3);
         }},
        {"only started and closed",
         [] {
             // Its files copied in from the Windows program.
             QDir(storage::programFolder()).mkdir(u"Propos"_qs);
             for (const auto &[file, bytes] : {std::pair{"Enreg/K7Inter.fic", QByteArray(600, 'i')},
                                               {"Enreg/K7CourInter.fic", QByteArray("3\r\n")}}) {
                 QFile copied(storage::programFolder() + u'/' + QString::fromLatin1(file));
                 ASSERT_TRUE(copied.open(QIODevice::WriteOnly));
                 copied.write(bytes);
             }
         }},
    };
    for (const auto &farm : otherFarms) {
        SCOPED_TRACE(farm.name);
        QTemporaryDir otherFarm;
        storage::setProgramFolder(otherFarm.path());
        ASSERT_TRUE(QDir(otherFarm.path()).mkdir(u"Enreg"_qs));
        farm.run();
        app::screens().show<home::Accueil>();
        app::screens().unload(home::Accueil::Name);
        ASSERT_EQ(storage::findFolderIdentity().file, storage::IdentityFile::MadeHere) << "the mark that it ran";
        putJournal(journal);
        const auto before = folderSnapshot(otherFarm.path());
        EXPECT_EQ(start(),
                  QStringList{NotPutBack + u"cet enregistrement a été fait dans un autre dossier du programme."_qs
                              + keptAsItIs(otherFarm.path()) + OtherFolderWayOut});
        EXPECT_EQ(folderSnapshot(otherFarm.path()), before);
    }

    // Its own farm, as the version before left it: no identity yet.
    storage::setProgramFolder(m_folder.path());
    QFile::remove(storage::folderIdentityPath());
    putJournal(journal);
    EXPECT_EQ(start(), QStringList{PutBack});
    EXPECT_EQ(dataSnapshot(), beforeTheSave);
}

// Put back by the start, then two later saves, the journal put back into
// its folder finds files its save no longer left: those it said did not
// exist, or those it wrote over.
TEST_F(StrayJournalTest, BackInItsOwnFarmAfterLaterSavesItChangesNothingAndNamesTheFileChanged)
{
    for (const int interventionsBefore : {0, 1}) {
        SCOPED_TRACE(interventionsBefore == 0 ? "the files it made" : "the files it wrote over");
        for (int saved = 0; saved < interventionsBefore; ++saved)
            saveIntervention(1);
        const QByteArray journal = journalOfAKilledSave();
        ASSERT_EQ(start().size(), 1u) << "put back";
        saveIntervention(1);
        saveIntervention(3);
        putJournal(journal);
        const auto before = folderSnapshot(m_folder.path());

        EXPECT_EQ(start(), QStringList{NotPutBack
                                       + u"le fichier Enreg/K7CourJournal.fic n'est plus tel que cet enregistrement "
                                         u"l'a laissé."_qs
                                       + keptAsItIs(m_folder.path()) + RestoreWayOut});
        EXPECT_EQ(folderSnapshot(m_folder.path()), before);
        QDir(path(u"Enreg")).removeRecursively();
        QFile::remove(path(u".enregistrement-en-cours"));
        makeFolder(u"Enreg");
    }
}

TEST_F(StrayJournalTest, InItsOwnFarmMovedToAnotherPathItStillPutsBack)
{
    saveIntervention(1);
    const auto before = folderSnapshot(m_folder.path());
    journalOfAKilledSave();
    QTemporaryDir elsewhere;
    const QString moved = elsewhere.path() + u"/ferme"_qs;
    ASSERT_TRUE(QDir().rename(m_folder.path(), moved));
    storage::setProgramFolder(moved);

    EXPECT_EQ(start(), QStringList{PutBack});
    EXPECT_EQ(folderSnapshot(moved), before);
}

// The identity file lost in every way while the journal of a cut save
// waits: the files the journal names are as that save left them, so it is
// put back, byte for byte, and the farm saves again. With a file it names
// changed by later saves, nothing changes and the start names that file and
// the identity file as they are.
TEST_F(StrayJournalTest, WithItsIdentityFileLostTheJournalIsJudgedByItsFiles)
{
    saveIntervention(1);
    const auto farm = folderSnapshot(m_folder.path());
    const auto beforeTheSave = dataSnapshot();
    const QString identityCause[] = {u"est absent"_qs, u"est illisible"_qs};
    for (const LostIdentity &lost : lostIdentities()) {
        SCOPED_TRACE(lost.name);
        putFolderBack(m_folder.path(), {});
        for (const auto &[file, bytes] : farm)
            writeBytes(file, bytes);
        const QByteArray journal = journalOfAKilledSave();
        lost.lose(storage::folderIdentityPath());
        EXPECT_EQ(start(), QStringList{PutBack});
        EXPECT_EQ(dataSnapshot(), beforeTheSave);
        saveIntervention(3);
        EXPECT_FALSE(exists(u".enregistrement-en-cours"));

        putJournal(journal);
        lost.lose(storage::folderIdentityPath());
        const auto before = folderSnapshot(m_folder.path());
        EXPECT_EQ(start(), QStringList{NotPutBack + u"le fichier d'identité du dossier, .identite-du-dossier, "_qs
                                       + identityCause[lost.found == storage::IdentityFile::Missing ? 0 : 1]
                                       + u", et le fichier Enreg/K7CourJournal.fic n'est plus tel que cet "
                                         u"enregistrement l'a laissé."_qs
                                       + keptAsItIs(m_folder.path()) + RestoreWayOut});
        EXPECT_EQ(folderSnapshot(m_folder.path()), before);
        removeLostIdentity(storage::folderIdentityPath());
    }
}

// The farm copied while a cut save's journal waits, the copy started once
// (its journal put back there, its identity its own), then copied back over
// the farm: the farm's identity file is the copy's, and the journal still
// waiting in the farm is judged by its files. The copy holds them as before
// the save: put back (no byte changes, and nothing needs saying). Had the
// copy saved meanwhile, the start names the file changed and the identity
// file as another folder's.
TEST_F(StrayJournalTest, TheFarmsOwnCopyStartedOnceAndCopiedBackOverItIsJudgedByItsFiles)
{
    saveIntervention(1);
    const auto farm = folderSnapshot(m_folder.path());
    const auto beforeTheSave = dataSnapshot();
    for (const bool copySaved : {false, true}) {
        SCOPED_TRACE(copySaved ? "the copy saved" : "the copy only started");
        storage::setProgramFolder(m_folder.path());
        putFolderBack(m_folder.path(), {});
        for (const auto &[file, bytes] : farm)
            writeBytes(file, bytes);
        journalOfAKilledSave();
        QTemporaryDir elsewhere;
        copyWhole(m_folder.path(), elsewhere.path());
        storage::setProgramFolder(elsewhere.path());
        ASSERT_TRUE(QFile::exists(storage::saveJournalPath()));
        EXPECT_EQ(storage::findFolderIdentity().file, storage::IdentityFile::MadeElsewhere);
        EXPECT_EQ(start(), QStringList{PutBack});
        EXPECT_EQ(dataSnapshot(), beforeTheSave);
        if (copySaved)
            saveIntervention(3);

        copyWhole(elsewhere.path(), m_folder.path());
        storage::setProgramFolder(m_folder.path());
        ASSERT_TRUE(exists(u".enregistrement-en-cours"));
        ASSERT_EQ(storage::findFolderIdentity().file, storage::IdentityFile::MadeElsewhere);
        if (copySaved) {
            const auto before = folderSnapshot(m_folder.path());
            EXPECT_EQ(start(), QStringList{NotPutBack
                                           + u"le fichier d'identité du dossier, .identite-du-dossier, est celui "
                                             u"d'un autre dossier, et le fichier Enreg/K7CourJournal.fic n'est plus "
                                             u"tel que cet enregistrement l'a laissé."_qs
                                           + keptAsItIs(m_folder.path()) + RestoreWayOut});
            EXPECT_EQ(folderSnapshot(m_folder.path()), before);
            continue;
        }
        EXPECT_EQ(start(), QStringList{});
        EXPECT_FALSE(exists(u".enregistrement-en-cours"));
        EXPECT_EQ(dataSnapshot(), beforeTheSave);
        saveIntervention(2);
        EXPECT_EQ(storage::findFolderIdentity().file, storage::IdentityFile::MadeHere);
    }
}

// The cut farm's disk mounted again read-only: the start says the folder is
// read-only and that nothing was put back, a save says why it cannot be
// made, and so does the restore, at once; mounted read-write again, the
// journal is put back.
TEST_F(StrayJournalTest, TheCutFarmReadOnlySaysSoAndIsPutBackOnceWritable)
{
    saveIntervention(1);
    const auto beforeTheSave = folderSnapshot(m_folder.path());
    journalOfAKilledSave();
    const auto cut = folderSnapshot(m_folder.path());
    const QString journal = m_folder.path() + u"/.enregistrement-en-cours"_qs;
    const std::optional<QString> told = textInChild([this] { return mountReadOnlyHere(m_folder.path()); }, [this] {
        QStringList messages = start();
        dialogs->messages.clear();
        std::vector<RetainedParcel> parcel{{u"001"_qs, u"001"_qs, u"Parcelle 001"_qs, u"Blé"_qs, u"Céréales"_qs,
                                            u"2.50"_qs}};
        messages.append(records::saveMessage(records::saveIntervention(input, work, parcel)));
        exchange::registerScreens();
        auto *restore = app::screens().show<exchange::K7_Recup>();
        restore->DriveList->setPlaces({QStringLiteral("/"), m_folder.path()});
        restore->DriveList->setListIndex(1);
        restore->CommandSauve_Click();
        messages += dialogs->messageTexts();
        return messages.join(u'\n');
    });
    if (!told)
        GTEST_SKIP() << "this system lets no process mount a folder read-only";
    const QString readOnly =
        NotPutBack + u"le dossier du programme, "_qs + m_folder.path()
        + u", est en lecture seule (Le support est protégé en écriture). Rien n'a été remis en place ; son journal, "_qs
        + journal
        + u", est conservé. Rendez le dossier accessible en écriture, puis relancez le programme pour que les fichiers "
          u"soient remis dans leur état d'avant."_qs;
    EXPECT_EQ(told->split(u'\n'),
              (QStringList{readOnly,
                           u"Les fichiers des Interventions n'ont pas pu être écrits entièrement : un enregistrement "
                           u"précédent, interrompu, n'a pas pu être remis dans son état d'avant, et aucun "
                           u"enregistrement n'est possible tant que son journal, "_qs
                               + journal
                               + u", est présent. Rendez le dossier accessible en écriture, puis relancez le "
                                 u"programme pour que les fichiers soient remis dans leur état d'avant."_qs,
                           readOnly}));
    EXPECT_EQ(folderSnapshot(m_folder.path()), cut);

    EXPECT_EQ(start(), QStringList{PutBack});
    EXPECT_EQ(folderSnapshot(m_folder.path()), beforeTheSave);
}

// A farm whose disk is mounted read-only, no save cut: a save says the disk
// is write-protected, naming the first file it could not open to write,
// before it made its journal.
TEST_F(StrayJournalTest, ASaveOnAReadOnlyDiskSaysSo)
{
    saveIntervention(1);
    const std::optional<QString> told = textInChild([this] { return mountReadOnlyHere(m_folder.path()); }, [this] {
        std::vector<RetainedParcel> parcel{{u"001"_qs, u"001"_qs, u"Parcelle 001"_qs, u"Blé"_qs, u"Céréales"_qs,
                                            u"2.50"_qs}};
        return records::saveMessage(records::saveIntervention(input, work, parcel));
    });
    if (!told)
        GTEST_SKIP() << "this system lets no process mount a folder read-only";
    EXPECT_EQ(*told, u"Les fichiers des Interventions n'ont pas pu être écrits entièrement (Le support est protégé "
                     u"en écriture : "_qs
                         + path(u"Enreg/K7Inter.fic") + u")"_qs);
}

// A journal whose header a stop cut short, in either format, names no change
// that can have been made: every change waits for the journal's first flush.
// It goes at the start without a word, whatever the identity file says, and
// the next save is made: in the farm it was written in, in a copy of it, and
// with the identity file missing.
TEST_F(StrayJournalTest, AJournalCutInItsHeaderGoesWithoutAWordAndTheNextSaveIsMade)
{
    saveIntervention(1);
    const QByteArray real = journalOfAKilledSave();
    ASSERT_EQ(start(), QStringList{PutBack});
    const QByteArray previous = inThePreviousFormat(real);
    const struct {
        const char *name;
        QByteArray journal;
    } journals[] = {
        {"empty", {}},
        {"the first 30 bytes of its header", real.first(30)},
        {"its header's text and zeros, as a file system that keeps the size but not the bytes leaves it",
         real.first(42) + QByteArray(24, '\0')},
        {"zeros only", QByteArray(66, '\0')},
        {"its header but the identity's last byte", real.first(65)},
        {"the previous format's header cut in its text", previous.first(20)},
        {"the previous format's text, its flushed length cut", previous.first(45)},
    };
    QTemporaryDir copy;
    copyWhole(m_folder.path(), copy.path());
    const struct {
        const char *name;
        QString folder;
        bool identityLost;
    } farms[] = {
        {"its own farm", m_folder.path(), false},
        {"a copy of it", copy.path(), false},
        {"its farm without its identity file", m_folder.path(), true},
    };
    for (const auto &farm : farms) {
        storage::setProgramFolder(farm.folder);
        const auto before = folderContents(farm.folder);
        for (const auto &j : journals) {
            SCOPED_TRACE(std::string(farm.name) + ", " + j.name);
            putFolderBack(farm.folder, before);
            if (farm.identityLost)
                QFile::remove(storage::folderIdentityPath());
            putJournal(j.journal);
            auto left = dataSnapshot();
            left.erase(u".enregistrement-en-cours"_qs);
            EXPECT_EQ(start(), QStringList());
            EXPECT_FALSE(QFile::exists(storage::saveJournalPath()));
            EXPECT_EQ(dataSnapshot(), left);
            saveIntervention(1);
            EXPECT_FALSE(QFile::exists(storage::saveJournalPath()));
        }
    }
    storage::setProgramFolder(m_folder.path());
}

// A journal whose header reads as zeros, in each of the ways a disk that
// lost a sector it had flushed leaves it, while whole entries follow, is
// judged by its entries and never removed with the data half written: put
// back where every file is as its save left it; kept where a file changed
// since (in the current format, which keeps what its save wrote), said with
// that file named and its header said damaged.
TEST_F(StrayJournalTest, AJournalWhoseHeaderIsTornWhileItsEntriesFollowIsJudgedByThem)
{
    saveIntervention(1);
    const auto beforeTheSave = dataSnapshot();
    const QByteArray real = journalOfAKilledSave();
    const auto cut = folderContents(m_folder.path());
    const struct {
        const char *name;
        QByteArray journal;
        bool previousVersion;
    } journals[] = {
        {"its flushed length", zeroed(real, 42, 50), false},
        {"its flushed length and identity", zeroed(real, 42, 66), false},
        {"its header's tail", zeroed(real, 30, 66), false},
        {"its first 66 bytes", zeroed(real, 0, 66), false},
        {"the previous format's flushed length", zeroed(inThePreviousFormat(real), 42, 50), true},
    };
    const QString journal = storage::saveJournalPath();
    for (const auto &j : journals) {
        SCOPED_TRACE(j.name);
        const auto put = [&] {
            putFolderBack(m_folder.path(), cut);
            // Only the version before left a journal of its format, before
            // this version made an identity there.
            if (j.previousVersion)
                QFile::remove(storage::folderIdentityPath());
            putJournal(j.journal);
        };
        put();
        EXPECT_EQ(start(), QStringList{PutBack});
        EXPECT_EQ(dataSnapshot(), beforeTheSave);
        EXPECT_FALSE(QFile::exists(journal));

        // The format before kept only the old bytes: nothing to judge a file by.
        if (j.previousVersion)
            continue;
        put();
        // A byte of the record the save wrote, at the file's end.
        QByteArray records = readBytes(u"Enreg/K7Inter.fic");
        records.back() = '#';
        writeBytes(u"Enreg/K7Inter.fic", records);
        const auto changed = folderContents(m_folder.path());
        const QStringList told = start();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(NotPutBack)) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(u"le fichier Enreg/K7Inter.fic n'est plus tel que cet enregistrement l'a laissé"))
            << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(u"l'en-tête de son journal, "_qs + journal + u", est endommagé, et le fichier"_qs))
            << told[0].toStdString();
        EXPECT_EQ(folderContents(m_folder.path()), changed) << "kept as it is";
        ASSERT_FALSE(testing::Test::HasFailure());
    }
}

// A journal whose entry past the flush its header tells reads as zeros (a
// sector the disk lost, or a medium that does not honour flushes, which
// leaves that flush told short) while whole entries follow it: those were
// acted on, and the one lost cannot be put back. Nothing is put back nor
// removed, and the start says the journal is damaged, naming the files its
// whole entries name: the killed save's journal with its header telling no
// entry flushed and its first entry lost, and telling its first entry
// flushed with its second lost.
TEST_F(StrayJournalTest, AnEntryLostPastTheToldFlushWhileWholeEntriesFollowKeepsTheJournalNamingTheirFiles)
{
    saveIntervention(1);
    const QByteArray real = journalOfAKilledSave();
    const std::vector<qsizetype> frames = framesOf(real);
    ASSERT_EQ(frames.size(), 5u) << "four entries";
    const auto cut = folderContents(m_folder.path());
    const struct {
        const char *name;
        QByteArray journal;
        QString files;
    } journals[] = {
        {"told flushed to its header, the first entry zeroed",
         toldFlushedTo(zeroed(real, frames[0], frames[1]), frames[0]),
         u"Enreg/K7Journal.fic, Enreg/K7CourInter.fic, Enreg/K7CourJournal.fic"_qs},
        {"told flushed to its first entry's end, the second zeroed",
         toldFlushedTo(zeroed(real, frames[1], frames[2]), frames[1]),
         u"Enreg/K7Inter.fic, Enreg/K7CourInter.fic, Enreg/K7CourJournal.fic"_qs},
    };
    for (const auto &j : journals) {
        SCOPED_TRACE(j.name);
        putFolderBack(m_folder.path(), cut);
        putJournal(j.journal);
        const auto before = folderContents(m_folder.path());
        const QStringList damaged{
            NotPutBack + u"son journal, "_qs + storage::saveJournalPath()
            + u", est endommagé : une de ses entrées est illisible, et cet enregistrement a pu modifier les fichiers "
              u"que nomment les autres : "_qs
            + j.files
            + u". Ce qu'ils contenaient avant est conservé dans ce journal et dans les fichiers cachés « .ancien » de "
              u"leurs dossiers. Aucun enregistrement n'est possible tant que ce journal est présent."_qs
            + RestoreWayOut};
        EXPECT_EQ(start(), damaged);
        EXPECT_EQ(folderContents(m_folder.path()), before);
        EXPECT_EQ(start(), damaged) << "said again at the next start";
    }
}

// A journal whose header reads as torn while what follows it reads as no
// whole entry, not even as zeros (the killed save's journal with its
// flushed length lost, cut in its first entry), tells nothing of what its
// save did: kept as it is and said damaged, never removed with the data
// half written.
TEST_F(StrayJournalTest, AJournalWhoseHeaderIsTornWithNoWholeEntryAfterItIsKeptAsDamaged)
{
    saveIntervention(1);
    const QByteArray real = journalOfAKilledSave();
    const std::vector<qsizetype> frames = framesOf(real);
    putJournal(zeroed(real, HeaderText.size(), HeaderText.size() + 8).first(frames[1] - 1));
    const auto before = folderContents(m_folder.path());
    const QStringList damaged{
        NotPutBack + u"son journal, "_qs + storage::saveJournalPath()
        + u", est endommagé. Ce qu'ils contenaient avant est conservé dans ce journal et dans les fichiers cachés "
          u"« .ancien » de leurs dossiers. Aucun enregistrement n'est possible tant que ce journal est présent."_qs
        + RestoreWayOut};
    EXPECT_EQ(start(), damaged);
    EXPECT_EQ(folderContents(m_folder.path()), before);
}

// A records reset, which flushes its journal for the files it deletes, then
// once more for those it writes, cut at every call by a power cut that keeps
// every file's size but not its bytes past its last flush: the journals the
// cuts leave end in zeros past the flush their header tells, nothing whole
// after, and each start puts the farm back as before the reset.
TEST_F(StrayJournalTest, AJournalCutPastItsToldFlushWithNothingWholeAfterIsPutBack)
{
    saveIntervention(2);
    int tornPastTheToldFlush = 0;
    const StoppedSaves stopped = stopAtEveryWriteThenStart(
        m_folder.path(), [] { EXPECT_TRUE(storage::save(home::RecordsReset)); },
        storage::WriteFault::PowerCutKeepingSizes, [&] {
            QFile journal(storage::saveJournalPath());
            if (journal.open(QIODevice::ReadOnly) && endsTornPastItsToldFlush(journal.readAll()))
                ++tornPastTheToldFlush;
        });
    EXPECT_GT(tornPastTheToldFlush, 0);
    EXPECT_GT(stopped.putBack, 0);
}

// An intervention's save cut by a power cut at each of its calls: wherever
// the disk kept data the save changed, it kept the journal telling every
// one of its entries flushed, so that none of them is ever taken for a last
// entry cut short.
TEST_F(StrayJournalTest, AJournalTheDiskKeptOnceDataChangedTellsEveryEntryFlushed)
{
    saveIntervention(1);
    const auto before = dataFileContents(m_folder.path());
    int dataChanged = 0;
    stopAtEveryWriteThenStart(
        m_folder.path(), [this] { saveIntervention(2); }, storage::WriteFault::PowerCut, [&] {
            QFile journal(storage::saveJournalPath());
            if (dataFileContents(m_folder.path()) == before || !journal.open(QIODevice::ReadOnly))
                return;
            const QByteArray bytes = journal.readAll();
            quint64 told = 0;
            QDataStream(bytes.sliced(HeaderText.size(), 8)) >> told;
            EXPECT_EQ(told, quint64(bytes.size()));
            ++dataChanged;
        });
    EXPECT_GT(dataChanged, 0);
}

// The data file a waiting journal names replaced by a link out of the
// program folder: the journal is whole, nothing is written through the
// link, and the start names that file as no longer as the save left it.
TEST_F(StrayJournalTest, AWaitingJournalWhoseDataFileIsNowALinkOutNamesThatFile)
{
    saveIntervention(1);
    journalOfAKilledSave();
    const QTemporaryDir outside;
    const QString target = outside.filePath(u"K7Inter.fic"_qs);
    ASSERT_TRUE(QFile::rename(path(u"Enreg/K7Inter.fic"), target));
    ASSERT_TRUE(QFile::link(target, path(u"Enreg/K7Inter.fic")));
    const auto before = folderContents(m_folder.path());
    const auto outsideBefore = folderContents(outside.path());

    EXPECT_EQ(start(), (QStringList{NotPutBack
                                        + u"le fichier Enreg/K7Inter.fic n'est plus tel que cet enregistrement l'a "
                                          u"laissé."_qs
                                        + keptAsItIs(m_folder.path()) + RestoreWayOut,
                                    u"Ces fichiers ou dossiers sont des liens hors du dossier du programme ; ils ne "
                                    u"seront ni lus, ni modifiés, ni supprimés :\r\nEnreg/K7Inter.fic"_qs}));
    EXPECT_EQ(folderContents(m_folder.path()), before);
    EXPECT_EQ(folderContents(outside.path()), outsideBefore);
}

namespace {

constexpr uid_t Nobody = UnprivilegedId;

// The program folder and all it holds given to the unprivileged user the
// child becomes, but the journal a kill left, given to `journalOwner`.
bool givenToTheUser(const QString &folder, uid_t journalOwner)
{
    return givenToTheUser(folder)
           && ::chown(QFile::encodeName(storage::saveJournalPath()).constData(), journalOwner, journalOwner) == 0;
}

// The files a person sees, by sub-path: no hidden one, the identity, the
// journal or a kept copy.
std::map<QString, QByteArray> visibleFiles(const QString &folder)
{
    auto files = folderSnapshot(folder);
    std::erase_if(files, [](const auto &file) { return file.first.startsWith(u'.') || file.first.contains(u"/."); });
    return files;
}

} // namespace

// As a user of their own: a killed save's journal that the administrator's
// account owns (the program once run with sudo) is not said read-only, and
// the restore, which sets it aside, gets the farm out; a program folder the
// user cannot write, its data folders writable, has its data put back and
// says so, naming why the journal stays; a journal the disk refuses to
// remove says the same with its cause.
TEST_F(StrayJournalTest, AJournalThatCannotBeRemovedOrReadSaysItsTrueCauseAndTheWayOut)
{
    saveIntervention(1);
    const auto beforeTheSave = visibleFiles(m_folder.path());
    const QTemporaryDir drive(anyUserTemporaryFolder() + u"/drive-XXXXXX"_qs);
    ASSERT_TRUE(exchange::writeBackup(drive.path(), QDateTime::currentDateTime()).ok());
    ASSERT_EQ(::chmod(QFile::encodeName(drive.path()).constData(), 0777), 0);
    journalOfAKilledSave();
    const auto cut = folderContents(m_folder.path());
    const QString journal = storage::saveJournalPath();
    const std::vector<RetainedParcel> parcel{
        {u"001"_qs, u"001"_qs, u"Parcelle 001"_qs, u"Blé"_qs, u"Céréales"_qs, u"2.50"_qs}};

    const std::optional<QString> rootOwned = textInChild(
        [this] { return givenToTheUser(m_folder.path(), 0) && withoutPrivileges(); },
        [&] {
            QStringList messages = start();
            exchange::registerScreens();
            auto *restore = app::screens().show<exchange::K7_Recup>();
            restore->DriveList->setPlaces({QStringLiteral("/"), drive.path()});
            restore->DriveList->setListIndex(1);
            dialogs->messages.clear();
            dialogs->answerMessage(platform::MsgAnswer::Yes);
            restore->CommandSauve_Click();
            messages.append(dialogs->messages.size() == 2 ? dialogs->messages[1].text : u"no journal set aside"_qs);
            messages.append(records::saveMessage(records::saveIntervention(input, work, parcel)));
            return messages.join(u'\n');
        });
    if (!rootOwned)
        GTEST_SKIP() << "the test does not run as the administrator: no file of another user can be made";
    const QStringList said = rootOwned->split(u'\n');
    ASSERT_EQ(said.size(), 3) << rootOwned->toStdString();
    EXPECT_EQ(said[0], NotPutBack + u"son journal, "_qs + journal
                           + u", appartient à l'utilisateur « root » et ne peut être ni lu ni modifié depuis votre "
                             u"compte. Rien n'a été remis en place. Aucun enregistrement n'est possible tant que ce "
                             u"journal est présent. Pour que les fichiers soient remis dans leur état d'avant, rendez "
                             u"ce journal lisible et modifiable par votre compte, puis relancez le programme ; sinon, "
                             u"pour enregistrer de nouveau, récupérez une sauvegarde faite avant cet enregistrement "
                             u"(menu Outils, « Récupération des Fichiers ») : les fichiers actuels sont d'abord "
                             u"sauvegardés dans le dossier Sauvegardes, puis le journal est mis de côté."_qs);
    EXPECT_TRUE(said[1].startsWith(u"Le journal de l'enregistrement interrompu a été mis de côté"_qs)) << said[1].toStdString();
    EXPECT_EQ(said[2], QString()) << "the save after the restore";
    EXPECT_FALSE(QFile::exists(journal));

    const QString putBackButKept = u"Le dernier enregistrement a été interrompu avant sa fin : les fichiers de données "
                                   u"sont dans leur état d'avant cet enregistrement, mais son journal, "_qs
                                   + journal + u", n'a pas pu être supprimé ("_qs;
    const QString noSave = u". Aucun enregistrement n'est possible tant que ce journal est présent."_qs;
    putFolderBack(m_folder.path(), cut);
    const std::optional<QString> closedFolder = textInChild(
        [this] {
            return givenToTheUser(m_folder.path(), Nobody)
                   && ::chmod(QFile::encodeName(m_folder.path()).constData(), 0555) == 0 && withoutPrivileges();
        },
        [&] {
            const QStringList twice = start() + start();
            const bool putBack = visibleFiles(m_folder.path()) == beforeTheSave;
            return twice.join(u'\n') + u'\n' + (putBack ? u"put back"_qs : u"not put back"_qs);
        });
    ASSERT_EQ(::chmod(QFile::encodeName(m_folder.path()).constData(), 0700), 0);
    ASSERT_TRUE(closedFolder);
    const QString closed = putBackButKept + u"Droits d'écriture insuffisants : "_qs + m_folder.path() + u')' + noSave
                           + u" Rendez le dossier du programme accessible en écriture, puis relancez le programme."_qs;
    EXPECT_EQ(closedFolder->split(u'\n'), (QStringList{closed, closed, u"put back"_qs}));

    putFolderBack(m_folder.path(), cut);
    {
        const storage::WriteFaultScope removalFails(storage::DiskCall::JournalRemoved, 1, EIO);
        EXPECT_EQ(start(), QStringList{putBackButKept + u"Erreur de lecture ou d'écriture sur le support : "_qs + journal
                                       + u')' + noSave
                                       + u" Relancez le programme ; si ce journal ne peut toujours pas être supprimé, "
                                         u"supprimez-le : les fichiers de données n'en ont plus besoin."_qs});
    }
    EXPECT_EQ(visibleFiles(m_folder.path()), beforeTheSave);
    EXPECT_EQ(start(), QStringList());
    EXPECT_FALSE(QFile::exists(journal));
}
