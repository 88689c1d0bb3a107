/*
 * Runs the whole import over a small old-format farm and checks the files it leaves behind. The
 * fixture writes the old parcels, crop states and their counters; a test adds operations or
 * existing new-format files, calls runImport, then reads the results back from disk slot by slot.
 * Crop states link the two sides: each one finds its parcel, becomes a crop plan record, sets that
 * parcel's current crop, and lets the operations that point to it find their parcel. Two further
 * tests check that a refused or failed import changes nothing.
 */
#include "OldFarmFixture.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "exchange/ImportRun.h"
#include "exchange/OldCropStateRecord.h"
#include "register/ParcelRecord.h"
#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"
#include "support/SlotBytes.h"
#include "support/WriteFaultSweep.h"

#include <QFile>

using cropplan::CropPlanParcelRecord;
using exchange::OldCropStateRecord;
using parcels::ParcelRecord;

class CropStateImportTest : public ProgramFolderTest {
protected:
    // The state counter is passed as raw text, apart from the states, so that a test can make it
    // disagree with the file. The parcel counter always matches the list.
    void oldFarm(const std::vector<OldParcel> &parcels, const std::vector<QByteArray> &states,
                 const QByteArray &stateCount)
    {
        QByteArray bytes;
        for (const OldParcel &parcel : parcels)
            bytes += oldParcelSlot(parcel);
        writeBytes(u"Parcelles/Parcelles.fic", bytes);
        writeBytes(u"Parcelles/ListParc.fic", QByteArray::number(qsizetype(parcels.size())));
        // front() on an empty vector is undefined, so a farm without states gets an empty file.
        // The loop below then appends from the second state on.
        writeBytes(u"Fichiers/Etat.fic", states.empty() ? QByteArray() : states.front());
        for (std::size_t i = 1; i < states.size(); ++i)
            writeBytes(u"Fichiers/Etat.fic", readBytes(u"Fichiers/Etat.fic") + states[i]);
        writeBytes(u"Fichiers/CourEtat.fic", stateCount);
    }

    // Slots count from 1. The file is opened afresh at each call, so the record comes from what
    // the import left on disk.
    storage::Record plan(int slot) const
    {
        return storage::RecordFile(u"Enreg/K7Assol.fic", CropPlanParcelRecord::SlotLength).read(slot);
    }
    storage::Record parcel(int slot) const
    {
        return storage::RecordFile(u"Registre/K7Parcelles.fic", ParcelRecord::SlotLength).read(slot);
    }
};

TEST_F(CropStateImportTest, TheRecordHoldsTheCampaignAndCropAfterItsParcel)
{
    using O = OldCropStateRecord;
    EXPECT_TRUE(storage::FieldSpans(O::Parcel, O::Campaign, O::EntryDate, O::Reserved377, O::CropFamily,
                                    O::CropName, O::Reserved467)
                    .tile(O::Length));
}

