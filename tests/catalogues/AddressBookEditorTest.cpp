/*
 * Drives the address book editor on files in a test folder and checks both its answers and the
 * bytes it leaves. One editor class serves third parties, storage places and laboratories; the
 * book passed at construction selects the files and the boxes. After open(), a save appends a
 * record unless a double-click has loaded one, in which case it rewrites that slot. Records and
 * their counter are separate files that have to stay in step.
 */
#include "catalogues/AddressBookEditor.h"
#include "catalogues/AddressBookRecord.h"

#include "PickListFixture.h"
#include "catalogues/PickListWindow.h"
#include "storage/SubPaths.h"
#include "support/WriteFaultSweep.h"

using namespace catalogues;
using picklistfixture::int16Bytes;
using picklistfixture::padded;

class AddressBookEditorTest : public ProgramFolderTest {
protected:
    AddressBookEditorTest() { makeFolder(storage::subpath::CataloguesFolder); }

    // The records live in the files, not in the editor, so an editor opened later in a test sees
    // what an earlier one saved.
    AddressBookEditor opened(const QString &category = u"FournDiv"_qs)
    {
        AddressBookEditor editor(thirdPartyBook(), listSortsBefore);
        editor.open(category);
        return editor;
    }
    // Third-party cards have eleven text boxes. The label is at index 0 and the town at index 5;
    // the others stay empty.
    static AddressCard card(const QString &label, const QString &town = {})
    {
        AddressCard card;
        card.Text.resize(11);
        card.Text[0] = label;
        card.Text[5] = town;
        return card;
    }
    static QStringList labels(const AddressBookEditor &editor)
    {
        QStringList shown;
        for (const AddressBookRow &row : editor.rows())
            shown.append(row.cells.front());
        return shown;
    }
};

TEST_F(AddressBookEditorTest, ANewThirdPartyGoldenBytesThenItsDeletionMark)
{
    AddressBookEditor editor = opened(u"Prescript"_qs);
    AddressCard typed = card(u"Coop Éole"_qs, u"BOURG"_qs);
    // Fills all eleven boxes in the order their fields follow each other in the slot, replacing
    // what card() set.
    typed.Text = {u"Coop Éole"_qs, u"R1"_qs,      u"Martin"_qs,    u"1 rue"_qs,
                  u"01000"_qs,     u"BOURG"_qs,   u"0102"_qs,      u"0304"_qs,
                  u"0605"_qs,      u"0708"_qs,    u"a@b.fr"_qs};
    // Longer than its field on purpose: only the first 200 characters reach the file.
    typed.observation = QString(250, u'x');
    ASSERT_EQ(editor.save(typed), AddressSave::Saved);

    // The widths add up to a 608-byte slot: the number takes 2 bytes, the category and label 40
    // each, and so on to 100 closing blanks.
    const QByteArray expected =
        int16Bytes(1) + padded(u"Prescript"_qs, 40) + padded(u"Coop Éole"_qs, 40)
        + padded(u"R1"_qs, 10) + padded(u"Martin"_qs, 40) + padded(u"1 rue"_qs, 40)
        + padded(u"01000"_qs, 6) + padded(u"BOURG"_qs, 40) + padded(u"0102"_qs, 15)
        + padded(u"0304"_qs, 15) + padded(u"0605"_qs, 15) + padded(u"0708"_qs, 15)
        + padded(u"a@b.fr"_qs, 30) + QByteArray(200, 'x') + QByteArray(100, ' ');
    EXPECT_EQ(readBytes(storage::subpath::ThirdParties), expected);
    EXPECT_EQ(readBytes(storage::subpath::ThirdPartyCounter), "1\r\n");
    ASSERT_EQ(editor.rows().size(), 1u);
    EXPECT_EQ(editor.rows()[0].cells, (QStringList{u"Coop Éole"_qs, u"Martin"_qs, u"01000"_qs, u"BOURG"_qs}));
    EXPECT_FALSE(editor.isModifying());

    EXPECT_FALSE(editor.deleteKey(46)); // only after a double-click
    ASSERT_TRUE(editor.doubleClick(1).has_value());
    ASSERT_TRUE(editor.deleteKey(46));
    EXPECT_EQ(editor.answerDeletion(true), AddressDeletion::BookEmptied);
    // Deletion keeps the slot and its number, blanks the category and puts "@@@" in the label. The
    // counter stays at 1 because it counts slots, deleted ones included.
    EXPECT_EQ(readBytes(storage::subpath::ThirdParties),
              int16Bytes(1) + QByteArray(40, ' ') + padded(u"@@@"_qs, 40) + QByteArray(526, ' '));
    EXPECT_EQ(readBytes(storage::subpath::ThirdPartyCounter), "1\r\n");
    // The next one is appended after the deleted one.
    ASSERT_EQ(editor.save(card(u"Suivant"_qs)), AddressSave::Saved);
    EXPECT_EQ(editor.rows()[0].recordNo, 2);
}

