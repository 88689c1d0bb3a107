/*
 * Checks how fixed-length records are stored, comparing what the storage classes read and write
 * with bytes laid out by hand. The tests share one sample layout and one hand-built slot, so an
 * expected file is that slot with a few bytes replaced. Slots are numbered from 1: slot n starts
 * at byte (n - 1) * 28, and a read outside the file gives zeros where a write to slot 0 is
 * refused. Text cases pin the conversion between QString and a single-byte field, with its
 * padding, trimming and cutting.
 */
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"

#include "support/ProgramFolderTest.h"

namespace {

// A small layout declared the way every record of the system is.
struct SampleRecord {
    // The fields fill bytes 0 to 23 without a gap; bytes 24 to 27 of the slot lie outside them.
    // Moving a field means changing the literal offsets in the hand-built slot and in the expected
    // bytes below.
    static constexpr int Length = 24;
    static constexpr int SlotLength = 28; // four bytes no field covers
    static constexpr storage::Int16Field Campaign{0};
    static constexpr storage::TextField Key{2, 7};
    static constexpr storage::Int32Field Link{9};
    static constexpr storage::SingleField Dose{13};
    static constexpr storage::TextField Name{17, 5};
    static constexpr storage::Int16Field Flag{22};
};

// Uses literal offsets rather than the field constants, so a wrong offset in the layout shows up
// as a failed comparison. Each replacement is as long as the bytes it covers, which keeps the slot
// at 28 bytes.
QByteArray handBuiltSlot()
{
    QByteArray slot(SampleRecord::SlotLength, '\0');
    slot[0] = char(0xE8); // 2024 = 0x07E8, least significant byte first
    slot[1] = char(0x07);
    slot.replace(2, 7, "001_004");
    slot[9] = char(0xFE); // -2 as 32 bits
    slot[10] = slot[11] = slot[12] = char(0xFF);
    slot.replace(13, 4, QByteArray::fromHex("0000C03F")); // 1.5f
    slot.replace(17, 5, "Bl\xE9  ");
    slot[22] = 1;
    // Marks the uncovered bytes, so that a write which rebuilt the slot from its fields alone
    // would be noticed.
    slot.replace(24, 4, "TAIL");
    return slot;
}

} // namespace

class RecordFileTest : public ProgramFolderTest {
protected:
    // The writers' own checks: each write made at once, as a fixture makes it.
    const storage::FixtureWriteScope fixtureWrites;
};

TEST_F(RecordFileTest, DecodesAHandBuiltSlot)
{
    const storage::FieldSpans fields(SampleRecord::Campaign, SampleRecord::Key, SampleRecord::Link,
                                     SampleRecord::Dose, SampleRecord::Name, SampleRecord::Flag);
    EXPECT_TRUE(fields.tile(SampleRecord::Length));
    // The two widths add up to 6 (2 + 4), yet Link starts at 9: tiling depends on where the fields
    // lie, not on their total width.
    EXPECT_FALSE(storage::FieldSpans(SampleRecord::Campaign, SampleRecord::Link).tile(6));
    // A first slot of x bytes makes a read of slot 2 that starts at the wrong offset give visibly
    // wrong values.
    writeBytes(u"Enreg/sample.fic", QByteArray(SampleRecord::SlotLength, 'x') + handBuiltSlot());
    const storage::Record record =
        storage::RecordFile(u"Enreg/sample.fic", SampleRecord::SlotLength).read(2);
    EXPECT_EQ(record.get(SampleRecord::Campaign), 2024);
    EXPECT_EQ(record.get(SampleRecord::Key), u"001_004");
    EXPECT_EQ(record.get(SampleRecord::Link), -2);
    EXPECT_EQ(record.get(SampleRecord::Dose), 1.5f);
    // Plain get keeps the padding blanks; only trimmed drops them.
    EXPECT_EQ(record.get(SampleRecord::Name), u"Blé  ");
    EXPECT_EQ(record.get(SampleRecord::Flag), 1);
}

