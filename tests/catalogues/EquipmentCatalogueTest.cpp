/*
 * Checks the equipment catalogue without its screen: tests fill a card in memory, save it, then
 * compare the outcome with the bytes on disk. A save touches a card file and a name list per
 * equipment type, plus a maintenance log and a tractor pairing file whose lines carry the type and
 * the machine's name. Saving an opened card first returns AskModification, and nothing is settled
 * until answerModification is called; a new card is saved directly. The last tests break or kill
 * the writes one after another to check that these files stay consistent with one another.
 */
#include "catalogues/EquipmentCatalogue.h"

#include "EquipmentFixture.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"
#include "support/WriteFaultSweep.h"

#include <QDir>

using namespace catalogues;
using namespace equipmentfixture;

// Adds readers of raw slots to the shared fixture, so that expectations rest on the stored bytes
// and not on the catalogue's own reading of them.
class EquipmentCatalogueTest : public EquipmentTest {
protected:
    // Slots count from 1, like the numbers in the name list: card 2 starts at byte 843.
    QByteArray cardSlot(QStringView word, int number) const
    {
        return slot(type(word).cardFile, EquipmentRecord::SlotLength, number);
    }
    // A log slot is 466 bytes; the division would leave an incomplete last slot uncounted.
    int logSlots() const { return static_cast<int>(readBytes(storage::subpath::EquipmentLog).size()) / 466; }
    // The first two bytes of a log slot hold its own number, and the type word follows, padded to
    // 20 characters.
    QByteArray logType(int number) const
    {
        return slot(storage::subpath::EquipmentLog, 466, number).mid(2, 20);
    }
};

// Numbers come from the highest one in the list, not from the number of entries or the size of the
// card file.
TEST_F(EquipmentCatalogueTest, NewCardsTakeTheHighestNumberPlusOne)
{
    writeBytes(u"Propos/K7ListeMatosSemis.fic", "0,0\r\n");
    EquipmentCatalogue semis = catalogue(u"Semis");
    saveNew(semis, u"Semoir"_qs);
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosSemis.fic"), QByteArray("\"Semoir\",\"001\"\r\n"));
    saveNew(semis, u"herse, rotative"_qs);
    // The list is sorted without regard to letter case: "herse" goes before "Semoir", though a
    // plain byte order would put the capital first. The comma is harmless inside the quotes.
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosSemis.fic"),
              QByteArray("\"herse, rotative\",\"002\"\r\n\"Semoir\",\"001\"\r\n"));
    EXPECT_EQ(readBytes(u"Propos/K7MatosSemis.fic").size(), 2 * 843);

    // Numbers are padded to three digits but may be longer. The entry numbered 0 hides itself and
    // what follows it, so Zz with 2000 has no say in the next number.
    writeBytes(
        u"Propos/K7ListeMatosSol.fic",
        "\"Charrue\",\"1000\"\r\n\"Bineuse\",\"004\"\r\n\"Cache\",\"000\"\r\n\"Zz\",\"2000\"\r\n");
    EquipmentCatalogue sol = catalogue(u"Sol");
    EXPECT_EQ(sol.highestNumber(), 1000); // the 0 ends the list
    saveNew(sol, u"Décompacteur"_qs);
    // Saving rewrites the list from the entries that were read, so Cache and Zz vanish from the
    // file. The c after the accented letter is written as an escape because it is itself a
    // hexadecimal digit and would otherwise be taken into the preceding one.
    EXPECT_EQ(
        readBytes(u"Propos/K7ListeMatosSol.fic"),
        QByteArray(
            "\"Bineuse\",\"004\"\r\n\"Charrue\",\"1000\"\r\n\"D\xE9\x63ompacteur\",\"1001\"\r\n"));
    // The card goes where its number says, at byte 1000 * 843, even though no card was stored
    // before it.
    EXPECT_EQ(cardSlot(u"Sol", 1001).mid(10, 12), QByteArray("D\xE9\x63ompacteur"));
}

