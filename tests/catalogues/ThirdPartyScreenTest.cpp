/*
 * Exercises the address book screen, first on the third parties and then on a book of storage
 * places described in the test itself. Third parties of all categories share one file;
 * PickFieldName in application state chooses the category on opening, and PickListName decides
 * whether a save closes the screen. Most tests fill the boxes, click the save image and compare
 * the grid, the counter file and the stored records. Records are numbered from 1, and row 0 of the
 * grid is its header.
 */
#include "CatalogueScreenFixture.h"
#include "catalogues/AddressBookRecord.h"
#include "catalogues/AddressBookScreen.h"
#include "catalogues/PostcodeFrame.h"
#include "basic/Trim.h"
#include "platform/ComboBox.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"
#include "platform/RichTextBox.h"
#include "storage/RecordFile.h"
#include "support/TextEntry.h"

using namespace catalogues;

class ThirdPartyScreenTest : public CatalogueScreenTest {
protected:
    // The category must be in application state before the call. Calling again while the screen is
    // up shows the same screen for the new category.
    AddressBookScreen *openTiers(const QString &category = u"FournDiv"_qs)
    {
        app::state().PickFieldName = category;
        return open<AddressBookScreen>(u"K7_ProposTiers");
    }
    // Sets the label box alone; whatever a test put in the other boxes before is saved with it.
    static void save(AddressBookScreen *screen, const QString &label)
    {
        screen->Text[0]->setText(label);
        click(screen, "ImageSuiteOui");
    }
    // Finds the row by its label because the row of a record depends on the sort. The search
    // starts at 1 to skip the header, and the handler is called directly on the screen. Without a
    // match the handler runs on whatever row was current.
    static void onRow(AddressBookScreen *screen, const QString &label,
                      void (AddressBookScreen::*handler)())
    {
        for (int row = 1; row < screen->Grid1->Rows(); ++row)
            if (screen->Grid1->TextMatrix(row, 1) == label)
                screen->Grid1->setRow(row);
        (screen->*handler)();
    }
    // Reads the record from the file and not from the grid, and trims the padding of the
    // fixed-width field.
    QString labelOf(int recordNo) const
    {
        return basic::trimSpaces(
            storage::RecordFile(storage::subpath::ThirdParties, AddressBookRecord::SlotLength)
                .read(recordNo)
                .get(AddressBookRecord::Label));
    }
};

TEST_F(ThirdPartyScreenTest, OpensOnItsCategoryAndShowsASavedThirdParty)
{
    AddressBookScreen *screen = openTiers();
    EXPECT_EQ(screen->Caption(),
              u"Verdane - Orvalandrie 3 - Fournisseurs et Organismes divers GAEC");
    // An empty book still shows two rows: the header and one blank row.
    EXPECT_EQ(screen->Grid1->Rows(), 2);
    EXPECT_EQ(screen->Grid1->TextMatrix(0, 3), u"C P");
    // This book sets no header colour of its own, so the grid must keep the default of a new
    // FlexGrid.
    EXPECT_EQ(screen->Grid1->BackColorFixed(), platform::FlexGrid().BackColorFixed());
    // The other boxes are filled before save, which stores them with the label and then empties
    // them all for the next entry.
    screen->Text[4]->setText(u"01000"_qs);
    screen->RichText->setText(u"note"_qs);
    save(screen, u"Coop"_qs);
    EXPECT_EQ(screen->Grid1->TextMatrix(1, 0), u"1");
    EXPECT_EQ(screen->Grid1->TextMatrix(1, 3), u"01000");
    EXPECT_TRUE(screen->Text[0]->Text().isEmpty());
    EXPECT_TRUE(screen->RichText->Text().isEmpty());
    EXPECT_TRUE(screen->isVisible()); // no closing tag

    // Spaces alone count as no label, and the refusal comes as a critical message.
    save(screen, u"   "_qs);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Veuillez renseigner l'Intitulé");
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement");
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Critical);
}

