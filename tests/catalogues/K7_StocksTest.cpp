/*
 * Checks the stock status screen against catalogues seeded straight into storage files. The
 * fixture resets app::state() and opens the screen through the registry; the tests then read its
 * grid, which holds visible stock columns beside hidden ones such as the name of the screen to
 * open. That grid also drives the double click and supplies the printed table. Files are seeded
 * before the screen opens, so a test that changes them unloads it and opens it again.
 */
#include "catalogues/K7_Stocks.h"

#include "StockCatalogueFixture.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/StockStatus.h"
#include "platform/Palette.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "support/PrintChecks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

using catalogues::K7_Stocks;

class K7_StocksTest : public StockCatalogueTest {
protected:
    K7_StocksTest()
    {
        // Replaces the whole state, so nothing set by an earlier test carries over. It has to come
        // first, as it would wipe the values assigned below.
        app::state() = {};
        app::state().WorkingDate = QStringLiteral("17/12/2026");
        app::state().CurrentCampaign = 2026;
        app::state().HoldingCaption = QStringLiteral(" - GAEC du Pré");
    }
    // The registry outlives the fixture, so the screen is unloaded here to keep it out of the next
    // test.
    ~K7_StocksTest() override { app::screens().unload(K7_Stocks::Name); }

    // One product in each catalogue, and a second seed whose family is
    // empty, which must keep its row.
    void writeOneOfEach()
    {
        const storage::FixtureWriteScope fixtureWrites;
        writeSeed(1, "Prairie", "Luzerne", "40");
        writeSeed(2, "", "Moutarde", "1");
        // Seeds are given a count covering both records, whereas the other catalogues here are
        // given a name list.
        storage::writeCount(u"Propos/K7ListeSem.fic", 2);
        writeManure(u"Propos/K7AmendOv.fic", 1, "Fumier", "12.5");
        storage::writeNameList(u"Propos/K7ListeAmendOv.fic", {{"Fumier", 1}});
        writeFertiliser(1, "Ammonitre", "7");
        storage::writeNameList(u"Propos/K7ListeEngr.fic", {{"Ammonitre", 1}});
        writePhyto(u"Propos/K7PhytosHerbicides.fic", 1, "Round", "2");
        storage::writeNameList(u"Propos/K7ListePhytosHerbicides.fic", {{"Round", 1}});
    }

    K7_Stocks *open() { return app::screens().show<K7_Stocks>(); }

    static QStringList column(const platform::FlexGrid &grid, int col)
    {
        QStringList texts;
        for (int row = 0; row < grid.Rows(); ++row)
            texts.append(grid.TextMatrix(row, col));
        return texts;
    }