// A name to correct keeps the card as typed; another card's name empties it.
TEST_F(EquipmentCatalogueTest, RefusedNamesWriteNothing)
{
    EquipmentCatalogue semis = catalogue(u"Semis");
    // Saved with trailing blanks, yet "Semoir" is refused below as a duplicate: blanks at the end
    // do not make a name different. A leading blank is refused as no name at all, even when the
    // rest matches an entry.
    saveNew(semis, u"Semoir  "_qs);
    const QByteArray list = readBytes(u"Propos/K7ListeMatosSemis.fic");
    const struct {
        const char16_t *name;
        EquipmentSave outcome;
        bool cardKept;
    } cases[] = {
        {u"", EquipmentSave::NoName, true},
        {u" Semoir 2", EquipmentSave::NoName, true},
        {u"Semoir \"3 m\"", EquipmentSave::NameWithQuote, true},
        {u"Semoir", EquipmentSave::DuplicateName, false},
        {u"  Semoir ", EquipmentSave::NoName, true},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        // Needed in every round, since a refusal that keeps the card would leave its values for
        // the next case.
        semis.resetCard();
        semis.card().MatosText[0] = name;
        // An amount next to the name shows whether the whole card was kept or emptied, not just
        // the name box.
        semis.card().TextNb[8] = u"100"_qs;
        EXPECT_EQ(semis.save(WorkingDate), c.outcome) << name.toStdString();
        EXPECT_EQ(semis.card().MatosText[0], c.cardKept ? name : QString()) << name.toStdString();
        EXPECT_EQ(semis.card().TextNb[8], c.cardKept ? u"100"_qs : QString()) << name.toStdString();
        EXPECT_FALSE(saveMessage(c.outcome).isEmpty());
    }
    // Still the list and the single 843-byte card from before the refusals.
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosSemis.fic"), list);
    EXPECT_EQ(readBytes(u"Propos/K7MatosSemis.fic").size(), 843);
    saveNew(semis, u"semoir"_qs); // letter case counts
    EXPECT_EQ(semis.entries().size(), 2u);

    // 43 characters for a field of 40. The log line has to be filed under the shortened name too,
    // or reopening the card under its 40 characters would not find it.
    const QString longName = QString(40, u'L') + u"ong"_qs;
    saveNew(semis, longName, {{u"E"_qs, u"01/02/2024"_qs, u"Vidange"_qs, {}, {}, {}, {}, 0}});
    openEntry(semis, longName.left(40));
    EXPECT_EQ(semis.card().GridEntretien.size(), 1u);
}

// A cost keeps its whole part: only its decimals may fall off its field; a
// whole part too long refuses the save.
TEST_F(EquipmentCatalogueTest, AValueWhoseWholePartWouldBeCutIsRefusedAndNamed)
{
    EquipmentCatalogue irrigation = catalogue(u"Irrigation");
    // Applies one change to an otherwise valid card, expects the refusal, and checks that
    // unfitValue returns the text as typed so that the message can quote it.
    const auto refusedWith = [&](auto change, const QString &value) {
        irrigation.resetCard();
        irrigation.card().MatosText[0] = u"Pivot"_qs;
        change(irrigation.card());
        EXPECT_EQ(irrigation.save(WorkingDate), EquipmentSave::ValueTooLong) << value.toStdString();
        EXPECT_EQ(unfitValue(irrigation.card()), value);
    };
    // Twelve digits before the point cannot fit an 11-character field, whatever is dropped after
    // it.
    refusedWith([](EquipmentCard &c) { c.TextNb[2] = u"123456789012.00"_qs; }, u"123456789012.00"_qs);
    refusedWith([](EquipmentCard &c) { c.TextNb[5] = u"1234567890123"_qs; }, u"1234567890123"_qs);
    refusedWith([](EquipmentCard &c) {
        // The cost sits in a maintenance line here: the check covers the grid as well as the
        // card's own boxes.
        c.GridEntretien = {{u"E"_qs, u"01/02/2024"_qs, u"Vidange"_qs, {}, u"1234567890123"_qs, {}, {}, 0}};
    }, u"1234567890123"_qs);
    EXPECT_EQ(saveMessage(EquipmentSave::ValueTooLong).arg(u"12"_qs),
              u"La valeur 12 ne tient pas dans la fiche du Matériel, enregistrement impossible");
    // The check comes before the first write, so three refusals have created neither file.
    EXPECT_FALSE(exists(u"Propos/K7MatosIrrigation.fic"));
    EXPECT_FALSE(exists(storage::subpath::EquipmentLog));

    irrigation.resetCard();
    irrigation.card().MatosText[0] = u"Pivot"_qs;
    irrigation.card().TextNb[2] = u"123456789.00"_qs;
    ASSERT_EQ(irrigation.save(WorkingDate), EquipmentSave::Saved);
    // Amounts start at byte 540, 11 bytes apiece, so box 2 is at 562. The 12 characters of
    // "123456789.00" lose their last zero and the value is unchanged.
    EXPECT_EQ(readBytes(u"Propos/K7MatosIrrigation.fic").mid(540 + 2 * 11, 11), "123456789.0");
}

