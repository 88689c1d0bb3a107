/*
 * Checks how address book records are read, using slots built by hand. The first test pins the
 * field positions, and the second checks which slots thirdPartiesOfCategory returns, given the
 * record file and the counter file that limits it.
 */
#include "catalogues/AddressBook.h"
#include "catalogues/AddressBookRecord.h"

#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"

using namespace catalogues;

class AddressBookTest : public ProgramFolderTest {
protected:
    // Starts from a blank slot and overwrites the number, low byte first, then the category key at
    // byte 2 and the label at byte 42. Only the low byte is set, so numbers must stay small.
    static QByteArray slot(int number, const QByteArray &key, const QByteArray &label)
    {
        QByteArray bytes(AddressBookRecord::SlotLength, ' ');
        bytes[0] = char(number);
        bytes[1] = 0;
        bytes.replace(2, key.size(), key);
        bytes.replace(42, label.size(), label);
        return bytes;
    }
};

TEST_F(AddressBookTest, LayoutCoversTheSlot)
{
    using A = AddressBookRecord;
    EXPECT_TRUE(storage::FieldSpans(A::RecordNo, A::CategoryKey, A::Label, A::Reference, A::Name,
                                    A::Address, A::Postcode, A::Town, A::Phone1, A::Phone2,
                                    A::Mobile, A::Fax, A::Email, A::Observation, A::Reserved1,
                                    A::Reserved2, A::Reserved3, A::Reserved4)
                    .tile(A::Length));
    QByteArray bytes = slot(3, "Proprios", "Dupont");
    bytes.replace(172, 5, "01000");
    bytes.replace(278, 9, "a@b.fr   ");
    writeBytes(u"Propos/K7PropTiers.fic", bytes);
    const storage::Record record =
        storage::RecordFile(u"Propos/K7PropTiers.fic", A::SlotLength).read(1);
    EXPECT_EQ(record.get(A::RecordNo), 3);
    // The field is six characters wide, and get() keeps its trailing blank.
    EXPECT_EQ(record.get(A::Postcode), u"01000 ");
    EXPECT_EQ(record.get(A::Email).trimmed(), u"a@b.fr");
}

TEST_F(AddressBookTest, CategoryListSkipsDeletedOtherKeysAndSlotsPastTheCounter)
{
    writeBytes(u"Propos/K7PropTiers.fic",
               slot(1, "Proprios", "Dupont") + slot(2, "Prescript", "Conseil")
                   + slot(3, "Proprios  ", "Martin") + slot(4, "Proprios", "@@@")
                   + slot(5, "proprios", "Bas") + slot(6, "Proprios", "Durand")
                   + slot(7, "Proprios", "Past the counter"));
    writeBytes(u"Propos/K7ListePropTiers.fic", "6\r\n");
    const std::vector<AddressBookEntry> owners = thirdPartiesOfCategory(u"Proprios");
    // Slots 1, 3 and 6 remain: 2 has another key, 4 is deleted, 5 differs in case and 7 lies past
    // the counter of 6.
    ASSERT_EQ(owners.size(), 3u);
    EXPECT_EQ(owners[0].label, u"Dupont");
    EXPECT_EQ(owners[1].recordNo, 3);
    EXPECT_EQ(owners[2].label, u"Durand");
}