TEST_F(ThirdPartyScreenTest, ACancelAfterADoubleClickReturnsToANewEntry)
{
    AddressBookScreen *screen = openTiers();
    save(screen, u"Alpha"_qs);
    save(screen, u"Beta"_qs);
    onRow(screen, u"Alpha"_qs, &AddressBookScreen::Grid1_DblClick);
    EXPECT_EQ(screen->Text[0]->Text(), u"Alpha");
    EXPECT_EQ(screen->Grid1->CellBackColor(1, 1), QColor(0, 0, 100));
    click(screen, "ImageSuiteNon");
    EXPECT_TRUE(screen->Text[0]->Text().isEmpty());
    // 46 is the Delete key. The cancel closed the record that the double click had opened, so no
    // confirmation is asked.
    screen->Grid1_KeyDown(46, 0);
    EXPECT_TRUE(dialogs->messages.empty()); // nothing is opened to delete
    // Had the cancel left Alpha open, this save would overwrite record 1. Gamma goes to record 3
    // instead, and the counter file holds that number as text.
    save(screen, u"Gamma"_qs);
    EXPECT_EQ(labelOf(1), u"Alpha");
    EXPECT_EQ(labelOf(3), u"Gamma");
    EXPECT_EQ(readBytes(storage::subpath::ThirdPartyCounter), "3\r\n");
}

TEST_F(ThirdPartyScreenTest, ShownAgainForAnotherCategoryItListsAndFilesThatOne)
{
    AddressBookScreen *screen = openTiers();
    save(screen, u"Divers"_qs);
    app::state().PickFieldName = u"Prescript"_qs;
    // The screen already open is returned, not a second one, so it has to drop the rows of the
    // former category.
    EXPECT_EQ(open<AddressBookScreen>(u"K7_ProposTiers"), screen);
    EXPECT_TRUE(screen->Caption().contains(u"Prescripteurs"));
    EXPECT_TRUE(screen->Grid1->TextMatrix(1, 1).isEmpty());
    save(screen, u"Conseil"_qs);
    // One record in each category: the switch neither hid the first save nor filed it again under
    // Prescript.
    EXPECT_EQ(thirdPartiesOfCategory(u"Prescript").size(), 1u);
    EXPECT_EQ(thirdPartiesOfCategory(u"FournDiv").size(), 1u);
}

TEST_F(ThirdPartyScreenTest, ClosesAfterASaveForItsTagsAndAfterDeletingTheLastOne)
{
    AddressBookScreen *screen = openTiers();
    // Set after opening, so the tag is looked up at the time of the save.
    app::state().PickListName = u"PropTiers"_qs;
    save(screen, u"Seul"_qs);
    EXPECT_FALSE(screen->isVisible());
    // The closed screen is deleted later, through the event queue. Delivering that event here
    // removes it from the registry, and the old pointer must not be used until openTiers gives a
    // new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(app::screens().find(u"K7_ProposTiers"));

    app::state().PickListName = u"PropTiersDiv"_qs;
    screen = openTiers();
    onRow(screen, u"Seul"_qs, &AddressBookScreen::Grid1_DblClick);
    // The answer is queued first, because the key handler raises the confirmation before it
    // returns.
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    screen->Grid1_KeyDown(46, 0);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, u"Suppression d'un élément de la liste");
    EXPECT_EQ(dialogs->messages[0].defaultButton, 1);
    // A deleted third party keeps its slot and has its label replaced by three @ signs. It was the
    // last one, so the screen closes as well.
    EXPECT_EQ(labelOf(1), u"@@@");
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(ThirdPartyScreenTest, CopyingFromTheListOfEveryThirdPartyAddsANewOne)
{
    // The source is saved under FournSem and the screen then moves to FournDiv, whose own list is
    // empty.
    AddressBookScreen *screen = openTiers(u"FournSem"_qs);
    screen->Text[2]->setText(u"Martin"_qs);
    save(screen, u"Semences"_qs);
    screen = openTiers();
    click(screen, "ImageAdresses");
    // ListeTout ignores the category, so the record filed under FournSem appears in it.
    ASSERT_EQ(screen->ListeTout->ListCount(), 1);
    screen->ListeTout->setListIndex(0);
    screen->ListeTout_DblClick();
    EXPECT_EQ(screen->Text[2]->Text(), u"Martin");
    // The copied boxes, label included, are saved as record 2 under the current category, and the
    // original stays where it was.
    click(screen, "ImageSuiteOui");
    EXPECT_EQ(screen->Grid1->TextMatrix(1, 0), u"2");
    EXPECT_EQ(thirdPartiesOfCategory(u"FournSem").size(), 1u);
}