// Coming back to the screen reloads the list while a card is open: the save
// still rewrites that card and renames its own entry only.
TEST_F(EquipmentCatalogueTest, AnOpenCardKeepsItsIdentityAcrossAReload)
{
    EquipmentCatalogue pulves = catalogue(u"Pulvés");
    saveNew(pulves, u"Alpha"_qs);
    saveNew(pulves, u"Bravo"_qs);
    saveNew(pulves, u"Charlie"_qs);
    const QByteArray alpha = cardSlot(u"Pulvés", 1);
    const QByteArray charlie = cardSlot(u"Pulvés", 3);
    openEntry(pulves, u"Bravo"_qs);
    // Moves the selection off the open card, so that the reload has something to put right.
    pulves.select(0);
    pulves.loadList();
    // Row 1 is Bravo, the open card, and not the row selected just before the reload.
    EXPECT_EQ(pulves.selected(), 1);
    pulves.card().MatosText[0] = u"Bravo 2"_qs;
    pulves.card().TextNb[2] = u"3000"_qs;
    ASSERT_EQ(pulves.save(WorkingDate), EquipmentSave::AskModification);
    ASSERT_EQ(pulves.answerModification(true, WorkingDate), EquipmentSave::Saved);
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosPulvés.fic"),
              QByteArray("\"Alpha\",\"001\"\r\n\"Bravo 2\",\"002\"\r\n\"Charlie\",\"003\"\r\n"));
    EXPECT_EQ(cardSlot(u"Pulvés", 1), alpha);
    EXPECT_EQ(cardSlot(u"Pulvés", 3), charlie);
    EXPECT_EQ(cardSlot(u"Pulvés", 2).mid(10, 7), QByteArray("Bravo 2"));
    // Three cards as before: the renamed one was rewritten in slot 2, not added at the end.
    EXPECT_EQ(readBytes(u"Propos/K7MatosPulvés.fic").size(), 3 * 843);
    EXPECT_FALSE(pulves.isOpen());
}

// An opened card may keep its own name but may not take that of another entry.
TEST_F(EquipmentCatalogueTest, AModificationIsCheckedAgainstTheOtherNames)
{
    EquipmentCatalogue divers = catalogue(u"Divers");
    saveNew(divers, u"Broyeur"_qs);
    saveNew(divers, u"Fendeuse"_qs);
    openEntry(divers, u"Broyeur"_qs);
    // The trailing blank does not hide the clash with the other entry.
    divers.card().MatosText[0] = u"Fendeuse "_qs;
    EXPECT_EQ(divers.save(WorkingDate), EquipmentSave::DuplicateName);
    EXPECT_FALSE(divers.isOpen()); // emptied: a new card from then on
    EXPECT_TRUE(divers.card().MatosText[0].isEmpty());
    openEntry(divers, u"Broyeur"_qs);
    // The unchanged name matches its own entry and is not counted as a duplicate.
    EXPECT_EQ(divers.save(WorkingDate), EquipmentSave::AskModification);
    // Declining closes the card and empties it, so the typed changes are gone.
    EXPECT_EQ(divers.answerModification(false, WorkingDate), EquipmentSave::Declined);
    EXPECT_FALSE(divers.isOpen());
    EXPECT_TRUE(divers.card().MatosText[0].isEmpty());
}

// Deleting an entry leaves its open card on screen. A save must then neither bring the entry back
// nor be treated as a new card.
TEST_F(EquipmentCatalogueTest, ACardRemovedWhileOpenIsNotSaved)
{
    EquipmentCatalogue sol = catalogue(u"Sol");
    saveNew(sol, u"Herse"_qs);
    saveNew(sol, u"Rouleau"_qs);
    openEntry(sol, u"Rouleau"_qs);
    ASSERT_TRUE(sol.deleteKey(46));
    ASSERT_TRUE(sol.answerDeletion(true));
    EXPECT_TRUE(sol.isOpen()); // the card stays on screen
    const QByteArray cards = readBytes(u"Propos/K7MatosSol.fic");
    EXPECT_EQ(sol.save(WorkingDate), EquipmentSave::CardRemoved);
    // The reload finds no entry for the open card, and the refusal must survive that; otherwise
    // the next save could write a card whose number the list no longer holds.
    sol.loadList();
    EXPECT_EQ(sol.save(WorkingDate), EquipmentSave::CardRemoved);
    EXPECT_EQ(readBytes(u"Propos/K7MatosSol.fic"), cards);
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosSol.fic"), QByteArray("\"Herse\",\"001\"\r\n"));
}

