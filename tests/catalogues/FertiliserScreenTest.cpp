/*
 * Drives the mineral fertiliser screen through box texts, image clicks and list signals, then
 * checks both what it shows and what reaches the files. A save takes the boxes to a fixed-length
 * product record, and a double click on the list brings them back. The storage place and period
 * windows are opened from the card and share app::state() and the screen registry with it, so a
 * return from the place editor is imitated with activate(). Message boxes are collected in
 * dialogs, and an answer is queued before the click that needs it.
 */
#include "CatalogueScreenFixture.h"
#include "catalogues/AddressBookRecord.h"
#include "catalogues/AddressBookScreen.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/K7_ProposEngraisMineraux.h"
#include "catalogues/PeriodGridScreen.h"
#include "catalogues/K7_Stocks.h"
#include "home/AccueilEntries.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/RecordingPrinter.h"
#include "catalogues/PickListWindow.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/Windows1252.h"
#include "storage/WriteFault.h"

using catalogues::K7_ProposEngraisMineraux;
using platform::MsgAnswer;
using platform::MsgIcon;

namespace {

using F = catalogues::FertiliserProductRecord;

class FertiliserScreenTest : public CatalogueScreenTest {
protected:
    // Written before open(), so each test begins with a list of no entries. The deletion check
    // expects exactly these bytes again once the one product is gone.
    FertiliserScreenTest() { writeBytes(storage::subpath::FertiliserNames, "0,0\r\n"); }

    K7_ProposEngraisMineraux *open()
    {
        return CatalogueScreenTest::open<K7_ProposEngraisMineraux>(K7_ProposEngraisMineraux::Name);
    }
    // The row, counted from 0, is selected first because DblClick carries no row of its own.
    static void loadRow(K7_ProposEngraisMineraux *screen, int row)
    {
        screen->List1->setListIndex(row);
        emit screen->List1->DblClick();
    }
    // Reads the record from disk and not from the screen's card, so a check on it shows that the
    // save really wrote the value.
    static storage::Record product(int number)
    {
        return storage::RecordFile(storage::subpath::FertiliserProducts, F::SlotLength).read(number);
    }
    static void writePlace(int number, const QString &name, const QString &type,
                           const QString &location = u"Nord"_qs)
    {
        const storage::FixtureWriteScope fixtureWrites;
        using R = catalogues::AddressBookRecord;
        storage::Record record(R::SlotLength);
        record.set(R::RecordNo, static_cast<qint16>(number));
        record.set(R::Label, name);
        record.set(R::Name, type);
        record.set(R::Address, location);
        ASSERT_TRUE(storage::RecordFile(storage::subpath::StoragePlaces, R::SlotLength).write(number, record));
        // The counter is set to this number, not raised by one. Places should therefore be written
        // in ascending order from 1: writing place 1 after place 2 would leave the count at 1.
        storage::writeCount(storage::subpath::StoragePlaceCounter, number);
    }
};

} // namespace

TEST_F(FertiliserScreenTest, TheHomeEntryOpensAnEmptyCatalogue)
{
    EXPECT_EQ(home::CatalogueEntries[3].caption, u"Engrais et Amendements minéraux");
    EXPECT_EQ(home::CatalogueEntries[3].screen, K7_ProposEngraisMineraux::Name);
    K7_ProposEngraisMineraux *screen = open();
    EXPECT_EQ(screen->Caption(), u"Verdane - Orvalandrie 3 - Engrais et Amendements minéraux   GAEC");
    EXPECT_EQ(app::state().CurrentFamily, u"Engrais");
    EXPECT_EQ(app::state().PickFieldName, u"FournEngr");
    EXPECT_EQ(screen->List1->ListCount(), 0);
    EXPECT_EQ(screen->MaskEdBoxDate->Text(), u"__/__/____");
    EXPECT_EQ(screen->GridMA->TextMatrix(0, 0), u"Elément");
    for (const char *name : {"GridStock", "ImageOKAchat", "ImageAnnulAchat", "ImageSuiteOui",
                             "ImageSuiteNon", "ImageInterdit", "ImageOKMA", "TextCompo(11)",
                             "TextEngrNb(13)", "ComboEngr(13)", "ImagePlus(12)", "MaskEdBoxDate(0)",
                             "FrameCalendrier"})
        control(screen, name);
    // The size hint has to fit 1366 by 740 pixels, so adding or enlarging a widget can fail this
    // test even when behaviour is unchanged.
    EXPECT_LE(screen->minimumSizeHint().height(), 740);
    EXPECT_LE(screen->minimumSizeHint().width(), 1366);
    // A box keeps out what its field cannot hold.
    QTest::keyClicks(screen->TextStockage[0], QString(25, u'a'));
    EXPECT_EQ(screen->TextStockage[0]->Text().size(), 20);
}

