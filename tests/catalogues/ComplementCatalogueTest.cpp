/*
 * Drives the complement catalogue, which keeps two files in step: fixed-length records, and a name
 * list giving each title with its record number. Opening reads the list and works out the highest
 * number in use; a save then writes the record and its line in the list, and a deletion marks the
 * record and drops the line. Harvests refer to complements by number, which is why the tests watch
 * that a number is not given twice.
 */
#include "catalogues/ComplementCatalogue.h"
#include "catalogues/ComplementRecord.h"

#include "PickListFixture.h"
#include "catalogues/PickListWindow.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

using namespace catalogues;
using picklistfixture::int16Bytes;
using picklistfixture::padded;

class ComplementCatalogueTest : public ProgramFolderTest {
protected:
    // "0,0" is how an empty name list is written; deleting the last complement brings the file
    // back to it.
    ComplementCatalogueTest() { writeBytes(storage::subpath::ComplementNames, "0,0\r\n"); }

    static ComplementCatalogue opened()
    {
        ComplementCatalogue complements(listSortsBefore);
        complements.open();
        return complements;
    }
    static void select(ComplementCatalogue &complements, const QString &title)
    {
        for (int row = 0; row < int(complements.entries().size()); ++row)
            if (complements.entries()[std::size_t(row)].text == title)
                complements.select(row);
    }
    // Clears the card first, so nothing typed for a refused save slips into the next. The default
    // amount per unit lets a caller give a title alone.
    static ComplementSave saveNew(ComplementCatalogue &complements, const QString &title,
                                  const QString &perUnit = u"1"_qs, const QString &perHa = {})
    {
        complements.card() = {};
        complements.card().ComplText[0] = title;
        complements.card().TextNb = {perUnit, perHa};
        return complements.save();
    }
    storage::Record slot(int number) const
    {
        return storage::RecordFile(storage::subpath::Complements, ComplementRecord::SlotLength).read(number);
    }
};

TEST_F(ComplementCatalogueTest, LayoutCoversTheSlot)
{
    using C = ComplementRecord;
    // The fields must cover the record's 514 bytes from end to end.
    EXPECT_TRUE(storage::FieldSpans(C::RecordNo, C::Title, C::Origin, C::AmountPerUnit,
                                    C::AmountPerHectare, C::Observation, C::Notes,
                                    C::ReservedTexts, C::ReservedCodes)
                    .tile(C::Length));
}

TEST_F(ComplementCatalogueTest, TheFirstComplementGoldenBytesAndNameList)
{
    ComplementCatalogue complements = opened();
    EXPECT_TRUE(complements.entries().empty());
    EXPECT_EQ(complements.highestNumber(), 0);
    complements.card() = {{u"Prime qualité"_qs, u"Coopérative"_qs, u"n1"_qs, {}, {}, u"n4"_qs},
                          {u"12.5"_qs, {}},
                          u"obs"_qs};
    ASSERT_EQ(complements.save(), ComplementSave::Saved);

    // Amounts are stored with two decimals in 11 characters: "12.5" becomes "12.50" and the empty
    // one "0.00". The card holds the notes next to the title and origin, but in the record they
    // come after the observation.
    const QByteArray expected = int16Bytes(1) + padded(u"Prime qualité"_qs, 40)
                                + padded(u"Coopérative"_qs, 40) + "12.50      "
                                + "0.00       " + padded(u"obs"_qs, 150) + padded(u"n1"_qs, 40)
                                + QByteArray(80, ' ') + padded(u"n4"_qs, 40)
                                + QByteArray(2 * 40 + 2 * 10, ' ');
    EXPECT_EQ(readBytes(storage::subpath::Complements), expected);
    // The number is padded to three digits, and é takes a single byte.
    EXPECT_EQ(readBytes(storage::subpath::ComplementNames), "\"Prime qualit\xE9\",\"001\"\r\n");
    EXPECT_FALSE(complements.isOpen());
    EXPECT_TRUE(complements.card().ComplText[0].isEmpty());
}