// A new third party, and a new storage place as the fertiliser card's "+"
// makes one, stopped at any write by a kill, a power cut or a full disk,
// then the start: the record and its counter as before or as after; the save
// made again counts the one record more.
TEST_F(AddressBookEditorTest, ANewRecordStoppedAtAnyWriteIsAsBeforeOrAsAfter)
{
    struct Book {
        const AddressBookMember &member;
        QString category;
        QStringView counter;
    };
    const Book books[] = {{thirdPartyBook(), u"FournDiv"_qs, storage::subpath::ThirdPartyCounter},
                          {storagePlaceBook(), {}, storage::subpath::StoragePlaceCounter}};
    for (const Book &book : books) {
        SCOPED_TRACE(book.counter.toString().toStdString());
        AddressBookEditor editor(book.member, listSortsBefore);
        editor.open(book.category);
        AddressCard typed;
        typed.Text.assign(book.member.boxes.size(), QString());
        typed.Text[0] = u"Hangar"_qs;
        // One record is saved first, so the interrupted save has existing files to extend and an
        // earlier record to preserve.
        ASSERT_EQ(editor.save(typed), AddressSave::Saved);
        typed.Text[0] = u"Silo"_qs;
        const auto before = folderContents(m_folder.path());
        const auto save = [&] { return editor.save(typed) == AddressSave::Saved; };
        // The lambda drops the save's result, since a stopped save may not succeed. At least 2 is
        // expected because a save changes both the record file and the counter.
        EXPECT_GE(killOrCutPowerAtEveryWriteThenStart(m_folder.path(), [&] { save(); }), 2);
        // The second sweep needs the same one-record starting point as the first.
        putFolderBack(m_folder.path(), before);
        expectEveryWriteFailureUndone(m_folder.path(), save);
        // However often the save was attempted, only one record was added to the first.
        EXPECT_EQ(readBytes(book.counter), "2\r\n");
    }
}

TEST_F(AddressBookEditorTest, ListsItsCategoryInLabelOrderAndCopiesFromAnother)
{
    AddressBookEditor seeds = opened(u"FournSem"_qs);
    seeds.save(card(u"Zeta"_qs));
    AddressBookEditor editor = opened();
    for (const QString &label : {u"beta"_qs, u"Alpha"_qs, u"Alpha"_qs})
        ASSERT_EQ(editor.save(card(label)), AddressSave::Saved);
    EXPECT_EQ(labels(editor), (QStringList{u"Alpha"_qs, u"Alpha"_qs, u"beta"_qs}));
    // Zeta took number 1 and beta 2, so the two Alphas are 3 and 4: equal labels stay in record
    // order.
    EXPECT_EQ(editor.rows()[0].recordNo, 3);

    QStringList everyone;
    for (const AddressBookEntry &entry : editor.everyRecord())
        everyone.append(entry.label);
    // Unlike rows(), this list crosses categories, so Zeta from the other one appears too.
    EXPECT_EQ(everyone, (QStringList{u"Alpha"_qs, u"Alpha"_qs, u"beta"_qs, u"Zeta"_qs}));

    ASSERT_TRUE(editor.doubleClick(2).has_value());
    // The argument is a record number, not a list position: Zeta is record 1 although it comes
    // last in the sorted list. Copying also ends the modification begun by the double-click, so
    // the save below appends instead of overwriting an Alpha.
    const AddressCard copied = editor.copy(1);
    EXPECT_FALSE(editor.isModifying());
    EXPECT_EQ(copied.Text[0], u"Zeta");
    ASSERT_EQ(editor.save(copied), AddressSave::Saved);
    EXPECT_EQ(labels(editor).back(), u"Zeta");
    // The copy went into the open category; the source category still holds its single Zeta.
    EXPECT_EQ(labels(opened(u"FournSem"_qs)), QStringList{u"Zeta"_qs});
}

TEST_F(AddressBookEditorTest, RefusalsWriteNothing)
{
    AddressBookEditor editor = opened();
    struct Case {
        QString label;
        AddressSave outcome;
    };
    // A label of blanks counts as empty, and one starting with "@@@" would read back as a deleted
    // record.
    for (const Case &c : {Case{u"   "_qs, AddressSave::NoLabel}, Case{u"@@@x"_qs, AddressSave::DeletedLabel}})
        EXPECT_EQ(editor.save(card(c.label)), c.outcome);
    EXPECT_FALSE(exists(storage::subpath::ThirdParties));
    // Record numbers are 16-bit, so 32767 is the last one. The refusal must come before the record
    // file is created.
    writeBytes(storage::subpath::ThirdPartyCounter, "32767\r\n");
    EXPECT_EQ(editor.save(card(u"Plein"_qs)), AddressSave::BookFull);
    EXPECT_FALSE(exists(storage::subpath::ThirdParties));
    EXPECT_EQ(editor.saveMessage(AddressSave::NoLabel), u"Veuillez renseigner l'Intitulé");
}

