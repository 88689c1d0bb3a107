// The catalogue cards opened on the small farm's products, whose stocks,
// purchase dates and totals are the widest their fields allow, show them
// whole: the check of every screen, once the card is loaded.
#include "DataChecks.h"
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"

#include <gmock/gmock.h>

namespace {

// A card opened by a double-click on the row of a grid or a list.
struct Card {
    const char *screen;
    const char *list;
    int row;
};

const Card Cards[] = {
    {"K7_ProposSem", "GridSem", 1},
    {"K7_ProposEngraisMineraux", "List1", 0},
    {"K7_ProposEngraisMineraux", "List1", 1},
    {"K7_ProposPhytos", "List1", 0},
};

void expectCardsWhole()
{
    for (const Card &card : Cards) {
        SCOPED_TRACE(std::string(card.screen) + " row " + std::to_string(card.row));
        QWidget *screen = gallery::openScreen(QString::fromUtf8(card.screen));
        ASSERT_NE(screen, nullptr);
        QWidget *list = screen->findChild<QWidget *>(QString::fromUtf8(card.list));
        if (auto *grid = qobject_cast<platform::FlexGrid *>(list)) {
            grid->setRow(card.row);
            emit grid->DblClick();
        } else {
            auto *box = qobject_cast<platform::ListBox *>(list);
            ASSERT_NE(box, nullptr);
            box->setListIndex(card.row);
            emit box->DblClick();
        }
        gallery::settle();
        EXPECT_THAT(screens::lines(gallery::dataFaults(screen, screen)), ::testing::IsEmpty());
        app::screens().unload(QString::fromUtf8(card.screen));
    }
}

class CardData : public screens::EveryScreen {};

TEST_F(CardData, ACardShowsItsStockPurchasesAndDatesWhole)
{
    expectCardsWhole();
}

TEST_F(CardData, ACardShowsItsStockPurchasesAndDatesWholeInALargerFont)
{
    const screens::LargerFont font;
    expectCardsWhole();
}

} // namespace
