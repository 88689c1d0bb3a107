/*
 * Drives the equipment screens as a user would, by typing, clicking and pressing keys, then checks
 * the text on screen, the recorded messages and the bytes in the card, list, log and pairing
 * files. A card typically goes through saveNew or ImageSuiteOui and comes back through openCard.
 * Dialog answers are queued before the click that raises the question, because the click runs to
 * its end before the test continues. The screens also share app::state(), which carries the
 * current type and the third-party category from one to another.
 */
#include "EquipmentScreenFixture.h"

#include "app/DateBox.h"
#include "catalogues/EquipmentRecords.h"
#include "home/AccueilEntries.h"
#include "storage/SubPaths.h"
#include "support/CpuStopwatch.h"
#include "support/TextEntry.h"
#include "support/PrintChecks.h"

using catalogues::EquipmentRecord;
using catalogues::EquipmentScreen;
using equipmentfixture::int16Bytes;
using equipmentfixture::padded;
using platform::MsgAnswer;
using platform::MsgIcon;

namespace {

// An 843-byte card slot built from the documented offsets.
QByteArray cardSlot(const QString &name, const QString &make = {})
{
    // The pieces add up to a full slot: 90 bytes of date, name and make, 430 of texts and remarks,
    // 20 of dates, 143 of numbers, 18 of choices, 42 of check boxes and 100 of spares.
    QByteArray slot = padded(u"01/02/2023"_qs, 10) + padded(name, 40) + padded(make, 40);
    slot += QByteArray(7 * 40 + 150, ' ') + "__/__/____" + "__/__/____";
    slot += QByteArray(13 * 11 + 9 * 2, ' ');
    for (int i = 0; i < 21; ++i)
        slot += int16Bytes(0);
    return slot + QByteArray(2 * 40 + 2 * 10, ' ');
}

} // namespace

TEST_F(EquipmentScreenTest, EveryTypeIsRegisteredAndTheHomeEntryOpensTheTractors)
{
    for (const catalogues::EquipmentType &type : catalogues::equipmentTypes())
        EXPECT_TRUE(app::screens().has(type.screen)) << type.screen.toString().toStdString();
    EXPECT_EQ(home::CatalogueEntries[4].caption, u"Matériel");
    EXPECT_EQ(home::CatalogueEntries[4].screen, u"K7_ProposMatTract");

    // Set to another type first, so the check below proves that opening the screen changes it.
    app::state().CurrentFamily = u"Semis"_qs;
    EquipmentScreen *screen = open(u"Tracteurs");
    EXPECT_EQ(screen->objectName(), u"K7_ProposMatTract");
    EXPECT_TRUE(screen->Caption().startsWith(u"Verdane - Orvalandrie 3 - Tracteurs   "));
    EXPECT_EQ(app::state().CurrentFamily, u"Tracteurs");
    EXPECT_EQ(app::state().PickFieldName, u"FournMatos");
    // The tractor card has no pairing frame.
    EXPECT_EQ(screen->findChild<QWidget *>(u"GridTracteurs"_qs), nullptr);
    EXPECT_EQ(screen->findChild<QWidget *>(u"Check(0)"_qs), nullptr);
    EXPECT_NE(screen->findChild<QWidget *>(u"OptionA(2)"_qs), nullptr);
}

TEST_F(EquipmentScreenTest, ATractorIsCreatedWithItsLogThenModifiedUnderItsOwnNumber)
{
    EquipmentScreen *screen = open(u"Tracteurs");
    screen->MatosText[0]->setText(u"Fendt"_qs);
    screen->TextNb[1]->setText(u"120"_qs);
    // The second index is the value stored: button 1 of choice 0 is written as "1 " at byte 683,
    // and button 1 of choice 6 at byte 695.
    screen->Option[0][1]->setValue(true); // "4 RM"
    screen->Option[6][1]->setValue(true); // "Cuma"
    screen->MaskEdBoxDate[2]->setText(u"05/03/2024"_qs);
    screen->ComboInter[0]->setText(u"Vidange"_qs);
    click(screen, "ImageOKInter");
    // Row 0 of the grid is the heading, so the first line added lands in row 1.
    EXPECT_EQ(screen->GridEntretien->TextMatrix(1, 2), u"Vidange");
    EXPECT_EQ(screen->MaskEdBoxDate[2]->Text(), u"__/__/____");
    click(screen, "ImageSuiteOui");
    saveNew(screen, u"Claas"_qs);

    EXPECT_TRUE(dialogs->messages.empty());
    // The list is sorted by name, but each number stays that of the card's slot: Claas, saved
    // second, comes first with 002.
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosTracteurs.fic"),
              QByteArray("\"Claas\",\"002\"\r\n\"Fendt\",\"001\"\r\n"));
    const QByteArray fendt = slot(u"Propos/K7MatosTracteurs.fic", 843, 1);
    EXPECT_EQ(fendt.mid(0, 10), "15/03/2024");
    EXPECT_EQ(fendt.mid(10, 5), "Fendt");
    // Number 1 sits one 11-byte field after the start of the numbers: 540 + 11 = 551.
    EXPECT_EQ(fendt.mid(551, 11), padded(u"120"_qs, 11));
    EXPECT_EQ(fendt.mid(683, 2), "1 ");
    EXPECT_EQ(fendt.mid(695, 2), "1 ");
    // Choice 1 was never made, so its two bytes stay blank.
    EXPECT_EQ(fendt.mid(685, 2), "  ");
    const QByteArray log = readBytes(storage::subpath::EquipmentLog);
    // One record of 466 bytes after two saves: the first save emptied the grid, so Fendt's line
    // was not stored again under Claas.
    ASSERT_EQ(log.size(), 466);
    EXPECT_EQ(log.mid(2, 20), padded(u"Tracteurs"_qs, 20));
    EXPECT_EQ(log.mid(22, 5), "Fendt");
    EXPECT_EQ(log.mid(62, 2), "E ");
    EXPECT_EQ(screen->MatosText[0]->Text(), QString());
    EXPECT_EQ(screen->List1->ListIndex(), -1);

    openCard(screen, u"Fendt"_qs);
    EXPECT_EQ(screen->MatosText[0]->Text(), u"Fendt");
    EXPECT_EQ(screen->TextNb[1]->Text(), u"120");
    EXPECT_TRUE(screen->Option[0][1]->Value());
    // The fourth date box shows the card's update date, here the working date of the save.
    EXPECT_EQ(screen->MaskEdBoxDate[3]->Text(), u"15/03/2024");
    // Column 7 carries the number of the stored log record, which a line gets only once it has
    // been saved.
    EXPECT_EQ(screen->GridEntretien->TextMatrix(1, 7), u"1");

    // Coming back to the screen keeps the open card and its identity.
    activate(screen);
    screen->MatosText[0]->setText(u"Fendt 2"_qs);
    // The neighbouring slot is captured before the change, to show afterwards that the
    // modification wrote to slot 1 alone.
    const QByteArray claas = slot(u"Propos/K7MatosTracteurs.fic", 843, 2);
    dialogs->answerMessage(MsgAnswer::Yes);
    click(screen, "ImageSuiteOui");

    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Confirmation de la modification");
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement d'un Matériel - Modification");
    EXPECT_EQ(dialogs->messages[0].defaultButton, 1);
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosTracteurs.fic"),
              QByteArray("\"Claas\",\"002\"\r\n\"Fendt 2\",\"001\"\r\n"));
    // Renaming keeps number 001 and rewrites the card in its own slot; no third card is added.
    EXPECT_EQ(slot(u"Propos/K7MatosTracteurs.fic", 843, 2), claas);
    EXPECT_EQ(slot(u"Propos/K7MatosTracteurs.fic", 843, 1).mid(10, 7), "Fendt 2");
}

