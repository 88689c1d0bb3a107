/*
 * Lays files in a test program folder, runs RecordsReset through storage::save and compares the
 * bytes that remain. Two folders matter: Enreg, where the old record files give way to fresh
 * counters, and Registre, where the parcel slots lose their current crop and keep the rest.
 * Further cases stop the reset part-way or put links in its path. The expected register bytes are
 * built with parcelSlot and withoutCrop, so a single byte changed outside the crop fails the
 * comparison.
 */
#include "home/RecordsReset.h"

#include "FileTestHelpers.h"
#include "app/ProcessState.h"
#include "home/StartUp.h"
#include "storage/Save.h"
#include "storage/TextFile.h"
#include "storage/TextValueFile.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDir>
#include <QFile>

using home::RecordsReset;

namespace {

// A register slot whose every byte is set, so that any byte the reset should
// keep but changes shows.
QByteArray parcelSlot(int isletNo, int parcelNo, char filler)
{
    // The crop fields start at 1047 and take 40 + 40 + 2 + 10 + 2 = 94 bytes, which ends them
    // exactly at 1141. Each replacement must be as long as the range it covers, or the slot would
    // change length and those after it would no longer line up.
    QByteArray slot(1141, filler);
    slot.replace(2, 2, int16Bytes(isletNo));
    slot.replace(4, 2, int16Bytes(parcelNo));
    slot.replace(1047, 40, padded("C\xE9r\xE9" "ales", 40));
    slot.replace(1087, 40, padded("Bl\xE9 tendre d\x92hiver", 40));
    slot.replace(1127, 2, int16Bytes(7));
    slot.replace(1129, 10, padded("BH", 10));
    slot.replace(1139, 2, int16Bytes(2023));
    return slot;
}

// The same slot once its current crop is taken off: bytes 1047 to 1140 only.
QByteArray withoutCrop(QByteArray slot)
{
    // The cleared crop is empty padded text and zero numbers, 80 + 2 + 10 + 2 = 94 bytes. The slot
    // is taken by value, so the caller's own copy keeps its crop.
    return slot.replace(1047, 94,
                        padded("", 80) + int16Bytes(0) + padded("", 10) + int16Bytes(0));
}

} // namespace

// Fixes the day at 15 March 2024 but starts from campaign 2019, so a reset that left the state as
// it was could not pass for one that set today's campaign.
class RecordsResetTest : public ProgramFolderTest {
protected:
    RecordsResetTest()
    {
        app::setClock([] { return QDate(2024, 3, 15); });
        app::state().CurrentCampaign = 2019;
        app::state().WorkingDate = QStringLiteral("01/01/2019");
    }
    // The clock is set for the whole process and outlives the test, so the real date is given back
    // here.
    ~RecordsResetTest() override { app::setClock([] { return QDate::currentDate(); }); }
};

TEST_F(RecordsResetTest, WritesTheInitialRecordFolderAndTodaysCampaign)
{
    // One record file that must go, one counter that must fall from 12 to 0, and one file in a
    // subfolder that must stay: the reset empties Enreg itself, not the folder inside it.
    writeBytes(u"Enreg/K7Semis.fic", "sowings");
    writeBytes(u"Enreg/K7CourSemis.fic", "12\r\n");
    writeBytes(u"Enreg/Sauvegarde/K7Semis.fic", "kept");

    EXPECT_TRUE(storage::save(RecordsReset));

    EXPECT_EQ(app::state().CurrentCampaign, 2024);
    EXPECT_EQ(app::state().WorkingDate, u"15/03/2024");
    const QStringList zeroCounters = {
        "K7ListeAssol.fic",   "K7PlanInOut.fic",     "K7CourJournal.fic", "K7CourInter.fic",
        "K7CourDivers.fic",   "K7CourPhytos.fic",    "K7CourRecoltes.fic", "K7CourSemis.fic",
        "K7CourEngrais.fic",  "K7CourAssolGroupes.fic", "K7CourOrgCheptel.fic",
        "K7CourAmendEpand.fic", "K7CourTexto.fic",   "K7NoPlan2.fic",     "K7TotPlan2.fic",
        "K7TotPlan1.fic",
    };
    for (const QString &counter : zeroCounters)
        EXPECT_EQ(readBytes(QStringLiteral("Enreg/") + counter), "0\r\n") << counter.toStdString();
    EXPECT_EQ(readBytes(u"Enreg/K7Parametres.fic"), "\"True\",2024\r\n");
    EXPECT_EQ(readBytes(u"Enreg/K7CourOrgInOut.fic"), "0,0,0\r\n");
    EXPECT_EQ(readBytes(u"Enreg/K7Prevorg.fic"), int16Bytes(0) + padded("", 97));
    // The full list, 16 zero counters and three other files, also proves that K7Semis.fic is gone
    // and that nothing else was written. It is sorted because the comparison depends on order.
    QStringList allFiles = zeroCounters;
    allFiles << "K7Parametres.fic" << "K7CourOrgInOut.fic" << "K7Prevorg.fic";
    allFiles.sort();
    EXPECT_EQ(fileNames(path(u"Enreg")), allFiles);
    EXPECT_EQ(readBytes(u"Enreg/Sauvegarde/K7Semis.fic"), "kept");
}

