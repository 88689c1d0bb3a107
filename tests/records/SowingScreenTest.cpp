/*
 * Drives the sowing screen through clicks, keys and typed text, and checks its boxes, its messages
 * and the records it writes. The parcels retained in the panel set the surface and, by the crop of
 * the first one, the seeds on offer; picking a seed fills the entry, and the confirm image saves
 * it. Much of the checking is about what empties an entry or rebuilds the seed list and what
 * leaves them alone. Application state and the screen registry are shared by the whole process, so
 * the fixture sets the state at the start and unloads the screens at the end.
 */
#include "SowingFixture.h"
#include "app/DateBox.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/Screens.h"
#include "home/Accueil.h"
#include "panel/PanelFixture.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CheckBox.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "records/JournalEntry.h"
#include "records/K7_EnrSemis.h"
#include "records/Screens.h"
#include "records/SowingRecord.h"
#include "storage/FixtureWrites.h"
#include "storage/LineFile.h"

#include <QCoreApplication>
#include <QTest>

using namespace records;
using namespace sowingfixture;

namespace {

void activate(QWidget *screen)
{
    // Another form is activated first, so that the screen's own activation is a return from
    // elsewhere. sendEvent delivers at once: the effects are there when this function returns.
    platform::Form other;
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&other, &activation);
    QCoreApplication::sendEvent(screen, &activation);
}

// The Overview's farm: 001_001 and 001_002 of Blé, 2.00 and 3.00 ha; the
// seed Céréales/Blé tendre paired with "Semoir Tracteur A" (0 h 30/ha,
// 40.00/h, 20.00/ha) and an Orge; counters at 41 and 120.
class SowingScreenTest : public ProgramFolderTest {
protected:
    SowingScreenTest()
    {
        const storage::FixtureWriteScope fixtureWrites;
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        // The state outlives a test, so it is emptied before the values needed here are set.
        app::state() = {};
        app::state().CurrentCampaign = 2024;
        app::state().WorkingDate = QStringLiteral("17/12/2026");
        app::state().ShowAllColumns = true;
        storage::writeLineFile(storage::subpath::MapMode, {QStringLiteral("0")});
        fixture::CropPlanEntry second = fixture::planned(1, 2, u"3.00"_qs);
        fixture::writeCropPlan({fixture::planned(1, 1, u"2.00"_qs), second});
        writeSeed(1, {.equipment = u"Semoir Tracteur A"_qs});
        // Names no equipment, so picking this seed brings no pairing with it.
        writeSeed(2, {.crop = u"Orge"_qs});
        writePairing(1, u"Semis"_qs, u"Semoir"_qs, u"Tracteur A"_qs, 0, 30, u"40.00"_qs, u"20.00"_qs);
        storage::writeCount(storage::subpath::SowingCounter, 41);
        storage::writeCount(storage::subpath::JournalCounter, 120);
        records::registerScreens();
    }
    ~SowingScreenTest() override
    {
        // Called whether or not the test opened the screen; the home screen, for one, is opened by
        // a single test.
        app::screens().unload(K7_EnrSemis::Name);
        app::screens().unload(home::Accueil::Name);
    }