TEST_F(ThirdPartyScreenTest, PhoneAndPostcodeBoxesTakeDigitsAndSpacesOnly)
{
    AddressBookScreen *screen = openTiers();
    screen->activateWindow();
    // The letters are dropped and the space is kept: "0a1 b2" leaves "01 2".
    for (int index : {4, 6, 9}) {
        screen->Text[index]->setFocus();
        QTest::keyClicks(screen->Text[index], u"0a1 b2"_qs);
        EXPECT_EQ(screen->Text[index]->Text(), u"01 2") << index;
    }
    // The postcode box already holds the four characters "01 2", so only the first of these three
    // digits fits in its five.
    QTest::keyClicks(screen->Text[4], u"345"_qs);
    EXPECT_EQ(screen->Text[4]->Text().size(), 5);
    QTest::keyClicks(screen->Text[10], u"a@b.fr"_qs);
    EXPECT_EQ(screen->Text[10]->Text(), u"a@b.fr");
}

TEST_F(ThirdPartyScreenTest, ThePostcodeFinderFillsThePostcodeAndTown)
{
    // Each line is a postcode followed by its towns in quotes. The first code has four digits and
    // is shown below as 01000; the second has two towns.
    writeBytes(storage::subpath::PostCodes, "1000,\"BOURG-EN-BRESSE\"\r\n01090,\"MONTMERLE\",\"GUEREINS\"\r\n");
    AddressBookScreen *screen = openTiers();
    PostcodeFrame *finder = screen->FrameCP;
    EXPECT_FALSE(finder->isVisible());
    click(screen, "ImageCP");
    ASSERT_TRUE(finder->isVisible());
    EXPECT_EQ(finder->ComboCP->ListCount(), 98);
    finder->ComboCP->setListIndex(0);
    // The header and one row for each of the two postcodes.
    EXPECT_EQ(finder->GridCP->Rows(), 3);
    EXPECT_EQ(finder->GridCP->TextMatrix(1, 0), u"01000");
    EXPECT_EQ(finder->GridCP->TextMatrix(2, 1), u"MONTMERLE");

    finder->TextCP->setFocus();
    // Small letters become capitals, and Return starts the search. It finds GUEREINS, the second
    // town on its line, which the list by postcode did not show in column 1.
    QTest::keyClicks(finder->TextCP, u"gu"_qs);
    EXPECT_EQ(finder->TextCP->Text(), u"GU");
    QTest::keyClick(finder->TextCP, Qt::Key_Return);
    ASSERT_EQ(finder->GridCP->Rows(), 2);
    finder->GridCP->setRow(1);
    finder->GridCP_DblClick();
    EXPECT_EQ(screen->Text[4]->Text(), u"01090");
    EXPECT_EQ(screen->Text[5]->Text(), u"GUEREINS");
    // Choosing a town fills the boxes of the screen but leaves the finder open for another search.
    EXPECT_TRUE(finder->isVisible());

    QTest::keyClicks(finder->TextCP, u"Z"_qs);
    QTest::keyClick(finder->TextCP, Qt::Key_Return);
    finder->GridCP->setRow(1);
    finder->GridCP_DblClick(); // nothing found: the boxes keep what they hold
    EXPECT_EQ(screen->Text[5]->Text(), u"GUEREINS");

    click(finder, "CommandCP");
    EXPECT_FALSE(finder->isVisible());
    // Reopening must not add the entries of the combo a second time, and the former result gives
    // way to one blank row.
    click(screen, "ImageCP");
    EXPECT_EQ(finder->ComboCP->ListCount(), 98);
    EXPECT_EQ(finder->GridCP->Rows(), 2);
    EXPECT_TRUE(finder->GridCP->TextMatrix(1, 1).isEmpty());
}

