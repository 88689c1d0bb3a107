/*
 * Follows the organic screens from end to end, from the home screen through livestock, entry and
 * output to the summaries written at closing, then checks the consultation mode and the change of
 * campaign. Handlers are called or signals emitted in the order a user would cause them, and the
 * results are read both on the balance screen and in the files. The saves build on one another, so
 * the expected totals depend on their order. The product comes from the base fixture, with 4.2,
 * 1.8 and 6 of N, P and K and a stock of 40.
 */
#include "OrganicFixture.h"

#include "home/Accueil.h"
#include "organic/K7_EnrAmendOrgPrev00.h"
#include "organic/K7_EnrAmendOrgPrev01.h"
#include "organic/MovementScreen.h"
#include "organic/NitrogenPressureGauge.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/Frame.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"
#include "records/OrganicBalanceSummary.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/TextFile.h"

#include <QTest>

using namespace organic;

namespace {

class OrganicRoadTest : public OrganicFixture {
protected:
    OrganicRoadTest()
    {
        const storage::FixtureWriteScope fixtureWrites;
        // Cultivated area adds up to 60, and spreadable area with pasture to 45; the two pressures
        // of the consultation test divide by figures drawn from these.
        writeCropPlan({{Campaign, "50", "40", "5", "170"}, {Campaign, "10", "0", "", ""}});
        storage::writeCounts(storage::subpath::ManureMovementCounters, {0, 0, 0});
    }
    // The home screen is added by a test of this class, so the base destructor's list does not
    // name it.
    ~OrganicRoadTest() override { app::screens().unload(home::Accueil::Name); }

    template <typename Screen>
    static Screen *open()
    {
        return static_cast<Screen *>(app::screens().show(Screen::Name));
    }
    static void pick(platform::ListBox *species, platform::ListBox *products)
    {
        species->setListIndex(0);
        // Setting the index is followed by an explicit signal, species before product.
        emit species->Click();
        products->setListIndex(0);
        emit products->DblClick();
    }
};

} // namespace