TEST_F(AddressBookEditorTest, AModificationRewritesItsSlotOnlyAfterADoubleClick)
{
    AddressBookEditor editor = opened();
    editor.save(card(u"Alpha"_qs));
    editor.save(card(u"Beta"_qs));
    std::optional<AddressCard> loaded = editor.doubleClick(1);
    ASSERT_TRUE(loaded);
    loaded->Text[0] = u"Alpha bis"_qs;
    ASSERT_EQ(editor.save(*loaded), AddressSave::Saved);
    EXPECT_EQ(labels(editor), (QStringList{u"Alpha bis"_qs, u"Beta"_qs}));
    // Still 2: rewriting a slot adds no record.
    EXPECT_EQ(readBytes(storage::subpath::ThirdPartyCounter), "2\r\n");

    // A click, or a cancel, after a double-click: the next save appends.
    for (auto leave : {+[](AddressBookEditor &e) { e.click(2); },
                       +[](AddressBookEditor &e) { e.cancel(); }}) {
        ASSERT_TRUE(editor.doubleClick(2));
        leave(editor);
        EXPECT_FALSE(editor.deleteKey(46));
        ASSERT_EQ(editor.save(card(u"Gamma"_qs)), AddressSave::Saved);
    }
    // Each of the two passes appended a Gamma, taking the counter from 2 to 4.
    EXPECT_EQ(readBytes(storage::subpath::ThirdPartyCounter), "4\r\n");
    EXPECT_FALSE(editor.doubleClick(0)); // the empty row of an empty list
    EXPECT_TRUE(editor.closesAfterSave(u"PropTiers"));
    EXPECT_FALSE(editor.closesAfterSave(u"PropTiersDiv"));
}

TEST_F(AddressBookEditorTest, StoragePlacesAndLaboratoriesLeaveTheCategoryBytesZero)
{
    struct Book {
        const AddressBookMember &member;
        QStringView records;
        QStringView counter;
    };
    const Book books[] = {
        {storagePlaceBook(), storage::subpath::StoragePlaces, storage::subpath::StoragePlaceCounter},
        {laboratoryBook(), storage::subpath::Laboratories, storage::subpath::LaboratoryCounter},
    };
    for (const Book &book : books) {
        AddressBookEditor editor(book.member, listSortsBefore);
        editor.open({});
        AddressCard typed;
        // The number of boxes differs by book, so it is taken from the book, not fixed at eleven
        // as in card().
        typed.Text.assign(book.member.boxes.size(), QString());
        typed.Text[0] = u"Hangar"_qs;
        typed.Text[2] = u"Bâtiment"_qs;
        ASSERT_EQ(editor.save(typed), AddressSave::Saved);
        const QByteArray slot = readBytes(book.records);
        ASSERT_EQ(slot.size(), 608);
        // These books have no category, and its 40 bytes stay zero, whereas unused text fields are
        // filled with blanks.
        EXPECT_EQ(slot.left(82), int16Bytes(1) + QByteArray(40, '\0') + padded(u"Hangar"_qs, 40));
        // Box 2 lands at byte 92, past the ten-byte reference that follows the label.
        EXPECT_EQ(slot.mid(92, 40), padded(u"Bâtiment"_qs, 40));
        EXPECT_EQ(slot.mid(132), QByteArray(608 - 132, ' '));
        EXPECT_EQ(readBytes(book.counter), "1\r\n");

        typed.Text[0] = u"@@@Hangar"_qs;
        EXPECT_EQ(editor.save(typed), AddressSave::DeletedLabel);

        ASSERT_TRUE(editor.doubleClick(1));
        ASSERT_TRUE(editor.deleteKey(46));
        EXPECT_EQ(editor.answerDeletion(true), AddressDeletion::BookEmptied);
        // The category bytes remain zero after deletion too, where a deleted third party has
        // blanks.
        EXPECT_EQ(readBytes(book.records).left(45), int16Bytes(1) + QByteArray(40, 0) + "@@@");
        EXPECT_FALSE(editor.doubleClick(0)); // the empty row loads nothing
    }
    // Storage places close after a save only for the catalogue that opened
    // them; laboratories after every save.
    AddressBookEditor places(storagePlaceBook(), listSortsBefore);
    EXPECT_TRUE(places.closesAfterSave(u"PropExplBatPhytos"));
    EXPECT_FALSE(places.closesAfterSave(u""));
    EXPECT_TRUE(AddressBookEditor(laboratoryBook(), listSortsBefore).closesAfterSave(u""));
}
