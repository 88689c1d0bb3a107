/*
 * Drives the charge catalogue without a screen and compares what it leaves in its two files: the
 * fixed-length slots and the counter that says how many of them count. A charge is typed into the
 * card, saved, then opened again through the list's selection. Modifying and deleting take two
 * steps, a question and its answer, and the slot is written at the answer. Several tests write the
 * files by hand first, so that reading is checked apart from saving.
 */
#include "catalogues/ChargeCatalogue.h"
#include "catalogues/ChargeRecord.h"

#include "PickListFixture.h"
#include "catalogues/PickListWindow.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/WriteFaultSweep.h"

using namespace catalogues;
using picklistfixture::int16Bytes;
using picklistfixture::padded;
using picklistfixture::WorkingDate;

namespace {

// A charge slot laid out by hand from the documented offsets.
QByteArray chargeSlot(int slot, const QString &type, const QString &name, const QString &cost,
                      const QString &supplier = {})
{
    // The fields follow one another without separators: number 2 bytes, date 10, type 40, name 40,
    // supplier 40, so the name starts at 2 + 10 + 40 = 52 and the cost, after notes, a reserve and
    // the observation, at 482. With the blank end the slot makes 637 bytes.
    return int16Bytes(qint16(slot)) + padded(u"01/02/2023"_qs, 10) + padded(type, 40)
           + padded(name, 40) + padded(supplier, 40) + QByteArray(160 + 40, ' ')
           + QByteArray(150, ' ') + padded(cost, 11) + QByteArray(4 * 11 + 2 * 40 + 2 * 10, ' ');
}

} // namespace

class ChargeCatalogueTest : public ProgramFolderTest {
protected:
    ChargeCatalogueTest() { makeFolder(storage::subpath::CataloguesFolder); }

    // Choosing the type also fills the list, so files written by hand must be in place before this
    // call.
    ChargeCatalogue catalogue(const QString &type = u"Assurances"_qs)
    {
        ChargeCatalogue charges(listSortsBefore);
        charges.chooseType(type);
        return charges;
    }
    // The text must match exactly; when no entry has it, the earlier selection stays.
    static void select(ChargeCatalogue &charges, const QString &name)
    {
        for (int row = 0; row < int(charges.entries().size()); ++row)
            if (charges.entries()[std::size_t(row)].text == name)
                charges.select(row);
    }
    // Sets just the name and the cost. What else the card holds, and whether a charge is open,
    // carries over from the call before.
    static ChargeSave saveNew(ChargeCatalogue &charges, const QString &name,
                              const QString &cost = u"10.00"_qs)
    {
        charges.card().name = name;
        charges.card().cost = cost;
        return charges.save(WorkingDate);
    }
};

TEST_F(ChargeCatalogueTest, LayoutCoversTheSlot)
{
    using C = ChargeRecord;
    EXPECT_TRUE(storage::FieldSpans(C::SlotNo, C::UpdateDate, C::Type, C::Name, C::Supplier,
                                    C::Notes, C::Reserved1, C::Observation, C::CostPerHectare,
                                    C::ReservedNumbers, C::ReservedTexts, C::ReservedCodes)
                    .tile(C::Length));
    // Ties the hand-made slot to the record's own length: were they to differ, every slot after
    // the first would be read out of step.
    EXPECT_EQ(chargeSlot(1, {}, {}, {}).size(), C::Length);
}

TEST_F(ChargeCatalogueTest, ANewChargeGoldenBytesAndItsCounter)
{
    ChargeCatalogue charges = catalogue(u"Charges financières"_qs);
    charges.card() = {u"Agios"_qs, u"Crédit Agricole"_qs, {u"n1"_qs, {}, {}, u"n4"_qs},
                      u"12.5"_qs, u"obs"_qs, u"__/__/____"_qs};
    ASSERT_EQ(charges.save(WorkingDate), ChargeSave::Saved);

    // The slot takes the working date, not the blank mask in the card's date box. The cost is
    // stored as typed, "12.5", and the unused second and third notes are 80 blanks.
    QByteArray expected = int16Bytes(1) + padded(WorkingDate.toString(), 10)
                          + padded(u"Charges financières"_qs, 40) + padded(u"Agios"_qs, 40)
                          + padded(u"Crédit Agricole"_qs, 40) + padded(u"n1"_qs, 40)
                          + QByteArray(80, ' ') + padded(u"n4"_qs, 40) + QByteArray(40, ' ')
                          + padded(u"obs"_qs, 150) + padded(u"12.5"_qs, 11)
                          + QByteArray(4 * 11 + 2 * 40 + 2 * 10, ' ');
    EXPECT_EQ(readBytes(storage::subpath::MiscCharges), expected);
    EXPECT_EQ(readBytes(storage::subpath::MiscChargeCounter), "1\r\n");
    ASSERT_EQ(charges.entries().size(), 1u);
    EXPECT_EQ(charges.entries()[0].slot, 1);
    EXPECT_FALSE(charges.isOpen());
    EXPECT_TRUE(charges.card().name.isEmpty());
    EXPECT_EQ(charges.card().updateDate, u"__/__/____"); // the date box keeps its content
}