TEST_F(ComplementCatalogueTest, RefusalsComeInTheirOrderAndWriteNothing)
{
    ComplementCatalogue complements = opened();
    ASSERT_EQ(saveNew(complements, u"Prime"_qs), ComplementSave::Saved);
    const QByteArray records = readBytes(storage::subpath::Complements);
    const QByteArray names = readBytes(storage::subpath::ComplementNames);
    struct Case {
        QString title;
        QString perUnit;
        QString perHa;
        ComplementSave outcome;
    };
    // The first three cases have no title either, which shows that the amounts are checked before
    // it: both given, then none, where "0.00" counts as none. A quote is refused, as titles stand
    // between quotes in the name list. Blanks on both sides are dropped before titles are
    // compared.
    const Case cases[] = {
        {{}, u"2"_qs, u"3"_qs, ComplementSave::BothAmounts},
        {{}, {}, u"0.00"_qs, ComplementSave::NoAmount},
        {{}, u"2"_qs, {}, ComplementSave::NoTitle},
        {u"Prime \"A\""_qs, u"2"_qs, {}, ComplementSave::TitleWithQuote},
        {u" Prime  "_qs, {}, u"2"_qs, ComplementSave::DuplicateTitle},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(saveNew(complements, c.title, c.perUnit, c.perHa), c.outcome)
            << c.title.toStdString();
        // The refused card is still there for the user to correct.
        EXPECT_EQ(complements.card().TextNb[0], c.perUnit);
    }
    EXPECT_EQ(readBytes(storage::subpath::Complements), records);
    EXPECT_EQ(readBytes(storage::subpath::ComplementNames), names);
    // A title of blanks is a title.
    EXPECT_EQ(saveNew(complements, u"   "_qs), ComplementSave::Saved);
}

TEST_F(ComplementCatalogueTest, AModificationWritesTheNumberDoubleClickedAndKeepsItsPlace)
{
    ComplementCatalogue complements = opened();
    for (const QString &title : {u"Alpha"_qs, u"Beta"_qs, u"Gamma"_qs})
        saveNew(complements, title);
    select(complements, u"Gamma"_qs);
    complements.openSelected();
    // Typed as "1", shown as it was stored.
    EXPECT_EQ(complements.card().TextNb[0], u"1.00");
    select(complements, u"Alpha"_qs); // a click on another entry
    complements.card().ComplText[0] = u"Aaa"_qs;
    ASSERT_EQ(complements.save(), ComplementSave::AskModification);
    // Declining keeps the complement open with the typed title, so the question can be answered
    // again without retyping.
    EXPECT_EQ(complements.answerModification(false), ComplementSave::Declined);
    EXPECT_TRUE(complements.isOpen());
    EXPECT_EQ(complements.card().ComplText[0], u"Aaa");
    ASSERT_EQ(complements.answerModification(true), ComplementSave::Saved);

    EXPECT_EQ(basic::trimSpaces(slot(3).get(ComplementRecord::Title)), u"Aaa");
    EXPECT_EQ(basic::trimSpaces(slot(1).get(ComplementRecord::Title)), u"Alpha");
    // The new title takes the old one's line, third, although it now sorts first; the order
    // changes when the list is next opened.
    EXPECT_EQ(readBytes(storage::subpath::ComplementNames),
              "\"Alpha\",\"001\"\r\n\"Beta\",\"002\"\r\n\"Aaa\",\"003\"\r\n");
    EXPECT_EQ(saveNew(complements, u"Delta"_qs), ComplementSave::Saved);
    EXPECT_EQ(complements.entries().back().slot, 4);
    // Read again, the list is sorted.
    EXPECT_EQ(opened().entries().front().text, u"Aaa");
}