TEST_F(EquipmentScreenTest, ANameTheFileCannotHoldNeverReachesItAsQuestionMarks)
{
    EquipmentScreen *screen = open(u"Tracteurs");
    screen->MatosText[1]->setText(u"Deutz"_qs);
    // U+0958 has no Windows-1252 form (and grows when composed): the box keeps it out.
    saveNew(screen, u"Tracteur"_qs + QString(40, QChar(0x0958)));

    const QByteArray card = slot(u"Propos/K7MatosTracteurs.fic", 843, 1);
    EXPECT_EQ(card.mid(10, 40), padded(u"Tracteur"_qs, 40));
    // The make still begins at byte 50, so the name has not run over into the next field.
    EXPECT_EQ(card.mid(50, 40), padded(u"Deutz"_qs, 40));
    // The list names the card as the card holds its name.
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosTracteurs.fic"), "\"Tracteur\",\"001\"\r\n");
}

TEST_F(EquipmentScreenTest, ANameToCorrectKeepsTheCardAsTypedWithTheFocusOnTheName)
{
    EquipmentScreen *screen = open(u"Semis");
    saveNew(screen, u"Semoir"_qs);
    // The second name only differs from the saved one by its leading blank.
    for (const QString &name : {u""_qs, u" Semoir"_qs}) {
        dialogs->messages.clear();
        screen->MatosText[0]->setText(name);
        screen->TextNb[2]->setText(u"12"_qs);
        click(screen, "ImageSuiteOui");
        // The messages are cleared on each pass, so exactly one belongs to the name being tried.
        ASSERT_EQ(dialogs->messages.size(), 1u) << name.toStdString();
        EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement d'un Matériel");
        EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(screen->MatosText[0]->Text(), name);
        EXPECT_EQ(screen->TextNb[2]->Text(), u"12");
        EXPECT_EQ(QApplication::focusWidget(), screen->MatosText[0]);
    }
    // These are the messages of the last pass, so a name beginning with a blank is answered like
    // an empty one, not as a duplicate of Semoir.
    EXPECT_EQ(dialogs->messages[0].text, u"Vous ne pouvez pas enregistrer un Matériel sans Nom");
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosSemis.fic"), QByteArray("\"Semoir\",\"001\"\r\n"));
}