TEST_F(RecordFileTest, EncodesFieldsOverTheBytesItRead)
{
    writeBytes(u"Enreg/sample.fic", handBuiltSlot());
    storage::RecordFile file(u"Enreg/sample.fic", SampleRecord::SlotLength);
    storage::Record record = file.read(1);
    record.set(SampleRecord::Name, QStringLiteral("Orge"));         // padded to 5
    record.set(SampleRecord::Key, QStringLiteral("12"));             // padded with blanks
    ASSERT_TRUE(file.write(1, record));

    QByteArray expected = handBuiltSlot();
    expected.replace(17, 5, "Orge ");
    expected.replace(2, 7, "12     ");
    EXPECT_EQ(readBytes(u"Enreg/sample.fic"), expected); // "TAIL" kept
}

TEST_F(RecordFileTest, WritingPastTheEndExtendsAndReadingPastTheEndGivesZeros)
{
    storage::RecordFile file(u"Enreg/sample.fic", SampleRecord::SlotLength);
    EXPECT_EQ(file.read(1).bytes(), QByteArray(SampleRecord::SlotLength, '\0'));
    EXPECT_FALSE(exists(u"Enreg/sample.fic")) << "reading never creates the file";

    // The write below needs the folder to exist, since writing does not create it.
    makeFolder(u"Enreg");
    storage::Record record(SampleRecord::SlotLength);
    record.set(SampleRecord::Campaign, 2025);
    // Writing slot 3 of a file not yet there makes it 84 bytes long, slots 1 and 2 included.
    ASSERT_TRUE(file.write(3, record));
    EXPECT_EQ(readBytes(u"Enreg/sample.fic").size(), 3 * SampleRecord::SlotLength);
    EXPECT_EQ(file.slotCount(), 3);
    EXPECT_EQ(file.read(3).get(SampleRecord::Campaign), 2025);
    EXPECT_EQ(file.read(4).bytes(), QByteArray(SampleRecord::SlotLength, '\0'));
}

TEST_F(RecordFileTest, SlotZeroIsNeverWritten)
{
    // With the folder in place, the refusals below can't come from a missing folder.
    makeFolder(u"Enreg");
    storage::RecordFile file(u"Enreg/sample.fic", SampleRecord::SlotLength);
    EXPECT_FALSE(file.write(0, storage::Record(SampleRecord::SlotLength)));
    // A record one byte shorter than the slot length is refused too, before any file is created.
    EXPECT_FALSE(file.write(1, storage::Record(SampleRecord::SlotLength - 1)));
    EXPECT_FALSE(exists(u"Enreg/sample.fic"));
}

TEST_F(RecordFileTest, AWriteIntoAMissingFolderFails)
{
    storage::RecordFile file(u"Enreg/sample.fic", SampleRecord::SlotLength);
    EXPECT_FALSE(file.write(1, storage::Record(SampleRecord::SlotLength)));
}

TEST_F(RecordFileTest, ReaderVisitsEverySlotOnce)
{
    QByteArray bytes = handBuiltSlot() + handBuiltSlot();
    // 28 + 28 + 7 bytes: the last 7 still count as slot 3.
    bytes.append("partial"); // a last partial slot reads zero-filled
    writeBytes(u"Enreg/sample.fic", bytes);
    QList<int> visited;
    for (storage::RecordReader reader(u"Enreg/sample.fic", SampleRecord::SlotLength); reader.next();) {
        visited.append(reader.slot());
        // Slot 3 holds only the partial bytes, so its key is not the hand-built one.
        if (reader.slot() < 3) {
            EXPECT_EQ(reader.record().get(SampleRecord::Key), u"001_004");
        }
    }
    EXPECT_EQ(visited, QList<int>({1, 2, 3}));

    storage::RecordReader missing(u"Enreg/none.fic", SampleRecord::SlotLength);
    EXPECT_FALSE(missing.next());
}