TEST_F(CropStateImportTest, EachStateOfAnImportedParcelBecomesACropPlanRecord)
{
    QByteArray golden = oldCropStateSlot({{"12", "Un", "35", "238", "1.5", " 1.25"}, "2005", "Bl\xe9"});
    // The closing "z" marks the last of the 50 characters: a copy cut one byte short would lose
    // it. The same text is expected at offset 554 of the new record.
    slotbytes::putText(golden, 164, 50, QByteArray(49, 'o') + "z");
    // The last slot short of its unused tail still counts.
    const QByteArray lastShort = oldCropStateSlot({{"12", "Un", "35", "238", "1.5", " 1.25"}, "", "Lin"}).left(531);
    // Six slots stand against a counter of 9, and the import goes by the slots present: three are
    // imported and three skipped. Slots 2, 5 and 6 are the skipped ones.
    oldFarm({{"12", "Un", "35", "238", "1.5", " 1.25"}, {"***", "Supprim\xe9"}, {"7", "Trois"}},
            {golden,
             oldCropStateSlot({{"***", "Supprim\xe9"}}),                                 // deleted parcel
             oldCropStateSlot({{"7", "Trois"}, "2006", "Ma\xefs", "Fourrages"}),
             oldCropStateSlot({{"12", "Un", "35", "238", "1.5", " 1.25"}, "2006", "Orge"}), // later campaign
             oldCropStateSlot({{"7", "trois"}, "2006"}),                                  // case differs
             lastShort},                                                                   // no campaign
            "9\r\n");
    // Five stale slots, more than the three the import writes, so that appending to the old file
    // or overwriting only its start would show in the size checked below.
    writeBytes(u"Enreg/K7Assol.fic", QByteArray(5 * 826, 'x'));
    // An operation names its crop state by slot number in the old file. State 2 is skipped, so its
    // operation has no parcel; state 3 leads to parcel 7.
    OldIntervention ofDeletedParcel;
    ofDeletedParcel.cropState = "2";
    OldIntervention ofTrois;
    ofTrois.cropState = "3";
    writeBytes(u"Fichiers/Inter.fic", oldInterventionSlot(ofDeletedParcel) + oldInterventionSlot(ofTrois));
    writeBytes(u"Fichiers/CourInter.fic", "2");

    const exchange::ImportOutcome outcome = exchange::runImport();
    ASSERT_TRUE(outcome.written);
    EXPECT_EQ(outcome.cropStates.skipped, 3);
    ASSERT_EQ(outcome.cropStates.states.size(), 3u);
    // oldNo keeps the position in the old file while the new slots close the gaps: old states 1, 3
    // and 4 become plan records 1, 2 and 3.
    const struct {
        int oldNo;
        const char *key;
        qint16 campaign;
    } expected[] = {{1, "012_001", 2005}, {3, "007_001", 2006}, {4, "012_001", 2006}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(outcome.cropStates.states[i].oldNo, expected[i].oldNo);
        EXPECT_EQ(outcome.cropStates.states[i].parcelKey, expected[i].key);
        EXPECT_EQ(outcome.cropStates.states[i].campaign, expected[i].campaign);
        EXPECT_EQ(plan(i + 1).get(CropPlanParcelRecord::Campaign), expected[i].campaign);
    }
    // The crop name in the outcome keeps its padding to 40 characters.
    EXPECT_EQ(outcome.cropStates.states[1].crop, QString::fromUtf8("Maïs").leftJustified(40));

    EXPECT_EQ(readBytes(u"Enreg/K7Assol.fic").size(), 3 * 826); // written anew
    EXPECT_EQ(readBytes(u"Enreg/K7ListeAssol.fic"), "3\r\n");

    // The whole record is compared, so a byte not set below must be a space. Numbers that are zero
    // have to be put in explicitly, since two zero bytes differ from two blanks.
    QByteArray want(826, ' ');
    slotbytes::putInt(want, 0, 1);
    slotbytes::putInt(want, 2, 2005);
    slotbytes::putInt(want, 4, 12);
    slotbytes::putInt(want, 6, 1);
    slotbytes::putText(want, 8, 40, "Un");
    slotbytes::putText(want, 48, 11, "1.25"); // the register's " 1.25", left-aligned
    slotbytes::putText(want, 59, 11, "1.40");
    // The two runs join up: nine fields of 11 from 114 end at 212, and five from 213 end at 267,
    // just before the date at 268. Bytes 70 to 113 stay blank.
    for (int offset = 114; offset <= 202; offset += 11)
        slotbytes::putText(want, offset, 11, "1.40");
    for (int offset = 213; offset <= 257; offset += 11)
        slotbytes::putText(want, offset, 11, "1.40");
    slotbytes::putText(want, 268, 10, "12/11/2003");
    for (const int offset : {278, 360, 432, 434, 450, 452, 820, 822, 824})
        slotbytes::putInt(want, offset, 0);
    // The literal is split because a hex escape takes in every hex digit after it: the "a" of
    // "ales" would otherwise become part of \xe9.
    slotbytes::putText(want, 280, 40, "C\xe9r\xe9" "ales");
    slotbytes::putText(want, 320, 40, "Bl\xe9");
    slotbytes::putText(want, 412, 10, "01/10/2004");
    slotbytes::putText(want, 436, 3, "0");
    slotbytes::putText(want, 439, 11, "0");
    slotbytes::putText(want, 554, 150, QByteArray(49, 'o') + "z");
    EXPECT_EQ(plan(1).bytes(), want);

    // The current crop is the last state's in file order; other fields as read.
    const storage::Record first = parcel(1);
    // Parcel 12 has three states: Blé, Orge and Lin. Lin comes last in the file but is skipped for
    // its missing campaign, so it must not become the current crop.
    EXPECT_EQ(first.trimmed(ParcelRecord::CropName), "Orge");
    EXPECT_EQ(first.get(ParcelRecord::CropCampaign), 2006);
    EXPECT_EQ(first.get(ParcelRecord::CropColour), 0);
    EXPECT_EQ(first.get(ParcelRecord::CropCode), QString(10, u' '));
    EXPECT_EQ(first.trimmed(ParcelRecord::ParcelName), "Un");
    // The deleted parcel takes no slot in the register, so the third old parcel is now the second.
    EXPECT_EQ(parcel(2).trimmed(ParcelRecord::CropName), "Maïs");
    EXPECT_EQ(parcel(2).trimmed(ParcelRecord::CropFamily), "Fourrages");

    // The operations find their parcel through the imported crop states.
    EXPECT_EQ(outcome.operations.steps[0].skipped, 1);
    const QByteArray intervention = readBytes(u"Enreg/K7Inter.fic");
    ASSERT_EQ(intervention.size(), 707);
    EXPECT_EQ(intervention.mid(14, 10), "007_001   ");
    EXPECT_EQ(intervention.mid(64, 4), "Ma\xefs");
    EXPECT_EQ(readBytes(u"Enreg/K7CourJournal.fic"), "1\r\n");
    EXPECT_EQ(exchange::notImportedText(outcome),
              QString::fromUtf8("Non récupérés :\nÉtats des cultures : 3\nInterventions : 1"));
}