// The name of another card of the list, both trimmed and letter case
// counting, refuses the save and empties the card, a new one or one opened.
TEST_F(EquipmentScreenTest, AnotherCardsNameRefusesTheSaveAndEmptiesTheCard)
{
    EquipmentScreen *screen = open(u"Epandeurs");
    // Saved with trailing blanks, so the refusals below depend on the stored name being trimmed
    // too.
    saveNew(screen, u"Tonne 12 m3  "_qs);
    saveNew(screen, u"Distributeur"_qs);
    const QByteArray list = readBytes(u"Propos/K7ListeMatosEpandeurs.fic");
    const QByteArray cards = readBytes(u"Propos/K7MatosEpandeurs.fic");

    // Each call also fills a number and a log line, to show that a refusal clears the whole card
    // and not just the name. The file contents are compared with those taken before the first
    // refusal.
    const auto refusedAndEmptied = [&](const QString &name) {
        dialogs->messages.clear();
        screen->MatosText[0]->setText(name);
        screen->TextNb[0]->setText(u"12"_qs);
        screen->MaskEdBoxDate[2]->setText(u"01/02/2024"_qs);
        screen->ComboInter[0]->setText(u"Vidange"_qs);
        click(screen, "ImageOKInter");
        click(screen, "ImageSuiteOui");
        ASSERT_EQ(dialogs->messages.size(), 1u) << name.toStdString();
        EXPECT_EQ(dialogs->messages[0].text, u"Ce matériel existe déjà, enregistrement impossible");
        EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement d'un Matériel");
        EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(screen->MatosText[0]->Text(), QString());
        EXPECT_EQ(screen->TextNb[0]->Text(), QString());
        // An empty grid still has two rows, the heading and one blank line, so the blank cell has
        // to be checked as well.
        EXPECT_EQ(screen->GridEntretien->Rows(), 2);
        EXPECT_EQ(screen->GridEntretien->TextMatrix(1, 2), QString());
        EXPECT_EQ(readBytes(u"Propos/K7ListeMatosEpandeurs.fic"), list);
        EXPECT_EQ(readBytes(u"Propos/K7MatosEpandeurs.fic"), cards);
        // Neither of the two saved cards had a log line, so the file would exist only if a refused
        // save had written one.
        EXPECT_FALSE(exists(storage::subpath::EquipmentLog));
    };
    refusedAndEmptied(u"Tonne 12 m3"_qs);
    openCard(screen, u"Distributeur"_qs);
    // This time an existing card is open, and the name typed has a blank at its end.
    refusedAndEmptied(u"Tonne 12 m3 "_qs);

    // The card left the modification: the next save asks nothing and adds a
    // card, letter case telling it apart.
    dialogs->messages.clear();
    saveNew(screen, u"tonne 12 m3"_qs);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(screen->List1->ListCount(), 3);
    EXPECT_EQ(slot(u"Propos/K7MatosEpandeurs.fic", 843, 3).mid(10, 11), "tonne 12 m3");
}

TEST_F(EquipmentScreenTest, AnUntouchedCardKeepsItsBytesHiddenFieldsIncluded)
{
    // A miscellaneous card whose fields the screen does not show hold values.
    QByteArray card = cardSlot(u"Broyeur"_qs, u"Kuhn"_qs);
    // Byte 290 is 10 + 7 * 40, so this fills text 7.
    card.replace(290, 10, padded(u"Boitier"_qs, 10));
    card.replace(520, 10, "          "); // a date the box cannot show
    // Byte 672 is 540 + 12 * 11, the last of the thirteen numbers.
    card.replace(672, 11, padded(u"77"_qs, 11));
    card.replace(687, 2, "2 ");                   // choice C, not shown
    card.replace(701 + 2 * 20, 2, int16Bytes(1)); // Check(20), not shown
    writeBytes(u"Propos/K7MatosDivers.fic", card);
    writeBytes(u"Propos/K7ListeMatosDivers.fic", "\"Broyeur\",\"001\"\r\n");

    EquipmentScreen *screen = open(u"Divers");
    openCard(screen, u"Broyeur"_qs);
    EXPECT_EQ(screen->MatosText[1]->Text(), u"Kuhn");
    // Saving an opened card asks for confirmation even when nothing was changed.
    dialogs->answerMessage(MsgAnswer::Yes);
    click(screen, "ImageSuiteOui");

    // The whole slot is compared, update date included: it stays 01/02/2023 although the working
    // date is in 2024. The blank date also stays blank and does not become an empty mask.
    EXPECT_EQ(readBytes(u"Propos/K7MatosDivers.fic"), card);
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosDivers.fic"), "\"Broyeur\",\"001\"\r\n");
}

TEST_F(EquipmentScreenTest, DeletionAsksFirstAndRemovesOnlyTheListEntry)
{
    EquipmentScreen *screen = open(u"Epandeurs");
    saveNew(screen, u"Tonne"_qs);
    saveNew(screen, u"Distributeur"_qs);
    const QByteArray cards = readBytes(u"Propos/K7MatosEpandeurs.fic");

    select(screen, u"Tonne"_qs);
    // Text typed but not saved; the next check shows that it is cleared even when the deletion is
    // declined.
    screen->MatosText[0]->setText(u"typed"_qs);
    dialogs->answerMessage(MsgAnswer::No);
    QTest::keyClick(screen->List1, Qt::Key_Delete);
    EXPECT_EQ(screen->MatosText[0]->Text(), QString());
    EXPECT_EQ(screen->List1->ListCount(), 2);

    select(screen, u"Tonne"_qs);
    dialogs->answerMessage(MsgAnswer::Yes);
    // Backspace asks and deletes just as Delete does.
    QTest::keyClick(screen->List1, Qt::Key_Backspace);

    ASSERT_EQ(dialogs->messages.size(), 2u);
    const platform::Message &question = dialogs->messages[1];
    EXPECT_EQ(question.text, u"ATTENTION, ce Matériel va être retiré de la liste\r"
                             u"Vous ne pourrez plus consulter les données le concernant\r"
                             u"CONFIRMEZ-VOUS LA SUPPRESSION ?");
    EXPECT_EQ(question.title, u"Suppression d'un Matériel");
    EXPECT_EQ(question.icon, MsgIcon::Exclamation);
    EXPECT_EQ(question.defaultButton, 1);
    // One beep for each question, whatever the answer.
    EXPECT_EQ(dialogs->beeps, 2);
    // Distributeur keeps number 002 after the first entry has gone, because the number is its slot
    // in the card file, and that file is left as it was.
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosEpandeurs.fic"), "\"Distributeur\",\"002\"\r\n");
    EXPECT_EQ(readBytes(u"Propos/K7MatosEpandeurs.fic"), cards);
    EXPECT_EQ(screen->List1->ListCount(), 1);
}