// The card is written before the lines and the list that names it; the first
// write that fails stops the save.
TEST_F(EquipmentCatalogueTest, AFailedWriteStopsTheSave)
{
    EquipmentCatalogue semis = catalogue(u"Semis");
    saveNew(semis, u"Semoir"_qs);
    const QByteArray list = readBytes(u"Propos/K7ListeMatosSemis.fic");
    // A folder under that name makes the log impossible to open as a file, so the save fails after
    // its card has been written.
    makeFolder(storage::subpath::EquipmentLog); // a folder where the log should be
    semis.card().MatosText[0] = u"Herse"_qs;
    semis.card().GridEntretien = {{u"E"_qs, u"01/02/2024"_qs, u"Vidange"_qs, {}, {}, {}, {}, 0}};
    const QByteArray cards = readBytes(u"Propos/K7MatosSemis.fic");
    EXPECT_EQ(semis.save(WorkingDate), EquipmentSave::WriteFailed);
    EXPECT_FALSE(saveMessage(EquipmentSave::WriteFailed).isEmpty());
    EXPECT_EQ(readBytes(u"Propos/K7MatosSemis.fic"), cards) << "the new card is taken back";
    EXPECT_FALSE(exists(storage::subpath::TractorPairs));
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosSemis.fic"), list);
    // The card stays filled, so the same save can be tried again, as is done below once the folder
    // is gone.
    EXPECT_EQ(semis.card().MatosText[0], u"Herse");
    EXPECT_EQ(semis.entries().size(), 1u);

    // A missing folder is told apart from a write that fails, and the card file is again left as
    // it was.
    QDir(path(u"Enreg")).removeRecursively();
    EXPECT_EQ(semis.save(WorkingDate), EquipmentSave::FolderMissing);
    EXPECT_EQ(readBytes(u"Propos/K7MatosSemis.fic"), cards);
}

// A line's slot number is kept in a signed 16-bit field, so 32767 is the last one that can be
// given.
TEST_F(EquipmentCatalogueTest, LineSlotNumbersStaySixteenBit)
{
    // 32766 slots of 268 bytes are taken, which leaves exactly one number free.
    writeBytes(storage::subpath::TractorPairs, QByteArray(32766 * 268, '\0'));
    EquipmentCatalogue divers = catalogue(u"Divers");
    const PairLine pair{u"Auto"_qs, u"1"_qs, u"0"_qs, {}, u"5.00"_qs, 0};
    divers.card().MatosText[0] = u"Broyeur"_qs;
    divers.card().GridTracteurs = {pair, pair};
    // Two lines would need 32767 and 32768. The room is checked before anything is written, hence
    // no card file.
    EXPECT_EQ(divers.save(WorkingDate), EquipmentSave::LineFileFull);
    EXPECT_FALSE(exists(u"Propos/K7MatosDivers.fic"));
    divers.card().GridTracteurs = {pair};
    EXPECT_EQ(divers.save(WorkingDate), EquipmentSave::Saved);
    EXPECT_EQ(readPairLines(u"Divers", u"Broyeur"_qs).front().slot, 32767);
}

// A deletion takes the entry out of the name list and leaves the card's bytes where they are.
TEST_F(EquipmentCatalogueTest, ADeletionRemovesTheEntryOnly)
{
    EquipmentCatalogue tract = catalogue(u"Tracteurs");
    saveNew(tract, u"T1"_qs);
    saveNew(tract, u"T2"_qs);
    saveNew(tract, u"T3"_qs);
    const QByteArray cards = readBytes(u"Propos/K7MatosTracteurs.fic");
    EXPECT_FALSE(tract.deleteKey(46)); // nothing selected
    tract.select(2);
    // Even with a row selected, 65 is not a deletion key; 8 and 46 are.
    EXPECT_FALSE(tract.deleteKey(65));
    ASSERT_TRUE(tract.deleteKey(8));
    ASSERT_TRUE(tract.answerDeletion(true));
    EXPECT_EQ(readBytes(u"Propos/K7MatosTracteurs.fic"), cards);
    saveNew(tract, u"T4"_qs); // the deleted 3 is not given again in this visit
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosTracteurs.fic"),
              QByteArray("\"T1\",\"001\"\r\n\"T2\",\"002\"\r\n\"T4\",\"004\"\r\n"));
    // Row 0 is deleted three times because the remaining entries move up after each deletion.
    for (int i = 0; i < 3; ++i) {
        tract.select(0);
        ASSERT_TRUE(tract.answerDeletion(true));
    }
    // The emptied list file depends on the type: "0,0" for the tractors, a bare line end for Sol
    // below. Changing one to match the other alters the stored format.
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosTracteurs.fic"), QByteArray("0,0\r\n"));

    EquipmentCatalogue sol = catalogue(u"Sol");
    saveNew(sol, u"Herse"_qs);
    sol.select(0);
    sol.card().MatosText[1] = u"typed"_qs;
    // Refusing the deletion still empties the card, but the row stays selected: the next answer
    // deletes it without a new selection.
    ASSERT_TRUE(sol.answerDeletion(false));
    EXPECT_TRUE(sol.card().MatosText[1].isEmpty());
    ASSERT_TRUE(sol.answerDeletion(true));
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosSol.fic"), QByteArray("\r\n"));
    sol.loadList();
    EXPECT_TRUE(sol.entries().empty());
}

