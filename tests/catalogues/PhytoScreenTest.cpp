/*
 * Drives the plant-protection catalogue window as a user would: boxes are filled, images clicked
 * and list signals emitted, then the window, the recorded dialogs and the files on disk are
 * checked. Windows are opened through the shared screen registry, and the fixture unloads the
 * catalogue when a test ends. A family has to be chosen before a product can be saved. Answers to
 * questions and to the printer dialog are queued before the action that asks for them.
 */
#include "CatalogueScreenFixture.h"
#include "PhytoFixture.h"
#include "catalogues/K7_ProposPhytos.h"
#include "home/AccueilEntries.h"
#include "platform/CheckBox.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/RecordingPrinter.h"
#include "catalogues/PickListWindow.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"

using catalogues::K7_ProposPhytos;
using platform::MsgAnswer;
using platform::MsgIcon;

namespace {

using P = catalogues::PhytoProductRecord;

class PhytoScreenTest : public CatalogueScreenTest {
protected:
    // The registry is shared and shows an open window again as it is, so a window left loaded
    // could carry its typed card into the next test.
    ~PhytoScreenTest() override { app::screens().unload(K7_ProposPhytos::Name); }

    K7_ProposPhytos *open()
    {
        return CatalogueScreenTest::open<K7_ProposPhytos>(K7_ProposPhytos::Name);
    }
    // The double click loads the card. The index is set first because the signal itself carries no
    // row.
    static void loadRow(K7_ProposPhytos *screen, int row)
    {
        screen->List1->setListIndex(row);
        emit screen->List1->DblClick();
    }
    // Reads the slot straight from disk, so a check does not depend on what the window shows.
    // Numbers begin at 1: the first product saved is record 1.
    static storage::Record product(QStringView file, int number)
    {
        return storage::RecordFile(file, P::SlotLength).read(number);
    }
};

} // namespace

TEST_F(PhytoScreenTest, TheHomeEntryOpensTheCatalogueWithNoFamilyAndASaveIsRefused)
{
    const auto entry = std::find_if(std::begin(home::CatalogueEntries), std::end(home::CatalogueEntries),
                                    [](const auto &e) { return e.screen == K7_ProposPhytos::Name; });
    // Must stop the test here, since the next line dereferences the iterator.
    ASSERT_NE(entry, std::end(home::CatalogueEntries));
    EXPECT_EQ(entry->caption, u"Produits phytosanitaires");
    K7_ProposPhytos *screen = open();
    EXPECT_EQ(screen->Caption(),
              u"Verdane - Orvalandrie 3 - Produits phytosanitaires (Propositions)   GAEC");
    for (const char *name : {"OptionPhyto(0)", "OptionPhyto(3)", "FramePhyto", "FrameFournisseur",
                             "Frame4", "FrameStock", "GridStock", "GridPhyto", "GridMA",
                             "ListRisk", "ListCibles", "CheckAbeille", "RichTextPhyto",
                             "ComboPhyto(14)", "TextPhytoNb(14)", "ImagePlus(12)",
                             "MaskEdBoxDate(0)", "ImageSuiteOui", "ImageOKAchat"})
        control(screen, name);
    EXPECT_EQ(screen->GridPhyto->TextMatrix(0, 4), u"Rentrée");
    // An empty date box reads as its mask, not as an empty string.
    EXPECT_EQ(screen->MaskEdBoxDate->Text(), u"__/__/____");

    // No family option is set yet, so the save stops at the message and the typed name stays in
    // its box.
    screen->TextPhyto[0]->setText(u"Opus"_qs);
    click(screen, "ImageSuiteOui");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Veuillez choisir le type de produit dans la liste");
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement d'un Produit phytosanitaire");
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(screen->TextPhyto[0]->Text(), u"Opus");
}