// After a rename from Tonne A to Tonne B, the lines filed under Tonne A stay
// stored, owned by no card, until the first save of a card named Tonne A
// marks them deleted; on every type.
TEST_F(EquipmentScreenTest, ARenamedCardsFormerLinesStayUntilACardOfThatNameIsSaved)
{
    for (const catalogues::EquipmentType &equipment : catalogues::equipmentTypes()) {
        const QStringView word = equipment.word;
        const std::string shown = word.toString().toStdString();
        EquipmentScreen *screen = open(word);
        screen->MatosText[0]->setText(u"Tonne A"_qs);
        screen->MaskEdBoxDate[2]->setText(u"01/01/2024"_qs);
        screen->ComboInter[0]->setText(u"Vidange"_qs);
        click(screen, "ImageOKInter");
        // Types without pairings have no such boxes on their screen, so the boxes may only be
        // touched when the type has them.
        if (equipment.hasPairings) {
            // No tractor is chosen; the cost per hectare is enough for a row.
            screen->TextNbTract[2]->setText(u"30"_qs);
            screen->TextNbTract[3]->setText(u"12.00"_qs);
            click(screen, "ImageOKTractPlus");
        }
        click(screen, "ImageSuiteOui");

        openCard(screen, u"Tonne A"_qs);
        screen->MatosText[0]->setText(u"Tonne B"_qs);
        dialogs->answerMessage(MsgAnswer::Yes);
        click(screen, "ImageSuiteOui");
        using catalogues::LogOrder;
        // The lines are read straight from storage by type and name, so lines that belong to no
        // listed card are counted as well.
        const auto logOf = [&](const QString &name) {
            return catalogues::readLogLines(word, name, LogOrder::OldestFirst).size();
        };
        const auto pairsOf = [&](const QString &name) {
            return catalogues::readPairLines(word, name).size();
        };
        const std::size_t paired = equipment.hasPairings ? 1 : 0;
        // After the rename the lines exist under both names: the save wrote them for Tonne B and
        // left those of Tonne A alone.
        EXPECT_EQ(logOf(u"Tonne A"_qs), 1u) << shown;
        EXPECT_EQ(pairsOf(u"Tonne A"_qs), paired) << shown;
        EXPECT_EQ(logOf(u"Tonne B"_qs), 1u) << shown;
        EXPECT_EQ(pairsOf(u"Tonne B"_qs), paired) << shown;
        ASSERT_EQ(screen->List1->ListCount(), 1) << shown;
        EXPECT_EQ(screen->List1->List(0), u"Tonne B");

        // A new card of the former name starts empty and retires them.
        saveNew(screen, u"Tonne A"_qs);
        // Saving the new card with an empty grid replaces what was filed under its name with
        // nothing, while the lines of Tonne B remain.
        EXPECT_EQ(logOf(u"Tonne A"_qs), 0u) << shown;
        EXPECT_EQ(pairsOf(u"Tonne A"_qs), 0u) << shown;
        EXPECT_EQ(logOf(u"Tonne B"_qs), 1u) << shown;
        openCard(screen, u"Tonne A"_qs);
        EXPECT_EQ(screen->GridEntretien->TextMatrix(1, 2), QString()) << shown;
        openCard(screen, u"Tonne B"_qs);
        EXPECT_EQ(screen->GridEntretien->TextMatrix(1, 2), u"Vidange") << shown;
        EXPECT_EQ(screen->GridEntretien->Rows(), 2) << shown;
    }
    // Of each type's two log lines, the former name's was marked in place.
    const QByteArray log = readBytes(storage::subpath::EquipmentLog);
    int retired = 0;
    // The type field begins after the two-byte number, so the loop starts at 2 and moves on by one
    // record of 466 bytes. A retired line has @@@@ in that field; with one retired line per type,
    // the count equals the number of types.
    for (qsizetype at = 2; at < log.size(); at += 466)
        retired += log.mid(at, 20) == padded(u"@@@@"_qs, 20) ? 1 : 0;
    EXPECT_EQ(retired, static_cast<int>(catalogues::equipmentTypes().size()));
}

TEST_F(EquipmentScreenTest, TheTypeBarShowsTheOtherTypeAndClosesThisOne)
{
    EquipmentScreen *tractors = open(u"Tracteurs");
    // Button 3 stands for the sprayers, as the types are numbered from 0 in the order of the bar.
    tractors->OptionMatos_Click(3);
    // The old screen is deleted later, through a posted event. Until that event is delivered the
    // registry check below could still find it, and afterwards the tractors pointer must not be
    // used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(app::state().CurrentFamily, u"Pulvés");
    EXPECT_EQ(app::screens().find(u"K7_ProposMatTract"), nullptr);
    QWidget *sprayers = app::screens().find(u"K7_ProposMatPulvés");
    ASSERT_NE(sprayers, nullptr);
    EXPECT_TRUE(sprayers->isVisible());
    EXPECT_TRUE(control<platform::OptionButton>(sprayers, "OptionMatos(3)")->Value());

    // Its own type on the sowing screen empties the card and keeps it open.
    EquipmentScreen *sowing = open(u"Semis");
    sowing->MatosText[0]->setText(u"half typed"_qs);
    sowing->OptionMatos_Click(2);
    EXPECT_EQ(sowing->MatosText[0]->Text(), QString());
    EXPECT_EQ(app::screens().find(u"K7_ProposMatSemis"), sowing);
}

