/*
 * Drives the farm sheet screen through its controls, its click and key handlers and real key and
 * mouse events, then looks at the controls, the recorded messages and the files under Propos.
 * Before each test the fixture resets the shared application state and writes an identity file of
 * empty values, which the screen loads when it opens. Saving writes the files and closes the
 * screen, so a test that opens it again has to let the deferred deletion run first.
 */
#include "register/K7_ProposExplAdmin.h"

#include "app/FarmIdentityFile.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "support/ProgramFolderTest.h"
#include "support/TextEntry.h"

#include <QTest>

using namespace parcels;
using platform::MsgAnswer;

class FarmSheetScreenTest : public ProgramFolderTest {
protected:
    FarmSheetScreenTest()
    {
        // The state is shared by the whole process, so values from an earlier test would show
        // through. The working date set next is the one a save writes as the update date.
        app::state() = {};
        app::state().WorkingDate = u"17/12/2026"_qs;
        // 62 commas separate 63 empty values, the full number in an identity file.
        writeBytes(u"Propos/K7ExplAdmin.fic", QByteArray(62, ',') + "\r\n");
    }
    ~FarmSheetScreenTest() override { app::screens().unload(K7_ProposExplAdmin::Name); }

    K7_ProposExplAdmin *open() { return app::screens().show<K7_ProposExplAdmin>(); }

    // A widget closed with deferred deletion lives until its DeferredDelete event is delivered. No
    // event loop runs between the steps of a test, so the event is pushed through by hand.
    static void closeDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static QStringList contacts(K7_ProposExplAdmin *sheet)
    {
        QStringList names;
        for (int i = 0; i < sheet->List1->ListCount(); ++i)
            names << sheet->List1->List(i);
        return names;
    }

    void addContact(K7_ProposExplAdmin *sheet, const QString &name)
    {
        sheet->Text1->setText(name);
        sheet->ImageOKInterv_Click();
    }
};

TEST_F(FarmSheetScreenTest, TheFactoryFileOpensAsAnEmptyIndividualFarm)
{
    K7_ProposExplAdmin *sheet = open();
    EXPECT_EQ(sheet->windowTitle(), u"Verdane - Orvalandrie 3 - Fiche d'Exploitation   "_qs);
    EXPECT_TRUE(sheet->Text[0]->Text().isEmpty());
    EXPECT_TRUE(sheet->OptionExpl[0]->Value());
    EXPECT_FALSE(sheet->FrameSociete->isVisibleTo(sheet));
    // With no species in the file, the first option of row 1 comes up set and the other 24 stay
    // off.
    EXPECT_TRUE(sheet->OptionAnim[0]->Value());
    for (int n = 1; n < 25; ++n)
        EXPECT_FALSE(sheet->OptionAnim[n]->Value()) << n;
    // The first identifier has 12 places after FR, the others checked here have 8.
    EXPECT_EQ(sheet->MaskEdBoxIdent[0]->Text(), u"FR____________"_qs);
    EXPECT_EQ(sheet->MaskEdBoxIdent[5]->Text(), u"FR________"_qs);
    EXPECT_EQ(sheet->CheckExpl[0]->Value(), 0);
    // One heading row and one blank row, which stands in while there is no partner.
    EXPECT_EQ(sheet->GridAssos->Rows(), 2);
    EXPECT_EQ(sheet->GridAssos->TextMatrix(0, 0), u"Nom de l'associé"_qs);
    EXPECT_EQ(sheet->List1->ListCount(), 0);
}

