/*
 * Drives the complements screen through its own list, boxes and buttons, then checks the dialogs,
 * the record file and the name list it leaves behind. The base fixture supplies the farm files and
 * the scripted dialogs, so an answer has to be queued before the click or key that raises the
 * question. Records are read back by number, in the order the entries were first saved, whereas
 * list rows are looked up by title. The print test rewrites the name list on disk and reloads the
 * screen between runs.
 */
#include "CatalogueScreenFixture.h"
#include "basic/Trim.h"
#include "catalogues/ComplementRecord.h"
#include "catalogues/K7_ProposComplRec.h"
#include "platform/ListBox.h"
#include "storage/RecordFile.h"
#include "support/TextEntry.h"

using namespace catalogues;

class ComplementScreenTest : public CatalogueScreenTest {
protected:
    ComplementScreenTest()
    {
        // 62 commas give 63 empty fields.
        writeBytes(storage::subpath::FarmIdentityFile, QByteArray(62, ',') + "\r\n");
        // "0,0" stands for a list without entries; the screen writes the same line back once its
        // last entry is deleted.
        writeBytes(storage::subpath::ComplementNames, "0,0\r\n");
    }
    K7_ProposComplRec *openComplements() { return open<K7_ProposComplRec>(u"K7_ProposComplRec"); }
    // Leaves the other boxes as they are, so a test can fill one beforehand and have it take part
    // in the save.
    static void saveNew(K7_ProposComplRec *screen, const QString &title, const QString &perUnit)
    {
        screen->ComplText[0]->setText(title);
        screen->TextNb[0]->setText(perUnit);
        click(screen, "ImageSuiteOui");
    }
    // Gives -1 when no row has the title.
    static int rowOf(K7_ProposComplRec *screen, const QString &title)
    {
        for (int row = 0; row < screen->List1->ListCount(); ++row)
            if (screen->List1->List(row) == title)
                return row;
        return -1;
    }
};

TEST_F(ComplementScreenTest, AComplementModifiedAfterAClickOnAnotherEntry)
{
    K7_ProposComplRec *screen = openComplements();
    saveNew(screen, u"Alpha"_qs, u"1"_qs);
    saveNew(screen, u"Beta"_qs, u"2"_qs);
    screen->List1->setListIndex(rowOf(screen, u"Beta"_qs));
    screen->List1_DblClick();
    EXPECT_EQ(screen->TextNb[0]->Text(), u"2.00");
    // Moves the selection to Alpha while the card opened by the double click is still Beta's.
    screen->List1->setListIndex(rowOf(screen, u"Alpha"_qs)); // a single click
    screen->ComplText[1]->setText(u"Coop"_qs);
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    click(screen, "ImageSuiteOui");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement d'un Complément - Modification");

    const storage::RecordFile file(storage::subpath::Complements, ComplementRecord::SlotLength);
    // Beta was saved second, so record 2 gets the origin and record 1 stays blank: the save
    // follows the opened card, not the selected row.
    EXPECT_EQ(basic::trimSpaces(file.read(2).get(ComplementRecord::Origin)), u"Coop");
    EXPECT_EQ(basic::trimSpaces(file.read(1).get(ComplementRecord::Origin)), u"");
    EXPECT_EQ(basic::trimSpaces(file.read(1).get(ComplementRecord::Title)), u"Alpha");
    EXPECT_TRUE(screen->ComplText[1]->Text().isEmpty());
}

TEST_F(ComplementScreenTest, RefusalsShowTheirMessageAndKeepTheBoxes)
{
    K7_ProposComplRec *screen = openComplements();
    screen->TextNb[1]->setText(u"3"_qs);
    // With 2 per unit and 3 per hectare both amounts are filled, and that is reported before the
    // missing title. The next call empties the per-unit box, so the title becomes the complaint.
    saveNew(screen, {}, u"2"_qs);
    saveNew(screen, {}, {});
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].text,
              u"Vous devez choisir entre un Montant Unitaire (au quintal par exemple) et un Montant Hectare");
    EXPECT_EQ(dialogs->messages[1].text, u"Vous ne pouvez pas enregistrer un Complément sans Intitulé");
    EXPECT_EQ(dialogs->messages[1].title, u"Enregistrement d'un Complément");
    EXPECT_EQ(screen->TextNb[1]->Text(), u"3");
    EXPECT_FALSE(exists(storage::subpath::Complements));
}