TEST_F(PhytoScreenTest, AProductIsSavedWithAPurchaseLoadedModifiedAndDeleted)
{
    K7_ProposPhytos *screen = open();
    // Option 2 is the fungicide family. The choice sets the shared CurrentFamily word, and the
    // product then goes to the Fungicides file with the letter F.
    screen->OptionPhyto[2]->setValue(true);
    EXPECT_EQ(app::state().CurrentFamily, u"Fongicides");
    screen->TextPhyto[0]->setText(u"Opus"_qs);
    screen->ListRisk->AddItem(u"R20"_qs, 0);
    screen->GridPhyto->setTextMatrix(1, 0, u"Blé"_qs);
    screen->GridPhyto->setTextMatrix(1, 4, u"3.5"_qs);
    screen->CheckAbeille->setValue(platform::CheckBox::Checked);
    // Box 12 follows boxes 10 and 11 as they are filled, without waiting for the focus to leave: 5
    // x 2 gives 10.00.
    screen->TextPhytoNb[10]->setText(u"5"_qs);
    screen->TextPhytoNb[11]->setText(u"2"_qs);
    EXPECT_EQ(screen->TextPhytoNb[12]->Text(), u"10.00");
    click(screen, "ImageOKAchat");
    EXPECT_EQ(screen->TextPhytoNb[13]->Text(), u"10.000");
    click(screen, "ImageSuiteOui");
    EXPECT_TRUE(dialogs->messages.empty());
    ASSERT_EQ(screen->List1->ListCount(), 1);
    // A successful save empties the card for the next product.
    EXPECT_TRUE(screen->TextPhyto[0]->Text().isEmpty());
    const storage::Record saved = product(storage::subpath::Fungicides, 1);
    EXPECT_EQ(saved.trimmed(P::ProductName), u"Opus");
    // The hours are whole numbers in the record: the 3.5 put in the grid is stored as 4, which is
    // also what the grid shows once the product is loaded again.
    EXPECT_EQ(saved.get(P::Uses[0].ReEntryHours), 4);
    EXPECT_EQ(saved.get(P::BeeFlag), 1);
    // The letter sits in a field of two characters, hence the trailing blank.
    EXPECT_EQ(saved.get(P::FamilyLetter), u"F ");
    EXPECT_EQ(storage::readCount(storage::subpath::PhytoPurchaseCounter), 1);

    loadRow(screen, 0);
    EXPECT_EQ(screen->TextPhyto[0]->Text(), u"Opus");
    EXPECT_EQ(screen->ListRisk->List(0), u"R20");
    EXPECT_EQ(screen->GridPhyto->TextMatrix(1, 4), u"4");
    EXPECT_EQ(screen->Purchases.GridStock->TextMatrix(1, 4), u"10");

    // Saving a loaded product is a modification and asks first. After No, record 1 must be as it
    // was, so the invoice reference read from disk is still empty.
    screen->TextPhyto[2]->setText(u"F-12"_qs);
    dialogs->answerMessage(MsgAnswer::No);
    click(screen, "ImageSuiteOui");
    EXPECT_EQ(dialogs->messages.back().title,
              u"Enregistrement d'un Produit phytosanitaire - Modification");
    EXPECT_TRUE(product(storage::subpath::Fungicides, 1).trimmed(P::InvoiceRef).isEmpty());

    // Key 46 on the list asks before deleting. No keeps the row and leaves it selected, so the
    // second key press with Yes can remove it without another load.
    loadRow(screen, 0);
    dialogs->answerMessage(MsgAnswer::No);
    emit screen->List1->KeyDown(46, 0);
    EXPECT_EQ(dialogs->messages.back().title, u"Suppression d'un Produit phytosanitaire");
    EXPECT_EQ(screen->List1->ListCount(), 1);
    dialogs->answerMessage(MsgAnswer::Yes);
    emit screen->List1->KeyDown(46, 0);
    EXPECT_EQ(screen->List1->ListCount(), 0);
    // A name list with no items is a bare line break, not a file of zero bytes.
    EXPECT_EQ(readBytes(storage::subpath::FungicideNames), QByteArray("\r\n"));
}

TEST_F(PhytoScreenTest, PickOnlyBoxesAndActivationByTag)
{
    K7_ProposPhytos *screen = open();
    // Box 2 refuses typing: the handler sets the key to 0 and clears the text already there. Box 0
    // lets the same key through.
    screen->ComboPhyto[2]->setText(u"Xn"_qs);
    int key = 'a';
    screen->ComboPhyto_KeyPress(2, key);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(screen->ComboPhyto[2]->Text().isEmpty());
    key = 'a';
    screen->ComboPhyto_KeyPress(0, key);
    EXPECT_EQ(key, 'a');

    // Activation uses up the tag PropExplBatPhytos by emptying it, but passes over ProposPhytos.
    app::state().PickListName = u"ProposPhytos"_qs;
    activate(screen);
    EXPECT_EQ(app::state().PickListName, u"ProposPhytos"); // left for its own screen
    app::state().PickListName = u"PropExplBatPhytos"_qs;
    activate(screen);
    EXPECT_TRUE(app::state().PickListName.isEmpty());
}

