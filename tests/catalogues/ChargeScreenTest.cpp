/*
 * Works the charge screen through its controls and checks what the user sees: lists, kept boxes,
 * messages and printed pages. Two address book entries in different categories are stored before
 * the screen opens, so that its supplier combo shows which categories it was filled from. Dialogs
 * are answered ahead: the reply is queued first, then the click that raises the question is made.
 */
#include "CatalogueScreenFixture.h"
#include "catalogues/AddressBookEditor.h"
#include "catalogues/ChargeRecord.h"
#include "catalogues/K7_ProposChargesDiv.h"
#include "catalogues/PickListWindow.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "support/TextEntry.h"

using namespace catalogues;

class ChargeScreenTest : public CatalogueScreenTest {
protected:
    ChargeScreenTest()
    {
        // An identity line of empty fields: 62 commas and the line end.
        writeBytes(storage::subpath::FarmIdentityFile, QByteArray(62, ',') + "\r\n");
        for (const auto &[category, label] : {std::pair{u"FournDiv"_qs, u"Banque"_qs},
                                              std::pair{u"Prescript"_qs, u"Conseil"_qs}}) {
            AddressBookEditor book(thirdPartyBook(), listSortsBefore);
            book.open(category);
            AddressCard card;
            card.Text = {label};
            book.save(card);
        }
    }
    K7_ProposChargesDiv *openCharges() { return open<K7_ProposChargesDiv>(u"K7_ProposChargesDiv"); }
    // Goes through the boxes and the save button, so a refusal shows its message and leaves the
    // text in place.
    static void saveNew(K7_ProposChargesDiv *screen, const QString &name, const QString &cost)
    {
        screen->ChargesDivText[0]->setText(name);
        screen->TextNb[0]->setText(cost);
        click(screen, "ImageSuiteOui");
    }
    static QStringList items(const platform::ComboBox *combo)
    {
        QStringList shown;
        for (int index = 0; index < combo->ListCount(); ++index)
            shown.append(combo->List(index));
        return shown;
    }
};

TEST_F(ChargeScreenTest, TheCardIsKeptWhenTheScreenIsActivatedAgain)
{
    K7_ProposChargesDiv *screen = openCharges();
    EXPECT_EQ(screen->ComboType->Text(), u"Assurances");
    // The fixture cleared the program state, so this value was set by the screen as it opened. It
    // names the category the combo lists.
    EXPECT_EQ(app::state().PickFieldName, u"FournDiv");
    EXPECT_EQ(items(screen->ComboChargesDiv), QStringList{u"Banque"_qs});

    // This type takes suppliers from both categories, where the first one took "Banque" alone.
    screen->ComboType->setListIndex(3);
    EXPECT_EQ(items(screen->ComboChargesDiv), (QStringList{u"Banque"_qs, u"Conseil"_qs}));
    screen->ChargesDivText[0]->setText(u"Foncier"_qs);
    screen->ComboChargesDiv->setText(u"Trésor"_qs);
    // Stands for another window that changed the shared category. Coming back refills the combo's
    // list from it, yet the type, the name and even a supplier that is in no list must stay as
    // typed.
    app::state().PickFieldName = u"Prescript"_qs;
    activate(screen);
    EXPECT_EQ(screen->ComboType->Text(), u"Impôts et taxes");
    EXPECT_EQ(screen->ChargesDivText[0]->Text(), u"Foncier");
    EXPECT_EQ(screen->ComboChargesDiv->Text(), u"Trésor");
    EXPECT_EQ(items(screen->ComboChargesDiv), QStringList{u"Conseil"_qs});

    click(screen, "ImageSuiteOui");
    ASSERT_EQ(screen->List1->ListCount(), 1);
    EXPECT_EQ(screen->List1->List(0), u"Foncier");
    EXPECT_TRUE(screen->ChargesDivText[0]->Text().isEmpty());
    // Saving empties the boxes but keeps the type, so the next charge goes under the same one.
    EXPECT_EQ(screen->catalogue().type(), u"Impôts et taxes");
}

TEST_F(ChargeScreenTest, ADuplicateIsRefusedAndTheCardKept)
{
    K7_ProposChargesDiv *screen = openCharges();
    saveNew(screen, u"Grêle"_qs, u"3.00"_qs);
    // The blank at the end does not make it another name. The box keeps it, as a refusal leaves
    // the card untouched.
    saveNew(screen, u"Grêle "_qs, u"4.00"_qs);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Cette Charge existe déjà, enregistrement impossible");
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement d'une Charge");
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_EQ(screen->ChargesDivText[0]->Text(), u"Grêle ");
    EXPECT_EQ(screen->TextNb[0]->Text(), u"4.00");
    EXPECT_EQ(readBytes(storage::subpath::MiscChargeCounter), "1\r\n");
}