// The reset deletes every record file, then writes the counters anew under
// the names of some it deleted: stopped at any call by a kill or a power
// cut, the next start puts the folder back as it was, where a counter's
// deletion never reached the disk as well.
TEST_F(RecordsResetTest, StoppedAtAnyCallItIsPutBackByTheNextStart)
{
    writeBytes(u"Enreg/K7Semis.fic", "sowings");
    // This file is both deleted and written again under the same name, so the put-back must bring
    // back 12, neither 0 nor a missing file.
    writeBytes(u"Enreg/K7CourSemis.fic", "12\r\n");
    EXPECT_GT(killOrCutPowerAtEveryWriteThenStart(m_folder.path(), [] { EXPECT_TRUE(storage::save(RecordsReset)); }),
              0);
}

TEST_F(RecordsResetTest, ParametersReadBackAsAllColumnsAndTheYear)
{
    ASSERT_TRUE(storage::save(RecordsReset));

    // Both variables start at values other than the expected ones, so a read that left them
    // untouched would fail below.
    bool showAllColumns = false;
    qint16 campaign = 0;
    storage::TextValueReader reader(u"Enreg/K7Parametres.fic");
    EXPECT_TRUE(reader.read(showAllColumns, campaign));
    EXPECT_TRUE(showAllColumns);
    EXPECT_EQ(campaign, 2024);
}

TEST_F(RecordsResetTest, TakesOnlyTheCurrentCropOffEveryRegisterSlot)
{
    // A slot with islet and parcel 0 and "@@@@" at byte 54, given a crop all the same. The reset
    // treats it like the others: its crop is cleared and 000_000.coulparc is removed.
    QByteArray deleted(1141, '\0');
    deleted.replace(54, 40, padded("@@@@", 40));
    deleted.replace(1047, 94, parcelSlot(0, 0, 'x').mid(1047, 94));
    const QByteArray parcels = parcelSlot(1, 4, 'a') + deleted + parcelSlot(3, 12, 'c');
    writeBytes(u"Registre/K7Parcelles.fic", parcels);
    writeBytes(u"Registre/K7ListeParc.fic", "3\r\n");
    writeBytes(u"Registre/K7Ilots.fic", QByteArray(122, 'i'));
    writeBytes(u"Registre/Ana.fic", QByteArray(744, 'n'));
    // A colour file is named by islet and parcel, three digits each: the slot of islet 3, parcel
    // 12 goes with 003_012.coulparc. The reset finds the files to delete through the slots, which
    // is why 009_009 stays.
    for (const char16_t *colourFile : {u"Registre/001_004.coulparc", u"Registre/000_000.coulparc",
                                       u"Registre/003_012.coulparc", u"Registre/009_009.coulparc"})
        writeBytes(colourFile, "\"07BH\"\r\n");

    EXPECT_TRUE(storage::save(RecordsReset));

    EXPECT_EQ(readBytes(u"Registre/K7Parcelles.fic"),
              withoutCrop(parcelSlot(1, 4, 'a')) + withoutCrop(deleted)
                  + withoutCrop(parcelSlot(3, 12, 'c')));
    EXPECT_FALSE(exists(u"Registre/001_004.coulparc"));
    EXPECT_FALSE(exists(u"Registre/000_000.coulparc"));
    EXPECT_FALSE(exists(u"Registre/003_012.coulparc"));
    EXPECT_TRUE(exists(u"Registre/009_009.coulparc")); // no slot names it
    EXPECT_EQ(readBytes(u"Registre/K7ListeParc.fic"), "3\r\n");
    EXPECT_EQ(readBytes(u"Registre/K7Ilots.fic"), QByteArray(122, 'i'));
    EXPECT_EQ(readBytes(u"Registre/Ana.fic"), QByteArray(744, 'n'));
}

