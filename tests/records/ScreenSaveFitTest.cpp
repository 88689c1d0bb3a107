// A figure a screen's save works out (a dose or yield over a huge area, the
// livestock units of a huge herd), too long for its field, refuses the whole
// save with a message naming it: every file of the farm stays byte for byte
// as it was, whatever screen the farmer saved from.
#include "InputCorrectionFixture.h"
#include "PhytoFixture.h"
#include "RecordScreenFixture.h"
#include "SowingFixture.h"

#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "cropplan/CropPlanFile.h"
#include "organic/K7_EnrAmendOrgPrev00.h"
#include "organic/K7_EnrAmendOrgPrev01.h"
#include "organic/Screens.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"
#include "records/InputCorrectionScreen.h"
#include "records/K7_EnrEngrais.h"
#include "records/K7_EnrPhytos.h"
#include "records/K7_EnrRecolte.h"
#include "records/PhytoProducts.h"

#include "storage/FixtureWrites.h"
#include "support/FitRefusal.h"

#include <functional>

using namespace records;

namespace {

class ScreenSaveFitTest;
using SaveCase = ScreenSaveCase<ScreenSaveFitTest>;

class ScreenSaveFitTest : public RecordScreenTest, public ::testing::WithParamInterface<SaveCase> {
public:
    ScreenSaveFitTest() { registerScreens(); }
    ~ScreenSaveFitTest() override
    {
        for (const QString &name : m_alsoOpen)
            app::screens().unload(name);
    }

    // One parcel of "Blé" on 99999 ha, retained, its category areas (mineral,
    // spreadable, untreated zone) as large: a figure per hectare of seven
    // digits gives a total of twelve.
    static void writeHugeParcel()
    {
        const storage::FixtureWriteScope fixtureWrites;
        using P = cropplan::CropPlanParcelRecord;
        fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"99999"_qs)});
        cropplan::updateCropPlanRecords({1}, [](storage::Record &plan) {
            for (storage::TextField area : {P::MineralArea, P::SpreadableArea, P::Znt20Area})
                plan.set(area, u"99999");
        });
        storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs});
    }

    template <typename Screen>
    Screen *openRecordScreen()
    {
        return open<Screen>();
    }

    // The correction screen `name` on the recorded operation, changed to
    // 9999999 a hectare on 99999 ha; gives the confirmed modify.
    std::function<void()> hugeCorrection(QStringView name)
    {
        app::state().JournalRecordNo = 1;
        app::state().ActivityRecordNo = 1;
        m_name = name.toString();
        auto *screen = static_cast<InputCorrectionScreen *>(app::screens().show(name));
        m_screen = screen;
        screen->TextNb[3]->setText(u"99999"_qs);
        enter(screen, 4, u"9999999"_qs);
        answer(platform::MsgAnswer::Yes);
        return [screen] { screen->ImageSuiteOui_Click(); };
    }

    // A number typed into a box and the box left, as a user moves on.
    template <typename Screen>
    static void enter(Screen *screen, int box, const QString &number)
    {
        screen->TextNb[box]->setText(number);
        screen->TextNb_LostFocus(box);
    }

    void answer(platform::MsgAnswer answer) { dialogs->answerMessage(answer); }
    void date(const QString &text) const { control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->setText(text); }

    // Screens opened besides the one under test, unloaded at the end.
    std::vector<QString> m_alsoOpen;
};