// A screen's own type clicked with the mouse, a card loaded and its button
// already chosen, as each type's screen does it: the miscellaneous screen
// empties the card and leaves the list; the tractors do nothing; the others
// reload their list, and irrigation selects its first entry.
TEST_F(EquipmentScreenTest, ItsOwnTypeClickedWhileChosenDoesWhatItsTypeDoes)
{
    // In the last column -1 means no selection, 1 that Bbb is still selected and 0 that the first
    // entry is.
    const struct {
        const char16_t *word;
        bool emptiesTheCard;
        int selected; // in the list after the click
    } cases[] = {
        {u"Tracteurs", false, 1}, {u"Sol", true, -1},        {u"Semis", true, -1},   {u"Pulvés", true, -1},
        {u"Epandeurs", true, 1},  {u"Irrigation", true, 0}, {u"Récolte", true, -1}, {u"Divers", true, 1},
    };
    for (const auto &c : cases) {
        const std::string word = QString::fromUtf16(c.word).toStdString();
        EquipmentScreen *screen = open(c.word);
        saveNew(screen, u"Aaa"_qs);
        saveNew(screen, u"Bbb"_qs);
        platform::ListBox *list = screen->List1;
        // Row 1 is Bbb, as the list is sorted. The click point comes from the list's own geometry,
        // so it does not depend on font or row height.
        const QPoint bbb = list->visualRect(list->model()->index(1, 0)).center();
        // The single click selects the row and the double click opens its card.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bbb);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, bbb);
        ASSERT_EQ(screen->MatosText[0]->Text(), u"Bbb") << word;
        platform::OptionButton *own = screen->OptionMatos[type(c.word).switchIndex];
        ASSERT_TRUE(own->Value()) << word;

        // Emptied so that the next check can tell whether the click was handled: the button is
        // already chosen, so its value alone would show nothing.
        app::state().CurrentFamily.clear();
        QTest::mouseClick(own, Qt::LeftButton);
        EXPECT_EQ(app::state().CurrentFamily, QString::fromUtf16(c.word)) << word;
        EXPECT_EQ(screen->MatosText[0]->Text().isEmpty(), c.emptiesTheCard) << word;
        EXPECT_EQ(screen->List1->ListCount(), 2) << word;
        EXPECT_EQ(screen->List1->List(0), u"Aaa") << word;
        EXPECT_EQ(screen->List1->List(1), u"Bbb") << word;
        EXPECT_EQ(screen->List1->ListIndex(), c.selected) << word;
        EXPECT_EQ(app::screens().find(type(c.word).screen), screen) << word;
        EXPECT_TRUE(screen->isVisible()) << word;
        EXPECT_TRUE(dialogs->messages.empty()) << word;
        app::screens().unload(type(c.word).screen);
    }
}

TEST_F(EquipmentScreenTest, PairingsAreBuiltCostedAndStoredWithTheCard)
{
    // The tractor list is written before the screen opens, so that the first combo already holds
    // T1.
    writeBytes(u"Propos/K7ListeMatosTracteurs.fic", "\"T1\",\"001\"\r\n");
    EquipmentScreen *screen = open(u"Semis");
    ASSERT_EQ(screen->ComboTract[0]->ListCount(), 1);
    screen->ComboTract[0]->setText(u"T1"_qs);
    click(screen, "ImageOKTract(0)");
    // B2 is in no list; a name typed freely can be added to the combination too.
    screen->ComboTract[1]->setText(u"B2"_qs);
    click(screen, "ImageOKTract(1)");
    EXPECT_EQ(screen->MatosTextTract->Text(), u"T1 +B2");

    // The boxes are hourly cost, hours, minutes and cost per hectare. With 40 an hour for 1 h 30,
    // leaving the minutes gives 40 * 1.5 = 60.00.
    screen->TextNbTract[0]->setText(u"40"_qs);
    screen->TextNbTract[1]->setText(u"1"_qs);
    screen->TextNbTract[2]->setText(u"30"_qs);
    screen->TextNbTract_LostFocus(2);
    EXPECT_EQ(screen->TextNbTract[3]->Text(), u"60.00");
    // The minutes stop at 59, so 60 empties the box with a beep. The cost worked out before is not
    // cleared, and it is the one stored below.
    screen->TextNbTract[2]->setText(u"60"_qs);
    screen->TextNbTract_LostFocus(2);
    EXPECT_EQ(screen->TextNbTract[2]->Text(), QString());
    EXPECT_EQ(dialogs->beeps, 1);
    screen->TextNbTract[2]->setText(u"30"_qs);
    click(screen, "ImageOKTractPlus");
    EXPECT_EQ(screen->GridTracteurs->TextMatrix(1, 0), u"T1 +B2");
    EXPECT_EQ(screen->MatosTextTract->Text(), QString());

    saveNew(screen, u"Semoir"_qs);
    const QByteArray pair = readBytes(u"Propos/K7MatosTractAssos.fic");
    // A single record of 268 bytes.
    ASSERT_EQ(pair.size(), 268);
    EXPECT_EQ(pair.mid(2, 20), padded(u"Semis"_qs, 20));
    EXPECT_EQ(pair.mid(62, 6), "T1 +B2");
    // The time follows the number, type, name and equipment: 2 + 20 + 40 + 80 = 142. The cost per
    // hectare comes after the two integers and the hourly cost: 142 + 4 + 11 = 157.
    EXPECT_EQ(pair.mid(142, 4), int16Bytes(1) + int16Bytes(30));
    EXPECT_EQ(pair.mid(157, 11), padded(u"60.00"_qs, 11));

    openCard(screen, u"Semoir"_qs);
    EXPECT_EQ(screen->GridTracteurs->TextMatrix(1, 2), u"30");
    // The card's own name is not offered as associated equipment.
    EXPECT_EQ(screen->ComboTract[1]->ListCount(), 0);
}