// The parts depend on one another: product 1 from the first save is the record that the later
// parts load, modify and delete.
TEST_F(FertiliserScreenTest, ACardIsSavedWithItsPlaceAndPurchaseThenLoadedModifiedAndDeleted)
{
    writePlace(1, u"Hangar"_qs, u"Bâtiment"_qs);
    K7_ProposEngraisMineraux *screen = open();
    screen->TextEngr[0]->setText(u"Urée 46"_qs);
    screen->TextCompo[0]->setText(u"46"_qs);
    screen->ComboEngr[5]->setText(u"Azote uréique"_qs);
    screen->TextEngrNb[1]->setText(u"46"_qs);
    // The click moves the element from ComboEngr 5 and its content from TextEngrNb 1 into the
    // first row under the GridMA heading, and empties the combo for another entry.
    click(screen, "ImageOKMA");
    EXPECT_EQ(screen->GridMA->TextMatrix(1, 0), u"Azote uréique");
    EXPECT_EQ(screen->ComboEngr[5]->Text(), QString());
    screen->ComboEngr[12]->setListIndex(0);
    // The argument is the box's index within ComboEngr, 12 for the storage place, not the row
    // picked in its list.
    screen->ComboEngr_Click(12);
    EXPECT_EQ(screen->TextStockage[0]->Text(), u"Bâtiment");
    EXPECT_EQ(screen->TextStockage[1]->Text(), u"Nord");
    // Stock starts at 40. Quantity 25 times price or count 4 shows 100.00 in box 12 before any
    // confirmation; confirming the purchase then adds it to the stock, 40 + 100 = 140.
    screen->TextEngrNb[13]->setText(u"40"_qs);
    screen->TextEngrNb[10]->setText(u"25"_qs);
    screen->TextEngrNb[11]->setText(u"4"_qs);
    EXPECT_EQ(screen->TextEngrNb[12]->Text(), u"100.00");
    click(screen, "ImageOKAchat");
    EXPECT_EQ(screen->TextEngrNb[13]->Text(), u"140");
    // No purchase date was entered, so the row carries the blank mask instead of being refused.
    EXPECT_EQ(screen->Purchases.GridStock->TextMatrix(1, 1), u"__/__/____");
    click(screen, "ImageSuiteOui");
    // Saving a new product asks nothing. Saving a loaded one, further down, asks for confirmation
    // first.
    EXPECT_TRUE(dialogs->messages.empty());
    ASSERT_EQ(screen->List1->ListCount(), 1);
    EXPECT_EQ(screen->TextEngr[0]->Text(), QString());
    EXPECT_EQ(product(1).trimmed(F::StoragePlace), u"Hangar");
    EXPECT_EQ(storage::readCount(storage::subpath::FertiliserPurchaseCounter), 1);

    loadRow(screen, 0);
    EXPECT_EQ(screen->TextEngr[0]->Text(), u"Urée 46");
    EXPECT_EQ(screen->TextEngrNb[13]->Text(), u"140");
    EXPECT_EQ(screen->TextEngrNb[12]->Text(), u"100.00");
    EXPECT_EQ(screen->TextMAJ->Text(), u"15/03/2024");
    EXPECT_EQ(screen->Purchases.GridStock->TextMatrix(1, 4), u"100");
    EXPECT_EQ(screen->GridMA->TextMatrix(1, 1).trimmed(), u"46");

    screen->TextEngr[3]->setText(u"granulé"_qs);
    // The answer must be waiting before the click, because the save of a loaded card puts its
    // question during that click. The note then lands in record 1, the slot of the first save.
    dialogs->answerMessage(MsgAnswer::Yes);
    click(screen, "ImageSuiteOui");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement d'un Engrais - Modification");
    EXPECT_EQ(product(1).trimmed(F::Notes[0]), u"granulé");

    dialogs->answerMessage(MsgAnswer::Yes);
    // The row is loaded again before the key signal, so that the deletion acts on a loaded
    // product. The queued Yes is used up by the deletion's own question.
    loadRow(screen, 0);
    emit screen->List1->KeyDown(46, 0);
    EXPECT_EQ(dialogs->messages.back().title, u"Suppression d'un Engrais");
    EXPECT_EQ(dialogs->messages.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(screen->List1->ListCount(), 0);
    EXPECT_EQ(screen->TextEngr[0]->Text(), QString());
    EXPECT_EQ(readBytes(storage::subpath::FertiliserNames), "0,0\r\n");
}

// A place's name, type and location of 40 characters, which the card's
// fields keep 20 of: the card shows those 20, and its save writes them.
TEST_F(FertiliserScreenTest, AFortyCharacterStoragePlaceShowsWhatTheCardKeeps)
{
    // The three literals run to between 44 and 46 characters and are cut to exactly 40, the full
    // width of a place's fields. The size assertion in the loop guards against a literal that is
    // edited too short.
    const QString name = u"Hangar des engrais du corps de ferme, côté est"_qs.left(40);
    const QString type = u"Bâtiment fermé, ventilé, sol bétonné, drainé"_qs.left(40);
    const QString location = u"Travée nord, palettes sur caillebotis du fond"_qs.left(40);
    writePlace(1, name, type, location);
    K7_ProposEngraisMineraux *screen = open();
    screen->TextEngr[0]->setText(u"Ammonitrate 33.5"_qs);
    screen->ComboEngr[12]->setListIndex(0);
    const std::pair<QWidget *, QString> shown[] = {
        {screen->ComboEngr[12], name}, {screen->TextStockage[0], type}, {screen->TextStockage[1], location}};
    QString texts;
    for (const auto &[box, whole] : shown) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_EQ(whole.size(), 40);
        // The place name sits in a combo and the other two texts in text boxes. The static_cast is
        // valid for those two alone, so the combo has to be singled out first.
        const QString text = box == screen->ComboEngr[12] ? screen->ComboEngr[12]->Text()
                                                          : static_cast<platform::TextBox *>(box)->Text();
        EXPECT_EQ(text, whole.left(20));
        // The full 40 characters stay readable in the tooltip, although the box holds the first
        // 20.
        EXPECT_EQ(box->toolTip(), whole);
        texts += text;
    }
    EXPECT_EQ(texts, u"Hangar des engrais dBâtiment fermé, ventTravée nord, palette");
    click(screen, "ImageSuiteOui");
    EXPECT_TRUE(dialogs->messages.empty());
    // Name, type and location lie side by side in the record at 20 bytes each, so the 60 bytes
    // from the place's offset equal the three shown texts joined. This works with accents because
    // Windows-1252 stores each of these letters in one byte.
    EXPECT_EQ(product(1).bytes().mid(F::StoragePlace.offset, 60), storage::toWindows1252(texts));
}