    K7_EnrSemis *open()
    {
        // The registry keeps the screen and the destructor unloads it there. m_screen merely
        // refers to it, and has to be set before the helpers below are used.
        m_screen = app::screens().show<K7_EnrSemis>();
        return m_screen;
    }
    // Retains both parcels by a right click on rows 1 and 2 of the list of
    // the campaign's parcels, then closes that list.
    void retainBoth()
    {
        emit m_screen->Panel->CommandParc[0]->Click(); // "Parcelles"
        m_screen->Panel->GridAssol->setRow(1);
        m_screen->Panel->GridAssol->setRowSel(2);
        // Button 2 is the right one. The list is still open on return: a test that needs the seed
        // list to follow closes it with ImageParcNon_Click.
        m_screen->Panel->GridAssol_MouseDown(2, 0, 0, 0);
    }
    void pickRow(int row)
    {
        // Row 0 holds the headings, so the first seed is row 1.
        m_screen->GridInter->setRow(row);
        m_screen->GridInter_DblClick();
    }
    // Family and crop of the rows of the seed list.
    QStringList seedsOffered() const
    {
        QStringList offered;
        for (int row = 1; row < m_screen->GridInter->Rows(); ++row)
            offered << m_screen->GridInter->TextMatrix(row, 1) + u'/' + m_screen->GridInter->TextMatrix(row, 2);
        return offered;
    }
    QString text(const QString &name) const
    {
        // Indexed boxes carry the index in their object name, as in "TextNb(4)". A wrong name
        // fails the test and gives an empty text instead of a crash.
        auto *box = m_screen->findChild<platform::TextBox *>(name);
        EXPECT_NE(box, nullptr) << name.toStdString();
        return box ? box->Text() : QString();
    }
    void type(const QString &name, const QString &value) const
    {
        // Sets the text alone, for a box that exists. What depends on it is recomputed when the
        // test calls TextNb_LostFocus or picks a seed.
        m_screen->findChild<platform::TextBox *>(name)->setText(value);
    }

    K7_EnrSemis *m_screen = nullptr;
};

} // namespace

TEST_F(SowingScreenTest, TheTypicalRequestFromTheHomeScreen)
{
    auto *home = app::screens().show<home::Accueil>();
    app::state().CurrentCampaign = 2024; // the home screen starts on the current year
    emit home->TextEnr[5]->Click();
    // The home screen has opened it, so it is looked up here and not shown through open().
    m_screen = app::screens().find<K7_EnrSemis>();
    ASSERT_NE(m_screen, nullptr);
    EXPECT_EQ(app::state().CurrentFamily, u"Semis");
    EXPECT_EQ(seedsOffered(), (QStringList{u"Céréales/Blé tendre"_qs, u"Céréales/Orge"_qs}));

    retainBoth();
    EXPECT_EQ(fixture::selectionFile().size(), 2);
    EXPECT_EQ(seedsOffered().size(), 2); // the seed list follows when the list closes
    m_screen->Panel->ImageParcNon_Click();
    // The first parcel's crop, Blé, lets "Blé tendre" through and keeps "Orge" out.
    EXPECT_EQ(seedsOffered(), (QStringList{u"Céréales/Blé tendre"_qs}));

    pickRow(1);
    // With parcels retained the surface is their sum, 2.00 + 3.00, and cannot be typed.
    EXPECT_FALSE(m_screen->TextNb[3]->isEnabled());
    m_screen->MaskEdBoxDate->setText(u"15/10/2024"_qs);
    // 160 on 5.00 ha is 800.00, which leaves 200.00 of the 1000.00 in stock. The boxes follow once
    // the box is left.
    type(u"TextNb(4)"_qs, u"160"_qs);
    m_screen->TextNb_LostFocus(4);
    EXPECT_EQ(text(u"TextNb(5)"_qs), u"800.00");
    EXPECT_EQ(text(u"TextStock"_qs), u"200.00");

    app::emptyDateBox(m_screen->MaskEdBoxDate);
    emit m_screen->ImageSuiteOui->Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"La date doit être renseignée");
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement Semis - Plantation");
    EXPECT_FALSE(exists(storage::subpath::Sowings));
    EXPECT_FALSE(exists(storage::subpath::Journal));

    m_screen->MaskEdBoxDate->setText(u"15/10/2024"_qs);
    emit m_screen->ImageSuiteOui->Click();
    // Still the one message of the refusal above: this save went through without another.
    EXPECT_EQ(dialogs->messages.size(), 1u);
    using R = SowingRecord;
    using J = JournalEntry;
    // Worked out per parcel at 160 a hectare, 0.80 a unit, 20.00 and 30 minutes a hectare. On 3.00
    // ha, 480.00 of seed costs 384.00, and 60.00 of equipment brings it to 444.00, in 90 minutes.
    const struct {
        const char *key, *surface, *quantity, *seedCost, *cost, *global;
        qint16 hours, minutes;
    } expected[] = {{"001_001", "2.00", "320.00", "256.00", "40.00", "296.00", 1, 0},
                    {"001_002", "3.00", "480.00", "384.00", "60.00", "444.00", 1, 30}};
    for (int i = 0; i < 2; ++i) {
        const auto &e = expected[i];
        const storage::Record record = storage::RecordFile(storage::subpath::Sowings, R::SlotLength).read(42 + i);
        const storage::Record entry = storage::RecordFile(storage::subpath::Journal, J::SlotLength).read(121 + i);
        EXPECT_EQ(record.get(R::Head.Link), 121 + i);
        EXPECT_EQ(entry.get(J::Link), 42 + i);
        EXPECT_EQ(record.trimmed(R::Head.ParcelKey), QString::fromLatin1(e.key));
        EXPECT_EQ(record.trimmed(R::Work.Surface), QString::fromLatin1(e.surface));
        EXPECT_EQ(record.trimmed(R::Quantity), QString::fromLatin1(e.quantity));
        EXPECT_EQ(record.trimmed(R::SeedCost), QString::fromLatin1(e.seedCost));
        EXPECT_EQ(record.trimmed(R::Work.Cost), QString::fromLatin1(e.cost));
        EXPECT_EQ(record.trimmed(R::GlobalCost), QString::fromLatin1(e.global));
        EXPECT_EQ(record.get(R::Work.TotalHours), e.hours);
        EXPECT_EQ(record.get(R::Work.TotalMinutes), e.minutes);
        // Both records carry the stock left after the whole save; the first does not show 1000 -
        // 320 = 680.00.
        EXPECT_EQ(record.trimmed(R::Stock), u"200.00");
        EXPECT_EQ(entry.trimmed(J::Surface), QString::fromLatin1(e.surface));
    }
    EXPECT_EQ(storage::readCount(storage::subpath::SowingCounter), 43);
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), 122);
    EXPECT_EQ(seedStock(1).trimmed(), u"200.00");
    // The seed entry is emptied, while the date, the surface and the parcels stay for a further
    // sowing on the same land.
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    EXPECT_EQ(text(u"TextNb(4)"_qs), u"");
    EXPECT_EQ(m_screen->MaskEdBoxDate->Text(), u"15/10/2024");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"5.00");
    EXPECT_EQ(m_screen->Panel->model().rows().size(), 2u);
    EXPECT_EQ(m_screen->PickedSeedNo(), 0);
}

