/*
 * Checks that the field constants of the register's record types match the bytes on disk. A test
 * first checks that the fields fill the record length, then builds one slot by hand at literal
 * byte offsets, writes it to the file, reads it back through RecordFile and compares the fields.
 * The offsets are written as plain numbers so that a moved field shows up as a mismatch instead of
 * shifting writer and reader together.
 */
#include "register/CommuneCodeRecord.h"
#include "register/FarmContactRecord.h"
#include "register/IsletRecord.h"
#include "register/SoilAnalysisRecord.h"

#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"

#include <QtEndian>

#include <cstring>

using namespace parcels;

namespace {

// Values are cut to 16 bits before they are stored low byte first, so 4 gives 04 00 and -1 gives
// FF FF.
QByteArray le16(int value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<qint16>(qint16(value), bytes.data());
    return bytes;
}

QByteArray le32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

// Copies the bit pattern through memcpy, since a float cannot be byte-swapped by value; the
// resulting four bytes are IEEE single precision, low byte first.
QByteArray single(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, 4);
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(bits, bytes.data());
    return bytes;
}

// Reads slot 1, the only slot the tests write. Callers pass SlotLength here, while the tiling
// checks use Length.
storage::Record readSlot(QStringView subPath, int length)
{
    return storage::RecordFile(subPath, length).read(1);
}

} // namespace

class RegisterRecordsTest : public ProgramFolderTest {};

TEST_F(RegisterRecordsTest, IsletLayout)
{
    using I = IsletRecord;
    EXPECT_TRUE(storage::FieldSpans(I::IsletNo, I::ReferenceArea, I::IneligibleArea, I::InseeCode,
                                    I::CommuneName, I::Reserved72, I::Reserved112)
                    .tile(I::Length));
    // Text fields are padded with blanks, hence the trimmed() in the comparisons. Each replace()
    // puts in as many bytes as it takes out; a different count would shift the fields behind it.
    QByteArray slot(I::SlotLength, ' ');
    slot.replace(0, 2, le16(4));
    slot.replace(2, 5, "12.50");
    slot.replace(13, 4, "0.00");
    slot.replace(24, 6, "01 053");
    slot.replace(32, 15, "BOURG-EN-BRESSE");
    writeBytes(u"Registre/K7Ilots.fic", slot);
    const storage::Record record = readSlot(u"Registre/K7Ilots.fic", I::SlotLength);
    EXPECT_EQ(record.get(I::IsletNo), 4);
    EXPECT_EQ(record.get(I::ReferenceArea).trimmed(), u"12.50");
    EXPECT_EQ(record.get(I::IneligibleArea).trimmed(), u"0.00");
    EXPECT_EQ(record.get(I::InseeCode).trimmed(), u"01 053");
    EXPECT_EQ(record.get(I::CommuneName).trimmed(), u"BOURG-EN-BRESSE");
}

TEST_F(RegisterRecordsTest, SoilAnalysisLayoutWithItsResultPairs)
{
    using A = SoilAnalysisRecord;
    // A result pair takes 8 bytes, a 4-byte value and then its 4-byte mark, starting at 114: pair
    // 14 lies at 114 + 14 * 8 = 226 and its mark at 230. The 15 pairs make up the 120 bytes given
    // to the tiling check as one span.
    EXPECT_EQ(A::Results[14].value.offset, 226);
    EXPECT_EQ(A::Results[14].mark.offset, 230);
    EXPECT_TRUE(storage::FieldSpans(A::CountStamp, A::ParcelName, A::AnalysisDate, A::Laboratory,
                                    storage::TextField{114, 120}, A::AnalysisObservation, A::Stones,
                                    A::Depth, A::SoilType)
                    .tile(A::Length));

    QByteArray slot(A::SlotLength, '\0');
    slot.replace(0, 4, le32(7));
    slot.replace(44, 10, "12/03/2024");
    slot.replace(114, 4, single(6.5f));  // pH
    slot.replace(118, 4, le32(65535));   // yellow
    slot.replace(162, 4, single(1.25f)); // pair 6: the "Soude" box 11
    slot.replace(166, 4, le32(255));     // red
    slot.replace(734, 4, single(10));
    slot.replace(742, 2, le16(-1));
    writeBytes(u"Registre/Ana.fic", slot);
    const storage::Record record = readSlot(u"Registre/Ana.fic", A::SlotLength);
    EXPECT_EQ(record.get(A::CountStamp), 7);
    EXPECT_EQ(record.get(A::AnalysisDate), u"12/03/2024");
    EXPECT_EQ(record.get(A::Results[0].value), 6.5f);
    EXPECT_EQ(record.get(A::Results[0].mark), 65535);
    EXPECT_EQ(record.get(A::Results[6].value), 1.25f);
    // The order of the pairs in the file differs from the order of the boxes on screen: pair 6, at
    // 114 + 6 * 8 = 162, belongs to box 11.
    EXPECT_EQ(A::ResultBox[6], 11);
    EXPECT_EQ(record.get(A::Results[6].mark), 255);
    EXPECT_EQ(record.get(A::Stones), 10.0f);
    EXPECT_EQ(record.get(A::SoilType), -1);
}

TEST_F(RegisterRecordsTest, FarmContactAndCommuneLayouts)
{
    using F = FarmContactRecord;
    // The contact record is checked for its tiling only; the commune record below is also read
    // back from a slot.
    EXPECT_TRUE(storage::FieldSpans(F::Name, F::BirthDate, F::Zero50, F::SpouseName, F::Zero132,
                                    F::Reserved134)
                    .tile(F::Length));
    using C = CommuneCodeRecord;
    EXPECT_TRUE(storage::FieldSpans(C::DepartmentNo, C::CommuneNo, C::Name).tile(C::Length));

    QByteArray slot(C::SlotLength, ' ');
    slot.replace(0, 2, le16(1));
    slot.replace(2, 2, le16(53));
    slot.replace(4, 15, "BOURG-EN-BRESSE");
    writeBytes(u"K7InseeCom.fic", slot);
    const storage::Record record = readSlot(u"K7InseeCom.fic", C::SlotLength);
    EXPECT_EQ(record.get(C::DepartmentNo), 1);
    EXPECT_EQ(record.get(C::CommuneNo), 53);
    EXPECT_EQ(record.get(C::Name).trimmed(), u"BOURG-EN-BRESSE");
}
