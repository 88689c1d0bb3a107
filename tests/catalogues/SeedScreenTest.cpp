/*
 * Drives the seed screen as a user would, by clicks, keys and emitted grid signals, and checks the
 * result in three places: the controls, the messages caught by the fixture, and the bytes and
 * counters in the program folder. The screens also talk to each other through app::state(), which
 * holds the pick list and field names, so the fixture resets it before each test. Coming back to a
 * screen is played by switching the active window, because the screen reads its lists again on
 * activation.
 */
#include "SeedFixture.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/AddressBookRecord.h"
#include "catalogues/K7_ProposSem.h"
#include "catalogues/K7_Stocks.h"
#include "catalogues/Screens.h"
#include "cropplan/CropPlanFixture.h"
#include "cropplan/Screens.h"
#include "home/AccueilEntries.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "support/TextEntry.h"
#include "storage/FixtureWrites.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

using catalogues::K7_ProposSem;
using platform::FlexGrid;
using platform::MsgAnswer;
using platform::MsgIcon;
using namespace seedfixture;

namespace {

class SeedScreenTest : public SeedTest {
protected:
    SeedScreenTest()
    {
        // This state is shared by the whole process; without the reset, the names one test leaves
        // there would reach the next.
        app::state() = {};
        app::state().WorkingDate = WorkingDate.toString();
        app::state().CurrentCampaign = 2024;
        catalogues::registerScreens();
        cropplan::registerScreens();
        // A second window has to exist for activate() to move away from the screen under test.
        m_elsewhere.show();
    }
    ~SeedScreenTest() override
    {
        for (QStringView name : {u"K7_ProposSem", u"K7_ProposCultures", u"K7_Stocks"})
            app::screens().unload(name);
        // Runs the deletions still queued by deleteLater now, before the base fixture is torn
        // down, as no event loop is there to run them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    K7_ProposSem *open()
    {
        auto *screen = static_cast<K7_ProposSem *>(app::screens().show(K7_ProposSem::Name));
        activate(screen);
        return screen;
    }
    // Moves to the other window first: making an already active window active again would bring no
    // activation event, and the screen would not refresh.
    void activate(QWidget *screen)
    {
        QApplication::setActiveWindow(&m_elsewhere);
        QApplication::setActiveWindow(screen);
    }
    // Reports an unknown name as a failure but still returns null, since a fatal assertion cannot
    // be used in a function that returns a value.
    template <typename Control = QWidget>
    static Control *control(QWidget *screen, const QString &name)
    {
        auto *found = screen->findChild<Control *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static void click(QWidget *screen, const QString &name)
    {
        QTest::mouseClick(control(screen, name), Qt::LeftButton);
    }
    static void typeCard(K7_ProposSem *screen, const QString &family, const QString &crop)
    {
        screen->TextSem[0]->setText(family);
        screen->TextSem[1]->setText(crop);
    }
    // Sets the current row before the signal, which carries no position of its own. Row 0 holds
    // the headings, so the first card is row 1.
    static void openRow(K7_ProposSem *screen, int row)
    {
        screen->GridSem->setRow(row);
        emit screen->GridSem->DblClick();
    }
    void writeSupplier(int number, const QString &label)
    {
        const storage::FixtureWriteScope fixtureWrites;
        using R = catalogues::AddressBookRecord;
        storage::Record record(R::SlotLength);
        record.set(R::RecordNo, static_cast<qint16>(number));
        record.set(R::CategoryKey, u"FournSem");
        record.set(R::Label, label);
        ASSERT_TRUE(storage::RecordFile(storage::subpath::ThirdParties, R::SlotLength).write(number, record));
        // The counter takes the number just written, so suppliers must be written in rising order;
        // writing a lower number afterwards would shorten the list.
        storage::writeCount(storage::subpath::ThirdPartyCounter, number);
    }

    platform::Form m_elsewhere;
};

} // namespace

TEST_F(SeedScreenTest, TheHomeEntryOpensTheScreenOnAnEmptyCatalogue)
{
    EXPECT_EQ(home::CatalogueEntries[1].caption, u"Semences, Plants, Occupations du sol");
    EXPECT_EQ(home::CatalogueEntries[1].screen, K7_ProposSem::Name);
    K7_ProposSem *screen = open();
    EXPECT_TRUE(screen->Caption().startsWith(
        u"Verdane - Orvalandrie 3 - Semences, Plants, Occupations du sol   "));
    EXPECT_TRUE(screen->Caption().endsWith(u"  - Aide = F1"));
    EXPECT_EQ(app::state().CurrentFamily, u"Semis");
    EXPECT_EQ(app::state().PickFieldName, u"FournSem");
    // An empty catalogue still shows two rows, the headings and one blank row.
    EXPECT_EQ(screen->GridSem->Rows(), 2);
    EXPECT_EQ(screen->GridSem->TextMatrix(0, 6), u"N° enr");
    EXPECT_EQ(screen->MaskEdBoxDate->Text(), u"__/__/____");
    // The lookup is the check here: control() fails the test for a name it does not find.
    for (const char *name : {"GridStock", "ImageOKAchat", "ImageAnnulAchat", "ImageEuro",
                             "ImageStock", "ImageSuiteOui", "TextSemNb(47)", "ComboSem(6)",
                             "FrameBesoins", "FrameCalendrier", "ImagePlus(5)"})
        control(screen, QString::fromUtf8(name));
    // The minimum size hint is the floor below which the layout cannot shrink, so it is measured
    // instead of the present size.
    EXPECT_LE(screen->minimumSizeHint().height(), 740);
    EXPECT_LE(screen->minimumSizeHint().width(), 1366);
}

TEST_F(SeedScreenTest, ASavedCardIsListedLoadedModifiedAndDeleted)
{
    K7_ProposSem *screen = open();
    // Orge is saved first and becomes record 1, Blé becomes record 2. The grid sorts by crop, so
    // record 2 is expected on row 1, which shows that row and record number differ.
    typeCard(screen, u"Céréales"_qs, u"Orge"_qs);
    click(screen, u"ImageSuiteOui"_qs);
    typeCard(screen, u"Céréales"_qs, u"Blé"_qs);
    screen->TextSem[2]->setText(u"Apache"_qs);
    screen->TextSemNb[13]->setText(u"12.5"_qs);
    click(screen, u"ImageSuiteOui"_qs);
    EXPECT_TRUE(dialogs->messages.empty());
    ASSERT_EQ(screen->GridSem->Rows(), 3);
    EXPECT_EQ(screen->GridSem->TextMatrix(1, 1), u"Blé");
    EXPECT_EQ(screen->GridSem->TextMatrix(1, 6), u"2");
    EXPECT_EQ(screen->GridSem->CellBackColor(2, 0), QColor(255, 255, 225));
    // A successful save empties the card, ready for the next entry.
    EXPECT_EQ(screen->TextSem[2]->Text(), QString());

    openRow(screen, 1);
    EXPECT_EQ(screen->TextSem[2]->Text(), u"Apache");
    EXPECT_EQ(screen->TextSemNb[13]->Text(), u"12.5");
    EXPECT_EQ(screen->TextMAJ->Text(), WorkingDate);
    EXPECT_TRUE(screen->TextSem[1]->isEnabled());

    screen->TextSem[2]->setText(u"Rubisko"_qs);
    // The answer is prepared before the click, because the question is asked while the click is
    // being handled.
    dialogs->answerMessage(MsgAnswer::Yes);
    click(screen, u"ImageSuiteOui"_qs);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Confirmation de la modification");
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement - Modification");
    EXPECT_EQ(dialogs->messages[0].defaultButton, 1);
    // Read from the file and not from the screen: the changed text must be in record 2, the one
    // that was opened, from byte 92 of its slot.
    EXPECT_EQ(seedSlot(2).mid(92, 7), "Rubisko");

    // A No to the deletion changes nothing; a Yes marks the slot.
    screen->GridSem->setRow(2);
    dialogs->answerMessage(MsgAnswer::No);
    // Key code 46 asks for the deletion of the current row, here row 2, which is Orge in record 1.
    emit screen->GridSem->KeyDown(46, 0);
    EXPECT_EQ(screen->GridSem->Rows(), 3);
    dialogs->answerMessage(MsgAnswer::Yes);
    emit screen->GridSem->KeyDown(46, 0);
    EXPECT_EQ(dialogs->messages.back().text, u"CONFIRMATION DE LA SUPPRESSION ?");
    EXPECT_EQ(dialogs->messages.back().title, u"Suppression Semence - Plant");
    EXPECT_EQ(dialogs->messages.back().icon, MsgIcon::Exclamation);
    // The headings and the one remaining card.
    EXPECT_EQ(screen->GridSem->Rows(), 2);
    // The deleted record keeps its place in the file: its first 12 bytes become zero and "@@@@"
    // stands where the family was.
    EXPECT_EQ(seedSlot(1).left(16), QByteArray(12, '\0') + "@@@@");
    // The counter stays at 2 after the deletion, so Blé keeps its record number.
    EXPECT_EQ(storage::readCount(storage::subpath::SeedCounter), 2);
}

TEST_F(SeedScreenTest, RefusalsKeepTheCardAndStartNoNewOne)
{
    K7_ProposSem *screen = open();
    typeCard(screen, u"Céréales"_qs, u"Blé"_qs);
    click(screen, u"ImageSuiteOui"_qs);
    // Same family and crop as the saved card; the different text in TextSem[2] is not enough to
    // make it another one.
    typeCard(screen, u"Céréales"_qs, u"Blé"_qs);
    screen->TextSem[2]->setText(u"Apache"_qs);
    click(screen, u"ImageSuiteOui"_qs);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Cette Culture existe déjà, enregistrement impossible");
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement");
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(screen->TextSem[2]->Text(), u"Apache");

    // The crop is still filled in here, so an empty family alone is enough for the refusal.
    screen->TextSem[0]->setText(QString());
    click(screen, u"ImageSuiteOui"_qs);
    EXPECT_EQ(dialogs->messages.back().text, u"Vous ne pouvez pas enregistrer sans Culture");
    EXPECT_EQ(screen->TextSem[2]->Text(), u"Apache");
    // Starting a new card would have opened the crop pick, so its absence shows that the refusal
    // left the card in place.
    EXPECT_EQ(app::screens().find(u"K7_ProposCultures"), nullptr);
    // The first card remains the only one counted after both refusals.
    EXPECT_EQ(storage::readCount(storage::subpath::SeedCounter), 1);
}

TEST_F(SeedScreenTest, EnteringTheFamilyBoxStartsANewCardWithTheCropPick)
{
    K7_ProposSem *screen = open();
    typeCard(screen, u"Céréales"_qs, u"Blé"_qs);
    screen->TextSem[2]->setText(u"Apache"_qs);
    screen->MaskEdBoxDate->setText(u"01/02/2024"_qs);
    // The focus handler is called directly with the index of the box; 0 is the family box.
    screen->TextSem_GotFocus(0);
    EXPECT_EQ(screen->TextSem[2]->Text(), QString());
    // The new card clears the text boxes, but the purchase date already typed stays.
    EXPECT_EQ(screen->MaskEdBoxDate->Text(), u"01/02/2024");
    EXPECT_EQ(app::state().PickListName, u"Semences");
    EXPECT_NE(app::screens().find(u"K7_ProposCultures"), nullptr);

    // After the needs frame was opened, or an editor image, it does not.
    app::screens().unload(u"K7_ProposCultures");
    screen->TextSem[2]->setText(u"Apache"_qs);
    // Once the needs frame has been opened, entering the family box keeps the card, so "Apache"
    // must survive.
    click(screen, u"CommandBesoins"_qs);
    screen->TextSem_GotFocus(0);
    EXPECT_EQ(screen->TextSem[2]->Text(), u"Apache");
    click(screen, u"ImagePlus(1)"_qs);
    // SkipNextEntry works once: the image sets it, and the next entry into a box clears it without
    // opening the crop pick.
    EXPECT_TRUE(screen->SkipNextEntry);
    EXPECT_EQ(app::state().PickFieldName, u"Fournisseurs");
    screen->TextSem_GotFocus(1);
    EXPECT_FALSE(screen->SkipNextEntry);
    EXPECT_EQ(app::screens().find(u"K7_ProposCultures"), nullptr);
}

TEST_F(SeedScreenTest, ThePurchaseBoxesMakeTheTotalAndTheNeedsFrameItsExports)
{
    K7_ProposSem *screen = open();
    screen->TextSemNb[10]->setText(u"25"_qs);
    screen->TextSemNb[11]->setText(u"4"_qs);
    // 25 x 4 = 100.00, worked out as soon as the second factor is entered.
    EXPECT_EQ(screen->TextSemNb[12]->Text(), u"100.00");
    // Emptying a factor leaves the old total standing. The next change of the other factor counts
    // the empty box as zero: 30 x 0 = 0.00.
    screen->TextSemNb[11]->setText(QString());
    EXPECT_EQ(screen->TextSemNb[12]->Text(), u"100.00");
    screen->TextSemNb[10]->setText(u"30"_qs);
    EXPECT_EQ(screen->TextSemNb[12]->Text(), u"0.00");
    screen->TextSemNb[8]->setText(u"3.5"_qs);
    // The two decimals are added when the box loses the focus, not while typing: "3.5" becomes
    // "3.50".
    screen->TextSemNb_LostFocus(8);
    EXPECT_EQ(screen->TextSemNb[8]->Text(), u"3.50");

    click(screen, u"CommandBesoins"_qs);
    EXPECT_TRUE(screen->FrameBesoins->isVisibleTo(screen));
    screen->TextSemNb[14]->setText(u"3"_qs);
    screen->TextSemNb[16]->setText(u"2.5"_qs);
    screen->TextSemNb[17]->setText(u"1"_qs);
    // OK hides the frame and copies box 14 to 26 and box 16 to 28, twelve places further on. The
    // value in box 17 is not copied, so box 29 stays empty.
    click(screen, u"ImageOKBesoins"_qs);
    EXPECT_FALSE(screen->FrameBesoins->isVisibleTo(screen));
    EXPECT_EQ(screen->TextSemNb[26]->Text(), u"3");
    EXPECT_EQ(screen->TextSemNb[28]->Text(), u"2.5");
    EXPECT_EQ(screen->TextSemNb[29]->Text(), QString());
    // Cancel also acts after OK has hidden the frame, and clears the copied value.
    click(screen, u"ImageAnnuleBesoins"_qs);
    EXPECT_EQ(screen->TextSemNb[26]->Text(), QString());
}

TEST_F(SeedScreenTest, AddingCancellingAndDeletingPurchasesOnTheCard)
{
    K7_ProposSem *screen = open();
    typeCard(screen, u"Céréales"_qs, u"Blé"_qs);
    // The card starts with a stock of 40, to which each accepted purchase adds its quantity.
    screen->TextSemNb[13]->setText(u"40"_qs);
    screen->TextSemNb[10]->setText(u"25"_qs);
    screen->TextSemNb[11]->setText(u"4"_qs);
    click(screen, u"ImageOKAchat"_qs);
    // The total may be typed directly, without the two factors.
    screen->TextSemNb[12]->setText(u"50"_qs);
    click(screen, u"ImageOKAchat"_qs);
    // 40 + 100 + 50 = 190.00.
    EXPECT_EQ(screen->TextSemNb[13]->Text(), u"190.00");
    FlexGrid *grid = screen->Purchases.GridStock;
    ASSERT_EQ(grid->Rows(), 3);
    // A purchase entered without a date keeps the blank mask as its date text.
    EXPECT_EQ(grid->TextMatrix(1, 1), u"__/__/____");
    EXPECT_EQ(grid->TextMatrix(1, 4), u"100");
    // The first column holds the record number of the purchase, so it is empty as long as the
    // purchase is pending.
    EXPECT_EQ(grid->TextMatrix(1, 0), QString());
    screen->TextSemNb[12]->setText(u"7"_qs);
    // Takes back the last pending purchase, 190 - 50 = 140. The 7 just typed was not accepted yet
    // and plays no part.
    click(screen, u"ImageAnnulAchat"_qs);
    EXPECT_EQ(screen->TextSemNb[13]->Text(), u"140.00");
    EXPECT_EQ(grid->Rows(), 2);

    // A deletion key on a pending row does nothing and asks nothing.
    grid->setRow(1);
    emit grid->KeyDown(46, 0);
    EXPECT_TRUE(dialogs->messages.empty());

    // Saving the card writes its stock and the purchase still pending; the cancelled one leaves no
    // record, hence a counter of 1.
    click(screen, u"ImageSuiteOui"_qs);
    EXPECT_EQ(seedSlot(1).mid(742, 6), "140.00");
    EXPECT_EQ(storage::readCount(storage::subpath::SeedPurchaseCounter), 1);

    // After reopening, the purchase comes from the file with record number 1, and the same key now
    // leads to a question.
    openRow(screen, 1);
    ASSERT_EQ(grid->TextMatrix(1, 0), u"1");
    // With No, the stock keeps its value.
    dialogs->answerMessage(MsgAnswer::No);
    grid->setRow(1);
    emit grid->KeyDown(8, 0);
    EXPECT_EQ(screen->TextSemNb[13]->Text(), u"140.00");
    dialogs->answerMessage(MsgAnswer::Yes);
    // With Yes, the purchase quantity leaves the stock: 140 - 100 = 40.
    emit grid->KeyDown(8, 0);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text,
              u"CONFIRMATION DE LA SUPPRESSION DE LA FACTURE\ret mise à jour du stock ?");
    EXPECT_EQ(dialogs->messages[1].title, u"Suppression Achat Semence - Plant");
    // The new stock is written at once, without a save of the card. The trailing space shows that
    // the shorter text is padded over the old "140.00".
    EXPECT_EQ(seedSlot(1).mid(742, 6), "40.00 ");
    // The card and the purchase grid are emptied after the deletion, so the user has to open the
    // row again to go on.
    EXPECT_EQ(screen->TextSem[0]->Text(), QString());
    EXPECT_EQ(grid->TextMatrix(1, 0), QString());
}

TEST_F(SeedScreenTest, FromHomeACropPickedAPurchaseSavedIsListedAgainAndInTheStocks)
{
    writeBytes(storage::subpath::CropNomenclature, fixture::cropSlot(u"Céréales"_qs, u"BTH"_qs, 7, u"Blé tendre"_qs));
    K7_ProposSem *screen = open();
    // No supplier is on file yet; the count is compared again after one has been written.
    EXPECT_EQ(screen->ComboSem[3]->ListCount(), 0);

    // Entering the family box opens the crop pick, which must exist before its controls can be
    // looked up.
    screen->TextSem_GotFocus(0);
    auto *pick = app::screens().find(u"K7_ProposCultures");
    ASSERT_NE(pick, nullptr);
    // Choosing the family fills the crop grid, so it has to come before the choice of a row.
    control<platform::ListBox>(pick, u"List1"_qs)->setListIndex(0);
    auto *crops = control<FlexGrid>(pick, u"GridCultures"_qs);
    crops->setRow(1);
    emit crops->DblClick();
    EXPECT_EQ(screen->TextSem[0]->Text(), u"Céréales");
    EXPECT_EQ(screen->TextSem[1]->Text(), u"Blé tendre");
    // The 7 given to the crop slot comes back with the pick, beside the family and crop names.
    EXPECT_EQ(screen->CoulCult->Text(), u"7");

    // A supplier made through "+": the seed screen reads its suppliers again
    // when the user comes back, keeping what its box shows.
    screen->ComboSem[3]->setText(u"Coop"_qs);
    click(screen, u"ImagePlus(3)"_qs);
    EXPECT_EQ(app::state().PickFieldName, u"FournSem");
    EXPECT_EQ(app::state().PickListName, u"PropTiersDiv");
    // Writes the supplier straight to the files, in place of the entry screen. The seed screen
    // learns of it only through the activation that follows.
    writeSupplier(1, u"Coop du Val"_qs);
    activate(screen);
    // The return has been dealt with, so the pick name is cleared.
    EXPECT_EQ(app::state().PickListName, QString());
    EXPECT_EQ(screen->ComboSem[3]->ListCount(), 1);
    // The box keeps the typed "Coop" although the list now offers "Coop du Val"; refilling the
    // list must not replace the user's text.
    EXPECT_EQ(screen->ComboSem[3]->Text(), u"Coop");

    screen->TextSemNb[10]->setText(u"500"_qs);
    screen->TextSemNb[11]->setText(u"2"_qs);
    screen->TextSemNb[8]->setText(u"1.2"_qs);
    screen->MaskEdBoxDate->setText(u"10/03/2024"_qs);
    screen->ComboSem[3]->setListIndex(0);
    screen->TextSem[7]->setText(u"F-88"_qs);
    click(screen, u"ImageOKAchat"_qs);
    click(screen, u"ImageSuiteOui"_qs);
    EXPECT_TRUE(dialogs->messages.empty());

    openRow(screen, 1);
    // The stock box was left empty, so the purchase alone makes the stock: 500 x 2 = 1000.00.
    EXPECT_EQ(screen->TextSemNb[13]->Text(), u"1000.00");
    EXPECT_EQ(screen->ComboSem[3]->Text(), u"Coop du Val");
    const FlexGrid *grid = screen->Purchases.GridStock;
    EXPECT_EQ(grid->TextMatrix(1, 0), u"1");
    EXPECT_EQ(grid->TextMatrix(1, 1), u"10/03/2024");
    EXPECT_EQ(grid->TextMatrix(1, 4), u"1000");
    EXPECT_EQ(grid->TextMatrix(1, 5), u"Coop du Val");
    EXPECT_EQ(grid->TextMatrix(1, 6), u"F-88");
    EXPECT_EQ(grid->TextMatrix(1, 7), u"1.2");

    // The stocks screen is opened after the save and must find the new stock on file.
    auto *stocks = app::screens().show<catalogues::K7_Stocks>();
    bool listed = false;
    // Starts after the heading row. If several rows carried this crop, the last one would decide
    // the result.
    for (int row = 1; row < stocks->GridStocks->Rows(); ++row)
        if (stocks->GridStocks->TextMatrix(row, 2) == u"Blé tendre")
            listed = stocks->GridStocks->TextMatrix(row, 4) == u"1000.00";
    EXPECT_TRUE(listed);
}

TEST_F(SeedScreenTest, ARefusedPurchaseDateLeavesTheFocusInTheBoxThePersonWentTo)
{
    K7_ProposSem *screen = open();
    screen->MaskEdBoxDate->setFocus();
    // April has 30 days, so 31/04/2021 is no date. Only digits are typed, as the mask supplies the
    // slashes.
    QTest::keyClicks(screen->MaskEdBoxDate, u"31042021"_qs);
    // Moving to another box triggers the date check. The date goes back to the blank mask with one
    // beep, and the focus must stay in the new box instead of being pulled back.
    screen->TextSemNb[8]->setFocus();
    EXPECT_EQ(screen->MaskEdBoxDate->Text(), u"__/__/____");
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_TRUE(screen->TextSemNb[8]->hasFocus());
}

TEST_F(SeedScreenTest, NoBoxTakesWhatItsFieldCannotHoldAndATotalTooLongIsRefused)
{
    using S = catalogues::SeedRecord;
    K7_ProposSem *screen = open();
    // The accented letter and the quotes are kept while the last character is dropped, with the
    // same result for each way of entering text.
    EXPECT_EQ(enteredByEachPath(screen->TextSem[2], u"Blé \"dur\" 中"_qs), forEachPath(u"Blé \"dur\" "_qs));
    const std::pair<int, storage::TextField> numbers[] = {
        {0, S::GnisCode}, {1, S::QuantityPerHa}, {catalogues::StockBox, S::Stock}, {14, S::CropNeeds[0]}};
    // Offers one digit more than the field is wide; the box may hold at most the width.
    for (const auto &[index, field] : numbers)
        EXPECT_LE(longestEntered(screen->TextSemNb[index], QString(field.width + 1, u'1')), field.width) << index;

    typeCard(screen, u"Céréales"_qs, u"Blé"_qs);
    screen->TextSem[2]->setText(QString());
    screen->TextSemNb[catalogues::StockBox]->setText(QString());
    // Each factor is entered on its own, but the product, 9999899900001, is wider than the total's
    // field. The screen works the total out itself, so the limit shows only on saving.
    screen->TextSemNb[catalogues::UnitContentBox]->setText(u"99999999"_qs);
    screen->TextSemNb[catalogues::PackageCountBox]->setText(u"99999"_qs);
    const QString total = screen->TextSemNb[catalogues::TotalQuantityBox]->Text();
    // Makes sure that the total really is too long; otherwise the refusal below would prove
    // nothing.
    ASSERT_GT(total.size(), S::TotalQuantity.width) << total.toStdString();
    click(screen, u"ImageSuiteOui"_qs);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              u"La valeur %1 ne tient pas dans la fiche de la Semence, enregistrement impossible"_qs.arg(total));
    // The refusal comes before anything is counted, so no half-saved card is left.
    EXPECT_EQ(storage::readCount(storage::subpath::SeedCounter), 0);
}