TEST_F(FertiliserScreenTest, ARefusedSaveBeepsAndKeepsTheCard)
{
    K7_ProposEngraisMineraux *screen = open();
    screen->TextEngr[0]->setText(u"Urée"_qs);
    click(screen, "ImageSuiteOui");
    // A name that begins with a space is refused with the missing-name message, even though
    // letters follow. A trailing space alone gets further: "Urée " reaches the duplicate check,
    // which matches it with the stored "Urée".
    screen->TextEngr[0]->setText(u" Urée "_qs);
    screen->TextEngr[3]->setText(u"note"_qs);
    click(screen, "ImageSuiteOui");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Vous ne pouvez pas enregistrer un Engrais sans Nom");
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Critical);
    screen->TextEngr[0]->setText(u"Urée "_qs);
    click(screen, "ImageSuiteOui");
    EXPECT_EQ(dialogs->messages.back().text, u"Cet Engrais existe déjà, enregistrement impossible");
    EXPECT_EQ(dialogs->messages.back().title, u"Enregistrement d'un Produit Engrais");
    // The note typed before both refusals is still there, so the user can correct the name and
    // save again without retyping the card.
    EXPECT_EQ(screen->TextEngr[3]->Text(), u"note");
}

TEST_F(FertiliserScreenTest, ComingBackFromAnEditorRefillsItsComboKeepingTheText)
{
    K7_ProposEngraisMineraux *screen = open();
    screen->ComboEngr[12]->setText(u"typed"_qs);
    // The place is written after the screen has opened, so the single entry found in the combo can
    // come only from the refill on activation.
    writePlace(1, u"Hangar"_qs, u"Bâtiment"_qs);
    // PickListName tells the activated screen which list was edited. It is emptied once handled,
    // as the last check shows.
    app::state().PickListName = QStringLiteral("PropExplBatPhytos");
    activate(screen);
    EXPECT_EQ(screen->ComboEngr[12]->ListCount(), 1);
    EXPECT_EQ(screen->ComboEngr[12]->Text(), u"typed");
    EXPECT_TRUE(app::state().PickListName.isEmpty());
}

