// The spreading register opens on a season whose applications were recorded
// through the fertiliser screen with every quantity a hectare drawn whole in
// view, on a laptop's screen, and nothing the view checks find.
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "SeasonFarm.h"
#include "ViewChecks.h"
#include "reports/K7_ConsCahierEpand.h"

#include <gmock/gmock.h>

namespace {

class SpreadingRegisterView : public season::SeasonFarm {};

TEST_F(SpreadingRegisterView, OpensWithEveryQuantityAHectareWhole)
{
    enterFarm();
    savePlans();
    saveApplications();
    auto *screen = app::screens().show<reports::K7_ConsCahierEpand>();
    gallery::settle();
    const platform::FlexGrid &journal = *screen->GridJournal;
    int quantity = 0;
    while (quantity < journal.Cols() && journal.TextMatrix(0, quantity) != u"Qté/Ha")
        ++quantity;
    ASSERT_LT(quantity, journal.Cols());
    // Two applications, each on the two parcels.
    ASSERT_EQ(journal.Rows(), 5);
    const QRectF view(journal.viewport()->geometry());
    for (int row = 1; row < journal.Rows(); ++row) {
        const platform::FlexGrid::ShownCell shown = journal.shownCell(row, quantity);
        EXPECT_FALSE(journal.TextMatrix(row, quantity).trimmed().isEmpty()) << row;
        EXPECT_EQ(shown.text.text, journal.TextMatrix(row, quantity)) << row;
        EXPECT_FALSE(shown.text.elided) << row;
        EXPECT_TRUE(view.contains(shown.rect)) << row;
    }
    EXPECT_THAT(screens::lines(gallery::viewFaults(screen, screen)), ::testing::IsEmpty());
}

} // namespace