TEST_F(CropStateImportTest, ACountPastTheLargestNumberWritesNothing)
{
    oldFarm({{"12", "Un"}}, {oldCropStateSlot({{"12", "Un"}})}, "32768");
    // The file is grown to hold all 32768 slots, because a counter larger than the file is not
    // refused by itself, as the 9 above shows. 32768 is one more than a qint16 can hold.
    QFile::resize(path(u"Fichiers/Etat.fic"), 32768 * 543);
    writeBytes(u"Enreg/K7Assol.fic", QByteArray(826, 'x'));
    writeBytes(u"Registre/K7Parcelles.fic", QByteArray(1141, 'y'));
    // Taken after the last setup write and before the import, so that any difference afterwards
    // comes from the import.
    const std::map<QString, QByteArray> before = folderContents(m_folder.path());

    const exchange::ImportOutcome outcome = exchange::runImport();
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(exchange::refusalText(outcome.refused), "Nombre trop grand (plus de 32767) dans Fichiers/Etat.fic");
    EXPECT_EQ(folderContents(m_folder.path()), before);
}

TEST_F(CropStateImportTest, AFailingWriteLeavesEveryFileAsItWas)
{
    oldFarm({{"12", "Un"}}, {oldCropStateSlot({{"12", "Un"}})}, "1");
    // The existing plan and its counter differ from what the import would write, one record, so a
    // file left half replaced can be told from one put back.
    writeBytes(u"Enreg/K7Assol.fic", QByteArray(2 * 826, 'x'));
    writeBytes(u"Enreg/K7ListeAssol.fic", "2\r\n");
    expectEveryWriteFailureUndone(m_folder.path(), [] { return exchange::runImport().written; });
}