TEST_F(FertiliserScreenTest, ThePrintoutListsTheSavedProductsByListedName)
{
    // A line of 62 commas, so the fields it separates are all empty.
    writeBytes(u"Propos/K7ExplAdmin.fic", QByteArray(62, ',') + "\r\n");
    K7_ProposEngraisMineraux *screen = open();
    click(screen, "ImageImpr");
    EXPECT_TRUE(dialogs->printJobs.empty()); // an empty catalogue shows no dialog

    // Saved as azote, Ammonitrate, Urée but expected back as Ammonitrate, azote, Urée. A plain
    // comparison of character codes would put the lower-case azote last, so this order proves that
    // case is ignored when sorting.
    for (const char16_t *name : {u"azote 27", u"Ammonitrate", u"Urée 46"}) {
        screen->TextEngr[0]->setText(QString::fromUtf16(name));
        screen->TextCompo[0]->setText(u"27"_qs);
        click(screen, "ImageSuiteOui");
    }
    // This name is typed but not saved. The listing must still have three rows, because it is
    // built from saved products and not from the open card.
    screen->TextEngr[0]->setText(u"unsaved"_qs);
    const QList<QStringList> rows = catalogues::fertiliserListingRows(catalogues::listSortsBefore);
    ASSERT_EQ(rows.size(), 3);
    // A listing row has seven cells; the name is led by one space, and contents left blank on the
    // card stay empty.
    EXPECT_EQ(rows[0], (QStringList{u" Ammonitrate"_qs, u"27"_qs, {}, {}, {}, {}, {}}));
    EXPECT_EQ(rows[1][0], u" azote 27");
    EXPECT_EQ(rows[2][0], u" Urée 46");

    QList<storage::NameListItem> names;
    // These names go to the list file alone, while product records exist just for the three saved
    // above. The page counts below therefore depend on the length of the list, not on complete
    // records.
    for (int number = 1; number <= 43; ++number)
        names.append({QStringLiteral("Engrais %1").arg(number), number});
    // Whole rows on each page: the header and 42 products at the most.
    for (const auto &[count, pages] : {std::pair{40, 1}, std::pair{42, 1}, std::pair{43, 2}}) {
        {
            // The braces end this write scope before the click, so printing runs outside it.
            const storage::FixtureWriteScope fixtureWrites;
            ASSERT_TRUE(storage::writeNameList(storage::subpath::FertiliserNames, names.mid(0, count)));
        }
        dialogs->answerPrinter(true);
        click(screen, "ImageImpr");
        const platform::PrintLog &log = *dialogs->printJobs.back();
        EXPECT_EQ(log.pages, pages) << count;
        ASSERT_FALSE(log.texts.empty());
        EXPECT_TRUE(log.texts[0].text.startsWith(
            u"Verdane  Orvalandrie3     ENGRAIS ET AMENDEMENTS MINERAUX    "));
    }
}