TEST_F(SowingScreenTest, WithoutAParcelTheSaveIsRefused)
{
    open();
    pickRow(1);
    // Without a retained parcel the surface can be typed, yet a typed surface does not stand in
    // for a parcel at the save.
    EXPECT_TRUE(m_screen->TextNb[3]->isEnabled());
    type(u"TextNb(3)"_qs, u"2.5"_qs);
    m_screen->TextNb_LostFocus(3);
    emit m_screen->ImageSuiteOui->Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Pas de Parcelle en cours");
    EXPECT_FALSE(exists(storage::subpath::Sowings));
    EXPECT_EQ(seedStock(1).trimmed(), u"1000.00");
}

TEST_F(SowingScreenTest, CatchCropListsEverySeedAndKeepsTheEntryAfterASave)
{
    open();
    retainBoth();
    m_screen->Panel->ImageParcNon_Click();
    // Catch crop lifts the filter by crop, so Orge can be picked on parcels of Blé.
    m_screen->CheckCipan->setValue(platform::CheckBox::Checked);
    EXPECT_EQ(seedsOffered().size(), 2);
    pickRow(2);
    m_screen->MaskEdBoxDate->setText(u"15/10/2024"_qs);
    emit m_screen->ImageSuiteOui->Click();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"Orge");
    EXPECT_EQ(m_screen->PickedSeedNo(), 2);
    EXPECT_EQ(storage::RecordFile(storage::subpath::Sowings, 826).read(42).get(SowingRecord::CatchCrop), 1);
    // The same entry again asks first: "Non" records nothing, "Oui" the same sowing again.
    const QByteArray recorded = readBytes(storage::subpath::Sowings);
    // No answer is prepared for this question, and it counts as "Non". The "Yes" further down has
    // to be given before the click that asks.
    emit m_screen->ImageSuiteOui->Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, parts::RecordAgainQuestion);
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement Semis - Plantation");
    EXPECT_EQ(readBytes(storage::subpath::Sowings), recorded);
    EXPECT_EQ(seedStock(2).trimmed(), u"250.00"); // 1000 less 150/ha on 5 ha
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    emit m_screen->ImageSuiteOui->Click();
    // 250 less another 750: the stock may go below zero, and the save does not refuse it.
    EXPECT_EQ(seedStock(2).trimmed(), u"-500.00");

    // Unticking the box empties the entry that the save had kept.
    m_screen->CheckCipan->setValue(platform::CheckBox::Unchecked);
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"");
    EXPECT_EQ(m_screen->PickedSeedNo(), 0);
}

