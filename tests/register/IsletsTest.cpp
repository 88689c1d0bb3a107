/*
 * Tests the islet side of the parcel card: choosing an islet for a card, confirming the frame that
 * sets an islet's areas, and deleting an islet. The first three groups of tests work in memory:
 * the called functions receive the card, the frame and the grid rows and change them in place, so
 * later steps of a test build on what earlier steps left there. The deletion test also writes
 * files and compares their bytes. The shared parcel rows supply the areas and numbers from which
 * totals and next parcel numbers are worked out.
 */
#include "register/Islets.h"

#include "register/IsletRecord.h"
#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"

using namespace parcels;

namespace {

ParcelRow parcel(const char16_t *islet, const char16_t *number, const char16_t *gross,
                 const char16_t *commune = u"AMBRONAY", const char16_t *insee = u"01 007")
{
    ParcelRow row;
    row.isletNo = QString::fromUtf16(islet);
    row.parcelNo = QString::fromUtf16(number);
    row.gross = QString::fromUtf16(gross);
    row.commune = QString::fromUtf16(commune);
    row.insee = QString::fromUtf16(insee);
    return row;
}

// Used and available areas are passed separately and not computed, so a test can start from a row
// whose figures disagree with the parcel rows. The fourth cell is fixed at 0.00.
IsletRow islet(const char16_t *slot, const char16_t *number, const char16_t *reference,
               const char16_t *used, const char16_t *available)
{
    return IsletRow{QString::fromUtf16(slot), QString::fromUtf16(number),
                    QString::fromUtf16(reference), u"0.00"_qs, QString::fromUtf16(used),
                    QString::fromUtf16(available), u"AMBRONAY"_qs, u"01 007"_qs};
}

// Islet 001 totals 2.00 + 3.00 + 1.00 = 6.00 and has no parcel 003, so taking the highest number
// plus one (005) can be told from counting rows (004) or filling the gap (003). Its last row has
// another commune than the islet row, which shows where a card's commune came from.
const std::vector<ParcelRow> Parcels = {
    parcel(u"001", u"001", u"2.00"), parcel(u"001", u"002", u"3.00"),
    parcel(u"001", u"004", u"1.00", u"AMBERIEU", u"01 004"), parcel(u"002", u"001", u"5.00")};

} // namespace

class IsletsTest : public ProgramFolderTest {};

TEST_F(IsletsTest, ChoosingTheIsletOfANewCard)
{
    const std::vector<IsletRow> islets = {islet(u"1", u"001", u"10.00", u"6.00", u"4.00")};
    ParcelCard card;
    card.islet = u"1"_qs;
    // Every box starts at 9.00 so that a box that is emptied can be told from one that was never
    // filled. Gross then receives the islet's available area, 10.00 - 6.00 = 4.00.
    card.areas.fill(u"9.00"_qs);
    IsletChoice choice = chooseCardIslet(card, false, Parcels, islets);
    EXPECT_FALSE(choice.refusal);
    EXPECT_FALSE(choice.openFrame);
    EXPECT_EQ(card.islet, u"001");
    EXPECT_EQ(card.parcelNo, u"005"); // after 001, 002 and 004
    EXPECT_EQ(card.text[cardtext::Commune], u"AMBRONAY"); // the islet grid's commune
    EXPECT_EQ(card.areas[areabox::Gross], u"4.00");
    EXPECT_EQ(card.areas[areabox::Last], u"4.00");
    EXPECT_TRUE(card.areas[areabox::Uncultivated].isEmpty());
    EXPECT_TRUE(card.areas[areabox::PastureOutsideSpe].isEmpty());

    // Another islet on the same card: renumbered, the frame stays closed.
    card.islet = u"7"_qs;
    choice = chooseCardIslet(card, false, Parcels, islets);
    EXPECT_EQ(card.islet, u"007");
    EXPECT_EQ(card.parcelNo, u"001");
    EXPECT_FALSE(choice.openFrame);

    // An empty card and an islet without parcel: number 001 and the frame opens.
    ParcelCard empty;
    empty.islet = u"7"_qs;
    choice = chooseCardIslet(empty, false, Parcels, islets);
    EXPECT_EQ(empty.parcelNo, u"001");
    EXPECT_TRUE(choice.openFrame);
    EXPECT_EQ(empty.text[cardtext::Commune], u"AMBRONAY"); // the parcel grid's last row
}

TEST_F(IsletsTest, ChoosingRefusalsAndLoadedCards)
{
    // Empty, zero and non-numeric text all count as no islet number and get the same refusal.
    for (const QString &text : {u""_qs, u"0"_qs, u"abc"_qs}) {
        ParcelCard card;
        card.islet = text;
        const IsletChoice choice = chooseCardIslet(card, false, Parcels, {});
        ASSERT_TRUE(choice.refusal);
        EXPECT_EQ(choice.refusal->text, u"Veuillez rentrer un numéro d'Ilôt");
        EXPECT_EQ(choice.refusal->title, u"Création d'un Ilôt");
    }
    ParcelCard loaded;
    loaded.islet = u"2"_qs;
    loaded.parcelNo = u"003"_qs;
    loaded.areas[0] = u"1.00"_qs;
    // With the second argument true the islet number is still padded to three digits, but the
    // parcel number and areas of the loaded card are left alone: 003 is kept although 002 would be
    // next in islet 002.
    chooseCardIslet(loaded, true, Parcels, {islet(u"1", u"002", u"9.00", u"5.00", u"4.00")});
    EXPECT_EQ(loaded.islet, u"002");
    EXPECT_EQ(loaded.parcelNo, u"003");
    EXPECT_EQ(loaded.areas[0], u"1.00");
}