TEST_F(PhytoScreenTest, ThePrintListsTheFamiliesInOrderAndTheirProductsByName)
{
    writeBytes(u"Propos/K7ExplAdmin.fic", QByteArray(62, ',') + "\r\n");
    K7_ProposPhytos *screen = open();
    // Saved out of order, a fungicide before the herbicide and opus before Amistar, so the order
    // of the rows below cannot come from the order of saving.
    for (const auto &[family, name] : {std::pair{2, u"opus"}, {0, u"Glypho"}, {2, u"Amistar"}}) {
        screen->OptionPhyto[family]->setValue(true);
        screen->TextPhyto[0]->setText(QString::fromUtf16(name));
        screen->ComboPhyto[0]->setText(u"BASF"_qs);
        click(screen, "ImageSuiteOui");
    }
    const QList<QStringList> rows = catalogues::phytoListingRows(catalogues::listSortsBefore);
    ASSERT_EQ(rows.size(), 3);
    // A row holds the family, the product name, the text of ComboPhyto[0] and a fourth cell, empty
    // here.
    EXPECT_EQ(rows[0], (QStringList{u"Herbicides"_qs, u"Glypho"_qs, u"BASF"_qs, {}}));
    EXPECT_EQ(rows[1][1], u"Amistar");
    EXPECT_EQ(rows[2][1], u"opus");

    QList<storage::NameListItem> names;
    {
        const storage::FixtureWriteScope fixtureWrites;
        // A name and its record share one number: Phyto 7 is written to record 7, so the number in
        // the name list leads to the right slot.
        for (int number = 1; number <= 43; ++number) {
            names.append({QStringLiteral("Phyto %1").arg(number), number});
            storage::Record record(P::SlotLength);
            record.set(P::ProductName, names.back().name);
            ASSERT_TRUE(storage::RecordFile(storage::subpath::Insecticides, P::SlotLength).write(number, record));
        }
        // The three products saved earlier would add rows to the printed pages, so their name
        // lists are emptied.
        ASSERT_TRUE(storage::writeNameList(storage::subpath::FungicideNames, {}));
        ASSERT_TRUE(storage::writeNameList(storage::subpath::HerbicideNames, {}));
    }
    // Whole rows on each page: the header and 42 products at the most.
    for (const auto &[count, pages] : {std::pair{41, 1}, std::pair{43, 2}}) {
        {
            // Only the name list changes between the rounds; the 43 records stay in place. The
            // number of pages must therefore follow the list: 41 names fit on one page, 43 are one
            // more than it can hold.
            const storage::FixtureWriteScope fixtureWrites;
            ASSERT_TRUE(storage::writeNameList(storage::subpath::InsecticideNames, names.mid(0, count)));
        }
        // Answered before the click, because the finished print job is read right after it.
        dialogs->answerPrinter(true);
        click(screen, "ImageImpr");
        const platform::PrintLog &log = *dialogs->printJobs.back();
        EXPECT_EQ(log.pages, pages) << count;
        ASSERT_FALSE(log.texts.empty());
        EXPECT_TRUE(log.texts[0].text.contains(u"PRODUITS PHYTOSANITAIRES"));
    }
}

