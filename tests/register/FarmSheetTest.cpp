/*
 * Tests the farm sheet without its screen: loading and saving, the rules of the contact list, and
 * what is left after a failed write or with wrong counts. The identity file ends with the numbers
 * of contacts and partners, while the entries themselves lie in two other files of 136-byte slots.
 * A load depends on those counts, so the three files have to agree, and several tests save a sheet
 * and then compare bytes or load it back.
 */
#include "register/FarmSheet.h"

#include "register/FarmContactRecord.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

using namespace parcels;

class FarmSheetTest : public ProgramFolderTest {
protected:
    FarmSheetTest() { makeFolder(u"Propos"); }
};

TEST_F(FarmSheetTest, FactoryFileLoadsAsAnEmptySheet)
{
    writeBytes(u"Propos/K7ExplAdmin.fic", QByteArray(62, ',') + "\r\n");
    FarmSheet sheet;
    // Both fields are filled beforehand to show which one the load overwrites: the text is
    // cleared, the update date survives an empty value.
    sheet.text[0] = u"typed"_qs;
    sheet.dates[0] = u"01/01/2020"_qs;
    loadFarmSheet(sheet);
    EXPECT_TRUE(sheet.text[0].isEmpty());
    EXPECT_EQ(sheet.dates[0], u"01/01/2020"); // an empty value leaves the update date
    EXPECT_EQ(sheet.dates[1], u"__/__/____");
    EXPECT_EQ(sheet.identifiers[3], u"FR________");
    EXPECT_EQ(sheet.status, 0);
    // An empty status reads as 0, but an empty company form as -1, meaning none chosen.
    EXPECT_EQ(sheet.companyForm, -1);
    EXPECT_FALSE(sheet.companyFrameShown);
    EXPECT_EQ(sheet.species, (std::array<int, 5>{0, -1, -1, -1, -1})); // "Bovins" of row 1
    EXPECT_EQ(sheet.contracts, (std::array<bool, 8>{}));
    EXPECT_TRUE(sheet.contacts.isEmpty());
    // A list without partners still holds one blank entry.
    ASSERT_EQ(sheet.partners.size(), 1u);
}

TEST_F(FarmSheetTest, SpeciesOptionsAndStatusSurviveASave)
{
    EXPECT_EQ(speciesOption(0, 2), 2);  // "Caprins" of row 1
    EXPECT_EQ(speciesOption(1, 2), 7);  // "Caprins" of row 2
    // Options are numbered five to a row, so row 1, column 2 (both from 0) gives 5 + 2 = 7. The
    // last row runs backwards, from 24 in column 0 to 20 in column 4.
    EXPECT_EQ(speciesOption(4, 0), 24); // "Bovins" of row 5
    EXPECT_EQ(speciesOption(4, 4), 20);

    FarmSheet sheet;
    sheet.text[0] = u"GAEC Les Prés"_qs;
    sheet.digits[0] = u"01234567890123"_qs;
    sheet.identifiers[1] = u"FR1234____"_qs;
    sheet.species = {1, speciesOption(1, 2), -1, -1, -1};
    sheet.status = 1;
    sheet.companyForm = 3;
    sheet.contracts[5] = true;
    ASSERT_TRUE(saveFarmSheet(sheet, u"17/12/2026"_qs));
    const QByteArray bytes = readBytes(u"Propos/K7ExplAdmin.fic");
    // A species row at -1 is written as an empty value. After species 1 and 7 come three empty
    // ones, status 1, form 3, eight flags with the sixth set, and two counts of 0.
    EXPECT_TRUE(bytes.contains(",1,7,,,,1,3,0,0,0,0,0,1,0,0,0,0\r\n")) << bytes.toStdString();

    FarmSheet loaded;
    loadFarmSheet(loaded);
    EXPECT_EQ(loaded.text[0], u"GAEC Les Prés");
    EXPECT_EQ(loaded.digits[0], u"01234567890123");
    EXPECT_EQ(loaded.dates[0], u"17/12/2026");
    EXPECT_EQ(loaded.identifiers[1], u"FR1234____");
    EXPECT_EQ(loaded.species, (std::array<int, 5>{1, 7, -1, -1, -1}));
    EXPECT_EQ(loaded.status, 1);
    EXPECT_EQ(loaded.companyForm, 3);
    EXPECT_TRUE(loaded.companyFrameShown);
    EXPECT_TRUE(loaded.contracts[5]);

    // No species at all comes back as "Bovins" of row 1.
    loaded.species.fill(-1);
    ASSERT_TRUE(saveFarmSheet(loaded, u"18/12/2026"_qs));
    FarmSheet again;
    loadFarmSheet(again);
    EXPECT_EQ(again.species, (std::array<int, 5>{0, -1, -1, -1, -1}));
}