// A card another program wrote, with fields this type does not show.
TEST_F(EquipmentCatalogueTest, OpeningAndSavingKeepsTheBytes)
{
    QByteArray slot(843, ' ');
    slot.replace(0, 10, "15/03/2024");
    slot.replace(10, 8, "Tonne 12");
    // The blanks in front belong to the note; trimming them on reading would change the bytes on
    // saving.
    slot.replace(130, 9, "  en tete");           // a note with leading blanks
    slot.replace(520, 10, QByteArray(10, '\0')); // a date never written
    slot.replace(672, 4, "9.75");                // TextNb(12), not shown
    slot.replace(687, 2, "7 ");                  // OptionC beyond its buttons
    slot.replace(689, 2, QByteArray(2, '\0'));   // OptionD never written
    slot.replace(701, 42, QByteArray(42, '\0'));
    // Ticks are two-byte numbers from byte 701, low byte first. Number 20 is at 701 + 40 = 741,
    // the last of the 42 bytes.
    slot[701 + 2 * 20] = 2; // Check(20), not shown
    slot.replace(743, 5, "spare");
    writeBytes(u"Propos/K7MatosEpandeurs.fic", slot);
    writeBytes(u"Propos/K7ListeMatosEpandeurs.fic", "\"Tonne 12\",\"001\"\r\n");
    EquipmentCatalogue epandeurs = catalogue(u"Epandeurs");
    openEntry(epandeurs, u"Tonne 12"_qs);
    EXPECT_FALSE(epandeurs.card().Option[0]); // blank: no button
    ASSERT_EQ(epandeurs.save(WorkingDate), EquipmentSave::AskModification);
    // A later date is passed, yet the expected slot still begins with 15/03/2024: a card saved
    // without a change keeps its update date and its unwritten fields.
    ASSERT_EQ(epandeurs.answerModification(true, u"20/04/2025"), EquipmentSave::Saved);
    EXPECT_EQ(cardSlot(u"Epandeurs", 1), slot);
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosEpandeurs.fic"),
              QByteArray("\"Tonne 12\",\"001\"\r\n"));

    openEntry(epandeurs, u"Tonne 12"_qs);
    epandeurs.card().Option[0] = 2;
    epandeurs.card().Option[4] = 3;
    epandeurs.card().MatosText[3] = u"Note"_qs;
    epandeurs.save(WorkingDate);
    ASSERT_EQ(epandeurs.answerModification(true, u"16/03/2024"), EquipmentSave::Saved);
    // The starting slot with just the edited fields replaced, so the bytes this type does not show
    // must come through a real change as well. The date moves this time because something changed.
    QByteArray changed = slot;
    changed.replace(0, 10, "16/03/2024");
    changed.replace(130, 9, "Note     ");
    // Option groups take two bytes each from 683: group 0 is here and group 4 at 683 + 8 = 691.
    changed.replace(683, 2, "2 ");
    changed.replace(691, 2, "3 ");
    EXPECT_EQ(cardSlot(u"Epandeurs", 1), changed);
}