TEST_F(ComplementCatalogueTest, DeletionMarksTheSlotAndNumbersStayAboveEverySlot)
{
    ComplementCatalogue complements = opened();
    saveNew(complements, u"Alpha"_qs);
    saveNew(complements, u"Beta"_qs);
    select(complements, u"Beta"_qs);
    // Key 46 does nothing here; 8 asks for the deletion, and does so only while an entry is
    // selected.
    EXPECT_FALSE(complements.deleteKey(46));
    ASSERT_TRUE(complements.deleteKey(8));
    ASSERT_TRUE(complements.answerDeletion(true));
    EXPECT_EQ(complements.selected(), -1);
    EXPECT_FALSE(complements.deleteKey(8));
    const storage::Record mark = slot(2);
    EXPECT_EQ(mark.get(ComplementRecord::RecordNo), 2);
    // The mark keeps the number, puts @@@@ in the title and blanks the rest: 2 + 40 + 472 = 514
    // bytes.
    EXPECT_EQ(mark.bytes().mid(2), padded(u"@@@@"_qs, 40) + QByteArray(472, ' '));

    // Opened again, the harvests' complement 2 is not given to a new one.
    ComplementCatalogue reopened = opened();
    // The name list now holds number 1 alone, so the 2 comes from the marked record. Counting from
    // the list would give "Gamma" number 2, and harvests that used "Beta" would show it.
    EXPECT_EQ(reopened.highestNumber(), 2);
    saveNew(reopened, u"Gamma"_qs);
    EXPECT_EQ(reopened.entries().back().slot, 3);

    for (const QString &title : {u"Alpha"_qs, u"Gamma"_qs}) {
        select(reopened, title);
        ASSERT_TRUE(reopened.answerDeletion(true));
    }
    EXPECT_EQ(readBytes(storage::subpath::ComplementNames), "0,0\r\n");
}

TEST_F(ComplementCatalogueTest, OpeningSelectsTheFirstEntryOnlyWhenTheListRanToItsEnd)
{
    // No record file exists here, so 1000 is taken from the name list: the highest number covers
    // both files. Entries are sorted on opening, which puts "Alpha" first although its line is
    // second.
    writeBytes(storage::subpath::ComplementNames, "\"Beta\",\"002\"\r\n\"Alpha\",\"1000\"\r\n");
    ComplementCatalogue complements = opened();
    EXPECT_EQ(complements.selected(), 0);
    EXPECT_EQ(complements.entries().front().text, u"Alpha");
    EXPECT_EQ(complements.highestNumber(), 1000);
    // A "0,0" line ends the reading wherever it stands. "Alpha" after it is not listed, and
    // nothing is selected.
    writeBytes(storage::subpath::ComplementNames, "\"Beta\",\"002\"\r\n0,0\r\n\"Alpha\",\"001\"\r\n");
    complements.open();
    EXPECT_EQ(complements.selected(), -1);
    EXPECT_EQ(complements.entries().size(), 1u);
}

TEST_F(ComplementCatalogueTest, AmountsAndListingRows)
{
    // Half a cent rounds up, 0.005 to 0.01, and reading stops at a comma, so "3,7" counts as 3.
    for (const auto &[box, stored] : std::vector<std::pair<QString, QString>>{
             {u"12.5"_qs, u"12.50"_qs}, {{}, u"0.00"_qs}, {u"1250"_qs, u"1250.00"_qs},
             {u"0.005"_qs, u"0.01"_qs}, {u"3,7"_qs, u"3.00"_qs}})
        EXPECT_EQ(complementAmountText(box), stored) << box.toStdString();

    ComplementCatalogue complements = opened();
    saveNew(complements, u"Prime"_qs, {}, u"30"_qs);
    // The rows are asked for with the entries alone; emptying the card shows that they do not
    // depend on it.
    complements.card() = {};
    EXPECT_EQ(complementListingRows(complements.entries()),
              (QList<QStringList>{{u"Initulé"_qs, u"Origine"_qs, u"/Récolte"_qs, u"/Ha"_qs},
                                  {u"Prime"_qs, {}, u"0.00"_qs, u"30.00"_qs}}));
}