TEST_F(FarmSheetTest, ContactsAndPartnersGoToTheirFiles)
{
    FarmSheet sheet;
    sheet.contacts = QStringList{u"Paul"_qs, u"Jean"_qs, u"Luc"_qs};
    addPartner(sheet.partners, {u"Marie"_qs, u"__/__/____"_qs, u""_qs});
    addPartner(sheet.partners, {u"Anne"_qs, u"01/02/1970"_qs, u"Pierre"_qs});
    ASSERT_TRUE(saveFarmSheet(sheet, u"17/12/2026"_qs));
    EXPECT_TRUE(readBytes(u"Propos/K7ExplAdmin.fic").endsWith(",3,2\r\n"));
    const QByteArray partners = readBytes(u"Propos/K7ExplAdminAssos.fic");
    ASSERT_EQ(partners.size(), 2 * 136);
    EXPECT_EQ(partners.mid(136, 40), "Anne" + QByteArray(36, ' '));
    // Within a slot the name takes bytes 0 to 39, the date 40 to 49, two zero bytes follow, and
    // the third text starts at 52. The second slot begins at 136.
    EXPECT_EQ(partners.mid(136 + 40, 10), "01/02/1970");
    EXPECT_EQ(partners.mid(136 + 50, 2), QByteArray("\0\0", 2));
    EXPECT_EQ(partners.mid(136 + 52, 6), "Pierre");
    EXPECT_EQ(partners.mid(40, 10), "__/__/____");

    // A contact deleted: the file holds one slot less; the partner grid
    // emptied leaves the partners file as it was with a count of 0.
    sheet.contacts.removeAt(1);
    // Index 0 twice: the first call removes Marie and moves Anne up, the second blanks Anne's
    // entry because the list keeps at least one.
    deletePartner(sheet.partners, 0);
    deletePartner(sheet.partners, 0);
    ASSERT_EQ(sheet.partners.size(), 1u);
    EXPECT_TRUE(sheet.partners[0].name.isEmpty());
    ASSERT_TRUE(saveFarmSheet(sheet, u"17/12/2026"_qs));
    EXPECT_TRUE(readBytes(u"Propos/K7ExplAdmin.fic").endsWith(",2,0\r\n"));
    const QByteArray contacts = readBytes(u"Propos/K7ExplAdminInter.fic");
    ASSERT_EQ(contacts.size(), 2 * 136);
    EXPECT_EQ(contacts.mid(136, 40), "Luc" + QByteArray(37, ' '));
    EXPECT_EQ(contacts.mid(136 + 40, 10), QByteArray(10, ' '));
    // The old partner slots stay on disk, and only the count of 0 keeps the next load from reading
    // them.
    EXPECT_EQ(readBytes(u"Propos/K7ExplAdminAssos.fic"), partners);

    FarmSheet loaded;
    loadFarmSheet(loaded);
    EXPECT_EQ(loaded.contacts, (QStringList{u"Paul"_qs, u"Luc"_qs}));
    ASSERT_EQ(loaded.partners.size(), 1u);

    // Contacts differ from partners here: an emptied contact list cuts its file down to nothing
    // but leaves it in place.
    loaded.contacts.clear();
    ASSERT_TRUE(saveFarmSheet(loaded, u"17/12/2026"_qs));
    EXPECT_TRUE(exists(u"Propos/K7ExplAdminInter.fic"));
    EXPECT_TRUE(readBytes(u"Propos/K7ExplAdminInter.fic").isEmpty());
}

TEST(FarmContactsTest, ContactListRules)
{
    ContactList list(QStringList{u"Paul"_qs, u"Jean"_qs, u"Luc"_qs});
    EXPECT_EQ(list.validate(u"  "_qs), ContactList::Outcome::EmptyName);
    EXPECT_EQ(list.validate(u" Jean "_qs), ContactList::Outcome::DuplicateName);
    EXPECT_EQ(list.validate(u"jean"_qs), ContactList::Outcome::Done);
    EXPECT_EQ(list.names().back(), u"jean");

    // A picked entry gives the place for the next new name: "Marc" goes in at 2, "Luc" moves to 3,
    // and the pick is used up.
    list.press(2);
    EXPECT_EQ(list.validate(u"Marc"_qs), ContactList::Outcome::Done);
    EXPECT_EQ(list.names()[2], u"Marc");
    EXPECT_EQ(list.names()[3], u"Luc");
    EXPECT_FALSE(list.contactPicked());

    EXPECT_EQ(list.doubleClick(0), u"Paul");
    // After a double-click, validate changes nothing and only reports that a question is due;
    // answerModification then renames or leaves the entry, and ends the edit mode.
    EXPECT_EQ(list.validate(u"Luc"_qs), ContactList::Outcome::AskModification);
    list.answerModification(true, u"Luc"_qs); // a rename may equal another entry
    EXPECT_EQ(list.names()[0], u"Luc");
    EXPECT_FALSE(list.contactEditMode());
    list.doubleClick(1);
    list.answerModification(false, u"Zoé"_qs);
    EXPECT_EQ(list.names()[1], u"Jean");

    EXPECT_FALSE(list.deletionKey()); // nothing picked
    list.press(1);
    ASSERT_TRUE(list.deletionKey());
    // A refusal keeps all five entries, and the entry is pressed again before the deletion is
    // confirmed.
    list.answerDeletion(false);
    EXPECT_EQ(list.names().size(), 5);
    list.press(1);
    list.answerDeletion(true);
    EXPECT_EQ(list.names(), (QStringList{u"Luc"_qs, u"Marc"_qs, u"Luc"_qs, u"jean"_qs}));
    EXPECT_FALSE(list.selected());

    list.press(std::nullopt); // picked, but no entry: appended
    list.validate(u"Eve"_qs);
    EXPECT_EQ(list.names().back(), u"Eve");
}