TEST_F(RecordFileTest, ReaderReadsSlotsByNumberAndZeroesPastTheEnd)
{
    QByteArray second = handBuiltSlot();
    // Byte 2 is the first character of Key, so the second slot's key reads 901_004.
    second[2] = '9';
    writeBytes(u"Enreg/sample.fic", handBuiltSlot() + second);
    storage::RecordReader reader(u"Enreg/sample.fic", SampleRecord::SlotLength);
    EXPECT_EQ(reader.read(2).get(SampleRecord::Key), u"901_004");
    EXPECT_EQ(reader.read(1).get(SampleRecord::Key), u"001_004");
    EXPECT_EQ(reader.read(3).bytes(), QByteArray(SampleRecord::SlotLength, '\0'));
    EXPECT_EQ(reader.read(0).bytes(), QByteArray(SampleRecord::SlotLength, '\0'));
    // Reads past the end and of slot 0 leave the reader able to go back to a real slot.
    EXPECT_TRUE(reader.read(2).get(SampleRecord::Key).startsWith(u'9'));
    EXPECT_EQ(storage::RecordReader(u"Enreg/none.fic", SampleRecord::SlotLength).read(1).bytes(),
              QByteArray(SampleRecord::SlotLength, '\0'));
}

// Blanks only go: a NUL, a tab or a no-break space (0xA0) is text.
TEST_F(RecordFileTest, ATrimmedFieldLosesItsBlanksOnly)
{
    // Each stored value is exactly 7 bytes, the width of Key, so putting it in the slot shifts
    // nothing. The value with NULs gives its length explicitly, because a plain literal would end
    // at the first NUL.
    struct Case {
        QByteArray stored;
        QString trimmed;
    } cases[] = {
        {"  a b  ", u"a b"_qs},
        {"       ", u""_qs},
        {"  \xA0x\x92  ", u"\u00A0x\u2019"_qs},
        {QByteArray("\0 a \0\0\0", 7), QString(QChar(0)) + u" a "_qs + QString(3, QChar(0))},
        {"\ta\t    ", u"\ta\t"_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toHex().toStdString());
        // The x bytes around the field would appear in the result if trimming read beyond its
        // bounds.
        QByteArray slot(SampleRecord::SlotLength, 'x');
        slot.replace(SampleRecord::Key.offset, SampleRecord::Key.width, c.stored);
        EXPECT_EQ(storage::Record::fromBytes(slot).trimmed(SampleRecord::Key), c.trimmed);
    }
}

TEST_F(RecordFileTest, NulFilledFieldsStayNul)
{
    storage::Record record(SampleRecord::SlotLength);
    record.fill(SampleRecord::Key, '\0');
    EXPECT_EQ(record.get(SampleRecord::Key), QString(7, QChar(0)));
    // The three NULs are kept as text and the other four bytes are padded with blanks, not left as
    // the NULs filled in before.
    record.set(SampleRecord::Key, QString(3, QChar(0)));
    EXPECT_EQ(record.bytes().mid(2, 7), QByteArray("\0\0\0    ", 7));
}

TEST_F(RecordFileTest, TextIsCutToItsFieldAfterConversion)
{
    struct Case {
        QString text;
        QByteArray field;
    };
    // The cut to 5 bytes comes after composing and converting. The accented case has 9 UTF-16
    // units that compose to 7 characters, of which the first 5 are stored; cutting to 5 units
    // first would lose the s.
    const Case cases[] = {
        // U+FB2C composes to three characters, U+0958 to two: all "?" once converted.
        {QString(14, QChar(0xFB2C)), "?????"},
        {QString(40, QChar(0x0958)), "?????"},
        // A decomposed accent composes to one byte, so more of the text fits.
        {u"e\u0301te\u0301s ou"_qs, "\xe9t\xe9s "},
        {u"ab"_qs, "ab   "},
    };
    for (const Case &c : cases) {
        storage::Record record = storage::Record::fromBytes(handBuiltSlot());
        record.set(SampleRecord::Name, c.text);
        QByteArray expected = handBuiltSlot();
        expected.replace(17, 5, c.field);
        // Comparing the whole slot also shows that overlong text does not spill into Flag, which
        // starts right after Name at byte 22.
        EXPECT_EQ(record.bytes(), expected) << c.text.toStdString();
    }
}
