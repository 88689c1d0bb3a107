/*
 * Drives the manure entry and output screens by calling their handlers directly, over a program
 * folder filled by the fixture. The constructor adds what these screens need; picked() brings a
 * screen to the state of a filled form, and addLine() enters one spreading line in it. The tests
 * then compare the texts in boxes and grids with the counters and bytes on disk. Screens live in a
 * shared registry, so events are settled before a closed screen is looked up.
 */
#include "OrganicFixture.h"

#include "catalogues/AddressBookRecord.h"
#include "organic/K7_EnrAmendOrgPrev00.h"
#include "organic/MovementScreen.h"
#include "platform/ComboBox.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/TextBox.h"
#include "storage/FixtureWrites.h"

using namespace organic;

namespace {

class MovementScreenTest : public OrganicFixture {
protected:
    MovementScreenTest()
    {
        const storage::FixtureWriteScope fixtureWrites;
        writeCropPlan({{Campaign, "30", "25", "5", "170"}});
        // Replaces slot 1 as the base constructor wrote it. N is 6 here instead of 4.2, and the
        // expected figures below rest on that.
        writeProduct(1, u"Fumier", u"6", u"2.3", u"8.1", u"T", u"10", u"0.85", u" 40");
        // With counts of 10, a newly opened screen shows 11 as its number.
        storage::writeCounts(storage::subpath::ManureMovementCounters, {10, 10, 0});
        using A = catalogues::AddressBookRecord;
        storage::Record party(A::SlotLength);
        party.set(A::RecordNo, 1);
        // The surrounding blanks are deliberate test data: the entry screen is expected to show
        // this name and the address trimmed.
        party.set(A::Label, u"  Coop Bio  ");
        party.set(A::Address, u" 3 rue Haute ");
        party.set(A::Postcode, u"35000");
        party.set(A::Town, u"Rennes");
        storage::RecordFile(storage::subpath::ThirdParties, A::SlotLength).write(1, party);
        storage::writeCount(storage::subpath::ThirdPartyCounter, 1);
    }

    MovementScreen *picked(QStringView name, const QString &quantity)
    {
        // The cast is unchecked, so the name passed in must belong to a MovementScreen.
        auto *screen = static_cast<MovementScreen *>(app::screens().show(name));
        screen->List1->setListIndex(0);
        screen->List1_Click();
        screen->List2->setListIndex(0);
        screen->List2_DblClick();
        screen->box(u"Text1")->setText(quantity);
        screen->Text1_LostFocus();
        screen->box(u"Text2")->setText(QStringLiteral("4"));
        screen->Text2_LostFocus();
        return screen;
    }

    static void addLine(MovementScreen *screen, const QString &surface, const QString &quantity)
    {
        screen->Command4_Click();
        screen->box(u"Text500")->setText(QStringLiteral("Champ"));
        screen->box(u"Text502")->setText(surface);
        // The first argument names the box being left and the second its partner. Both boxes have
        // to be filled between Command4_Click, which opens the line, and ImageSuiteOuiEpand_Click,
        // which puts it in Grid1.
        screen->SpreadAmount_LostFocus(u"Text502", u"Text503");
        screen->box(u"Text503")->setText(quantity);
        screen->SpreadAmount_LostFocus(u"Text503", u"Text502");
        screen->ImageSuiteOuiEpand_Click();
    }
};

} // namespace

TEST_F(MovementScreenTest, OutputSpreadingLinesTotalsAndRemainingStock)
{
    MovementScreen *output = picked(K7_EnrAmendOrgPrev03::Name, QStringLiteral("20"));
    EXPECT_EQ(output->box(u"Text0A")->Text(), u"11");
    // 20 t x 6 gives 120 of N; at the unit cost of 4 set by picked(), the total is 80.0.
    EXPECT_EQ(output->box(u"Text101B")->Text(), u"120");
    EXPECT_EQ(output->box(u"Text3")->Text(), u"80.0");
    output->Command4_Click();
    EXPECT_TRUE(output->Frame4->isVisibleTo(output));
    output->ImageSuiteNonEpand_Click();
    addLine(output, QStringLiteral("2.5"), QStringLiteral("8"));
    EXPECT_EQ(output->Grid1->TextMatrix(1, 3), u"2.50");
    // 8 t x 6 over 2.5 ha is 19.2, cut to 19 behind a leading blank.
    EXPECT_EQ(output->Grid1->TextMatrix(1, 5), u" 19");
    addLine(output, QStringLiteral("1.6"), QStringLiteral("15"));
    EXPECT_EQ(output->Grid1->Rows(), 3);
    // 8 + 15 = 23 t spread out of 20. The remainder goes below zero instead of stopping at 0.
    EXPECT_EQ(output->Label10->text(), u"Stock restant : -3 tonnes");
    // Backspace empties a row, which the next line fills.
    output->Grid1->setRow(1);
    output->Grid1_KeyDown(8, 0);
    addLine(output, QStringLiteral("2.5"), QStringLiteral("10"));
    EXPECT_EQ(output->Grid1->TextMatrix(1, 5), u" 24");
    EXPECT_EQ(output->Grid1->TextMatrix(1, 6), u" 9");
    EXPECT_EQ(output->Grid1->TextMatrix(1, 7), u" 32");
}

