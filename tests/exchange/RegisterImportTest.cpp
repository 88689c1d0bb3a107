/*
 * Checks the import that turns a farm's old register (Parcelles/, Ana.fic, K7InseeCom.fic) into
 * the fixed-slot files of Registre/. Old slots are built by the fixture and written to the program
 * folder; the import reads them into parcels, islets and links, and the results are checked in
 * memory or read back from disk. The later tests cover what is refused before any write, and that
 * a write failing partway leaves the folder as it stood.
 */
#include "OldFarmFixture.h"
#include "exchange/ImportRun.h"
#include "exchange/OldParcelRecord.h"
#include "exchange/RegisterImport.h"
#include "register/CommuneCodeRecord.h"
#include "register/IsletRecord.h"
#include "register/ParcelRecord.h"
#include "register/SoilAnalysisRecord.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "support/ProgramFolderTest.h"
#include "support/SlotBytes.h"
#include "support/WriteFaultSweep.h"

#include <QFile>

using exchange::OldParcelRecord;
using parcels::IsletRecord;
using parcels::ParcelRecord;

namespace {

// A commune is keyed by two 16-bit integers, at bytes 0 and 2, with its name in the 40 bytes from
// 4. The rest of the slot is spaces.
QByteArray communeSlot(qint16 department, qint16 commune, const QByteArray &name)
{
    QByteArray slot(parcels::CommuneCodeRecord::Length, ' ');
    slotbytes::putInt(slot, 0, department);
    slotbytes::putInt(slot, 2, commune);
    slotbytes::putText(slot, 4, 40, name);
    return slot;
}

} // namespace

TEST(OldParcelRecordTest, FieldsTileTheSlotAtTheirOffsets)
{
    using O = OldParcelRecord;
    // Every field is listed, the reserved ones too, since together they must fill the slot: a
    // field moved or resized in the record fails here before it shifts what the import reads.
    EXPECT_TRUE(storage::FieldSpans(O::Reserved0, O::UpdateDate, O::DepartmentNo, O::CommuneNo, O::Identity18,
                                    O::Identity23, O::Identity27, O::IsletNo, O::Identity32, O::Reserved72,
                                    O::ParcelName, O::GrossArea, O::CultivableArea, O::Observation, O::Note1,
                                    O::Note2, O::UsedArea, O::Reserved259, O::Reserved273, O::AnalysisDate,
                                    O::Reserved323)
                    .tile(O::Length));
    const storage::Record old = storage::Record::fromBytes(oldParcelSlot({"12 ", "Le Clos"}));
    EXPECT_EQ(old.get(O::UpdateDate), "05/03/2004");
    EXPECT_EQ(old.get(O::IsletNo), "12 ");
    EXPECT_EQ(old.trimmed(O::ParcelName), "Le Clos");
    EXPECT_EQ(old.get(O::UsedArea).trimmed(), "1.40");
    EXPECT_EQ(exchange::oldParcelIdentity(old), "238_ZA_0012__12__Le Clos");
}

class RegisterImportTest : public ProgramFolderTest {
protected:
    // The count is passed apart from the parcels, as it stands in a file of its own, so that a
    // test can make the two disagree.
    void oldRegister(const std::vector<OldParcel> &parcels, const QByteArray &count)
    {
        QByteArray bytes;
        for (const OldParcel &parcel : parcels)
            bytes += oldParcelSlot(parcel);
        writeBytes(u"Parcelles/Parcelles.fic", bytes);
        writeBytes(u"Parcelles/ListParc.fic", count);
    }

    // Slots are numbered from 1, so parcel(1) is the first record of the file; islet() below
    // counts the same way.
    storage::Record parcel(int slot) const
    {
        return storage::RecordFile(u"Registre/K7Parcelles.fic", ParcelRecord::SlotLength).read(slot);
    }
    storage::Record islet(int slot) const
    {
        return storage::RecordFile(u"Registre/K7Ilots.fic", IsletRecord::SlotLength).read(slot);
    }
};

