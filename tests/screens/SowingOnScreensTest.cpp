// A sowing as the farmer makes it with the mouse, on a farm written through
// the program's own screens: its stock box shows the stock its save stores,
// whatever the order of the seed's pick and « CIPAN », and a sowing deleted
// while the general journal is open is gone from it once « Parcelles » has
// built it again, on the screen and on paper.
#include "FarmByScreens.h"
#include "ProgramScreens.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/K7_ProposSem.h"
#include "catalogues/SeedCard.h"
#include "catalogues/SeedRecord.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CheckBox.h"
#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/MaskEdBox.h"
#include "platform/TextBox.h"
#include "records/K7_EnrSemis.h"
#include "records/SowingRecord.h"
#include "reports/K7_ConsJournal.h"
#include "reports/K7_ConsJournalGeneral.h"
#include "storage/CountFile.h"
#include "storage/FileWrite.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/BoxMouse.h"
#include "support/GridMouse.h"
#include "support/ProgramFolderTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

namespace sowingonscreens {

const QString Cereals = u"Céréales"_qs;
const QString Wheat = u"Blé tendre de printemps"_qs;

void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

QString seedCardStock()
{
    using S = catalogues::SeedRecord;
    return storage::RecordFile(storage::subpath::Seeds, S::SlotLength).read(1).trimmed(S::Stock);
}

// A wheat parcel of 2.50 ha and the wheat's seed card, 100 of it bought.
class SowingOnScreensTest : public ProgramFolderTest {
    // The farm's many saves are never read back after a power cut.
    const storage::SkipDiskFlushScope noFlush;

protected:
    SowingOnScreensTest()
    {
        app::state() = {};
        registerProgramScreens();
        farmhand::firstRun();
        farmhand::addParcel(u"Les Grands Champs"_qs, u"2.50"_qs);
        farmhand::planEveryParcel({Cereals, Wheat, Cereals});
        auto *card = farmhand::show<catalogues::K7_ProposSem>();
        card->TextSem_GotFocus(0);
        farmhand::pickCrop(Cereals, Wheat);
        card->MaskEdBoxDate->setText(date());
        card->TextSemNb[catalogues::UnitContentBox]->setText(u"50"_qs);
        card->TextSemNb[catalogues::PackageCountBox]->setText(u"2"_qs);
        card->ImageOKAchat_Click();
        card->ImageSuiteOui_Click();
        app::screens().unload(catalogues::K7_ProposSem::Name);
        EXPECT_EQ(seedCardStock(), u"100.00");
    }
    ~SowingOnScreensTest() override
    {
        for (const QString &name : app::screens().names())
            app::screens().unload(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QString date()
    {
        return u"15/10/"_qs + QString::number(app::state().CurrentCampaign);
    }

    // The sowing screen, the wheat parcel retained and the date typed.
    static records::K7_EnrSemis *sowingScreen()
    {
        auto *screen = farmhand::show<records::K7_EnrSemis>();
        QApplication::setActiveWindow(screen);
        farmhand::retainGroup(screen->Panel, Cereals);
        screen->MaskEdBoxDate->setText(date());
        return screen;
    }

    static void pickTheSeed(records::K7_EnrSemis *screen)
    {
        doubleClickCell(*screen->GridInter, 1, firstValueCol(*screen->GridInter));
        ASSERT_EQ(screen->TextEnr[1]->Text(), Wheat);
    }

    // The dose typed, the stock it shows, then the save clicked: the stock
    // shown, the card's and the last record's.
    QStringList sowAt(records::K7_EnrSemis *screen, const QString &dose)
    {
        typeOver(screen->TextNb[4], dose);
        const QString shown = screen->TextStock->Text();
        click(screen->ImageSuiteOui);
        EXPECT_EQ(dialogs->messageTexts(), QStringList());
        using R = records::SowingRecord;
        const int last = storage::readCount(storage::subpath::SowingCounter);
        return {shown, seedCardStock(),
                storage::RecordFile(storage::subpath::Sowings, R::SlotLength).read(last).trimmed(R::Stock)};
    }
};

TEST_F(SowingOnScreensTest, TheStockShownIsTheStockStoredWhateverTheOrderOfThePickAndCipan)
{
    records::K7_EnrSemis *screen = sowingScreen();
    pickTheSeed(screen);
    click(screen->CheckCipan);
    ASSERT_EQ(screen->CheckCipan->Value(), platform::CheckBox::Checked);
    EXPECT_EQ(sowAt(screen, u"12.5"_qs), QStringList(3, u"68.75"_qs)); // 31.25 on 2.50 ha

    // The entry stays in the catch-crop mode, for another sowing.
    EXPECT_EQ(sowAt(screen, u"10"_qs), QStringList(3, u"43.75"_qs));

    // « CIPAN » ticked first, then the seed picked.
    click(screen->CheckCipan);
    click(screen->CheckCipan);
    ASSERT_EQ(screen->CheckCipan->Value(), platform::CheckBox::Checked);
    pickTheSeed(screen);
    EXPECT_EQ(sowAt(screen, u"12.5"_qs), QStringList(3, u"12.50"_qs));
}

TEST_F(SowingOnScreensTest, ASowingDeletedWhileTheGeneralJournalIsOpenIsGoneAfterParcelles)
{
    records::K7_EnrSemis *sowing = sowingScreen();
    pickTheSeed(sowing);
    sowAt(sowing, u"12.5"_qs);
    app::screens().unload(records::K7_EnrSemis::Name);

    auto *journal = farmhand::show<reports::K7_ConsJournalGeneral>();
    const auto journalRows = [journal] {
        QStringList rows;
        for (int row = 1; row < journal->GridJournal->Rows(); ++row) {
            QStringList cells;
            for (int col = 0; col < journal->GridJournal->Cols(); ++col)
                cells << journal->GridJournal->TextMatrix(row, col).trimmed();
            rows << cells.join(u'|');
        }
        return rows;
    };
    const auto printed = [&] {
        dialogs->answerPrinter(true);
        click(journal->ImageImpr);
        QStringList texts;
        for (const auto &text : dialogs->printJobs.back()->texts)
            texts << text.text;
        for (const auto &cell : dialogs->printJobs.back()->cells)
            texts << cell.shown;
        return texts;
    };
    ASSERT_EQ(journalRows().filter(Wheat).size(), 1);
    ASSERT_FALSE(printed().filter(Wheat).isEmpty());

    // "Historique", the sowing opened from the index and deleted there.
    click(journal->Panel->CommandParc[5]);
    auto *index = app::screens().find<reports::K7_ConsJournal>();
    ASSERT_NE(index, nullptr);
    doubleClickCell(*index->GridJournal, 1, 1);
    QWidget *correction = app::screens().find(u"K7_ConsSemis");
    ASSERT_NE(correction, nullptr);
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    click(farmhand::control<platform::ImageButton>(correction, u"ImageSuiteNon"_qs));
    // The deferred return to the index.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(app::screens().find(u"K7_ConsSemis"), nullptr);

    click(journal->Panel->CommandParc[0]); // "Parcelles"
    EXPECT_EQ(journalRows().filter(Wheat), QStringList());
    EXPECT_EQ(printed().filter(Wheat), QStringList());
}

} // namespace sowingonscreens
