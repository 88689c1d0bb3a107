// On every entry and correction screen that shows a stock left, the stock
// shown before the save is the one the save writes on the catalogue card:
// a sowing at 0.5 per hectare and a treatment at 0.008 L per hectare on two
// parcels of 1266 ha together, each parcel's record rounding its own
// quantity, a fertiliser at 50 kg, each then corrected on one parcel.
#include "RecordScreenFixture.h"
#include "PhytoFixture.h"
#include "SowingFixture.h"

#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "cropplan/CropPlanFile.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "records/InputCorrectionScreen.h"
#include "records/K7_EnrEngrais.h"
#include "records/K7_EnrPhytos.h"
#include "records/K7_EnrSemis.h"
#include "storage/DataPath.h"

#include <QFile>

#include <gmock/gmock.h>

namespace {

using Fertiliser = catalogues::FertiliserProductRecord;
using SeedCard = catalogues::SeedRecord;

const catalogues::PhytoFamily &fungicides()
{
    return catalogues::PhytoFamilies[2];
}

// The stock of the file's first card, as its bytes hold it.
QString storedStock(QStringView file, storage::TextField stock)
{
    QFile card(storage::dataPath(file));
    EXPECT_TRUE(card.open(QIODevice::ReadOnly));
    return QString::fromLatin1(card.readAll().mid(stock.offset, stock.width)).trimmed();
}

// 700.25 and 565.75 ha of soft wheat, every area of both (mineral spreading,
// untreated zone) the whole parcel, both retained.
class StockShownTest : public RecordScreenTest {
protected:
    StockShownTest()
    {
        records::registerScreens();
        std::vector<fixture::CropPlanEntry> parcels;
        for (const auto &[number, area] : {std::pair{1, u"700.25"_qs}, std::pair{2, u"565.75"_qs}}) {
            fixture::CropPlanEntry parcel = planned(1, qint16(number), u"Blé tendre"_qs, area);
            parcel.znt = area;
            parcels.push_back(parcel);
        }
        fixture::writeCropPlan(parcels);
        const storage::FixtureWriteScope fixtureWrites;
        for (int slot : {1, 2}) {
            storage::Record plan = cropplan::readCropPlanRecord(slot);
            plan.set(cropplan::CropPlanParcelRecord::MineralArea, parcels[std::size_t(slot - 1)].cultivated);
            EXPECT_TRUE(cropplan::writeCropPlanRecord(slot, plan));
        }
        storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs, u"001_002"_qs});
    }

    // The dose typed into the entry screen `Screen` (its product picked)
    // and left: the stock it shows, then the stock its save writes on the
    // card (`stored`); then the same on the correction screen of the first
    // parcel's operation with its own dose.
    struct Shown {
        QString entry, entrySaved, correction, correctionSaved;
    };
    template <typename Screen>
    Shown enterThenCorrect(Screen *screen, const QString &dose, QStringView correctionScreen,
                           const QString &correctedDose, const std::function<QString()> &stored)
    {
        Shown shown;
        type(u"TextNb(4)"_qs, dose);
        screen->TextNb_LostFocus(4);
        shown.entry = text(u"TextStock"_qs);
        control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->setText(u"15/03/2024"_qs);
        emit screen->ImageSuiteOui->Click();
        EXPECT_THAT(dialogs->messages, ::testing::IsEmpty());
        shown.entrySaved = stored();
        app::screens().unload(Screen::Name);

        app::state().JournalRecordNo = 1;
        app::state().ActivityRecordNo = 1;
        auto *correction = static_cast<records::InputCorrectionScreen *>(app::screens().show(correctionScreen));
        m_name = correctionScreen.toString();
        correction->TextNb[4]->setText(correctedDose);
        correction->TextNb_LostFocus(4);
        shown.correction = correction->TextStock->Text();
        dialogs->answerMessage(platform::MsgAnswer::Yes);
        correction->ImageSuiteOui_Click();
        shown.correctionSaved = stored();
        return shown;
    }
};

} // namespace

