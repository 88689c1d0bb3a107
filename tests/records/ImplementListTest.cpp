/*
 * Checks the rows that an equipment family's implement list shows, which are built from the
 * family's name list, its cards and the tractor pairings kept in a single file. The helpers write
 * cards and pairings into chosen slots through the record layouts, and the tests write the name
 * list as raw text. The files have to be in place before implementRows is called, since the rows
 * come from them.
 */
#include "catalogues/EquipmentRecords.h"
#include "catalogues/EquipmentTypes.h"
#include "records/ImplementList.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"

#include <gtest/gtest.h>

using records::implementRows;
using records::ImplementRow;

namespace {

class ImplementListTest : public ProgramFolderTest {
protected:
    // The pairing file lies in Propos, so the folder is made before a test body writes there.
    ImplementListTest() { makeFolder(u"Propos"); }

    // Numbers go into MatosNb from index 0 in the order given, and a card without numbers leaves
    // those fields unset. A failed ASSERT_TRUE ends only this helper, not the test that called it.
    void card(const catalogues::EquipmentType &family, int slot, const QString &name,
              const QStringList &numbers = {})
    {
        const storage::FixtureWriteScope fixtureWrites;
        using E = catalogues::EquipmentRecord;
        storage::Record record(E::SlotLength);
        record.set(E::MatosText[0], name);
        for (int i = 0; i < numbers.size(); ++i)
            record.set(E::MatosNb[std::size_t(i)], numbers[i]);
        ASSERT_TRUE(storage::RecordFile(family.cardFile, E::SlotLength).write(slot, record));
    }

    void pair(int slot, const QString &family, const QString &name, const QString &partner,
              qint16 hours, qint16 minutes)
    {
        const storage::FixtureWriteScope fixtureWrites;
        using P = catalogues::TractorPairRecord;
        storage::Record record(P::SlotLength);
        record.set(P::MatAssosFamille, family);
        record.set(P::MatAssosNom, name);
        record.set(P::MatAssosTract, partner);
        record.set(P::MatAssosHeures, hours);
        record.set(P::MatAssosMn, minutes);
        // One cost is padded in front and the other behind; the rows are expected to show both
        // trimmed.
        record.set(P::MatAssosCoutH, u" 38.50");
        record.set(P::MatAssosCoutHa, u"12.00 ");
        ASSERT_TRUE(storage::RecordFile(u"Propos/K7MatosTractAssos.fic", P::SlotLength).write(slot, record));
    }

    // Gathers one column over the rows in their order, so a single comparison checks order,
    // content and row count.
    static QStringList cells(const std::vector<ImplementRow> &rows, int column)
    {
        QStringList column_;
        for (const ImplementRow &row : rows)
            column_ << row.cells[column];
        return column_;
    }
};

} // namespace

TEST_F(ImplementListTest, EachPairingGivesARowAndTheLastRowOfAnImplementIsTintedWhenEven)
{
    const catalogues::EquipmentType &soil = catalogues::equipmentType(1);
    // The list's order, not the slots'; a number 0 ends the list.
    writeBytes(soil.nameList, "\"Herse\",\"002\"\r\n\"Charrue\",\"001\"\r\n\"Rouleau\",\"000\"\r\n"
                              "\"Cultivateur\",\"003\"\r\n");
    card(soil, 1, u"Charrue"_qs);
    card(soil, 2, u" Herse "_qs);
    // Cultivateur has a card, so its absence from the rows comes from the 000 of Rouleau before it
    // in the list.
    card(soil, 3, u"Cultivateur"_qs);
    pair(1, u"Sol"_qs, u"Charrue"_qs, u"JD 6120"_qs, 1, 5);
    // The name matches Herse but the family is Semis, so Herse still gets a single row with blank
    // pairing cells.
    pair(2, u"Semis"_qs, u"Herse"_qs, u"Autre famille"_qs, 0, 0);
    pair(3, u"Sol"_qs, u"Charrue"_qs, u"Fendt 312"_qs, 0, 50);
    // The family @@@@ does not match Sol, so this slot gives no row, yet slot 5 after it is still
    // reached.
    pair(4, u"@@@@"_qs, u"Charrue"_qs, u"Retirée"_qs, 0, 0);
    pair(5, u"Sol"_qs, u"Charrue"_qs, u"Claas 650"_qs, 2, 0);

    const std::vector<ImplementRow> rows = implementRows(soil);
    EXPECT_EQ(cells(rows, 1), (QStringList{u"Herse"_qs, u"Charrue"_qs, u"Charrue"_qs, u"Charrue"_qs}));
    // The list's "002" is shown as "2", without its leading zeros.
    EXPECT_EQ(cells(rows, 0), (QStringList{u"2"_qs, u"1"_qs, u"1"_qs, u"1"_qs}));
    EXPECT_EQ(rows[0].cells.mid(2, 5), (QStringList{u""_qs, u""_qs, u""_qs, u""_qs, u""_qs}));
    // Minutes take two digits, so 1 h 5 gives "1" and "05".
    EXPECT_EQ(rows[1].cells.mid(2, 5),
              (QStringList{u"JD 6120"_qs, u"1"_qs, u"05"_qs, u"38.50"_qs, u"12.00"_qs}));
    EXPECT_EQ(cells(rows, 2).last(), u"Claas 650");
    // Rows 1 to 4: Herse alone on row 1, Charrue ending on row 4.
    EXPECT_EQ((std::vector<bool>{rows[0].tinted, rows[1].tinted, rows[2].tinted, rows[3].tinted}),
              (std::vector<bool>{false, false, false, true}));
}

TEST_F(ImplementListTest, IrrigationEquipmentShowsItsQuantityAndPrices)
{
    const catalogues::EquipmentType &irrigation = catalogues::equipmentType(5);
    writeBytes(irrigation.nameList, "\"Enrouleur\",\"001\"\r\n");
    // The card holds 0.50, 30, 15.00, while columns 4 to 6 show 30, 0.50, 15.00: the first two
    // change places.
    card(irrigation, 1, u"Enrouleur"_qs, {u"0.50"_qs, u"30"_qs, u"15.00"_qs});
    const std::vector<ImplementRow> rows = implementRows(irrigation);
    // Stops the test here on a wrong count, because rows[0] is read next.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells, (QStringList{u"1"_qs, u"Enrouleur"_qs, u""_qs, u""_qs, u"30"_qs,
                                          u"0.50"_qs, u"15.00"_qs, u""_qs}));
    EXPECT_TRUE(implementRows(catalogues::equipmentType(7)).empty()) << "no name list, no implement";
}
