/*
 * Drives the livestock entry dialog from the choice of a species and product to the saved line,
 * alone or with the balance screen open behind it. A product must be picked before the boxes open,
 * and the figures follow from the animals, the quantity per animal and the share typed. Saving
 * writes the line to its file, updates the open balance and closes the dialog; a partial date or a
 * refused box stops it. Most steps call the handlers directly, but the last test sends real key
 * and mouse events because the order of focus loss and click is what it checks.
 */
#include "OrganicFixture.h"

#include "organic/K7_EnrAmendOrgPrev00.h"
#include "organic/K7_EnrAmendOrgPrev01.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/TextBox.h"
#include "storage/FixtureWrites.h"

#include <QApplication>
#include <QTest>

using organic::K7_EnrAmendOrgPrev00;
using organic::K7_EnrAmendOrgPrev01;

namespace {

class LivestockDialogTest : public OrganicFixture {
protected:
    LivestockDialogTest()
    {
        const storage::FixtureWriteScope fixtureWrites;
        // Lisier has number 0 and must not be offered; Fumier is the one product left to pick.
        storage::writeNameList(storage::subpath::CattleManureNames,
                               {{QStringLiteral("Lisier"), 0}, {QStringLiteral("Fumier"), 1}});
        writeCropPlan({{Campaign, "30", "25", "5", "170"}});
    }

    // Gives a dialog with Fumier of the first species picked. The species comes first because its
    // click fills List2; setting an index is followed by the handler call that acts on it.
    K7_EnrAmendOrgPrev01 *pickedDialog()
    {
        auto *dialog = static_cast<K7_EnrAmendOrgPrev01 *>(app::screens().show(K7_EnrAmendOrgPrev01::Name));
        dialog->List1->setListIndex(0);
        dialog->List1_Click();
        dialog->List2->setListIndex(0);
        dialog->List2_DblClick();
        return dialog;
    }
};

} // namespace

TEST_F(LivestockDialogTest, PickingAProductFillsItsCompositionAndOpensTheBoxes)
{
    auto *dialog = static_cast<K7_EnrAmendOrgPrev01 *>(app::screens().show(K7_EnrAmendOrgPrev01::Name));
    EXPECT_EQ(dialog->Caption(), u"Verdane - Gestion de parcelles - Cheptel de l'exploitation");
    // Closed until a product is picked, then open after the double click below.
    EXPECT_FALSE(dialog->box(u"Text101")->isEnabled());
    dialog->List1->setListIndex(0);
    dialog->List1_Click();
    ASSERT_EQ(dialog->List2->ListCount(), 1); // the pair numbered 000 is left out
    EXPECT_EQ(dialog->List2->List(0), u"Fumier");
    dialog->List2->setListIndex(0);
    dialog->List2_DblClick();
    EXPECT_TRUE(dialog->box(u"Text101")->isEnabled());
    EXPECT_EQ(dialog->box(u"Text111")->Text(), u"4.2");
    EXPECT_EQ(dialog->box(u"Text114")->Text(), u"10");
    EXPECT_EQ(dialog->Label114bis->text(), u"tonnes");
    // The storage name is shown with its trailing blanks, as a fixed-width text.
    EXPECT_EQ(dialog->box(u"Text142")->Text(), u"Fosse               ");

    // Zero animals is refused with one beep; the valid 20 that follows gives 17.00, or 0.85 for
    // each animal.
    dialog->box(u"Text101")->setText(QStringLiteral("0"));
    dialog->Text101_LostFocus();
    EXPECT_EQ(dialogs->beeps, 1);
    dialog->box(u"Text101")->setText(QStringLiteral("20"));
    dialog->Text101_LostFocus();
    EXPECT_EQ(dialog->box(u"Text101bis")->Text(), u"17.00");
    // Just above the limit of 100, so the box is emptied on leaving.
    dialog->box(u"Text102")->setText(QStringLiteral("100.5"));
    dialog->Text102_LostFocus();
    EXPECT_EQ(dialog->box(u"Text102")->Text(), u"");
    dialog->box(u"Text102")->setText(QStringLiteral("30"));
    dialog->Text102_LostFocus();
    // 20 animals x 10 t = 200 t, less the 30 % typed, leaves 140 t. At 4.2 that gives 588, and at
    // 1.8 it gives 252.
    EXPECT_EQ(dialog->box(u"Text121")->Text(), u"588");
    EXPECT_EQ(dialog->box(u"Text131")->Text(), u"252");
    EXPECT_EQ(dialog->box(u"Text124")->Text(), u"140");
}