TEST_F(FarmSheetTest, AValueTheIdentityFileCannotHoldIsNotStorable)
{
    FarmSheet sheet;
    // Œ and the curly apostrophe exist in Windows-1252 though not in Latin-1, so this sample goes
    // beyond plain accented letters. An emoji is in neither, and a double quote would end the
    // quoted value.
    sheet.text[0] = u"GAEC du Pré, Œuvre ’1’"_qs;
    EXPECT_TRUE(isStorable(sheet));
    for (const QString &name : {u"GAEC \"Le Pré\""_qs, u"Ferme 😀"_qs}) {
        sheet.text[0] = name;
        EXPECT_FALSE(isStorable(sheet)) << name.toStdString();
    }
    // The name is emptied so that the refusal below can only come from the observation.
    sheet.text[0].clear();
    sheet.observations[1] = u"\"bio\""_qs;
    EXPECT_FALSE(isStorable(sheet));
}

TEST_F(FarmSheetTest, EveryFailingWriteLeavesContactsAndTheirCountsAgreeing)
{
    FarmSheet sheet;
    sheet.contacts = QStringList{u"Paul"_qs, u"Jean"_qs};
    addPartner(sheet.partners, {u"Marie"_qs, u"__/__/____"_qs, u""_qs});
    // This first save gives the files a consistent state to fall back to. Both lists then grow, so
    // the next save has to change the two counts and both slot files together.
    ASSERT_TRUE(saveFarmSheet(sheet, u"17/12/2026"_qs));
    sheet.contacts.append(u"Luc"_qs);
    addPartner(sheet.partners, {u"Anne"_qs, u"01/02/1970"_qs, u"Pierre"_qs});
    const int writes = expectEveryWriteFailureUndone(
        m_folder.path(), [&] { return saveFarmSheet(sheet, u"18/12/2026"_qs); });
    // The number follows from the steps of one save, so it has to be adjusted when saving gains or
    // loses a write.
    EXPECT_EQ(writes, 8);
    EXPECT_TRUE(readBytes(u"Propos/K7ExplAdmin.fic").endsWith(",3,2\r\n"));
}

TEST_F(FarmSheetTest, CountsBeyondTheFilesReadOnlyWhatTheFilesHold)
{
    FarmSheet saved;
    saved.contacts = QStringList{u"Paul"_qs, u"Jean"_qs};
    addPartner(saved.partners, {u"Marie"_qs, u"__/__/____"_qs, u""_qs});
    ASSERT_TRUE(saveFarmSheet(saved, u"17/12/2026"_qs));
    const QByteArray oneThousand = "1000000", twoBillion = "2000000000";
    // 46 commas pass over the quoted values, then 1e25 stands in each of the 17 bare ones, the two
    // counts included; the 16 commas between them bring the total to 62.
    const QByteArray huge = QByteArray(46, ',') + QList<QByteArray>(17, "1e25").join(',') + "\r\n";
    for (const QByteArray &identity :
         {QByteArray(61, ',') + oneThousand + ',' + oneThousand + "\r\n",
          QByteArray(61, ',') + twoBillion + ',' + twoBillion + "\r\n", huge}) {
        writeBytes(u"Propos/K7ExplAdmin.fic", identity);
        FarmSheet sheet;
        loadFarmSheet(sheet);
        const bool counted = identity != huge;
        // A whole number that is too large reads as far as the files go, here two contacts and one
        // partner. 1e25 counts as nothing, which leaves no contact and the one blank partner.
        EXPECT_EQ(sheet.contacts.size(), counted ? 2 : 0) << identity.toStdString();
        EXPECT_EQ(sheet.partners.size(), 1u);
        EXPECT_EQ(sheet.partners[0].name, counted ? u"Marie"_qs : QString());
    }
}