TEST_F(PhytoScreenTest, TheEntryBoxesFillTheListsAndGridsOfTheCard)
{
    K7_ProposPhytos *screen = open();
    // The number boxes: a comma is a point, a letter empties the box, a
    // space is kept only in the authorisation number.
    struct Key {
        int box;
        int key;
        int passed;
        QString left;
    };
    const Key keys[] = {{2, ',', '.', u"2"_qs}, {2, 'a', 0, {}}, {0, ' ', ' ', u"2"_qs},
                        {3, ' ', 0, {}}};
    for (const Key &k : keys) {
        // Filled again for each key, since a refused key leaves the box empty.
        screen->TextPhytoNb[k.box]->setText(u"2"_qs);
        // The handler changes the key through its argument, so it gets a copy of the constant
        // table value. It is called directly and nothing is inserted in the box: after the comma
        // the text is still 2, with no point behind it.
        int key = k.key;
        screen->TextPhytoNb_KeyPress(k.box, key);
        EXPECT_EQ(key, k.passed) << k.box << " " << k.key;
        EXPECT_EQ(screen->TextPhytoNb[k.box]->Text(), k.left) << k.box << " " << k.key;
    }
    // Leaving box 7 puts the product in box 9, 2 x 12.5 = 25.00, and rewrites box 7 itself with
    // three decimals.
    screen->TextPhytoNb[7]->setText(u"2"_qs);
    screen->TextPhytoNb[8]->setText(u"12.5"_qs);
    screen->TextPhytoNb_LostFocus(7);
    EXPECT_EQ(screen->TextPhytoNb[9]->Text(), u"25.00");
    EXPECT_EQ(screen->TextPhytoNb[7]->Text(), u"2.000");
    // An empty box counts as zero when it is left.
    screen->TextPhytoNb[1]->setText(QString());
    screen->TextPhytoNb_LostFocus(1);
    EXPECT_EQ(screen->TextPhytoNb[1]->Text(), u"0.000");

    // The test gives just a name and an amount; the % in column 2 is added by the window.
    // Confirming the line empties the name box.
    screen->ComboPhyto[5]->setText(u"Soufre"_qs);
    screen->TextPhytoNb[1]->setText(u"80"_qs);
    click(screen, "ImageOKMA");
    EXPECT_EQ(screen->GridMA->TextMatrix(1, 0), u"Soufre");
    EXPECT_EQ(screen->GridMA->TextMatrix(1, 2), u"%");
    EXPECT_TRUE(screen->ComboPhyto[5]->Text().isEmpty());

    // The 48 typed for the first crop is still in its box when Orge is confirmed, so row 2 gets it
    // without retyping. Three rows are the header and two crops.
    screen->ComboPhyto[14]->setText(u"Blé"_qs);
    screen->TextPhytoNb[3]->setText(u"48"_qs);
    click(screen, "ImageOKCultures");
    screen->ComboPhyto[14]->setText(u"Orge"_qs);
    click(screen, "ImageOKCultures");
    EXPECT_EQ(screen->GridPhyto->Rows(), 3);
    EXPECT_EQ(screen->GridPhyto->TextMatrix(2, 4), u"48"); // the delays stay
    // The key acts on the current row: row 1 goes and Orge moves up from row 2.
    screen->GridPhyto->setRow(1);
    emit screen->GridPhyto->KeyDown(46, 0);
    EXPECT_EQ(screen->GridPhyto->TextMatrix(1, 0), u"Orge");

    click(screen, "ImageOKCibles"); // an empty target is a line too
    EXPECT_EQ(screen->ListCibles->ListCount(), 1);
    screen->ListCibles->setListIndex(0);
    emit screen->ListCibles->KeyDown(46, 0);
    EXPECT_EQ(screen->ListCibles->ListCount(), 0);
}

TEST_F(PhytoScreenTest, DeletingAnotherProductKeepsTheCardAsTyped)
{
    K7_ProposPhytos *screen = open();
    screen->OptionPhyto[0]->setValue(true);
    for (const char16_t *name : {u"Glypho", u"Round"}) {
        screen->TextPhyto[0]->setText(QString::fromUtf16(name));
        click(screen, "ImageSuiteOui");
    }
    // This name is typed but not saved, so the card belongs to no row of the list. Deleting row 0,
    // which is Glypho, must leave it alone.
    screen->TextPhyto[0]->setText(u"Nouveau"_qs);
    screen->List1->setListIndex(0);
    dialogs->answerMessage(MsgAnswer::Yes);
    emit screen->List1->KeyDown(46, 0);
    EXPECT_EQ(dialogs->messages.back().icon, MsgIcon::Exclamation);
    ASSERT_EQ(screen->List1->ListCount(), 1);
    EXPECT_EQ(screen->List1->List(0), u"Round");
    EXPECT_EQ(screen->TextPhyto[0]->Text(), u"Nouveau");
    // Round keeps number 002 although it is now the only item. The number addresses its slot in
    // the record file, so a deletion must not renumber the products that remain.
    EXPECT_EQ(readBytes(storage::subpath::HerbicideNames), QByteArray("\"Round\",\"002\"\r\n"));
}

TEST_F(PhytoScreenTest, ClosingUnloadsOnlyTheEditorsThisScreenOpened)
{
    // Opened by the test before the catalogue exists, so the catalogue must leave it loaded when
    // it closes.
    app::screens().show(u"K7_PropPhytoTox");
    K7_ProposPhytos *screen = open();
    click(screen, "ImagePlus(2)");
    click(screen, "ImagePlus(1)");
    // The tag is the name of the opened editor without its K7_ prefix.
    EXPECT_EQ(app::state().PickListName, u"PropPhytoFormulation");
    click(screen, "ImagePlus(5)"); // no family: no substance editor
    EXPECT_EQ(app::screens().find(u"K7_PropPhytoMA"), nullptr);
    app::screens().unload(K7_ProposPhytos::Name);
    EXPECT_EQ(app::screens().find(u"K7_PropPhytoFormulation"), nullptr);
    EXPECT_NE(app::screens().find(u"K7_PropPhytoTox"), nullptr);
    // The fixture's destructor names the catalogue alone, so the editor opened by hand is unloaded
    // here.
    app::screens().unload(u"K7_PropPhytoTox");
}