TEST_F(OrganicRoadTest, FromTheHomeScreenALivestockLineAnEntryAnOutputAndTheClosing)
{
    app::screens().add(home::Accueil::Name, [] { return new home::Accueil; });
    auto *home = app::screens().show<home::Accueil>();
    app::state().CurrentCampaign = Campaign;
    // Opening the balance from the home screen, not through the registry, is part of what is
    // tested.
    emit home->TextEnr[1]->Click();
    auto *balance = app::screens().find<K7_EnrAmendOrgPrev00>();
    ASSERT_NE(balance, nullptr);

    // A livestock line.
    auto *livestock = open<K7_EnrAmendOrgPrev01>();
    pick(livestock->List1, livestock->List2);
    livestock->box(u"Text101")->setText(QStringLiteral("20"));
    livestock->Text101_LostFocus();
    livestock->box(u"Text102")->setText(QStringLiteral("30"));
    livestock->ImageSuiteOui_Click();

    // An entry of 12.5 t.
    auto *entry = open<K7_EnrAmendOrgPrev02>();
    pick(entry->List1, entry->List2);
    entry->box(u"Text1")->setText(QStringLiteral("12.5"));
    entry->box(u"Text1")->setFocus();
    // The save clicked while the quantity box holds the focus: it runs its
    // leave rules first.
    QTest::mouseClick(entry->ImageSuiteOui, Qt::LeftButton);

    // An output of 20 t with two spreading lines.
    auto *output = open<K7_EnrAmendOrgPrev03>();
    pick(output->List1, output->List2);
    output->box(u"Text1")->setText(QStringLiteral("20"));
    output->Text1_LostFocus();
    // The two quantities, 8 and 12, use up the 20 t of the output exactly.
    for (const auto &[surface, quantity] : {std::pair{"2.5", "8"}, std::pair{"1.6", "12"}}) {
        output->Command4_Click();
        output->MaskEdBox2->setText(QStringLiteral("01/04/2026"));
        output->box(u"Text502")->setText(QString::fromLatin1(surface));
        output->box(u"Text503")->setText(QString::fromLatin1(quantity));
        output->SpreadAmount_LostFocus(u"Text503", u"Text502");
        output->ImageSuiteOuiEpand_Click();
    }
    output->ImageSuiteOui_Click();
    settle();

    // The saves must have left the same balance screen open; otherwise the pointer used below
    // would be stale.
    ASSERT_EQ(balance, app::screens().find<K7_EnrAmendOrgPrev00>());
    EXPECT_EQ(balance->Grid1->TextMatrix(1, 15), u"1");
    EXPECT_EQ(balance->Grid2->TextMatrix(1, 1), u"1");
    EXPECT_EQ(balance->Grid2->TextMatrix(2, 1), u"2");
    EXPECT_EQ(balance->box(u"Text1003")->Text(), u"53"); // 12.5 x 4.2
    EXPECT_EQ(balance->box(u"Text1002")->Text(), u"84");
    // The livestock line gives 20 animals x 10 x 70 % = 140 t, and 140 x 4.2 = 588.
    EXPECT_EQ(balance->box(u"Text501")->Text(), u"557");   // 588 + 53 - 84
    EXPECT_EQ(balance->box(u"Text1005")->Text(), u"557");

    // Files: the line, both movements, the spreading list, the register and the stock.
    EXPECT_EQ(storage::readCount(storage::subpath::LivestockCounter), 1);
    EXPECT_EQ(storage::readCounts(storage::subpath::ManureMovementCounters, 3), (QList<qint32>{2, 2, 0}));
    // The file name is the three-character movement code followed by "ortieOrg". Number 2 gives
    // "2S ", so a blank falls inside the name. Two line ends stand for the two spreading lines.
    EXPECT_EQ(readBytes(u"Enreg/2S ortieOrg").count("\r\n"), 2);
    EXPECT_EQ(storage::readCount(storage::subpath::SpreadingRegisterCounter), 3);
    const storage::Record last =
        storage::RecordFile(storage::subpath::SpreadingRegister, records::SpreadingRegisterLine::SlotLength).read(3);
    EXPECT_EQ(last.trimmed(records::SpreadingRegisterLine::Act), u"Sortie");
    // The register balance counts movements alone. The catalogue stock below also holds the 40
    // present at the start: 40 + 132.5 = 172.5.
    EXPECT_EQ(last.trimmed(records::SpreadingRegisterLine::Balance), u"132.5"); // 140 + 12.5 - 20
    EXPECT_EQ(storage::RecordFile(storage::subpath::CattleManures, catalogues::ManureProductRecord::SlotLength)
                  .read(1)
                  .trimmed(catalogues::ManureProductRecord::Stock),
              u"172.5");

    // Closing: the summary of the campaign, with nothing spread yet.
    balance->close();
    settle();
    // The surface is 70 % of 60 = 42, and the final 2 goes with that flat rate. P is 252 + 23 - 36
    // = 239 and K is 840 + 75 - 120 = 795.
    EXPECT_EQ(readBytes(u"Enreg/2026-Epand.fic"), "42,557,239,795,0,0,0,0,2\r\n");
    EXPECT_EQ(readBytes(u"Enreg/2026-PrevEpand.fic"), "42,557,239,795,0,0,0,0,2\r\n");
}