TEST_F(SowingScreenTest, TheSeedListFollowsOnlyThePanelEventsThatChangeTheFirstCrop)
{
    fixture::CropPlanEntry orge = fixture::planned(1, 3, u"1.00"_qs);
    orge.crop = u"Orge"_qs;
    // Two crops in one islet, 2.00 ha of Blé and 1.00 ha of Orge, so that adding the islet or
    // removing a parcel can change which crop comes first.
    fixture::writeCropPlan({fixture::planned(1, 1, u"2.00"_qs), orge});
    open();
    EXPECT_EQ(seedsOffered().size(), 2);
    pickRow(2);

    // Islet add: nothing until the islet list closes.
    emit m_screen->Panel->CommandParc[1]->Click(); // "Ilôts"
    m_screen->Panel->ListIlots->setListIndex(0);
    m_screen->Panel->ListIlots_DblClick();
    EXPECT_EQ(seedsOffered().size(), 2);
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"Orge");
    m_screen->Panel->ImageIlotNon_Click();
    // Both parcels are in, 3.00 ha, with Blé first. The list is rebuilt for it, and the Orge
    // picked earlier goes from the entry.
    EXPECT_EQ(seedsOffered(), (QStringList{u"Céréales/Blé tendre"_qs}));
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"3.00");

    // A removal lowers the surface and leaves the list and the entry.
    pickRow(1);
    m_screen->Panel->GridParcCamp->setRow(1);
    // 46 is the Delete key. The 2.00 ha of Blé go and the 1.00 ha of Orge is left, yet the list
    // still offers the Blé seed, since a removal does not rebuild it.
    emit m_screen->Panel->GridParcCamp->KeyDown(46, 0);
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"1.00");
    EXPECT_EQ(seedsOffered(), (QStringList{u"Céréales/Blé tendre"_qs}));
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"Blé tendre");

    // "Vider" neither; a crop add that retains a parcel rebuilds the list.
    emit m_screen->Panel->CommandParc[4]->Click();
    EXPECT_EQ(seedsOffered(), (QStringList{u"Céréales/Blé tendre"_qs}));
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"Blé tendre");
    emit m_screen->Panel->CommandParc[3]->Click(); // "Cultures"
    platform::ListBox *crops = m_screen->Panel->ListCult;
    // The crop is found by its text, so the test does not depend on the order of the list.
    for (int i = 0; i < crops->ListCount(); ++i)
        if (crops->List(i) == u"Orge")
            crops->setListIndex(i);
    m_screen->Panel->ListCult_DblClick();
    EXPECT_EQ(seedsOffered(), (QStringList{u"Céréales/Orge"_qs}));
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"");
}