TEST_F(FarmSheetScreenTest, SavingWritesTheIdentityAndBothListsThenOpensThemAgain)
{
    K7_ProposExplAdmin *sheet = open();
    sheet->Text[0]->setText(u"GAEC des Prés, Ain"_qs);
    sheet->TextNb[0]->setText(u"01234567890123"_qs);
    sheet->ObsRichText[0]->setText(u"ligne 1\r\nligne 2"_qs);
    sheet->OptionExpl[1]->setValue(true);
    EXPECT_TRUE(sheet->FrameSociete->isVisibleTo(sheet));
    // Options 0 and 1 hold the status, the later ones the company form. They are separate groups,
    // so option 3 leaves option 1 set, and the file stores both indexes as "1,3".
    sheet->OptionExpl[3]->setValue(true); // GAEC
    sheet->OptionAnim[7]->setValue(true); // "Caprins" of row 2
    sheet->CheckExpl[0]->setValue(1);
    addContact(sheet, u"Jean"_qs);
    sheet->Text[16]->setText(u"Paul"_qs);
    sheet->ImageOKAssos_Click();
    // A date left untouched is stored as its empty mask, not as an empty string.
    EXPECT_EQ(sheet->GridAssos->TextMatrix(1, 1), u"__/__/____"_qs);
    EXPECT_TRUE(sheet->Text[16]->Text().isEmpty());
    sheet->ImageSuiteOui_Click();
    closeDeferred();
    EXPECT_FALSE(app::screens().find<K7_ProposExplAdmin>());

    // The expected line has 46 quoted values, then 17 bare ones. Commas and line breaks inside
    // quotes belong to the value, and the accented letter is a single byte. Items are counted from
    // 1, so Text[0] is item 1 and the first digits box is item 19.
    QByteArray line = "\"GAEC des Pr\xe9s, Ain\"";
    for (int item = 2; item <= 18; ++item)
        line += ",\"\"";
    line += ",\"01234567890123\"";
    for (int item = 20; item <= 30; ++item)
        line += ",\"\"";
    line += ",\"ligne 1\r\nligne 2\",\"\",\"17/12/2026\",\"__/__/____\",\"__/__/____\",\"FR____________\"";
    for (int item = 37; item <= 46; ++item)
        line += ",\"FR________\"";
    // Five species rows (0, 7 and three empty), status 1, company form 3, eight contract flags
    // with the first set, then one contact and one partner.
    line += ",0,7,,,,1,3,1,0,0,0,0,0,0,0,1,1\r\n";
    EXPECT_EQ(readBytes(u"Propos/K7ExplAdmin.fic"), line);
    // The name fills 40 bytes, padded with blanks; the four bytes after it start the next field,
    // blank for a contact.
    EXPECT_EQ(readBytes(u"Propos/K7ExplAdminInter.fic").left(44),
              QByteArray("Jean").leftJustified(40, ' ') + QByteArray(4, ' '));
    const QByteArray partner = readBytes(u"Propos/K7ExplAdminAssos.fic");
    ASSERT_EQ(partner.size(), 136);
    EXPECT_EQ(partner.mid(40, 10), "__/__/____");

    sheet = open();
    EXPECT_EQ(sheet->Text[0]->Text(), u"GAEC des Prés, Ain"_qs);
    EXPECT_EQ(sheet->ObsRichText[0]->Text(), u"ligne 1\r\nligne 2"_qs);
    EXPECT_TRUE(sheet->OptionAnim[7]->Value());
    EXPECT_TRUE(sheet->OptionAnim[0]->Value());
    EXPECT_TRUE(sheet->OptionExpl[1]->Value());
    EXPECT_TRUE(sheet->OptionExpl[3]->Value());
    EXPECT_TRUE(sheet->FrameSociete->isVisibleTo(sheet));
    EXPECT_EQ(sheet->MaskEdBoxDate[0]->Text(), u"17/12/2026"_qs);
    EXPECT_EQ(contacts(sheet), QStringList{u"Jean"_qs});
    EXPECT_EQ(sheet->GridAssos->TextMatrix(1, 0), u"Paul"_qs);
}

TEST_F(FarmSheetScreenTest, TheStatusRuleShowsTheCompanyFrameAndCancelReloads)
{
    K7_ProposExplAdmin *sheet = open();
    sheet->OptionExpl[1]->setValue(true);
    sheet->OptionExpl[2]->setValue(true);
    EXPECT_TRUE(sheet->FrameSociete->isVisibleTo(sheet));
    // Going back to status 0 only hides the frame. The company option is cleared further down,
    // when cancelling loads the file again.
    sheet->OptionExpl[0]->setValue(true);
    EXPECT_FALSE(sheet->FrameSociete->isVisibleTo(sheet));
    EXPECT_TRUE(sheet->OptionExpl[2]->Value()); // the company option stays

    sheet->Text[1]->setText(u"Dupont"_qs);
    sheet->ImageSuiteNon_Click();
    EXPECT_TRUE(sheet->Text[1]->Text().isEmpty());
    EXPECT_FALSE(sheet->OptionExpl[2]->Value());
    // Cancelling reads the file but does not write it: the 62 commas are still there.
    EXPECT_EQ(readBytes(u"Propos/K7ExplAdmin.fic"), QByteArray(62, ',') + "\r\n");
}