TEST_F(ChargeScreenTest, AModificationAsksThenRewritesTheChargeOpened)
{
    K7_ProposChargesDiv *screen = openCharges();
    saveNew(screen, u"Bris"_qs, u"1"_qs);
    saveNew(screen, u"Grêle"_qs, u"2"_qs);
    screen->List1->setListIndex(1);
    // Opens "Grêle"; the next line then selects "Bris", so the save has to follow the opened
    // charge and not the list.
    screen->List1_DblClick();
    EXPECT_EQ(screen->MaskEdBoxDate[0]->Text(), u"15/03/2024");
    screen->List1->setListIndex(0);
    screen->TextNb[0]->setText(u"9.00"_qs);
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    click(screen, "ImageSuiteOui");
    EXPECT_EQ(dialogs->messages.at(0).title, u"Enregistrement d'une Charge - Modification");
    // Row 0 is the header and row 1 "Bris", so the new cost must show in row 2.
    EXPECT_EQ(chargeListingRows(listSortsBefore).at(2),
              (QStringList{u"Assurances"_qs, u"Grêle"_qs, {}, u"9.00"_qs}));

    // The deletion, unlike the save, goes by the selected row: "Bris" is removed and "Grêle"
    // remains.
    screen->List1->setListIndex(0);
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    screen->List1_KeyDown(46, 0);
    EXPECT_EQ(dialogs->messages.at(1).title, u"Suppression d'une Charge");
    EXPECT_EQ(screen->List1->ListCount(), 1);
}

TEST_F(ChargeScreenTest, PrintsFortyOneChargesOnOnePageAndFortyThreeOnTwo)
{
    K7_ProposChargesDiv *screen = openCharges();
    for (int slot = 1; slot <= 43; ++slot) {
        // A fresh catalogue for each charge, each reading the counter the one before it wrote.
        ChargeCatalogue charges(listSortsBefore);
        charges.chooseType(u"Divers autres"_qs);
        charges.card().name = u"Charge %1"_qs.arg(slot, 2, 10, QChar(u'0'));
        charges.card().cost = u"1.00"_qs;
        ASSERT_EQ(charges.save(u"01/01/2024"), ChargeSave::Saved);
    }
    // All 43 slots stay in the file; lowering the counter shortens the listing. With its header,
    // 41 charges make 42 rows and still fit one page, while 43 make 44 rows and need a second.
    for (const auto &[count, pages] : {std::pair{40, 1}, std::pair{41, 1}, std::pair{43, 2}}) {
        writeBytes(storage::subpath::MiscChargeCounter, QByteArray::number(count) + "\r\n");
        dialogs->answerPrinter(true);
        click(screen, "ImageImpr");
        const platform::PrintLog &log = *dialogs->printJobs.back();
        EXPECT_EQ(screen->GridInter.Rows(), count + 1);
        EXPECT_EQ(log.pages, pages) << count;
        EXPECT_TRUE(log.ended);
        ASSERT_FALSE(log.texts.empty());
        EXPECT_TRUE(log.texts.front().text.startsWith(
            u"Verdane  Orvalandrie3     CHARGES DIVERSES    "));
    }
    EXPECT_EQ(screen->GridInter.TextMatrix(0, 3), u"Coût/Ha");
    EXPECT_EQ(screen->GridInter.CellBackColor(0, 0), QColor(0, 128, 0));
}

TEST_F(ChargeScreenTest, WhateverThePathNoBoxTakesWhatItsFieldCannotHold)
{
    K7_ProposChargesDiv *screen = openCharges();
    // The accents and the « » marks are kept and the emoji is dropped, whichever way the text
    // comes in. The combo refuses a text made up of such a character altogether.
    EXPECT_EQ(enteredByEachPath(screen->ChargesDivText[0], u"Assurance « grêle » 😀"_qs),
              forEachPath(u"Assurance « grêle » "_qs));
    // Twelve digits are offered to a field of 11.
    EXPECT_LE(longestEntered(screen->TextNb[0], u"123456789012"_qs), ChargeRecord::CostPerHectare.width);
    EXPECT_EQ(enteredByEachPath(screen->ComboChargesDiv->lineEdit(), u"中"_qs), forEachPath(QString()));
}