TEST_F(ThirdPartyScreenTest, WhateverThePathNoBoxTakesWhatItsFieldCannotHold)
{
    AddressBookScreen *screen = openTiers();
    // Quotes and accents pass by each way of entry, while the emoji is dropped.
    EXPECT_EQ(enteredByEachPath(screen->Text[0], u"Coop \"Blé\" 😀"_qs), forEachPath(u"Coop \"Blé\" "_qs));
    // Six digits are offered to a field of five.
    EXPECT_LE(longestEntered(screen->Text[4], u"010001"_qs), 5);
    screen->RichText->setText(QString());
    // insertPlainText does not go through setText, so the character has to be filtered on this way
    // in as well.
    screen->RichText->insertPlainText(u"Livré 中"_qs);
    EXPECT_EQ(screen->RichText->Text(), u"Livré "_qs);
}

namespace {

// A book laid out as the storage places are: no category, an OK image, the
// odd rows shaded under an orange header, a decimal surface box.
using R = AddressBookRecord;
constexpr AddressBookColumn PlaceColumns[] = {{u"Nom", 3000, R::Label}, {u"Surface", 800, R::Postcode}};
// The surface is stored in the Postcode field of the record, hence its limit of five characters.
constexpr AddressBookBox PlaceBoxes[] = {{u" Nom", R::Label, 40, BoxKeys::Any},
                                         {u" Surface", R::Postcode, 5, BoxKeys::Decimal}};
// A save closes the screen when PickListName holds this tag.
constexpr QStringView PlaceTags[] = {u"PropExplBatPhytos"};
const AddressBookMember Places{u"K7_PropExplBatPhytos",
                               storage::subpath::StoragePlaces,
                               storage::subpath::StoragePlaceCounter,
                               u"Verdane - Orvalandrie 3 -  Stockages Engrais, Phytos, Semences",
                               false,
                               PlaceColumns,
                               PlaceBoxes,
                               u"Veuillez compléter la fiche",
                               PlaceTags,
                               false,
                               BookImages::OkImage,
                               RowShading::OddRows,
                               QColor(255, 128, 0),
                               QColor(Qt::white)};

} // namespace

TEST_F(ThirdPartyScreenTest, ABookWithoutCategoriesTakesItsOwnVariations)
{
    // A category is set on purpose: the caption and the stored record must show no trace of it.
    app::state().PickFieldName = u"FournDiv"_qs;
    // Built from Places on the stack and not through open, so the test shows and activates the
    // screen itself.
    AddressBookScreen screen(Places);
    screen.show();
    activate(&screen);
    EXPECT_EQ(screen.Caption(), u"Verdane - Orvalandrie 3 -  Stockages Engrais, Phytos, SemencesGAEC");
    EXPECT_EQ(screen.FrameCP, nullptr);
    EXPECT_EQ(screen.Grid1->BackColorFixed(), QColor(255, 128, 0));

    screen.Text[1]->setFocus();
    // The letter is dropped and the comma becomes a point, so "1a2,5" gives "12.5".
    QTest::keyClicks(screen.Text[1], u"1a2,5"_qs);
    EXPECT_EQ(screen.Text[1]->Text(), u"12.5");
    for (const QString &name : {u"Hangar"_qs, u"abri"_qs, u"Cuve"_qs}) {
        screen.Text[0]->setText(name);
        click(&screen, "ImageOK");
    }
    // Bytes 2 to 41 of the first record stay zero, although PickFieldName held a category during
    // the save.
    EXPECT_EQ(readBytes(storage::subpath::StoragePlaces).mid(2, 40), QByteArray(40, '\0'));
    // The sort ignores case: abri comes first although it was saved second and starts with a small
    // letter.
    EXPECT_EQ(screen.Grid1->TextMatrix(1, 1), u"abri");
    // Shading goes by grid row: row 1 is odd and shaded, row 2 is not.
    EXPECT_EQ(screen.Grid1->CellBackColor(1, 1), QColor(255, 255, 225));
    EXPECT_NE(screen.Grid1->CellBackColor(2, 1), QColor(255, 255, 225));

    // The three saves above left the screen open; with the tag in place the fourth closes it, and
    // the counter reaches 4.
    app::state().PickListName = u"PropExplBatPhytos"_qs;
    screen.Text[0]->setText(u"Silo"_qs);
    click(&screen, "ImageOK");
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(readBytes(storage::subpath::StoragePlaceCounter), "4\r\n");
}