TEST_F(StockShownTest, ASowingShowsTheStockItsParcelsRecordsLeave)
{
    sowingfixture::writeSeed(1, {.quantityPerHa = u"0.5"_qs, .stock = u"1175.00"_qs});
    auto *screen = open<records::K7_EnrSemis>();
    screen->GridInter->setRow(1);
    screen->GridInter_DblClick();
    EXPECT_EQ(text(u"TextStock"_qs), u"541.99"); // 350.13 and 282.88 go, not 633.00
    const Shown shown = enterThenCorrect(screen, u"0.5"_qs, u"K7_ConsSemis", u"0.6"_qs, [] {
        return storedStock(storage::subpath::Seeds, SeedCard::Stock);
    });
    EXPECT_EQ(shown.entry, u"541.99");
    EXPECT_EQ(shown.entrySaved, shown.entry);
    EXPECT_EQ(shown.correction, u"471.97"); // 420.15 in place of 350.13
    EXPECT_EQ(shown.correctionSaved, shown.correction);
}

TEST_F(StockShownTest, ATreatmentShowsTheStockItsParcelsRecordsLeave)
{
    storage::Record product = phytofixture::product();
    product.set(phytofixture::Product::Uses[0].Crop, u"Blé tendre");
    product.set(phytofixture::Product::Uses[0].Znt, u"");
    product.set(phytofixture::Product::Stock, u"20.000");
    ASSERT_TRUE(phytofixture::writeProduct(fungicides(), 1, product));
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(storage::writeNameList(fungicides().names, {{u"Fongi"_qs, 1}}));
    }
    auto *screen = open<records::K7_EnrPhytos>();
    screen->OptionPhyto[2]->setValue(true);
    screen->GridInter->setRow(1);
    screen->GridInter_DblClick();
    const Shown shown = enterThenCorrect(screen, u"0.008"_qs, u"K7_ConsPhytos", u"0.009"_qs, [] {
        using P = catalogues::PhytoProductRecord;
        return storedStock(fungicides().products, P::Stock);
    });
    EXPECT_EQ(shown.entry, u"9.870"); // 5.60 and 4.53 go, not 10.128
    EXPECT_EQ(shown.entrySaved, shown.entry);
    EXPECT_EQ(shown.correction, u"9.168"); // 6.302 in place of 5.60
    EXPECT_EQ(shown.correctionSaved, shown.correction);
}

TEST_F(StockShownTest, AnApplicationShowsTheStockInThePictureItsSaveWrites)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::Record card(Fertiliser::SlotLength);
        card.set(Fertiliser::TradeName, u"Ammonitrate 33.5");
        card.set(Fertiliser::Content[0], u"33.5");
        card.set(Fertiliser::Stock, u"100000");
        ASSERT_TRUE(storage::RecordFile(storage::subpath::FertiliserProducts, Fertiliser::SlotLength)
                        .writeHead(1, card, Fertiliser::Length));
        ASSERT_TRUE(storage::writeNameList(storage::subpath::FertiliserNames, {{u"Ammonitrate 33.5"_qs, 1}}));
    }
    auto *screen = open<records::K7_EnrEngrais>();
    screen->GridEngrais->setRow(1);
    screen->GridEngrais_DblClick();
    const Shown shown = enterThenCorrect(screen, u"50"_qs, u"K7_ConsEngrais", u"60"_qs, [] {
        return storedStock(storage::subpath::FertiliserProducts, Fertiliser::Stock);
    });
    EXPECT_EQ(shown.entry, u"36700.000");
    EXPECT_EQ(shown.entrySaved, shown.entry);
    EXPECT_EQ(shown.correction, u"29697.500"); // 42015.00 on 700.25 ha in place of 35012.50
    EXPECT_EQ(shown.correctionSaved, shown.correction);
}

// The screens above are every screen of the records that shows a stock left.
TEST_F(StockShownTest, NoOtherScreenShowsAStockLeft)
{
    QStringList showing;
    for (const QString &name : app::screens().names()) {
        QWidget *screen = app::screens().loadHidden(name);
        if (screen && screen->findChild<platform::TextBox *>(u"TextStock"_qs))
            showing << name;
        app::screens().unload(name);
    }
    showing.sort();
    EXPECT_EQ(showing, (QStringList{u"K7_ConsEngrais"_qs, u"K7_ConsPhytos"_qs, u"K7_ConsSemis"_qs,
                                    u"K7_EnrEngrais"_qs, u"K7_EnrPhytos"_qs, u"K7_EnrSemis"_qs}));
}