// Compares whole 843-byte slots, so a value written at the wrong offset fails twice: where it is
// missing and where it landed.
TEST_F(EquipmentCatalogueTest, EveryTypeStoresItsCardAtTheDocumentedOffsets)
{
    const struct {
        const char16_t *word;
        int price;  // the offset of the box the card shows as its price
        int option; // a shown option group, saved with button 1
        int check;  // a shown tick box, or -1
    } cases[] = {
        {u"Tracteurs", 650, 695, -1}, {u"Sol", 628, 685, -1},        {u"Semis", 628, 693, 717},
        {u"Pulvés", 628, 683, 715},   {u"Epandeurs", 628, 691, 709}, {u"Irrigation", 540, 685, -1},
        {u"Récolte", 628, 687, -1},   {u"Divers", 650, 683, -1},
    };
    for (const auto &c : cases) {
        const QStringView word(c.word);
        EquipmentCatalogue equipment = catalogue(word);
        equipment.card().MatosText[0] = u"Machine"_qs;
        // Turns the offset back into a box index: 628 gives 88 / 11 = 8, 650 gives box 10 and 540
        // box 0. Option groups and ticks are found the same way in steps of 2, so option 695 is
        // group 6 and tick 717 is number 8.
        const int priceBox = (c.price - 540) / 11;
        equipment.card().TextNb[static_cast<std::size_t>(priceBox)] = u"1250.5"_qs;
        equipment.card().Option[static_cast<std::size_t>((c.option - 683) / 2)] = 1;
        if (c.check >= 0)
            equipment.card().Check[static_cast<std::size_t>((c.check - 701) / 2)] = 1;
        ASSERT_EQ(equipment.save(WorkingDate), EquipmentSave::Saved)
            << word.toString().toStdString();

        QByteArray expected(843, ' ');
        expected.replace(0, 10, "15/03/2024");
        expected.replace(10, 7, "Machine");
        // Two dates left untouched are stored as their empty input masks, not as blanks.
        expected.replace(520, 20, "__/__/______/__/____");
        expected.replace(c.price, 6, "1250.5");
        expected.replace(c.option, 2, "1 ");
        // Ticks are binary, so unticked ones are zero bytes in a slot otherwise filled with
        // spaces.
        expected.replace(701, 42, QByteArray(42, '\0'));
        if (c.check >= 0)
            expected[c.check] = 1;
        EXPECT_EQ(cardSlot(word, 1), expected) << word.toString().toStdString();

        openEntry(equipment, u"Machine"_qs);
        EXPECT_EQ(equipment.card().TextNb[static_cast<std::size_t>(priceBox)], u"1250.5");
        EXPECT_EQ(equipment.card().MaskEdBoxDate[0], u"__/__/____");
        EXPECT_EQ(equipment.card().updateDate, u"15/03/2024");
    }
}

// Lines are not edited in place: a save appends the current ones and marks the former ones as
// retired. Type and name together decide which lines belong to a card.
TEST_F(EquipmentCatalogueTest, LogAndPairingLinesAreReplacedAtEverySave)
{
    const std::vector<LogLine> log{
        {u"E"_qs, u"12/11/2022"_qs, u"Vidange"_qs, u""_qs, u""_qs, u""_qs, u""_qs, 0},
        {u"C"_qs, u"05/03/2023"_qs, u"Contrôle pulvé"_qs, u"Agréé"_qs, u"1"_qs, u""_qs, u""_qs, 0},
        {u"E"_qs, u"20/01/2023"_qs, u"Graissage"_qs, u""_qs, u""_qs, u"12.5"_qs, u"RAS"_qs, 0}};
    const std::vector<PairLine> pairs{
        {u"JD 6120 +Herse"_qs, u"1"_qs, u"05"_qs, u"40.00"_qs, u"43.20"_qs, 0}};
    // A line of another type under the same name stays out of it.
    ASSERT_TRUE(storage::save([&] { return replaceLogLines(u"Semis", u"Semoir"_qs, {log[0]}); }));
    EquipmentCatalogue sol = catalogue(u"Sol");
    saveNew(sol, u"Semoir"_qs, log, pairs);
    EXPECT_EQ(logSlots(), 4);

    openEntry(sol, u"Semoir"_qs);
    QStringList dates;
    for (const LogLine &line : sol.card().GridEntretien)
        dates.append(line.date);
    // Oldest first, and by calendar date: as text, 05/03/2023 would come before 12/11/2022.
    EXPECT_EQ(dates, QStringList({u"12/11/2022"_qs, u"20/01/2023"_qs, u"05/03/2023"_qs}));
    EXPECT_EQ(sol.card().GridEntretien[0].slot, 2);
    // The "05" typed in the third field comes back as "5".
    EXPECT_EQ(sol.card().GridTracteurs,
              (std::vector<PairLine>{
                  {u"JD 6120 +Herse"_qs, u"1"_qs, u"5"_qs, u"40.00"_qs, u"43.20"_qs, 1}}));

    // Saved again unchanged: the new lines are written, then the former retired.
    sol.save(WorkingDate);
    ASSERT_EQ(sol.answerModification(true, WorkingDate), EquipmentSave::Saved);
    // Four slots plus the same three lines written again in 5 to 7.
    EXPECT_EQ(logSlots(), 7);
    EXPECT_EQ(logType(1), padded(u"Semis"_qs, 20));
    // Retiring overwrites the type word with the @ mark and keeps the slot's number, so the slot
    // no longer matches any type but the file does not shrink.
    for (int retired = 2; retired <= 4; ++retired) {
        EXPECT_EQ(logType(retired), padded(u"@@@@"_qs, 20));
        EXPECT_EQ(slot(storage::subpath::EquipmentLog, 466, retired).left(2),
                  int16Bytes(static_cast<qint16>(retired)));
    }
    // Beyond the number and the type, bytes 0 to 21, the retired line still equals its new copy.
    EXPECT_EQ(slot(storage::subpath::EquipmentLog, 466, 2).mid(22),
              slot(storage::subpath::EquipmentLog, 466, 5).mid(22));
    EXPECT_EQ(readPairLines(u"Sol", u"Semoir"_qs).front().slot, 2);

    // The semis screen shows its newest line first; a grid with a blank first
    // row retires all.
    EquipmentCatalogue semis = catalogue(u"Semis");
    // The Semis line in slot 1 already bears this name. Reading back three lines and not four
    // shows that saving a new card also replaces lines left under its type and name.
    saveNew(semis, u"Semoir"_qs, log);
    openEntry(semis, u"Semoir"_qs);
    ASSERT_EQ(semis.card().GridEntretien.size(), 3u);
    EXPECT_EQ(semis.card().GridEntretien[0].date, u"05/03/2023");
    EXPECT_EQ(semis.card().GridEntretien[2].date, u"12/11/2022");
    semis.card().GridEntretien = {LogLine{}};
    semis.save(WorkingDate);
    ASSERT_EQ(semis.answerModification(true, WorkingDate), EquipmentSave::Saved);
    EXPECT_TRUE(readLogLines(u"Semis", u"Semoir"_qs, LogOrder::NewestFirst).empty());
    // The Sol lines of the same name are untouched by the Semis save.
    EXPECT_EQ(readLogLines(u"Sol", u"Semoir"_qs, LogOrder::NewestFirst).size(), 3u);
}

