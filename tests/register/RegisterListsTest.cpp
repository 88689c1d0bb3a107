/*
 * Tests how the register's lists are built from its files, and two small rules of the card. The
 * loader reads as many slots as each counter says, drops the dead ones, sorts what is left, and
 * joins the two lists: an islet's used area and commune come from its parcels. Further tests cover
 * the pick lists read from the program folder, the totals of the maximum boxes, and what is kept
 * when a card is emptied.
 */
#include "register/RegisterLists.h"

#include "catalogues/PickListItem.h"
#include "register/IsletRecord.h"
#include "register/ParcelRecord.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"

using namespace parcels;

class RegisterListsTest : public ProgramFolderTest {
protected:
    RegisterListsTest() { makeFolder(u"Registre"); }

    // The register number is not set in the record, so the number a row shows below can only come
    // from the slot it was read from.
    void putParcel(int slot, int islet, int number, const char16_t *gross,
                   const char16_t *commune = u"AMBRONAY")
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::Record record(ParcelRecord::SlotLength);
        record.set(ParcelRecord::IsletNo, qint16(islet));
        record.set(ParcelRecord::ParcelNo, qint16(number));
        record.set(ParcelRecord::GrossArea, gross);
        record.set(ParcelRecord::InseeCode, u"");
        record.set(ParcelRecord::CommuneName, commune);
        record.set(ParcelRecord::ParcelName, u"  Champ  ");
        record.set(ParcelRecord::MaxN, u"040_030_010");
        storage::RecordFile(u"Registre/K7Parcelles.fic", ParcelRecord::SlotLength).write(slot, record);
    }
    void putIslet(int slot, int islet, const char16_t *reference)
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::Record record(IsletRecord::SlotLength);
        record.set(IsletRecord::IsletNo, qint16(islet));
        record.set(IsletRecord::ReferenceArea, reference);
        record.set(IsletRecord::IneligibleArea, u"");
        storage::RecordFile(u"Registre/K7Ilots.fic", IsletRecord::SlotLength).write(slot, record);
    }
};

TEST_F(RegisterListsTest, EmptyRegisterShowsOneEmptyRowPerGridAndKeepsTheIsletCombo)
{
    // The islet is stored and counted, yet with no parcel counter the islet grid still gets one
    // empty row. The missing item list tells the caller to leave the combo as it is, which an
    // empty list could not express.
    putIslet(1, 4, u"3.00");
    writeBytes(u"Registre/K7ListeIlots.fic", "1\r\n");
    const RegisterLists lists = loadRegisterLists();
    EXPECT_EQ(lists.parcelCount, 0);
    ASSERT_EQ(lists.parcels.size(), 1u);
    EXPECT_TRUE(lists.parcels[0].registerNo.isEmpty());
    ASSERT_EQ(lists.islets.size(), 1u);
    EXPECT_FALSE(lists.isletItems);
}

TEST_F(RegisterListsTest, ParcelsByIsletThenNumberAndIsletsWithTheirAreas)
{
    putParcel(1, 2, 1, u"4.00", u"AMBERIEU");
    putParcel(2, 1, 3, u"2.50");
    // Islet number 0 marks a deleted slot. It yields no row, but parcelCount remains 5 because it
    // is the counter and not the number of rows.
    putParcel(3, 0, 0, u"9.00"); // deleted
    putParcel(4, 1, 1, u"1.00");
    putParcel(5, 2, 2, u"", u"AMBRONAY");
    writeBytes(u"Registre/K7ListeParc.fic", "5\r\n");
    putIslet(1, 2, u"10.00");
    putIslet(2, 0, u"");
    putIslet(3, 1, u"3.00");
    putIslet(4, 5, u"7.50");
    putIslet(5, 6, u"1.00"); // past the counter
    writeBytes(u"Registre/K7ListeIlots.fic", "4\r\n");

    const RegisterLists lists = loadRegisterLists();
    EXPECT_EQ(lists.parcelCount, 5);
    ASSERT_EQ(lists.parcels.size(), 4u);
    QStringList order;
    for (const ParcelRow &row : lists.parcels)
        order.append(row.registerNo);
    // Sorted by islet and then parcel number: slot 4 is 1/1, slot 2 is 1/3, slot 1 is 2/1 and slot
    // 5 is 2/2.
    EXPECT_EQ(order, (QStringList{u"4"_qs, u"2"_qs, u"1"_qs, u"5"_qs}));
    // The name was stored with spaces around it and comes back trimmed.
    EXPECT_EQ(lists.parcels[0].cells().mid(1, 5),
              (QStringList{u"001"_qs, u"001"_qs, u""_qs, u"Champ"_qs, u"1.00"_qs}));
    EXPECT_EQ(lists.parcels[0].maxN, u"040_030_010");

    ASSERT_TRUE(lists.isletItems);
    ASSERT_EQ(lists.isletItems->size(), 3u);
    EXPECT_EQ(lists.isletItems->at(0).text, u"001");
    // Items are sorted by islet number but keep the slot they were read from: islet 001 is in slot
    // 3.
    EXPECT_EQ(lists.isletItems->at(0).slot, 3);
    ASSERT_EQ(lists.islets.size(), 3u);
    // Used is 1.00 + 2.50 = 3.50, more than the reference of 3.00, so the available area is
    // negative: -0.50.
    EXPECT_EQ(lists.islets[0].cells(), (QStringList{u"3"_qs, u"001"_qs, u"3.00"_qs, u""_qs,
                                                    u"3.50"_qs, u"-0.50"_qs, u"AMBRONAY"_qs, u""_qs}));
    // The islet's second parcel has an empty gross area, which counts as 0.
    EXPECT_EQ(lists.islets[1].used, u"4.00");
    EXPECT_EQ(lists.islets[1].commune, u"AMBRONAY"); // the islet's last parcel in grid order
    // An islet without parcels has nothing used, so its whole 7.50 is available and its commune
    // stays empty.
    EXPECT_EQ(lists.islets[2].used, u"0.00");
    EXPECT_EQ(lists.islets[2].available, u"7.50");
    EXPECT_TRUE(lists.islets[2].commune.isEmpty());
}

