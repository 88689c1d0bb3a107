/*
 * Pins the byte layout of the card, log and pairing records. Field spans are first checked against
 * the record lengths, then a slot built by hand is decoded, and finally lines are written through
 * storage::save and compared byte for byte with expected records. Because the expected bytes are
 * spelled out here and not taken from the field constants, moving a field in the layout makes
 * these tests fail.
 */
#include "catalogues/EquipmentRecords.h"

#include "EquipmentFixture.h"
#include "catalogues/EquipmentCard.h"
#include "catalogues/EquipmentLines.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

using namespace catalogues;
using namespace equipmentfixture;

class EquipmentRecordsTest : public EquipmentTest {};

TEST_F(EquipmentRecordsTest, LayoutsCoverTheirWholeSlots)
{
    using E = EquipmentRecord;
    // The spans are measured against the full record length, so a field added or resized has to be
    // balanced elsewhere, for example in the spare fields.
    EXPECT_TRUE(storage::FieldSpans(E::MatosMaj, E::MatosText, E::MatosObs, E::MatosDateAchat,
                                    E::MatosMiseEnService, E::MatosNb, E::MatosOpt, E::MatosCheck,
                                    E::MatosRes40, E::MatosRes10)
                    .tile(E::Length));
    using L = EquipmentLogRecord;
    EXPECT_TRUE(storage::FieldSpans(L::MatEntNo, L::MatEntFamille, L::MatEntNom, L::MatEntNature,
                                    L::MatEntDate, L::MatEntObjet, L::MatEntIntervenant,
                                    L::MatEntHeures, L::MatEntHa, L::MatEntObs, L::MatEntRes40,
                                    L::MatEntRes10)
                    .tile(L::Length));
    using P = TractorPairRecord;
    EXPECT_TRUE(storage::FieldSpans(P::MatAssosNo, P::MatAssosFamille, P::MatAssosNom,
                                    P::MatAssosTract, P::MatAssosHeures, P::MatAssosMn,
                                    P::MatAssosCoutH, P::MatAssosCoutHa, P::MatAssosRes40,
                                    P::MatAssosRes10)
                    .tile(P::Length));
}

// A card slot laid out by hand from the documented offsets.
static QByteArray handCard()
{
    // Each piece must keep its exact width, since an offset is the sum of the widths before it: 10
    // + 40 + 40 + 280 puts the remarks at 370.
    QByteArray slot;
    slot += padded(u"01/02/2024"_qs, 10);
    slot += padded(u"Semoir Ø"_qs, 40);   // 10, the name
    slot += padded(u"Kuhn"_qs, 40);       // 50
    slot += QByteArray(7 * 40, ' ');      // 90 to 329
    slot += padded(u"Obs"_qs, 150);       // 370
    slot += padded(u"__/__/____"_qs, 10); // 520
    slot += padded(u"05/05/2020"_qs, 10); // 530
    slot += padded(u"12.5"_qs, 11);       // 540, TextNb(0)
    slot += QByteArray(7 * 11, ' ');      // 551 to 627
    slot += padded(u"15000"_qs, 11);      // 628, TextNb(8)
    slot += QByteArray(4 * 11, ' ');      // 639 to 682
    // Nine choices of two characters start at 683, so choice 0 is at 683 and choice 6 at 683 + 6 *
    // 2 = 695.
    slot += padded(u"2"_qs, 2) + QByteArray(5 * 2, ' ') + padded(u"1"_qs, 2) + QByteArray(4, ' ');
    for (int i = 0; i < 21; ++i) // 701, Check(0) to (20)
        slot += int16Bytes(i == 3 ? 1 : 0);
    slot += QByteArray(100, ' '); // 743, the spares
    return slot;
}

TEST_F(EquipmentRecordsTest, CardDecodesTheDocumentedOffsets)
{
    const QByteArray slot = handCard();
    // Checked before decoding, so a slip in the hand-made slot is not mistaken for a decoding
    // error.
    ASSERT_EQ(slot.size(), EquipmentRecord::Length);
    const EquipmentCard card = cardFromRecord(storage::Record::fromBytes(slot));
    EXPECT_EQ(card.updateDate, u"01/02/2024");
    EXPECT_EQ(card.MatosText[0], u"Semoir Ø");
    EXPECT_EQ(card.MatosText[1], u"Kuhn");
    EXPECT_EQ(card.TextObs, u"Obs");
    EXPECT_EQ(card.MaskEdBoxDate[0], u"__/__/____");
    EXPECT_EQ(card.MaskEdBoxDate[1], u"05/05/2020");
    EXPECT_EQ(card.TextNb[0], u"12.5");
    EXPECT_EQ(card.TextNb[8], u"15000");
    EXPECT_EQ(card.Option[0], 2);
    EXPECT_EQ(card.Option[6], 1);
    EXPECT_FALSE(card.Option[1]); // blank: no button
    EXPECT_EQ(card.Check[3], 1);
    EXPECT_EQ(card.Check[4], 0);
}

TEST_F(EquipmentRecordsTest, LinesAreWrittenAtTheDocumentedOffsets)
{
    // The replacement runs as the body of storage::save, whose result tells whether the write went
    // through.
    ASSERT_TRUE(storage::save([] {
        return replaceLogLines(u"Semis", u"Semoir"_qs,
                               {{u"E"_qs, u"03/04/2024"_qs, u"Vidange"_qs, u"Garage"_qs, u"2"_qs, u"10.5"_qs,
                                 u"RAS"_qs, 0}});
    }));
    // The widths add up to 466 bytes, and the first line stored gets number 1 although the line
    // passed in carried 0.
    QByteArray log = int16Bytes(1) + padded(u"Semis"_qs, 20) + padded(u"Semoir"_qs, 40)
                     + padded(u"E"_qs, 2) + padded(u"03/04/2024"_qs, 10) + padded(u"Vidange"_qs, 80)
                     + padded(u"Garage"_qs, 40) + padded(u"2"_qs, 11) + padded(u"10.5"_qs, 11)
                     + padded(u"RAS"_qs, 150) + QByteArray(100, ' ');
    EXPECT_EQ(readBytes(storage::subpath::EquipmentLog), log);

    ASSERT_TRUE(storage::save([] {
        return replacePairLines(u"Récolte", u"Moissonneuse"_qs,
                                {{u"Auto"_qs, u"1"_qs, u"05"_qs, u"40.00"_qs, u"42.00"_qs, 0}});
    }));
    // Hours and minutes are stored as two-byte integers, unlike the costs, which stay text; the
    // record is 268 bytes long.
    QByteArray pair = int16Bytes(1) + padded(u"Récolte"_qs, 20) + padded(u"Moissonneuse"_qs, 40)
                      + padded(u"Auto"_qs, 80) + int16Bytes(1) + int16Bytes(5)
                      + padded(u"40.00"_qs, 11) + padded(u"42.00"_qs, 11) + QByteArray(100, ' ');
    EXPECT_EQ(readBytes(storage::subpath::TractorPairs), pair);
    // The minutes 05 come back as 5, having passed through an integer. The trailing blank in the
    // name does not prevent the match, and the last field now holds the record number.
    EXPECT_EQ(readPairLines(u"Récolte", u"Moissonneuse "_qs),
              (std::vector<PairLine>{{u"Auto"_qs, u"1"_qs, u"5"_qs, u"40.00"_qs, u"42.00"_qs, 1}}));
}