// A pairing is handed over for both types and dropped: the pairing file is not even created.
TEST_F(EquipmentCatalogueTest, IrrigationAndTractorsKeepNoPairings)
{
    for (const char16_t *word : {u"Irrigation", u"Tracteurs"}) {
        EquipmentCatalogue equipment = catalogue(word);
        saveNew(equipment, u"Pivot"_qs, {},
                {{u"Auto"_qs, u"1"_qs, u"0"_qs, u""_qs, u"5.00"_qs, 0}});
    }
    EXPECT_FALSE(exists(storage::subpath::TractorPairs));
}

// Depending on the type, choosing it again empties the card, rereads the list, or leaves both
// alone.
TEST_F(EquipmentCatalogueTest, ChoosingTheOwnTypeFollowsEachType)
{
    const struct {
        const char16_t *word;
        bool cardEmptied;
        int entries; // after the list file gained an entry
        int selected;
    } cases[] = {
        {u"Tracteurs", false, 1, -1}, {u"Epandeurs", true, 1, -1}, {u"Divers", true, 1, -1},
        {u"Semis", true, 2, -1},      {u"Sol", true, 2, -1},       {u"Irrigation", true, 2, 0},
    };
    for (const auto &c : cases) {
        EquipmentCatalogue equipment = catalogue(c.word);
        saveNew(equipment, u"Bbb"_qs);
        // Aaa is added to the file without the catalogue knowing: two entries afterwards mean that
        // the list was reread, one that it was not.
        QList<storage::NameListItem> items{{u"Aaa"_qs, 7}, {u"Bbb"_qs, 1}};
        {
            const storage::FixtureWriteScope fixtureWrites;
            ASSERT_TRUE(storage::writeNameList(type(c.word).nameList, items));
        }
        // Typed after the save, so it disappears only if the choice empties the card.
        equipment.card().MatosText[1] = u"typed"_qs;
        equipment.chooseOwnType();
        const std::string word = QString::fromUtf16(c.word).toStdString();
        EXPECT_EQ(equipment.card().MatosText[1].isEmpty(), c.cardEmptied) << word;
        EXPECT_EQ(static_cast<int>(equipment.entries().size()), c.entries) << word;
        // Irrigation alone ends with a row selected, the first one.
        EXPECT_EQ(equipment.selected(), c.selected) << word;
    }
    // A list cut short by a number 0 leaves the irrigation list unselected.
    writeBytes(u"Propos/K7ListeMatosIrrigation.fic", "\"Aaa\",\"001\"\r\n\"Bbb\",\"000\"\r\n");
    EquipmentCatalogue irrigation = catalogue(u"Irrigation");
    irrigation.chooseOwnType();
    EXPECT_EQ(irrigation.selected(), -1);
}