TEST_F(FertiliserScreenTest, APlaceMadeThroughThePlusImageIsOfferedOnReturn)
{
    K7_ProposEngraisMineraux *screen = open();
    click(screen, "ImagePlus(12)");
    // A static_cast keeps null as null, so the assertion below still catches a window that did not
    // open. It does not verify the type: the registered name has to belong to an
    // AddressBookScreen.
    auto *places = static_cast<catalogues::AddressBookScreen *>(
        app::screens().find(u"K7_PropExplBatPhytos"));
    ASSERT_NE(places, nullptr);
    EXPECT_EQ(app::state().PickListName, u"PropExplBatPhytos");
    EXPECT_TRUE(places->Caption().startsWith(
        u"Verdane - Orvalandrie 3 -  Stockages Engrais, Phytos, Semences"));
    control(places, "Command2");
    places->Text[0]->setText(u"Hangar"_qs);
    places->Text[2]->setText(u"Bâtiment"_qs);
    // The handler receives the key by reference and may replace it. In box 4 a comma becomes a
    // decimal point, and a letter becomes 0.
    int key = ',';
    places->Text_KeyPress(4, key);
    EXPECT_EQ(key, '.');
    key = 'a';
    places->Text_KeyPress(4, key);
    EXPECT_EQ(key, 0);
    click(places, "ImageOK");
    EXPECT_FALSE(places->isVisible());

    // The new place is offered after this activation, so the call has to come before the combo is
    // read.
    activate(screen);
    ASSERT_EQ(screen->ComboEngr[12]->ListCount(), 1);
    screen->ComboEngr[12]->setListIndex(0);
    screen->ComboEngr_Click(12);
    EXPECT_EQ(screen->TextStockage[0]->Text(), u"Bâtiment");
}

