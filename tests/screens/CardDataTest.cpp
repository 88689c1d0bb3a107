// The catalogue cards opened on the small farm's products, whose stocks,
// purchase dates and totals are the widest their fields allow, show them
// whole, and in view on a laptop's screen: the checks of every screen, once
// the card is loaded.
#include "DataChecks.h"
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "ViewChecks.h"
#include "app/ScreenRegistry.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"
#include "platform/OptionButton.h"

#include <gmock/gmock.h>

namespace {

// A card opened by a double-click on the row of a grid or a list, once the
// family option that fills the list, if any, is chosen.
struct Card {
    const char *screen;
    const char *list;
    int row;
    const char *family = nullptr;
};

const Card Cards[] = {
    {"K7_ProposSem", "GridSem", 1},
    {"K7_ProposEngraisMineraux", "List1", 0},
    {"K7_ProposEngraisMineraux", "List1", 1},
    {"K7_ProposPhytos", "List1", 0, "OptionPhyto(0)"},
};

// `asOpened`: nothing cut by the edge of its grid or window, its stock
// and prices pictures in view, as the checks read it on a laptop's screen
// in the platform's font.
void expectCardsWhole(bool asOpened)
{
    for (const Card &card : Cards) {
        SCOPED_TRACE(std::string(card.screen) + " row " + std::to_string(card.row));
        QWidget *screen = gallery::openScreen(QString::fromUtf8(card.screen));
        ASSERT_NE(screen, nullptr);
        if (card.family) {
            auto *family = screen->findChild<platform::OptionButton *>(QString::fromUtf8(card.family));
            ASSERT_NE(family, nullptr);
            family->setValue(true);
        }
        QWidget *list = screen->findChild<QWidget *>(QString::fromUtf8(card.list));
        if (auto *grid = qobject_cast<platform::FlexGrid *>(list)) {
            grid->setRow(card.row);
            emit grid->DblClick();
        } else {
            auto *box = qobject_cast<platform::ListBox *>(list);
            ASSERT_NE(box, nullptr);
            ASSERT_GT(box->ListCount(), card.row);
            box->setListIndex(card.row);
            emit box->DblClick();
        }
        gallery::settle();
        QStringList faults = gallery::dataFaults(screen, screen);
        if (asOpened)
            faults += gallery::viewFaults(screen, screen);
        EXPECT_THAT(screens::lines(faults), ::testing::IsEmpty());
        app::screens().unload(QString::fromUtf8(card.screen));
    }
}

class CardData : public screens::EveryScreen {};

TEST_F(CardData, ACardShowsItsStockPurchasesAndDatesWholeAndInView)
{
    expectCardsWhole(true);
}

TEST_F(CardData, ACardShowsItsStockPurchasesAndDatesWholeInALargerFont)
{
    const screens::LargerFont font;
    expectCardsWhole(false);
}

} // namespace
