// The stocks a farmer opens a screen to read show whole as it opens, on a
// laptop's screen and without a scroll: the stock list's stocks and their
// dates, the sowing screen's seed stocks, on the small farm whose stocks are
// the widest their fields allow.
#include "FixtureFarm.h"
#include "RegisteredScreens.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "catalogues/StockStatus.h"
#include "platform/FlexGrid.h"
#include "records/SowingSeeds.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

struct StockColumn {
    const char *screen;
    const char *grid;
    int column;
};

const StockColumn StockColumns[] = {
    {"K7_Stocks", "GridStocks", catalogues::StockQuantityColumn},
    {"K7_Stocks", "GridStocks", catalogues::StockUpdateColumn},
    {"K7_EnrSemis", "GridInter", records::SeedStockColumn},
};

class StocksInView : public ProgramFolderTest {
protected:
    StocksInView()
    {
        screens::registeredScreens();
        EXPECT_TRUE(gallery::writeFixtureFarm());
    }
    ~StocksInView() override
    {
        for (const StockColumn &stocks : StockColumns)
            app::screens().unload(QString::fromUtf8(stocks.screen));
    }
};

TEST_F(StocksInView, EveryStockReadsWholeAsTheScreenOpens)
{
    for (const StockColumn &stocks : StockColumns) {
        SCOPED_TRACE(std::string(stocks.screen) + " column " + std::to_string(stocks.column));
        QWidget *screen = gallery::openScreen(QString::fromUtf8(stocks.screen));
        ASSERT_NE(screen, nullptr);
        QApplication::processEvents();
        auto *grid = screen->findChild<platform::FlexGrid *>(QString::fromUtf8(stocks.grid));
        ASSERT_NE(grid, nullptr);
        const QRect view = grid->viewport()->geometry();
        int stocksShown = 0;
        for (int row = grid->FixedRows(); row < grid->Rows(); ++row) {
            const QString text = grid->TextMatrix(row, stocks.column).trimmed();
            if (text.isEmpty())
                continue;
            ++stocksShown;
            const QRect cell = grid->cellGeometry(row, stocks.column);
            EXPECT_GE(cell.left(), view.left()) << text.toStdString();
            EXPECT_LE(cell.right(), view.right()) << text.toStdString();
            EXPECT_LE(grid->fontMetrics().horizontalAdvance(text), platform::GridModel::textRoom(cell).width())
                << text.toStdString();
        }
        EXPECT_GT(stocksShown, 0);
    }
}

} // namespace