const SaveCase saves[] = {
    {"MineralApplication",
     [](ScreenSaveFitTest &t) -> std::function<void()> {
         using F = catalogues::FertiliserProductRecord;
         t.writeHugeParcel();
         // Lime: no units per hectare to outgrow their fields before the quantity.
         storage::Record card(F::SlotLength);
         card.set(F::TradeName, u"Chaux");
         card.set(F::Stock, u"1000");
         {
             const storage::FixtureWriteScope fixtureWrites;
             EXPECT_TRUE(
                 storage::RecordFile(storage::subpath::FertiliserProducts, F::SlotLength).writeHead(1, card, F::Length));
             EXPECT_TRUE(storage::writeNameList(storage::subpath::FertiliserNames, {{u"Chaux"_qs, 1}}));
         }
         auto *screen = t.openRecordScreen<K7_EnrEngrais>();
         screen->GridEngrais->setRow(1);
         screen->GridEngrais_DblClick();
         ScreenSaveFitTest::enter(screen, 4, u"9999999"_qs);
         t.date(u"15/03/2024"_qs);
         return [screen] { emit screen->ImageSuiteOui->Click(); };
     },
     11},
    {"Treatment",
     [](ScreenSaveFitTest &t) -> std::function<void()> {
         t.writeHugeParcel();
         const catalogues::PhytoFamily &fungicides = *phytoFamily(u"Fongicides");
         {
             const storage::FixtureWriteScope fixtureWrites;
             EXPECT_TRUE(phytofixture::writeProduct(fungicides, 1, phytofixture::product()));
             EXPECT_TRUE(storage::writeNameList(fungicides.names, {{u"Fongi"_qs, 1}}));
         }
         auto *screen = t.openRecordScreen<K7_EnrPhytos>();
         screen->OptionPhyto[2]->setValue(true);
         screen->GridInter->setRow(1);
         screen->GridInter_DblClick();
         ScreenSaveFitTest::enter(screen, 4, u"9999999"_qs);
         t.date(u"15/04/2024"_qs);
         return [screen] { emit screen->ImageSuiteOui->Click(); };
     },
     11},
    {"Harvest",
     [](ScreenSaveFitTest &t) -> std::function<void()> {
         t.writeHugeParcel();
         auto *screen = t.openRecordScreen<K7_EnrRecolte>();
         screen->TextNbPxUnit[0]->setText(u"10"_qs);
         ScreenSaveFitTest::enter(screen, 4, u"9999999"_qs);
         t.date(u"20/07/2024"_qs);
         t.answer(platform::MsgAnswer::No); // the campaign stays open
         return [screen] { emit screen->ImageSuiteOui->Click(); };
     },
     11},
    {"ApplicationCorrection",
     [](ScreenSaveFitTest &t) -> std::function<void()> {
         using F = catalogues::FertiliserProductRecord;
         inputfixture::writeStockCard(storage::subpath::FertiliserProducts, F::SlotLength, F::Stock);
         inputfixture::writeApplication({.family = u"Engrais"_qs});
         return t.hugeCorrection(u"K7_ConsEngrais");
     },
     10}, // the product's stock, lowered by the new quantity
    {"TreatmentCorrection",
     [](ScreenSaveFitTest &t) -> std::function<void()> {
         inputfixture::writeTreatment();
         return t.hugeCorrection(u"K7_ConsPhytos");
     },
     10}, // the product's stock, lowered by the new quantity
    {"SowingCorrection",
     [](ScreenSaveFitTest &t) -> std::function<void()> {
         sowingfixture::writeRecordedSowing();
         return t.hugeCorrection(u"K7_ConsSemis");
     },
     11},
    {"LivestockLineOfTheOrganicBalance",
     [](ScreenSaveFitTest &t) -> std::function<void()> {
         using M = catalogues::ManureProductRecord;
         t.writeHugeParcel();
         storage::Record card(M::SlotLength);
         card.set(M::ProductName, u"Fumier");
         card.set(M::Content[0], u"4.2");
         card.set(M::Unit, u"T");
         card.set(M::QuantityPerAnimal, u"10");
         card.set(M::LivestockUnitCoefficient, u"0.85");
         {
             const storage::FixtureWriteScope fixtureWrites;
             EXPECT_TRUE(storage::RecordFile(storage::subpath::CattleManures, M::SlotLength).writeHead(1, card, M::Length));
             EXPECT_TRUE(storage::writeNameList(storage::subpath::CattleManureNames, {{u"Fumier"_qs, 1}}));
         }
         organic::registerScreens();
         t.m_alsoOpen = {organic::K7_EnrAmendOrgPrev00::Name.toString(), organic::K7_EnrAmendOrgPrev01::Name.toString()};
         app::screens().show(organic::K7_EnrAmendOrgPrev00::Name);
         auto *dialog = static_cast<organic::K7_EnrAmendOrgPrev01 *>(
             app::screens().show(organic::K7_EnrAmendOrgPrev01::Name));
         dialog->List1->setListIndex(0);
         dialog->List1_Click();
         dialog->List2->setListIndex(0);
         dialog->List2_DblClick();
         // Its livestock units, "8499999.15", outgrow their field.
         dialog->box(u"Text101")->setText(u"9999999"_qs);
         dialog->Text101_LostFocus();
         dialog->MaskEdBox1->setText(u"12/03/2024"_qs);
         return [dialog] { dialog->ImageSuiteOui_Click(); };
     },
     5},
};

} // namespace

TEST_P(ScreenSaveFitTest, AFigureItsFieldCannotHoldRefusesTheWholeSave)
{
    expectFitRefusal(*this, GetParam(), m_folder.path(), dialogs->messages);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenSaveFitTest, ::testing::ValuesIn(saves), ScreenSaveCaseName{});