TEST_F(MovementScreenTest, EntryAndOutputOpenTogetherTakeTheirOwnNumbers)
{
    app::screens().show(K7_EnrAmendOrgPrev00::Name);
    auto *balance = app::screens().find<K7_EnrAmendOrgPrev00>();
    ASSERT_NE(balance, nullptr);
    MovementScreen *entry = picked(K7_EnrAmendOrgPrev02::Name, QStringLiteral("12.5"));
    MovementScreen *output = picked(K7_EnrAmendOrgPrev03::Name, QStringLiteral("1234.56"));
    // Both screens show 11 because neither has saved yet. The number is settled by the save, so
    // the entry keeps 11 and the output, saved second, becomes 12.
    EXPECT_EQ(entry->box(u"Text0A")->Text(), u"11");
    EXPECT_EQ(output->box(u"Text0A")->Text(), u"11");
    activate(entry);
    ASSERT_EQ(entry->Party->ListCount(), 1);
    entry->Party->setListIndex(0);
    entry->Party_Click();
    EXPECT_EQ(entry->Party->Text(), u"Coop Bio");
    EXPECT_EQ(entry->box(u"Text302")->Text(), u"3 rue Haute");
    entry->ImageSuiteOui_Click();
    output->ImageSuiteOui_Click();
    settle();
    EXPECT_EQ(app::screens().find(K7_EnrAmendOrgPrev02::Name), nullptr);
    EXPECT_EQ(storage::readCounts(storage::subpath::ManureMovementCounters, 3), (QList<qint32>{12, 12, 0}));
    EXPECT_TRUE(exists(u"Enreg/12SortieOrg"));
    EXPECT_EQ(balance->Grid2->TextMatrix(1, 1), u"11");
    // The grid shows whole tonnes, so 12.5 reads 13.
    EXPECT_EQ(balance->Grid2->TextMatrix(1, 6), u"13t");
    EXPECT_EQ(balance->Grid2->TextMatrix(1, 14), u"11");
    EXPECT_EQ(balance->Grid2->TextMatrix(2, 0), u"S");
    EXPECT_EQ(balance->Grid2->TextMatrix(2, 14), u"12");
    // The 7408 comes from the quantity after fitting: 1234.6 x 6 = 7407.6, whereas the typed
    // 1234.56 would give 7407.
    EXPECT_EQ(balance->box(u"Text201")->Text(), u"-7333"); // 75 - 7408
    // Slot 12 starts after eleven slots of 420 bytes. The quantity field at offset 98 holds seven
    // characters, unit included, which is why one decimal was dropped.
    EXPECT_EQ(readBytes(storage::subpath::ManureMovements).mid(11 * 420 + 98, 7), "1234.6t");

    // The views show the saved movements.
    balance->Grid2->setRow(2);
    balance->Grid2_DblClick();
    auto *view = static_cast<MovementScreen *>(app::screens().find(K7_EnrAmendOrgPrev03Visu::Name));
    ASSERT_NE(view, nullptr);
    // The view shows the number with its kind letter, unlike the input screen's bare number.
    EXPECT_EQ(view->box(u"Text0A")->Text(), u"12S");
    EXPECT_EQ(view->box(u"Text1")->Text(), u"1234.6");
    EXPECT_EQ(view->Label10->text(), u"Stock restant : 1235 tonnes");
    balance->Grid2->setRow(1);
    balance->Grid2_DblClick();
    auto *entryView = static_cast<MovementScreen *>(app::screens().find(K7_EnrAmendOrgPrev02Visu::Name));
    ASSERT_NE(entryView, nullptr);
    EXPECT_EQ(entryView->box(u"Text301")->Text(), u"Coop Bio");
    EXPECT_EQ(entryView->Label6->text(), u"tonnes");

    // Closing the balance closes them all.
    balance->close();
    settle();
    EXPECT_EQ(app::screens().find(K7_EnrAmendOrgPrev03Visu::Name), nullptr);
    EXPECT_EQ(app::screens().find(K7_EnrAmendOrgPrev02Visu::Name), nullptr);
}

TEST_F(MovementScreenTest, RefusedSavesWriteNothing)
{
    auto *entry = static_cast<MovementScreen *>(app::screens().show(K7_EnrAmendOrgPrev02::Name));
    entry->ImageSuiteOui_Click(); // no product, no quantity
    MovementScreen *big = picked(K7_EnrAmendOrgPrev02::Name, QStringLiteral("1234567"));
    big->ImageSuiteOui_Click(); // seven whole digits
    EXPECT_EQ(dialogs->beeps, 2);
    // The fixture writes the counters but no movement file, so its absence shows that neither save
    // reached the disk.
    EXPECT_FALSE(exists(storage::subpath::ManureMovements));
}