// A kill, a power cut or a full disk at any write of a new card, then the
// start: the card and its counter as before or as after; the save made again
// counts the one card more.
TEST_F(ChargeCatalogueTest, ANewChargeStoppedAtAnyWriteIsAsBeforeOrAsAfter)
{
    ChargeCatalogue charges = catalogue();
    ASSERT_EQ(saveNew(charges, u"Grêle"_qs), ChargeSave::Saved);
    const auto before = folderContents(m_folder.path());
    // The save reports success as a bool, which the sweep of failed writes needs; the sweep of
    // kills looks at the files alone.
    const auto save = [&] { return saveNew(charges, u"Incendie"_qs) == ChargeSave::Saved; };
    EXPECT_GE(killOrCutPowerAtEveryWriteThenStart(m_folder.path(), [&] { save(); }), 2);
    // The first sweep leaves the new charge in the folder or not, depending on where it stopped.
    // Without this the second could start from a folder where "Incendie" exists and be refused as
    // a duplicate.
    putFolderBack(m_folder.path(), before);
    expectEveryWriteFailureUndone(m_folder.path(), save);
    EXPECT_EQ(readBytes(storage::subpath::MiscChargeCounter), "2\r\n");
    // Second slot, name field: one slot length plus 52 bytes.
    EXPECT_EQ(readBytes(storage::subpath::MiscCharges).mid(ChargeRecord::SlotLength + 52, 8), "Incendie");
}

TEST_F(ChargeCatalogueTest, TheListShowsTheTypeTrimmedAndExactly)
{
    // Each slot tries one rule: blanks after the type do not count, a small first letter makes
    // another type, and slot 4 lies past the counter of 3. That leaves slots 1 and 3, listed by
    // name, so slot 3 comes first.
    writeBytes(storage::subpath::MiscCharges, chargeSlot(1, u"Assurances  "_qs, u"Grêle"_qs, u"3"_qs)
                                         + chargeSlot(2, u"assurances"_qs, u"Vol"_qs, u"3"_qs)
                                         + chargeSlot(3, u"Assurances"_qs, u"Bris"_qs, u"3"_qs)
                                         + chargeSlot(4, u"Assurances"_qs, u"Past"_qs, u"3"_qs));
    writeBytes(storage::subpath::MiscChargeCounter, "3\r\n");
    ChargeCatalogue charges = catalogue();
    ASSERT_EQ(charges.entries().size(), 2u);
    EXPECT_EQ(charges.entries()[0].text, u"Bris");
    EXPECT_EQ(charges.entries()[0].slot, 3);
    EXPECT_EQ(charges.entries()[1].text, u"Grêle");
    // The counter alone decides how far the file is read: at 0 the four slots are still there and
    // none is listed.
    writeBytes(storage::subpath::MiscChargeCounter, "0\r\n");
    charges.fillList();
    EXPECT_TRUE(charges.entries().empty());
}