    // Runs deletions that Qt has postponed; without an event loop, a closed screen would stay
    // alive and could still be found in the registry.
    static void deleteClosedScreens()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(K7_StocksTest, TheGridShowsEveryProductUnderItsSectionWithTheHiddenColumns)
{
    writeOneOfEach();
    K7_Stocks *screen = open();
    const platform::FlexGrid &grid = *screen->GridStocks;

    EXPECT_EQ(screen->windowTitle(),
              QStringLiteral("Verdane - Orvalandrie 3 - Etat des Stocks    - GAEC du Pré"));
    // Thirteen rows in all. The blank at index 2 is no separator but the Moutarde row with its
    // empty family; those at 4, 7 and 10 separate the sections.
    EXPECT_EQ(column(grid, 1),
              QStringList({"Famille", "SEMENCES ET PLANTS", "", "Prairie", "",
                           "AMENDEMENTS ORGANIQUES", "Ovinsn Caprins", "",
                           "ENGRAIS ET AMENDEMENTS MINERAUX", "Ammonitre", "",
                           "PRODUITS PHYTOSANITAIRES", "Herbicides"}));
    // Moutarde was written second but comes first, because its empty family sorts ahead of
    // Prairie.
    EXPECT_EQ(column(grid, 2).mid(0, 4), QStringList({"Produit", "", "Moutarde", "Luzerne"}));
    // Whole stocks are shown without decimals and fractions with two, so 12.5 reads 12.50.
    EXPECT_EQ(column(grid, 4).mid(0, 7), QStringList({"Stock", "", "1", "40", "", "", "12.50"}));
    EXPECT_EQ(grid.TextMatrix(0, 5), u"MAJ");
    EXPECT_EQ(grid.TextMatrix(0, 8), u"Nom du fichier");
    // Row 12 is the herbicide. Its hidden column 9 names the screen that a double click on the row
    // opens.
    EXPECT_EQ(grid.TextMatrix(12, 9), u"K7_ProposPhytos");
    EXPECT_EQ(grid.TextMatrix(12, 0), u"1");
    for (int col : {0, 8, 9})
        EXPECT_EQ(grid.ColWidth(col), 0) << col;
    EXPECT_EQ(grid.ColWidth(1), 4150);
    EXPECT_EQ(grid.ColWidth(4), 1500);
    EXPECT_EQ(grid.ColAlignment(4), platform::flexAlignRightCenter);
    EXPECT_EQ(grid.FixedAlignment(4), platform::flexAlignCenterCenter);
    EXPECT_EQ(grid.CellBackColor(2, 3), platform::palette::RowTint);
    EXPECT_EQ(grid.CellBackColor(8, 9), QColor(catalogues::StockTitleColour));
}

TEST_F(K7_StocksTest, MissingSectionsLeaveOneBlankRowEachAtTheEnd)
{
    K7_Stocks *screen = open();
    EXPECT_EQ(screen->GridStocks->Rows(), 4); // empty catalogues: the header and three blank rows
    app::screens().unload(K7_Stocks::Name);

    {
        const storage::FixtureWriteScope fixtureWrites;
        writeFertiliser(1, "Ammonitre", "7");
        storage::writeNameList(u"Propos/K7ListeEngr.fic", {{"Ammonitre", 1}});
    }
    screen = open();
    // The one filled section adds a title and a product row, and the three blank rows remain: 1 +
    // 2 + 3 = 6 rows.
    EXPECT_EQ(column(*screen->GridStocks, 1),
              QStringList({"Famille", "ENGRAIS ET AMENDEMENTS MINERAUX", "Ammonitre", "", "", ""}));
}

TEST_F(K7_StocksTest, ADoubleClickOpensTheCatalogueOfTheRowAndClosesTheScreen)
{
    writeOneOfEach();
    int phytoScreens = 0;
    // Registering a plain QWidget under this name lets the test count openings without building
    // the real phytosanitary screen.
    app::screens().add(u"K7_ProposPhytos", [&] {
        ++phytoScreens;
        return new QWidget;
    });
    K7_Stocks *screen = open();
    screen->GridStocks->setRow(12);
    screen->GridStocks_DblClick();
    EXPECT_EQ(phytoScreens, 1);
    EXPECT_FALSE(screen->isVisible());
    // The screen is hidden at once but leaves the registry when its postponed deletion runs, so
    // this call must precede the lookup.
    deleteClosedScreens();
    EXPECT_EQ(app::screens().find(K7_Stocks::Name), nullptr);
    app::screens().unload(u"K7_ProposPhytos");

    screen = open(); // the header row: closes only
    screen->GridStocks->setRow(0);
    screen->GridStocks_DblClick();
    // The count is still 1: the header row names no catalogue to open, yet the screen closes all
    // the same.
    EXPECT_EQ(phytoScreens, 1);
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(K7_StocksTest, ThePrintIsTheStockReportOnOnePage)
{
    writeOneOfEach();
    // The byte E9 is é in Windows-1252, and the heading checked below must show it decoded.
    writeBytes(u"Propos/K7ExplAdmin.fic", "GAEC du Pr\xE9" + QByteArray(62, ',') + "\r\n");
    K7_Stocks *screen = open();
    dialogs->answerPrinter(true);
    screen->ImageImpr_Click();

    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    const platform::PrintLog &log = *dialogs->printJobs[0];
    EXPECT_TRUE(log.ended);
    EXPECT_EQ(log.pages, 1);
    ASSERT_GE(log.texts.size(), 2u);
    EXPECT_EQ(log.texts[0].text,
              QStringLiteral("Verdane  Orvalandrie3     ETAT DES STOCKS   GAEC du Pré" "      "
                             "    Siret : " "   Campagne 2026"));
    EXPECT_EQ(log.texts[1].text, QStringLiteral("17/12/2026     Stocks en cours"));
    ASSERT_EQ(log.tables.size(), 1u);
    EXPECT_EQ(log.tables[0].target.top(), 500);
    // The printed table has as many rows as the grid, header and blank rows included.
    EXPECT_EQ(log.tables[0].rowCount, screen->GridStocks->Rows());
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
    EXPECT_EQ(screen->MousePointer(), platform::Form::Default);
}

TEST_F(K7_StocksTest, F1AndTheHelpImageOpenTheStockHelpDocument)
{
    // A few bytes are enough, since the test checks the address handed to the shell and not the
    // document's content.
    writeBytes(u"TextesPDF/10-Propos_Stocks.pdf", "%PDF");
    K7_Stocks *screen = open();
    // Shift is held on purpose: the help key has to work with a modifier down, and the image must
    // open the same document.
    QTest::keyClick(screen->GridStocks, Qt::Key_F1, Qt::ShiftModifier);
    QTest::mouseClick(screen->ImageAide, Qt::LeftButton);
    ASSERT_EQ(shell->openedUrls.size(), 2u);
    EXPECT_EQ(shell->openedUrls[0], QUrl::fromLocalFile(path(u"TextesPDF/10-Propos_Stocks.pdf")));
    EXPECT_EQ(shell->openedUrls[1], shell->openedUrls[0]);
}