TEST_F(OrganicRoadTest, ConsultationShowsThePressuresOfTheNitrogenSpreadAndWritesNothing)
{
    {
        // The scope ends with this block, before the screen opens, so it does not cover what the
        // screen itself does.
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeTextFile(records::spreadTotalsPath(Campaign), u"45,1,1,1,9,12000.4,3000,5000,1\r\n");
    }
    auto *consultation = static_cast<K7_EnrAmendOrgPrev00 *>(app::screens().show(K7_ConsBilanOrg::Name));
    ASSERT_NE(consultation, nullptr);
    EXPECT_FALSE(consultation->Frame1->isVisibleTo(consultation));
    EXPECT_EQ(consultation->box(u"Text601")->Text(), u" 12000.4");
    EXPECT_EQ(consultation->box(u"Text1005")->Text(), u" 12000.4");
    // No livestock or movement is recorded, so what remains is 0 less the nitrogen spread.
    EXPECT_EQ(consultation->box(u"Text701")->Text(), u"-12000.4");
    EXPECT_EQ(consultation->box(u"Text1006")->Text(), u"267"); // over 45 ha
    EXPECT_EQ(consultation->box(u"Text1007")->Text(), u"286"); // over 60 x 70 %
    // 12000.4 / 45 = 266.7 shows as 267, and the marker sits at ten times the rounded pressure.
    EXPECT_EQ(consultation->gauge(0)->MarkerLeft(), 2670);
    consultation->box(u"Text1006")->setText(QStringLiteral("100"));
    // Typing over the pressure leaves the gauge alone in this mode; following the text would have
    // put it at 1000. The removed quantity typed further down leaves the total unchanged in the
    // same way.
    EXPECT_EQ(consultation->gauge(0)->MarkerLeft(), 2670);
    EXPECT_TRUE(consultation->Option2->Value());
    EXPECT_EQ(consultation->box(u"Text1")->Text(), u"");
    consultation->box(u"Text1004")->setText(QStringLiteral("500"));
    EXPECT_EQ(consultation->box(u"Text1005")->Text(), u" 12000.4");
    // Read just before closing, so the comparison isolates what closing does: the balance screen
    // writes summaries at that point, the consultation must not.
    const QByteArray before = readBytes(u"Enreg/2026-Epand.fic");
    consultation->close();
    settle();
    EXPECT_EQ(readBytes(u"Enreg/2026-Epand.fic"), before);
    EXPECT_FALSE(exists(u"Enreg/2026-PrevEpand.fic"));
}

TEST_F(OrganicRoadTest, YearBoxRefusesYearsOutOfRangeAndMovesTheCampaign)
{
    auto *balance = open<K7_EnrAmendOrgPrev00>();
    platform::TextBox *year = balance->box(u"Text100");
    for (const QString &typed : {QStringLiteral("1979"), QStringLiteral("2051")}) {
        year->setText(typed);
        // The key is passed by reference and the handler may change it, so a new variable is used
        // for each attempt.
        int enter = 13;
        balance->Text100_KeyPress(enter);
        EXPECT_EQ(year->Text(), u"");
    }
    int letter = 'a';
    year->setText(QStringLiteral("20"));
    balance->Text100_KeyPress(letter);
    // A key of 0 means the letter was swallowed; the digits typed before it are cleared as well.
    EXPECT_EQ(letter, 0);
    EXPECT_EQ(year->Text(), u"");

    // Enter on another year: the campaign moves, the summary of the loaded
    // campaign is written, the screen is loaded again hidden.
    year->setText(QStringLiteral("2025"));
    int enter = 13;
    balance->Text100_KeyPress(enter);
    settle();
    EXPECT_EQ(app::state().CurrentCampaign, 2025);
    EXPECT_TRUE(exists(u"Enreg/2026-Epand.fic"));
    EXPECT_FALSE(exists(u"Enreg/2025-Epand.fic"));
    ASSERT_FALSE(dialogs->messages.empty());
    // Both parcels belong to 2026, so the reload for 2025 finds no spreadable surface, gives this
    // message, and no balance screen stays open.
    EXPECT_EQ(dialogs->messages.back().text, u"Aucune SPE enregistrée dans l'assolement en cours");
    EXPECT_EQ(app::screens().find(K7_EnrAmendOrgPrev00::Name), nullptr);
}