TEST_F(IsletsTest, ConfirmingTheFrame)
{
    // A grid without islets holds one empty row. Confirming fills that row, so the size stays 1.
    std::vector<IsletRow> islets = {IsletRow{}};
    ParcelCard card;
    card.islet = u"003"_qs;
    IsletFrame frame{u"12.5"_qs, u""_qs};
    IsletConfirmation done = confirmIsletFrame(frame, islets, card, Parcels);
    EXPECT_TRUE(done.closeFrame);
    ASSERT_EQ(islets.size(), 1u);
    // The slot cell stays empty for an islet entered through the frame. Islet 003 has no parcel,
    // so used is 0.00 and the whole 12.50 is available; the empty second box of the frame becomes
    // 0.00.
    EXPECT_EQ(islets[0].cells(), (QStringList{u""_qs, u"003"_qs, u"12.50"_qs, u"0.00"_qs,
                                              u"0.00"_qs, u"12.50"_qs, u""_qs, u""_qs}));
    EXPECT_EQ(card.areas[areabox::Spe], u"12.50");
    EXPECT_TRUE(card.areas[areabox::Uncultivated].isEmpty());
    EXPECT_TRUE(frame.reference.isEmpty());

    // A new islet number adds a row.
    card.islet = u"005"_qs;
    frame = IsletFrame{u"3"_qs, u"1"_qs};
    confirmIsletFrame(frame, islets, card, Parcels);
    ASSERT_EQ(islets.size(), 2u);
    EXPECT_EQ(islets[1].isletNo, u"005");

    // An edited row: the available area follows the reference.
    std::vector<IsletRow> listed = {islet(u"1", u"001", u"9.00", u"8.00", u"1.00")};
    // The third member is the index of the edited row. It decides the target, since the card still
    // holds islet 005 while row 0 is islet 001.
    frame = IsletFrame{u"10"_qs, u""_qs, 0};
    EXPECT_TRUE(confirmIsletFrame(frame, listed, card, Parcels).closeFrame);
    EXPECT_EQ(listed[0].available, u"2.00");
    // A reference below the used area is accepted and gives a negative available area, 7 - 8 =
    // -1.00.
    frame = IsletFrame{u"7"_qs, u""_qs, 0};
    confirmIsletFrame(frame, listed, card, Parcels);
    EXPECT_EQ(listed[0].available, u"-1.00");

    // A "new" islet already listed updates its row and the frame stays open.
    card.islet = u"001"_qs;
    card.text[cardtext::Commune] = u"AMBERIEU"_qs;
    // Without a row index the islet is looked up by the card's number, and used is added up again
    // from the parcel rows: 6.00, leaving 20 - 6 = 14.00. The card's commune replaces the one in
    // the row.
    frame = IsletFrame{u"20"_qs, u""_qs};
    done = confirmIsletFrame(frame, listed, card, Parcels);
    EXPECT_FALSE(done.closeFrame);
    EXPECT_EQ(listed[0].used, u"6.00");
    EXPECT_EQ(listed[0].available, u"14.00");
    EXPECT_EQ(listed[0].commune, u"AMBERIEU");
    EXPECT_EQ(card.areas[areabox::Gross], u"14.00");
    EXPECT_EQ(frame.reference, u"20.00");

    // The reference area is required even when the second box of the frame is filled.
    frame = IsletFrame{u""_qs, u"2"_qs};
    done = confirmIsletFrame(frame, listed, card, Parcels);
    ASSERT_TRUE(done.refusal);
    EXPECT_EQ(done.refusal->text, u"Veuillez rentrer une Surface pour l'Ilôt");
}

TEST_F(IsletsTest, DeletingAnIslet)
{
    const IsletRow withParcel = islet(u"1", u"001", u"9.00", u"0.00", u"9.00");
    EXPECT_EQ(checkIsletDeletion(withParcel, Parcels), IsletDeletion::HasParcels);
    // A row without a slot number has nothing stored to erase, so no question is asked.
    EXPECT_EQ(checkIsletDeletion(islet(u"", u"009", u"1.00", u"0.00", u"1.00"), Parcels),
              IsletDeletion::Nothing);
    const IsletRow free = islet(u"2", u"009", u"1.00", u"0.00", u"1.00");
    EXPECT_EQ(checkIsletDeletion(free, Parcels), IsletDeletion::Ask);

    // Three slots of 122 bytes filled with a visible byte, so any write outside the erased slot
    // would show.
    writeBytes(u"Registre/K7Ilots.fic", QByteArray(3 * 122, 'x'));
    writeBytes(u"Registre/K7ListeIlots.fic", "3\r\n");
    ASSERT_TRUE(eraseIslet(free));
    // An erased slot has islet number 0 in its first two bytes and spaces in the other 120. Slot 2
    // starts at (2 - 1) x 122 = 122, and the counter keeps its value because the slot still
    // exists.
    QByteArray expected = QByteArray("\0\0", 2) + QByteArray(120, ' ');
    EXPECT_EQ(readBytes(u"Registre/K7Ilots.fic").mid(122, 122), expected);
    EXPECT_EQ(readBytes(u"Registre/K7Ilots.fic").mid(0, 122), QByteArray(122, 'x'));
    EXPECT_EQ(readBytes(u"Registre/K7ListeIlots.fic"), "3\r\n");
}