TEST_F(ComplementScreenTest, AmountBoxesAndDeletionByBackspace)
{
    K7_ProposComplRec *screen = openComplements();
    screen->activateWindow();
    platform::TextBox *amount = screen->TextNb[0];
    amount->setFocus();
    // The typed comma turns into a point at once; the two decimals appear when the focus leaves
    // the box.
    QTest::keyClicks(amount, u"12,5"_qs);
    EXPECT_EQ(amount->Text(), u"12.5");
    screen->ComplText[0]->setFocus();
    EXPECT_EQ(amount->Text(), u"12.50");
    amount->setFocus();
    // One key press clears all of "12.50", not just its last character.
    QTest::keyClick(amount, Qt::Key_Backspace);
    EXPECT_TRUE(amount->Text().isEmpty());

    saveNew(screen, u"Prime"_qs, u"1"_qs);
    screen->List1->setListIndex(0);
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    int backspace = 8;
    screen->List1_KeyPress(backspace);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, u"Suppression d'un Complément");
    EXPECT_EQ(screen->List1->ListCount(), 0);
    EXPECT_EQ(readBytes(storage::subpath::ComplementNames), "0,0\r\n");
    // On an empty list the key asks nothing, so the message count stays at 1.
    screen->List1_KeyPress(backspace);
    EXPECT_EQ(dialogs->messages.size(), 1u);
}

TEST_F(ComplementScreenTest, PrintsFortyOneComplementsOnOnePageAndFortyThreeOnTwo)
{
    K7_ProposComplRec *screen = openComplements();
    click(screen, "ImageImpr");
    EXPECT_TRUE(dialogs->printRequests.empty());

    for (const auto &[count, pages] : {std::pair{40, 1}, std::pair{41, 1}, std::pair{43, 2}}) {
        QByteArray names;
        for (int number = 1; number <= count; ++number)
            names += "\"C" + QByteArray::number(number) + "\",\"" + QByteArray::number(number) + "\"\r\n";
        writeBytes(storage::subpath::ComplementNames, names);
        // Without the unload the open screen would keep the entries it had read before the file
        // was rewritten.
        app::screens().unload(K7_ProposComplRec::Name);
        screen = openComplements();
        dialogs->answerPrinter(true);
        click(screen, "ImageImpr");
        const platform::PrintLog &log = *dialogs->printJobs.back();
        // One row more than the entries, for the headings: 43 complements make 44 rows.
        EXPECT_EQ(screen->GridInter.Rows(), count + 1);
        EXPECT_EQ(log.pages, pages) << count;
        ASSERT_FALSE(log.texts.empty());
        EXPECT_TRUE(log.texts.front().text.startsWith(
            u"Verdane  Orvalandrie3     COMPLEMENTS DE RECOLTES    "));
    }
    EXPECT_EQ(screen->GridInter.TextMatrix(0, 2), u"/Récolte");
}

TEST_F(ComplementScreenTest, WhateverThePathNoBoxTakesWhatItsFileCannotHold)
{
    K7_ProposComplRec *screen = openComplements();
    // The title also goes into the quoted name list.
    EXPECT_EQ(enteredByEachPath(screen->ComplText[0], u"Prime \"qualité\" 😀"_qs), forEachPath(u"Prime qualité "_qs));
    EXPECT_EQ(enteredByEachPath(screen->ComplText[1], u"Coop \"Est\" 中"_qs), forEachPath(u"Coop \"Est\" "_qs));
    EXPECT_LE(longestEntered(screen->TextNb[1], u"123456789012"_qs), ComplementRecord::AmountPerHectare.width);
    screen->ComplText[0]->setText(QString());
    // The pasted quotes are dropped, so the ones in the file are the list's own delimiters.
    pasteText(screen->ComplText[0], u"\"Bonus\""_qs);
    screen->TextNb[0]->setText(u"1"_qs);
    click(screen, "ImageSuiteOui");
    EXPECT_EQ(readBytes(storage::subpath::ComplementNames), "\"Bonus\",\"001\"\r\n");
}