TEST_F(FarmSheetScreenTest, TheContactRulesAndTheirMessages)
{
    K7_ProposExplAdmin *sheet = open();
    addContact(sheet, u"  "_qs);
    for (const char16_t *name : {u"Anne", u"Bruno", u"Claire"})
        addContact(sheet, QString::fromUtf16(name));
    // Names are trimmed before they are compared, so this one clashes with "Bruno". The two
    // messages counted below come from the blank name and this duplicate.
    addContact(sheet, u" Bruno "_qs);
    addContact(sheet, u"bruno"_qs); // case counts
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].text, u"Veuillez renseigner le Nom"_qs);
    EXPECT_EQ(dialogs->messages[1].text, u"Ce Libellé existe déjà, enregistrement impossible"_qs);
    EXPECT_EQ(dialogs->messages[1].title, u"Enregistrement"_qs);
    EXPECT_EQ(contacts(sheet), QStringList({u"Anne"_qs, u"Bruno"_qs, u"Claire"_qs, u"bruno"_qs}));

    // A click on the third line, then a name: inserted at its place.
    const QRect third = sheet->List1->visualRect(sheet->List1->model()->index(2, 0));
    QTest::mouseClick(sheet->List1->viewport(), Qt::LeftButton, {}, third.center());
    addContact(sheet, u"Denis"_qs);
    EXPECT_EQ(contacts(sheet), QStringList({u"Anne"_qs, u"Bruno"_qs, u"Denis"_qs, u"Claire"_qs, u"bruno"_qs}));

    // A click on a line, a deletion key: the question, then the line goes.
    QTest::mouseClick(sheet->List1->viewport(), Qt::LeftButton, {}, third.center());
    // The answer has to be queued first, because the question is asked and answered inside the key
    // handler.
    dialogs->answerMessage(MsgAnswer::Yes);
    sheet->List1_KeyDown(46, 0);
    EXPECT_EQ(dialogs->messages.back().text, u"CONFIRMATION DE LA SUPPRESSION ?"_qs);
    EXPECT_EQ(dialogs->messages.back().title, u"Suppression d'un élément de la liste"_qs);
    EXPECT_EQ(contacts(sheet), QStringList({u"Anne"_qs, u"Bruno"_qs, u"Claire"_qs, u"bruno"_qs}));
    sheet->List1_KeyDown(46, 0); // nothing picked any more
    // Still three messages, two refusals and one question: the deletion used up the pick, so the
    // second key press asks nothing.
    EXPECT_EQ(dialogs->messages.size(), 3u);

    // A double-click renames in place once confirmed.
    sheet->List1->setListIndex(0);
    // The double-click copies the name into the entry box and switches the next OK from adding to
    // renaming.
    sheet->List1_DblClick();
    EXPECT_EQ(sheet->Text1->Text(), u"Anne"_qs);
    sheet->Text1->setText(u"Annie"_qs);
    dialogs->answerMessage(MsgAnswer::Yes);
    sheet->ImageOKInterv_Click();
    EXPECT_EQ(dialogs->messages.back().text, u"Confirmation de la modification"_qs);
    EXPECT_EQ(contacts(sheet).front(), u"Annie"_qs);
    EXPECT_TRUE(sheet->Text1->Text().isEmpty());
}

TEST_F(FarmSheetScreenTest, PartnersDeletedKeepOneRowAndAnEmptyGridWritesNoPartner)
{
    K7_ProposExplAdmin *sheet = open();
    for (const char16_t *name : {u"Paul", u"Marie"}) {
        sheet->Text[16]->setText(QString::fromUtf16(name));
        sheet->ImageOKAssos_Click();
    }
    // The heading and two partners. Deleting row 1 moves Marie up into it.
    ASSERT_EQ(sheet->GridAssos->Rows(), 3);
    sheet->GridAssos->setRow(1);
    sheet->GridAssos_KeyDown(46, 0);
    ASSERT_EQ(sheet->GridAssos->Rows(), 2);
    EXPECT_EQ(sheet->GridAssos->TextMatrix(1, 0), u"Marie"_qs);
    sheet->GridAssos->setRow(1);
    // Key 8 deletes as 46 does. The last partner's row is blanked rather than removed, so the grid
    // keeps its two rows.
    sheet->GridAssos_KeyDown(8, 0);
    ASSERT_EQ(sheet->GridAssos->Rows(), 2);
    EXPECT_TRUE(sheet->GridAssos->TextMatrix(1, 0).isEmpty());

    sheet->ImageSuiteOui_Click();
    // The blank row is not counted as a partner: the count is 0 and no partners file is created.
    EXPECT_FALSE(exists(u"Propos/K7ExplAdminAssos.fic"));
    EXPECT_TRUE(readBytes(u"Propos/K7ExplAdmin.fic").endsWith(",0,0\r\n"));
}

