/*
 * Opens the balance screen on files prepared beforehand, then checks its messages, boxes and grids
 * and the summary files it leaves. Crop plan, livestock lines, movements and spread totals must be
 * on disk before the screen is shown, since loading works out the figures from them. The tests
 * call the screen's handlers directly and let settle() run before they read what closing or a
 * reload has written. In the summary file, the first four fields are worked out afresh, while the
 * spread figures after them must come through unchanged.
 */
#include "OrganicFixture.h"

#include "organic/K7_EnrAmendOrgPrev00.h"
#include "organic/LivestockLines.h"
#include "organic/ManureMovements.h"
#include "organic/NitrogenPressureGauge.h"
#include "platform/FlexGrid.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"
#include "records/OrganicBalanceSummary.h"
#include "storage/FixtureWrites.h"
#include "storage/TextFile.h"

using organic::K7_EnrAmendOrgPrev00;

namespace {

class BalanceScreenTest : public OrganicFixture {
protected:
    // Searched again at each call, so it gives null after a refused opening and the current
    // instance after a reload.
    K7_EnrAmendOrgPrev00 *balance() const
    {
        return app::screens().find<K7_EnrAmendOrgPrev00>();
    }
    // Dereferences the screen without a check: assert that balance() is not null before using it.
    QString text(QStringView name) const { return balance()->box(name)->Text(); }
};

} // namespace

TEST_F(BalanceScreenTest, ACampaignWithoutCropPlanOrSpeIsRefused)
{
    // This test has written no crop plan yet, so the first refusal is the one expected.
    app::screens().show(K7_EnrAmendOrgPrev00::Name);
    settle();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Rien en assolement");
    EXPECT_EQ(dialogs->messages[0].title, u"Gestion de la matière organique - Cheptel");
    EXPECT_EQ(balance(), nullptr);

    // The 5 belongs to another campaign and must not count. The row of the current campaign has 0
    // in that column, and the 2 beside it is not enough to let the screen open.
    writeCropPlan({{2025, "10", "5", "", "170"}, {Campaign, "3", "0", "2", "170"}});
    app::screens().show(K7_EnrAmendOrgPrev00::Name);
    settle();
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text, u"Aucune SPE enregistrée dans l'assolement en cours");
    EXPECT_EQ(balance(), nullptr);
    // A refused opening must not leave a summary file behind either.
    EXPECT_FALSE(exists(u"Enreg/2026-Epand.fic"));
}

TEST_F(BalanceScreenTest, LoadFillsCeilingsSurfacesLinesAndFigures)
{
    // Four rows, each for one case: both surfaces filled, a zero with a ceiling between blanks, a
    // ceiling written with a decimal, and no ceiling at all.
    writeCropPlan({{Campaign, "30", "25", "5", "170"},
                   {Campaign, "20", "0", "3.5", " 170 "},
                   {Campaign, "10", "10", "", "170.0"},
                   {Campaign, "4", "4", "", ""}});
    int slot = 0;
    organic::LivestockLine line;
    line.product = QStringLiteral("Fumier");
    line.productRecord = 1;
    line.animals = QStringLiteral("20");
    line.spreadable = {QStringLiteral("588"), QStringLiteral("252"), QStringLiteral("840")};
    line.nUncontrolled = QStringLiteral("252");
    line.quantity = QStringLiteral("140");
    line.quantityPerAnimal = QStringLiteral("10t");
    line.unitCost = QStringLiteral("2");
    line.ugb = QStringLiteral("17.00");
    ASSERT_EQ(organic::saveLivestockLine(Campaign, line, slot), organic::SaveOutcome::Saved);
    {
        const storage::FixtureWriteScope fixtureWrites;
        // The first four fields are deliberately out of date, so that the check after closing can
        // tell recomputed values from those carried over.
        storage::writeTextFile(records::spreadTotalsPath(Campaign), u"39,1,1,1,9,100,50,20,1\r\n");
    }

    app::screens().show(K7_EnrAmendOrgPrev00::Name);
    K7_EnrAmendOrgPrev00 *screen = balance();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Caption().endsWith(u"organique disponible   GAEC du Pré"));
    // Ceilings: blanks around a text fall in one row, "170.0" is another.
    EXPECT_EQ(screen->GridMax[0]->TextMatrix(0, 0), u"N maxi");
    EXPECT_EQ(screen->GridMax[0]->TextMatrix(1, 0), u"170");
    // 25 + 3.5: the second row's 0 gives way to its 3.5, while the first row's 5 is not added to
    // its 25.
    EXPECT_EQ(screen->GridMax[0]->TextMatrix(1, 1), u"28.50");
    EXPECT_EQ(screen->GridMax[0]->TextMatrix(2, 1), u"10.00");
    // 25 + 0 + 10 + 4, the row without a ceiling included. The next two are 5 + 3.5 = 8.50 and
    // their sum, 47.50.
    EXPECT_EQ(text(u"Text1101A"), u"39.00");
    EXPECT_EQ(text(u"Text1102"), u"8.50");
    EXPECT_EQ(text(u"Text1103A"), u"47.50");
    // 30 + 20 + 10 + 4 = 64.00, and 70 % of it is 44.80.
    EXPECT_EQ(text(u"Text1201"), u"64.00");
    EXPECT_EQ(text(u"Text1202"), u"44.80");
    EXPECT_EQ(screen->Grid1->TextMatrix(1, 0), u"Bovins");
    EXPECT_EQ(screen->Grid1->TextMatrix(1, 5), u"840");
    // Quantity times unit cost, 140 x 2.
    EXPECT_EQ(screen->Grid1->TextMatrix(1, 10), u"280.00");
    EXPECT_EQ(screen->Grid1->TextMatrix(1, 15), u"1");
    EXPECT_EQ(text(u"Text1001"), u"588");
    EXPECT_EQ(text(u"Text501"), u"588");
    EXPECT_EQ(text(u"Text601"), u" 100");
    // 588 less the 100 already spread, read from the sixth field of the totals file.
    EXPECT_EQ(text(u"Text701"), u"488");
    EXPECT_TRUE(screen->Option1->Value());
    EXPECT_EQ(text(u"Text1"), u" 30");
    EXPECT_EQ(text(u"Text1005"), u"588");
    // 588 / 47.5 is 12.38. This figure and Text1007 below are cut, not rounded: 17.68 shows as 17.
    EXPECT_EQ(text(u"Text1006"), u" 12");
    EXPECT_EQ(screen->gauge(0)->MarkerLeft(), 700);
    EXPECT_EQ(text(u"Text1007"), u"17"); // (252 + 588) / 47.5

    // The removed nitrogen follows keystroke by keystroke; leaving rounds it.
    screen->box(u"Text1004")->setText(QStringLiteral("12.5"));
    // 588 - 12.5 = 575.5, shown as 576. Once the box is left, 12.5 becomes 13 and the result 575,
    // so the order of these checks matters.
    EXPECT_EQ(text(u"Text1005"), u"576");
    screen->Text1004_LostFocus();
    EXPECT_EQ(text(u"Text1004"), u"13");
    EXPECT_EQ(text(u"Text1005"), u"575");

    // Closing writes the summary files of the loaded campaign.
    screen->close();
    settle();
    // 47.5 replaces the old 39 and the three totals replace the 1s, while 9,100,50,20 come
    // through. The second file has zeros in those four places.
    EXPECT_EQ(readBytes(u"Enreg/2026-Epand.fic"), "47.5,588,252,840,9,100,50,20,1\r\n");
    EXPECT_EQ(readBytes(u"Enreg/2026-PrevEpand.fic"), "47.5,588,252,840,0,0,0,0,1\r\n");
}