TEST_F(ChargeCatalogueTest, RefusalsWriteNothingAndKeepTheCard)
{
    ChargeCatalogue charges = catalogue();
    ASSERT_EQ(saveNew(charges, u"Grêle"_qs), ChargeSave::Saved);
    const QByteArray before = readBytes(storage::subpath::MiscCharges);
    struct Case {
        QString name;
        ChargeSave outcome;
    };
    // A name that starts with a blank is refused like an empty one, while blanks at the end are
    // dropped before comparing, so "Grêle  " meets the stored "Grêle".
    for (const Case &c : {Case{{}, ChargeSave::NoName}, Case{u" Grêle"_qs, ChargeSave::NoName},
                          Case{u"Grêle  "_qs, ChargeSave::DuplicateName}}) {
        EXPECT_EQ(saveNew(charges, c.name, u"7"_qs), c.outcome) << c.name.toStdString();
        EXPECT_EQ(charges.card().name, c.name);
        EXPECT_EQ(charges.card().cost, u"7");
    }
    EXPECT_EQ(readBytes(storage::subpath::MiscCharges), before);

    // The same name under another type is another charge.
    ChargeCatalogue taxes = catalogue(u"Impôts et taxes"_qs);
    EXPECT_EQ(saveNew(taxes, u"Grêle"_qs), ChargeSave::Saved);

    // 32767 is the highest number the slot's signed 16-bit field holds, so the next charge has no
    // number. The file keeps its two slots, one "Grêle" under each type.
    writeBytes(storage::subpath::MiscChargeCounter, "32767\r\n");
    EXPECT_EQ(saveNew(taxes, u"Foncier"_qs), ChargeSave::CatalogueFull);
    EXPECT_EQ(storage::RecordFile(storage::subpath::MiscCharges, ChargeRecord::SlotLength).slotCount(), 2);
}

TEST_F(ChargeCatalogueTest, AModificationWritesTheSlotDoubleClickedWhateverIsSelected)
{
    ChargeCatalogue charges = catalogue();
    saveNew(charges, u"Bris"_qs);
    saveNew(charges, u"Grêle"_qs);
    select(charges, u"Grêle"_qs);
    charges.openSelected();
    EXPECT_EQ(charges.openSlot(), 2);
    EXPECT_EQ(charges.card().cost, u"10.00");
    // The selection moves to slot 1 while slot 2 stays open. A save that followed the selection
    // would overwrite "Bris".
    select(charges, u"Bris"_qs);
    charges.card().name = u"Tempête"_qs; // a modified name is not compared
    // This save writes nothing yet; it hands back the question, and the answer below does the
    // writing.
    ASSERT_EQ(charges.save(WorkingDate), ChargeSave::AskModification);
    ASSERT_EQ(charges.answerModification(true, WorkingDate), ChargeSave::Saved);

    const storage::RecordFile file(storage::subpath::MiscCharges, ChargeRecord::SlotLength);
    EXPECT_EQ(basic::trimSpaces(file.read(1).get(ChargeRecord::Name)), u"Bris");
    EXPECT_EQ(basic::trimSpaces(file.read(2).get(ChargeRecord::Name)), u"Tempête");
    // A modification rewrites its slot in place, so the counter stays at 2.
    EXPECT_EQ(readBytes(storage::subpath::MiscChargeCounter), "2\r\n");
    EXPECT_EQ(charges.entries()[1].text, u"Tempête");
    EXPECT_EQ(charges.entries()[1].slot, 2);

    select(charges, u"Bris"_qs);
    charges.openSelected();
    // Declining closes the charge and empties the card, so what was typed is lost.
    EXPECT_EQ(charges.answerModification(false, WorkingDate), ChargeSave::Declined);
    EXPECT_FALSE(charges.isOpen());
    EXPECT_TRUE(charges.card().name.isEmpty());
}