TEST_F(RegisterImportTest, DeletedParcelsDropOutAndIsletsAreBuiltInFileOrder)
{
    // An islet field of "***" marks a deleted parcel. The count of 4 still includes it. Department
    // "2A" is read as 2, which is why the commune slot (2, 4) below gives "Quatre" its name.
    oldRegister({{"12", "Un", "35", "238", "1.5"},
                 {"***", "Supprimée"},
                 {"12", "Trois", "35", "238", "2,25"},
                 {"7", "Quatre", "2A", "4"}},
                "4\r\n");
    QByteArray analyses(4 * 744, '\0');
    analyses[2 * 744 + 10] = 'A'; // old parcel 3's analysis
    writeBytes(u"Parcelles/Ana.fic", analyses);
    writeBytes(u"K7InseeCom.fic", communeSlot(35, 238, "RENNES") + communeSlot(2, 4, "AGNICOURT"));
    // Six slots stand there beforehand, more than the import writes, so that any left over would
    // show in the file's size.
    writeBytes(u"Registre/K7Parcelles.fic", QByteArray(6 * 1141, 'x'));

    const exchange::RegisterImport imported = exchange::readOldRegister();
    ASSERT_FALSE(imported.refused);
    ASSERT_TRUE(storage::save([&] { return exchange::writeRegister(imported); }));

    EXPECT_EQ(readBytes(u"Registre/K7Parcelles.fic").size(), 3 * 1141); // written anew
    // RegisterNo keeps the old slot number, so 2 is missing after the deletion, while ParcelNo
    // starts again at 1 in each islet: 12 gets 1 and 2, 7 gets 1.
    const struct {
        qint16 registerNo, isletNo, parcelNo;
        const char *name, *code, *commune;
    } expected[] = {{1, 12, 1, "Un", "35 238", "RENNES"},
                    {3, 12, 2, "Trois", "35 238", "RENNES"},
                    {4, 7, 1, "Quatre", "02 004", "AGNICOURT"}};
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        const storage::Record record = parcel(slot);
        const auto &want = expected[slot - 1];
        EXPECT_EQ(record.get(ParcelRecord::RegisterNo), want.registerNo);
        EXPECT_EQ(record.get(ParcelRecord::IsletNo), want.isletNo);
        EXPECT_EQ(record.get(ParcelRecord::ParcelNo), want.parcelNo);
        EXPECT_EQ(record.trimmed(ParcelRecord::ParcelName), want.name);
        EXPECT_EQ(record.get(ParcelRecord::InseeCode), QString(want.code) + "  ");
        EXPECT_EQ(record.trimmed(ParcelRecord::CommuneName), want.commune);
        EXPECT_EQ(imported.links[slot - 1].recordNo, slot);
    }
    EXPECT_EQ(imported.links[1].identity, "238_ZA_0012__12__Trois");

    const storage::Record first = parcel(1);
    EXPECT_EQ(first.get(ParcelRecord::GrossArea), "1.5        "); // copied as read
    // The areas by use have no counterpart of their own in the old slot: they take its used area,
    // 1.40 in the fixture.
    EXPECT_EQ(first.get(ParcelRecord::SpreadingArea[8]).trimmed(), "1.40");
    EXPECT_EQ(first.get(ParcelRecord::ZntArea[3]).trimmed(), "1.40");
    EXPECT_EQ(first.bytes().mid(256, 11), QByteArray(11, '\0'));
    EXPECT_EQ(first.trimmed(ParcelRecord::Observation), "observation");
    EXPECT_EQ(first.trimmed(ParcelRecord::Notes[1]), "note deux");
    EXPECT_EQ(first.get(ParcelRecord::AnalysisDate), "12/11/2003");
    EXPECT_EQ(first.get(ParcelRecord::CropName), QString(40, u' '));

    // The analysis follows its parcel: the mark set in the third old slot is now in the second, as
    // "Trois" moved up by one.
    EXPECT_EQ(readBytes(u"Registre/Ana.fic").at(744 + 10), 'A');
    EXPECT_EQ(islet(1).get(IsletRecord::IsletNo), 12);
    EXPECT_EQ(islet(1).trimmed(IsletRecord::ReferenceArea), "3.50");
    EXPECT_EQ(islet(1).trimmed(IsletRecord::CommuneName), "RENNES");
    // Islets stand in the order their first parcel is met, 12 before 7, not in order of number.
    EXPECT_EQ(islet(2).get(IsletRecord::IsletNo), 7);
    EXPECT_EQ(islet(2).get(IsletRecord::InseeCode), "02 004  ");
    // Three parcels in two islets, yet both files hold 3: the islet file's number is one above its
    // islets.
    EXPECT_EQ(readBytes(u"Registre/K7ListeParc.fic"), "3\r\n");
    EXPECT_EQ(readBytes(u"Registre/K7ListeIlots.fic"), "3\r\n");
}