TEST_F(EquipmentScreenTest, LogLinesAreRefusedWithoutDateOrObjectAndRemovedByKey)
{
    EquipmentScreen *screen = open(u"Sol");
    screen->ComboInter[0]->setText(u"Graissage"_qs);
    // The date is still the empty mask, so the line is refused with a beep and the typed object
    // stays for correction.
    click(screen, "ImageOKInter");
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_EQ(screen->ComboInter[0]->Text(), u"Graissage");

    const QString dates[] = {u"01/02/2024"_qs, u"02/02/2024"_qs, u"03/02/2024"_qs};
    // The second button files the lines under C. It is set once, and adding a line must not put it
    // back.
    screen->OptionEntretien[1]->setValue(true);
    for (const QString &date : dates) {
        screen->MaskEdBoxDate[2]->setText(date);
        screen->ComboInter[0]->setText(u"Graissage"_qs);
        click(screen, "ImageOKInter");
    }
    EXPECT_TRUE(screen->OptionEntretien[1]->Value());
    ASSERT_EQ(screen->GridEntretien->Rows(), 4);
    EXPECT_EQ(screen->GridEntretien->TextMatrix(3, 0), u"C");

    // Removing row 1 moves the later lines up, so 02/02 takes its place.
    screen->GridEntretien->setRow(1);
    QTest::keyClick(screen->GridEntretien, Qt::Key_Delete);
    ASSERT_EQ(screen->GridEntretien->Rows(), 3);
    EXPECT_EQ(screen->GridEntretien->TextMatrix(1, 1), u"02/02/2024");
    // Row 2 is now the line of 03/02, and the next deletion takes the last one left.
    screen->GridEntretien->setRow(2);
    QTest::keyClick(screen->GridEntretien, Qt::Key_Backspace);
    screen->GridEntretien->setRow(1);
    QTest::keyClick(screen->GridEntretien, Qt::Key_Delete);
    // The grid never shrinks below the heading and one row: deleting the last line blanks that
    // row, and the heading keeps its captions.
    EXPECT_EQ(screen->GridEntretien->Rows(), 2);
    EXPECT_EQ(screen->GridEntretien->TextMatrix(1, 1), QString());
    EXPECT_EQ(screen->GridEntretien->TextMatrix(0, 1), u"Date");
}

TEST_F(EquipmentScreenTest, TheIrrigationCardComputesItsCostPerHectare)
{
    EquipmentScreen *screen = open(u"Irrigation");
    // Irrigation has no pairings, so the combo was not created and its place in the array is null.
    EXPECT_EQ(screen->ComboTract[0], nullptr);
    // The cost per hectare is computed, so the user cannot type in it.
    EXPECT_FALSE(screen->TextNb[2]->isEnabled());
    EXPECT_EQ(screen->TextNb[0]->MaxLength(), 5);
    EXPECT_EQ(screen->TextNb[1]->MaxLength(), 11);
    screen->TextNb[0]->setText(u"0.12"_qs);
    // Leaving the volume puts it in money form and multiplies: 0.12 * 1500 = 180.00.
    screen->TextNb[1]->setText(u"1500"_qs);
    screen->TextNb_LostFocus(1);
    EXPECT_EQ(screen->TextNb[1]->Text(), u"1500.00");
    EXPECT_EQ(screen->TextNb[2]->Text(), u"180.00");
    screen->TextNb[3]->setText(u"9"_qs);
    // Box 3 takes no part in the calculation, so leaving it must not touch the cost.
    screen->TextNb_LostFocus(3);
    EXPECT_EQ(screen->TextNb[2]->Text(), u"180.00");

    saveNew(screen, u"Pivot nord"_qs);
    // Number 2 lies at 540 + 2 * 11 = 562.
    EXPECT_EQ(slot(u"Propos/K7MatosIrrigation.fic", 843, 1).mid(562, 11), padded(u"180.00"_qs, 11));
    EXPECT_FALSE(exists(u"Propos/K7MatosTractAssos.fic"));
}

TEST_F(EquipmentScreenTest, TheSelfPropelledButtonNamesTheTractor)
{
    EquipmentScreen *screen = open(u"Pulvés");
    screen->Option[0][3]->setValue(true); // "Auto"
    EXPECT_EQ(screen->ComboTract[0]->Text(), u"Automoteur");
    // Choosing another button takes the word out of the tractor combo again.
    screen->Option[0][1]->setValue(true);
    EXPECT_EQ(screen->ComboTract[0]->Text(), QString());

    // A self-propelled card opened shows it again.
    screen->Option[0][3]->setValue(true);
    saveNew(screen, u"Automoteur 3000"_qs);
    // The save resets the card, and the combo is cleared with it.
    EXPECT_EQ(screen->ComboTract[0]->Text(), QString());
    openCard(screen, u"Automoteur 3000"_qs);
    EXPECT_EQ(screen->ComboTract[0]->Text(), u"Automoteur");
}