TEST_F(RecordsResetTest, LeavesTheRegisterAloneWhenItsCounterIsZeroOrMissing)
{
    const QByteArray parcels = parcelSlot(1, 4, 'a');
    writeBytes(u"Registre/K7Parcelles.fic", parcels);
    writeBytes(u"Registre/001_004.coulparc", "\"07BH\"\r\n");

    // The null array means no counter file at all, the other a counter of 0. The missing case has
    // to come first, since the file written for the second pass stays in the folder.
    for (const QByteArray &counter : {QByteArray(), QByteArray("0\r\n")}) {
        if (!counter.isNull())
            writeBytes(u"Registre/K7ListeParc.fic", counter);
        EXPECT_TRUE(storage::save(RecordsReset));
        EXPECT_EQ(readBytes(u"Registre/K7Parcelles.fic"), parcels);
        EXPECT_TRUE(exists(u"Registre/001_004.coulparc"));
    }
}

TEST_F(RecordsResetTest, NeverLengthensTheRegisterPastItsLastSlot)
{
    // The counter announces 5 slots, 5705 bytes, while the file holds two, 2282 bytes. The reset
    // must stop at the end of the file: two slots cleared, no third one added.
    writeBytes(u"Registre/K7Parcelles.fic", parcelSlot(1, 1, 'a') + parcelSlot(1, 2, 'b'));
    writeBytes(u"Registre/K7ListeParc.fic", "5\r\n");

    EXPECT_TRUE(storage::save(RecordsReset));

    EXPECT_EQ(readBytes(u"Registre/K7Parcelles.fic"),
              withoutCrop(parcelSlot(1, 1, 'a')) + withoutCrop(parcelSlot(1, 2, 'b')));
}

TEST_F(RecordsResetTest, LinksOutOfTheProgramFolderAreNamedAndNeverWrittenOrDeletedThrough)
{
    QTemporaryDir outside;
    const QDir outsideFolder(outside.path());
    const auto outsideFile = [&](const QString &name) { return outsideFolder.filePath(name); };
    const auto putOutside = [&](const QString &name, const QByteArray &bytes) {
        QFile file(outsideFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // A file that cannot be opened reads as empty, so one deleted through a link shows up as a
    // mismatch with its expected content.
    const auto readOutside = [&](const QString &name) {
        QFile file(outsideFile(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    outsideFolder.mkdir(u"Enreg"_qs);
    putOutside(u"Enreg/K7Semis.fic"_qs, "sowings");
    putOutside(u"params.fic"_qs, "outside");
    // Two kinds of link are tried: Enreg is itself a link, so whatever lies under it is outside,
    // while K7Listes.fic is a linked file in a real folder.
    ASSERT_TRUE(QFile::link(outsideFile(u"Enreg"_qs), path(u"Enreg")));
    makeFolder(u"Propos");
    ASSERT_TRUE(QFile::link(outsideFile(u"params.fic"_qs), path(u"Propos/K7Listes.fic")));

    EXPECT_FALSE(storage::save(RecordsReset));
    EXPECT_FALSE(storage::save([] { return storage::writeTextFile(u"Propos/K7Listes.fic", u"0,0\r\n"); }));
    EXPECT_FALSE(storage::readTextFile(u"Enreg/K7Semis.fic"));

    // The listing must hold K7Semis.fic alone: its absence would mean a deletion through the link,
    // a counter beside it a write through the link.
    EXPECT_EQ(fileNames(outsideFile(u"Enreg"_qs)), QStringList{u"K7Semis.fic"_qs});
    EXPECT_EQ(readOutside(u"Enreg/K7Semis.fic"_qs), "sowings");
    EXPECT_EQ(readOutside(u"params.fic"_qs), "outside");
    // Links do not stop the start: the check returns true and gives one message that names both by
    // their paths within the program folder.
    EXPECT_TRUE(home::checkProgramFolder(nullptr, u"Verdane"_qs));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              u"Ces fichiers ou dossiers sont des liens hors du dossier du programme ; ils ne "
              u"seront ni lus, ni modifiés, ni supprimés :\r\nEnreg\r\nPropos/K7Listes.fic"_qs);
}