// There are three results: the word to put in the box, an empty text that clears it, and no value,
// which means the choice does not concern the box. Group and button numbers differ by type, so
// group 0 with button 2 counts for Epandeurs and not for Semis.
TEST_F(EquipmentCatalogueTest, TheSelfPropelledButtonFillsTheTractorBox)
{
    EXPECT_EQ(tractorBoxAfterChoice(type(u"Epandeurs"), 0, 2), u"Automoteur"_qs);
    EXPECT_EQ(tractorBoxAfterChoice(type(u"Epandeurs"), 0, 1), QString());
    EXPECT_EQ(tractorBoxAfterChoice(type(u"Récolte"), 2, 3), u"Automoteur"_qs);
    EXPECT_FALSE(tractorBoxAfterChoice(type(u"Récolte"), 1, 3)); // the drive's "Auto"
    EXPECT_FALSE(tractorBoxAfterChoice(type(u"Semis"), 0, 2));
}

// The new card brings a log line and a pairing, so a failure can strike in the card file, either
// line file or the name list.
TEST_F(EquipmentCatalogueTest, EveryFailingWriteOfANewCardLeavesTheFilesAsTheyWere)
{
    EquipmentCatalogue semis = catalogue(u"Semis");
    saveNew(semis, u"Semoir"_qs, {{u"E"_qs, u"01/02/2024"_qs, u"Vidange"_qs, {}, {}, {}, {}, 0}});
    const QByteArray firstCard = cardSlot(u"Semis", 1);
    semis.resetCard();
    semis.card().MatosText[0] = u"Herse"_qs;
    semis.card().GridEntretien = {{u"E"_qs, u"03/02/2024"_qs, u"Graissage"_qs, {}, {}, {}, {}, 0}};
    semis.card().GridTracteurs = {{u"Fendt"_qs, u"1"_qs, u"30"_qs, {}, {}, 0}};
    // The save is repeated with a different write failing until it goes through, and the files are
    // compared after each failure. The returned count changes whenever a save gains or loses a
    // write.
    const int writes = expectEveryWriteFailureUndone(m_folder.path(), [&] {
        return semis.save(WorkingDate) == EquipmentSave::Saved;
    });
    EXPECT_EQ(writes, 10 + 1) << "the pairing's file made first";
    EXPECT_EQ(cardSlot(u"Semis", 1), firstCard);
    EXPECT_EQ(cardSlot(u"Semis", 2).mid(10, 5), "Herse");
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosSemis.fic"),
              "\"Herse\",\"002\"\r\n\"Semoir\",\"001\"\r\n");
}

// Unlike a failed write, a killed save cannot undo anything itself: the journal on disk lets the
// next start restore the files.
TEST_F(EquipmentCatalogueTest, ASaveKilledAtAnyWriteIsPutBackAtTheNextStart)
{
    const LogLine oldLine{u"E"_qs, u"12/11/2022"_qs, u"Vidange"_qs, {}, {}, {}, {}, 0};
    EquipmentCatalogue sol = catalogue(u"Sol");
    saveNew(sol, u"Semoir"_qs, {oldLine}, {{u"JD 6120"_qs, u"1"_qs, u"5"_qs, {}, {}, 0}});
    openEntry(sol, u"Semoir"_qs);
    sol.card().GridEntretien = {
        {u"E"_qs, u"20/01/2023"_qs, u"Graissage"_qs, {}, {}, {}, {}, 0},
        {u"C"_qs, u"05/03/2023"_qs, u"Contrôle"_qs, {}, {}, {}, {}, 0}};
    sol.card().GridTracteurs = {{u"JD 6120 +Herse"_qs, u"2"_qs, u"0"_qs, {}, {}, 0}};
    // The question is answered inside the killed step, so the writes counted there are those of
    // the confirmed modification.
    ASSERT_EQ(sol.save(WorkingDate), EquipmentSave::AskModification);

    const auto objects = [] {
        QStringList seen;
        for (const LogLine &line : readLogLines(u"Sol", u"Semoir"_qs, LogOrder::OldestFirst))
            seen.append(line.object);
        return seen;
    };
    const int writes =
        killAtEveryWriteThenStart(m_folder.path(), [&] { sol.answerModification(true, WorkingDate); });
    // The log and pair lines, then the journal's removal; the card and the
    // name list hold the same bytes: not written again.
    EXPECT_EQ(writes, journalOnTheDisk(2) + 2 + 1);
    // Once a save runs to its end, the two new lines are there in date order and the former
    // "Vidange" line is retired.
    EXPECT_EQ(objects(), (QStringList{u"Graissage"_qs, u"Contrôle"_qs}));
}