TEST_F(RegisterListsTest, ChoicesOfTheActivation)
{
    const auto item = [](const char16_t *label) {
        storage::Record record(catalogues::PickListItem::SlotLength);
        record.set(catalogues::PickListItem::Label, label);
        return record.bytes();
    };
    // Reading stops at the first blank label, so LABO 4 is not listed and two laboratories remain.
    writeBytes(u"Propos/K7ParcLabos.fic", item(u"LABO 1") + item(u"LABO 2") + item(u" ") + item(u"LABO 4"));
    writeBytes(u"Propos/K7PropParcUN.fic", item(u"50") + item(u"120"));
    // An owner record has its number in the first two bytes, low byte first, the category at
    // offset 2 and the name at offset 42.
    QByteArray owner(608, ' ');
    owner[0] = 1;
    owner[1] = 0;
    owner.replace(2, 8, "Proprios");
    owner.replace(42, 6, "Dupont");
    writeBytes(u"Propos/K7PropTiers.fic", owner);
    writeBytes(u"Propos/K7ListePropTiers.fic", "1\r\n");

    const RegisterChoices choices = loadRegisterChoices(OwnerCategory);
    ASSERT_EQ(choices.laboratories.size(), 2);
    // Laboratory labels keep their padding to 40 characters, while the maximum inputs below come
    // back trimmed.
    EXPECT_EQ(choices.laboratories[0], u"LABO 1"_qs.leftJustified(40));
    EXPECT_EQ(choices.maximumInputs, (QStringList{u"50"_qs, u"120"_qs}));
    ASSERT_EQ(choices.owners.size(), 1u);
    EXPECT_EQ(choices.owners[0].name, u"Dupont");
    EXPECT_EQ(choices.owners[0].recordNo, 1);
}

TEST_F(RegisterListsTest, MaximumTotals)
{
    // The nine boxes form three lines: box i (0 to 2) is the total of boxes i + 3 and i + 6.
    // Leaving a part pads it to three digits and renews its total: 40 + 0 = 040, then 40 + 10 =
    // 050.
    std::array<QString, 9> boxes;
    boxes[3] = u"40"_qs;
    leaveMaximumBox(boxes, 3);
    EXPECT_EQ(boxes[3], u"040");
    EXPECT_EQ(boxes[0], u"040");
    boxes[6] = u"10"_qs;
    leaveMaximumBox(boxes, 6);
    EXPECT_EQ(boxes[0], u"050");
    boxes[2] = u"99"_qs;
    boxes[5] = u""_qs;
    leaveMaximumBox(boxes, 5); // both parts 0: the total stays
    EXPECT_EQ(boxes[5], u"000");
    EXPECT_EQ(boxes[2], u"99");
    // Box 1 is itself a total: leaving it empty just turns it into 000.
    leaveMaximumBox(boxes, 1);
    EXPECT_EQ(boxes[1], u"000");
}

TEST(RegisterCardTest, EmptyingTheCardKeepsCommuneTenureAndSoilType)
{
    ParcelCard card;
    // The texts are in the order commune, INSEE code, name, first note. The first two must survive
    // the emptying and the others must not.
    card.text = {u"AMBRONAY"_qs, u"01 007"_qs, u"Champ"_qs, u"n"_qs, {}, {}, {}};
    card.tenure = 2;
    card.areas[0] = u"3.00"_qs;
    card.analysis.soilType = 1;
    // Emptying resets the marks to green and the date to its mask, while the soil type, part of
    // the same analysis, is kept.
    card.analysis.marks[5] = MarkRed;
    card.analysis.date = u"01/02/2020"_qs;
    emptyCard(card);
    EXPECT_EQ(card.text[cardtext::Commune], u"AMBRONAY");
    EXPECT_EQ(card.text[cardtext::Insee], u"01 007");
    EXPECT_TRUE(card.text[cardtext::Name].isEmpty());
    EXPECT_TRUE(card.text[cardtext::FirstNote].isEmpty());
    EXPECT_EQ(card.tenure, 2);
    EXPECT_TRUE(card.areas[0].isEmpty());
    EXPECT_EQ(card.analysis.soilType, 1);
    EXPECT_EQ(card.analysis.marks[5], MarkGreen);
    EXPECT_EQ(card.analysis.date, u"__/__/____");
}