// An empty islet number and "0" both read as 0. Such parcels are still imported and are numbered
// together, "Sans" 1 and "Zéro" 2, but no islet is made for them.
TEST_F(RegisterImportTest, ParcelsWithoutIsletTakeNoIsletRow)
{
    oldRegister({{"", "Sans"}, {"5", "Avec"}, {"0", "Zéro"}}, "3");
    const exchange::RegisterImport imported = exchange::readOldRegister();
    ASSERT_EQ(imported.islets.size(), 1u);
    EXPECT_EQ(imported.islets[0].isletNo, 5);
    EXPECT_EQ(imported.islets[0].parcels, 1);
    ASSERT_EQ(imported.parcels.size(), 3u);
    EXPECT_EQ(imported.parcels[2].get(ParcelRecord::IsletNo), 0);
    EXPECT_EQ(imported.parcels[2].get(ParcelRecord::ParcelNo), 2);
}

TEST_F(RegisterImportTest, TheCountIsCappedAtTheSlotsAndOutOfRangeNumbersAreRefused)
{
    oldRegister({{"1"}, {"2"}}, "9");
    // 463 bytes make one whole slot of 363 and 100 bytes of a second, so the count of 9 comes down
    // to 2.
    writeBytes(u"Parcelles/Parcelles.fic", readBytes(u"Parcelles/Parcelles.fic").left(363 + 100));
    EXPECT_EQ(exchange::readOldRegister().parcels.size(), 2u); // a partial last slot counts

    oldRegister({{"1"}}, "32768");
    // The file must really have 32768 slots: with the single one written above, the count would be
    // capped at 1 and the limit never reached.
    QFile::resize(path(u"Parcelles/Parcelles.fic"), 32768 * 363);
    EXPECT_EQ(exchange::refusalText(exchange::readOldRegister().refused),
              "Nombre trop grand (plus de 32767) dans Parcelles/Parcelles.fic");

    // A number no 16-bit field holds ("9E9" fits three characters), in any
    // field that becomes one, refuses the import naming its record.
    OldParcel commune{"2"};
    // The islet number stays valid here, so that only the commune can cause the refusal.
    commune.commune = "9E9";
    for (const OldParcel &faulty : {OldParcel{"9E9"}, commune}) {
        oldRegister({{"1"}, faulty}, "2");
        EXPECT_EQ(exchange::refusalText(exchange::readOldRegister().refused),
                  "Nombre hors limites dans Parcelles/Parcelles.fic, enregistrement 2");
    }
}

TEST_F(RegisterImportTest, AFailingWriteLeavesEveryFileAsItWas)
{
    oldRegister({{"12", "Un"}, {"7", "Deux"}}, "2");
    writeBytes(u"Registre/K7Parcelles.fic", QByteArray(3 * 1141, 'x'));
    writeBytes(u"Registre/K7ListeParc.fic", "3\r\n");
    writeBytes(u"Registre/K7Ilots.fic", QByteArray(122, 'i'));
    const int writes = expectEveryWriteFailureUndone(m_folder.path(), [] { return exchange::runImport().written; });
    // A lower bound, so that a sweep that met hardly any write cannot pass, while an import making
    // more writes still does.
    EXPECT_GE(writes, 5);
}

// A failed import leaves none of the data folders it made: the next start
// still finds no catalogues nor records, and asks its first questions.
TEST_F(RegisterImportTest, AFailedImportLeavesNoDataFolderItMade)
{
    oldRegister({{"12", "Un"}}, "1\r\n");
    {
        // The fault lasts only for this block; the folders are looked for once it is over.
        const storage::WriteFaultScope firstWrite(1);
        EXPECT_FALSE(exchange::runImport().written);
    }
    for (const QStringView folder : {u"Registre", u"Propos", u"Enreg"})
        EXPECT_FALSE(exists(folder)) << folder.toString().toStdString();
}