TEST_F(BalanceScreenTest, DeletingALineTakesItBackAndReloads)
{
    writeCropPlan({{Campaign, "30", "25", "5", "170"}});
    organic::MovementInput entry;
    entry.shownNumber = 1;
    entry.productRecord = 1;
    entry.product = QStringLiteral("Fumier");
    entry.quantity = QStringLiteral("10");
    // 10 units at 4.2 and 1.8 give 42 and 18, 60 together.
    entry.totals = {QStringLiteral("42"), QStringLiteral("18"), QStringLiteral("60")};
    organic::SavedMovement saved;
    ASSERT_EQ(organic::saveMovement(Campaign, entry, saved), organic::SaveOutcome::Saved);

    app::screens().show(K7_EnrAmendOrgPrev00::Name);
    K7_EnrAmendOrgPrev00 *screen = balance();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(u"Text201"), u"42");
    EXPECT_EQ(text(u"Text1003"), u"42");
    EXPECT_EQ(screen->Grid2->Row(), 1);

    // Answering No changes nothing; Yes empties the slot and reloads.
    dialogs->answerMessage(platform::MsgAnswer::No);
    // This key and the pair sent further down both lead to the same question, so both ways of
    // deleting are covered.
    screen->Grid2_KeyDown(46, 0);
    EXPECT_EQ(text(u"Text201"), u"42");
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    screen->Grid2_KeyDown(3, 2);
    settle();
    // Looked up again instead of using screen, whose instance the reload may have replaced.
    K7_EnrAmendOrgPrev00 *reloaded = balance();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->Grid2->TextMatrix(1, 4), u""); // listed afresh, without the line
    EXPECT_EQ(reloaded->box(u"Text201")->Text(), u"");
    // The second field, counted from zero as 1, held the 42 of the deleted line and must fall back
    // to 0.
    EXPECT_EQ(readBytes(u"Enreg/2026-Epand.fic").split(',').value(1), "0");
}

TEST_F(BalanceScreenTest, OpeningAndClosingKeepsTheSurfaceSpread)
{
    writeCropPlan({{Campaign, "30", "25", "5", "170"}});
    // One summary whose surface agrees with the plan (25 + 5 = 30) and one whose 21 does not, with
    // a different last field, so that neither decides whether 4.5 survives.
    for (QStringView summary : {u"30,0,0,0,4.5,60,0,0,1\r\n", u"21,0,0,0,4.5,60,0,0,2\r\n"}) {
        {
            // The scope ends before the screen opens, so the screen's own writes run outside it.
            const storage::FixtureWriteScope fixtureWrites;
            storage::writeTextFile(records::spreadTotalsPath(Campaign), summary);
        }
        // The second pass loads what the first one wrote, so a value lost in a single round trip
        // shows up as well.
        for (int run = 0; run < 2; ++run) {
            app::screens().show(K7_EnrAmendOrgPrev00::Name);
            K7_EnrAmendOrgPrev00 *screen = balance();
            ASSERT_NE(screen, nullptr);
            // Whichever option stands at closing.
            (run == 0 ? screen->Option1 : screen->Option2)->setValue(true);
            screen->close();
            settle();
            EXPECT_EQ(readBytes(u"Enreg/2026-Epand.fic").split(',').value(4), "4.5") << run;
        }
    }
}