TEST_F(FertiliserScreenTest, EndToEndANewCardWithPeriodsPlaceAndPurchaseComesBackWhole)
{
    K7_ProposEngraisMineraux *screen = open();
    screen->TextEngr[0]->setText(u"Ammonitrate 33.5"_qs);
    QTest::mouseClick(screen->ImageInterdit, Qt::LeftButton);
    auto *periods = static_cast<catalogues::PeriodGridScreen *>(
        app::screens().find(u"K7_ProposEngraisGrid"));
    ASSERT_NE(periods, nullptr);
    periods->LabelRouge_Click(0); // winter crops red all year
    click(periods, "ImageOK");

    click(screen, "ImagePlus(12)");
    auto *places = static_cast<catalogues::AddressBookScreen *>(
        app::screens().find(u"K7_PropExplBatPhytos"));
    places->Text[0]->setText(u"Hangar"_qs);
    places->Text[2]->setText(u"Bâtiment"_qs);
    click(places, "ImageOK");
    activate(screen);
    screen->ComboEngr[12]->setListIndex(0);
    screen->ComboEngr_Click(12);

    // The stock box was left blank, so 500 times 2 gives both a purchase of 1000 and a stock of
    // 1000 when the card is loaded again.
    screen->TextEngrNb[10]->setText(u"500"_qs);
    screen->TextEngrNb[11]->setText(u"2"_qs);
    click(screen, "ImageOKAchat");
    click(screen, "ImageSuiteOui");
    ASSERT_TRUE(dialogs->messages.empty());

    app::screens().unload(K7_ProposEngraisMineraux::Name);
    // Deferred deletes normally wait for an event loop, and none is running here. Delivering them
    // makes sure that open() builds a new screen, so the checks below read values from the files
    // and not from the old widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    screen = open();
    loadRow(screen, 0);
    // The first period row comes back as 24 letters R, the result of the LabelRouge_Click(0) made
    // before the card was saved.
    EXPECT_EQ(screen->catalogue().card().ListEpand.value(0), QString(24, u'R'));
    EXPECT_EQ(screen->ComboEngr[12]->Text(), u"Hangar");
    EXPECT_EQ(screen->TextStockage[0]->Text(), u"Bâtiment");
    EXPECT_EQ(screen->Purchases.GridStock->TextMatrix(1, 4), u"1000");
    EXPECT_EQ(screen->TextEngrNb[13]->Text(), u"1000");

    auto *stocks = app::screens().show<catalogues::K7_Stocks>();
    bool listed = false;
    // Starts below the headings and accepts a match in any later row, since section titles and
    // blank rows shift a product's position.
    for (int row = 1; row < stocks->GridStocks->Rows(); ++row)
        listed = listed
                 || (stocks->GridStocks->TextMatrix(row, 1) == u"Ammonitrate 33.5"
                     && stocks->GridStocks->TextMatrix(row, 4).contains(u"1000"));
    EXPECT_TRUE(listed);
}

TEST_F(FertiliserScreenTest, PeriodsThatCannotBeStoredAsTheDefaultsAreToldAndStayPainted)
{
    K7_ProposEngraisMineraux *screen = open();
    // Three states are kept for comparison after the failed OK: the card's periods before
    // painting, the painted rows and the bytes of the grid file. The painting must survive in the
    // window, while the card and the file must stay as they were.
    const QStringList cardPeriods = screen->catalogue().card().ListEpand;
    QTest::mouseClick(screen->ImageInterdit, Qt::LeftButton);
    auto *periods = static_cast<catalogues::PeriodGridScreen *>(
        app::screens().find(u"K7_ProposEngraisGrid"));
    ASSERT_NE(periods, nullptr);
    periods->LabelRouge_Click(0);
    const QStringList painted = periods->rows();
    const QByteArray grids = readBytes(storage::subpath::SpreadingPeriodGrids);
    {
        // Past the journal's three calls.
        const storage::WriteFaultScope fullDisk(4);
        // Just the click runs under the write fault. The braces lift it again before the file is
        // read for the checks.
        click(periods, "ImageOK");
    }

    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, catalogues::product::WriteFailedText.toString()
                                             + u" (Place insuffisante sur le disque : "_qs
                                             + path(storage::subpath::SpreadingPeriodGrids) + u')');
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Critical);
    // Compares pointers, so the window must be the same one: a failed OK neither closes it nor
    // replaces it.
    EXPECT_EQ(app::screens().find(u"K7_ProposEngraisGrid"), periods);
    EXPECT_EQ(periods->rows(), painted);
    EXPECT_EQ(screen->catalogue().card().ListEpand, cardPeriods);
    EXPECT_EQ(readBytes(storage::subpath::SpreadingPeriodGrids), grids);
}

TEST_F(FertiliserScreenTest, ClosingTheCatalogueClosesTheWindowsItOpened)
{
    K7_ProposEngraisMineraux *screen = open();
    click(screen, "ImagePlus(12)");
    QTest::mouseClick(screen->ImageInterdit, Qt::LeftButton);
    screen->close();
    // Delivers the pending deletes by hand, since the registry is asked right afterwards whether
    // the windows are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app::screens().find(u"K7_PropExplBatPhytos"), nullptr);
    EXPECT_EQ(app::screens().find(u"K7_ProposEngraisGrid"), nullptr);
}
