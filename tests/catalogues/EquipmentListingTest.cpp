/*
 * Fills the name lists and card files of several types, then compares the complete listing,
 * heading included. The expected rows pin down the order of types, the order within a type and
 * which file each column comes from.
 */
#include "catalogues/EquipmentListing.h"

#include "EquipmentFixture.h"

using namespace catalogues;
using namespace equipmentfixture;

class EquipmentListingTest : public EquipmentTest {};

TEST_F(EquipmentListingTest, AnEmptyCatalogueGivesTheHeadingAndOneEmptyRow)
{
    for (const EquipmentType &type : equipmentTypes())
        writeBytes(type.nameList, "0,0\r\n");
    EXPECT_EQ(equipmentListingRows(),
              (QList<QStringList>{{u"Type"_qs, u"Nom"_qs, u"Marque"_qs}, {{}, {}, {}}}));
}

TEST_F(EquipmentListingTest, ListsEveryTypeInTheOrderOfTheTypeBar)
{
    // Types are saved in reverse and Bb before Aa, so the expected order cannot come from the
    // order of saving.
    for (const char16_t *word : {u"Divers", u"Irrigation", u"Tracteurs"}) {
        EquipmentCatalogue equipment = catalogue(word);
        // mid(2) cuts the two leading blanks, leaving Bb.
        equipment.card().MatosText[0] = u"  Bb"_qs.mid(2);
        equipment.card().MatosText[1] = u"Marque "_qs + QString::fromUtf16(word);
        ASSERT_EQ(equipment.save(WorkingDate), EquipmentSave::Saved);
        // This save starts from a reset card, hence the empty make beside Aa.
        saveNew(equipment, u"Aa"_qs);
    }
    // A number 0 or below is skipped and the list goes on; a number past the
    // end of the card file gives an empty row; the name comes from the card.
    writeBytes(
        u"Propos/K7ListeMatosSol.fic",
        "\"Zero\",\"000\"\r\n\"Moins\",\"-2\"\r\n\"Loin\",\"009\"\r\n\"Renomm\xE9\",\"001\"\r\n");
    // 10 + 40 + 40 + 753 makes one slot of 843 bytes, so number 009 lies past the end, and Herse
    // from the card replaces the listed name.
    writeBytes(u"Propos/K7MatosSol.fic", padded(u"01/01/2024"_qs, 10) + padded(u"Herse"_qs, 40)
                                             + padded(u"Kuhn"_qs, 40) + QByteArray(753, ' '));
    const QList<QStringList> rows = equipmentListingRows();
    const QList<QStringList> expected{
        {u"Type"_qs, u"Nom"_qs, u"Marque"_qs},
        {u"Tracteurs"_qs, u"Aa"_qs, {}},
        {u"Tracteurs"_qs, u"Bb"_qs, u"Marque Tracteurs"_qs},
        {u"Sol"_qs, {}, {}},
        {u"Sol"_qs, u"Herse"_qs, u"Kuhn"_qs},
        {u"Irrigation"_qs, u"Aa"_qs, {}},
        {u"Irrigation"_qs, u"Bb"_qs, u"Marque Irrigation"_qs},
        {u"Divers"_qs, u"Aa"_qs, {}},
        {u"Divers"_qs, u"Bb"_qs, u"Marque Divers"_qs},
    };
    EXPECT_EQ(rows, expected);
}