TEST_F(EquipmentScreenTest, ThePrintoutListsTheEightTypesUnderTheMaterielBanner)
{
    // The farm's name is the first field of this line; it appears at the end of the printed
    // banner.
    writeBytes(u"Propos/K7ExplAdmin.fic", "\"Ferme\"" + QByteArray(62, ',') + "\r\n");
    for (const catalogues::EquipmentType &type : catalogues::equipmentTypes()) {
        // Each list says Machine while the card holds the type's word, so the rows below show that
        // the printed name is read from the card.
        writeBytes(type.nameList, "\"Machine\",\"001\"\r\n");
        writeBytes(type.cardFile, cardSlot(type.word.toString(), u"Marque"_qs));
    }
    EquipmentScreen *screen = open(u"Irrigation");
    dialogs->answerPrinter(true);
    click(screen, "ImageImpr");

    // One heading and a row for each of the eight types.
    ASSERT_EQ(screen->GridInter.Rows(), 9);
    for (int row = 1; row <= 8; ++row) {
        // Types are numbered from 0, printed rows from 1 below the heading.
        const QString word = catalogues::equipmentType(row - 1).word.toString();
        EXPECT_EQ(screen->GridInter.TextMatrix(row, 0), word);
        EXPECT_EQ(screen->GridInter.TextMatrix(row, 1), word);
        EXPECT_EQ(screen->GridInter.TextMatrix(row, 2), u"Marque");
    }
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    const platform::PrintLog &job = *dialogs->printJobs[0];
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.pages, 1);
    ASSERT_FALSE(job.texts.empty());
    EXPECT_TRUE(job.texts[0].text.startsWith(u"Verdane  Orvalandrie3     MATERIEL    Ferme"));
    ASSERT_EQ(job.tables.size(), 1u);
    EXPECT_EQ(job.tables[0].target.top(), 500);
    EXPECT_EQ(printFaults(job), std::vector<std::string>{});

    // Cancelling the print dialog prints nothing.
    click(screen, "ImageImpr");
    EXPECT_EQ(dialogs->printJobs.size(), 1u);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(EquipmentScreenTest, TheMaintenanceCombosFollowTheListsAndTheHandedOverCategory)
{
    using equipmentfixture::padded;
    // The second operation is marked with @@@@, as a deleted one, and must not be offered.
    writeBytes(storage::subpath::MaintenanceOperationList, picklistfixture::savedSlot(u"Vidange"_qs, 1) +
                                                      picklistfixture::savedSlot(u"@@@@"_qs, 2) +
                                                      picklistfixture::savedSlot(u"Pneus"_qs, 3));
    const auto thirdParty = [](qint16 number, const QString &category, const QString &label) {
        // The number and the two 40-character fields take 82 bytes; blanks fill the record up to
        // 608.
        return int16Bytes(number) + padded(category, 40) + padded(label, 40) +
               QByteArray(608 - 82, ' ');
    };
    // Two of the three are equipment suppliers, but the one whose label begins with @@@ is left
    // out, so only Garage A is listed.
    writeBytes(storage::subpath::ThirdParties, thirdParty(1, u"FournMatos"_qs, u"Garage A"_qs) +
                                          thirdParty(2, u"Proprios"_qs, u"Bailleur"_qs) +
                                          thirdParty(3, u"FournMatos"_qs, u"@@@Ancien"_qs));
    writeBytes(storage::subpath::ThirdPartyCounter, "3\r\n");
    const auto items = [](platform::ComboBox *combo) {
        QStringList texts;
        for (int i = 0; i < combo->ListCount(); ++i)
            texts.append(combo->List(i));
        return texts;
    };

    EquipmentScreen *screen = open(u"Sol");
    // Operations keep the blanks that pad them to 40 characters, whereas the supplier's label
    // below comes without them.
    EXPECT_EQ(items(screen->ComboInter[0]),
              QStringList({padded(u"Vidange"_qs, 40), padded(u"Pneus"_qs, 40)}));
    EXPECT_EQ(items(screen->ComboInter[1]), QStringList({u"Garage A"_qs}));
    // Each supplier carries its record number as item data.
    EXPECT_EQ(screen->ComboInter[1]->ItemData(0), 1);

    // Another screen's category is listed at the next activation, a reset
    // lists the equipment suppliers again; typed text stays.
    app::state().PickFieldName = u"Proprios"_qs;
    // Typed before the list is filled again, to show that replacing the items does not wipe the
    // text.
    screen->ComboInter[1]->setText(u"typed"_qs);
    activate(screen);
    EXPECT_EQ(items(screen->ComboInter[1]), QStringList({u"Bailleur"_qs}));
    EXPECT_EQ(screen->ComboInter[1]->Text(), u"typed");
    click(screen, "ImageSuiteNon");
    EXPECT_EQ(items(screen->ComboInter[1]), QStringList({u"Garage A"_qs}));

    // The plus image leaves the category and the list name in the shared state, where the next
    // screen can read them.
    click(screen, "ImagePlus(1)");
    EXPECT_EQ(app::state().PickFieldName, u"FournMatos");
    EXPECT_EQ(app::state().PickListName, u"PropTiersMatos");

    // The sprayers always list the equipment suppliers.
    EquipmentScreen *sprayers = open(u"Pulvés");
    // The same category that changed the tillage screen's list above is ignored here.
    app::state().PickFieldName = u"Proprios"_qs;
    activate(sprayers);
    EXPECT_EQ(items(sprayers->ComboInter[1]), QStringList({u"Garage A"_qs}));
}

TEST_F(EquipmentScreenTest, F1AndTheHelpImageOpenTheEquipmentManual)
{
    writeBytes(u"TextesPDF/04-Propos_Matos.pdf", "%PDF");
    EquipmentScreen *screen = open(u"Récolte");
    // The key is sent to a text box, not to the screen, so F1 has to work wherever the focus is.
    QTest::keyClick(screen->MatosText[0], Qt::Key_F1);
    click(screen, "ImageAide");
    ASSERT_EQ(shell->openedUrls.size(), 2u);
    for (const QUrl &url : shell->openedUrls)
        EXPECT_TRUE(url.toLocalFile().endsWith(u"TextesPDF/04-Propos_Matos.pdf"));
}