TEST_F(FarmSheetScreenTest, KeysOfTheBoxes)
{
    K7_ProposExplAdmin *sheet = open();
    // A double quote would end the quoted value of the identity file.
    QTest::keyClicks(sheet->Text[0], u"Le \"Clos\""_qs);
    EXPECT_EQ(sheet->Text[0]->Text(), u"Le Clos"_qs);
    QTest::keyClicks(sheet->ObsRichText[0], u"a\"b"_qs);
    EXPECT_EQ(sheet->ObsRichText[0]->Text(), u"ab"_qs);
    // Digits only; any other key empties the box.
    QTest::keyClicks(sheet->TextNb[2], u"0474"_qs);
    EXPECT_EQ(sheet->TextNb[2]->Text(), u"0474"_qs);
    QTest::keyClicks(sheet->TextNb[2], u" "_qs);
    EXPECT_TRUE(sheet->TextNb[2]->Text().isEmpty());
    // Backspace empties a whole identifier.
    QTest::keyClicks(sheet->MaskEdBoxIdent[1], u"1234"_qs);
    EXPECT_EQ(sheet->MaskEdBoxIdent[1]->Text(), u"FR1234____"_qs);
    QTest::keyClick(sheet->MaskEdBoxIdent[1], Qt::Key_Backspace);
    EXPECT_EQ(sheet->MaskEdBoxIdent[1]->Text(), u"FR________"_qs);
}

TEST_F(FarmSheetScreenTest, APastedQuoteNeverReachesTheIdentityFile)
{
    K7_ProposExplAdmin *sheet = open();
    pasteText(sheet->Text[0], u"GAEC \"Le Pré\""_qs);
    EXPECT_EQ(sheet->Text[0]->Text(), u"GAEC Le Pré"_qs);
    // One beep for the whole paste, although two quotes were dropped from it.
    EXPECT_EQ(dialogs->beeps, 1);
    sheet->Text[3]->setText(u"Bourg"_qs);
    sheet->ImageSuiteOui_Click();
    EXPECT_TRUE(dialogs->messages.empty());

    EXPECT_TRUE(readBytes(u"Propos/K7ExplAdmin.fic").startsWith("\"GAEC Le Pr\xE9\",\"\",\"\",\"Bourg\","));
    // The caption is built again from the file just saved, taking the name from item 1 and the
    // town from item 4. The digits box was left empty, so nothing follows "Siret".
    app::readHoldingCaption();
    EXPECT_EQ(app::state().HoldingCaption, u" - GAEC Le Pré -  Bourg - Siret : "_qs);
}

TEST_F(FarmSheetScreenTest, AStrayQuoteInTheIdentityFileIsReadAndWrittenClean)
{
    // Written by a version that let quotes through: the first value ends at
    // its second quote, and a bare value holds one.
    QByteArray file = "\"GAEC \"Le Pr\xE9\"\",Jean\"Paul";
    // With the comma already between the first two values, 61 more make 62, so the line keeps its
    // 63 values despite the stray quotes.
    file += QByteArray(61, ',') + "\r\n";
    writeBytes(u"Propos/K7ExplAdmin.fic", file);
    K7_ProposExplAdmin *sheet = open();
    // The value opens at the first quote and closes at the second, after "GAEC "; what follows up
    // to the comma is dropped. In the bare second value only the quote itself goes.
    EXPECT_EQ(sheet->Text[0]->Text(), u"GAEC "_qs);
    EXPECT_EQ(sheet->Text[1]->Text(), u"JeanPaul"_qs);
    sheet->ImageSuiteOui_Click();
    EXPECT_TRUE(dialogs->messages.empty());
    const QByteArray written = readBytes(u"Propos/K7ExplAdmin.fic");
    EXPECT_TRUE(written.startsWith("\"GAEC \",\"JeanPaul\",\"\","));
    // 46 quoted values with two quotes each, so no stray quote was written back.
    EXPECT_EQ(written.count('"'), 2 * 46);
}
