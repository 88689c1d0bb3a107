// Each view a farmer brings a screen to that its opening does not show (the
// crop list with a family chosen) shows its data whole and nothing cut, on
// the small farm, as the screen checks read it on a laptop's screen.
#include "DataChecks.h"
#include "ReachedViews.h"
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "ViewChecks.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

std::vector<std::string> reachedViewNames()
{
    std::vector<std::string> names;
    for (const gallery::ReachedView &view : gallery::reachedViews())
        names.push_back(view.name.toStdString());
    return names;
}

class ReachedView : public screens::EveryScreen {};

TEST_P(ReachedView, ShowsItsDataWholeAndUncut)
{
    const auto &views = gallery::reachedViews();
    const auto view = std::find_if(views.begin(), views.end(), [](const gallery::ReachedView &known) {
        return known.name.toStdString() == GetParam();
    });
    ASSERT_NE(view, views.end());
    QWidget *screen = gallery::openScreen(view->screen);
    ASSERT_NE(screen, nullptr);
    view->reach(screen);
    gallery::settle();
    QStringList faults = gallery::viewFaults(screen, screen);
    faults += gallery::dataFaults(screen, screen);
    EXPECT_THAT(screens::lines(faults), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Reached, ReachedView, ::testing::ValuesIn(reachedViewNames()), screens::testName);

} // namespace