TEST_F(EquipmentScreenTest, EntryBoxesFilterTheirKeysAndTheCalendarFillsItsOwnBox)
{
    EquipmentScreen *screen = open(u"Semis");
    // A comma is entered as a decimal point.
    QTest::keyClicks(screen->TextNb[8], u"2,5"_qs);
    EXPECT_EQ(screen->TextNb[8]->Text(), u"2.5");
    // A letter does not just get dropped: it empties the whole box.
    QTest::keyClicks(screen->TextNb[8], u"x"_qs);
    EXPECT_EQ(screen->TextNb[8]->Text(), QString());
    // Hours are whole numbers, so a point clears this box in the same way.
    QTest::keyClicks(screen->TextNbTract[1], u"1."_qs);
    EXPECT_EQ(screen->TextNbTract[1]->Text(), QString());
    screen->MatosTextTract->setText(u"T1"_qs);
    // The combination is built with the OK images; pressing a key in its box clears it.
    QTest::keyClick(screen->MatosTextTract, Qt::Key_A);
    EXPECT_EQ(screen->MatosTextTract->Text(), QString());

    // The calendar is shared by the date boxes, so the button's index decides which one receives
    // the date. The other two must keep their empty masks.
    click(screen, "CommandDate(1)");
    EXPECT_TRUE(screen->FrameCalendrier->isVisible());
    click(screen->FrameCalendrier, "MonthViewCommand");
    EXPECT_FALSE(screen->FrameCalendrier->isVisible());
    // Confirming without picking a day gives the working date.
    EXPECT_EQ(screen->MaskEdBoxDate[1]->Text(), u"15/03/2024");
    EXPECT_EQ(screen->MaskEdBoxDate[0]->Text(), u"__/__/____");
    EXPECT_EQ(screen->MaskEdBoxDate[2]->Text(), u"__/__/____");
}

TEST_F(EquipmentScreenTest, WhateverThePathNoBoxTakesWhatItsFileCannotHold)
{
    using Log = catalogues::EquipmentLogRecord;
    for (const catalogues::EquipmentType &equipment : catalogues::equipmentTypes()) {
        SCOPED_TRACE(equipment.word.toString().toStdString());
        // The double quote would break the quoted list and the emoji has no Windows-1252 form, so
        // both are kept out. The ligature œ does exist in that code page and stays.
        EquipmentScreen *screen = open(equipment.word);
        // The name also goes into the quoted name list.
        EXPECT_EQ(enteredByEachPath(screen->MatosText[0], u"a\"b œ😀"_qs), forEachPath(u"ab œ"_qs));
        // Each type shows its own set of numbers, so the loop takes the indices that exist. Twelve
        // digits are one more than the 11-byte field holds.
        for (int i : screen->TextNb.indices())
            EXPECT_LE(longestEntered(screen->TextNb[i], u"123456789012"_qs), EquipmentRecord::MatosNb[i].width) << i;
        for (platform::TextBox *box : {screen->TextNbInter[0], screen->TextNbInter[1]})
            EXPECT_LE(longestEntered(box, u"123456789012"_qs), Log::MatEntHeures.width);
        // One character more than the 150 the field can take.
        EXPECT_LE(longestEntered(screen->TextObsInter, QString(151, u'o')), Log::MatEntObs.width);
    }
    EquipmentScreen *sowing = open(u"Semis");
    // The loop has already filled this screen, so the card is emptied before the paste.
    sowing->ImageSuiteNon_Click();
    pasteText(sowing->MatosText[0], u"Semoir \"3 m\""_qs);
    click(sowing, "ImageSuiteOui");
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosSemis.fic"), QByteArray("\"Semoir 3 m\",\"001\"\r\n"));
}

TEST_F(EquipmentScreenTest, AComputedValueTooLongForItsFieldIsRefusedWithIt)
{
    EquipmentScreen *screen = open(u"Irrigation");
    screen->TextNb[0]->setText(u"99999"_qs);
    screen->TextNb[1]->setText(u"99999999"_qs);
    // The price and volume both fit their boxes, but the product has thirteen digits before the
    // decimal point, more than the 11 characters of the field.
    screen->TextNb_LostFocus(1);
    const QString cost = screen->TextNb[2]->Text();
    ASSERT_GT(cost.size(), 11) << cost.toStdString();
    saveNew(screen, u"Pivot nord"_qs);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    // The message quotes the value itself, since the user did not type it.
    EXPECT_EQ(dialogs->messages[0].text,
              u"La valeur %1 ne tient pas dans la fiche du Matériel, enregistrement impossible"_qs.arg(cost));
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Critical);
    // The refusal comes before anything is written, so even the card file is not created, and the
    // computed cost stays on screen.
    EXPECT_FALSE(exists(u"Propos/K7MatosIrrigation.fic"));
    EXPECT_EQ(screen->TextNb[2]->Text(), cost);
}

TEST_F(EquipmentScreenTest, ANameListOfTwentyThousandItemsOpensInUnderASecond)
{
    QByteArray list;
    for (int i = 0; i < 20000; ++i) {
        // Names in no order: the screen sorts them.
        const int n = (i * 7919) % 20000;
        list += "\"Machine " + QByteArray::number(n) + "\",\"" + QByteArray::number(i + 1) + "\"\r\n";
    }
    writeBytes(u"Propos/K7ListeMatosSemis.fic", list);
    CpuStopwatch timer;
    EquipmentScreen *screen = open(u"Semis");
    EXPECT_LT(timer.elapsedMs(), 1000);
    ASSERT_EQ(screen->List1->ListCount(), 20000);
    EXPECT_EQ(screen->List1->List(0), u"Machine 0");
    EXPECT_EQ(screen->List1->List(1), u"Machine 1");
    // Names are sorted as text, not by number, so Machine 10 comes before Machine 2.
    EXPECT_EQ(screen->List1->List(2), u"Machine 10");
}