TEST_F(SowingScreenTest, ToolsHandOverTheirTagsAndTheCampaignStepFollowsThePlan)
{
    // The same parcel in two campaigns: Orge on 4.00 ha in 2023, Blé on 2.00 ha in the current
    // one.
    fixture::CropPlanEntry earlier = fixture::planned(1, 1, u"4.00"_qs);
    earlier.crop = u"Orge"_qs;
    earlier.campaign = 2023;
    fixture::writeCropPlan({fixture::planned(1, 1, u"2.00"_qs), earlier});
    // Retained before the screen opens, so the seed list is filtered from the start. The trailing
    // blank in the key does not keep the parcel from being found.
    fixture::writeSelection({u"001_001 "_qs});
    writeBytes(u"TextesPDF/25-Enreg_Semis.pdf", "%PDF-1.4");
    open();
    EXPECT_EQ(seedsOffered(), (QStringList{u"Céréales/Blé tendre"_qs}));

    // 112 is the F1 key, which opens the PDF put into the program folder above.
    emit m_screen->KeyDown(112, 0);
    ASSERT_EQ(shell->openedUrls.size(), 1u);
    EXPECT_TRUE(shell->openedUrls[0].path().endsWith(u"25-Enreg_Semis.pdf"));

    m_screen->ImagePlus_Click(1);
    EXPECT_EQ(app::state().PickFieldName, u"Prescript");
    EXPECT_EQ(app::state().PickListName, u"PropTiers");

    pickRow(1);
    // The parcel stays retained, but its surface and crop now come from the 2023 plan, so the seed
    // list is rebuilt and the entry emptied.
    emit m_screen->LabelPrecSuiv[0]->Click(); // "<<"
    EXPECT_EQ(app::state().CurrentCampaign, 2023);
    EXPECT_EQ(m_screen->LabelCampagne->Caption(), u"2023");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"4.00");
    EXPECT_EQ(seedsOffered(), (QStringList{u"Céréales/Orge"_qs}));
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"");
}

TEST_F(SowingScreenTest, CataloguesOpenedFromTheScreenRebuildTheListOnceAndListsKeepTheirText)
{
    catalogues::registerScreens();
    open();
    pickRow(1);
    m_screen->ImagePlus_Click(9);
    EXPECT_NE(app::screens().find(u"K7_ProposSem"), nullptr);
    EXPECT_EQ(app::state().PickListName, u"ProposSem");
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"Blé tendre");
    // The entry stood while the catalogue was open; coming back is what rebuilds the list and
    // empties it. PickListName is emptied too, and the second activation below leaves the entry
    // and the typed text alone.
    activate(m_screen);
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"");
    EXPECT_EQ(app::state().PickListName, u"");

    pickRow(1);
    m_screen->ComboEnr[3]->setText(u"Frais"_qs);
    activate(m_screen);
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"Blé tendre");
    EXPECT_EQ(m_screen->ComboEnr[3]->Text(), u"Frais");

    // Index 8 opens the equipment catalogue and empties the entry at once, where index 9 above
    // left it until the return.
    m_screen->ImagePlus_Click(8);
    EXPECT_EQ(app::state().PickListName, u"Liste");
    EXPECT_NE(app::screens().find(u"K7_ProposMatSemis"), nullptr);
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"");
}

TEST_F(SowingScreenTest, AKeyInTheEquipmentBoxDropsTheEquipment)
{
    open();
    type(u"TextNb(3)"_qs, u"2.00"_qs);
    pickRow(1);
    EXPECT_EQ(text(u"TextNb(2)"_qs), u"40.00");
    // keyClick sends a real key event, which setText would not. The former equipment name goes
    // before the letter lands, so "x" stands alone in the box.
    QTest::keyClick(m_screen->TextMatos, Qt::Key_X, Qt::NoModifier);
    EXPECT_EQ(text(u"TextMatos"_qs), u"x");
    EXPECT_EQ(text(u"TextNb(2)"_qs) + text(u"TextNbEnrTps(0)"_qs), u"");
    // With the equipment costs gone, the global total is the seed total.
    EXPECT_EQ(text(u"TextNbGlob(1)"_qs), text(u"TextNbTot(1)"_qs));
}