TEST_F(ChargeCatalogueTest, ADeletedChargeLeavesEveryListAndTheCardOnItGoesBackToNew)
{
    ChargeCatalogue charges = catalogue();
    saveNew(charges, u"Bris"_qs);
    saveNew(charges, u"Grêle"_qs);
    select(charges, u"Grêle"_qs);
    charges.openSelected();
    EXPECT_FALSE(charges.deleteKey(65));
    // The key only tells whether a deletion is to be asked about; answerDeletion carries it out on
    // the selected entry and, as further down, can be called without the key.
    ASSERT_TRUE(charges.deleteKey(46));
    ASSERT_TRUE(charges.answerDeletion(true));
    EXPECT_FALSE(charges.isOpen());

    const storage::Record mark =
        storage::RecordFile(storage::subpath::MiscCharges, ChargeRecord::SlotLength).read(2);
    // A deleted slot stays in the file with a type that no list asks for. Since the counter does
    // not go down either, the numbers of the other charges hold and number 2 is not given out
    // again: the next charge gets 3.
    EXPECT_EQ(mark.get(ChargeRecord::Type), padded(u"@@@@"_qs, 40));
    EXPECT_EQ(mark.get(ChargeRecord::CostPerHectare), QString(11, u' '));
    EXPECT_EQ(readBytes(storage::subpath::MiscChargeCounter), "2\r\n");
    charges.fillList();
    ASSERT_EQ(charges.entries().size(), 1u);
    EXPECT_EQ(chargeListingRows(listSortsBefore).size(), 2); // header and Bris
    // The name may be used again; it takes a new slot.
    EXPECT_EQ(saveNew(charges, u"Grêle"_qs), ChargeSave::Saved);
    EXPECT_EQ(readBytes(storage::subpath::MiscChargeCounter), "3\r\n");

    // Deleting another entry than the open charge keeps the card.
    select(charges, u"Bris"_qs);
    charges.openSelected();
    charges.card().name = u"typed"_qs;
    // "Bris" is open and "Grêle" selected: the deletion follows the selection, and the card is
    // reset only when both are the same slot.
    select(charges, u"Grêle"_qs);
    ASSERT_TRUE(charges.answerDeletion(true));
    EXPECT_TRUE(charges.isOpen());
    EXPECT_EQ(charges.card().name, u"typed");
}

TEST_F(ChargeCatalogueTest, TheListingTakesEveryTypeWithACostInTypeThenNameOrder)
{
    QByteArray file;
    int slot = 0;
    const auto add = [&](const QString &type, const QString &name, const QString &cost) {
        // The supplier carries the slot number, F1 to F8, so each expected row shows which slot it
        // came from.
        ++slot;
        file += chargeSlot(slot, type, name, cost, u"F"_qs + QString::number(slot));
    };
    add(u"Impôts et taxes"_qs, u"Foncier"_qs, u"20.00"_qs);
    add(u"Assurances"_qs, u"Grêle"_qs, u"3.50"_qs);
    add(u"Fermages, Loyers, Métayages"_qs, u"Fermage"_qs, u"150.00"_qs);
    add(u"Divers autres"_qs, u"Cotisation"_qs, u"1"_qs);
    add(u"Charges financières"_qs, u"Agios"_qs, u"2.00"_qs);
    add(u"Assurances"_qs, u"Bris"_qs, u"0.00"_qs);
    add(u"Assurances"_qs, u"Vide"_qs, {});
    add(u"Assurances"_qs, u"Accident"_qs, u"4"_qs);
    // A ninth slot of zero bytes, within the counter, must be passed over and not end up as a row.
    file += QByteArray(ChargeRecord::SlotLength, '\0');
    writeBytes(storage::subpath::MiscCharges, file);
    writeBytes(storage::subpath::MiscChargeCounter, "9\r\n");

    // Of the nine slots six are listed: "Bris" costs 0.00, "Vide" has no cost, and the last is all
    // zeros. Within "Assurances", slot 8 comes before slot 2 because names decide, not slots.
    const QList<QStringList> rows = chargeListingRows(listSortsBefore);
    const QList<QStringList> expected{
        {u"Type"_qs, u"Intitulé"_qs, u"Fournisseur"_qs, u"Coût/Ha"_qs},
        {u"Assurances"_qs, u"Accident"_qs, u"F8"_qs, u"4"_qs},
        {u"Assurances"_qs, u"Grêle"_qs, u"F2"_qs, u"3.50"_qs},
        {u"Charges financières"_qs, u"Agios"_qs, u"F5"_qs, u"2.00"_qs},
        {u"Divers autres"_qs, u"Cotisation"_qs, u"F4"_qs, u"1"_qs},
        {u"Fermages, Loyers, Métayages"_qs, u"Fermage"_qs, u"F3"_qs, u"150.00"_qs},
        {u"Impôts et taxes"_qs, u"Foncier"_qs, u"F1"_qs, u"20.00"_qs},
    };
    EXPECT_EQ(rows, expected);

    writeBytes(storage::subpath::MiscChargeCounter, "0\r\n");
    // With nothing to list, the header is followed by one row of four empty cells, so there are
    // two rows even then.
    EXPECT_EQ(chargeListingRows(listSortsBefore),
              (QList<QStringList>{expected.front(), QStringList(4)}));
}