TEST_F(LivestockDialogTest, SaveAppendsTheLineToTheBalanceAndItsFiles)
{
    // The balance is opened first and stays open, so the save has a grid to append to; the same
    // pointer is read again afterwards.
    app::screens().show(K7_EnrAmendOrgPrev00::Name);
    auto *balance = app::screens().find<K7_EnrAmendOrgPrev00>();
    ASSERT_NE(balance, nullptr);
    K7_EnrAmendOrgPrev01 *dialog = pickedDialog();
    dialog->box(u"Text101")->setText(QStringLiteral("20"));
    dialog->Text101_LostFocus();
    // The handlers for leaving this box and the next are not called, yet the saved line must still
    // take both values into account.
    dialog->box(u"Text102")->setText(QStringLiteral("30"));
    dialog->box(u"Text103")->setText(QStringLiteral("2"));
    // Another species clicked since: the save keeps the product picked.
    dialog->List1->setListIndex(1);
    dialog->List1_Click();
    dialog->MaskEdBox1->setText(QStringLiteral("12/03/20__"));
    dialog->ImageSuiteOui_Click(); // a partial date stops the save
    EXPECT_FALSE(exists(u"Enreg/K7OrgCheptel.fic"));
    dialog->MaskEdBox1->setText(QStringLiteral("12/03/2026"));
    dialog->ImageSuiteOui_Click();
    settle();
    EXPECT_EQ(app::screens().find(K7_EnrAmendOrgPrev01::Name), nullptr);
    // Read at fixed byte positions, here and in the next check: a change to the record layout
    // moves them. Bovins shows that the later click on another species did not reach the file.
    EXPECT_EQ(readBytes(u"Enreg/K7OrgCheptel.fic").mid(114, 3), "588");
    EXPECT_EQ(readBytes(u"Enreg/K7OrgCheptel.fic").mid(5, 6), "Bovins");
    EXPECT_EQ(balance->Grid1->TextMatrix(1, 4), u"140t");
    // 140 t at a unit cost of 2.
    EXPECT_EQ(balance->Grid1->TextMatrix(1, 10), u"280.00");
    EXPECT_EQ(balance->Grid1->TextMatrix(1, 15), u"1");
    EXPECT_EQ(balance->box(u"Text193")->Text(), u"588.0");
    EXPECT_EQ(balance->box(u"Text501")->Text(), u"588");

    // The view shows the line of the selected row.
    balance->Grid1->setRowSel(1);
    balance->Grid1_DblClick();
    // The view is found under a name of its own, though it is the same class as the entry dialog,
    // which has already closed.
    auto *view = static_cast<K7_EnrAmendOrgPrev01 *>(app::screens().find(u"K7_EnrAmendOrgPrev01Visu"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->box(u"Text1")->Text(), u"Bovins");
    EXPECT_EQ(view->box(u"Text114")->Text(), u"10");
    EXPECT_EQ(view->Label114bis->text(), u"tonnes");
    EXPECT_EQ(view->box(u"Text100")->Text(), u"2026");
    // The view shows the stored line but keeps its boxes closed to typing.
    EXPECT_FALSE(view->box(u"Text101")->isEnabled());
}

// A share above 100 typed, the save then clicked while its box holds the
// focus: leaving the box empties it and refuses it, so that the click saves
// nothing and the box keeps the focus.
TEST_F(LivestockDialogTest, AShareAboveAHundredLeftByTheSaveClickStopsTheSave)
{
    app::screens().show(K7_EnrAmendOrgPrev00::Name);
    K7_EnrAmendOrgPrev01 *dialog = pickedDialog();
    // Keyboard focus needs an active window; without this, the share box might never hold the
    // focus that the click has to take away.
    QApplication::setActiveWindow(dialog);
    dialog->box(u"Text101")->setText(QStringLiteral("20"));
    dialog->Text101_LostFocus();
    dialog->MaskEdBox1->setText(QStringLiteral("12/03/2026"));
    platform::TextBox *share = dialog->box(u"Text102");
    share->setFocus();
    // Typed as real keys with no handler called by hand, so the check on leaving the box can come
    // only from the click that follows.
    QTest::keyClicks(share, QStringLiteral("150"));
    QTest::mouseClick(dialog->ImageSuiteOui, Qt::LeftButton);
    settle();
    // The date and the number of animals are valid, which leaves the refused share as the reason
    // nothing was written.
    EXPECT_FALSE(exists(u"Enreg/K7OrgCheptel.fic"));
    EXPECT_EQ(share->Text(), u"");
    EXPECT_EQ(QApplication::focusWidget(), share);
}
